/*
 * Loads a string map from an XML file and writes it back whole. initialize reads the file through
 * parse and decides whether the map may write; setValue then touches memory alone, and doSave
 * prints all pairs and replaces the file. A new map is read-only, so initialize or keepInMemory
 * must run before setValue has any effect.
 */
#include "Classes/device/XmlMap.h"

#include <tinyxml2.h>

#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/DiskFile.h"

XmlMap::Values XmlMap::parse(std::string_view xml) {
  Values values;
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return values;
  for (auto* pair = document.FirstChildElement(); pair; pair = pair->NextSiblingElement()) {
    const char* key = pair->Attribute("key");
    const char* value = pair->Attribute("value");
    // The element's name is not checked, and of two pairs with the same key the later one wins.
    if (key && value) values[key] = value;
  }
  return values;
}

std::string XmlMap::print(const Values& values) {
  if (values.empty()) return {};
  tinyxml2::XMLDocument document;
  document.InsertEndChild(document.NewDeclaration());
  for (const auto& [key, value] : values) {
    tinyxml2::XMLElement* pair = document.NewElement("element");
    pair->SetAttribute("key", key.c_str());
    pair->SetAttribute("value", value.c_str());
    document.InsertEndChild(pair);
  }
  tinyxml2::XMLPrinter printer;
  document.Print(&printer);
  return printer.CStr();
}

bool XmlMap::initialize(const std::string& path, bool readOnly) {
  if (path.empty()) return false;
  m_path = path;
  m_values = parse(readDiskFile(path).value_or(""));
  // Opened as for an update, so that a file we could not read is never replaced by an empty one.
  m_readOnly = readOnly || !std::fstream(path, std::ios::in | std::ios::app).is_open();
  // A read-only request succeeds even without a file; a writable one whose file cannot be opened
  // fails and leaves the map read-only.
  return m_readOnly == readOnly;
}

void XmlMap::keepInMemory() {
  m_values.clear();
  m_path.clear();
  m_readOnly = false;
}

void XmlMap::finalize() {
  // Must come before the flag is set, since doSave skips a read-only map.
  doSave();
  m_readOnly = true;
}

std::string XmlMap::getValue(std::string_view key) const {
  const auto pair = m_values.find(key);
  return pair == m_values.end() ? std::string() : pair->second;
}

void XmlMap::setValue(std::string_view key, std::string_view value) {
  if (!m_readOnly) m_values[std::string(key)] = value;
}

bool XmlMap::doSave() const {
  if (m_readOnly) return true;
  return !m_path.empty() &&
         AtomicFile::replace(m_path, print(m_values), AtomicFile::Readers::OwnerOnly);
}

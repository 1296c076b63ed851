#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Classes/device/SaveData.h"
#include "engine/Files.h"
#include "platform/DiskFile.h"

/// A fresh writable folder with an empty save file in use, for as long as it lives. It lies inside
/// a folder of its own, so that a test can see what escapes from it.
class TemporaryHome {
 public:
  TemporaryHome() {
    if (!mkdtemp(m_parent.data())) throw std::runtime_error("no temporary folder");
    std::filesystem::create_directory(path());
    engine::Files::setWritablePath(path());
    SaveData::instance()->initialize();
  }

  ~TemporaryHome() {
    SaveData::instance()->finalize();
    engine::Files::setSearchPaths(m_searchPaths);
    std::filesystem::remove_all(m_parent);
  }

  std::string path(const std::string& name = "") const { return m_parent + "/home/" + name; }
  std::optional<std::string> read(const std::string& name) const {
    return readDiskFile(path(name));
  }
  void write(const std::string& name, std::string_view content) const {
    std::filesystem::create_directories(std::filesystem::path(path(name)).parent_path());
    std::ofstream(path(name)) << content;
  }

 private:
  std::string m_parent = std::filesystem::temp_directory_path() / "sixfold-XXXXXX";
  std::vector<std::string> m_searchPaths = engine::Files::searchPaths();
};

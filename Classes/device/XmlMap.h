#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// Text values by key, kept in a flat XML file of `<element key="…" value="…"/>` lines.
class XmlMap {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  /// The pairs of a document; none when it does not parse.
  static Values parse(std::string_view xml);
  static std::string print(const Values& values);

  /// Loads the file; a missing or damaged one gives an empty map. False for an empty path, and when
  /// the file is to be written but cannot be.
  bool initialize(const std::string& path, bool readOnly);
  /// An empty map that takes changes but has no file to save them to.
  void keepInMemory();
  bool isInMemory() const { return m_path.empty() && !m_readOnly; }
  /// Saves once more and leaves the map read-only.
  void finalize();

  /// Empty for an absent key.
  std::string getValue(std::string_view key) const;
  const Values& getAllValues() const { return m_values; }

  /// Changes memory only, and nothing in a read-only map.
  void setValue(std::string_view key, std::string_view value);
  /// Replaces the file in one step. A read-only map does nothing and reports success; one kept in
  /// memory does nothing and reports failure.
  bool doSave() const;

 private:
  Values m_values;
  std::string m_path;
  bool m_readOnly = true;
};

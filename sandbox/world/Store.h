#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// What the sandbox remembers between runs: a file for each key, in one folder.
class Store {
 public:
  /// Makes the folder. This and `write` throw when the folder cannot be written.
  explicit Store(std::string folder);

  /// A key may hold any bytes, also a client's.
  std::optional<std::string> read(std::string_view key) const;
  void write(std::string_view key, std::string_view bytes);

  /// The wrapper kept under the key, or a default one.
  template <class Wrapper>
  Wrapper recall(std::string_view key) const {
    Wrapper record;
    if (const auto bytes = read(key)) record.fromArray(bytes->data(), bytes->size());
    return record;
  }
  template <class Wrapper>
  void keep(std::string_view key, const Wrapper& record) {
    write(key, record.toString());
  }

 private:
  std::string pathOf(std::string_view key) const;

  std::string m_folder;
};

/// Replaces the file in one step, making its folder first. Throws when that fails.
void replaceFile(const std::string& path, std::string_view bytes);

}  // namespace sandbox

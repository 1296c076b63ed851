#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

/// New content for a file. It is written beside the file and takes its place only on `commit`, so
/// a failure or a crash leaves the old content whole.
class AtomicFile {
 public:
  enum class Readers { AsUmaskAllows, OwnerOnly };

  /// Ends the name of the file while it is being written.
  static constexpr std::string_view kUnfinishedSuffix = ".unfinished";

  /// Writes and commits in one go.
  static bool replace(const std::string& path, std::string_view content,
                      Readers readers = Readers::AsUmaskAllows);

  explicit AtomicFile(const std::string& path, Readers readers = Readers::AsUmaskAllows);
  ~AtomicFile();

  bool isOpen() const { return m_file != nullptr; }
  bool write(std::string_view bytes);
  /// False, with the old content in place, when this or any earlier step failed.
  bool commit();

 private:
  struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  std::string m_path;
  std::string m_unfinishedPath;
  std::unique_ptr<std::FILE, Closer> m_file;
};

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

/// For tests that need the built sample world: its tables are loaded, and `cscommon` reads its
/// files.
class SampleWorld : public testing::Test {
 protected:
  static inline const std::filesystem::path kFolder = "content";

  static void SetUpTestSuite();
  /// Empty when the file cannot be read.
  static std::string read(const std::filesystem::path& path);
};

/*
 * Checks which file a name resolves to when several roots and search paths could supply it. The
 * fixture builds a temporary tree whose files each hold their own relative path, so the text read
 * tells which one was picked. Roots and search paths are static state, so the destructor puts back
 * plain ones for later tests.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

class SearchPaths : public testing::Test {
 protected:
  SearchPaths() {
    EXPECT_NE(mkdtemp(m_folder.data()), nullptr);
    for (const char* file : {"early/both.txt", "late/both.txt", "late/only-late.txt",
                             "late/sub/only-late.txt", "elsewhere/away.txt"}) {
      const fs::path path = fs::path(m_folder) / file;
      fs::create_directories(path.parent_path());
      std::ofstream(path) << file;
    }
    // A folder with the wanted file's name sits at the first place tried for only-late.txt,
    // early/sub, so the lookup must go on to late/sub.
    fs::create_directories(fs::path(m_folder) / "early/sub/only-late.txt");
    Files::setContentRoots({m_folder + "/early", m_folder + "/late"});
    Files::setSearchPaths({"sub", "", m_folder + "/elsewhere"});
  }

  ~SearchPaths() override {
    Files::setSearchPaths({""});
    Files::setContentRoots({"."});
    fs::remove_all(m_folder);
  }

  std::string m_folder = (fs::temp_directory_path() / "files-XXXXXX").string();
};

TEST_F(SearchPaths, EachSearchPathIsTriedUnderEachRootInTurn) {
  const std::pair<const char*, const char*> cases[] = {
      // The first search path wins over the first root, and a folder is no file.
      {"only-late.txt", "late/sub/only-late.txt"},
      {"both.txt", "early/both.txt"},
      {"away.txt", "elsewhere/away.txt"},
      {"sub/../both.txt", "early/sub/../both.txt"},
  };
  for (const auto& [name, found] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Files::resolve(name), m_folder + "/" + found);
    // The resolved path keeps its "sub/.." as written, but the file's text has the short form, so
    // only this side is normalised.
    EXPECT_EQ(Files::read(name), fs::path(found).lexically_normal().string());
  }
  EXPECT_EQ(Files::resolve(m_folder + "/late/both.txt"), m_folder + "/late/both.txt");
  EXPECT_EQ(Files::resolve("missing.txt"), std::nullopt);
  EXPECT_EQ(Files::read("missing.txt"), std::nullopt);
}

}  // namespace
}  // namespace engine

/*
 * Runs the SaveData singleton, and ConfigData beside it, against real files in a temporary home.
 * Values set in memory reach save.xml when the store is saved, and calling initialize again plays
 * the part of a restart by reading the file back. Tests also put folders, damaged text or a
 * missing key in the way to see what survives.
 */
#include "Classes/device/SaveData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/device/ConfigData.h"
#include "cscommon/base/StringOpt.h"
#include "tests/Classes/device/TemporaryHome.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SaveFile : public testing::Test {
 protected:
  // Throws if save.xml is missing, so an empty result means that the file exists without content.
  std::string fileText() const { return home.read("save.xml").value(); }

  TemporaryHome home;
  SaveData& save = *SaveData::instance();
};

TEST_F(SaveFile, IsWrittenInKeyOrderAndSurvivesARestart) {
  save.setValue("gameserver", "first");
  save.setValue("gameserver", "Ash & \"Elm\"");
  // As a const char* the value ends at its first space and is stored as "one", while the name
  // above, set without that type, keeps its spaces.
  save.setValue<const char*>("anonymousid", "one word");
  // setValue has changed memory alone; the file stays empty until doSave.
  EXPECT_EQ(fileText(), "");
  ASSERT_TRUE(save.doSave());
  EXPECT_THAT(StringOpt::split(fileText(), "\n"),
              ElementsAre(R"(<?xml version="1.0" encoding="UTF-8"?>)",
                          R"(<element key="anonymousid" value="one"/>)",
                          R"(<element key="gameserver" value="Ash &amp; &quot;Elm&quot;"/>)"));
  ASSERT_TRUE(save.initialize());
  EXPECT_EQ(save.getValue("gameserver"), "Ash & \"Elm\"");
  EXPECT_EQ(save.getValue("absent"), "");
}

TEST_F(SaveFile, TakesTheLaterOfTwoValuesAndNothingFromADamagedFile) {
  // The element's name plays no part, so <b> replaces the value of <a>, and an element without a
  // value adds nothing.
  EXPECT_EQ(XmlMap::parse(R"(<a key="k" value="1"/><b key="k" value="2"/><c key="lone"/>)"),
            (XmlMap::Values{{"k", "2"}}));
  home.write("save.xml", R"(<element key="k" value="1"/><elem)");
  // Damage is no failure of initialize, but even the complete element before the break is dropped.
  EXPECT_TRUE(save.initialize());
  EXPECT_EQ(save.getValue("k"), "");
}

TEST_F(SaveFile, AFailedSaveIsReportedAndLeavesTheOldFile) {
  save.save("k", "old");
  // This makes save.xml.unfinished a folder with something in it, which doSave cannot get past.
  home.write("save.xml.unfinished/in the way", "");
  save.setValue("k", "new");
  EXPECT_FALSE(save.doSave());
  EXPECT_THAT(fileText(), HasSubstr("old"));

  // The writable path is now a regular file, so no save file can exist beneath it.
  engine::Files::setWritablePath(home.path("save.xml"));
  EXPECT_FALSE(save.initialize());
}

TEST_F(SaveFile, AFolderInItsPlaceGivesAFreshStoreInMemoryAndIsLeftAlone) {
  save.save("gameserver", "Elm");
  // The saved file has to go first, because a folder cannot be created under a name that is taken.
  fs::remove(home.path("save.xml"));
  home.write("save.xml/kept", "mine");
  ASSERT_TRUE(save.initialize());
  EXPECT_EQ(save.getValue("gameserver"), "");
  // Nothing can be written here, yet the values stay readable from memory.
  save.save("gameserver", "Ash");
  save.save(SaveKey::kLoginPassword, "hunter22");
  EXPECT_EQ(save.getValue("gameserver"), "Ash");
  EXPECT_EQ(save.getValue(SaveKey::kLoginPassword), "hunter22");
  EXPECT_FALSE(save.doSave());
  save.finalize();

  EXPECT_TRUE(fs::is_directory(home.path("save.xml")));
  EXPECT_EQ(home.read("save.xml/kept"), "mine");
  EXPECT_FALSE(fs::exists(home.path("save.xml.unfinished")));
}

TEST_F(SaveFile, HoldsThePasswordOnlyUnderThisInstallationsKey) {
  save.save(SaveKey::kLoginPassword, "hunter22");
  EXPECT_THAT(fileText(), Not(HasSubstr("hunter22")));
  EXPECT_EQ(fs::status(home.path("password.key")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(save.initialize());
  EXPECT_EQ(save.getValue(SaveKey::kLoginPassword), "hunter22");

  // No initialize follows, so the missing key shows at the next read: the password comes back
  // empty.
  fs::remove(home.path("password.key"));
  EXPECT_EQ(save.getValue(SaveKey::kLoginPassword), "");
}

TEST_F(SaveFile, APlainPasswordOfAnEarlierVersionIsReadButNotWrittenBack) {
  home.write("save.xml", R"(<element key="loginpw" value="hunter22"/>)");
  ASSERT_TRUE(save.initialize());
  EXPECT_EQ(save.getValue(SaveKey::kLoginPassword), "hunter22");
  // Saving an unrelated switch rewrites the file, which is the moment a plain password would slip
  // back into it.
  save.saveSwitch(SaveKey::kSoundOn, true);
  EXPECT_THAT(fileText(), Not(HasSubstr("hunter22")));
}

TEST_F(SaveFile, TheConfigurationIsOptionalAndNeverWritten) {
  engine::Files::setSearchPaths({home.path()});
  ConfigData config;
  // No config.xml exists yet, and that counts as success.
  EXPECT_TRUE(config.initialize());

  const std::string text = R"(<setting key="k" value="v"/>)";
  home.write("config.xml", text);
  EXPECT_TRUE(config.initialize());
  EXPECT_EQ(config.getValue("k"), "v");
  config.finalize();
  EXPECT_EQ(home.read("config.xml"), text);
}

}  // namespace

/*
 * Prepares a test that works with servants: the constructor loads the tables and gives layouts
 * their texts, own() fills pack slots, and TearDown checks the content reports before the
 * destructor purges the portraits.
 */
#pragma once

#include <gmock/gmock.h>

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/HeadPortrait.h"
#include "cscommon/tables/CF_TableData.h"
#include "tests/Classes/player/PlayerTest.h"
#include "tests/engine/TestStage.h"

/// A stage, a player without servants, and the sample world's servant tables. Missing content fails
/// the test.
class ServantTest : public PlayerTest, protected TestStage {
 protected:
  static constexpr int kCorin = 900001;
  static constexpr int kSylva = 900002;

  ServantTest() {
    // Set before the tables are loaded, so that the loop below already uses the real file reader.
    cscommon::host().readFile = m_realHost.readFile;
    for (const auto* stem :
         {"uitext", "hero", "servantmodel", "herolevel", "heroexp", "skill", "master"}) {
      EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", stem)) << stem;
    }
    engine::Layouts::setTextSource([](std::string_view key) { return uiText(key); });
  }
  ~ServantTest() override { HeadPortrait::purge(); }

  void TearDown() override { EXPECT_THAT(engine::Content::reports(), testing::IsEmpty()); }

  // Replaces the whole slot, so fields set earlier are lost; further ones can be set through the
  // returned reference.
  static PBPlayerServantCoreWraper& own(int packIndex, int type, int tone = 0, int level = 1) {
    return player().ServantPack[packIndex] = {.Level = level, .IdType = type, .Tone = tone};
  }
};

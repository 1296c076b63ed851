#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "cscommon/tables/CF_TableData.h"
#include "tests/cscommon/tables/TablesTest.h"
#include "tests/engine/TestStage.h"

/// An empty stage over the sample world's tables and art, none of which may be missed.
class BattleStage : public TablesTest, protected TestStage {
 protected:
  BattleStage() {
    cscommon::host().readFile = [](const std::string& path) { return engine::Files::read(path); };
    EXPECT_TRUE(CF_TableData::instance()->loadTables("table"));
    CF_TableData::instance()->loadTable_INIT("table/");
    reindex();
    srand48(1);
  }
  void TearDown() override { EXPECT_THAT(engine::Content::reports(), testing::IsEmpty()); }

  /// The seconds that it takes; fails after ten minutes.
  static float runUntil(const std::function<bool()>& done) {
    constexpr int kMostFrames = 36000;
    int frames = 0;
    for (; !done() && frames < kMostFrames; ++frames) step();
    EXPECT_LT(frames, kMostFrames);
    return static_cast<float>(frames) * kFrame;
  }

  /// Whether the first node of that name under `parent` is there to be seen.
  static bool shows(std::string_view name, engine::Node& parent = stage()) {
    const engine::Node* node = parent.find(name);
    return node && node->isShownOnStage();
  }

  static engine::Node& figure(int seat) { return *stage().find("seat_" + std::to_string(seat)); }
};

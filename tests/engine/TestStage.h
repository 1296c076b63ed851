#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/Content.h"
#include "engine/Director.h"
#include "engine/Files.h"

/// A base for fixtures: an empty stage to step and touch, and a content folder of the test's own in
/// front of the sample's.
class TestStage {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  TestStage() {
    EXPECT_NE(mkdtemp(m_folder.data()), nullptr);
    engine::Files::setContentRoots({m_folder, "content"});
  }

  ~TestStage() {
    director().reset();
    // Twice: one cache may hold what is in another.
    engine::Content::purgeCaches();
    engine::Content::purgeCaches();
    engine::Content::clearReports();
    engine::Files::setContentRoots({"."});
    std::filesystem::remove_all(m_folder);
  }

  static engine::Director& director() { return *engine::Director::instance(); }
  static engine::Input& input() { return director().input(); }
  static engine::Node& stage() { return director().stage(); }

  std::string pathOf(const std::string& name) const { return m_folder + "/" + name; }

  void write(const std::string& name, std::string_view bytes) const {
    std::filesystem::create_directories(std::filesystem::path(pathOf(name)).parent_path());
    std::ofstream(pathOf(name), std::ios::binary) << bytes;
  }

  template <class T>
  static T* add(T* node, engine::Node& parent = stage()) {
    parent.addChild(node);
    return node;
  }

  static void step(float seconds = kFrame) { director().step(seconds); }

  /// Lets that much time pass, frame by frame.
  static void run(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) step();
  }

  static void tap(engine::Vec2 point) {
    input().touchBegan(point);
    input().touchEnded(point);
  }
  static void tap(const engine::Node& node) { tap(node.worldFrame().center()); }
  static void tap(std::string_view name) {
    const engine::Node* node = stage().find(name);
    ASSERT_NE(node, nullptr) << name;
    tap(*node);
  }

  /// A slow drag that comes to rest before the finger lifts.
  static void drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kMoves = 20;
    input().touchBegan(from);
    for (int move = 1; move <= kMoves; ++move) {
      input().touchMoved(from + (to - from) * (static_cast<float>(move) / kMoves));
      step();
    }
    run(0.3f);
    input().touchEnded(to);
  }

 private:
  std::string m_folder = testing::TempDir() + "sixfold-stage-XXXXXX";
};

/*
 * Feeds small JSON texts to GameServerData::parse and checks what the getters return afterwards.
 * Entities are merged in order, so a later value replaces an earlier one. A text that parse
 * refuses must leave the store with no values at all.
 */
#include "Classes/device/GameServerData.h"

#include <gtest/gtest.h>

namespace {

const std::string kModes = R"({"entity2": {"GAME_EXIT": 0, "ANYSDK_PLATFORM": 3}})";
const std::string kList = R"({"entity1": {"SERVER_LIST_URL": "http://a/"}})";

std::string fileOf(const std::string& entities) { return R"({"entities": [)" + entities + "]}"; }

TEST(GameServerData, ALaterEntityOverwritesAnEarlierOne) {
  GameServerData data;
  // The 7 and the empty object stand between real entities to show that parse passes over both
  // without refusing the file.
  ASSERT_TRUE(data.parse(fileOf(kList + ", 7, {}," + kModes +
                                R"(, {"entity1": {"SERVER_LIST_URL": "b", "UPDATE_PORT": 81}})")));
  EXPECT_EQ(data.getValue(Endpoint::kServerList), "b");
  // The port is the JSON number 81 and is read back as text.
  EXPECT_EQ(data.getValue(Endpoint::kUpdatePort), "81");
  EXPECT_EQ(data.getValue(Endpoint::kNews), "");
  EXPECT_EQ(data.getGameAnySdkModel(), 3);
}

TEST(GameServerData, RefusesADamagedOrIncompleteFile) {
  const std::string refused[] = {
      "",
      "[]",
      std::string(100'000, '['),
      R"({"entities": {}})",
      fileOf(kList),
      fileOf(kModes),
      fileOf(kModes + R"(, {"entity1": {"UPDATE_HOST": "a"}})"),
      fileOf(kList + R"(, {"entity2": {"GAME_EXIT": 0, "ANYSDK_PLATFORM": -1}})"),
      fileOf(kList + R"(, {"entity2": {"GAME_EXIT": "0", "ANYSDK_PLATFORM": 0}})"),
      fileOf(kList + "," + kModes + R"(, {"entity1": {"SERVER_VERSION": 1}})"),
  };
  // A fresh object for each text keeps one refusal from hiding values left by another.
  for (const std::string& text : refused) {
    GameServerData data;
    EXPECT_FALSE(data.parse(text)) << text.substr(0, 200);
    EXPECT_EQ(data.getsize(), 0u);
  }
}

}  // namespace

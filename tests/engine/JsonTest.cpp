/*
 * Checks that Json values behave as independent copies although they share their contents, and how
 * take and overlay treat missing or repeated keys. Each kind of change runs on one of three values
 * made from the same sample, and the other two must still read as before.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

Json sample() {
  Json inner;
  inner.set("size", Json(Json::Array{Json(10.0f), Json(20.0f)}));
  Json value;
  value.set("name", Json(std::string("panel")));
  value.set("inner", inner);
  return value;
}

// Copies share what they hold, so a change to one must never show in another.
TEST(Json, ACopyThatIsChangedLeavesTheOthersAsTheyWere) {
  const std::pair<const char*, std::function<void(Json&)>> changes[] = {
      {"set", [](Json& json) { json.set("name", Json(std::string("label"))); }},
      {"take", [](Json& json) { json.take("name"); }},
      {"overlay",
       [](Json& json) {
         json.overlay(Json(Json::Object{{"name", Json(true)}}));
       }},
      {"set inside",
       [](Json& json) {
         // Indexing and copying gives a separate value, so the changed inner object has to be set
         // back into json; neither step may reach the object that the other copies still share.
         Json inner = json["inner"];
         inner.set("size", Json(1.0f));
         json.set("inner", inner);
       }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    const Json original = sample();
    Json copy = original;
    Json other = original;
    change(copy);
    EXPECT_EQ(original["name"].text(), "panel");
    EXPECT_EQ(original["inner"]["size"][1].number(), 20);
    EXPECT_EQ(other["name"].text(), "panel");
    EXPECT_EQ(other["inner"]["size"].items().size(), 2u);
  }
}

TEST(Json, TakingWhatIsMissingAndOverlayingNothingChangeNothing) {
  Json value = sample();
  EXPECT_FALSE(value.take("absent"));
  value.overlay(Json());
  value.overlay(Json(Json::Object{}));
  EXPECT_EQ(value.members().size(), 2u);

  Json scalar(3.0f);
  scalar.overlay(Json());
  EXPECT_EQ(scalar.number(), 3);
  // Overlaying an object on a number replaces the number, whereas the null overlay above left it
  // at 3.
  scalar.overlay(Json(Json::Object{{"a", Json(1.0f)}, {"a", Json(2.0f)}}));
  EXPECT_EQ(scalar.members().size(), 1u) << "a key given twice is set twice";
  EXPECT_EQ(scalar["a"].number(), 2);
}

}  // namespace
}  // namespace engine

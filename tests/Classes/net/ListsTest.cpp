/*
 * Checks the text parsers and the size formatter without any network: the XML server list, the
 * plan and name rules for resources, and FormatFlux. Each test passes in short texts and compares
 * the parsed fields, the files to fetch or the printed text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Classes/net/ResourceList.h"
#include "Classes/net/ResourceUpdate.h"
#include "Classes/net/XmlServerListMap.h"

namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Key;

TEST(ServerList, PutsTheLatestServerFirstWithTheLoginServerKnownByThen) {
  XmlServerListMap list;
  // A login server counts for the servers after it, so the first Ash has none, and the attribute
  // on the last server does not override it. The number 2x is read as 2, status 13 splits into
  // true and 3, and a game server without a port gets 0.
  ASSERT_TRUE(list.initialize(R"(
      <s name="Ash" distid="1" gameserver="10.0.0.1"/>
      <login loginserver="10.0.0.9:2001"/>
      <s name="Elm Grove" distid="2x" gameserver="10.0.0.2:7002" version="4" status="13"/>
      <s name="Ash" distid="3" loginserver="10.0.0.8:1" status="0"/>)"));
  // A failed parse must leave the list from before in place, as the checks below still find it.
  EXPECT_FALSE(list.initialize(""));
  EXPECT_FALSE(list.initialize("<s name="));

  EXPECT_THAT(list.getAllServer(),
              ElementsAre(FieldsAre("Ash", false, 0, 3, "10.0.0.9", 2001, "", 0, 0),
                          FieldsAre("Elm Grove", true, 3, 2, "10.0.0.9", 2001, "10.0.0.2", 7002, 4),
                          FieldsAre("Ash", false, 0, 1, "", 0, "10.0.0.1", 0, 0)));
  // Of two servers with one name, the latest is found. Names must match whole, so Elm finds
  // nothing and gets a placeholder.
  EXPECT_EQ(list.getServer("Ash").distId, 3);
  EXPECT_FALSE(list.IsHaveGameserver("Elm"));
  EXPECT_THAT(list.getServer("Elm"),
              FieldsAre(testing::_, false, 0, 0, "0.0.0.0", 65535, "0.0.0.0", 65535, 0));
}

TEST(ResourceList, PlansToFetchWhatIsNewOrChangedAndWithinRange) {
  // Of two local lines for one name the last counts. With equal crc the sizes 5 and 9 do not
  // matter, and extra columns are ignored. A crc or size of zero, below zero, not a number or out
  // of range drops the line, as does a lacking column.
  const auto plan = ResourceList::planUpdate(
      "same,1,5\nsame,100,5\nchanged,1,5\nonly here,1,5\n",
      "same,100,9\r\nchanged,4294967295,6,extra\r\nnew,7,10\nno crc,0,1\nempty,1,0\nshort,1\n"
      "big crc,4294967296,1\nbig size,1,2147483648\nnegative,-1,1\nodd,nan,1\n");
  // The changed file is gone from the current list, so it is not recorded as present until it has
  // been fetched.
  EXPECT_EQ(ResourceList::print(plan.current), "only here,1,5\r\nsame,100,5\r\n");
  ASSERT_THAT(plan.toFetch, ElementsAre(Key("changed"), Key("new")));
  EXPECT_EQ(plan.toFetch.at("changed").crc, 4294967295u);
  EXPECT_EQ(plan.toFetch.at("changed").size, 6);
}

TEST(ResourceList, ANameMustStayInTheFolderAndOffTheClientsOwnFiles) {
  for (const auto name : {"a.png", "ui/a..b/c.png", "./a.png", "ui/save.xml", "res_crc.txt"}) {
    EXPECT_TRUE(ResourceList::isSafeName(name)) << name;
  }
  // The client's own names are barred in the top folder, whatever their case, and also as folders
  // or with the unfinished ending. The sv suffix keeps the zero byte inside the name, where a
  // plain literal would end early.
  for (const auto name : {""sv, "."sv, "/etc/passwd"sv, "../a"sv, "ui/../../a"sv, "..\\a"sv,
                          "save.xml"sv, ".//SAVE.xml"sv, "save.xml\0.png"sv, "password.key/a"sv,
                          "save.xml.unfinished"sv, "res_crc.txt/a"sv}) {
    EXPECT_FALSE(ResourceList::isSafeName(name)) << name;
  }
}

TEST(FormatFlux, StepsToTheNextUnitOnlyAboveItsBound) {
  // K divides by 1000 but still covers 1048576, hence 1048.58K. M divides by 1048576, so 1 << 30
  // gives 1024.00M.
  const std::pair<int64_t, std::string_view> cases[] = {
      {-5, "  -5.00"},       {1000, " 1000.00"},     {1001, "  1.00K"},     {1 << 20, "1048.58K"},
      {1 << 30, "1024.00M"}, {3LL << 29, "  1.50G"}, {1LL << 40, "  1.00T"}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(FormatFlux(bytes), text);
}

}  // namespace

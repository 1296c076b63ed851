/*
 * Opens the equipment hub and its forge and strengthen screens on a test stage, taps their widgets
 * by name and reads back labels, images and sent requests. The fixture loads the general tables
 * from content but replaces the equipment rows with two of its own, whose different numbers of
 * kinds and materials show whether a screen clears what it no longer needs. Servants are added by
 * the test itself, so the hub can also be opened with none.
 */
#include "Classes/screens/equipment/EquipmentForgeLayer.h"
#include "Classes/screens/equipment/EquipmentLayer.h"
#include "Classes/screens/equipment/EquipmentStrengthenLayer.h"
#include "cscommon/protocol/Requests.h"
#include "tests/Classes/ui/servant/ServantTest.h"

using namespace engine;

namespace {

// The forge screen has four material places, and the sword names four different items so that it
// fills them all.
constexpr int kRivet = 1003001;
constexpr int kTimber = 1003002;
constexpr int kSilk = 1003003;
constexpr int kEmber = 1003004;

/// Corin at grade 5 with a sword that offers two kinds and takes four materials, and a helm that
/// offers one kind and takes two.
class EquipmentScreens : public ServantTest {
 protected:
  EquipmentScreens() {
    for (const auto* stem : {"item", "equipgold", "equipcontent", "optional"}) {
      EXPECT_TRUE(CF_TableData::instance()->loadTable("content/table/", stem)) << stem;
    }
    EquiptrainTable::instance()->assign({{.Number = 100,
                                          .Name = "Sword",
                                          .EQUIPMENTID = 1,
                                          .ExtraLv = 10,
                                          .HPAdd = -1,
                                          .APAdd = 6,
                                          .MPAdd = -1,
                                          .PDAdd = -1,
                                          .MDAdd = -1,
                                          .CritAdd = 4,
                                          .DodgeAdd = -1,
                                          .ForgeItem1 = kRivet,
                                          .ForgeItem2 = kTimber,
                                          .ForgeItem3 = kSilk,
                                          .ForgeItem4 = kEmber,
                                          .ForgeItemCount1 = 1,
                                          .ForgeItemCount2 = 1,
                                          .ForgeItemCount3 = 1,
                                          .ForgeItemCount4 = 1},
                                         {.Number = 200,
                                          .Name = "Helm",
                                          .EQUIPMENTID = 2,
                                          .ExtraLv = 10,
                                          .HPAdd = 9,
                                          .APAdd = -1,
                                          .MPAdd = -1,
                                          .PDAdd = -1,
                                          .MDAdd = -1,
                                          .CritAdd = -1,
                                          .DodgeAdd = -1,
                                          .ForgeItem1 = kRivet,
                                          .ForgeItem2 = -1,
                                          .ForgeItem3 = kRivet,
                                          .ForgeItem4 = -1,
                                          .ForgeItemCount1 = 1,
                                          .ForgeItemCount3 = 2}});
    reindex();
  }

  // The result of find is used at once, so the label must already be on the stage.
  static std::string text(std::string_view label) { return stage().find<Label>(label)->text(); }
  static ImageView& image(std::string_view name) { return *stage().find<ImageView>(name); }

  static void ownCorin() {
    PBPlayerServantCoreWraper& corin = own(0, kCorin, 5, 35);
    // Level 10 equals the sword's ExtraLv, so this piece is at the top of its grade, while the
    // helm is at level 1.
    corin.Equipment[0] = {.IdType = 100, .Level = 10};
    corin.Equipment[1] = {.IdType = 200, .Level = 1};
  }
};

TEST_F(EquipmentScreens, AFewerKindsAndMaterialsLeaveNothingOfThePiecesBefore) {
  ownCorin();
  Node* forge = add(EquipmentForgeLayer::create(0));
  // The sword is shown first and fills the second property and the fourth material. Checking that
  // here proves there was something to clear when the helm is picked.
  EXPECT_EQ(text("dylab_cur_property_2"), uiText("bao_ji_cheng_zhang"));
  EXPECT_TRUE(image("dyimg_4_material").isTouchable());

  tap("dyimg_equip_icon_2");
  EXPECT_EQ(text("dylab_equip_name"), "Helm");
  EXPECT_EQ(text("dylab_cur_property_1"), uiText("sheng_ming_li_cheng_zhang"));
  for (const auto* label : {"dylab_cur_property_2", "dylab_cur_add_2", "dylab_next_add_2"}) {
    EXPECT_EQ(text(label), "") << label;
  }
  // No rivet is owned, hence 0, and the need is the 2 of the third entry, not the 1 of the first.
  EXPECT_EQ(text("dylab_1_num"), "0/2") << "the later count of a repeated item";
  for (const auto* pair : {"dyimg_2_material", "dyimg_3_material", "dyimg_4_material"}) {
    EXPECT_EQ(image(pair).file(), "") << pair;
    // Clearing the picture is not enough: a place that still took touches would answer for an item
    // the helm does not use.
    EXPECT_FALSE(image(pair).isTouchable()) << pair;
  }
  // Counted after the switch to the helm, so a window opened by the tap would show up as one more
  // child.
  const size_t children = forge->children().size();
  tap("dyimg_3_material");
  EXPECT_EQ(forge->children().size(), children) << "a spare pair opens no sources";
}

TEST_F(EquipmentScreens, TheHubOpensNothingWithoutAServant) {
  Node* hub = add(EquipmentLayer::create());
  tap("dybtn_dz");
  tap("dybtn_qh");
  // Gives a window that opens late the time to appear before its absence is checked.
  run(1);
  EXPECT_EQ(hub->find("duanzao.json"), nullptr);
  EXPECT_EQ(hub->find("qianghua.json"), nullptr);
}

TEST_F(EquipmentScreens, StrengtheningToTheTopIsSentForEachPress) {
  ownCorin();
  add(EquipmentStrengthenLayer::create(0));
  tap("dybtn_all_strengthen");
  tap("dybtn_all_strengthen");
  // Nothing is answered between the two taps, so the second press must send its own request
  // without waiting for the first. Both name servant 0 and slot 0.
  for (const int sequence : {1, 2}) {
    const auto request = sent<CSEquipStreng2TopLevelWraper>(sequence);
    EXPECT_EQ(std::tuple(request.ServantIdx, request.EquipSlot), std::tuple(0, 0));
  }
}

}  // namespace

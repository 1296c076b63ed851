/*
 * Fills a popup with one material's icon, texts and held count, then appends a list row for each
 * place that yields it. The sources are fetched once into m_sources, and a row's tap handler keeps
 * just an index into that vector, which it resolves again when tapped. The vector must therefore
 * keep its order and content for as long as rows exist.
 */
#include "Classes/screens/story/SelectMaterialForForgeLayer.h"

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/WorldTables.h"

using namespace engine;
using MaterialSources::Kind;

namespace {

constexpr int kTouchPriority = -3;
constexpr std::array kDifficultyKeys{"jian_dan", "pu_tong", "jing_ying"};
constexpr char kDanPicture[] = "mapbg/ciyuan.png";

LogicPlayer& player() { return *LogicPlayer::instance(); }

}  // namespace

bool SelectMaterialForForgeLayer::init(int materialId) {
  m_materialId = materialId;
  loadLayout("cocosui/materialshow.json", kTouchPriority);
  const ItemElement& item = ItemTable::instance()->getItemElement(materialId);
  m_layout.setImage("dyimg_icon", item.RESOURCES);
  m_layout.setText("dylab_name", item.NAME);
  m_layout.setText("dylab_desc", item.TEXT);
  m_layout.setText("dylab_material_num",
                   ServantUtil::getPlayerItemCount(player().ItemPack, materialId));
  m_layout.onTap("dybtn_close", [this] { close(); });
  showMaterialOrigin(materialId);
  return true;
}

void SelectMaterialForForgeLayer::showMaterialOrigin(int materialId) {
  m_sources = MaterialSources::of(materialId);
  for (size_t i = 0; i < m_sources.size(); ++i) createCheckpointItem(i);
}

void SelectMaterialForForgeLayer::createCheckpointItem(size_t index) {
  const MaterialSources::Source& source = m_sources[index];
  const Layout row = Layout::load("cocosui/item.json");
  bool playable = false;
  if (source.kind == Kind::Checkpoint) {
    const CheckpointElement& checkpoint =
        CheckpointTable::instance()->getCheckpointElement(source.id);
    row.setText("dylab_name", checkpoint.NAME);
    // Difficulties count from 1 while the key array counts from 0, so 1 picks "jian_dan" and 3
    // picks "jing_ying". A value outside 1 to 3 would read past the array.
    row.setText("dylab_difficulty", uiText(kDifficultyKeys[source.difficulty - 1]));
    row.setImage("dyimg_scenePic", checkpoint.MATERIAL);
    playable = PlayerModule::instance()->canChanllengeMainTask(checkpoint.CHAPTER, checkpoint.POINT,
                                                               source.difficulty);
  } else {
    row.setText("dylab_name", uiText("ci_yuan_zhan_chang"));
    row.setText("dylab_difficulty", uiText("di_nan_du", source.id));
    row.setImage("dyimg_scenePic", kDanPicture);
    // For a Dan source the id is itself the level, so id 5 is playable from DanLevel 5 upwards.
    playable = player().DanLevel >= source.id;
  }
  row.setVisible("dylab_undo", !playable);
  Widget& background = row.get("dyimg_bg");
  background.setVisible(playable);
  // The background carries the tap handler, so a row that is not playable shows "dylab_undo" and
  // does not lead anywhere.
  background.setTouchable(playable);
  background.setUserData(static_cast<int>(index));
  background.onTap([this, index] { menuTurnToCheckointEvent(index); });
  row.root().setVisible(true);
  m_layout.list("dylv_item").append(&row.root());
}

void SelectMaterialForForgeLayer::menuTurnToCheckointEvent(size_t index) {
  const MaterialSources::Source& source = m_sources.at(index);
  if (source.kind == Kind::Dan) {
    GameMainScene::switchActiveLayer(Screens::danChallenge(source.id));
    return;
  }
  const CheckpointElement& checkpoint =
      CheckpointTable::instance()->getCheckpointElement(source.id);
  // The order here is chapter, difficulty, point, whereas canChanllengeMainTask takes chapter,
  // point, difficulty.
  GameMainScene::switchActiveLayer(
      Screens::checkpoint(checkpoint.CHAPTER, source.difficulty, checkpoint.POINT));
}

/*
 * Lists the player's servants and opens the popup that makes the picked one forget a skill. The
 * servants are gathered from the pack, sorted, and turned into cards; a pick stores the pack index
 * and shows the figure, and the two buttons work on that index. List positions tie the parts
 * together, as m_servants, the grid and the selection use the same ones. The popup reaches back to
 * the cards to update them.
 */
#include "Classes/screens/servant/ForgetSkillUILayer.h"

#include <algorithm>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/ForgetSkillTipLayer.h"
#include "Classes/screens/servant/ForgetSkillWidget.h"
#include "Classes/screens/servant/TrainingHall.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/servant/ServantLook.h"

using namespace engine;

namespace {

constexpr size_t kCardsAcross = 2;
constexpr size_t kLinesPerPage = 4;
constexpr Size kCardCell{300, 116};
constexpr Vec2 kGlowAt{170, 150};
constexpr int kGlowZ = 10002;
constexpr int kPopupZ = 100;
constexpr int kFirstForgettable = 2;

LogicPlayer& player() { return *LogicPlayer::instance(); }

}  // namespace

// The strict comparison treats equal grades as equivalent, so the stable sort keeps them in pack
// order.
bool ForgetSkillUILayer::cmp(const LogicServant& a, const LogicServant& b) {
  return a.getTone() > b.getTone();
}

bool ForgetSkillUILayer::init() {
  loadLayout("cocosui/xunlianjineng_3.json");
  m_layout.onTap("dybtn_random", [this] { forget(0); });
  m_layout.onTap("dybtn_fix", [this] { forget(1); });
  m_layout.onTap("dybtn_close", [] { TrainingHall::leave(); });
  TrainingHall::link(m_layout, {{"dyimg_train", TrainingHall::training},
                                {"dyimg_upgrade", TrainingHall::feeding}});
  Widget& position = m_layout.get("dyimg_servantpos");
  m_stage = ModelStage::createAt(position, {.scale = 0.8f});
  m_glow = Particles::create("cocosui/yingling.plist");
  m_glow->setPosition(kGlowAt);
  m_glow->stop();
  addChild(m_glow, kGlowZ);
  m_grid.attach(m_layout.list("dylv_forgetskill"), {kCardsAcross, kLinesPerPage, kCardCell},
                [this](size_t index) { select(index); });
  showInitServant();
  return true;
}

void ForgetSkillUILayer::showInitServant() {
  for (int index = 0; index < LogicPlayer::getMaxServantNum(); ++index) {
    if (Roster::isServant(player().getServantPack(index).IdType)) {
      m_servants.push_back(player().getServant(index));
    }
  }
  std::ranges::stable_sort(m_servants, cmp);
  // The maker and the selection both look servants up by list position, so m_servants must keep
  // its order and length once the grid is filled.
  m_grid.fill(m_servants.size(), [this](size_t index) {
    ForgetSkillWidget* card = ForgetSkillWidget::create(m_servants[index]);
    card->setSelctedState(false);
    m_cards.push_back(card);
    return PagedGrid::Cell{card, &card->layout().get("dyimg_bg"),
                           &card->layout().get("dyimg_selected")};
  });
}

void ForgetSkillUILayer::select(size_t position) {
  m_layout.setVisible("dylab_warn", false);
  m_glow->restart();
  m_packIndex = m_servants[position].getPackIndex();
  // The hero is read from the pack through the index, not from the copy in m_servants.
  const int heroId = player().getServantPack(m_packIndex).IdType;
  const ModelElement& model = ServantLook::modelOf(heroId);
  m_stage->show(heroId);
  Label& name = m_layout.label("dylab_name");
  name.setText(model.NAME);
  // A rarity without a rank leaves the label in the colour it had before.
  if (const ServantLook::Rank* look = ServantLook::rank(model.TONE)) name.setColor(look->nameColor);
}

void ForgetSkillUILayer::forget(int mode) {
  // The index is -1 until the first pick, and the buttons do nothing until then.
  if (m_packIndex < 0) return;
  const auto& skills = player().getServantPack(m_packIndex).SkillId;
  // Looks past entries 0 and 1, so a servant with skills only there gets the tip instead of the
  // popup. The record must hold at least two entries for the start of this range to be valid.
  const bool any =
      std::any_of(skills.begin() + kFirstForgettable, skills.end(), [](int id) { return id > 0; });
  if (!any) {
    return GameMainScene::showTips(uiText("nin_dang_qian_mei_you_ke_yi_yi_wang_de_ji_neng"));
  }
  // The buttons pass 0 and 1, which must stay equal to the popup's Random and Fixed.
  addChild(
      ForgetSkillTipLayer::create(*this, m_packIndex, static_cast<ForgetSkillTipLayer::Mode>(mode)),
      kPopupZ);
}

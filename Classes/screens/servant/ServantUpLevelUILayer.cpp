#include "Classes/screens/servant/ServantUpLevelUILayer.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "Classes/modules/TrainModule.h"
#include "Classes/screens/servant/SelectMaterialForUpLevelLayer.h"
#include "Classes/screens/servant/SelectServantUpLevelLayer.h"
#include "Classes/screens/servant/ServantUpLevelTipLayer.h"
#include "Classes/screens/servant/TrainingHall.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/ItemTables.h"
#include "engine/Actions.h"

using namespace engine;

namespace {

constexpr float kWatchSeconds = 0.2f;
constexpr float kButtonSeconds = 2;
constexpr float kMessageSeconds = 2;
constexpr float kClearingSeconds = 0.5f;
constexpr int kPickerZ = 100;
constexpr int kStageZ = 101;
constexpr int kGlowZ = 102;
constexpr int kBurstZ = 103;
constexpr int kTipZ = 102;
constexpr int kEaterZ = 10;
constexpr Vec2 kBurstPosition{190, 225};
constexpr Color kEnough{0, 255, 0};
constexpr Color kShort{255, 0, 0};
constexpr std::string_view kMessages[] = {"dylab_noservant", "dylab_nomaterial", "dylab_nobeyond"};

LogicPlayer& player() { return *LogicPlayer::instance(); }

std::string iconName(int number) { return "dyimg_icon_" + std::to_string(number); }

}  // namespace

bool ServantUpLevelUILayer::init() {
  loadLayout("cocosui/heroservasntupLevel.json");
  for (const std::string_view message : kMessages) m_layout.setVisible(message, false);
  m_layout.setVisible("dypan_msg", false);
  m_layout.setVisible("dyimg_material_kuang", false);
  m_layout.setVisible("dyimg_bottom_gold", false);
  for (size_t i = 1; i <= m_eaters.size(); ++i) m_layout.setVisible(iconName(i), false);

  m_layout.onTap("dybtn_close", [] { TrainingHall::leave(); });
  TrainingHall::link(m_layout, {{"dyimg_train", TrainingHall::training},
                                {"dyimg_forgetskill", TrainingHall::forgetting}});
  m_layout.onTap("dybtn_select", [this] {
    setOpenSonLayer(true);
    addChild(SelectServantUpLevelLayer::create(*this), kPickerZ);
    m_seenTarget = -1;
  });
  m_layout.onTap("dybtn_manual", [this] {
    if (m_busy) return;
    setOpenSonLayer(true);
    addChild(SelectMaterialForUpLevelLayer::create(*this), kPickerZ);
  });
  m_layout.onTap("dybtn_auto", [this] { chooseAutomatically(); });
  m_layout.onTap("dybtn_upgrade", [this] { upgrade(); });

  Widget& point = m_layout.get("dyimg_servantpoint");
  m_stage = ModelStage::createAt(point, {.scale = 0.7f});
  m_glow = Particles::create("cocosui/yingling.plist");
  m_glow->setPosition(point.position());
  m_glow->stop();
  point.parent()->addChild(m_glow, kGlowZ);
  m_burst = Particles::create("cocosui/zhaohuan2.plist");
  m_burst->setPosition(kBurstPosition);
  m_burst->stop();
  addChild(m_burst, kBurstZ);
  Widget& container = m_layout.get("dyimg_container");
  for (size_t i = 0; i < m_eaters.size(); ++i) {
    Armature* eater = Armature::create("cocosui/ani_shengji.ExportJson", "ani_shengji");
    eater->setPosition(container.toLocal(m_layout.get(iconName(i + 1)).worldPosition()));
    eater->setVisible(false);
    container.addChild(eater, kEaterZ);
    m_eaters[i] = eater;
  }

  every(kWatchSeconds, [this] { watch(); });
  showAramture();
  showServantInfo();
  return true;
}

std::vector<PBPlayerServantCoreWraper> ServantUpLevelUILayer::materialRecords() const {
  std::vector<PBPlayerServantCoreWraper> records;
  for (const int index : m_materials) records.push_back(player().getServantPack(index));
  return records;
}

void ServantUpLevelUILayer::setSelectedIndex(int packIndex) {
  m_target = packIndex;
  showAramture();
  // A servant is never fed to itself.
  std::erase(m_materials, packIndex);
  showSelectedMaterial(m_materials);
}

void ServantUpLevelUILayer::setOpenSonLayer(bool open) {
  m_layout.setEnabled("dyimg_right_bg", !open);
  m_layout.setEnabled("dybtn_select", !open);
}

void ServantUpLevelUILayer::eatCard(std::vector<int> materials) {
  m_materials = std::move(materials);
  for (size_t i = 1; i <= m_eaters.size(); ++i) m_layout.setVisible(iconName(i), false);
  m_layout.setVisible("dyimg_bottom_gold", !m_materials.empty());
  if (m_materials.empty()) return;
  const auto records = materialRecords();
  for (size_t i = 0; i < records.size() && i < m_eaters.size(); ++i) {
    m_layout.setImage(iconName(i + 1), ServantLook::modelOf(records[i].IdType).HEAD);
    m_layout.setVisible(iconName(i + 1), true);
  }
  m_layout.setText("dylab_gold_num", "X" + std::to_string(FeedingRules::goldCost(records)));
}

void ServantUpLevelUILayer::showSelectedMaterial(std::vector<int> materials) {
  eatCard(std::move(materials));
  showServantInfo();
}

void ServantUpLevelUILayer::showAramture() {
  m_stage->clear();
  m_glow->stop();
  Label& name = m_layout.label("dylab_servant_name");
  if (m_target < 0) {
    name.setText(uiText("qing_xuan_ze_sheng_ji_ying_ling"));
    name.setColor(kWhite);
    return;
  }
  const int heroId = player().getServantPack(m_target).IdType;
  const ModelElement& model = ServantLook::modelOf(heroId);
  m_stage->show(heroId);
  name.setText(model.NAME);
  if (const ServantLook::Rank* look = ServantLook::rank(model.TONE)) name.setColor(look->nameColor);
  m_glow->restart();
}

void ServantUpLevelUILayer::setServantCurrentMsg(int level, int attack, int life, double ratio) {
  m_layout.setText("dylab_level1", level);
  m_layout.setText("dylab_attack1", attack);
  m_layout.setText("dylab_life1", life);
  m_layout.bar("dypb_exp").setPercent(static_cast<int>(ratio * 100));
}

void ServantUpLevelUILayer::setServantNextMsg(int level, int attack, int life) {
  m_layout.setText("dylab_level2", level);
  m_layout.setText("dylab_attack2", attack);
  m_layout.setText("dylab_life2", life);
}

void ServantUpLevelUILayer::showServantInfo() {
  m_forecast = {};
  if (m_target < 0) return m_layout.setVisible("dypan_msg", false);
  m_layout.setVisible("dypan_msg", true);
  const PBPlayerServantCoreWraper target = player().getServantPack(m_target);
  const auto need = [&](int level) { return ServantUtil::getLevelUpExp(target.IdType, level); };

  if (m_materials.empty()) {
    m_layout.setVisible("dypan_fail", false);
    m_layout.setVisible("dypan_succeed", true);
    setServantCurrentMsg(
        target.Level, target.Atk, target.Life,
        need(target.Level) > 0 ? static_cast<double>(target.CurLevelExp) / need(target.Level) : 0);
    const int nextLevel = clampedSum(target.Level, 1);
    const PBPlayerServantCoreWraper next =
        StatPreview(player(), m_target).grownTo(target, nextLevel);
    setServantNextMsg(nextLevel, next.Atk, next.Life);
    m_layout.setVisible("dyimg_material_kuang", false);
    return;
  }

  m_forecast = FeedingRules::forecast(target, materialRecords(), player().BaseLevel,
                                      StatPreview(player(), m_target));
  if (m_forecast.level == target.Level) {
    m_layout.setVisible("dypan_fail", true);
    m_layout.setVisible("dypan_succeed", false);
    m_layout.setText("dylab_addexp", m_forecast.addedExp);
    m_layout.setText("dylab_level1", target.Level);
    m_layout.setText("dylab_level2", target.Level);
    // Single precision, as the bar has always been drawn.
    const float ratio =
        static_cast<float>(m_forecast.pool) / static_cast<float>(need(target.Level));
    m_layout.bar("dypb_exp").setPercent(static_cast<int>(ratio * 100));
  } else {
    m_layout.setVisible("dypan_fail", false);
    m_layout.setVisible("dypan_succeed", true);
    setServantCurrentMsg(target.Level, target.Atk, target.Life,
                         static_cast<double>(m_forecast.pool) / need(m_forecast.level));
    m_upLevelLife = m_forecast.life;
    m_upLevelAtk = m_forecast.attack;
    setServantNextMsg(m_forecast.level, m_upLevelAtk, m_upLevelLife);
    spdlog::debug("nUpLevel = {}", m_forecast.level);
    spdlog::debug("m_nUpLevelLife = {}", m_upLevelLife);
    spdlog::debug("m_nUpLevelAtk = {}", m_upLevelAtk);
  }
  showItemNeeded();
}

void ServantUpLevelUILayer::showItemNeeded() {
  if (!m_forecast.item) return m_layout.setVisible("dyimg_material_kuang", false);
  const NeededItem& item = *m_forecast.item;
  const int owned = ServantUtil::getPlayerItemCount(player().ItemPack, item.id);
  m_layout.setVisible("dyimg_material_kuang", true);
  m_layout.setImage("dyimg_material_icon",
                    ItemTable::instance()->getItemElement(item.id).RESOURCES);
  Label& count = m_layout.label("dylab_material_num");
  count.setText(outOf(owned, item.count));
  count.setColor(owned >= item.count ? kEnough : kShort);
}

void ServantUpLevelUILayer::chooseAutomatically() {
  spdlog::debug("auto");
  if (m_busy) return;
  if (m_target < 0) return showForTwoSeconds("dylab_noservant");
  showSelectedMaterial(FeedingRules::automaticMaterials(player(), m_target));
}

void ServantUpLevelUILayer::showForTwoSeconds(std::string_view name) {
  Label& label = m_layout.label(name);
  label.setVisible(true);
  label.stopActions();
  label.runAction(act::sequence(
      {act::delay(kMessageSeconds), act::call([&label] { label.setVisible(false); })}));
}

void ServantUpLevelUILayer::refuse(FeedingRules::Refusal refusal) {
  using enum FeedingRules::Refusal;
  switch (refusal) {
    case Coins:
      m_layout.setText("dylab_nomaterial", uiText("jin_bi_bu_zu_wu_fa_sheng_ji"));
      return showForTwoSeconds("dylab_nomaterial");
    case NoTarget: return showForTwoSeconds("dylab_noservant");
    // Whatever text the label holds last.
    case NoMaterials: return showForTwoSeconds("dylab_nomaterial");
    case Beyond: return showForTwoSeconds("dylab_nobeyond");
    case Items:
      m_layout.setText("dylab_nomaterial", uiText("sheng_ji_cai_liao_bu_zu"));
      return showForTwoSeconds("dylab_nomaterial");
  }
}

void ServantUpLevelUILayer::upgrade() {
  // The cost of the materials as they are now.
  const auto records = materialRecords();
  FeedingRules::Forecast now{.gold = FeedingRules::goldCost(records)};
  if (m_target >= 0 && !records.empty()) {
    now = FeedingRules::forecast(player().getServantPack(m_target), records, player().BaseLevel,
                                 StatPreview(player(), m_target));
  }
  if (const auto refusal =
          FeedingRules::refusalToFeed(player(), m_target, m_materials.size(), now)) {
    return refuse(*refusal);
  }
  m_busy = true;
  m_answered = false;
  const int sent = TrainModule::instance()->upServant(m_target, m_materials);
  whenAnswered(sent, [this] { m_answered = true; });
  m_buttonTimer = 0;
  m_layout.button("dybtn_upgrade").setTouchable(false);
  if (m_forecast.item) {
    m_layout.setVisible("dyimg_material_kuang", false);
    m_forecast.item.reset();
  }
  for (size_t i = 0; i < m_materials.size() && i < m_eaters.size(); ++i) {
    m_eaters[i]->setVisible(true);
    m_eaters[i]->play(0, Armature::Repeat::Once);
    m_eaters[i]->onComplete(std::function<void()>{});
  }
  m_eating = true;
  m_eaters[std::min(m_materials.size(), m_eaters.size()) - 1]->onComplete([this] { endEating(); });
  m_layout.get(iconName(1))
      .runAction(act::sequence({act::delay(kClearingSeconds), act::call([this] { eatCard({}); })}));
}

void ServantUpLevelUILayer::endEating() {
  m_eating = false;
  m_burst->restart();
  m_waitTimer = m_burst->lifeVariance();
  for (Armature* eater : m_eaters) eater->setVisible(false);
}

void ServantUpLevelUILayer::recordTarget() {
  const PBPlayerServantCoreWraper record = player().getServantPack(m_target);
  m_seenTarget = m_target;
  m_seenLevel = record.Level;
  m_seenExp = record.CurLevelExp;
  m_seenAttack = record.Atk;
  m_seenLife = record.Life;
}

void ServantUpLevelUILayer::openResult(int mode) {
  m_burst->stop();
  if (m_tip) m_tip->removeFromParent();
  m_tip = ServantUpLevelTipLayer::create(m_target, static_cast<ServantUpLevelTipLayer::Mode>(mode),
                                         *this, m_seenLife, m_seenAttack);
  addChild(m_tip, kTipZ);
  m_busy = false;
  showServantInfo();
}

void ServantUpLevelUILayer::watch() {
  m_waitTimer -= kWatchSeconds;
  if (m_target >= 0) {
    const PBPlayerServantCoreWraper record = player().getServantPack(m_target);
    const bool settled = !m_eating && m_waitTimer < 0;
    if (m_target != m_seenTarget) {
      recordTarget();
    } else if (record.Level != m_seenLevel) {
      if (settled) {
        openResult(0);
        recordTarget();
      }
    } else {
      if (record.CurLevelExp != m_seenExp && settled) {
        openResult(1);
        m_seenExp = record.CurLevelExp;
      } else if (m_busy && m_answered && settled && record.CurLevelExp == m_seenExp) {
        // Refused: nothing changed, so the screen takes a new choice at once.
        m_busy = false;
        m_burst->stop();
      }
      m_seenAttack = record.Atk;
      m_seenLife = record.Life;
    }
  }
  m_buttonTimer += kWatchSeconds;
  if (m_buttonTimer >= kButtonSeconds) m_layout.button("dybtn_upgrade").setTouchable(true);
  if (m_tip && !m_tip->bIsOpen()) {
    m_tip->removeFromParent();
    m_tip = nullptr;
  }
}

/*
 * Turns seven chosen servants into one spell and then replaces itself with a fresh screen.
 * chooseServant() and freeSlot() keep three things in step: the mark on the head, the slot, and
 * m_chosen, which is what pressCreate() sends. After the request two events may come in either
 * order, the server's answer and the end of the effect sequence; rebuildWhenDone() acts on the
 * later one. The new screen reads the servants and spells again, so this one is not prepared for a
 * second spell.
 */
#include "Classes/screens/servant/LingZhouLayer.h"

#include <algorithm>
#include <cstdlib>

#include "Classes/framework/Log.h"
#include "Classes/modules/SpellModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/LingZhouPotentialLayer.h"
#include "Classes/screens/servant/LingZhouWidget.h"
#include "Classes/screens/servant/SpellRules.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ServantLook.h"
#include "engine/Actions.h"
#include "engine/draw/Particles.h"

using namespace engine;

namespace {

constexpr std::string_view kLayoutFile = "cocosui/lingzhou01.json";
constexpr float kSecondEffectDelay = 2.5f;
constexpr Vec2 kEffectPlace{373, kStageSize.height / 2};
constexpr int kEffectZ = 100;

LogicPlayer& player() { return *LogicPlayer::instance(); }

int spellCount(int id) { return player().getSpellData(id).Count; }

}  // namespace

bool LingZhouLayer::init(const std::string& createIconImage) {
  loadLayout(kLayoutFile);
  m_layout.onTap("dybtn_close", [] {
    GameMainScene::switchActiveLayer(Screens::hub(), MoneyBar::Shown, Music::PlayMain);
  });
  m_layout.onTap("dybtn_create", [this] { pressCreate(); });
  m_layout.setImage("dyimg_create", "cocosui/tt_biaoqian02.png");
  ImageView& potential = m_layout.image("dyimg_potential");
  potential.setTouchable(true);
  potential.load("cocosui/tt_biaoqian01.png");
  potential.onTap([] { GameMainScene::switchActiveLayer(LingZhouPotentialLayer::create()); });
  m_layout.setImage("dyimg_creat_icon", createIconImage);

  for (size_t i = 0; i < m_slots.size(); ++i) {
    Slot& slot = m_slots[i];
    slot.icon = &m_layout.image("dyimg_icon" + std::to_string(i + 1));
    // The handler may hold a reference to the slot, as m_slots is a fixed array member whose
    // elements do not move.
    slot.icon->onTap([this, &slot] {
      if (slot.used) freeSlot(slot);
    });
  }
  m_heads.attach(m_layout.list("dylv_hero"), [this](int packIndex) { chooseServant(packIndex); });
  initHeroBags();
  initLingZhouBags();
  return true;
}

void LingZhouLayer::initHeroBags() {
  const auto lineUp = player().getBattleArray(player().BattleArrayActive);
  std::vector<LogicServant> servants;
  for (int packIndex = 0; packIndex < LogicPlayer::getMaxServantNum(); ++packIndex) {
    const int type = player().getServantPack(packIndex).IdType;
    // Types 0 and -1 count as an empty place. Servants of the active line-up are left out, so they
    // cannot be chosen.
    if (type == 0 || type == -1 || std::ranges::count(lineUp, packIndex) > 0) continue;
    servants.push_back(player().getServant(packIndex));
  }
  std::ranges::stable_sort(servants, SpellRules::weakestFirst);
  m_heads.fill(std::move(servants));
  after(0, [this](float) { m_heads.addPage(); });
}

void LingZhouLayer::initLingZhouBags() {
  const auto owned = SpellRules::ownedSpells(player().SpellPack, -1, 0);
  // With the table as the outer loop the spells appear in table order, whatever order the owned
  // ones come in.
  for (const SpellElement& row : SpellTable::instance()->getAllSpellElement()) {
    for (const SpellRules::SpellEntry& entry : owned) {
      if (entry.id != row.SPELLID) continue;
      Log::debug("resourse={},id={}", row.RESOURCES, row.SPELLID);
      loadLingzhou(row, entry.count);
    }
  }
  ListView& list = m_layout.list("dylv_lingzhou");
  for (LingZhouWidget* spell : m_spells) list.append(spell);
}

void LingZhouLayer::loadLingzhou(const SpellElement& row, int count) {
  LingZhouWidget* spell = LingZhouWidget::create();
  spell->setImage(row.RESOURCES);
  spell->setId(row.SPELLID);
  spell->setNameText(row.NAME);
  spell->setShuXing(row.ADDATTRIBUTE, row.VALUE);
  spell->setLingZhouNum(count);
  spell->setSelected(false);
  Widget& touchArea = spell->fetchServantIcon();
  touchArea.setTouchable(true);
  touchArea.onTouch(UIUtil::clickCallBack);
  m_spells.push_back(spell);
}

void LingZhouLayer::chooseServant(int packIndex) {
  // The first free slot is taken. This test comes before the one for duplicates, so with all seven
  // slots used a tap does nothing, even on a servant already chosen.
  const auto free = std::ranges::find(m_slots, false, &Slot::used);
  if (free == m_slots.end()) return;
  if (std::ranges::count(m_chosen, packIndex) > 0) {
    Log::debug("headShow is existed");
    return GameMainScene::showTips(uiText("gai_ying_ling_yi_xuan_zhong_xuan_ze_qi_ta"));
  }
  m_heads.mark(packIndex, true);
  // Holds the order of choice, not of slots: after choosing A, B and C, freeing A and choosing D,
  // the first slot shows D while m_chosen holds B, C, D.
  m_chosen.push_back(packIndex);
  free->icon->load(ServantLook::modelOf(player().getServantPack(packIndex).IdType).HEAD);
  free->icon->setTag(packIndex);
  free->icon->setTouchable(true);
  free->used = true;
  free->packIndex = packIndex;
}

void LingZhouLayer::freeSlot(Slot& slot) {
  m_heads.mark(slot.packIndex, false);
  std::erase(m_chosen, slot.packIndex);
  slot.used = false;
  slot.packIndex = -1;
  slot.icon->setTag(-1);
  slot.icon->load(kEmptyIcon);
}

void LingZhouLayer::pressCreate() {
  // One request is let through per screen: a second tap during the effect stops here. Only the
  // refusal below sets m_ready again.
  if (!m_ready) return;
  m_ready = false;
  if (m_chosen.size() != SpellRules::kServantsPerSpell) {
    GameMainScene::showTips(uiText("ying_ling_shu_liang_bu_zu"));
    Log::debug("num is not enough(7),just {}", m_chosen.size());
    m_ready = true;
    return;
  }
  m_spellId = SpellRules::spellIdOf(lrand48());
  Log::debug("can create，randomNum={}", m_spellId);
  // Read before the request, as rebuildWhenDone() judges success by the count having risen.
  m_countBefore = spellCount(m_spellId);
  const uint16_t request = SpellModule::instance()->requestCreateSpell(m_chosen, m_spellId);
  m_chosen.clear();
  createLingZhou(request);
}

// An answer after 1 s waits for the sequence, whose last step comes at about 2.5 s; an answer
// after 4 s finds it over and rebuilds at once.
void LingZhouLayer::createLingZhou(uint16_t request) {
  whenAnswered(request, [this] {
    m_answered = true;
    rebuildWhenDone();
  });
  runAction(
      act::sequence({act::call([this] { playAnimationOne(); }), act::delay(kSecondEffectDelay),
                     act::call([this] { playAnimationTwo(); }), act::call([this] {
                       Log::debug("animature is complete");
                       for (Slot& slot : m_slots) slot.icon->load(kEmptyIcon);
                       m_effectOver = true;
                       rebuildWhenDone();
                     })}));
}

void LingZhouLayer::playAnimationOne() {
  Particles* effect = Particles::create("cocosui/zhaohuan1.plist");
  effect->setPosition(kEffectPlace);
  addChild(effect, kEffectZ);
}

void LingZhouLayer::playAnimationTwo() {
  Particles* effect = Particles::create("cocosui/zhaohuan2.plist");
  effect->setPosition(kEffectPlace);
  addChild(effect, kEffectZ);
}

void LingZhouLayer::rebuildWhenDone() {
  if (!m_effectOver || !m_answered) return;
  const SpellElement& row = SpellTable::instance()->getSpellElement(m_spellId);
  // A count that went from 2 to 3 gives the new screen the spell's picture; one still at 2 gives
  // it the empty icon.
  const bool made = row.valid && spellCount(m_spellId) > m_countBefore;
  Log::debug("{}", row.RESOURCES);
  GameMainScene::switchActiveLayer(
      LingZhouLayer::create(std::string(made ? row.RESOURCES : kEmptyIcon)));
}

/*
 * Runs one random-map event as a chain of delayed calls: init shows the bubble, PrompBox swaps it
 * for a box and picks the effect by kind, and the last call opens a panel, moves the player or
 * just closes. Each branch ends in removeSelf, which gives control back to the map.
 */
#include "Classes/screens/tilemap/PrompLayer.h"

#include "Classes/modules/RandomTowerModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/tilemap/SecretShopLayer.h"
#include "Classes/screens/tilemap/TigerAwardLayer.h"
#include "Classes/screens/tilemap/TmxMapLayer.h"
#include "Classes/screens/tilemap/UIWordLayer.h"
#include "Classes/ui/boxes/PromptBox.h"
#include "Classes/ui/kit/TouchPriority.h"

namespace {

constexpr int kPanelZ = 100;
/// Longer than the prompt lives: the box goes with it.
constexpr float kBoxSeconds = 10;

}  // namespace

bool PrompLayer::init(const MapeventElement& row, RandomPromptEvent kind, TmxMapLayer& map) {
  // The row is copied because the later steps read it; the map is kept as a bare pointer and must
  // outlive the prompt.
  m_row = row;
  m_kind = kind;
  m_map = &map;
  m_word = UIWordLayer::create();
  m_word->reSetBox(map.getPlayerLocation(), row.TEXT1);
  addChild(m_word);
  setTouchEnabled(true);
  setTouchPriority(TouchPriority::CurrencyBar);
  setSwallowsTouches(true);
  after(kStepSeconds, [this] { PrompBox(); });
  return true;
}

void PrompLayer::PrompBox() {
  m_word->removeFromParent();
  m_word = nullptr;
  addChild(PromptBox::create(m_row.TEXT2, kBoxSeconds));
  // Prize and buff take effect as the box appears, 1.5 seconds in; shop, teleport and slot machine
  // wait another step, until 3 seconds. A battle has no case and just closes.
  switch (m_kind) {
    case RandomPromptEvent::Prize:
      RandomTowerModule::instance()->requestRandomTowerTriggerEventPrize(m_row.NUMID);
      after(kStepSeconds, [this] { removeSelf(); });
      break;
    case RandomPromptEvent::SecretShop: after(kStepSeconds, [this] { secretShop(); }); break;
    case RandomPromptEvent::Teleport: after(kStepSeconds, [this] { playerDeliver(); }); break;
    case RandomPromptEvent::Buff:
      LogicPlayer::instance()->addBattleBuff(m_row.ID);
      after(kStepSeconds, [this] { removeSelf(); });
      break;
    case RandomPromptEvent::SlotMachine: after(kStepSeconds, [this] { tigerPrize(); }); break;
    default: after(kStepSeconds, [this] { removeSelf(); }); break;
  }
}

void PrompLayer::secretShop() {
  SecretShopLayer* shop = SecretShopLayer::create();
  // The shop hangs on the map, since the prompt removes itself on the next line.
  m_map->addChild(shop, kPanelZ);
  removeSelf();
}

void PrompLayer::playerDeliver() {
  m_map->randomDelivery(m_row);
  removeSelf();
}

void PrompLayer::tigerPrize() {
  TigerAwardLayer* machine = TigerAwardLayer::create();
  m_map->addChild(machine, kPanelZ);
  removeSelf();
}

void PrompLayer::removeSelf() {
  m_map->activateButtun();
  m_map->setTalkEventAnswer(false, 0, {});
  // Last, because the layer may be destroyed by it.
  removeFromParent();
}

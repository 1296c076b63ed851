/*
 * Holds what the forge and strengthening screens share: the servant list, the slots, the header of
 * the selected piece, and the waiting for an answer. A subclass calls `initWorkshop` with its
 * widget names, prepares its own widgets and then calls `showEquipment`, which selects slot 0 and
 * reaches the subclass through `showEquipmentInfomation`. `startRequest` stores the request's
 * number and plays an effect; `fetchMsg` passes the answer on only after both the effect and the
 * request are done. Closing hands control back to the hub.
 */
#include "Classes/screens/equipment/EquipmentWorkshop.h"

#include <fmt/format.h>

#include "Classes/screens/equipment/EquipmentLayer.h"
#include "Classes/screens/equipment/EquipmentServantWidget.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/goods/HoldTip.h"
#include "Classes/ui/kit/Texts.h"

using namespace engine;

namespace {

constexpr size_t kWidgetsPerBounce = 9;
constexpr Size kWidgetSize{96, 96};
constexpr float kPollSeconds = 0.5f;
constexpr int kEffectZ = 100;
constexpr int kBoxZ = 1;
// Index of the seventh pair, whose widgets are numbered 7; it repeats the selected piece and is no
// slot of its own.
constexpr int kSelectedPair = 6;

const LogicPlayer& player() { return *LogicPlayer::instance(); }

// Strict, so two servants of equal level compare false both ways, as a sort order requires.
bool higherLevel(const LogicServant& a, const LogicServant& b) {
  return a.getLevel() > b.getLevel();
}

std::optional<HoldTip::Text> describePiece(const Widget& icon) {
  // The icon carries the piece's row number, stored by `showPieceHeader`; an invalid row gives no
  // tip.
  const EquiptrainElement& row = EquiptrainTable::instance()->getEquiptrainElement(icon.userData());
  if (!row.valid) return std::nullopt;
  return HoldTip::Text{std::string(row.Name), std::string(row.Description)};
}

}  // namespace

void EquipmentWorkshop::initWorkshop(int servantPackIndex, const Names& names) {
  // Kept beyond the set-up, because the slot marker and the effect are looked up by these names
  // later.
  m_names = names;
  m_packIndex = servantPackIndex;
  loadLayout(names.layout, TouchPriority::Window);
  m_layout.onTap(names.close, [this] { menuCloseEvent(); });
  for (const std::string_view button : names.notYetOpen) {
    m_layout.onTap(button, [this] {
      addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("shang_wei_kai_qi")), kBoxZ);
    });
  }
  // The tab of the screen already open takes the touch and does nothing.
  m_layout.onTap(names.ownTab, [] {});
  m_slots.attach(m_layout, names.iconFormat, names.frameFormat, EquipmentRules::kSlotCount + 1);
  m_slots.makeSelectable([this](int slot) { menuSelectEquipmentEvent(slot); });
  HoldTip::attach(m_layout.get("dyimg_selected_equip_icon"), *this, describePiece);
  m_layout.get("dyimg_selected_equip_icon").setTouchable(true);
  every(kPollSeconds, [this] { pollAnswer(); });
  buildServantList();
}

// Looks the servant up at each call, so a redraw after an answer shows the player's current data.
EquipmentWorkshop::Servant EquipmentWorkshop::servant() const {
  return player().getServantPack(m_packIndex);
}

void EquipmentWorkshop::buildServantList() {
  m_entries = Roster::list({.order = higherLevel});
  ListView& list = m_layout.list("dylv_servant");
  m_grid.attach(list, {1, kWidgetsPerBounce, kWidgetSize},
                [this](size_t) { menuSelectServantEvent(); });
  m_grid.fill(m_entries.size(), [this](size_t index) {
    const ServantData& entry = m_entries[index];
    EquipmentServantWidget* widget = EquipmentServantWidget::create(entry.servant);
    widget->setInBattle(entry.inBattle);
    widget->setSelectedState(entry.servant.getPackIndex() == m_packIndex);
    return widget->asCell();
  });
}

void EquipmentWorkshop::showEquipment() {
  m_slots.show(servant());
  menuSelectEquipmentEvent(0);
}

// Unlike `showEquipment`, keeps the selected slot, so the player stays on the piece just worked
// on.
void EquipmentWorkshop::redraw() {
  m_slots.show(servant());
  menuSelectEquipmentEvent(m_slot);
}

void EquipmentWorkshop::menuSelectEquipmentEvent(int slot) {
  // Accepts 0 to 5 only, which also shuts out the seventh pair.
  if (slot < 0 || slot >= EquipmentRules::kSlotCount) return;
  m_slot = slot;
  Widget& marker = m_layout.get(m_names.slotMarker);
  marker.setVisible(true);
  marker.setPosition(marker.parent()->toLocal(m_slots.frame(slot).root().worldPosition()));
  showEquipmentInfomation(servant().Equipment[static_cast<size_t>(slot)]);
}

// `shownRow` frames only the seventh pair; the large icon's frame, the class and the level follow
// the piece itself.
void EquipmentWorkshop::showPieceHeader(const Piece& piece, int slot, int shownRow) {
  const Forge& row = EquipmentRules::rowOf(piece);
  const ItemElement& item =
      ItemTable::instance()->getItemElement(EquipmentRules::slotItem(servant().IdType, slot));
  ImageView& icon = m_layout.image("dyimg_selected_equip_icon");
  icon.load(item.RESOURCES);
  icon.setUserData(piece.IdType);
  m_slots.icon(kSelectedPair).load(item.RESOURCES);
  EquipmentLook::showGradeOfRow(m_slots.frame(kSelectedPair), shownRow);
  m_layout.setText("dylab_equip_name", item.NAME);
  m_layout.setText("dylab_equip_grade", piece.Level * 4);
  EquipmentLook::showGradeOfRow(m_layout.within("dyimg_selected_equip_kuang"), piece.IdType);
  if (row.valid) EquipmentLook::showClass(m_layout.label("dylab_equip_class"), row.ForgeLv);
  m_layout.setText("dylab_equip_level", outOf(piece.Level, row.ExtraLv));
}

void EquipmentWorkshop::showKinds(const std::vector<const StatKind*>& kinds,
                                  const std::function<KindTexts(const StatKind&)>& texts) const {
  for (size_t n = 1; n <= 2; ++n) {
    // There are two lines for stats. With a single kind, the second gets default texts, which
    // replace those of the piece shown before.
    const KindTexts shown = n <= kinds.size() ? texts(*kinds[n - 1]) : KindTexts{};
    m_layout.setText(fmt::format("dylab_cur_property_{}", n), shown.name);
    m_layout.setText(fmt::format("dylab_next_property_{}", n), shown.name);
    m_layout.setText(fmt::format("dylab_cur_add_{}", n), shown.now);
    m_layout.setText(fmt::format("dylab_next_add_{}", n), shown.after);
  }
}

void EquipmentWorkshop::showCount(Label& label, int held, int needed) {
  label.setText(outOf(held, needed));
  // Holding exactly the needed number is enough: 3 of 3 is no shortage, 2 of 3 is.
  colourByShortage(label, held < needed);
}

void EquipmentWorkshop::showMaterial(ImageView& image, int itemId) {
  image.load(itemId > 0 ? ItemTable::instance()->getItemElement(itemId).RESOURCES : "");
  image.setUserData(itemId);
  // Without an item there is nothing to look up, so the image takes no touches unless the caller
  // turns them on again.
  image.setTouchable(itemId > 0);
}

void EquipmentWorkshop::startRequest(uint16_t sequence) {
  m_pending = sequence;
  showArmature();
}

void EquipmentWorkshop::showArmature() {
  // An effect still running is left to finish instead of being started over.
  if (!m_effectFinished) return;
  if (m_effect) m_effect->removeFromParent();
  Armature* effect = Armature::create(m_names.effectFile, m_names.effectArmature);
  effect->setName(m_names.effectArmature);
  effect->play(0);
  // The effect is a child of this layer and its anchor sits in the layout, hence the conversion
  // through world coordinates.
  effect->setPosition(toLocal(m_layout.get("dyimg_ArmaturePos").worldPosition()));
  effect->onComplete([this] { onFrameEvent(); });
  addChild(effect, kEffectZ);
  m_effect = effect;
  m_effectFinished = false;
}

void EquipmentWorkshop::onFrameEvent() {
  if (m_effect) m_effect->removeFromParent();
  m_effect = nullptr;
  // Releases `fetchMsg`, which holds back any answer while this is false.
  m_effectFinished = true;
}

void EquipmentWorkshop::fetchMsg(float) {
  // An answer that arrives during the effect waits for its end and is handled at the next poll.
  if (!isRequestPending() || !m_effectFinished) return;
  const Answer answer = answerOf(m_pending);
  if (answer == Answer::Pending) return;
  // Cleared before the handler runs, so that a request started from within it would not be wiped
  // afterwards.
  m_pending = kNonePending;
  onAnswered(answer);
}

void EquipmentWorkshop::menuCloseEvent() {
  close();
  // Without a hub `onClosed` is skipped too, so overrides may rely on having one.
  if (!m_hub) return;
  m_hub->showEquipment();
  onClosed();
}

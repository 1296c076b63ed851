#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Classes/screens/equipment/EquipmentLook.h"
#include "Classes/screens/equipment/EquipmentRules.h"
#include "Classes/ui/guide/UIBaseGuideLayer.h"
#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/widgets/PagedGrid.h"
#include "engine/armature/Armature.h"

class EquipmentLayer;

/// What forging and strengthening share: one servant's slots with a seventh pair for the chosen
/// piece, its header, the list of servants, the texts of the stat kinds, and a request that
/// counts as answered only once its effect has played too.
class EquipmentWorkshop : public UIBaseGuideLayer {
 public:
  static constexpr uint16_t kNonePending = 0;

  /// The hub that the screen lies over; it is shown again when the screen closes.
  void setEquipmentLayer(EquipmentLayer* hub) { m_hub = hub; }

 protected:
  using Servant = EquipmentRules::Servant;
  using Piece = EquipmentRules::Piece;
  using Forge = EquipmentRules::Forge;
  using StatKind = EquipmentRules::StatKind;

  struct Names {
    std::string_view layout;
    std::string_view iconFormat;
    std::string_view frameFormat;
    std::string_view slotMarker;
    std::string_view close;
    std::string_view effectFile;
    std::string_view effectArmature;
    /// The neighbouring features' buttons that are not open yet, and the one of this screen's own.
    std::vector<std::string_view> notYetOpen;
    std::string_view ownTab;
  };

  /// What the two labels of a stat kind show now and after the change.
  struct KindTexts {
    std::string name;
    std::string now;
    std::string after;
  };

  static constexpr engine::Color kShort{255, 0, 0};
  static constexpr engine::Color kEnough{225, 195, 50};

  /// Builds all but the details: the screen calls `showEquipment` once it has set up the rest.
  void initWorkshop(int servantPackIndex, const Names& names);

  /// The servant's record as the player state holds it now.
  Servant servant() const;
  int selectedSlot() const { return m_slot; }
  int servantPackIndex() const { return m_packIndex; }
  const SlotStrip& slots() const { return m_slots; }
  EquipmentLayer* hub() const { return m_hub; }

  /// The screen's own servant's slots, the first of them chosen.
  void showEquipment();
  /// Whichever head was touched, the screen's own servant is shown.
  void menuSelectServantEvent() { showEquipment(); }
  void menuSelectEquipmentEvent(int slot);
  /// The slots and the chosen one's details again, from the player state.
  void redraw();
  /// The chosen slot's details.
  virtual void showEquipmentInfomation(const Piece& piece) = 0;

  /// The picture, name, grades and level of the piece in the slot, with `shownRow`'s grade on the
  /// seventh pair.
  void showPieceHeader(const Piece& piece, int slot, int shownRow);
  /// Fills the two rows of stat kinds from the first two kinds; a row without a kind is emptied.
  void showKinds(const std::vector<const StatKind*>& kinds,
                 const std::function<KindTexts(const StatKind&)>& texts) const;
  /// "held/needed", red when short.
  static void showCount(engine::Label& label, int held, int needed);
  static void colourByShortage(engine::Label& label, bool isShort) {
    label.setColor(isShort ? kShort : kEnough);
  }
  /// An image that shows an item and answers a touch, or an empty one that takes none.
  static void showMaterial(engine::ImageView& image, int itemId);

  /// Plays the effect and waits for both it and the answer before `onAnswered`.
  void startRequest(uint16_t sequence);
  bool isRequestPending() const { return m_pending != kNonePending; }
  virtual void onAnswered(Answer answer) = 0;
  /// Redraws once both the answer and the effect have ended; scheduled every half second.
  void fetchMsg(float elapsed = 0);
  /// What the schedule calls.
  virtual void pollAnswer() { fetchMsg(); }
  /// After the hub has drawn its slots again.
  virtual void onClosed() {}

 private:
  void buildServantList();
  void showArmature();
  void onFrameEvent();
  void menuCloseEvent();

  Names m_names;
  int m_packIndex = Roster::kNobody;
  int m_slot = -1;
  EquipmentLayer* m_hub = nullptr;
  SlotStrip m_slots;
  PagedGrid m_grid;
  std::vector<ServantData> m_entries;
  uint16_t m_pending = kNonePending;
  engine::Weak<engine::Armature> m_effect;
  bool m_effectFinished = true;
};

#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "Classes/ui/kit/Layout.h"
#include "cscommon/lookups/Summoning.h"
#include "engine/armature/Armature.h"

/// What each summon kind looks like and costs, and the rules of paying and of room that the hall
/// checks before a summon.
namespace SummonKinds {

struct Look {
  int kind;
  std::string_view scrollPicture;
  std::string_view currencyIcon;
  std::string_view oneButton;
  std::string_view tenButton;
  std::string_view infoKey;
  /// The widget of the kind's button on the strip, and its two movements.
  std::string_view button;
  std::string_view upMovement;
  std::string_view downMovement;
};

/// Null for a kind outside 1 to 3.
const Look* lookOf(int kind);

/// The player's scrolls of the kind; 0 for an unknown kind.
int scrollCount(int kind);
/// The player's balance of the kind's currency; 0 for an unknown kind.
int currencyOf(int kind);
/// `MONEY1` or `MONEY2` of the kind's row; 0 without a row.
int priceOf(int kind, int pickNumType);

/// Whether scrolls or the currency pay the summon. An unknown kind, or one without a row, cannot.
bool canPay(int kind, int pickNumType);
/// 0 when scrolls pay, 1 otherwise.
int costType(int pickNumType, int kind);

/// The pack entries that hold a servant.
int ownedServants();
/// Room for one new servant, or for ten, counted against the whole pack.
bool hasRoomForOne(int owned);
bool hasRoomForTen(int owned);

/// The result screens' opening flash, over the marker; `done` runs when it has ended and gone.
void playOpening(engine::Node& screen, engine::Node& marker, std::function<void()> done);
/// The floating text of how much the lucky value has grown since `before`, if it has.
void showLuckyValue(int before);

}  // namespace SummonKinds

/// The strip of the three summon kinds above the hall, the result screens and the card: a button
/// armature on each kind, the chosen one pressed, and the kinds' labels moved to the screen's saved
/// places. It also shows the five counters of a kind and asks the server for them.
class KindStrip {
 public:
  /// The three labels by kind, the label whose laid-out place the moved one takes, and the label
  /// moved there for each kind.
  struct Places {
    std::array<std::string_view, 3> labels;
    std::string_view chosenPlace;
    std::array<std::string_view, 3> moved;
  };

  /// Saves the laid-out places of the chosen place's label and of "dylab_coin".
  void attach(const Layout& layout, const Places& places);
  /// Builds the armatures anew for the kind and moves the labels; "dyimg_fresh_des", where the
  /// screen has one, shows for kinds 2 and 3.
  void show(int kind);
  /// The kind's five counters in "dylab_servant1" to "dylab_servant5".
  void showCounters(int kind) const;

  /// Asks for, or stops, the reports of kinds 3, 1 and 2.
  static void subscribe();
  static void unsubscribe();

 private:
  Layout m_layout;
  Places m_places;
  engine::Vec2 m_chosenPlace;
  engine::Vec2 m_otherPlace;
  std::array<engine::Ref<engine::Armature>, 6> m_armatures;
};

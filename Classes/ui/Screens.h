#pragma once

#include <memory>

namespace engine {
class Layer;
class Node;
}  // namespace engine

/// The screens that one feature opens of another, so that no feature includes another. Each
/// function builds its screen for the caller to switch to or add as a child. One that cannot be
/// built gives null, which `GameMainScene::switchActiveLayer` and `addChild` ignore.
namespace Screens {

/// Who opens a board: the player from the menu, or the chain of boards that greets a login.
enum class OpenedBy { Menu = 1, Login = 2 };

/// The tabs of the common shop.
enum class ShopTab { Common = 1, Skill = 2, Equipment = 3, Servant = 4, Pack = 5 };

// Getting in
engine::Node* login();
engine::Node* openingStory();
engine::Node* characterCreation();
engine::Node* settings();

// The city
engine::Node* hub();
engine::Node* currencyBar();
engine::Node* cityLord();
engine::Node* tasks();

// Fights
engine::Node* storyChapters();
/// The chapter's checkpoints with that section selected on that difficulty (1 to 3).
engine::Node* checkpoint(int chapter, int difficulty, int section);
engine::Node* materialSources(int itemId);
engine::Node* trialTower();
/// The list with a task's tower selected; 0 for any.
engine::Node* trialTowerForTask(int tower);
engine::Node* randomTower();
/// The Dan challenge with that level selected.
engine::Node* danChallenge(int danLevel);
engine::Node* arena();
engine::Node* ladder();

// Servants
engine::Node* servantHall();
/// What the servant hall shows as it opens, loaded ahead by a screen that often leads to it; it
/// stays loaded while held.
std::shared_ptr<const void> servantHallAhead();
engine::Node* teamFormation();
engine::Node* servantFeeding();
engine::Node* growWash();
engine::Node* skillUpgrade();
engine::Node* skillForgetting();
engine::Node* handbook();
engine::Node* servantSale();
/// The hall on its tab of that kind: 1 coins, 2 diamonds, 3 friendship.
engine::Node* summoningHall(int kind);
engine::Node* commandSpells();
engine::Node* equipment();
/// The equipment hub's shop of materials.
engine::Node* materialShop();

// Purchases and gifts
engine::Node* topUp();
engine::Node* vipPrivileges(int vipLevel);
engine::Node* storeReceipts();
engine::Node* buyCoins();
engine::Node* buyStamina();
engine::Node* signIn(OpenedBy opener);
engine::Node* novicePacks(OpenedBy opener);
engine::Node* shop(ShopTab tab);
engine::Node* activities();

// Other players
engine::Layer* chatTicker();
engine::Node* announcements(OpenedBy opener);
engine::Node* chatWindow();
engine::Node* friends();
engine::Node* corps();
engine::Node* mail();
engine::Node* rankings();

}  // namespace Screens

// The game without the channel's login, and with unseen buttons along its lower edge for what none
// of its own screens opens: the account forms, the anonymous login and the loading overlay.

#include "Classes/app/AppDelegate.h"
#include "Classes/modules/LoginModule.h"
#include "Classes/screens/login/LoginLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/root/LoadingResLayer.h"
#include "engine/widgets/TouchGroup.h"
#include "hosts/desktop/Desktop.h"

using namespace engine;

namespace {

constexpr int kDoorPriority = -1000;
constexpr float kDoorSize = 4;
constexpr std::pair<std::string_view, GameTableModule> kLoadingDoors[] = {
    {"door_team", GameTableModule::TeamFormation},
    {"door_city", GameTableModule::City},
    {"door_creation", GameTableModule::CharacterCreation}};

// Adds a button without a picture at the next place in a row. The place comes from the number of
// doors already added, so the order of the calls fixes it: the first door stands at x 4, the
// second at 8, the third at 12. Being 4 wide, neighbours meet without overlapping.
void addDoor(TouchGroup& doors, std::string_view name, std::function<void()> open) {
  Widget* door = make<Widget>();
  door->setName(name);
  door->setSize({kDoorSize, kDoorSize});
  door->setPosition({kDoorSize * static_cast<float>(doors.children().size() + 1), kDoorSize});
  door->onTap(std::move(open));
  doors.addChild(door);
}

class GameWithDoors : public AppDelegate {
  bool applicationDidFinishLaunching() override {
    // The doors need the launched game, so a failed launch is passed on before anything is added.
    if (!AppDelegate::applicationDidFinishLaunching()) return false;
    LoginLayer* login = LoginLayer::create(/*withSplash=*/false, /*showButtonPlay=*/false, "");
    GameMainScene::switchLayer(login, MoneyBar::Hidden);

    TouchGroup* doors = TouchGroup::create(kDoorPriority);
    // The doors become siblings of the login layer. A new layer has no parent until switchLayer
    // has placed it, so this must follow that call.
    login->parent()->addChild(doors);
    addDoor(*doors, "door_landing", [login] { login->loadlanding(); });
    addDoor(*doors, "door_anonymous",
            [login] { LoginModule::instance()->beginAnonymousLogin(login->chosenServer()); });
    addDoor(*doors, "door_settings",
            [] { GameMainScene::showOnActiveLayer(Screens::settings(), 100); });
    for (const auto& [name, target] : kLoadingDoors) {
      // bind_front keeps its own copy of the target, so the tap calls loadingView without
      // arguments.
      addDoor(*doors, name, std::bind_front(GameMainScene::loadingView, target));
    }
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  return desktop::run(argc, argv, [] { return std::make_unique<GameWithDoors>(); });
}

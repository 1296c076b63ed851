/*
 * Turns the requests of code without widgets into calls on the root scene, the tip and wait layers
 * or the director. The object holds no state of its own, since its targets are reached through
 * static calls and a singleton. Only showCharacterCreation decides anything before it forwards.
 */
#include "Classes/app/SceneFrontend.h"

#include "Classes/screens/login/SelectInfoLayer.h"
#include "Classes/ui/Screens.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/root/SysTipLayer.h"
#include "Classes/ui/root/WaitRequestLayer.h"
#include "engine/Director.h"

void SceneFrontend::showTips(std::string_view text) { GameMainScene::showTips(text); }

void SceneFrontend::showTextTips(const std::vector<std::string>& lines) {
  GameMainScene::showTextTips(lines);
}

void SceneFrontend::showSysTip(std::string_view text) { SysTipLayer::showTip(text); }

void SceneFrontend::showSysTipByKey(std::string_view textKey) {
  // The argument picks the overload: a text key here, an int in showSysTipByCode.
  SysTipLayer::showTipByIndex(textKey);
}

void SceneFrontend::showSysTipByCode(int code) { SysTipLayer::showTipByIndex(code); }

void SceneFrontend::showEndGameTip(std::string_view textKey) {
  SysTipLayer::showEndGameTip(textKey);
}

void SceneFrontend::showMessageBox(std::string_view text, std::string_view title) {
  engine::Director::instance()->showMessageBox(text, title);
}

void SceneFrontend::beginWait(uint16_t sequence) {
  WaitRequestLayer::beginWaitNetRequest(sequence);
}

void SceneFrontend::endWait(uint16_t sequence) { WaitRequestLayer::endWaitNetRequest(sequence); }

void SceneFrontend::showLevelUp() { GameMainScene::showUpLevelTips(); }

void SceneFrontend::returnToHub() { GameMainScene::switchActiveLayer(Screens::hub()); }

void SceneFrontend::showCharacterCreation() {
  // A new one would know nothing of the name on its way to the server, and never open the city.
  if (dynamic_cast<SelectInfoLayer*>(GameMainScene::getActiveLayer())) return;
  GameMainScene::switchActiveLayer(Screens::characterCreation(), MoneyBar::Hidden);
  // Done after the switch, so that this has the last word on the background's visibility; without
  // a background node the step is skipped.
  if (engine::Node* background = GameMainScene::getBackImageNode()) background->setVisible(true);
}

void SceneFrontend::quit() { engine::Director::instance()->end(); }

#pragma once

#include <map>
#include <string>
#include <vector>

#include "hosts/desktop/journey/Condition.h"
#include "hosts/desktop/journey/Finger.h"
#include "hosts/desktop/journey/Session.h"

namespace journey {

/// What a journey carries over a restart.
struct Luggage {
  double now = 0;
  std::string player;
  Memory memory;
};

/// Takes the steps of docs/journeys.md through one run of the game.
class Traveller {
 public:
  Traveller(const Setting& setting, Luggage luggage);

  /// False when the step failed; its place, the reason and the screen are then printed.
  bool take(const Step& step);
  Luggage luggage() const { return {m_session.now(), m_player, m_memory}; }

 private:
  struct Action {
    void (Traveller::*perform)(Words&);
    /// The others also work before the game is launched.
    bool startsGame = true;
    /// A touch or a key: what the screen shows next is its answer.
    bool touches = false;
  };
  static const std::map<std::string, Action> kActions;
  /// How long a step waits, in game seconds.
  static constexpr double kUsualPatience = 60;

  void perform(Words words);
  void report(const Step& step, std::string_view reason);
  void await(const Condition& condition, const std::string& complaint);
  engine::Node& awaitNode(const std::string& path);
  engine::Node& awaitStillNode(const std::string& path);
  engine::Vec2 takePoint(Words& words);
  /// Presses on a point, or on a node that must get the touch.
  void pressOn(Words& words);
  bool pressOnNode(const std::string& path);
  void logInAs(const std::string& player);

  void tap(Words& words);
  void blocked(Words& words);
  void hold(Words& words);
  void drag(Words& words);
  void swipe(Words& words);
  void move(Words& words) { m_finger.moveTo(takePoint(words)); }
  void release(Words&) { m_finger.release(); }
  /// Turns the mouse wheel over a point by some notches, up when positive.
  void wheel(Words& words);
  void type(Words& words);
  void erase(Words&);
  void back(Words&);
  void monkey(Words& words);

  void run(Words& words) { m_session.run(words.takeNumber()); }
  void skip(Words& words) { m_session.skip(words.takeNumber()); }
  void remember(Words& words);
  /// Once the tips that were up at the last touch have gone, which tell of an earlier step.
  void shot(Words& words);
  /// The tips up before a touch, for a shot to wait out.
  void rememberTips();
  void tree(Words&);
  void mark(Words&) { m_session.mark(); }
  void purge(Words&) { m_session.purgeCaches(); }
  void figure(Words& words);

  void player(Words& words) { logInAs(words.take()); }
  void payment(Words& words);
  void sandbox(Words& words);

  void when(Words& words);
  void until(Words& words);
  void repeat(Words& words);
  void within(Words& words);

  bool m_hasSandbox;
  Session m_session;
  Finger m_finger{m_session};
  std::string m_player;
  Memory m_memory;
  double m_patience = kUsualPatience;
  /// With the text that each showed.
  std::vector<std::pair<engine::Weak<engine::Node>, std::string>> m_earlierTips;
};

}  // namespace journey

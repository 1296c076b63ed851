/*
 * Gives a layer its layouts, each in a touch group of its own, and ties later steps to the answers
 * of its requests. Every wait goes through the `Answer` overload of `whenAnswered`, which polls
 * with this layer as the owner. The paid button and the check for moved values are built on top of
 * it.
 */
#include "Classes/ui/kit/LayoutLayer.h"

#include "Classes/ui/kit/StackedGroup.h"

using namespace engine;

void LayoutLayer::loadLayout(std::string_view file, int touchPriority) {
  m_layout = addLayout(file, touchPriority);
  // The cast holds because `addLayout` has just put the root into a `StackedGroup`.
  m_touchGroup = static_cast<TouchGroup*>(m_layout.root().parent());
}

Layout LayoutLayer::addLayout(std::string_view file, int touchPriority, int z) {
  Layout layout = Layout::load(file);
  TouchGroup* group = StackedGroup::create(touchPriority);
  group->addChild(&layout.root());
  addChild(group, z);
  return layout;
}

void LayoutLayer::whenAnswered(int sequenceNumber, std::function<void()> then) {
  whenAnswered(sequenceNumber, [then = std::move(then)](Answer) { then(); });
}

void LayoutLayer::whenAnswered(int sequenceNumber, std::function<void(Answer)> then) {
  ::whenAnswered(*this, sequenceNumber, std::move(then));
}

void LayoutLayer::onPaidTap(const Layout& layout, std::string_view name,
                            std::function<int()> press) {
  // The flag is shared by the tap handler and the answer's callback, and lives as long as either
  // does.
  const auto busy = std::make_shared<bool>(false);
  layout.onTap(name, [this, busy, press = std::move(press)] {
    if (*busy) return;
    const int sent = press();
    // This must return before the flag is set: `whenAnswered` calls nothing for 0 or less, so the
    // button would stay busy for good.
    if (sent <= 0) return;
    *busy = true;
    // Set after `press`'s own steps, so that it runs after them in the frame of the answer.
    whenAnswered(sent, [busy] { *busy = false; });
  });
}

void LayoutLayer::whenAnsweredMoved(int sequenceNumber, std::vector<Watch> watches,
                                    std::function<void(bool agreed)> then) {
  // The values are read now, since by the time of the answer the old ones are gone. `before[i]`
  // belongs to `watches[i]`.
  std::vector<int64_t> before;
  for (const Watch& watch : watches) before.push_back(watch.read());
  whenAnswered(sequenceNumber,
               [watches = std::move(watches), before = std::move(before), then = std::move(then)] {
                 bool agreed = false;
                 // One moved value is enough: with Rise, 5 to 7 agrees and 5 to 5 does not. An
                 // empty list of watches always gives false.
                 for (size_t i = 0; i < watches.size(); ++i) {
                   const int64_t after = watches[i].read();
                   switch (watches[i].move) {
                     case Move::Rise: agreed |= after > before[i]; break;
                     case Move::Fall: agreed |= after < before[i]; break;
                     case Move::Any: agreed |= after != before[i]; break;
                   }
                 }
                 then(agreed);
               });
}

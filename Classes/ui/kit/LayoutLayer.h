#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Classes/ui/kit/Answer.h"
#include "Classes/ui/kit/Layout.h"
#include "Classes/ui/kit/TouchPriority.h"
#include "engine/widgets/TouchGroup.h"

/// The base of a screen, window or dialog whose look is a layout file.
class LayoutLayer : public engine::Layer {
 public:
  const Layout& layout() const { return m_layout; }
  /// The group that takes the layout's touches; null before `loadLayout`.
  engine::TouchGroup* touchGroup() const { return m_touchGroup; }

  /// Safe inside any handler: the layer lives to the end of the frame.
  void close() { removeFromParent(); }

 protected:
  /// Loads the file into `m_layout`, in a touch group under this layer.
  void loadLayout(std::string_view file, int touchPriority = TouchPriority::Screen);
  /// Loads a further file into a touch group of its own, which is the parent of its root.
  Layout addLayout(std::string_view file, int touchPriority, int z = 0);

  /// Calls `then` once, when the request has been answered and its changes are in the player state,
  /// unless this layer is gone by then. The server may have refused: `then` must look whether the
  /// state holds the change. A number of 0 or less means that nothing was sent, and calls nothing.
  void whenAnswered(int sequenceNumber, std::function<void()> then);
  /// The same, and tells `then` whether the request's typed replies came (`Answer::Replied`) or
  /// a cut link took them after the server had handled it (`Answer::ReplyLost`).
  void whenAnswered(int sequenceNumber, std::function<void(Answer)> then);

  /// Which way a synced value moves when the server agrees to a request.
  enum class Move { Rise, Fall, Any };
  /// A synced value that a request should move.
  struct Watch {
    std::function<int64_t()> read;
    Move move;
  };
  /// Reads the values now, and once the request has been answered calls `then` with whether any of
  /// them moved its way: the answer alone does not tell a refusal from an agreement.
  void whenAnsweredMoved(int sequenceNumber, std::vector<Watch> watches,
                         std::function<void(bool agreed)> then);

  /// A button that spends the player's money: it takes one press until the answer to the request
  /// that the press sent has come and the `whenAnswered` steps that `press` set have run. `press`
  /// returns the request's sequence number; 0 or less means that it sent nothing, and frees the
  /// button at once.
  void onPaidTap(const Layout& layout, std::string_view name, std::function<int()> press);

  Layout m_layout;

 private:
  engine::TouchGroup* m_touchGroup = nullptr;
};

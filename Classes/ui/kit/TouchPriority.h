#pragma once

/// Who is asked first about a touch: the lower the earlier.
namespace TouchPriority {

/// Listens ahead of the dialogs: the chat ticker, and the guide while its finger shows.
inline constexpr int Lookout = -129;
/// Message boxes, dialogs, and the waiting overlay during a wait.
inline constexpr int Dialog = -128;
/// Behind the dialogs, so that one which opens over the finger's target can be closed.
inline constexpr int GuideMask = -127;
inline constexpr int GuideDialog = -100;
inline constexpr int CurrencyBar = -2;
/// A board that lies over the hub and its menu.
inline constexpr int Board = -2;
/// A window or menu that lies over its screen.
inline constexpr int Window = -1;
inline constexpr int Screen = 0;
inline constexpr int Idle = 1000;

}  // namespace TouchPriority

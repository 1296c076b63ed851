/*
 * Runs the game in an SDL window. One pass of the loop hands the waiting events to the director's
 * input, steps the director, draws and sleeps away what is left of the frame. Pointer positions
 * are converted from window pixels to stage units on the way in. The director is a shared
 * instance, so the destructor resets it, and the loop ends only when the director reports that it
 * has ended.
 */
#include "hosts/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Surface.h"
#include "engine/draw/Renderer.h"
#include "platform/CUCGameSdk.h"

namespace desktop {
namespace {

using engine::Key;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// A longer stall, such as a blocking download, does not make the animations jump.
constexpr Seconds kLongestFrame{0.25f};

class Window {
 public:
  Window() {
    engine::Audio::enableDevice();
    // As a channel's own SDK would, the stand-in asks before the back key ends the game.
    ucgamesdk::standin::setExitQuestion([this](std::function<void(bool)> answer) {
      // The box is opened by work handed to the director, not by this callback itself. That work
      // uses `this`, so the question must not outlive the window.
      m_director.post([this, answer = std::move(answer)] { answer(askToQuit()); });
    });
  }
  ~Window() {
    // The question captured `this`, so it is withdrawn before anything else is taken down.
    ucgamesdk::standin::setExitQuestion(nullptr);
    m_director.reset();
    engine::Audio::shutDown();
  }

  void play(std::unique_ptr<engine::Application> application,
            const std::function<void()>& beforeLaunch) {
    // The first screen is built while the driver loads.
    engine::Surface::Opening opening({.title = "Sixfold"});
    // An exception from here leaves `play` before the application is launched.
    beforeLaunch();
    if (!m_director.launch(std::move(application))) {
      throw std::runtime_error("the game could not start");
    }
    // Drawing and the event handlers use `m_surface` without a check, so neither may run before
    // this line.
    m_surface = opening.take();
    // Without this SDL need not send the SDL_TEXTINPUT events that carry typed characters.
    SDL_StartTextInput();
    for (auto last = Clock::now(); !m_director.hasEnded();) {
      for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
      const auto now = Clock::now();
      // After a stall of 2 seconds the game advances by 0.25 seconds only; the rest is dropped,
      // not caught up later.
      m_director.step(std::min<Seconds>(now - last, kLongestFrame).count());
      last = now;
      if (m_director.isAnimating()) draw();
      // Where presenting does not wait for the display, the rest of the frame is slept away.
      std::this_thread::sleep_for(Seconds(m_director.frameInterval()) - (Clock::now() - now));
    }
  }

 private:
  /// The system's own message box, which holds the game until it is answered.
  bool askToQuit() const {
    enum Button { kCancel, kOk };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancel, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kOk, "OK"}};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_INFORMATION,
                                 .window = m_surface->window(),
                                 .title = "Sixfold",
                                 .message = "Quit the game?",
                                 .numbuttons = SDL_arraysize(buttons),
                                 .buttons = buttons,
                                 .colorScheme = nullptr};
    // SDL writes the id of the pressed button here: 0 for Cancel, 1 for OK.
    int pressed = kOk;
    // Where no box can be shown, the back key leaves as it always did.
    if (SDL_ShowMessageBox(&box, &pressed) != 0) return true;
    return pressed == kOk;
  }

  void draw() {
    m_renderer.beginFrame(m_surface->width(), m_surface->height());
    m_director.draw(m_renderer);
    m_renderer.endFrame();
    m_surface->present();
  }

  void handle(const SDL_Event& event) {
    switch (event.type) {
      // This only asks the director to end; `play` leaves its loop once `hasEnded` says so.
      case SDL_QUIT: return m_director.end();
      case SDL_WINDOWEVENT: return handleWindow(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return handleButton(event.button);
      case SDL_MOUSEMOTION: return handleMotion(event.motion);
      case SDL_MOUSEWHEEL: return m_input.wheel(m_pointer, event.wheel.preciseY);
      case SDL_TEXTINPUT: return m_input.typeText(event.text.text);
      case SDL_KEYDOWN: return handleKey(event.key);
    }
  }

  void handleWindow(const SDL_WindowEvent& event) {
    // The flag keeps the calls in pairs: one `enterBackground`, then one `enterForeground`. Coming
    // back is not tied to one kind of event; the first window event that finds the window no
    // longer minimised counts.
    if (event.event == SDL_WINDOWEVENT_MINIMIZED && !m_isMinimised) {
      m_isMinimised = true;
      m_director.enterBackground();
    } else if (m_isMinimised && !(SDL_GetWindowFlags(m_surface->window()) & SDL_WINDOW_MINIMIZED)) {
      m_isMinimised = false;
      m_director.enterForeground();
    }
  }

  void handleButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    // Kept as a member because the wheel is applied at the last known pointer position.
    m_pointer = onStage(event.x, event.y);
    event.state == SDL_PRESSED ? m_input.touchBegan(m_pointer) : m_input.touchEnded(m_pointer);
  }

  void handleMotion(const SDL_MouseMotionEvent& event) {
    m_pointer = onStage(event.x, event.y);
    // Motion without the left button only updates the pointer, as a finger that is not down cannot
    // move.
    if (event.state & SDL_BUTTON_LMASK) m_input.touchMoved(m_pointer);
  }

  void handleKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    // Holding Escape gives a single Back, while Backspace and Enter repeat as long as they are
    // held.
    if (key == SDLK_ESCAPE && !event.repeat) m_input.pressKey(Key::Back);
    if (key == SDLK_BACKSPACE) m_input.pressKey(Key::Backspace);
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) m_input.pressKey(Key::Enter);
  }

  engine::Vec2 onStage(float x, float y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(m_surface->window(), &width, &height);
    // Window y grows downwards and stage y upwards, hence the 1 - y. In a window of 800 by 600,
    // the point (200, 150) becomes the fractions (0.25, 0.75). The lower bound of 1 avoids
    // dividing by zero.
    return engine::kStageSize.at({x / std::max(width, 1), 1 - y / std::max(height, 1)});
  }

  std::unique_ptr<engine::Surface> m_surface;
  engine::Renderer m_renderer;
  // Declared before `m_input`, which is initialised from it.
  engine::Director& m_director = *engine::Director::instance();
  engine::Input& m_input = m_director.input();
  engine::Vec2 m_pointer;
  bool m_isMinimised = false;
};

}  // namespace

void playInWindow(std::unique_ptr<engine::Application> application,
                  const std::function<void()>& beforeLaunch) {
  Window().play(std::move(application), beforeLaunch);
}

}  // namespace desktop

#pragma once

#include "Classes/ui/kit/LayoutLayer.h"

/// The title: the logo over the chosen server and the enter button, or over the entering bar.
class StartPanel : public LayoutLayer {
 public:
  using Handler = std::function<void()>;

  static StartPanel* create(std::string_view server, Handler enter, Handler changeServer) {
    return engine::create<StartPanel>(server, std::move(enter), std::move(changeServer));
  }
  bool init(std::string_view server, Handler enter, Handler changeServer);

  void showEnterButton(bool shown) { m_layout.setEnabled("dybtn_enter", shown); }

  bool isEntering() const { return m_entering; }
  void setEntering(bool entering);
  void setProgress(float percent) { m_layout.bar("dysld_progress").setPercent(percent); }

 private:
  bool m_entering = false;
};

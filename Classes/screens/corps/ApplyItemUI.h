/*
 * Holds one request's texts, its player's ID and whether it is ticked; the owner creates the row,
 * fills it through the setters and later reads the ID and the selection back.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Classes/ui/kit/LayoutPanel.h"
#include "Classes/ui/widgets/TickableRow.h"

/// A row of the join requests: one player who asked to join, whom the player may tick.
class ApplyItemUI : public LayoutPanel {
 public:
  static ApplyItemUI* create(const std::string& layout) {
    return engine::create<ApplyItemUI>(layout);
  }
  bool init(const std::string& layout);

  // Connects the box and the row's background to the flag. init does not do this, so until it is
  // called a tap leaves getSelectState unchanged.
  void addBackImageTouch();
  void addName(const std::string& text) { m_layout.setText("dylab_name", text); }
  void addLevel(const std::string& text) { m_layout.setText("dylab_level", text); }
  void addJoinTime(const std::string& text) { m_layout.setText("dylab_jointime", text); }
  void addJob(const std::string& text) { m_layout.setText("dylab_job", text); }
  // An empty name keeps the layout's own picture.
  void addHead(const std::string& picture);

  void setPlayerID(int64_t id) { m_playerId = id; }
  int64_t getPlayerID() const { return m_playerId; }
  bool getSelectState() const { return m_selected; }
  void setSelectState(bool selected);
  engine::Widget& getWidget() const { return m_layout.root(); }

 private:
  // Stays -1 until setPlayerID is called.
  int64_t m_playerId = -1;
  bool m_selected = false;
  TickableRow m_tick;
};

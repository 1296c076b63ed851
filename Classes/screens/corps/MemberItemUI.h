/*
 * Declares the row that the corps home shows for a member. It keeps the player's id and job, which
 * the home can read back, and draws the rest straight into the layout.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Classes/ui/kit/LayoutPanel.h"
#include "Classes/ui/widgets/TickableRow.h"
#include "engine/Ref.h"

class CorpMemberUI;

/// A row of the corps home: one member, with their job, contribution and days.
class MemberItemUI : public LayoutPanel {
 public:
  static MemberItemUI* create(const std::string& layout) {
    return engine::create<MemberItemUI>(layout);
  }
  bool init(const std::string& layout);

  void setPlayerId(int id) { m_playerId = id; }
  int getPlayerId() const { return m_playerId; }
  // Follows later promotions and demotions too, as they pass through showJob.
  int16_t getPlayerJob() const { return m_job; }

  void setMemberInfo(int contribute, std::string name, short level, short job, int daysInCorps,
                     int daysOffline, int viewerJob, int attack);
  /// Ticking the row tells the screen.
  void setMemberListLayer(CorpMemberUI* screen);
  void loadHeadShow(std::string picture);
  void setSecComander();
  void rmvSecComander();
  void setSelectState(bool selected);
  engine::Widget& getWidget() const { return m_layout.root(); }

 private:
  void showJob(short job);
  void reportTick(bool ticked);

  // Stays -1 until setPlayerId, so the id must be set before ticks are reported.
  int m_playerId = -1;
  int16_t m_job = 0;
  TickableRow m_tick;
  // Weak, so the row does not keep the screen alive.
  engine::Weak<CorpMemberUI> m_screen;
};

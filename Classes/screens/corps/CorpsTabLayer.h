#pragma once

#include <string_view>

#include "Classes/ui/kit/LayoutLayer.h"
#include "cscommon/protocol/Records.h"

/// The base of the four corps screens: members, join requests, science and shop. Each hands the
/// player's job and the detail that it holds to the tab that the player opens, except the members,
/// which read the detail anew.
class CorpsTabLayer : public LayoutLayer {
 public:
  enum class Tab { Members, Requests, Science, Shop };

  virtual void setSelfJob(int job) { m_job = job; }
  virtual void setCorpData(PBCorpsDataWraper data) { m_detail = std::move(data); }

  /// The screen of that tab, given the job and a copy of the detail.
  static CorpsTabLayer* open(Tab tab, int job, const PBCorpsDataWraper& detail);

 protected:
  /// Binds a tab that leads to another corps screen.
  void bindTab(std::string_view widget, Tab tab);
  /// Binds the button back to the city.
  void bindClose(std::string_view widget);
  /// The box that tells the player they are no longer in the corps; its OK leads to the city. The
  /// removal counts as told.
  void showRemoved();

  int m_job = 0;
  PBCorpsDataWraper m_detail;
};

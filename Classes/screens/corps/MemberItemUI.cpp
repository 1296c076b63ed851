/*
 * Fills one member's row and passes its ticks to the corps home. The home gives the row its values
 * with setMemberInfo and connects it with setMemberListLayer; after that a tick updates the home's
 * selection first and its buttons second.
 */
#include "Classes/screens/corps/MemberItemUI.h"

#include "Classes/screens/corps/CorpMemberUI.h"
#include "Classes/screens/corps/CorpsRules.h"
#include "Classes/ui/kit/Texts.h"

bool MemberItemUI::init(const std::string& layout) {
  loadLayout(layout);
  // Hidden until loadHeadShow has a portrait to put there.
  m_layout.setVisible("dyimg_playerkuang", false);
  return true;
}

void MemberItemUI::setMemberInfo(int contribute, std::string name, short level, short job,
                                 int daysInCorps, int daysOffline, int viewerJob, int attack) {
  // The viewer's job changes nothing that the row shows.
  static_cast<void>(viewerJob);
  // Filling the row again also drops its tick.
  m_tick.setTicked(false);
  const Layout card = m_layout.within("dyimg_bg");
  card.setText("dylab_name", name);
  card.setText("dylab_level", level);
  card.setText("dylab_playerAtk", attack);
  card.setText("dylab_contribute", contribute);
  card.setText("dylab_days", daysInCorps);
  card.setText("dylab_lastday", std::to_string(daysOffline) + uiText("tian_qian_2"));
  showJob(job);
}

// The one place that changes the job, so the stored value and the label stay in step. A job
// without a key clears the label.
void MemberItemUI::showJob(short job) {
  m_job = job;
  const std::string_view key = CorpsRules::jobKey(job);
  m_layout.within("dyimg_bg").setText("dylab_job", key.empty() ? std::string() : uiText(key));
}

void MemberItemUI::setMemberListLayer(CorpMemberUI* screen) {
  // Until this is called the screen is null and reportTick would do nothing.
  m_screen = screen;
  m_tick.bind(m_layout.get<engine::CheckBox>("dyckb_mycheckbox"), m_layout.get("dyimg_tipimage"),
              [this](bool ticked) { reportTick(ticked); });
}

void MemberItemUI::reportTick(bool ticked) {
  // The weak reference is read once into a local, and a null ends the report.
  CorpMemberUI* screen = m_screen;
  if (screen == nullptr) return;
  // The selection goes first so that the buttons are updated after it has changed.
  screen->upDateSelMembers(m_playerId, ticked);
  screen->upDateBtns();
}

void MemberItemUI::loadHeadShow(std::string picture) {
  m_layout.setImage("dyimg_playerkuang", picture);
  m_layout.setVisible("dyimg_playerkuang", true);
}

// Changes the row alone; no request is sent from here.
void MemberItemUI::setSecComander() { showJob(CorpsRules::kViceCommander); }

void MemberItemUI::rmvSecComander() { showJob(CorpsRules::kMember); }

void MemberItemUI::setSelectState(bool selected) { m_tick.setTicked(selected); }

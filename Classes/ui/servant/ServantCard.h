#pragma once

#include <string>
#include <string_view>

#include "Classes/ui/kit/Layout.h"
#include "cscommon/protocol/Records.h"

class ModelStage;

/// A servant on a card, as the summoning and the handbook show one: its figure at twice its size,
/// name, job, grade, jewel, aptitude, seven stats and hand skill. It is a member of its screen.
class ServantCard {
 public:
  /// Empty for an unknown job.
  static std::string_view jobIcon(int job);
  /// The job's text and, if given, its icon. An unknown job leaves both as they are.
  static void showJob(engine::Label& text, engine::ImageView* icon, int job);
  /// "Purple+2": the colour of the grade's class, and its step when there is one.
  static std::string gradeText(int tone);
  /// The grade's text, icon and colour, which the name takes too. A grade whose class has no look
  /// empties the text and leaves the rest.
  static void showGrade(engine::Label& grade, engine::ImageView* icon, engine::Label* name,
                        int tone);

  /// The card's texts, grade, jewel and hand skill in a layout of another kind, without figure or
  /// aptitude; the job's icon only if given.
  static void showDetails(const Layout& layout, const PBPlayerServantCoreWraper& servant,
                          engine::ImageView* jobIcon);

  ServantCard() = default;
  ServantCard(const ServantCard&) = delete;
  ServantCard& operator=(const ServantCard&) = delete;

  /// The card's widgets; the figure stands on "dyimg_yinglingButBg".
  void attach(const Layout& layout);
  /// Texts that an unknown row would give are empty, and an unknown model stands nobody there.
  void show(const PBPlayerServantCoreWraper& servant);

 private:
  Layout m_layout;
  ModelStage* m_stage = nullptr;
};

/*
 * Fills an assist row from a player's summary: the name, then the captain's looks, then his
 * skills. Whether the player is a friend is not part of the summary and is set separately after
 * creation.
 */
#include "Classes/screens/story/FriendAssistWidget.h"

#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/ServantLook.h"

namespace {

constexpr float kHeadScale = 0.9f;
constexpr std::string_view kSkillIcons[] = {"dyimg_skill1", "dyimg_skill2", "dyimg_skill3",
                                            "dyimg_skill4", "dyimg_skill5"};

}  // namespace

bool FriendAssistWidget::init(const PBPlayerSummaryInfoWraper& summary) {
  // Copied first, because showCaptain and showSkills read the member and not the argument.
  m_summary = summary;
  loadLayout("cocosui/newFriendAssistWidget.json");

  m_layout.setText("dylab_name", summary.NickName);
  showCaptain();
  showSkills();
  setSelectedState(false);
  return true;
}

void FriendAssistWidget::setFriendAssist(bool isFriend) {
  m_isFriend = isFriend;
  // A friend's row keeps the text that the layout gives the label.
  if (!isFriend) m_layout.setText("dylab_friend", uiText("mo_sheng_ren"));
}

void FriendAssistWidget::showCaptain() {
  const PBPlayerServantCoreWraper& captain = m_summary.Captain;
  const ModelElement& model = ServantLook::modelOf(captain.IdType);
  m_layout.setImage("dyimg_icon", model.HEAD);
  m_layout.get("dyimg_icon").setScale(kHeadScale);
  m_layout.setText("dylab_level", captain.Level);
  m_layout.setText("dylab_job", ServantLook::jobText(model.JOB));
  ServantLook::showGem(m_layout.image("dyimg_jewerimage"), captain.Stone);
  ServantLook::showRarity(m_layout.image("dyimg_herokuang"), m_layout.label("dylab_name"),
                          model.TONE);
}

void FriendAssistWidget::showSkills() {
  // Every icon starts hidden, so those without a skill stay out of sight.
  for (const std::string_view icon : kSkillIcons) m_layout.setVisible(icon, false);
  const PBPlayerServantCoreWraper& captain = m_summary.Captain;
  size_t shown = 0;
  for (const int skill : {captain.HandSkillID, captain.AutoSkillID, captain.PassiveSkillID}) {
    if (ServantLook::isSkill(skill)) {
      // The icon number advances for valid skills alone, so there are no gaps: with a hand and a
      // passive skill but no auto skill, icons 1 and 2 are used. Three skills cannot overrun the
      // five icons.
      ServantLook::showSkill(m_layout.image(kSkillIcons[shown++]), skill);
    }
  }
}

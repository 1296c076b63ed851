/*
 * Builds a servant's card from a layout file and fills it from the values set on it beforehand.
 * The init methods read the grade, bag index, name, gem, skills, level and job through the
 * inherited getters, so the setters must run first. A tap on the strip goes to the picker together
 * with the card's position.
 */
#include "Classes/screens/servant/TrainHeroElement.h"

#include <array>

#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/SelSkillHero.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/kit/UIUtil.h"
#include "Classes/ui/servant/ServantLook.h"

using namespace engine;

namespace {

// The head is added to the base image, so kHeadZ orders it among the base's children, while the
// other two apply to images of the layout itself.
constexpr int kBaseZ = 1;
constexpr int kHeadZ = 2;
constexpr int kFrameZ = 3;
constexpr float kHeadScale = 0.85f;

struct Frames {
  std::string_view base;
  std::string_view frame;
};

/// By the servant's grade, 0 to 4 only.
constexpr std::array<Frames, 5> kFrames = {{
    {"cocosui/icon/bottom_d_2.png", "cocosui/icon/bottom_d_1.png"},
    {"cocosui/icon/bottom_c_2.png", "cocosui/icon/bottom_c_1.png"},
    {"cocosui/icon/bottom_b_2.png", "cocosui/icon/bottom_b_1.png"},
    {"cocosui/icon/bottom_a_2.png", "cocosui/icon/bottom_a_1.png"},
    {"cocosui/icon/bottom_s_2.png", "cocosui/icon/bottom_s_1.png"},
}};

}  // namespace

TrainHeroElement* TrainHeroElement::create(std::string_view layoutFile) {
  TrainHeroElement* card = create();
  card->m_layout = Layout::load(layoutFile);
  card->addChild(&card->m_layout.root());
  card->setFixedSize(card->m_layout.root().size());
  return card;
}

// Runs at the start of initHeroImageView(), so a selection mark set before that call is hidden
// again.
void TrainHeroElement::initInfo() {
  m_layout.setVisible("dyimg_selectimage", false);
  m_tip = nullptr;
  setStart(false);
  setAltered(false);
}

void TrainHeroElement::initHeroImageView() {
  initInfo();
  ImageView& base = m_layout.image("dyimg_diban");
  ImageView& frame = m_layout.image("dyimg_herokuang");
  base.setZ(kBaseZ);
  frame.setZ(kFrameZ);
  // A grade outside 0 to 4 keeps the images the layout came with; the test also guards the index
  // into kFrames.
  if (getTone() >= 0 && getTone() < std::ssize(kFrames)) {
    base.load(kFrames[getTone()].base);
    frame.load(kFrames[getTone()].frame);
  }
  // The picture is looked up in the player's servants by bag index, not taken from the card's own
  // fields.
  HeroImageView* head =
      HeroImageView::create(LogicPlayer::instance()->getServant(getIndexInBag()).getHeadShow());
  head->setIndexInBag(getIndexInBag());
  head->setScale(kHeadScale);
  head->setTouchable(true);
  head->setPosition({0, 0});
  base.addChild(head, kHeadZ);
}

void TrainHeroElement::initTipBtn() {
  ImageView& strip = m_layout.image("dyimg_image4");
  strip.load("cocosui/tiptrans.png");
  strip.setTouchable(true);
  UIUtil::onClick(strip, [this] { addArmatare(); });
  m_layout.setImage("dyimg_namebg", "cocosui/bottom_list_5.png");
  m_layout.setImage("dyimg_kuang", "cocosui/bottom_list_6.png");
  m_layout.setText("dylab_name", getName());
  // Without a rank for the grade the name keeps the layout's colour.
  if (const ServantLook::Rank* look = ServantLook::rank(getTone())) {
    m_layout.label("dylab_name").setColor(look->nameColor);
  }
  ServantLook::showGem(m_layout.image("dyimg_jewerimg"), getStone());
  // The hand skill has no image.
  for (size_t entry = 1; entry < getSkills().size(); ++entry) {
    // The entry's index is also the image's number: entry 1 goes to dyimg_skill1, and a skipped
    // entry leaves its image untouched.
    if (!ServantLook::isSkill(getSkills()[entry])) continue;
    ServantLook::showSmallSkill(m_layout.image("dyimg_skill" + std::to_string(entry)),
                                getSkills()[entry]);
  }
  m_layout.setText("Label_9", uiText("deng_ji"));
  m_layout.setText("dylab_level", getLevel());
  m_layout.setText("dylab_job", ServantLook::jobText(getJob()));
}

void TrainHeroElement::addSelImage() { m_layout.setVisible("dyimg_selectimage", true); }

void TrainHeroElement::clearSelImage() { m_layout.setVisible("dyimg_selectimage", false); }

void TrainHeroElement::removeTips() {
  if (m_tip) m_tip->removeFromParent();
  m_tip = nullptr;
}

// Until setPtSelSkill() has given the card a picker, a tap does nothing.
void TrainHeroElement::addArmatare() {
  if (m_picker) m_picker->upDateUI(m_position);
}

/*
 * Builds a servant's cell either from a layout, whose named parts initHeroImageView and initTipBtn
 * fill, or from nodes that addHeroImageView and addTipBtn create. Both head operations end in
 * showHead, which reads the servant by its bag index, while the strip shows the properties stored
 * on the cell. A tap on the head opens a tip, which the cell remembers in m_tips so that it can
 * close it again.
 */
#include "Classes/ui/servant/HeroBagElement.h"

#include "Classes/player/LogicPlayer.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ServantLook.h"
#include "Classes/ui/servant/TeamHerotips.h"

using namespace engine;

namespace {

constexpr std::string_view kStripPicture = "cocosui/tiptrans.png";
constexpr std::string_view kNameBarPicture = "cocosui/bottom_list_5.png";
constexpr std::string_view kGemFramePicture = "cocosui/bottom_list_6.png";
constexpr std::string_view kSkillSlotPicture = "cocosui/bottom_list_4.png";

// These order siblings: the head is drawn over the base and under the frame, whatever the order in
// which they are added.
constexpr int kBaseZ = 1;
constexpr int kHeadZ = 2;
constexpr int kFrameZ = 3;
constexpr int kTipsZ = 100;
constexpr float kHeadScaleInLayout = 0.85f;

// The cell without a layout.
constexpr float kHeadScale = 0.7f;
// Positions are relative to the node that gets the child: the head and strip to the cell, the name
// bar and skill slots to the strip, and the gem's frame to the name bar.
constexpr Vec2 kHeadPosition{-75, 0};
constexpr Vec2 kStripPosition{55, 0};
constexpr Vec2 kNameBarPosition{0, 32};
constexpr Vec2 kGemPosition{-58, 0};
constexpr Vec2 kSkillPositions[] = {{-60, -36}, {-30, -36}, {0, -36}, {30, -36}, {60, -36}};

/// Where a text starts and must end.
struct TextPlace {
  float left;
  float right;
};

// The name's place is measured in the name bar, the other three in the strip. The difference of
// the two edges is the greatest width: from -30 to 72 leaves 102 for the name.
constexpr TextPlace kNamePlace{-30, 72};
constexpr TextPlace kLevelCaptionPlace{-70, -18};
constexpr TextPlace kLevelPlace{-15, 7};
constexpr TextPlace kJobPlace{10, 76};

ImageView& addImage(Node& parent, std::string_view file = {}, Vec2 position = {}) {
  ImageView* image = ImageView::create(file);
  image->setPosition(position);
  parent.addChild(image);
  return *image;
}

void addLabel(Node& parent, std::string_view text, TextPlace place) {
  TextStyle style;
  style.font = "cocosui/huakangyuanti.ttf";
  Label* label = Label::create(text, style);
  label->setAnchor({0, 0.5f});
  label->setX(place.left);
  label->setMaxWidth(place.right - place.left);
  parent.addChild(label);
}

}  // namespace

HeroBagElement* HeroBagElement::create(std::string_view layoutFile) {
  HeroBagElement* cell = create();
  cell->loadJson(layoutFile);
  return cell;
}

void HeroBagElement::loadJson(std::string_view layoutFile) {
  m_layout = Layout::load(layoutFile);
  m_layout.setVisible("dyimg_selectimage", false);
  addChild(&m_layout.root());
  setFixedSize(m_layout.root().size());
}

void HeroBagElement::initHeroImageView() {
  if (!m_layout) return;
  showHead(m_layout.image("dyimg_diban"), m_layout.image("dyimg_herokuang"), kHeadScaleInLayout);
}

void HeroBagElement::addHeroImageView() {
  // Both images start alike, so it does not matter which argument is created first; showHead gives
  // each its picture and z.
  showHead(addImage(*this, {}, kHeadPosition), addImage(*this, {}, kHeadPosition), kHeadScale);
}

void HeroBagElement::showHead(ImageView& base, ImageView& frame, float headScale) {
  const LogicServant servant = LogicPlayer::instance()->getServant(getIndexInBag());
  const ServantLook::Rank* rank = ServantLook::tabledRankOfGrade(servant.getTone());
  base.load(rank ? rank->base : "");
  base.setZ(kBaseZ);
  frame.load(rank ? rank->frame : "");
  frame.setZ(kFrameZ);

  HeroImageView* head = HeroImageView::create(servant.getHeadShow());
  head->setIndexInBag(getIndexInBag());
  head->setScale(headScale);
  head->setPosition(base.position());
  head->onTap([this] { showTips(); });
  base.parent()->addChild(head, kHeadZ);
}

void HeroBagElement::initTipBtn() {
  if (!m_layout) return;
  m_strip = &m_layout.image("dyimg_image4");
  m_strip->load(kStripPicture);
  setElementType(m_type);
  m_layout.setImage("dyimg_namebg", kNameBarPicture);
  m_layout.setImage("dyimg_kuang", kGemFramePicture);
  m_layout.setText("dylab_name", getName());
  ServantLook::showGem(m_layout.image("dyimg_jewerimg"), getStone());
  for (size_t entry = 0; entry < getSkills().size(); ++entry) {
    if (!ServantLook::isSkill(getSkills()[entry])) continue;
    ServantLook::showSmallSkill(m_layout.image("dyimg_skill" + std::to_string(entry + 1)),
                                getSkills()[entry]);
  }
  m_layout.setText("Label_9", uiText("deng_ji"));
  m_layout.setText("dylab_level", getLevel());
  m_layout.setText("dylab_job", ServantLook::jobText(getJob()));
}

void HeroBagElement::addTipBtn() {
  m_strip = &addImage(*this, kStripPicture, kStripPosition);
  setElementType(m_type);

  ImageView& nameBar = addImage(*m_strip, kNameBarPicture, kNameBarPosition);
  ServantLook::showGem(addImage(addImage(nameBar, kGemFramePicture, kGemPosition)), getStone());
  addLabel(nameBar, getName(), kNamePlace);

  // The first entry is the plain attack, which has no slot.
  size_t entry = 1;
  // All five slots get their frame, and skills fill them in order until the entries run out. A
  // list of four puts entries 1 to 3 in the first three slots and leaves two frames bare.
  for (const Vec2 position : kSkillPositions) {
    ImageView& slot = addImage(*m_strip, kSkillSlotPicture, position);
    if (entry < getSkills().size())
      ServantLook::showSmallSkill(addImage(slot), getSkills()[entry++]);
  }

  addLabel(*m_strip, uiText("deng_ji"), kLevelCaptionPlace);
  addLabel(*m_strip, std::to_string(getLevel()), kLevelPlace);
  addLabel(*m_strip, ServantLook::jobText(getJob()), kJobPlace);
}

void HeroBagElement::setElementType(ElementType type) {
  m_type = type;
  // Before a strip exists only the type is kept; initTipBtn and addTipBtn call this again once
  // they have set m_strip.
  if (m_strip) m_strip->setTouchable(true);
}

void HeroBagElement::setSelectedState() {
  if (m_layout) m_layout.setVisible("dyimg_selectimage", isEntered());
}

void HeroBagElement::showTips() {
  // The earlier tip is closed while m_tips still points to it, before the new one takes its place.
  removeTips();
  TeamHerotips* tips = TeamHerotips::create(getIndexInBag());
  tips->setPtHeroBagEle(this);
  GameMainScene::showOnActiveLayer(tips, kTipsZ);
  m_tips = tips;
}

void HeroBagElement::removeTips() {
  if (m_tips) m_tips->close();
  m_tips = nullptr;
}

void HeroBagElement::initInfo() {
  // Unlike removeTips, this drops the pointer without closing the tip.
  m_tips = nullptr;
  setStart(false);
  setAltered(false);
}

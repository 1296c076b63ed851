#include "Classes/screens/servant/SelSkillHero.h"

#include <algorithm>

#include "Classes/modules/TrainModule.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/screens/servant/TrainHeroElement.h"
#include "Classes/screens/servant/TrainingHall.h"
#include "Classes/ui/boxes/UITipLayer.h"
#include "Classes/ui/kit/Paging.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/root/GameMainScene.h"
#include "Classes/ui/servant/ModelStage.h"
#include "Classes/ui/servant/Roster.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/base/Arithmetic.h"
#include "cscommon/lookups/MasterTableUtil.h"
#include "cscommon/servant/ServantUtil.h"
#include "cscommon/tables/SkillTables.h"

using namespace engine;

namespace {

constexpr size_t kCardsPerRow = 2;
constexpr size_t kRowsPerPage = 4;
constexpr Size kRowSize{567, 115};
constexpr float kCardStep = 274;
constexpr Vec2 kFirstCard{127, 56};
constexpr Vec2 kGlowAt{180, 150};
constexpr int kGlowZ = 3;
constexpr int kDialogZ = 100;
constexpr std::string_view kSkillImages[] = {"dyimg_skill1", "dyimg_skill2", "dyimg_skill3",
                                             "dyimg_skill3"};
constexpr size_t kFirstShownSkill = 2;

LogicPlayer& player() { return *LogicPlayer::instance(); }

}  // namespace

bool SelSkillHero::isTraining(int packIndex) {
  for (int slot = 0; slot < TrainModule::kSlotCount; ++slot) {
    if (player().getTrain(slot).TrainServantIndex == packIndex) return true;
  }
  return false;
}

bool SelSkillHero::sortMethod(const servantInfo& a, const servantInfo& b) {
  if (a.tone != b.tone) return a.tone > b.tone;
  return a.level > b.level;
}

bool SelSkillHero::init() {
  loadLayout("cocosui/xunlianjineng_2.json");
  for (const std::string_view name :
       {"dylab_heroname", "dypb_exp", "dylab_curlevel", "dylab_nextlv"}) {
    m_layout.setVisible(name, false);
  }
  m_layout.button("dybtn_trains").setTouchable(false);
  m_layout.onTap("dybtn_trains", [this] { train(); });
  TrainingHall::link(m_layout, {{"shengjibtn", TrainingHall::feeding},
                                {"yiwangbtn", TrainingHall::forgetting},
                                {"dybtn_close", TrainingHall::training}});
  // The figure stands on the layout's stage rather than at a fixed point of the screen.
  m_stage = ModelStage::createAt(m_layout.get("dyimg_heropos"), {.scale = 0.85f});
  return true;
}

void SelSkillHero::setSlot(int slot) {
  m_slot = slot;
  initBags();
  after(0, [this] {
    const size_t rows = (m_candidates.size() + kCardsPerRow - 1) / kCardsPerRow;
    fillPageByPage(m_layout.list("dylv_heros"), rows, kRowsPerPage,
                   [this](size_t row) { return addListItems(row); });
  });
}

void SelSkillHero::initBags() {
  for (int index = 0; index < LogicPlayer::getMaxServantNum(); ++index) {
    const PBPlayerServantCoreWraper record = player().getServantPack(index);
    if (!Roster::isServant(record.IdType) || isTraining(index)) continue;
    m_candidates.push_back({index, record.Tone, record.Level});
  }
  std::ranges::stable_sort(m_candidates, sortMethod);
}

Widget* SelSkillHero::addListItems(size_t row) {
  Panel* line = Panel::create(kRowSize);
  for (size_t k = 0; k < kCardsPerRow; ++k) {
    const size_t position = row * kCardsPerRow + k;
    if (position >= m_candidates.size()) break;
    TrainHeroElement* card = createBagElements(m_candidates[position].packIndex, position);
    card->initTipBtn();
    card->initHeroImageView();
    card->setPosition({kCardStep * static_cast<float>(k) + kFirstCard.x, kFirstCard.y});
    line->addChild(card);
  }
  return line;
}

TrainHeroElement* SelSkillHero::createBagElements(int packIndex, size_t position) {
  const LogicServant servant = player().getServant(packIndex);
  const HeroElement& hero = ServantLook::heroOf(servant.getId());
  const ModelElement& model = ServantLook::modelOf(servant.getId());
  TrainHeroElement* card = TrainHeroElement::create("cocosui/herobagelement_1.json");
  card->setIndexInBag(packIndex);
  card->setLevel(servant.getLevel());
  card->setLife(servant.getLife());
  card->setAttack(servant.getAttack());
  card->setTone(servant.getTone());
  card->setStone(servant.getStone());
  card->setSkills(servant.getSkills());
  card->setEntered(false);
  card->setPosIndex(position);
  std::vector<char> property;
  for (const std::string_view grade : {hero.EVA1, hero.EVA2, hero.EVA3, hero.EVA4, hero.EVA5}) {
    if (!grade.empty()) property.push_back(grade.front());
  }
  card->setProperty(std::move(property));
  card->setJob(model.JOB);
  card->setHistory(std::string(hero.TEXT));
  card->setName(std::string(hero.NAME));
  card->setModel(std::string(model.MODEL));
  card->setTime(player().getServantPack(packIndex).GetTime);
  card->setYinXiao(std::string(model.SOUND));
  card->setPtSelSkill(this);
  if (m_cards.size() <= position) m_cards.resize(position + 1, nullptr);
  m_cards[position] = card;
  return card;
}

void SelSkillHero::upDateUI(size_t position) {
  TrainHeroElement* card = m_cards[position];
  card->addSelImage();
  const int previous = std::exchange(m_selected, static_cast<int>(position));
  if (previous >= 0 && previous != m_selected && m_cards[previous])
    m_cards[previous]->clearSelImage();

  m_layout.setText("dylab_heroname", card->getName());
  m_layout.setVisible("dylab_heroname", true);
  const auto& skills = card->getSkills();
  for (size_t entry = kFirstShownSkill, j = 0; entry < skills.size() && j < std::size(kSkillImages);
       ++entry, ++j) {
    ImageView& image = m_layout.image(kSkillImages[j]);
    if (ServantLook::isSkill(skills[entry])) {
      ServantLook::showSmallSkill(image, skills[entry]);
    } else {
      image.load("cocosui/bottom_list_4.png");
      image.setVisible(true);
    }
  }

  const PBPlayerServantCoreWraper record = player().getServantPack(card->getIndexInBag());
  m_stage->show(record.IdType);
  if (m_glow) m_glow->removeFromParent();
  m_glow = Particles::create("cocosui/yingling.plist");
  m_glow->setPosition(kGlowAt);
  addChild(m_glow, kGlowZ);

  ProgressBar& bar = m_layout.bar("dypb_exp");
  bar.setPercent(static_cast<int>(
      percentOf(record.CurLevelExp, ServantUtil::getLevelUpExp(record.IdType, record.Level))));
  bar.setVisible(true);
  // At the top level there is no next one: neither label tells of another servant.
  const bool below = record.Level < MasterTableUtil::getPlayerMaxLevel();
  m_layout.setText("dylab_curlevel", record.Level);
  m_layout.setText("dylab_nextlv", clampedSum(record.Level, 1));
  m_layout.setVisible("dylab_curlevel", below);
  m_layout.setVisible("dylab_nextlv", below);
  m_layout.button("dybtn_trains").setTouchable(true);
}

void SelSkillHero::train() {
  if (m_selected < 0) return;
  const int price = TrainTable::instance()->getTrainElement(m_slot).MONEY1;
  if (player().MoneyCoin < price) {
    return addChild(UITipLayer::createTip(UITipLayer::Kind::Ok, uiText("jin_bi_bu_zu")), kDialogZ);
  }
  addChild(UITipLayer::createQuestion(uiText("ying_ling_xun_lian_xiao_hao_jin_bi", price), this,
                                      [this] { notifyTrainCallBack(); }),
           kDialogZ);
}

void SelSkillHero::notifyTrainCallBack() {
  const TrainHeroElement* card = m_cards[m_selected];
  TrainModule::instance()->setOldSkills(card->getSkills(), m_slot);
  const int sent = TrainModule::instance()->startTrainServant(m_slot, card->getIndexInBag());
  m_layout.button("dybtn_trains").setTouchable(false);
  // Whatever the answer: the training screen shows the slot as the server left it.
  whenAnswered(sent, [this] {
    m_layout.button("dybtn_trains").setTouchable(true);
    GameMainScene::switchActiveLayer(TrainingHall::training());
  });
}

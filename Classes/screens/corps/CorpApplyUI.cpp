/*
 * Turns the join requests of the corps detail into tickable rows and sends an accept or a reject
 * for the ticked ones. The detail can arrive more than once, and each arrival adds rows only for
 * players not listed before. m_rows and m_containers grow together, so one index names a row and
 * the container that holds it in the list. setSelfJob decides whether the two answer buttons are
 * enabled at all.
 */
#include "Classes/screens/corps/CorpApplyUI.h"

#include <algorithm>

#include "Classes/modules/CorpsModule.h"
#include "Classes/screens/corps/CorpsRules.h"
#include "Classes/ui/kit/EmptyListNote.h"
#include "Classes/ui/kit/Texts.h"
#include "Classes/ui/servant/ServantLook.h"
#include "cscommon/tables/ServantTables.h"

using namespace engine;

namespace {

/// The look of the house's own servant, which stands for the player: a head and a job.
const ModelElement* lookOfFamily(int familyId) {
  const familyElement& family = familyTable::instance()->getfamilyElement(familyId);
  return family.valid ? &ServantLook::modelOf(family.hero_id) : nullptr;
}

}  // namespace

bool CorpApplyUI::init() {
  loadLayout("cocosui/juntuan_shenqing.json");
  bindTab("dybtn_member", Tab::Members);
  bindTab("dybtn_science", Tab::Science);
  bindTab("dybtn_shop", Tab::Shop);
  bindClose("dybtn_close");
  m_layout.onTap("dybtn_sure", [this] { handleTicked(true); });
  m_layout.onTap("dybtn_reject", [this] { handleTicked(false); });
  noteWhenEmpty(m_layout.list("dylv_listview"), m_layout.get("dylab_empty"));
  return true;
}

void CorpApplyUI::setSelfJob(int job) {
  CorpsTabLayer::setSelfJob(job);
  const bool mayHandle = job == CorpsRules::kCommander || job == CorpsRules::kViceCommander;
  m_layout.setEnabled("dybtn_sure", mayHandle);
  m_layout.setEnabled("dybtn_reject", mayHandle);
}

void CorpApplyUI::setCorpData(PBCorpsDataWraper data) {
  // The base call takes data by move, so the loop below reads the requests from m_detail and must
  // not touch data again.
  CorpsTabLayer::setCorpData(std::move(data));
  ListView& list = m_layout.list("dylv_listview");
  for (const PBCorpsMemberWraper& asker : m_detail.RequestJoinMember) {
    // An entry with PlayerId -1 is passed over. With 7 and 9 already listed, a detail holding 7, 9
    // and 12 adds a row for 12 only. An id stays in m_listedIds after it was handled, so a late
    // detail that still names the player does not bring the row back.
    if (asker.PlayerId == -1 || std::ranges::count(m_listedIds, asker.PlayerId) > 0) continue;
    m_listedIds.push_back(asker.PlayerId);
    ApplyItemUI* row = ApplyItemUI::create("cocosui/juntuan_shenqing_liebiao.json");
    row->addName(asker.NickName);
    row->addLevel(std::to_string(asker.Level));
    row->addJoinTime(CorpsRules::joinDate(asker.JoinTime));
    const ModelElement* look = lookOfFamily(asker.FamilyID);
    // A family missing from the table gives no look, and the row then gets an empty job and an
    // empty head.
    const std::string_view classKey = look ? CorpsRules::classKey(look->JOB) : "";
    row->addJob(classKey.empty() ? std::string() : uiText(classKey));
    row->addHead(look ? std::string(look->HEAD) : std::string());
    row->setPlayerID(asker.PlayerId);
    row->addBackImageTouch();
    Panel* container = Panel::create({list.size().width, row->size().height});
    row->setPosition({(container->size().width - row->size().width) / 2, 0});
    container->addChild(row);
    list.append(container);
    m_rows.emplace_back(row);
    m_containers.emplace_back(container);
  }
}

void CorpApplyUI::handleTicked(bool accept) {
  Widget& sure = m_layout.get("dybtn_sure");
  Widget& reject = m_layout.get("dybtn_reject");
  sure.setTouchable(false);
  reject.setTouchable(false);
  for (size_t place = 0; place < m_rows.size(); ++place) {
    ApplyItemUI* row = m_rows[place];
    if (row == nullptr || !row->getSelectState()) continue;
    const auto id = static_cast<uint32_t>(row->getPlayerID());
    accept ? CorpsModule::instance()->requestCorpsAccept(id)
           : CorpsModule::instance()->requestCorpsReject(id);
    // The row leaves the screen with its container. Both places are emptied, not erased, so the
    // indexes of the later rows still match in the two vectors and the loop can run on.
    m_containers[place]->removeFromParent();
    m_containers[place] = nullptr;
    m_rows[place] = nullptr;
  }
  sure.setTouchable(true);
  reject.setTouchable(true);
}

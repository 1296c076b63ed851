/*
 * Opens message boxes as children of one overlay, which registers itself on construction. The
 * static calls differ in where the text comes from and in what OK does; without an overlay they
 * show nothing.
 */
#include "Classes/ui/root/SysTipLayer.h"

#include <algorithm>

#include "Classes/ui/boxes/TipLayer.h"
#include "Classes/ui/kit/Texts.h"
#include "engine/Director.h"

namespace {

struct ServerTip {
  int code;
  std::string_view textKey;
};

// The codes have gaps, such as 13, so they are searched for and not used as an index.
constexpr ServerTip kServerTips[] = {
    {1, "ying_xiong_bei_bao_kong_jian_bu_zu"},
    {2, "suo_xv_zhan_ji_bu_zu"},
    {3, "suo_xv_sheng_wang_bu_zu"},
    {4, "suo_xy_ji_fen_bu_zu"},
    {5, "suo_xv_jin_bi_bu_zu"},
    {6, "suo_xv_zuan_shi_bu_zu"},
    {7, "suo_xv_you_qing_dian_bu_zu"},
    {8, "suo_xv_jun_tuan_gong_xian_bu_zu"},
    {9, "suo_xv_hong_bao_shi_sui_pian_bu_zu"},
    {10, "suo_xv_lan_bao_shi_sui_pian_bu_zu"},
    {11, "suo_xv_huang_bao_shi_sui_pian_bu_zu"},
    {12, "suo_xv_ti_li_bu_zu"},
    {14, "zeng_yu_mo_li_da_dao_shang_xian"},
    {15, "ling_qu_mo_li_da_dao_shang_xian"},
    {16, "nin_de_hao_you_shang_xian_yi_man"},
    {17, "dui_fang_hao_you_shang_xian_yi_man"},
    {18, "jun_tuan_dang_qian_ren_shu_yi_da_dao_shang_xain"},
};

}  // namespace

SysTipLayer::~SysTipLayer() {
  // An older overlay must not clear the pointer of a newer one.
  if (m_sTipLayer == this) m_sTipLayer = nullptr;
}

void SysTipLayer::showTip(std::string_view text) {
  if (m_sTipLayer) m_sTipLayer->addChild(TipLayer::createTip(TipLayer::kOk, text, {}));
}

void SysTipLayer::showTipByIndex(int code) {
  // Code 5 finds the entry "suo_xv_jin_bi_bu_zu"; code 13 finds none and gets the general text,
  // with the code passed along.
  const auto tip = std::ranges::find(kServerTips, code, &ServerTip::code);
  showTip(tip != std::end(kServerTips) ? uiText(tip->textKey) : uiText("ti_shi_wei_ding_yi", code));
}

void SysTipLayer::showTipByIndex(std::string_view key) { showTip(uiText(key)); }

void SysTipLayer::showEndGameTip(std::string_view key) {
  // Captures nothing, so the box can call it even after this overlay is gone.
  const auto endGame = [] { engine::Director::instance()->end(); };
  if (m_sTipLayer) m_sTipLayer->addChild(TipLayer::createTip(TipLayer::kOk, uiText(key), endGame));
}

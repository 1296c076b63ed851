/*
 * Reads one limit of a VIP level by lining up the row's columns in the order of the type numbers.
 */
#include "cscommon/lookups/VipTableUtil.h"

#include <array>

#include "cscommon/tables/PlayerTables.h"

int VipTableUtil::getVipConfig(int type, int vipLevel) {
  const VIPElement& vip = VIPTable::instance()->getVIPElement(vipLevel);
  // The order must follow the enum: type 3, Sweep, reads index 2.
  const std::array limits = {vip.PRICE,    vip.PASS,    vip.SWEEP,    vip.DIAMOND,  vip.GOLD,
                             vip.BUYPOWER, vip.BUYGOLD, vip.DUNGEON1, vip.DUNGEON2, vip.TOWER,
                             vip.RANDOM,   vip.ARENA,   vip.GROUP};
  if (type < VipConfig::Price || type > VipConfig::CorpsDonations) return -1;
  return limits[type - VipConfig::Price];
}

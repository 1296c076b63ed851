#pragma once

#include "cscommon/tables/DeclareTable.h"

// Top-up products, shops, packs, gifts and timed activities.
// clang-format off

/// The general list of top-up products.
SIXFOLD_TABLE(Charge, "charge", CHARGEID,
  (int, CHARGEID)
  (int, POSITION)  // 1..8 in the product list
  (int, RMB) (int, DIAMOND) (string, LISTNAME) (string, ICON)
  (string, LISTDES) (int, TYPE) (int, REALDIAMOND)
  (int, DIAMOND1) (string, LISTDES1)  // for a product that is sold once
);

/// The top-up products of the UC channel, which the top-up screen lists.
SIXFOLD_TABLE(ChargeUC, "charge_uc", CHARGEID,
  (int, CHARGEID)
  (int, POSITION)  // 1..8 in the product list
  (int, RMB) (int, DIAMOND) (string, LISTNAME) (string, ICON)
  (string, LISTDES) (int, TYPE) (int, REALDIAMOND)
  (int, DIAMOND1) (string, LISTDES1)  // for a product that is sold once
  (int, product_count) (string, product_price) (string, product_name)
);

/// The top-up products for iOS. Only loaded.
SIXFOLD_TABLE(ChargeIOS, "charge_ios", CHARGEID,
  (int, CHARGEID) (int, POSITION) (int, RMB) (int, DIAMOND) (string, LISTNAME) (string, ICON)
  (string, LISTDES) (int, TYPE) (int, REALDIAMOND) (int, DIAMOND1) (string, LISTDES1)
);

/// The top-up products for Windows Phone 8. Only loaded.
SIXFOLD_TABLE(ChargeWP8, "charge_wp8", CHARGEID,
  (int, CHARGEID) (int, POSITION) (int, RMB) (int, DIAMOND) (string, LISTNAME) (string, ICON)
  (string, LISTDES) (int, TYPE) (int, REALDIAMOND) (int, DIAMOND1) (string, LISTDES1)
);

/// The goods of the common shop.
SIXFOLD_TABLE(Commonshop, "commonshop", shop_id,
  (int, shop_id) (int, item_id) (int, item_num) (int, diamond_num)
  (int, type)  // the tab, 1..5
  (int, goodtype)  // 1 an item, 2 a pack
);

/// Packs of up to seven items and two servants.
SIXFOLD_TABLE(Pack, "pack", pack_id,
  (int, pack_id) (string, name)
  (int, var)  // the day of a seven-day pack
  (string, icon) (string, condition) (string, des)
  (int, item1) (int, num1)
  (int, item2) (int, num2)
  (int, item3) (int, num3)
  (int, item4) (int, num4)
  (int, item5) (int, num5)
  (int, item6) (int, num6)
  (int, item7) (int, num7)
  (int, hero1) (int, hero1_tone) (int, hero2) (int, hero2_tone)
);

/// The equipment materials on sale: `NUM` at a time, at `VALUE` diamonds each.
SIXFOLD_TABLE(Eighth, "eighth", EGHTID,
  (int, EGHTID) (string, NAME) (int, VALUE) (int, NUM)
);

/// The activities. The key also picks the page that shows each.
SIXFOLD_TABLE(Act01, "act01", act_id,
  (int, act_id) (string, name) (string, pic1) (string, pic2) (string, pic3)
  (string, time) (string, des) (string, rule) (string, result)
);

/// The reward tiers of the activities.
SIXFOLD_TABLE(Act02, "act02", reward_id,
  (int, reward_id) (int, act_id) (int, type) (int, index) (string, condition_des)
  (int, item_id1) (int, item_num1)
  (int, item_id2) (int, item_num2)
  (int, item_id3) (int, item_num3)
  (int, item_id4) (int, item_num4)
);

/// The gifts that exchange codes give.
SIXFOLD_TABLE(Act03, "act03", code_id,
  (int, code_id) (string, name) (string, pic) (string, start) (string, end)
  (int, item_id1) (int, item_num1)
  (int, item_id2) (int, item_num2)
  (int, item_id3) (int, item_num3)
  (int, item_id4) (int, item_num4)
  (int, item_id5) (int, item_num5)
  (int, batch)
);

/// The exchange codes.
SIXFOLD_TABLE(Act04, "act04", excodeid,
  (int, excodeid) (string, excode) (int, giftid)
);

/// The pictures and skill texts of the limited-time servant.
SIXFOLD_TABLE(Timelimit, "timelimit", TIMELIMITID,
  (int, TIMELIMITID) (string, START) (string, END)
  (string, HEROPIC1) (string, HEROPIC2) (string, TEXTPIC) (string, ATCTYPEPIC)
  (string, SKILLI1) (string, SKILLNAME1) (string, TEXT1)
  (string, SKILLI2) (string, SKILLNAME2) (string, TEXT2)
  (string, SKILLI3) (string, SKILLNAME3) (string, TEXT3)
);

/// The lines of the chat ticker, numbered from 1 without gaps.
SIXFOLD_TABLE(Announcement, "announcement", ANNOUNCEMENTID,
  (int, ANNOUNCEMENTID) (string, TEXT)
);

/// The sign-in reward of each day of the month. `VIPCount` is its amount.
SIXFOLD_TABLE(Daily, "daily", NUMBER,
  (int, NUMBER) (int, ItemID) (int, VIPLevel) (int, VIPCount) (string, artres)
);

/// The hours of the day in which free stamina can be fetched.
SIXFOLD_TABLE(DailyPhysical, "dailyphysical", dp_id,
  (int, dp_id) (int, start_time) (int, end_time) (int, physical)
);

/// A wheel of fortune. Only loaded.
SIXFOLD_TABLE(Roulette, "roulette", ROULETTEID,
  (int, ROULETTEID) (int, EFFECT) (string, TEXT) (int, NUM)
);

/// A Christmas event. Only loaded.
SIXFOLD_TABLE(EventChrist, "event_christ", NUMBER,
  (int, NUMBER) (string, DATE) (int, TYPE) (int, COUNT)
);

// clang-format on

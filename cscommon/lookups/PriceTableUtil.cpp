/*
 * Finds the terms of a donation by turning its kind into a row of the price table and reading one
 * column of it. A single helper does this for price, limit and gain, and the points follow the
 * gain except for the third kind.
 */
#include "cscommon/lookups/PriceTableUtil.h"

#include <array>

#include "cscommon/tables/ItemTables.h"

namespace {

// Ordered by kind, starting at kind 1. The row ids are not consecutive: kind 3 reads row 10.
constexpr std::array kDonationRows = {PriceId::CoinDonation, PriceId::DiamondDonation,
                                      PriceId::ThirdDonation};
constexpr int kThirdKind = 3;
constexpr int kThirdKindPoints = 100;

int donationTerm(int kind, int PriceElement::*column) {
  if (kind < 1 || kind > std::ssize(kDonationRows)) return 0;
  return PriceTable::instance()->getPriceElement(kDonationRows[kind - 1]).*column;
}

}  // namespace

int PriceTableUtil::getCorpsContributePrice(int kind) {
  return donationTerm(kind, &PriceElement::NUMBER);
}

int PriceTableUtil::getCorpsContributeLimitTimes(int kind) {
  return donationTerm(kind, &PriceElement::LIMIT);
}

int PriceTableUtil::getCorpsContributeGet(int kind) {
  return donationTerm(kind, &PriceElement::COUNT);
}

// Kind 3 gives a fixed 100 points whatever its row says.
int PriceTableUtil::getCorpsContributePoint(int kind) {
  return kind == kThirdKind ? kThirdKindPoints : getCorpsContributeGet(kind);
}

/*
 * Turns each table class into a uniform record of its stem and three function pointers, so that
 * callers can load, describe or clear a table without knowing its type. The records sit in one
 * constant array, which is both handed out whole and searched by stem. The array's order is the
 * loading order, and its first place has a meaning of its own to the loader.
 */
#include "cscommon/tables/Catalogue.h"

#include <algorithm>

#include "cscommon/tables/GeneralTables.h"
#include "cscommon/tables/ItemTables.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/ShopTables.h"
#include "cscommon/tables/SkillTables.h"
#include "cscommon/tables/SocialTables.h"
#include "cscommon/tables/WorldTables.h"

namespace table {
namespace {

// Builds the record for one table class, which must offer `kStem`, a static `columns`, `instance`,
// `loadData` and `assign`.
template <class T>
constexpr Entry entry() {
  // The lambdas capture nothing, so they convert to plain function pointers and the record can be
  // a compile-time constant. The table's instance is asked for when a pointer is called, not when
  // the array is built.
  return {T::kStem, &T::columns,
          [](std::string_view content) { return T::instance()->loadData(content); },
          [] { T::instance()->assign({}); }};
}

// `UITextTable` must stay first: `loadTable_INIT` loads the front entry and `loadTables` skips it.
// Stems must differ, since a search stops at the first match.
constexpr Entry kEntries[] = {
    entry<UITextTable>(),
    entry<EventRewardTable>(),
    entry<Act04Table>(),
    entry<Act03Table>(),
    entry<Act01Table>(),
    entry<Act02Table>(),
    entry<JobTable>(),
    entry<SpellTable>(),
    entry<EquipcontentTable>(),
    entry<HeroPriceTable>(),
    entry<ResetGrowTable>(),
    entry<EncouragingTable>(),
    entry<PackTable>(),
    entry<DailyPhysicalTable>(),
    entry<HolyrelicTable>(),
    entry<CommonshopTable>(),
    entry<RandomRewardsTable>(),
    entry<ConditionsTable>(),
    entry<EquipgoldTable>(),
    entry<BuffeffectTable>(),
    entry<ClarewardTable>(),
    entry<ClagrankTable>(),
    entry<DailyTable>(),
    entry<CharwalkTable>(),
    entry<familyTable>(),
    entry<EventDisplayTable>(),
    entry<HeroLevelTable>(),
    entry<SkilllevelTable>(),
    entry<EquipmentTable>(),
    entry<HeroTable>(),
    entry<EquiptrainTable>(),
    entry<MonsterTable>(),
    entry<HeroskillTable>(),
    entry<AssociatedTable>(),
    entry<ChapterservantTable>(),
    entry<EventTable>(),
    entry<MapeventTable>(),
    entry<MysteryshopTable>(),
    entry<RouletteTable>(),
    entry<AnnouncementTable>(),
    entry<EventChristTable>(),
    entry<SensitiveWordsTable>(),
    entry<FunctionopenTable>(),
    entry<VipprerogativeTable>(),
    entry<VIPTable>(),
    entry<PlayerLvUpTable>(),
    entry<TowerDisplayTable>(),
    entry<ChargeTable>(),
    entry<JtTable>(),
    entry<RamdonbattleTable>(),
    entry<NewGuideTable>(),
    entry<HeroExpTable>(),
    entry<OptionalTable>(),
    entry<HeroTrainTable>(),
    entry<TaskTable>(),
    entry<ItemTable>(),
    entry<ModelTable>(),
    entry<ArenaTable>(),
    entry<BuffTable>(),
    entry<CheckpointTable>(),
    entry<CellMapTable>(),
    entry<DanTable>(),
    entry<EggTable>(),
    entry<FightTable>(),
    entry<GuideTable>(),
    entry<ScoreShopTable>(),
    entry<CorpsShopTable>(),
    entry<CorpsTable>(),
    entry<MasterTable>(),
    entry<PriceTable>(),
    entry<MonsterGroupTable>(),
    entry<NameGeneratorTable>(),
    entry<TeleportTable>(),
    entry<SkillTable>(),
    entry<TextTable>(),
    entry<TrainTable>(),
    entry<DemoArrayServantTable>(),
    entry<DemoArrayRuneTable>(),
    entry<TownTable>(),
    entry<DmgrateTable>(),
    entry<ChargeUCTable>(),
    entry<ChargeIOSTable>(),
    entry<ChargeWP8Table>(),
    entry<EighthTable>(),
    entry<TimelimitTable>(),
    entry<NGbattleTable>(),
};

}  // namespace

// The span views a static array, so it and pointers to its entries stay valid for the whole run.
std::span<const Entry> catalogue() { return kEntries; }

// Compares whole stems, case included: "hero" finds `HeroTable`, not `HeroLevelTable`, and
// "hero.bin" finds nothing.
const Entry* findEntry(std::string_view stem) {
  const Entry* found = std::ranges::find(kEntries, stem, &Entry::stem);
  // A failed search gives the array's end, which must not be dereferenced, so it becomes null.
  return found == std::end(kEntries) ? nullptr : found;
}

}  // namespace table

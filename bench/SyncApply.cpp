// sync-apply: decoding and applying a full pack of servants to the player, over protobuf's parse
// of the same records alone into one message that each record reuses, the quickest way protobuf
// reads them. The two take turns in rounds, so that a change in the machine's load meets both.

#include <benchmark/benchmark.h>
#include <dbsync.pb.h>

#include <algorithm>
#include <array>
#include <memory>

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "bench/Figure.h"
#include "cscommon/protocol/SyncStream.h"

namespace {

constexpr double kLimit = 0.8;
constexpr int kRounds = 5;

PBPlayerServantCoreWraper grownServant(int n) {
  PBPlayerServantCoreWraper servant{.Level = 1 + n % 60,
                                    .GetTime = 1'700'000'000 + n,
                                    .IdType = 900'001 + n % 21,
                                    .Life = 5000 + n,
                                    .Atk = 2000 + n};
  servant.Equipment.fill({.IdType = 2'000'001 + n, .HP = 300, .AP = 80, .Level = n % 50});
  return servant;
}

}  // namespace

int main() {
  const auto hoarder = std::make_unique<SyncedValues>();
  std::vector<std::string> records;
  for (int n = 0; n < LogicPlayer::getMaxServantNum(); ++n) {
    hoarder->ServantPack[n] = grownServant(n);
    records.push_back(hoarder->ServantPack[n].toString());
  }
  const std::vector<std::string> bodies =
      SyncStream::packIntoBodies(SyncStream::encodeChanges(*LogicPlayer::instance(), *hoarder));

  std::array<double, kRounds> ratios{};
  for (double& ratio : ratios) {
    const double parse = bench::threadSecondsPerCall([&] {
      PBPlayerServantCore message;
      for (const std::string& record : records) {
        benchmark::DoNotOptimize(message.ParseFromString(record));
      }
    });
    const double apply = bench::threadSecondsPerCall([&] {
      for (const std::string& body : bodies) PlayerModule::instance()->msgSyncData(body);
    });
    ratio = apply / parse;
  }
  std::ranges::sort(ratios);

  if (LogicPlayer::instance()->ServantPack != hoarder->ServantPack) return 1;
  bench::printFigure("sync-apply", ratios[kRounds / 2], kLimit);
  return 0;
}

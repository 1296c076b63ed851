// sync-apply: decoding and applying a full pack of servants to the player, over protobuf's parse
// of the same records alone into one message that each record reuses, the quickest way protobuf
// reads them: the ratio of their instructions, counted by callgrind, which holds on a loaded
// machine where their times do not.

#include <benchmark/benchmark.h>
#include <dbsync.pb.h>

#include <memory>

#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "bench/Figure.h"
#include "cscommon/protocol/SyncStream.h"

namespace {

constexpr double kLimit = 1.2;
constexpr int kTimes = 3;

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

int main(int, char** argv) {
  bench::runUnderCallgrind(argv);
  const auto hoarder = std::make_unique<SyncedValues>();
  std::vector<std::string> records;
  for (int n = 0; n < LogicPlayer::getMaxServantNum(); ++n) {
    hoarder->ServantPack[n] = grownServant(n);
    records.push_back(hoarder->ServantPack[n].toString());
  }
  const std::vector<std::string> bodies =
      SyncStream::packIntoBodies(SyncStream::encodeChanges(*LogicPlayer::instance(), *hoarder));

  const double parse = bench::instructionsPerCall(
      [&] {
        PBPlayerServantCore message;
        for (const std::string& record : records) {
          benchmark::DoNotOptimize(message.ParseFromString(record));
        }
      },
      kTimes);
  const double apply = bench::instructionsPerCall(
      [&] {
        for (const std::string& body : bodies) PlayerModule::instance()->msgSyncData(body);
      },
      kTimes);

  if (LogicPlayer::instance()->ServantPack != hoarder->ServantPack) return 1;
  bench::printFigure("sync-apply", apply / parse, kLimit);
  return 0;
}

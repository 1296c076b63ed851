/*
 * Runs a sandbox server inside the test process and talks to it over real TCP connections with the
 * game's own connector and message classes. A player first asks the login port for a login id,
 * then enters with it on the game port. From there each request carries a number, and its changes
 * and replies arrive before the echo of that number. Client folds the changes into one set of
 * synced values, which the tests compare before and after a request. Text commands to the server
 * prepare states that are hard to reach by play, and a restart on the same folder shows what was
 * saved.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

#include "Classes/net/TcpConnector.h"
#include "cscommon/base/Host.h"
#include "cscommon/lookups/MaterialShop.h"
#include "cscommon/protocol/MsgShareBuf.h"
#include "cscommon/protocol/Progress.h"
#include "cscommon/protocol/Purchases.h"
#include "cscommon/protocol/Replies.h"
#include "cscommon/protocol/Requests.h"
#include "cscommon/protocol/SyncStream.h"
#include "cscommon/tables/PlayerTables.h"
#include "cscommon/tables/ServantTables.h"
#include "cscommon/tables/ShopTables.h"
#include "cscommon/tables/SkillTables.h"
#include "cscommon/tables/WorldTables.h"
#include "sandbox/server/Server.h"
#include "sandbox/world/Context.h"

namespace {

using namespace std::chrono_literals;
using sandbox::Message;
using testing::Contains;
using testing::ElementsAre;

// Tries the condition every millisecond for up to a minute and throws when time runs out, which
// fails the test instead of hanging it. The condition may do work of its own: the callers below
// use it to drive the connection and to read frames.
template <class Condition>
void await(Condition holds) {
  for (const auto deadline = std::chrono::steady_clock::now() + 60s; !holds();) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("no answer");
    std::this_thread::sleep_for(1ms);
  }
}

/// The far end of a real connection, which keeps all that it is told.
class Client {
 public:
  explicit Client(uint16_t port) {
    m_connector.connectto("127.0.0.1", port);
    // The connection advances only while doConnecting is called. The comma drops that call's
    // result, and isConnect alone decides.
    await([this] { return m_connector.doConnecting(), m_connector.isConnect(); });
  }

  // Sends under the number given and leaves m_sequence alone. Tests use it to repeat a number, to
  // send a broken body, or to send without waiting for the echo as ask() does.
  void send(uint16_t kind, uint16_t sequence, std::string_view body) {
    MsgShareBuf frames;
    frames.writeMessage(kind, sequence, body);
    m_connector.sendData(frames.getMsg());
  }

  /// Sends the request and reads up to its echo.
  template <class Request>
  void ask(const Request& request) {
    // Only the keys and replies start afresh, so after a call they hold what this request brought,
    // together with anything the server sent unasked before it. The values are kept and go on
    // accumulating.
    keys.clear();
    replies.clear();
    send(Request::kKind, ++m_sequence, request.toString());
    // The echo closes the answer to a request, so once it is seen all changes and replies of that
    // request have been read.
    readUntil([this] { return values.RequestSeqNum == m_sequence; });
  }

  // The condition is tested before each frame, so frames behind the awaited one stay unread for
  // the next call.
  void readUntil(const std::function<bool()>& isDone) {
    await([&] {
      while (!isDone()) {
        const auto bytes = m_connector.recvData();
        // Tested once more when nothing was read, since the read itself may have found the link
        // closed.
        if (!bytes) return isDone();
        take(*frame::parseReply(*bytes));
      }
      return true;
    });
  }

  void readUntilClosed() {
    // Both halves are needed: the server may send its reason and then close, and that last frame
    // must still be read after the link is gone.
    readUntil([this] { return !m_connector.isConnect() && !m_connector.hasUnreadFrame(); });
  }

  // Gives the first reply of this kind, or nothing when there is none or its body does not parse.
  // Tests use the empty result to show that a request was refused, and call value() where a
  // missing reply should fail the test by throwing.
  template <class Reply>
  std::optional<Reply> reply() const {
    const auto found = std::ranges::find(replies, Reply::kKind, &Message::kind);
    Reply reply;
    const bool parsed =
        found != replies.end() && reply.fromArray(found->body.data(), found->body.size());
    return parsed ? std::optional(reply) : std::nullopt;
  }

  // The values are the sum of all syncs so far. The keys list each synced field in its order of
  // arrival, so a lone RequestSeqNum means that the request changed nothing. The replies hold the
  // messages that are not syncs.
  SyncedValues values;
  std::vector<SyncKey> keys;
  std::vector<Message> replies;

 private:
  // Sorts one frame. A body that cannot be unpacked is taken as it came. Messages other than syncs
  // are stored under their plain kind, with the body copied because the unpacked buffer ends with
  // this call. A sync goes into the values, and a decoding error fails the test.
  void take(const frame::Reply& reply) {
    MsgShareBuf unpacked;
    const auto body =
        unpacked.deCompressMessage(reply.kind, reply.body) ? unpacked.getMsg() : reply.body;
    if (reply.plainKind() != SyncStream::kKind) {
      return replies.push_back({reply.plainKind(), std::string(body)});
    }
    EXPECT_FALSE(SyncStream::decode(body, values, [&](SyncKey key, int) { keys.push_back(key); }));
  }

  TcpConnector m_connector;
  uint16_t m_sequence = 0;
};

// Gives each test its own server on its own empty folder, so that no test sees the players another
// one changed.
class SandboxTest : public testing::Test {
 protected:
  SandboxTest() {
    // mkdtemp writes the unique name over the X's in m_home itself, so the string is complete
    // before restart() hands it to the server.
    if (!mkdtemp(m_home.data())) throw std::runtime_error("no temporary folder");
    restart();
  }
  ~SandboxTest() override {
    // The server goes first, so that it no longer uses the folder when this is deleted.
    m_server.reset();
    std::filesystem::remove_all(m_home);
  }

  // emplace destroys the old server before it builds the new one, so the two never share the
  // folder. What was saved is loaded again; links to the old server are lost, and a test has to
  // connect anew.
  void restart() { m_server.emplace(sandbox::Settings{.home = m_home, .content = {"content"}}); }
  // A failed ASSERT leaves only this function. The failure is recorded, but the test that called
  // it runs on.
  void command(const std::string& line) { ASSERT_EQ(m_server->execute(line), "ok") << line; }
  std::unique_ptr<Client> connect() { return std::make_unique<Client>(m_server->gamePort()); }

  // Uses one connection for one request and waits for the first reply rather than for an echo. The
  // client is returned so that the caller can pick out the reply it expects.
  template <class Request>
  std::unique_ptr<Client> askLoginServer(const Request& request) {
    auto client = std::make_unique<Client>(m_server->loginPort());
    client->send(Request::kKind, 0, request.toString());
    client->readUntil([&] { return !client->replies.empty(); });
    return client;
  }

  // Takes any request that is answered with a login id, be it a login, a registration or the
  // binding of a name. A refusal brings another reply, so value() throws and the test fails.
  template <class Request>
  CSLoginIdWraper loginBy(const Request& request) {
    return {.LoginId = askLoginServer(request)->template reply<SCLoginIDWraper>().value().LoginID};
  }

  // The counterpart of loginBy(): here an accepted request is what fails the test.
  template <class Request>
  int failureOf(const Request& request) {
    return askLoginServer(request)->template reply<SCLoginFailedWraper>().value().Reason;
  }

  // Entering takes two requests, the login and then the player's data. They use the numbers 1 and
  // 2, so the next ask() sends 3.
  std::unique_ptr<Client> enter(const CSLoginIdWraper& login) {
    auto client = connect();
    client->ask(login);
    client->ask(CSRequestPlayerDataWraper{});
    return client;
  }

  std::unique_ptr<Client> enterAs(const std::string& player) {
    return enter(loginBy(CSUCLoginWraper{.sid = player}));
  }

  // Has to be initialised here, before the constructor's body fills in the six X's.
  std::string m_home = std::filesystem::temp_directory_path() / "sandbox-test-XXXXXX";
  std::optional<sandbox::Server> m_server;
};

TEST_F(SandboxTest, TheFirstSyncHoldsWhatTheClientWaitsFor) {
  const struct {
    const char* player;
    const char* nickname;
    int servants;
  } kCases[] = {
      {"newcomer", "USER_1001", 4}, {"veteran", "Aldous", 60}, {"hoarder", "Magpie", 400}};

  for (const auto& [player, nickname, servants] : kCases) {
    SCOPED_TRACE(player);
    const auto client = enterAs(player);
    const SyncedValues& values = client->values;
    EXPECT_EQ(values.BaseNickName, nickname);
    // The pack has empty places too, so it is the living servants that are counted, not its
    // length.
    EXPECT_EQ(std::ranges::count_if(values.ServantPack, [](auto& one) { return one.Life > 0; }),
              servants);
    EXPECT_EQ(values.PlayerLevel, values.BaseLevel);
    EXPECT_GT(values.FightPower, 0);
    EXPECT_THAT(client->keys, Contains(SyncKey::BattleArrayGroup));
    // The last ask() was for the player's data, so these are the final two keys of that answer:
    // the end of the data, then the echo.
    EXPECT_THAT(std::span(client->keys).last(2),
                ElementsAre(SyncKey::SyncDataFlushOver, SyncKey::RequestSeqNum));
  }
}

// "Rowan" is turned down with 2 and "Robin" taken with 1. Nothing asks the server to save, yet the
// name, the family's servant and the guide step must all be there after the restart.
TEST_F(SandboxTest, ANewcomerIsNamedAndFoundSoAfterARestart) {
  auto client = enterAs("newcomer");
  client->ask(CSRenameNicknameWraper{.NickName = "Rowan", .Family = 2});
  EXPECT_EQ(client->reply<SCRenameDuplicateWraper>().value().Result, 2);
  client->ask(CSRenameNicknameWraper{.NickName = "Robin", .Family = 2});
  EXPECT_EQ(client->reply<SCRenameDuplicateWraper>().value().Result, 1);
  client->ask(CSGuideStepFinishWraper{.Module = 2, .Step = 3});

  restart();
  client = enterAs("newcomer");
  EXPECT_EQ(client->values.NickName, "Robin");
  EXPECT_EQ(client->values.ServantPack[0].IdType, 900002);
  EXPECT_EQ(Progress::guideStep(client->values.GuideStepArray, 2), 3);
}

// The portrait is put back only when the server starts. Entering again with 0 on record still
// shows 0, which proves that it is the restart, not the login, that mends it.
TEST_F(SandboxTest, APlayerSavedWithoutAPortraitWearsTheHousesOwnServantAtTheNextStart) {
  auto client = enterAs("veteran");
  const int portrait = client->values.HeadShow;
  ASSERT_NE(portrait, 0);
  command("player veteran");
  command("set BaseHeadShow 0");
  client = enterAs("veteran");
  ASSERT_EQ(client->values.HeadShow, 0);

  restart();
  client = enterAs("veteran");
  EXPECT_EQ(client->values.BaseHeadShow, portrait);
  EXPECT_EQ(client->values.HeadShow, portrait);
}

TEST_F(SandboxTest, EveryRequestIsEchoedAndARefusedOneChangesNothing) {
  const auto client = enterAs("veteran");
  CSBattleArrayWraper lineUp{.ArrayIndex = 1, .CaptainIndex = 0};
  // The veteran has 60 servants, so place 399 of the pack is empty and the line-up is refused. The
  // echo comes alone, without an error message.
  lineUp.BattleCharIndex[0] = 399;
  client->ask(lineUp);
  EXPECT_THAT(client->keys, ElementsAre(SyncKey::RequestSeqNum)) << "an empty place of the pack";

  lineUp.BattleCharIndex[0] = 20;
  // Holds for one request: the next line-up is refused with tip 6, and the same one sent again is
  // accepted.
  command("refuse 6");
  client->ask(lineUp);
  EXPECT_THAT(client->keys, ElementsAre(SyncKey::RequestSeqNum));
  EXPECT_EQ(client->reply<SCTipWraper>().value().Tip, 6);

  client->ask(lineUp);
  EXPECT_EQ(client->values.BattleArrayGroup[1].BattleChar[0], 20);

  // A body that does not parse, then a kind that does not exist.
  client->send(CSBattleArrayWraper::kKind, 70, "\xff");
  // Sent past ask(), so the test waits for its own number 70. The echo is due even for a body that
  // cannot be read; otherwise a client would wait on it for good.
  client->readUntil([&] { return client->values.RequestSeqNum == 70; });
  client->send(9999, 71, "");
  client->readUntil([&] { return client->values.RequestSeqNum == 71; });
}

TEST_F(SandboxTest, ALevelUpSendsTheStaminaBeforeTheLevel) {
  const auto client = enterAs("newcomer");
  // Cleared by hand, because a command sends its changes unasked and no ask() stands between them
  // and the earlier keys.
  client->keys.clear();
  command("exp 40");
  client->readUntil([&] { return client->values.BaseLevel == 2; });
  // Of the 40 points, 4 remain on the new level: what exceeds a level's need is carried over.
  EXPECT_EQ(client->values.BaseExp, 4);
  // Were the stamina missing, find would give the end of the list, which is not less than the
  // level's place, so the check covers absence as well as order.
  EXPECT_LT(std::ranges::find(client->keys, SyncKey::BasePhysical),
            std::ranges::find(client->keys, SyncKey::BaseLevel));
}

TEST_F(SandboxTest, StaminaComesBackUpToTheLimitWhateverTheRecordSaysAndStaysAboveIt) {
  command("player veteran");
  command("set BasePhysical 0");
  // The lowest 32-bit number. The time since then does not fit into 32 bits, so a narrow
  // subtraction would overflow and could give no stamina at all.
  command("set BasePhyPreUpdateTime -2147483648");
  const auto client = enterAs("veteran");
  // The test reads the limit from the table in its own process, where the server has already
  // loaded it, so a change of content does not break the check.
  const int limit = MasterTable::instance()->getMasterElement(client->values.BaseLevel).PHY;
  EXPECT_EQ(client->values.BasePhysical, limit);

  command("set BasePhysical 500");
  command("set BasePhyPreUpdateTime 0");
  // This request has nothing to do with stamina; it gives the server occasion to bring the record
  // up to date. The limit stops the refill but does not pull 500 down.
  client->ask(CSGuideStepFinishWraper{.Module = 2, .Step = 3});
  EXPECT_EQ(client->values.BasePhysical, 500);
}

TEST_F(SandboxTest, ACommandThatFailsHalfWayLeavesThePlayerAsBefore) {
  command("player veteran");
  // Called directly, because command() demands "ok". Adding 400 servants to the 60 held fails, and
  // place 60, the first free one, must still be empty: a grant is kept whole or not at all.
  EXPECT_THAT(m_server->execute("grant 900001 400"), testing::StartsWith("error"));
  EXPECT_EQ(enterAs("veteran")->values.ServantPack[60].IdType, -1);
}

// Request 3 is carried out but its answer is lost. The second link has to bring the 20 diamonds'
// change without the request being sent again, and a repeat of number 3 has to be echoed without a
// second payment.
TEST_F(SandboxTest, AReplayedLoginBringsWhatWasMissedAndNothingIsHandledTwice) {
  const CSLoginIdWraper login = loginBy(CSUCLoginWraper{.sid = "veteran"});
  const auto first = enter(login);
  const int diamonds = first->values.MoneyDiamond;
  const CSBuyItemWraper coins{.ItemType = static_cast<int>(BuyType::Coins), .Para1 = -1};
  // The server is to carry out the coming request and then drop the link instead of answering.
  command("drop handled");
  first->send(CSBuyItemWraper::kKind, 3, coins.toString());
  first->readUntilClosed();
  EXPECT_EQ(first->values.MoneyDiamond, diamonds) << "the answer is lost with the link";

  // The changes, then the last request handled, then the confirmation.
  const auto second = connect();
  // ask() would not do here: it waits for the echo of its own number, 1, while the server names 3,
  // the last request it handled.
  second->send(CSLoginIdWraper::kKind, 1, login.toString());
  second->readUntil([&] { return second->reply<SCLoginSuccessWraper>().has_value(); });
  EXPECT_EQ(second->values.MoneyDiamond, diamonds - 20);
  EXPECT_EQ(second->keys.back(), SyncKey::RequestSeqNum);
  EXPECT_EQ(second->values.RequestSeqNum, 3);

  second->keys.clear();
  // Number 4 has an unknown kind and serves as a marker. When its echo arrives, the answer to the
  // repeated 3 is complete, and two bare echoes show that neither changed anything.
  second->send(CSBuyItemWraper::kKind, 3, coins.toString());
  second->send(9999, 4, "");
  second->readUntil([&] { return second->values.RequestSeqNum == 4; });
  EXPECT_THAT(second->keys, ElementsAre(SyncKey::RequestSeqNum, SyncKey::RequestSeqNum));
}

TEST_F(SandboxTest, ASecondLoginDisplacesTheFirst) {
  const auto first = enterAs("newcomer");
  const auto second = enterAs("newcomer");
  first->readUntilClosed();
  // The displaced client is told the reason before its link closes, so the reply is there although
  // it asked for nothing.
  EXPECT_EQ(first->reply<SCLoginFailedWraper>().value().Reason, 3);
}

TEST_F(SandboxTest, AMadeUpLoginIdIsEchoedAndTurnedAway) {
  const auto client = connect();
  // ask() returns, so a login that fails is echoed like any other request; the reason may come
  // before or after that echo, and the wait for the close picks up both.
  client->ask(CSLoginIdWraper{.LoginId = "guess", .AccountName = "veteran"});
  client->readUntilClosed();
  EXPECT_EQ(client->reply<SCLoginFailedWraper>().value().Reason, 2);
}

// The name contains a path step, which must neither be refused nor lead out of the store.
// Registering it again gives 4 and a wrong password 2, both after a restart, so the account was
// saved.
TEST_F(SandboxTest, AnAccountNeedsItsPasswordWhichIsNotKept) {
  const int64_t id =
      enter(loginBy(CSRegisterWraper{.Name = "../ann", .Pw = "secret"}))->values.BaseId;
  restart();
  EXPECT_EQ(failureOf(CSRegisterWraper{.Name = "../ann", .Pw = "other"}), 4);
  EXPECT_EQ(failureOf(CSLoginNamePwWraper{.Name = "../ann", .Pw = "other"}), 2);
  // An account with a name cannot be entered through the other kind of login by spelling out its
  // name as the sid.
  EXPECT_EQ(failureOf(CSUCLoginWraper{.sid = "name:../ann"}), 2);
  EXPECT_EQ(enter(loginBy(CSLoginNamePwWraper{.Name = "../ann", .Pw = "secret"}))->values.BaseId,
            id);

  // Looks through each file of the store for the password as typed; it must not occur in any.
  for (const auto& file : std::filesystem::directory_iterator(m_home + "/store")) {
    EXPECT_EQ(cscommon::host().readFile(file.path()).value().find("secret"), std::string::npos);
  }
}

TEST_F(SandboxTest, AnAnonymousPlayerComesBackByIdOrByABoundName) {
  const auto account =
      askLoginServer(CSRegisterAnonymousWraper{})->reply<SCAnonymousLoginIDWraper>().value();
  const auto id = static_cast<int>(enter({.LoginId = account.LoginId})->values.BaseId);
  // Two ids are at work: the login takes the account's Id, while the binding below takes the
  // player's BaseId. Either way must lead to the same player.
  EXPECT_EQ(enter(loginBy(CSLoginAnonymousWraper{.Id = account.Id}))->values.BaseId, id);

  // Player 101 is someone else, so a name cannot be bound to them from here.
  EXPECT_EQ(failureOf(CSBindNameWraper{.Name = "bob", .Pw = "pw", .UserId = 101}), 2);
  // The login id is not used, but loginBy() throws if the binding is refused.
  loginBy(CSBindNameWraper{.Name = "bob", .Pw = "pw", .UserId = id});
  EXPECT_EQ(enter(loginBy(CSLoginNamePwWraper{.Name = "bob", .Pw = "pw"}))->values.BaseId, id);
}

// Each row names a purchase, its target and the diamonds it may cost in all. Ten attempts go past
// each limit, the highest being 8, so the sum also shows that a refused attempt is free. For arena
// challenges the price climbs with each purchase, 10 + 20 + 30 + 40 = 100. A target that does not
// exist costs 0.
TEST_F(SandboxTest, EachLimitedPurchaseEndsAtTheVipLimit) {
  const struct {
    BuyType type;
    int target;
    int diamondsInAll;
  } kCases[] = {
      {BuyType::Stamina, -1, 4 * 30},       {BuyType::Coins, -1, 8 * 20},
      {BuyType::NormalFights, 101, 2 * 20}, {BuyType::EliteFights, 999, 0},
      {BuyType::EliteFights, 101, 20},      {BuyType::ArenaChallenges, -1, 10 + 20 + 30 + 40},
      {BuyType::TrialTowerReset, 0, 20},    {BuyType::RandomTowerReset, 1, 20},
      {BuyType::RandomTowerReset, -1, 0},
  };

  const auto client = enterAs("veteran");
  for (const auto& [type, target, diamondsInAll] : kCases) {
    const CSBuyItemWraper request{.ItemType = static_cast<int>(type), .Para1 = target};
    const int before = client->values.MoneyDiamond;
    for (int attempt = 0; attempt < 10; ++attempt) client->ask(request);
    EXPECT_EQ(before - client->values.MoneyDiamond, diamondsInAll) << request.ItemType;
  }
}

TEST_F(SandboxTest, TheShopSaysWhyAPackIsNotToBeHad) {
  // The order matters: 52 is bought first and then refused as claimed.
  const std::pair<int, int> kCases[] = {
      {52, ShopError::None},     {52, ShopError::AlreadyClaimed}, {53, ShopError::VipLevelTooLow},
      {62, ShopError::TooEarly}, {96, ShopError::None},           {999, ShopError::InvalidGoods}};

  const auto client = enterAs("veteran");
  for (const auto& [shopId, error] : kCases) {
    client->ask(CSBuyInShopWraper{.BuyID = shopId});
    EXPECT_EQ(client->reply<SCBuyInShopWraper>().value().Error, error) << shopId;
  }
  // The veteran fills places 0 to 59, so the servant from a pack that was granted lands in place
  // 60.
  EXPECT_EQ(client->values.ServantPack[60].IdType, 900018);
}

// Follows one piece from level 1 to the top of its grade, through a forging and up to the limit
// set by its wearer. Each step checks coins and materials next to the piece, since a refused step
// must cost nothing, while a strengthening that fails by chance is still paid.
TEST_F(SandboxTest, APieceIsStrengthenedAndForgedOnlyWhenItsPriceIsPaid) {
  constexpr int kSabre = 1002001;
  constexpr int kRivet = 1003001;
  command("player veteran");
  const auto client = enterAs("veteran");
  // Reads the synced pack anew at each call, so it tells the piece as the last request left it.
  const auto piece = [&] { return client->values.ServantPack[0].Equipment[0]; };
  const auto count = [&](int item) {
    return std::ranges::find(client->values.ItemPack, item, &PBItemDataWraper::Id)->Count;
  };
  const int firstRow = piece().IdType;
  const int coins = client->values.MoneyCoin;

  client->ask(CSEquipmentStrengthenWraper{.ServantIndex = 0, .EquipmentSlot = 0, .MatrialType = 1});
  EXPECT_EQ(client->reply<SCEquipmentStrengthenResultWraper>().value().result, 1);
  EXPECT_EQ(piece().Level, 2);
  EXPECT_EQ(coins - client->values.MoneyCoin, 100);
  EXPECT_EQ(count(kSabre), 98);

  // Decides the outcome of the next strengthening, which would otherwise hang on chance.
  command("fail-strengthening");
  client->ask(CSEquipmentStrengthenWraper{.ServantIndex = 0, .EquipmentSlot = 0, .MatrialType = 0});
  EXPECT_EQ(client->reply<SCEquipmentStrengthenResultWraper>().value().result, 0);
  EXPECT_EQ(piece().Level, 2) << "paid all the same";
  // Both attempts together: 100 for the first and 200 for the one that failed at level 2.
  EXPECT_EQ(coins - client->values.MoneyCoin, 300);

  const CSEquipmentForgeWraper forge{.ServantIndex = 0, .EquipmentSlot = 0, .EquipmentProperty = 2};
  // Level 2 is below 10, the top of this grade, so the piece keeps its row.
  client->ask(forge);
  EXPECT_EQ(piece().IdType, firstRow) << "below the grade's top level";

  const int attack = client->values.ServantPack[0].AP;
  client->ask(CSEquipStreng2TopLevelWraper{.ServantIdx = 0, .EquipSlot = 0});
  EXPECT_EQ(piece().Level, 10);
  EXPECT_GT(client->values.ServantPack[0].AP, attack) << "the servant's stats follow";
  // This request has no reply of its own; the outcome shows in the synced values alone.
  EXPECT_TRUE(client->replies.empty());
  client->ask(CSEquipmentStrengthenWraper{.ServantIndex = 0, .EquipmentSlot = 0, .MatrialType = 1});
  EXPECT_FALSE(client->reply<SCEquipmentStrengthenResultWraper>()) << "at the top already";

  client->ask(CSEquipmentForgeWraper{forge.ServantIndex, forge.EquipmentSlot, 1});
  EXPECT_EQ(piece().IdType, firstRow) << "a sabre offers no life";
  const int coinsBefore = client->values.MoneyCoin;
  client->ask(forge);
  // The next grade is the next row of the table, and the level reached is kept.
  EXPECT_EQ(piece().IdType, firstRow + 1);
  EXPECT_EQ(piece().Level, 10);
  EXPECT_EQ(coinsBefore - client->values.MoneyCoin, 2000);
  EXPECT_EQ(count(kRivet), 97);

  // The captain stands at grade 5, which no piece of theirs may pass.
  command("equip 0 0 5 35");
  client->ask(forge);
  // The command put the piece at grade 5, which is firstRow + 5. The same row after the request
  // means that the forging was refused.
  EXPECT_EQ(piece().IdType, firstRow + 5);
  command("set MoneyCoin 10");
  // With 10 coins the climb cannot be paid, so the level stays at 35 rather than rising part of
  // the way.
  client->ask(CSEquipStreng2TopLevelWraper{.ServantIdx = 0, .EquipSlot = 0});
  EXPECT_EQ(piece().Level, 35);
}

// The player challenges the holder of platform 1, reports one loss and one win, and then holds
// platform 0 for 3600 seconds. The rest depends on that win: it makes them the defender of
// platform 0 and gives the 10 points that are spent later.
TEST_F(SandboxTest, AnArenaWinTakesThePlatformAndItsScoreBuysItsItem) {
  command("player veteran");
  const auto client = enterAs("veteran");
  const int challenges = client->values.DayLimitArenaLeftChallengeTimes;
  client->ask(CSArenaChallengeWraper{.Type = 1});
  const auto held = client->reply<SCBattleReportDetailWraper>().value();
  EXPECT_EQ(held.DeferName, "Jory");
  EXPECT_EQ(held.DefID, 110);
  EXPECT_NE(held.DefServant[0].IdType, -1);
  EXPECT_EQ(client->values.DayLimitArenaLeftChallengeTimes, challenges - 1);

  client->ask(CSArenaBattleResultWraper{.ArenaIndex = 1, .isWin = 0});
  EXPECT_EQ(client->values.ArenaFailedRound, 1);
  client->ask(CSArenaBattleResultWraper{.ArenaIndex = 0, .isWin = 1});
  EXPECT_EQ(client->values.ArenaHoldPlatform, 0);
  EXPECT_EQ(client->values.ArenaHoldEndTime - client->values.ArenaHoldBeginTime, 3600);
  EXPECT_EQ(client->values.ArenaIntegral, 10);

  command("arena busy 2");
  client->ask(CSArenaChallengeWraper{.Type = 2});
  // The platform was marked busy, and the answer says so with a 0 in ArenaIsBattle.
  EXPECT_EQ(client->reply<SCBattleReportDetailWraper>().value().ArenaIsBattle, 0);
  client->ask(CSArenaChallengeWraper{.Type = 0});
  // Platform 0 is the player's own since the win, so they find themselves as its defender.
  EXPECT_EQ(client->reply<SCBattleReportDetailWraper>().value().DefID, client->values.BaseId);

  client->ask(CSArenaFetchScorePrizeWraper{.Index = 0});
  EXPECT_EQ(client->values.ArenaIntegral, 0);
  // The first exchange used up all 10 points, so the second has nothing to pay with and brings
  // only the echo.
  client->ask(CSArenaFetchScorePrizeWraper{.Index = 0});
  EXPECT_THAT(client->keys, ElementsAre(SyncKey::RequestSeqNum)) << "refused below one unit";

  client->ask(CSArenaCheckoutHoldPrizeWraper{});
  EXPECT_EQ(client->values.ArenaHoldPlatform, -1);
  EXPECT_EQ(client->values.ArenaHoldBeginTime, 0);
}

// A step is worth 10: two steps of type 0 give 20 life and one of type 1 gives 10 attack. A new
// round first clears both and then applies its own step, so life falls to 0 and attack is 10
// again, not 20.
TEST_F(SandboxTest, ABoostRisesAStepAtATimeAndANewRoundStartsFromNothing) {
  const auto client = enterAs("veteran");
  const int coins = client->values.MoneyCoin;
  client->ask(CSArenaEhanceWraper{.NewRound = 1, .Type = 0});
  client->ask(CSArenaEhanceWraper{.NewRound = 0, .Type = 0});
  client->ask(CSArenaEhanceWraper{.NewRound = 0, .Type = 1});
  EXPECT_EQ(client->values.ArenaEhanceLife, 20);
  EXPECT_EQ(client->values.ArenaEhanceAtk, 10);
  EXPECT_GT(client->values.ArenaEhanceEndTime, 0);
  EXPECT_LT(client->values.MoneyCoin, coins);
  client->ask(CSArenaEhanceWraper{.NewRound = 1, .Type = 1});
  EXPECT_EQ(client->values.ArenaEhanceLife, 0);
  EXPECT_EQ(client->values.ArenaEhanceAtk, 10);
}

TEST_F(SandboxTest, ALadderWinSwapsThePlacesAndThePlaceEarnsScore) {
  command("player veteran");
  const auto client = enterAs("veteran");
  client->ask(CSCompetitiveRankAskWraper{});
  const int own = client->values.CompetitiveRankPos;
  EXPECT_EQ(own, 25);
  // The places run from 6 to the player's own 25, so index 16 is place 6 + 16 = 22. That is the
  // place the win below takes over.
  const auto list = client->reply<SCCompetitiveReplyWraper>().value().CompetitiveArray;
  EXPECT_EQ(list.front().RankPos, 6);
  EXPECT_EQ(list.back().RankPos, own);
  EXPECT_EQ(list.back().PlayerId, client->values.BaseId);

  const int64_t above = list[16].PlayerId;
  client->ask(CSRequestCompetiyivePlayerInfoWraper{.PlayerId = above});
  EXPECT_EQ(client->reply<SCCompetitivePlayerInfoWraper>().value().PlayerID, above);
  // Makes the same question about the same rival come back with PlayerActive 1.
  command("ladder fighting");
  client->ask(CSRequestCompetiyivePlayerInfoWraper{.PlayerId = above});
  EXPECT_EQ(client->reply<SCCompetitivePlayerInfoWraper>().value().PlayerActive, 1);

  const int beforeWin = client->values.TotalCompetitiveScores;
  client->ask(CSCompetitiveSuccessAskWraper{.DefPlayerID = static_cast<int>(above), .Result = 1});
  EXPECT_EQ(client->values.CompetitiveRankPos, 22);
  // The score that the victory panel announces.
  EXPECT_EQ(client->values.TotalCompetitiveScores, beforeWin + 20);
  EXPECT_EQ(client->values.DayLimitCompetitiveChallengeTimes, 1);

  client->ask(CSCompetitiveScoreAddWraper{});
  EXPECT_GT(client->values.DayPreGiveCompetitiveScoresTime, 0);
  const int score = client->values.TotalCompetitiveScores;
  EXPECT_GT(score, 0);
  // Neither 0 nor 6 is an exchange on offer, so the score must stay as it is.
  client->ask(CSCompetitiveScoreExchangeWraper{.ExchangeID = 0});
  client->ask(CSCompetitiveScoreExchangeWraper{.ExchangeID = 6});
  EXPECT_EQ(client->values.TotalCompetitiveScores, score);
}

TEST_F(SandboxTest, TheLeaderboardsRankByTheirOwnMeasure) {
  command("player veteran");
  const auto client = enterAs("veteran");
  client->ask(CSTop50ListAskWraper{.TopType = 2});
  const auto strongest = client->reply<SCTop50ListReplyWraper>().value();
  EXPECT_EQ(strongest.TopType, 2);
  EXPECT_GT(strongest.RankArray[0].TopValue, strongest.RankArray[1].TopValue);
  // Places without a player hold -1, and the list has no 26th player.
  EXPECT_EQ(strongest.RankArray[25].PlayerId, -1);
  // Ranks count from 1 and the array from 0.
  EXPECT_EQ(strongest.RankArray[client->values.FightPowerRank - 1].PlayerId, client->values.BaseId);

  command("set TotalChargeDiamond 0");
  client->ask(CSTop50ListAskWraper{.TopType = 1});
  const auto spenders = client->reply<SCTop50ListReplyWraper>().value();
  // Rank 0 stands for no rank: with nothing charged the player drops off this board, and 750 is
  // another player's total.
  EXPECT_EQ(client->values.ChargeDiamondRank, 0);
  EXPECT_EQ(spenders.RankArray[0].TopValue, 750);
}

// Three receipts wait in order: "twice", one for an unknown product, and "twice" again. Each
// request settles the first waiting entry with its text, so two requests are paid and the third
// finds none. The entry for the unknown product is refused and keeps its place, while settled
// entries are emptied.
TEST_F(SandboxTest, AStoreReceiptSentAgainIsCreditedOnceByItsFirstEntry) {
  const auto client = enterAs("veteran");
  command("player veteran");
  command("receipt 3 twice");
  command("receipt 99 unknown-product");
  command("receipt 3 twice");
  const std::pair<std::string, int> kCases[] = {{"", ReceiptError::EmptyReceipt},
                                                {"never-seen", ReceiptError::UnknownReceipt},
                                                {"unknown-product", ReceiptError::UnknownCharge},
                                                {"twice", ReceiptError::None},
                                                {"twice", ReceiptError::None},
                                                {"twice", ReceiptError::UnknownReceipt}};

  for (const auto& [receipt, error] : kCases) {
    const int before = client->values.MoneyDiamond;
    client->ask(CSReqFailedAppleChargeWraper{.receiptData = receipt});
    const auto reply = client->reply<SCReqFailedAppleChargeWraper>().value();
    EXPECT_EQ(reply.error, error) << receipt;
    // The text comes back on success and failure alike, so a client can tell which receipt the
    // answer is for.
    EXPECT_EQ(reply.Receiptdata, receipt);
    EXPECT_EQ(client->values.MoneyDiamond > before, error == ReceiptError::None) << receipt;
  }
  const auto& waiting = client->values.WaitAppleCheckItemList;
  EXPECT_EQ(waiting[0].time, 0);
  EXPECT_EQ(waiting[0].ChargeID, -1);
  EXPECT_EQ(waiting[1].ReceiptData, "unknown-product");
  EXPECT_EQ(waiting[2].ReceiptData, "");
}

TEST_F(SandboxTest, ACorpsIsFoundedFilledAndRunByItsCommander) {
  const auto client = enterAs("veteran");
  EXPECT_EQ(client->values.CorpsNum, 11);
  client->ask(CSCorpsRequestDataHeadWraper{.PageIndex = 2});
  const auto lastPage = client->reply<SCCorpsDataHeadWraper>().value();
  EXPECT_EQ(lastPage.Data[0].Name, "Wolfden");
  // The last page holds just the one corps, and its next place is marked empty by -1.
  EXPECT_EQ(lastPage.Data[1].CorpsId, -1);

  client->ask(CSCorpsOptCreateWraper{.Name = "Wolfden"});
  // The name is taken, which gives 0. Only the founding of "Oak" gives 1 and costs 200 diamonds.
  EXPECT_EQ(client->reply<SCCorpsOptCreateWraper>().value().CreateResult, 0);
  const int diamonds = client->values.MoneyDiamond;
  client->ask(CSCorpsOptCreateWraper{.Name = "Oak"});
  EXPECT_EQ(client->reply<SCCorpsOptCreateWraper>().value().CreateResult, 1);
  EXPECT_EQ(diamonds - client->values.MoneyDiamond, 200);
  EXPECT_EQ(client->values.CorpsNum, 12);
  const int64_t corps = client->values.CorpsId;

  command("player veteran");
  command("corps fill 2");
  command("corps ask Yorick");
  client->ask(CSCorpsRequestDataDetailWraper{.CorpsId = corps});
  auto detail = client->reply<SCCorpsDataDetailWraper>().value();
  EXPECT_EQ(detail.Head.Member, 3);
  EXPECT_EQ(detail.RequestJoinMember[0].NickName, "Yorick");
  // The members come as messages of their own, one each: the commander and the two that were
  // filled in.
  EXPECT_EQ(std::ranges::count(client->replies, SCCorpsMemberWraper::kKind, &Message::kind), 3);

  const int64_t alder = 101;
  client->ask(CSCorpsOptSetJobWraper{.MemberId = alder, .Job = 2});
  client->ask(CSCorpsOptAcceptWraper{.MemberId = detail.RequestJoinMember[0].PlayerId});
  // Neither giving up the own post nor leaving may take the commander out of the corps, so the id
  // stays the same after both.
  client->ask(CSCorpsOptSetJobWraper{.MemberId = client->values.BaseId, .Job = 0});
  EXPECT_EQ(client->values.CorpsId, corps);
  client->ask(CSCorpsOptLeaveWraper{});
  EXPECT_EQ(client->values.CorpsId, corps);

  const int coins = client->values.MoneyCoin;
  client->ask(CSCorpsOptUpSkillWraper{.SkillType = 0, .ContributeType = 1});
  EXPECT_EQ(coins - client->values.MoneyCoin, 2000);
  EXPECT_EQ(client->values.DayLimitCorpsContribute10Times, 1);
  EXPECT_EQ(client->values.CorpsSkills[0].Exp, 10);
  // The contribution is answered with the corps' details again, which now count Yorick as the
  // fourth member.
  detail = client->reply<SCCorpsDataDetailWraper>().value();
  EXPECT_EQ(detail.Head.Member, 4);
  EXPECT_EQ(detail.Skill[0].Exp, 10);
}

TEST_F(SandboxTest, AShopPurchasePaysContributionAndARemovedPlayerIsToldSo) {
  const auto client = enterAs("veteran");
  client->ask(CSCorpsOptJoinWraper{.CorpsId = 501});
  EXPECT_EQ(client->values.CorpsRequestJoin[0], 501);
  command("player veteran");
  command("corps accept");
  client->ask(CSCorpsRequestDataDetailWraper{.CorpsId = 501});
  EXPECT_EQ(client->values.CorpsId, 501);

  // A copy, because later syncs may overwrite the entry while its price and type are still needed.
  const PBCorpsShopServantWraper offer = client->values.CorpsShopServants[0];
  ASSERT_NE(offer.ServantTypeId, -1);
  client->ask(CSCorpsOptBuyItemWraper{.IdType = offer.ServantTypeId});
  // Without enough contribution the offer is not touched. With exactly its price the purchase goes
  // through and leaves 0.
  EXPECT_THAT(client->keys, testing::Not(Contains(SyncKey::CorpsShopServants)));
  command(fmt::format("set CorpsContribute {}", offer.Price));
  client->ask(CSCorpsOptBuyItemWraper{.IdType = offer.ServantTypeId});
  EXPECT_EQ(client->values.CorpsContribute, 0);
  EXPECT_EQ(client->values.ServantPack[60].IdType, offer.ServantTypeId);

  command("corps remove");
  client->ask(CSCorpsRequestDataDetailWraper{.CorpsId = 501});
  // The player was removed while connected. Asking for the corps they knew clears their id and
  // brings a refusal in place of the details.
  EXPECT_EQ(client->values.CorpsId, -1);
  EXPECT_EQ(client->reply<SCCorpsDataDetailReplyWraper>().value().RequestResult, 1);
  EXPECT_FALSE(client->reply<SCCorpsDataDetailWraper>());
}

// Refresh type 1 is bound to time and type 2 can be had at will, first by the free one and then
// for diamonds. Buying takes an entry from 1 left to 0, and the same goods cannot be bought again.
TEST_F(SandboxTest, TheMaterialShopRenewsOnceASlotOrForAPriceAndSellsEachGoodsOnce) {
  using MaterialShop::Goods;
  const auto client = enterAs("veteran");
  command("player veteran");
  SyncedValues& shop = client->values;
  EXPECT_EQ(shop.LastShopRefreshTime, shop.FirstShopRefreshTime);
  EXPECT_EQ(shop.FreeShopRefreshTimes, 1);
  EXPECT_TRUE(std::ranges::all_of(shop.DynamicShopItems, [](int64_t entry) {
    return Goods::of(entry).left == 1 && Goods::of(entry).id > 0;
  }));

  const auto refresh = [&](int type) {
    client->ask(CSDynamicShopRefreshWraper{.type = type});
    return client->reply<SCDynamicShopRefreshWraper>().value().error;
  };
  EXPECT_EQ(refresh(1), MaterialShop::NotDue);
  const int diamonds = shop.MoneyDiamond;
  EXPECT_EQ(refresh(2), MaterialShop::None);
  EXPECT_EQ(shop.FreeShopRefreshTimes, 0);
  EXPECT_EQ(refresh(2), MaterialShop::None);
  // Two refreshes cost 20 together, so the first used up the free one and only the second was
  // paid.
  EXPECT_EQ(shop.MoneyDiamond, diamonds - 20);

  // Both times are set back by half an hour from the same starting value. That works because the
  // client reads from the link only while it waits for an answer, so shop does not change between
  // the two commands.
  command(fmt::format("set FirstShopRefreshTime {}", shop.LastShopRefreshTime - 1800));
  command(fmt::format("set LastShopRefreshTime {}", shop.LastShopRefreshTime - 1800));
  EXPECT_EQ(refresh(1), MaterialShop::None);
  EXPECT_EQ(refresh(1), MaterialShop::NotDue);

  // Taken before the purchase; an entry packs the goods' id and the number left into one integer.
  const Goods first = Goods::of(shop.DynamicShopItems[0]);
  const EighthElement& row = EighthTable::instance()->getEighthElement(first.id);
  const int before = shop.MoneyDiamond;
  const auto buy = [&](int goodsId) {
    client->ask(CSDynamicShopBuyWraper{.itemid = goodsId});
    return client->reply<SCDynamicShopBuyWraper>().value().error;
  };
  EXPECT_EQ(buy(first.id), MaterialShop::None);
  // The table gives the price of a single piece, and an entry sells all NUM of them at once.
  EXPECT_EQ(shop.MoneyDiamond, before - row.VALUE * row.NUM);
  EXPECT_EQ(Goods::of(shop.DynamicShopItems[0]).left, 0);
  EXPECT_EQ(buy(first.id), MaterialShop::NotOnSale);
  command("set MoneyDiamond 0");
  EXPECT_EQ(buy(Goods::of(shop.DynamicShopItems[1]).id), MaterialShop::TooFewDiamonds);
}

}  // namespace

namespace {

TEST_F(SandboxTest, AServantIsWashedRaisedCalledAndSoldOnlyAsItsRowsAllow) {
  command("player veteran");
  const auto client = enterAs("veteran");
  const auto captain = [&] { return client->values.ServantPack[0]; };
  const auto count = [&](int item) {
    return std::ranges::find(client->values.ItemPack, item, &PBItemDataWraper::Id)->Count;
  };
  // Positive for a payment, negative for a gain and 0 for a refusal, so a single helper serves the
  // purchases and the sale.
  const auto coinsSpentOn = [&](const auto& request) {
    const int before = client->values.MoneyCoin;
    client->ask(request);
    return before - client->values.MoneyCoin;
  };

  // A servant never washed may hold a negative number, which counts as none. The request names the
  // number it wants to reach, and only the next one is accepted.
  const int washes = std::max(captain().WashPointNumber, 0);
  EXPECT_EQ(coinsSpentOn(CSWashPointWraper{.Servant = 0, .WashPointNumber = washes + 2}), 0);
  EXPECT_EQ(coinsSpentOn(CSWashPointWraper{.Servant = 0, .WashPointNumber = washes + 1}), 1000);
  EXPECT_EQ(captain().WashPointNumber, washes + 1);

  const HeroElement& hero = HeroTable::instance()->getHeroElement(captain().IdType);
  const int grown = captain().APadd;
  // The first is one above the row's top value and the second has a tone that does not exist. The
  // top value itself is allowed, as the third request shows.
  client->ask(CSResetHeroGrowDataWraper{0, 1, hero.LVAP1 + 1, 2});
  client->ask(CSResetHeroGrowDataWraper{0, 1, hero.LVAP2, 5});
  EXPECT_EQ(captain().APadd, grown) << "above the top, or of no tone";
  client->ask(CSResetHeroGrowDataWraper{0, 1, hero.LVAP1, 3});
  EXPECT_EQ(captain().APadd, hero.LVAP1);
  EXPECT_EQ(captain().GrowApTone, 3);

  const int autoSkill = captain().AutoSkillID;
  const int level = SkillTable::instance()->getSkillElement(autoSkill).LV;
  // The price hangs on the level the skill has now, not on the one it rises to. The next level of
  // a skill is the next id.
  const SkilllevelElement& price = SkilllevelTable::instance()->getSkilllevelElement(level);
  const int materials = count(price.Item1ID);
  EXPECT_EQ(coinsSpentOn(CSUpSkillLevelWraper{0, 1, autoSkill + 2}), 0) << "two levels at once";
  EXPECT_EQ(coinsSpentOn(CSUpSkillLevelWraper{0, 1, autoSkill + 1}), price.Money);
  EXPECT_EQ(captain().AutoSkillID, autoSkill + 1);
  EXPECT_EQ(materials - count(price.Item1ID), price.Item1Count);

  constexpr int kBastian = 900005;
  const HolyrelicElement& relic = HolyrelicTable::instance()->getHolyrelicElement(kBastian);
  const int relics = count(relic.HOLYRELICID);
  EXPECT_EQ(coinsSpentOn(CSHeroCallBackWraper{.HeroID = kBastian}), relic.GOLD);
  const auto called = client->reply<SCHeroCallBackReplyWraper>();
  ASSERT_TRUE(called);
  EXPECT_EQ(client->values.ServantPack[called->HeroIndex].IdType, kBastian);
  EXPECT_EQ(relics - count(relic.HOLYRELICID), relic.NUM);

  // The indices fill the front of the list, and the places behind them keep their default.
  const auto sale = [](std::initializer_list<int> indices) {
    CSSwallowServantsWraper request;
    std::ranges::copy(indices, request.SwallowServants.begin());
    return request;
  };
  // One servant that may not go stops the whole sale, so the other is still there to be sold in
  // the next request.
  EXPECT_EQ(coinsSpentOn(sale({called->HeroIndex, 0})), 0) << "the captain stands in the line-up";
  EXPECT_LT(coinsSpentOn(sale({called->HeroIndex})), 0);
  EXPECT_EQ(client->values.ServantPack[called->HeroIndex].IdType, -1);
}

TEST_F(SandboxTest, ASummonPaysWithScrollsThenCurrencyAndNeedsRoomForAll) {
  command("player veteran");
  const auto client = enterAs("veteran");
  const auto owned = [&] {
    return std::ranges::count_if(client->values.ServantPack,
                                 [](const auto& servant) { return servant.IdType > 0; });
  };
  // A stack that is used up may be missing from the pack, so not found counts as 0.
  const auto scrolls = [&](int item) {
    const auto found = std::ranges::find(client->values.ItemPack, item, &PBItemDataWraper::Id);
    return found != client->values.ItemPack.end() ? found->Count : 0;
  };

  client->ask(CSEggWraper{.Data = 21, .Type = 2});
  const auto left = client->reply<SCEggLeftWraper>();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->Type, 2);
  EXPECT_EQ(left->Left[3], EggTable::instance()->getEggElement(2).NUMBER3);

  const auto before = owned();
  const int diamondScrolls = scrolls(1008003);
  const int lucky = client->values.Luckyvalue;
  // Type 11 calls ten servants at once: ten more in the pack, ten scrolls fewer and ten points of
  // luck.
  client->ask(CSPickEggWraper{.PickType = 2, .PicknumType = 11});
  const auto result = client->reply<SCPickServantWraper>();
  ASSERT_TRUE(result);
  EXPECT_EQ(owned(), before + 10);
  EXPECT_EQ(diamondScrolls - scrolls(1008003), 10);
  EXPECT_EQ(client->values.Luckyvalue, lucky + 10);
  // Despite its name the list holds places in the pack, not types. They can be looked up at once
  // because the new servants were synced before the reply; at() throws if one lies outside.
  for (const int packIndex : result->ServantTypeId) {
    const int type = client->values.ServantPack.at(packIndex).IdType;
    EXPECT_GT(type, 0) << "pack indices, synced first";
    const int model = HeroTable::instance()->getHeroElement(type).MODEL;
    EXPECT_GE(ModelTable::instance()->getModelElement(model).TONE, 1)
        << "diamonds call rarity C and above";
  }

  // Without these scrolls the single summon of type 10 has to be paid in coins.
  command("take 1008001 99");
  const int coins = client->values.MoneyCoin;
  client->ask(CSPickEggWraper{.PickType = 1, .PicknumType = 10});
  EXPECT_EQ(coins - client->values.MoneyCoin, EggTable::instance()->getEggElement(1).MONEY1);
  for (const auto& wrong : {CSPickEggWraper{.PickType = 4, .PicknumType = 10},
                            CSPickEggWraper{.PickType = 1, .PicknumType = 12}}) {
    client->ask(wrong);
    EXPECT_FALSE(client->reply<SCPickServantWraper>());
  }
  // Ten and one make eleven; the two wrong requests added none.
  EXPECT_EQ(owned(), before + 11);
}

TEST_F(SandboxTest, SevenSparesMakeASpellAndPotentialIsSpentBySplitOrSpell) {
  command("player veteran");
  const auto client = enterAs("veteran");
  const auto spells = [&](int id) {
    const auto found = std::ranges::find(client->values.SpellPack, id, &PBSpellDataWraper::Id);
    return found != client->values.SpellPack.end() ? found->Count : 0;
  };
  const auto captain = [&] { return client->values.ServantPack[0]; };
  ASSERT_EQ(spells(1020001), 3);
  ASSERT_EQ(spells(1020005), 1);

  // Seven servants go into one spell. A member of the line-up or a servant named twice spoils the
  // request, and the third attempt differs only in its last index, 26.
  CSCreateSpellWraper create{.ServantIdxs = {20, 21, 22, 23, 24, 25, 0}, .SpellId = 1020009};
  client->ask(create);
  EXPECT_EQ(spells(1020009), 0) << "the captain stands in the line-up";
  create.ServantIdxs = {20, 21, 22, 23, 24, 25, 25};
  client->ask(create);
  EXPECT_EQ(spells(1020009), 0) << "six distinct";
  create.ServantIdxs[6] = 26;
  client->ask(create);
  EXPECT_EQ(spells(1020009), 1);
  EXPECT_EQ(client->values.ServantPack[26].IdType, -1);

  const int coins = client->values.MoneyCoin;
  client->ask(CSGetOutPotentailPointWraper{});
  EXPECT_EQ(coins - client->values.MoneyCoin, 2000);

  const int life = captain().Life;
  // The parts add up to 21 - 1 = 20, just as announced, so a check of the sum alone would let this
  // through. The negative part must be refused for itself.
  client->ask(CSSaveHeroDataWraper{.ServantIdx = 0, .PotentailPoint = 20, .life = 21, .ad = -1});
  EXPECT_EQ(captain().PotentialPoint, 45) << "a negative value";
  client->ask(CSSaveHeroDataWraper{.ServantIdx = 0, .PotentailPoint = 20, .life = 15, .ad = 5});
  // 45 - 20 = 25 points remain, and the 20 spent are split into 15 life and 5 attack.
  EXPECT_EQ(captain().PotentialPoint, 25);
  EXPECT_EQ(captain().PotentialLife, 15);
  EXPECT_EQ(captain().Life, life + 15);
  EXPECT_EQ(captain().PotentialAp, 5);
  client->ask(CSSaveHeroDataWraper{.ServantIdx = 1, .PotentailPoint = 20, .life = 20});
  // This servant has 19 points, one too few for the 20 it is to spend.
  EXPECT_EQ(client->values.ServantPack[1].PotentialPoint, 19);

  const int diamonds = client->values.MoneyDiamond;
  // With a spell the points go where the spell directs: 25 - 10 = 15 remain and life rises from 15
  // to 25. The spell is used up and 10 diamonds are paid.
  client->ask(CSSaveHeroDataWraper{.ServantIdx = 0, .SpellId = 1020001, .PotentailPoint = 10});
  EXPECT_EQ(captain().PotentialPoint, 15);
  EXPECT_EQ(captain().PotentialLife, 25);
  EXPECT_EQ(spells(1020001), 2);
  EXPECT_EQ(diamonds - client->values.MoneyDiamond, 10);
  client->ask(CSSaveHeroDataWraper{.ServantIdx = 0, .SpellId = 1020005, .PotentailPoint = 20});
  EXPECT_EQ(spells(1020005), 1) << "too few points for its value";
}

}  // namespace

namespace {

TEST_F(SandboxTest, TrialTowersCountTheirMonstersAndLeadUpFloorByFloor) {
  const auto client = enterAs("veteran");
  // Returns a reference into the synced values and is called anew each time, so it shows the tower
  // after the latest answer.
  const auto& tower = [&]() -> const PBTrialTowerItemWraper& {
    return client->values.TrialTower[0];
  };
  EXPECT_EQ(tower().ResetLeft, 1);
  EXPECT_EQ(tower().LastMonster, -1);

  // Refused: another floor, a number past the map's monsters, a tower that is not there.
  for (const CSTrialTowerFinishMonsterWraper& wrong :
       {CSTrialTowerFinishMonsterWraper{.Tower = 0, .Level = 1, .Monster = 0},
        CSTrialTowerFinishMonsterWraper{.Tower = 0, .Level = 0, .Monster = 3},
        CSTrialTowerFinishMonsterWraper{.Tower = 9, .Level = 0, .Monster = 0}}) {
    client->ask(wrong);
    EXPECT_FALSE(client->reply<SCNoticeTrialTowerPrizeWraper>()) << wrong.Tower << wrong.Monster;
  }
  // Nothing down: no reset.
  client->ask(CSTrialTowerResetWraper{.TowerIndex = 0});
  EXPECT_EQ(tower().ResetLeft, 1);

  for (const int monster : {0, 2}) {
    client->ask(CSTrialTowerFinishMonsterWraper{.Tower = 0, .Level = 0, .Monster = monster});
    const PBBattlePrizeWraper prize = client->reply<SCNoticeTrialTowerPrizeWraper>().value().Prize;
    EXPECT_GT(prize.Exp, 0);
    EXPECT_EQ(prize.Diamond, 0);
    EXPECT_EQ(prize.FriendPoint, 0);
  }
  // Each fallen monster sets the bit of its number: 1 << 0 and 1 << 2 give 0b101, so the gap left
  // by monster 1 stays visible.
  EXPECT_EQ(tower().Monster, 0b101);
  EXPECT_EQ(tower().LastMonster, 2);
  client->ask(CSTrialTowerFinishMonsterWraper{.Tower = 0, .Level = 0, .Monster = 2});
  EXPECT_FALSE(client->reply<SCNoticeTrialTowerPrizeWraper>()) << "a monster falls once";

  // A floor with a monster standing does not lead up.
  client->ask(CSTrialTowerFinishTowerWraper{});
  EXPECT_EQ(tower().Level, 0);
  client->ask(CSTrialTowerFinishMonsterWraper{.Tower = 0, .Level = 0, .Monster = 1});
  // With monster 1 down the bits are 0b111 and the floor is clear, so the level rises and the bits
  // start again from 0.
  client->ask(CSTrialTowerFinishTowerWraper{});
  EXPECT_EQ(tower().Level, 1);
  EXPECT_EQ(tower().Monster, 0);
  EXPECT_EQ(tower().LastMonster, -1);

  client->ask(CSTrialTowerFinishMonsterWraper{.Tower = 0, .Level = 1, .Monster = 0});
  client->ask(CSTrialTowerResetWraper{.TowerIndex = 0});
  EXPECT_EQ(std::tuple(tower().ResetLeft, tower().Level, tower().Monster), std::tuple(0, 0, 0));
  client->ask(CSTrialTowerFinishMonsterWraper{.Tower = 0, .Level = 0, .Monster = 0});
  client->ask(CSTrialTowerResetWraper{.TowerIndex = 0});
  // The only reset was spent above, so the fresh kill is not wiped out.
  EXPECT_EQ(tower().Monster, 1) << "no reset left";
}

TEST_F(SandboxTest, RandomTowersKeepEventsMonstersTasksAndResets) {
  const auto client = enterAs("veteran");
  const auto& tower = [&]() -> const PBRandomTowerItemWraper& {
    return client->values.RandomTower[0];
  };
  EXPECT_EQ(std::tuple(tower().ResetLeft, tower().Level, tower().LastEvent, tower().LastMonster),
            std::tuple(1, 0, -1, -1));
  // Nothing touched yet: no reset.
  client->ask(CSRandomTowerResetWraper{.TowerIndex = 0});
  EXPECT_EQ(tower().ResetLeft, 1);

  client->ask(CSRandomTowerKeepEventWraper{.Tower = 0, .Level = 0, .EventId = 2});
  // Event 2 sets bit 1 << 2, by the same scheme as the monsters.
  EXPECT_EQ(tower().TouchedEventGroup[0], 0b100);
  EXPECT_EQ(tower().LastEvent, 2);

  // A map monster sets its bit; an ambush's group sets none, and both pay a prize.
  client->ask(CSRandomTowerFinishMonsterWraper{.Tower = 0, .Level = 0, .Monster = 0});
  EXPECT_TRUE(client->reply<SCNoticeTrialTowerPrizeWraper>());
  EXPECT_EQ(std::tuple(tower().MonsterGroup[0], tower().LastMonster), std::tuple(1, 0));
  // An ambush is reported by the id of its table row instead of a map monster's number. Taking
  // that id for a bit position would spoil the record, so the bits and the last monster must stay
  // as they are.
  for (const MapeventElement& row : MapeventTable::instance()->getAllMapeventElement()) {
    if (row.EVENT != 9) continue;
    client->ask(CSRandomTowerFinishMonsterWraper{.Tower = 0, .Level = 0, .Monster = row.ID});
    EXPECT_TRUE(client->reply<SCNoticeTrialTowerPrizeWraper>()) << row.ID;
    EXPECT_EQ(std::tuple(tower().MonsterGroup[0], tower().LastMonster), std::tuple(1, 0));
  }

  // Tasks: the fifth counts only in the story part.
  for (const int task : {0, 1, 4}) {
    client->ask(CSRandomTowerCompleteTaskWraper{.TowerIndex = 0, .TaskId = task});
  }
  // Tasks 0, 1 and 4 set the bits 1 + 2 + 16 = 0b10011, and all three count towards the degree.
  EXPECT_EQ(std::tuple(tower().CompleteTask, tower().TaskDegree), std::tuple(0b10011, 3));
  client->ask(CSRandomIsClearanceWraper{.TowerIndex = 0});
  client->ask(CSRandomTowerCompleteTaskWraper{.TowerIndex = 0, .TaskId = 2});
  // Task 2 adds one, but once the tower is cleared task 4 no longer counts: 0, 1 and 2 give 3
  // again.
  EXPECT_EQ(tower().TaskDegree, 3) << "a replay leaves the fifth out";

  client->ask(CSRandomTowerFinishLevelWraper{.TowerIndex = 0, .LevelIndex = 4});
  EXPECT_EQ(std::tuple(tower().Level, tower().LastEvent, tower().LastMonster),
            std::tuple(4, -1, -1));
  client->ask(CSRandomTowerAddBuffWraper{.buffId = 7061, .Tower = 0});
  client->ask(CSRandomTowerNeedResetWraper{.TowerIndex = 0});
  EXPECT_EQ(std::tuple(tower().RewardBuffId, tower().NeedReset), std::tuple(7061, 1));

  client->ask(CSRandomTowerResetWraper{.TowerIndex = 0});
  EXPECT_EQ(tower().ResetLeft, 0);
  EXPECT_EQ(std::tuple(tower().Level, tower().CompleteTask, tower().TaskDegree,
                       tower().RewardBuffId, tower().NeedReset, tower().MonsterGroup[0]),
            std::tuple(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(tower().IsClearance, 1) << "a cleared tower stays cleared";
}

TEST_F(SandboxTest, RandomTowerShopsAndPrizesPayAndGrant) {
  const auto client = enterAs("veteran");
  const int coins = client->values.MoneyCoin;
  // Goods 1 cost 2000 coins.
  client->ask(CSRandomTowerExchangeGoodsWraper{.ExchangeGoodsId = 1});
  EXPECT_EQ(coins - client->values.MoneyCoin, 2000);
  client->ask(CSRandomTowerExchangeGoodsWraper{.ExchangeGoodsId = 99});
  EXPECT_EQ(coins - client->values.MoneyCoin, 2000) << "no such goods";
  // Prize 1 is 1000 coins.
  client->ask(CSRandomTowerTigerAwardWraper{.AwardId = 1});
  // 2000 were paid above and 1000 come back, which leaves 1000 spent in all.
  EXPECT_EQ(coins - client->values.MoneyCoin, 1000);
  const int diamonds = client->values.MoneyDiamond;
  client->ask(CSRandomClearanceEventRewardWraper{.mapId = 3015, .isClearance = 0});
  EXPECT_EQ(client->values.MoneyDiamond - diamonds, 100);
}

// A path names a field, an entry by its index, or a field of a record, and these can be nested.
// "is" answers ok only if the value matches, so each pair of commands proves that the value went
// to the place that was named.
TEST_F(SandboxTest, SetReachesIntoListsAndRecords) {
  command("player veteran");
  command("set TrialTower[1].Monster 5");
  command("is TrialTower[1].Monster 5");
  command("set DanChallenge.MapId 2011");
  command("is DanChallenge.MapId 2011");
  // Every field of every record, and an entry of a list inside a record.
  for (const std::string_view path :
       {"FriendPack[3].Id", "Mail[1].MailId", "Train[2].TrainServantIndex",
        "RandomTower[4].MonsterGroup[2]", "ServantPack[0].Equipment[1].AP",
        "ServantPack[0].SkillId[5]"}) {
    command(fmt::format("set {} 9", path));
    command(fmt::format("is {} 9", path));
  }
  // A list named without an index means its first entry.
  command("set RandomTower[4].MonsterGroup 7");
  command("is RandomTower[4].MonsterGroup[0] 7");
  // From here on, paths and values that must be turned down: an index past the end, an index or
  // field on a plain number, a path that stops at a dot, a wrong value, an unknown field and a
  // record without a field.
  EXPECT_NE(m_server->execute("set RandomTower[4].MonsterGroup[5] 1"), "ok");
  EXPECT_NE(m_server->execute("set MoneyCoin[0] 1"), "ok");
  EXPECT_NE(m_server->execute("set MoneyCoin.Level 1"), "ok");
  EXPECT_NE(m_server->execute("set TrialTower[1]. 1"), "ok");
  EXPECT_NE(m_server->execute("is TrialTower[1].Monster 4"), "ok");
  EXPECT_NE(m_server->execute("set TrialTower[1].Nothing 4"), "ok");
  EXPECT_NE(m_server->execute("set TrialTower[50].Level 1"), "ok");
  EXPECT_NE(m_server->execute("set TrialTower[0] 1"), "ok");
}

// Takes one slot through its whole course: bought for diamonds, filled for coins, ended early for
// diamonds and then emptied. Slot 1 opens by level and is never sold, and an open slot cannot be
// bought again.
TEST_F(SandboxTest, ATrainingSlotIsBoughtFilledFinishedAndCollected) {
  command("player veteran");
  const auto client = enterAs("veteran");
  const auto slot = [&](int i) { return client->values.Train[i]; };
  const auto diamondsSpentOn = [&](const auto& request) {
    const int before = client->values.MoneyDiamond;
    client->ask(request);
    return before - client->values.MoneyDiamond;
  };
  EXPECT_EQ(slot(0).IsOpened, 1);
  EXPECT_EQ(slot(1).IsOpened, 1) << "the veteran is past the slot's level";
  EXPECT_EQ(slot(2).IsOpened, 0);

  EXPECT_EQ(diamondsSpentOn(CSTrainOpenSlotWraper{.TrainSlot = 1}), 0) << "not for sale";
  EXPECT_EQ(diamondsSpentOn(CSTrainOpenSlotWraper{.TrainSlot = 2}), 100);
  EXPECT_EQ(slot(2).IsOpened, 1);
  EXPECT_EQ(diamondsSpentOn(CSTrainOpenSlotWraper{.TrainSlot = 2}), 0) << "bought already";

  constexpr int kSpare = 20;
  // Copied, since training changes the servant in place and the old level is compared at the end.
  const PBPlayerServantCoreWraper before = client->values.ServantPack[kSpare];
  const int coins = client->values.MoneyCoin;
  client->ask(CSTrainServantWraper{.TrainSlot = 2, .ServantIndex = kSpare});
  EXPECT_EQ(coins - client->values.MoneyCoin, 1000);
  EXPECT_EQ(slot(2).TrainServantIndex, kSpare);
  EXPECT_EQ(slot(2).EndTime - slot(2).StartTime, 3600);
  // A servant can train in one slot at a time, so slot 0 stays empty.
  client->ask(CSTrainServantWraper{.TrainSlot = 0, .ServantIndex = kSpare});
  EXPECT_EQ(slot(0).TrainServantIndex, -1) << "trains already";

  client->ask(CSTrainCheckResultWraper{.TrainSlot = 2});
  EXPECT_EQ(slot(2).TrainServantIndex, kSpare) << "not finished";
  EXPECT_EQ(diamondsSpentOn(CSFinishTrainWraper{.TrainSlot = 2, .UseDiamond = 1}), 5);
  client->ask(CSTrainCheckResultWraper{.TrainSlot = 2});
  EXPECT_EQ(slot(2).TrainServantIndex, -1);
  // Collecting frees the slot but does not close it, so it need not be bought twice.
  EXPECT_EQ(slot(2).IsOpened, 1);
  const PBPlayerServantCoreWraper& after = client->values.ServantPack[kSpare];
  // Pairs compare the level first. The experience counts only on an equal level, as it may well be
  // lower after a rise.
  EXPECT_GT(std::pair(after.Level, after.CurLevelExp), std::pair(before.Level, before.CurLevelExp));
  EXPECT_EQ(after.HandSkillID, before.HandSkillID);
}

TEST_F(SandboxTest, AForgottenSkillLeavesAnEmptyPlaceAndAFedServantIsGone) {
  command("player veteran");
  const auto client = enterAs("veteran");
  const auto pack = [&](int i) { return client->values.ServantPack[i]; };
  constexpr int kLearned = 12;
  ASSERT_GT(pack(kLearned).SkillId[4], 0);
  const int diamonds = client->values.MoneyDiamond;
  client->ask(CSForgetSkillWraper{.ServantIndex = kLearned, .SkillSlot = 3});
  // Place 3 holds no skill, so there is nothing to pay for.
  EXPECT_EQ(client->values.MoneyDiamond, diamonds) << "an empty place";
  client->ask(CSForgetSkillWraper{.ServantIndex = kLearned, .SkillSlot = 4});
  EXPECT_EQ(diamonds - client->values.MoneyDiamond, 20);
  // The place is emptied where it is; it does not close up, so the numbers of the other places
  // hold.
  EXPECT_EQ(pack(kLearned).SkillId[4], 0);
  const int coins = client->values.MoneyCoin;
  // -1 forgets all learned skills together, for coins instead of diamonds.
  client->ask(CSForgetSkillWraper{.ServantIndex = kLearned, .SkillSlot = -1});
  EXPECT_EQ(coins - client->values.MoneyCoin, 2000);
  // A named copy, because pack() returns a temporary and the span must not outlive what it looks
  // at. The first two places are left out of the check.
  const auto skills = pack(kLearned).SkillId;
  EXPECT_THAT(std::span(skills).subspan(2), testing::Each(testing::Le(0)));
  client->ask(CSForgetSkillWraper{.ServantIndex = kLearned, .SkillSlot = -1});
  EXPECT_EQ(coins - client->values.MoneyCoin, 2000) << "nothing left to forget";

  const auto feeding = [](int target, std::initializer_list<int> materials) {
    CSUpgradeServantWraper request{.UpServant = target};
    std::ranges::copy(materials, request.ExpServants.begin());
    return request;
  };
  constexpr int kTarget = 30;
  const int level = pack(kTarget).Level;
  client->ask(feeding(kTarget, {31, 31}));
  client->ask(feeding(kTarget, {31, kTarget}));
  client->ask(feeding(kTarget, {31, 0}));
  // Each of the three requests also names servant 31, so its survival shows that a request with
  // one bad entry is refused as a whole.
  EXPECT_NE(pack(31).IdType, -1) << "twice, the target, or one of the line-up";
  client->ask(feeding(kTarget, {31, 32, 33, 34, 35, 36, 37, 38}));
  EXPECT_GT(pack(kTarget).Level, level);
  for (const int fed : {31, 38}) EXPECT_EQ(pack(fed).IdType, -1);
}

}  // namespace

// Goes through a day of dan challenges in order: the two daily prizes, the choice of a map, its
// cooldown, a monster, the finish, and then the rise in level. Commands set prestige and level
// right at the edges, since play would not reach them.
TEST_F(SandboxTest, ADanChallengeRunsFromItsMapToItsTaskAndTheLevelRisesOnItsConditions) {
  command("player veteran");
  const auto client = enterAs("veteran");
  SyncedValues& values = client->values;
  ASSERT_EQ(values.DanLevel, 1);
  EXPECT_EQ(values.DayLimitDanLeftChallengeTimes, 5);

  const int coins = values.MoneyCoin;
  client->ask(CSDanFetchPrizeWraper{.Type = 0});
  EXPECT_EQ(values.MoneyCoin, coins + 1000);
  client->ask(CSDanFetchPrizeWraper{.Type = 0});
  EXPECT_THAT(client->keys, ElementsAre(SyncKey::RequestSeqNum)) << "once a day";
  const int diamonds = values.MoneyDiamond;
  client->ask(CSDanFetchPrizeWraper{.Type = 1});
  EXPECT_EQ(values.MoneyDiamond, diamonds + 10);

  // The field named DanLevel carries the id of the wanted map. A refused choice uses up none of
  // the 5 attempts.
  client->ask(CSDanChallengeResetWraper{.DanLevel = 2021});
  EXPECT_EQ(values.DanChallenge.MapId, -1) << "a map above the player's level";
  client->ask(CSDanChallengeResetWraper{.DanLevel = 2013});
  EXPECT_EQ(values.DanChallenge.MapId, 2013);
  EXPECT_EQ(values.DayLimitDanLeftChallengeTimes, 4);
  client->ask(CSDanChallengeResetWraper{.DanLevel = 2011});
  EXPECT_EQ(values.DanChallenge.MapId, 2013) << "the cooldown runs";

  const int beforeClearing = values.MoneyDiamond;
  client->ask(CSDanClearChallengeCDWraper{});
  EXPECT_EQ(values.MoneyDiamond, beforeClearing - 5);
  // The cooldown was just cleared for 5 diamonds, so a second request has nothing to clear and
  // costs nothing.
  client->ask(CSDanClearChallengeCDWraper{});
  EXPECT_THAT(client->keys, ElementsAre(SyncKey::RequestSeqNum)) << "no cooldown is left";

  client->ask(CSChallengeFinishMonsterWraper{.Monster = 99});
  EXPECT_FALSE(client->reply<SCNoticeDanChallengePrizeWraper>()) << "no such monster";
  client->ask(CSChallengeFinishMonsterWraper{.Monster = 1});
  const auto prize = client->reply<SCNoticeDanChallengePrizeWraper>().value().Prize;
  EXPECT_GT(prize.Exp, 0);
  EXPECT_GT(prize.Coin, 0);
  EXPECT_GT(prize.Diamond, 0);
  EXPECT_GT(prize.FriendPoint, 0);
  // Monster 1 sets bit 1 << 1 = 2, while the last monster is kept as the plain number 1.
  EXPECT_EQ(values.DanChallenge.Monster, 2);
  EXPECT_EQ(values.DanChallenge.LastMonster, 1);

  client->ask(CSDanChallengeSuccessWraper{});
  EXPECT_EQ(values.DanChallenge.MapId, -1);
  const auto danTask = std::ranges::find(values.TaskDoingList, 103, &PBDoingTaskWraper::TaskID);
  ASSERT_NE(danTask, values.TaskDoingList.end());
  // Finishing the challenge also completes task 103: other actions move tasks on, and status 2
  // marks one as done but unclaimed.
  EXPECT_EQ(danTask->Status, 2);

  command("set ArenaPrestige 19");
  command("set DanLevel 2");
  client->ask(CSDanUpLevelWraper{});
  EXPECT_EQ(values.DanLevel, 2) << "too little prestige";
  // 19 was one too few and 20 is just enough. The diamonds are a condition the player must meet,
  // not a price.
  command("set ArenaPrestige 20");
  const int held = values.MoneyDiamond;
  client->ask(CSDanUpLevelWraper{});
  EXPECT_EQ(values.DanLevel, 3);
  EXPECT_EQ(values.MoneyDiamond, held) << "diamonds are held, not paid";

  command("set DanLevel 10");
  client->ask(CSDanUpLevelWraper{});
  EXPECT_EQ(values.DanLevel, 10) << "no higher level";
}

TEST_F(SandboxTest, ATaskIsDoneByItsFightsAndClaimedOnceForItsRewards) {
  const auto client = enterAs("newcomer");
  SyncedValues& values = client->values;
  // Returns a copy of the entry, found by its id, as the list stood at the call. The id has to be
  // in the list.
  const auto entry = [&](int id) {
    return *std::ranges::find(values.TaskDoingList, id, &PBDoingTaskWraper::TaskID);
  };
  EXPECT_EQ(entry(1).Status, 1);
  EXPECT_EQ(entry(105).Status, 1);
  EXPECT_EQ(values.TaskDoingList[12].TaskID, -1);

  client->ask(CSTaskGetRewardWraper{.TaskID = 1});
  EXPECT_THAT(client->keys, ElementsAre(SyncKey::RequestSeqNum)) << "not done yet";

  // One fight moves both tasks on. Task 1 is done by it, while task 101 counts 1 and needs more,
  // so it stays at status 1.
  client->ask(CSMainTaskFinishWraper{.Chapter = 1, .Section = 1, .AssistPlayer = -1, .Star = 1});
  EXPECT_EQ(entry(1).Status, 2);
  EXPECT_EQ(entry(101).Value, 1);
  EXPECT_EQ(entry(101).Status, 1);
  client->ask(CSTaskIsFinishedWraper{.TaskID = 1});
  EXPECT_EQ(client->reply<SCIsTaskFinishedWraper>().value().IsFinished, 1);

  const int coins = values.MoneyCoin;
  client->ask(CSTaskGetRewardWraper{.TaskID = 1});
  EXPECT_EQ(values.MoneyCoin, coins + 1000);
  // A claimed task stays in the list with status -1, which keeps its reward from being paid again
  // and makes the query below answer 0.
  EXPECT_EQ(entry(1).Status, -1);
  client->ask(CSTaskGetRewardWraper{.TaskID = 1});
  EXPECT_THAT(client->keys, ElementsAre(SyncKey::RequestSeqNum)) << "claimed once";
  client->ask(CSTaskIsFinishedWraper{.TaskID = 1});
  EXPECT_EQ(client->reply<SCIsTaskFinishedWraper>().value().IsFinished, 0);
}

/*
 * Gives player tests a fresh set of singletons and a real connection between the game's link and a
 * loopback server on the same thread. Messages from the server skip the socket and are handed to
 * the module or the dispatcher, while requests do cross it and are read back with `sent`. The
 * singletons are renewed before and after a test, so no state passes from one to the next.
 */
#pragma once

#include <memory>

#include "Classes/net/GameServer.h"
#include "Classes/player/LogicPlayer.h"
#include "Classes/player/PlayerModule.h"
#include "cscommon/protocol/SyncStream.h"
#include "cscommon/tables/GeneralTables.h"
#include "tests/Classes/framework/RecordingFrontend.h"
#include "tests/Classes/net/LoopbackServer.h"
#include "tests/cscommon/tables/TablesTest.h"

/// Starts a test with a new player, no module bound, and the game link up to a loopback server.
class PlayerTest : public TablesTest {
 protected:
  PlayerTest() {
    renewSingletons();
    m_server.listen();
    GameServer::instance()->doConnect(LoopbackServer::kHost, m_server.port());
    EXPECT_TRUE(pollUntil([] { return GameServer::instance()->isConnected(); }));
  }
  ~PlayerTest() override { renewSingletons(); }

  static LogicPlayer& player() { return *LogicPlayer::instance(); }

  /// Delivers a value as the server would, even if the player holds it already.
  template <typename T>
  void receive(SyncKey key, T SyncedValues::*member, const std::type_identity_t<T>& value) {
    SyncedValues server;
    server.*member = value;
    for (const SyncStream::Item& item : SyncStream::encodeKey(server, key)) {
      // Calls the module directly, so this works even when it was never initialized.
      PlayerModule::instance()->msgSyncData(item.bytes);
    }
  }

  template <typename Reply>
  static void receive(const Reply& reply) {
    // Needs a handler bound to the dispatcher, which a test has to arrange after this fixture's
    // constructor.
    LogicFrame::instance()->getMsgMgr()->triggerMsg(Reply::kKind, reply.toString());
  }

  /// The request that reached the server under this number.
  template <typename Request>
  Request sent(int sequence) {
    const auto arrived = [&] {
      // A later number ends the wait too. If the wanted one was skipped, the loop below finds
      // nothing and a default request is returned.
      return !m_server.requests().empty() && m_server.requests().back().sequence >= sequence;
    };
    EXPECT_TRUE(pollUntil(arrived));
    Request request;
    for (const LoopbackServer::Request& frame : m_server.requests()) {
      if (frame.sequence != sequence) continue;
      EXPECT_EQ(frame.kind, Request::kKind);
      EXPECT_TRUE(request.fromArray(frame.body.data(), frame.body.size()));
    }
    return request;
  }

  RecordingFrontend m_frontend;
  LoopbackServer m_server;

 private:
  bool pollUntil(const std::function<bool()>& done) {
    // Both ends share this thread, so each step must move the server and the client, or one would
    // wait for the other.
    const auto poll = [this] {
      m_server.poll();
      GameServer::instance()->update(0);
    };
    return runUntil(poll, done);
  }

  template <typename T, typename... Arguments>
  static void renew(T* object, Arguments&... arguments) {
    // Rebuilds the object at its old address, so pointers from `instance()` stay usable.
    std::destroy_at(object);
    std::construct_at(object, arguments...);
  }

  static void renewSingletons() {
    MsgMgr& dispatcher = *LogicFrame::instance()->getMsgMgr();
    // Emptied first, so that no handler of the old objects outlives them.
    dispatcher = {};
    renew(GameServer::instance(), dispatcher);
    renew(LogicPlayer::instance());
    renew(PlayerModule::instance());
  }
};

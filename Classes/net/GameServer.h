#pragma once

#include <functional>
#include <set>
#include <vector>

#include "Classes/net/ServerLink.h"

/// The link to the game server. A request that finds the connection down is queued and starts a
/// reconnect, which replays the last login; so does a drop while an answer is owed. The queue goes
/// out once the server has confirmed that login and said which requests it handled: those it did
/// not handle go again, once, in order, with their own numbers.
class GameServer : public ServerLink {
 public:
  static GameServer* instance();
  explicit GameServer(MsgMgr& dispatcher) : ServerLink(dispatcher, frame::kMaxReplySize) {}

  /// Keeps the address for reconnects. False when the connect failed at once.
  bool doConnect(const std::string& host, uint16_t port);
  /// Closes the connection and gives up a reconnect. Queued requests stay queued.
  void doDisconnect();
  /// Starts a reconnect, if there is a login to replay. True when it has connected already.
  bool doReconnect();
  /// The listener runs when a fresh login is lost: its connect failed, or the link closed before
  /// the server answered it. Nothing reconnects for a login that the server never took.
  void onLoginLost(std::function<void()> listener) { m_onLoginLost = std::move(listener); }
  /// Whether a fresh login has been sent or queued and the server has not confirmed it.
  bool isFreshLoginOwed() const { return m_freshLoginOwed; }
  /// The server confirmed the fresh login: from now on a drop reconnects.
  void freshLoginConfirmed() { m_freshLoginOwed = false; }
  /// Gives up the fresh login: closes the link and forgets it and every request held for it.
  /// Returns the numbers of those requests, whose waits the caller ends.
  std::vector<uint16_t> abandonLogin();
  /// The listener runs when the server takes the connection but not the replayed login: it closed
  /// the link after the login three times running, or left it unanswered for 30 seconds.
  void onReconnectLost(std::function<void()> listener) { m_onReconnectLost = std::move(listener); }
  /// Gives up a reconnect whose login the server turned away: closes the link and forgets every
  /// request held for it, which counts as handled with its reply lost, so that no screen sends it
  /// again unasked and each comes back to what the player state says. The login stays, and the
  /// next request tries the reconnect anew. Returns the numbers of those requests, whose waits the
  /// caller ends.
  std::vector<uint16_t> abandonReconnect();

  /// Sends the request or queues it. False only when it is too long to be sent at all.
  template <typename Request>
  bool sendMsg(uint16_t sequence, const Request& request) {
    return sendMsg(Request::kKind, sequence, request.toString());
  }
  bool sendMsg(uint16_t kind, uint16_t sequence, std::string_view body);

  /// Advances a connect and hands at most one message to the dispatcher.
  void update(float dt);
  /// Unpacks one whole frame and hands it to the dispatcher. A corrupt one is dropped.
  void dispatchFrame(std::string_view bytes);

  /// A fresh login starts: nothing queued for an earlier one will be sent.
  void SetReLoginSucc();
  /// The server confirmed the login: the requests held back for it go out. False when, after a
  /// reconnect, the server has not said which requests it handled: the caller asks it for the
  /// player's data, and they go out once that has come (`playerDataSynced`).
  bool setReloginSucc();
  /// False from the start of a reconnect until the server has confirmed the replayed login.
  bool isLoggedIn() const { return m_loggedIn; }

  /// The server has handled every request up to this one. Returns the numbers of the requests that
  /// this answers, oldest first; none when it names no request in flight.
  std::vector<uint16_t> requestHandled(uint16_t sequence);
  /// Whether the server handled this request on a connection that was cut before it said so: its
  /// changes came with the player's data, but its typed replies may never come.
  bool wasReplyLost(uint16_t sequence) const { return m_repliesLost.contains(sequence); }
  /// The server has sent the player's data whole.
  void playerDataSynced();
  /// Whether a request waits to go out or for its answer.
  bool isAnswerOwed() const { return !m_queue.empty() || !m_unanswered.empty(); }
  /// The listener runs whenever a reconnect has sent its login.
  void onLoginReplayed(std::function<void()> listener) { m_onLoginReplayed = std::move(listener); }

  /// The id that the server gave itself at the last login, or -1.
  int getGameServerId() const { return m_gameServerId; }
  void setGameServerId(int id) { m_gameServerId = id; }

  LinkActivity activity() const override;
  size_t getInBytes() const { return m_inBytes; }
  /// The size of the compressed bodies received, before and after unpacking.
  size_t getRealInCompressBytes() const { return m_inCompressedBytes; }
  size_t getRealInUncompressBytes() const { return m_inUnpackedBytes; }

 protected:
  void onFrameSent(const std::string& bytes) override;

 private:
  struct Sent {
    uint16_t sequence;
    std::string frame;
    /// Sent on a connection that has been cut since.
    bool beforeCut = false;
  };

  void sendQueueOrReconnect();
  void advanceConnect();
  void resumeAfterReconnect();
  void noticeDrop();
  void noticeLostLogin();
  void resendUnanswered();
  void noticeUnansweredReplay(float dt);
  /// Closes the link and takes every request held for it, queued or sent, out of the link.
  std::vector<uint16_t> dropHeldRequests();

  std::string m_host;
  uint16_t m_port = 0;
  std::string m_loginFrame;
  /// From the start of a reconnect until the server confirms its login.
  bool m_reconnectPending = false;
  bool m_loggedIn = true;
  bool m_wasConnected = false;
  /// Sent on this connection or the one before, and not yet said to be handled.
  std::deque<Sent> m_unanswered;
  /// Whether the server has said, since the login was replayed, which requests it handled.
  bool m_toldWhatWasHandled = false;
  /// The player's data was asked for, to learn that; everything else waits for it.
  bool m_askingWhatWasHandled = false;
  /// From a fresh login's request until the server confirms it or the login is given up.
  bool m_freshLoginOwed = false;
  std::function<void()> m_onLoginLost;
  bool m_connectFailureLogged = false;
  std::function<void()> m_onLoginReplayed;
  std::function<void()> m_onReconnectLost;
  /// Logins replayed since the server last confirmed one, and the time left for the last to be.
  int m_replaysUnconfirmed = 0;
  float m_replaySecondsLeft = 0;
  /// Handled requests whose replies the cut may have taken; a number leaves when it is sent again.
  std::set<uint16_t> m_repliesLost;
  int m_gameServerId = -1;

  size_t m_inBytes = 0;
  size_t m_inCompressedBytes = 0;
  size_t m_inUnpackedBytes = 0;
};

/*
 * Runs the download manager against a real HTTP server on the loopback address and a temporary
 * home folder. The fixture points the endpoints at that server, and each update runs on the
 * manager's worker while the test waits for it to stop. Afterwards the tests compare what the
 * panel was told, which resource files were asked for and what lies on disk. The server's handlers
 * run on other threads, so its texts and its record of downloads are shared under a lock.
 */
#include "Classes/net/DownloadMgr.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include "Classes/device/GameServerData.h"
#include "Classes/framework/ThreadLock.h"
#include "Classes/net/ResourceUpdate.h"
#include "tests/Classes/device/TemporaryHome.h"
#include "tests/Classes/net/LoopbackServer.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Serves texts by path, and an error page for any other.
class WebServer {
 public:
  WebServer() {
    // Each connection ends after one answer, so no idle client keeps a server thread waiting when
    // the server is stopped.
    m_server.set_keep_alive_max_count(1);
    // Announces ten bytes, sends five and then gives up, so the client can see from the length
    // that the body was cut.
    m_server.Get("/cut/announced", [](const auto&, httplib::Response& response) {
      response.set_content_provider(10, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
        sink.write("half!", 5);
        return false;
      });
    });
    // No length is announced here, so the body seems to end normally after five bytes. The
    // shortfall shows up only against the expected size.
    m_server.Get("/cut/silently", [](const auto&, httplib::Response& response) {
      response.set_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        sink.write("half!", 5);
        sink.done();
        return true;
      });
    });
    // Sends 3000 bytes without announcing them, far more than the ten that the test expects.
    m_server.Get("/long/silently", [](const auto&, httplib::Response& response) {
      response.set_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        sink.write(std::string(3000, 'x').data(), 3000);
        sink.done();
        return true;
      });
    });
    // Handlers are tried in the order they were added, so this pattern for every path must come
    // after the three special ones.
    m_server.Get(".*", [this](const auto& request, auto& response) { answer(request, response); });
    m_port = m_server.bind_to_any_port(LoopbackServer::kHost);
    m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    // Stopping a server that does not run yet would have no effect, and the thread would then
    // never be joined. Waiting here rules that out.
    runUntil([] {}, [this] { return m_server.is_running(); });
  }
  ~WebServer() { m_server.stop(); }

  int port() const { return m_port; }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
  }
  void serve(const std::string& path, const std::string& text) {
    const AutoLock lock(m_lock);
    m_texts[path] = text;
  }
  /// The resource files asked for since the last call.
  std::vector<std::string> takeDownloads() {
    const AutoLock lock(m_lock);
    return std::exchange(m_downloads, {});
  }

 private:
  void answer(const httplib::Request& request, httplib::Response& response) {
    const AutoLock lock(m_lock);
    // The prefix has five characters, so "/res/ui/deep/new.txt" is recorded as "ui/deep/new.txt".
    // Files that will get a 404 are recorded too.
    if (request.path.starts_with("/res/")) m_downloads.push_back(request.path.substr(5));
    const bool known = m_texts.contains(request.path);
    response.status = known ? 200 : 404;
    response.set_content(known ? m_texts[request.path] : "error page", "text/plain");
  }

  httplib::Server m_server;
  int m_port = 0;
  ThreadLock m_lock;
  std::map<std::string, std::string> m_texts;
  std::vector<std::string> m_downloads;
  // Must stay the last member: members are destroyed in reverse order, so the thread is joined
  // before the lock, the texts and the server it uses go away.
  std::jthread m_thread;
};

/// Has no lock on purpose: the test reads it only after the worker has said that it stopped.
struct Panel : UpdateListener {
  void setUpdateProgress(float percent) override { percents.push_back(percent); }
  void setUpdateLabel(const std::string& text) override { label = text; }
  void updatedVersion() override { ++endings; }
  void updatePackage(const std::string& url) override { package = url; }

  std::vector<float> percents;
  std::string label;
  int endings = 0;
  std::string package;
};

class Downloads : public testing::Test {
 protected:
  Downloads() {
    GameServerData& endpoints = *GameServerData::instance();
    endpoints.setValue(Endpoint::kUpdateHost, LoopbackServer::kHost);
    endpoints.setValue(Endpoint::kUpdatePort, std::to_string(web.port()));
    endpoints.setValue(Endpoint::kResourceVersions, web.url("/list"));
    endpoints.setValue(Endpoint::kResourceDownloads, web.url("/res/"));
    endpoints.setValue(Endpoint::kServerVersion, web.url("/version"));
    endpoints.setValue(Endpoint::kExpectedServerVersion, "1.0");
    // An empty packaged list makes everything on the server's list new, unless a test writes other
    // contents before it updates.
    home.write("../packaged/res_crc.txt", "");
    engine::Files::setSearchPaths({home.path("../packaged")});
    manager.initialize();
  }

  Panel update() {
    Panel panel;
    // The worker writes to this local panel, so it may be returned only once the worker has ended.
    manager.toUpdateVersion(&panel);
    EXPECT_TRUE(runUntil([] {}, [this] { return !manager.isWorkerRunning(); }));
    return panel;
  }

  TemporaryHome home;
  WebServer web;
  DownloadMgr manager;
};

TEST_F(Downloads, AnUpdateSkipsAHostileNameAndTheNextFetchesOnlyWhatFailed) {
  home.write("../packaged/res_crc.txt", "current.txt,1,4\nui/deep/new.txt,1,4\n");
  home.write("../packaged/ui/deep/new.txt", "packaged");
  home.write("fails.txt", "good");
  // One name leaves the folder, one file is unchanged, one has a newer crc and two are new. No
  // text is served for fails.txt, so it gets the error page. Downloads go by name, not in the
  // order of this list.
  web.serve("/list",
            "../escape.txt,9,4\ncurrent.txt,1,4\nui/deep/new.txt,2,10\nfails.txt,3,20\na.txt,4,10");
  web.serve("/escape.txt", "evil");
  web.serve("/res/a.txt", "aaaaaaaaaa");
  web.serve("/res/ui/deep/new.txt", "downloaded");

  const Panel first = update();
  EXPECT_THAT(web.takeDownloads(), ElementsAre("a.txt", "fails.txt", "ui/deep/new.txt"));
  EXPECT_EQ(first.endings, 1);
  ASSERT_THAT(first.percents, testing::Not(IsEmpty()));
  EXPECT_EQ(first.percents.front(), 0.1f);
  EXPECT_TRUE(std::ranges::is_sorted(first.percents));
  // The three files to fetch have 10, 20 and 10 bytes, 40 in all. Without fails.txt 20 bytes
  // arrive, which makes 50%.
  EXPECT_EQ(first.label, "  20.00/  40.00 50.0%");
  EXPECT_EQ(engine::Files::read("ui/deep/new.txt"), "downloaded");
  EXPECT_EQ(home.read("fails.txt"), "good");
  EXPECT_FALSE(home.read("fails.txt.unfinished"));
  EXPECT_FALSE(home.read("../escape.txt"));
  // The saved list names just what is in place. The failed file is left out, which is why the next
  // update asks for it again and for nothing else.
  EXPECT_EQ(home.read("res_crc.txt"), "current.txt,1,4\r\na.txt,4,10\r\nui/deep/new.txt,2,10\r\n");

  web.serve("/res/fails.txt", std::string(20, 'f'));
  EXPECT_EQ(update().percents.back(), 100);
  EXPECT_THAT(web.takeDownloads(), ElementsAre("fails.txt"));
  EXPECT_EQ(update().endings, 1);
  EXPECT_THAT(web.takeDownloads(), IsEmpty());
}

TEST_F(Downloads, TheListItselfComesLastAndOnlyWhenNothingFailed) {
  // The list names itself with its true size: its first line has 18 bytes and its second 11,
  // together 29.
  const std::string list = "res_crc.txt,5,29\r\nz.txt,1,1\r\n";
  web.serve("/list", list);
  web.serve("/res/res_crc.txt", list);
  update();
  // By name res_crc.txt would come before z.txt. It is held back, and since z.txt fails it is not
  // asked for at all.
  EXPECT_THAT(web.takeDownloads(), ElementsAre("z.txt"));

  web.serve("/res/z.txt", "z");
  update();
  EXPECT_THAT(web.takeDownloads(), ElementsAre("z.txt", "res_crc.txt"));
  // The downloaded list replaces the local one, and then its own entry is added at the end. That
  // leaves the entry there twice with the same values, and the next update finds nothing to do.
  EXPECT_EQ(home.read("res_crc.txt"), list + "res_crc.txt,5,29\r\n");
  update();
  EXPECT_THAT(web.takeDownloads(), IsEmpty());
}

TEST_F(Downloads, AskedToStopTheWorkerEndsAfterItsFileEvenIfThatFailed) {
  struct StoppingPanel : Panel {
    // The stop is asked for at the first progress report, which comes while or before the first
    // file is handled. That file is still asked for, the second is not, and no ending is reported.
    void setUpdateProgress(float) override { stop.request_stop(); }
    std::stop_source stop;
  } panel;
  const auto plan = ResourceList::planUpdate("", "fails,1,1\nnext,1,1");
  ResourceUpdate(home.path(), web.url("/res/"), plan.toFetch, panel)
      .processRequest(panel.stop.get_token());
  EXPECT_THAT(web.takeDownloads(), ElementsAre("fails"));
  EXPECT_EQ(panel.endings, 0);
}

TEST_F(Downloads, ANewPackageOnTheWebReplacesTheResourceUpdate) {
  // The file holds a version and a web address. A higher version with such an address ends the
  // update with a package. The current version, another scheme or a lacking address lets the
  // resource update run to its ending.
  const std::pair<std::string, std::string> cases[] = {
      {"2,https://example.test/game.apk\r\n", "https://example.test/game.apk"},
      {"1,https://example.test/game.apk", ""},
      {"2,file:///etc/passwd", ""},
      {"2", ""}};
  for (const auto& [versionFile, package] : cases) {
    web.serve("/morvane/new_apk.txt", versionFile);
    const Panel panel = update();
    EXPECT_EQ(panel.package, package) << versionFile;
    EXPECT_EQ(panel.endings, package.empty() ? 1 : 0) << versionFile;
  }
}

TEST_F(Downloads, OnlyAVersionThatArrivedAndDiffersIsAMismatch) {
  // Nothing is served yet, so the error page must not be taken for a version. Later the single
  // trailing newline is enough to count as a difference.
  EXPECT_TRUE(manager.check_server_version());
  web.serve("/version", "1.0");
  EXPECT_TRUE(manager.check_server_version());
  web.serve("/version", "1.0\n");
  EXPECT_FALSE(manager.check_server_version());
}

TEST_F(Downloads, AnEndpointIsAWebAddressWithOrWithoutItsScheme) {
  LoopbackServer other;
  other.listen();
  GameServerData::instance()->setValue(Endpoint::kNews,
                                       "gopher://127.0.0.1:" + std::to_string(other.port()));
  EXPECT_EQ(manager.getServerNews(), "");
  // Takes in any connection that was made, so the empty bytes show that nothing was sent over the
  // foreign scheme.
  other.poll();
  EXPECT_EQ(other.bytes(), "");

  web.serve("/news", "Welcome");
  GameServerData::instance()->setValue(Endpoint::kNews,
                                       "127.0.0.1:" + std::to_string(web.port()) + "/news");
  EXPECT_EQ(manager.getServerNews(), "Welcome");
}

TEST_F(Downloads, NothingButAWholeAnswerFromTheWebReplacesAFile) {
  // The first server has a port but does not listen, so connections are refused. The second
  // listens but never answers, so a client connects and then waits in vain.
  LoopbackServer refusing, silent;
  silent.listen();
  // Exactly the ten bytes that are expected, so the size cannot be what makes the file source
  // fail.
  home.write("../packaged/local", "0123456789");
  const std::pair<std::string, std::string> sources[] = {
      {web.url("/cut/"), "announced"},
      {web.url("/cut/"), "silently"},
      {web.url("/long/"), "silently"},
      {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/", "down"},
      {"http://127.0.0.1:" + std::to_string(silent.port()) + "/", "stalled"},
      {"file://" + home.path("../packaged/"), "local"}};

  CurlDownload http(1s);
  ASSERT_TRUE(http.initialize());
  for (const auto& [baseUrl, name] : sources) {
    // Each name starts with good contents, so a download that wrote straight to its target would
    // show up below.
    home.write(name, "good");
    EXPECT_FALSE(http.doDownload(home.path(), baseUrl, {.name = name, .size = 10}, [](int64_t) {}));
    EXPECT_EQ(home.read(name), "good") << name;
  }
}

}  // namespace

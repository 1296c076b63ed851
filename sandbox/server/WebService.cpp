/*
 * Serves text pages and made-up downloads over HTTP, on threads of its own. Pages are texts kept
 * by path, which the setters replace; a download is generated from its size. m_mutex guards the
 * pages, the resources and the fetch counts, so other threads can change what is served at any
 * time, and m_offered wakes the requests that wait for a held file.
 */
#include "sandbox/server/WebService.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>

namespace sandbox {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr const char* kVersion = "1.0.0";
constexpr int kNewerPackageVersion = 2;
// A request for a held file keeps its thread until the file is released; with two threads the
// pages still answer while one such request waits.
constexpr int kThreads = 2;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

constexpr const char* kServerListPath = "/servers.xml";
constexpr const char* kNewsPath = "/news.txt";
constexpr const char* kVersionPath = "/version.txt";
constexpr const char* kPackagePath = "/morvane/new_apk.txt";
constexpr const char* kResourceListPath = "/res_crc.txt";
constexpr const char* kResourcePath = "/res/";

// All seven lead to the same game server and the same players.
constexpr std::string_view kServerNames[] = {"Ashford",   "Briarwood", "Coldwater", "Dunmere",
                                             "Eastwatch", "Foxhollow", "Greyhaven"};

std::string serverList(uint16_t loginPort, uint16_t gamePort, int count) {
  std::string xml = fmt::format("<login loginserver=\"{}:{}\"/>\n", kHost, loginPort);
  // Ids start at 1, so a count of 2 lists Ashford and Briarwood, 0 leaves only the login line, and
  // more than seven lists them all.
  for (int id = 1; const std::string_view name : kServerNames) {
    if (id > count) break;
    xml +=
        fmt::format(R"(<server distid="{}" name="{}" gameserver="{}:{}" version="1" status="11"/>)",
                    id++, name, kHost, gamePort);
    xml += '\n';
  }
  return xml;
}

}  // namespace

WebService::WebService(uint16_t loginPort, uint16_t gamePort)
    : m_loginPort(loginPort),
      m_gamePort(gamePort),
      m_pages{{kServerListPath, serverList(loginPort, gamePort, std::ssize(kServerNames))},
              {kVersionPath, kVersion},
              {kNewsPath, ""},
              {kPackagePath, ""},
              {kResourceListPath, ""}},
      m_http(std::make_unique<httplib::Server>()) {
  // The library deletes the pool.
  m_http->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kThreads).release(); };
  m_http->set_tcp_nodelay(true);
  // One request per connection, so that an idle client does not keep one of the few threads.
  m_http->set_keep_alive_max_count(1);
  // Without the library's SO_REUSEPORT, two sandboxes can never be given the same port.
  m_http->set_socket_options([](socket_t) {});
  m_http->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    get(request.path, response);
  });
  // Binding is a step of its own so that the port is known when the constructor returns, while
  // listen_after_bind(), which blocks, goes to the thread.
  m_port = m_http->bind_to_any_port(kHost);
  if (m_port < 0) throw std::runtime_error("no free port for HTTP");
  m_thread = std::thread([this] { m_http->listen_after_bind(); });
  // A stop before the server runs would be lost.
  while (!m_http->is_running()) std::this_thread::yield();
}

WebService::~WebService() {
  std::unique_lock lock(m_mutex);
  // Set under the lock, so that a request about to wait cannot miss it. Without it a held request
  // would keep its thread waiting, and the join below would never end.
  m_stopping = true;
  lock.unlock();
  m_offered.notify_all();
  m_http->stop();
  m_thread.join();
}

std::string WebService::endpoints() const {
  constexpr std::string_view kPattern = R"({{"entities": [
  {{"entity1": {{
    "SERVER_LIST_URL": "{0}{1}",
    "RES_VERSION_URL": "{0}{2}",
    "RES_DOWNLOAD_URL": "{0}{3}",
    "SERVER_XIAOXI": "{0}{4}",
    "SERVER_VERSION_URL": "{0}{5}",
    "SERVER_VERSION": "{6}",
    "UPDATE_HOST": "{7}",
    "UPDATE_PORT": {8},
    "PAY_HOST": "{7}"
  }}}},
  {{"entity2": {{"GAME_EXIT": 0, "ANYSDK_PLATFORM": 0}}}}
]}}
)";
  // The version given here is always kVersion, as setVersion() changes only the page.
  return fmt::format(kPattern, fmt::format("http://{}:{}", kHost, m_port), kServerListPath,
                     kResourceListPath, kResourcePath, kNewsPath, kVersionPath, kVersion, kHost,
                     m_port);
}

void WebService::listServers(int count) {
  setPage(kServerListPath, serverList(m_loginPort, m_gamePort, count));
}

void WebService::setNews(const std::string& text) { setPage(kNewsPath, text); }

void WebService::setVersion(const std::string& version) { setPage(kVersionPath, version); }

void WebService::offerPackage(const std::string& address) {
  setPage(kPackagePath, fmt::format("{},{}", kNewerPackageVersion, address));
}

void WebService::offerResource(const std::string& name, int size, Delivery delivery) {
  // A name offered again replaces its entry, and a request waiting for it wakes to check the new
  // delivery.
  const std::lock_guard lock(m_mutex);
  m_resources[name].size = std::max(size, 0);
  m_resources[name].delivery = delivery;

  // A file's content follows from its size, so the size serves as its checksum too.
  std::string& list = m_pages[kResourceListPath] = "";
  // The list is built anew from all files, held and broken ones too. A file "a" of size 300
  // becomes "a,300,300".
  for (const auto& [file, resource] : m_resources) {
    list += fmt::format("{0},{1},{1}\n", file, resource.size);
  }
  m_offered.notify_all();
}

// Counts are kept by full path: an offered file is looked up under kResourcePath, any other name
// directly below the root, so "news.txt" becomes "/news.txt".
int WebService::fetches(const std::string& name) const {
  const std::lock_guard lock(m_mutex);
  const auto found =
      m_fetchesByPath.find((m_resources.contains(name) ? kResourcePath : "/") + name);
  return found != m_fetchesByPath.end() ? found->second : 0;
}

bool WebService::isHolding() const {
  const std::lock_guard lock(m_mutex);
  // Once a file is released, isAwaited stays set until the waiting thread wakes, so the delivery
  // is tested as well.
  return std::ranges::any_of(m_resources, [](const auto& entry) {
    return entry.second.isAwaited && entry.second.delivery == Delivery::Held;
  });
}

void WebService::setPage(const std::string& path, const std::string& text) {
  const std::lock_guard lock(m_mutex);
  m_pages[path] = text;
}

void WebService::get(const std::string& path, httplib::Response& response) {
  std::unique_lock lock(m_mutex);
  // Counted before the look-up, so a fetch that ends in 404 or is still held counts too.
  ++m_fetchesByPath[path];
  if (m_pages.contains(path)) return response.set_content(m_pages[path], "text/plain");

  const auto entry = std::ranges::find(m_resources, path,
                                       [](const auto& each) { return kResourcePath + each.first; });
  if (entry == m_resources.end()) {
    response.status = kNotFound;
    return;
  }
  Resource& resource = entry->second;
  resource.isAwaited = true;
  // The wait gives up m_mutex, so offerResource() can get in and release the file. When the
  // service stops, a file still held is answered with the error page.
  m_offered.wait(lock, [&] { return m_stopping || resource.delivery != Delivery::Held; });
  resource.isAwaited = false;

  const bool isWhole = resource.delivery == Delivery::Whole;
  if (!isWhole) response.status = kServerError;
  response.set_content(isWhole ? std::string(resource.size, 'x') : "error page", "text/plain");
}

}  // namespace sandbox

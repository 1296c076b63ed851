#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Response;
}  // namespace httplib

namespace sandbox {

/// The operator's web server: the server list, the news, the versions and the resource downloads.
/// It answers on threads of its own.
class WebService {
 public:
  /// How the download of a resource goes: a held one stalls until it is offered anew.
  enum class Delivery { Whole, Broken, Held };

  WebService(uint16_t loginPort, uint16_t gamePort);
  ~WebService();

  /// The endpoints file that leads a client here.
  std::string endpoints() const;
  uint16_t port() const { return static_cast<uint16_t>(m_port); }

  /// Lists only the oldest `count` of the seven servers.
  void listServers(int count);
  void setNews(const std::string& text);
  void setVersion(const std::string& version);
  void offerPackage(const std::string& address);
  void offerResource(const std::string& name, int size, Delivery delivery);
  /// How often a client has asked for the resource or the page of that name.
  int fetches(const std::string& name) const;
  /// Whether a client is waiting for a held resource.
  bool isHolding() const;

 private:
  struct Resource {
    int size = 0;
    Delivery delivery = Delivery::Whole;
    bool isAwaited = false;
  };

  void setPage(const std::string& path, const std::string& text);
  void get(const std::string& path, httplib::Response& response);

  const uint16_t m_loginPort;
  const uint16_t m_gamePort;

  mutable std::mutex m_mutex;
  std::condition_variable m_offered;
  std::map<std::string, std::string> m_pages;
  std::map<std::string, Resource> m_resources;
  std::map<std::string, int> m_fetchesByPath;
  bool m_stopping = false;

  std::unique_ptr<httplib::Server> m_http;
  int m_port;
  std::thread m_thread;
};

}  // namespace sandbox

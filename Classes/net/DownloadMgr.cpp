#include "Classes/net/DownloadMgr.h"

#include <system_error>

#include "Classes/device/GameServerData.h"
#include "Classes/framework/Log.h"
#include "Classes/net/ResourceUpdate.h"
#include "Classes/net/XmlServerListMap.h"
#include "cscommon/base/ValueOpt.h"
#include "engine/Files.h"
#include "platform/AtomicFile.h"
#include "platform/DiskFile.h"
#include "platform/WebAddress.h"

namespace {

constexpr int kOwnPackageVersion = 1;
constexpr std::string_view kDefaultUpdatePort = "8080";

std::string setting(std::string_view key) { return GameServerData::instance()->getValue(key); }

}  // namespace

DownloadMgr* DownloadMgr::instance() {
  static DownloadMgr manager;
  return &manager;
}

void DownloadMgr::initialize() {
  m_folder = engine::Files::writablePath();
  engine::Files::prependSearchPath(m_folder);
}

void DownloadMgr::finalize() {
  stopWorker();
  m_http.finalize();
}

bool DownloadMgr::check_server_version() {
  const std::string version = fetchEndpoint(Endpoint::kServerVersion);
  if (version.empty() || version == setting(Endpoint::kExpectedServerVersion)) return true;
  Log::debug(" 版本不一致 ");
  return false;
}

void DownloadMgr::getServerList() {
  const std::string xml = fetchEndpoint(Endpoint::kServerList);
  if (xml.empty()) Log::error("get server list failed.");
  if (!XmlServerListMap::instance()->initialize(xml)) {
    Log::error("server xml list initialize failed.");
  }
}

std::string DownloadMgr::getServerNews() { return fetchEndpoint(Endpoint::kNews); }

void DownloadMgr::toUpdateVersion(UpdateListener* listener) {
  stopWorker();
  if (const auto url = newPackageUrl()) {
    listener->updatePackage(*url);
    return;
  }

  const auto plan =
      ResourceList::planUpdate(readLocalList(), fetchEndpoint(Endpoint::kResourceVersions));
  for (const std::string& name : plan.refusedNames) {
    Log::error("resource \"{}\" is skipped: its name is not safe.", name);
  }
  if (plan.toFetch.empty()) {
    listener->updatedVersion();
    return;
  }
  AtomicFile::replace(m_folder + std::string(ResourceList::kFileName),
                      ResourceList::print(plan.current));
  startWorker(plan.toFetch, *listener);
}

void DownloadMgr::stopWorker() {
  if (!m_worker.joinable()) return;
  m_worker.request_stop();
  m_worker.join();
}

std::string DownloadMgr::fetchEndpoint(std::string_view key) {
  return m_http.getUrlString(setting(key));
}

std::optional<std::string> DownloadMgr::newPackageUrl() {
  const std::string host = setting(Endpoint::kUpdateHost);
  if (host.empty()) return std::nullopt;
  const std::string port = setting(Endpoint::kUpdatePort);
  const std::string line = m_http.getUrlString(fmt::format(
      "http://{}:{}/morvane/new_apk.txt", host, port.empty() ? kDefaultUpdatePort : port));

  const auto fields = ValueOpt::split(line, ",");
  if (fields.size() < 2 || ValueOpt::convert<int>(fields[0]) <= kOwnPackageVersion) {
    return std::nullopt;
  }
  // The first word, so that the line's break does not become part of the address.
  const auto url = ValueOpt::convert<std::string>(fields[1]);
  return isWebAddress(url) ? std::optional(url) : std::nullopt;
}

std::string DownloadMgr::readLocalList() const {
  const std::string name(ResourceList::kFileName);
  const auto downloaded = readDiskFile(m_folder + name);
  return downloaded ? *downloaded : engine::Files::read(name).value_or("");
}

void DownloadMgr::startWorker(const ResourceList::ByName& files, UpdateListener& listener) {
  ResourceUpdate update(m_folder, setting(Endpoint::kResourceDownloads), files, listener);
  m_workerRunning = true;
  try {
    m_worker = std::jthread([this, update = std::move(update)](std::stop_token stop) mutable {
      update.processRequest(stop);
      m_workerRunning = false;
    });
  } catch (const std::system_error&) {
    m_workerRunning = false;
    listener.updatedVersion();
  }
}

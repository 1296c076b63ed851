#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include "Classes/net/CurlDownload.h"
#include "Classes/net/ResourceList.h"
#include "Classes/net/UpdateListener.h"
#include "cscommon/base/NonCopyable.h"

/// The client's HTTP side: the version check, the server list, the news and the resource update.
/// Only the update's downloads run on a worker; everything else blocks until it has its answer.
class DownloadMgr : public qo::NonCopyable {
 public:
  static DownloadMgr* instance();
  ~DownloadMgr() override { stopWorker(); }

  /// Puts the writable folder first among the search paths, so that downloads win over packaged
  /// files. HTTP is opened by the first request.
  void initialize();
  void finalize();

  /// False only when the server names a version other than the expected one.
  bool check_server_version();
  /// Fills `XmlServerListMap`.
  void getServerList();
  /// Empty when there is none or the fetch failed.
  std::string getServerNews();

  /// Reports a new package, or starts fetching the changed files, or reports the end at once.
  /// Call `stopWorker` before the listener goes away.
  void toUpdateVersion(UpdateListener* listener);
  /// Waits for the worker to finish its current file. After that the listener hears nothing more.
  void stopWorker();
  /// False once the worker has made its last call to the listener.
  bool isWorkerRunning() const { return m_workerRunning; }

 private:
  std::string fetchEndpoint(std::string_view key);
  std::optional<std::string> newPackageUrl();
  std::string readLocalList() const;
  void startWorker(const ResourceList::ByName& files, UpdateListener& listener);

  CurlDownload m_http;
  std::string m_folder;
  std::atomic<bool> m_workerRunning = false;
  std::jthread m_worker;
};

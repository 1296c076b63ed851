#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Classes/net/ResourceList.h"

/// Blocking GETs over http and https, for one thread at a time. An address without a scheme is an
/// http one. A transfer succeeds only with status 200, and fails when it stalls.
class CurlDownload {
 public:
  /// Gets the number of bytes received so far.
  using Progress = std::function<void(int64_t received)>;

  explicit CurlDownload(std::chrono::seconds stallTimeout = std::chrono::seconds(10))
      : m_stallTimeout(stallTimeout) {}

  /// Opens HTTP, which the first transfer does otherwise. False when it is not available.
  bool initialize();
  void finalize() { m_handle.reset(); }

  /// The whole body; empty on any failure.
  std::string getUrlString(const std::string& url);

  /// Fetches `baseUrl` + name into `folder` + name, making the folders between. On any failure,
  /// a body longer than the listed size among them, the file that was there stays as it was.
  bool doDownload(const std::string& folder, const std::string& baseUrl, const ResT& file,
                  const Progress& progress);

 private:
  /// Takes the next bytes of a body; false ends the transfer as failed.
  using Receiver = std::function<bool(std::string_view bytes)>;

  struct Cleanup {
    void operator()(void* handle) const;
  };

  /// A time limit of zero is none.
  bool get(const std::string& url, std::chrono::seconds timeLimit, Receiver receiver);
  bool lastBodyDeclaredItsLength() const;

  std::chrono::seconds m_stallTimeout;
  std::unique_ptr<void, Cleanup> m_handle;
};

#include "Classes/net/CurlDownload.h"

#include <curl/curl.h>

#include <filesystem>
#include <optional>

#include "engine/SharedLibrary.h"
#include "platform/AtomicFile.h"

namespace {

using namespace std::chrono_literals;

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kHttpOk = 200;

// Texts are fetched on the engine's thread and held in memory, so they get limits that files do
// not.
constexpr auto kTextTimeLimit = 60s;
constexpr size_t kMaxTextSize = 16 << 20;

/// The functions of libcurl. It is opened at the first transfer, so that the game's first screen
/// does not wait for it and the many libraries that it brings.
struct Curl {
  decltype(&curl_easy_init) init;
  decltype(&curl_easy_cleanup) cleanup;
  decltype(&curl_easy_reset) reset;
  decltype(&curl_easy_setopt) setopt;
  decltype(&curl_easy_perform) perform;
  decltype(&curl_easy_getinfo) getinfo;

  /// Null when the library or one of its functions is missing; then nothing is fetched.
  static const Curl* functions() {
    static const std::optional<Curl> found = [] {
      static const engine::SharedLibrary library("libcurl.so.4");
      const Curl curl{
          .init = library.find<decltype(curl_easy_init)>("curl_easy_init"),
          .cleanup = library.find<decltype(curl_easy_cleanup)>("curl_easy_cleanup"),
          .reset = library.find<decltype(curl_easy_reset)>("curl_easy_reset"),
          .setopt = library.find<decltype(curl_easy_setopt)>("curl_easy_setopt"),
          .perform = library.find<decltype(curl_easy_perform)>("curl_easy_perform"),
          .getinfo = library.find<decltype(curl_easy_getinfo)>("curl_easy_getinfo"),
      };
      const bool isWhole =
          curl.init && curl.cleanup && curl.reset && curl.setopt && curl.perform && curl.getinfo;
      return isWhole ? std::optional(curl) : std::nullopt;
    }();
    return found ? &*found : nullptr;
  }
};

size_t passToReceiver(char* bytes, size_t, size_t size, void* context) {
  const auto& receiver = *static_cast<std::function<bool(std::string_view)>*>(context);
  return receiver({bytes, size}) ? size : 0;
}

}  // namespace

// A handle exists only where the functions were found.
void CurlDownload::Cleanup::operator()(void* handle) const { Curl::functions()->cleanup(handle); }

bool CurlDownload::initialize() {
  const Curl* curl = Curl::functions();
  m_handle.reset(curl ? curl->init() : nullptr);
  return m_handle != nullptr;
}

std::string CurlDownload::getUrlString(const std::string& url) {
  std::string text;
  const bool arrived = get(url, kTextTimeLimit, [&text](std::string_view bytes) {
    text += bytes;
    return text.size() <= kMaxTextSize;
  });
  return arrived ? text : std::string();
}

bool CurlDownload::doDownload(const std::string& folder, const std::string& baseUrl,
                              const ResT& file, const Progress& progress) {
  const std::filesystem::path path = folder + file.name;
  std::error_code noticedOnOpening;
  std::filesystem::create_directories(path.parent_path(), noticedOnOpening);
  AtomicFile target(path);
  if (!target.isOpen()) return false;

  int64_t received = 0;
  progress(received);
  const bool arrived = get(baseUrl + file.name, 0s, [&](std::string_view bytes) {
    received += std::ssize(bytes);
    progress(received);
    // More than the list promised is not the file it names.
    return received <= file.size && target.write(bytes);
  });
  // Without a declared length a cut connection looks like the end; only the listed size can tell.
  const bool isWhole = arrived && (lastBodyDeclaredItsLength() || received >= file.size);
  return isWhole && target.commit();
}

bool CurlDownload::get(const std::string& url, std::chrono::seconds timeLimit, Receiver receiver) {
  if (!m_handle && !initialize()) return false;
  CURL* handle = m_handle.get();
  const Curl& curl = *Curl::functions();

  curl.reset(handle);
  curl.setopt(handle, CURLOPT_URL, url.c_str());
  curl.setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
  curl.setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl.setopt(handle, CURLOPT_FAILONERROR, 1L);
  curl.setopt(handle, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl.setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeLimit.count()));
  curl.setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl.setopt(handle, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_stallTimeout.count()));
  curl.setopt(handle, CURLOPT_WRITEFUNCTION, passToReceiver);
  curl.setopt(handle, CURLOPT_WRITEDATA, &receiver);
  if (curl.perform(handle) != CURLE_OK) return false;

  long status = 0;
  curl.getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  return status == kHttpOk;
}

bool CurlDownload::lastBodyDeclaredItsLength() const {
  curl_off_t length = -1;
  Curl::functions()->getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length >= 0;
}

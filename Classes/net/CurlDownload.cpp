#include "Classes/net/CurlDownload.h"

#include <curl/curl.h>

#include <filesystem>

#include "platform/AtomicFile.h"

namespace {

using namespace std::chrono_literals;

constexpr long kConnectTimeoutSeconds = 10;
constexpr long kHttpOk = 200;

// Texts are fetched on the engine's thread and held in memory, so they get limits that files do
// not.
constexpr auto kTextTimeLimit = 60s;
constexpr size_t kMaxTextSize = 16 << 20;

size_t passToReceiver(char* bytes, size_t, size_t size, void* context) {
  const auto& receiver = *static_cast<std::function<bool(std::string_view)>*>(context);
  return receiver({bytes, size}) ? size : 0;
}

}  // namespace

void CurlDownload::Cleanup::operator()(void* handle) const { curl_easy_cleanup(handle); }

bool CurlDownload::initialize() {
  m_handle.reset(curl_easy_init());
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
  CURL* curl = m_handle.get();
  if (!curl) return false;

  curl_easy_reset(curl);
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeLimit.count()));
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(m_stallTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, passToReceiver);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &receiver);
  if (curl_easy_perform(curl) != CURLE_OK) return false;

  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  return status == kHttpOk;
}

bool CurlDownload::lastBodyDeclaredItsLength() const {
  curl_off_t length = -1;
  curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  return length >= 0;
}

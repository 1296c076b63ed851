#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "Classes/net/CurlDownload.h"
#include "Classes/net/ResourceList.h"
#include "Classes/net/UpdateListener.h"

/// A number of bytes as the update panel shows it, such as "  1.50M".
std::string FormatFlux(int64_t bytes);

/// The download worker's job: fetches files one at a time and enters each that arrived in the local
/// version list. A file that failed stays out of the list, so the next start fetches it again.
class ResourceUpdate {
 public:
  ResourceUpdate(std::string folder, std::string baseUrl, const ResourceList::ByName& files,
                 UpdateListener& listener);

  /// Asked to stop, it ends after the current file and does not tell the listener.
  void processRequest(const std::stop_token& stop);

 private:
  bool fetch(const ResT& file);
  /// True also for an empty file, which needs no break either.
  static bool endsWithBreak(const std::string& path);
  void downloadProgress(int64_t receivedOfCurrentFile);

  std::string m_folder;
  std::string m_baseUrl;
  std::vector<ResT> m_files;
  UpdateListener& m_listener;
  CurlDownload m_http;
  int64_t m_totalBytes = 0;
  int64_t m_downloadedBytes = 0;
};

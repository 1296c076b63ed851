#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// One line of a resource version list: "name,crc,size".
struct ResT {
  std::string name;
  uint32_t crc = 0;
  int size = 0;
  /// The line as it was read, followed by "\r\n".
  std::string line;
};

/// Resource version lists, and what a client must fetch to get from its own to the server's.
namespace ResourceList {

constexpr std::string_view kFileName = "res_crc.txt";

using ByName = std::map<std::string, ResT, std::less<>>;

/// The entries in order, without lines that have too few fields or a number out of range.
std::vector<ResT> parse(std::string_view text);
std::string print(const ByName& entries);

/// Whether a download of that name stays inside the writable folder and off the client's own files.
bool isSafeName(std::string_view name);
/// Whether a download of that name would replace the version list.
bool isTheListItself(std::string_view name);

struct Plan {
  ByName current;  ///< Local files that need no download.
  ByName toFetch;
  std::vector<std::string> refusedNames;
};

Plan planUpdate(std::string_view localList, std::string_view serverList);

}  // namespace ResourceList

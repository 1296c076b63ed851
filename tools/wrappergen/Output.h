#pragma once

#include <map>
#include <string>

#include "tools/wrappergen/Schema.h"

namespace wrappergen {

/// The text of every generated file, by file name.
std::map<std::string, std::string> generateFiles(const Schema& schema);

}  // namespace wrappergen

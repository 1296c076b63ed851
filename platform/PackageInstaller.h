#pragma once

#include <functional>
#include <string>

/// Hands the address of a new application package to whatever installs it. The stand-in only shows
/// the address on the console.
namespace PackageInstaller {

using Installer = std::function<void(const std::string& address)>;

/// Replaces the stand-in; an empty function brings it back.
void setInstaller(Installer installer);

/// False, with nothing handed on, unless the address is an http or https one.
bool install(const std::string& address);

}  // namespace PackageInstaller

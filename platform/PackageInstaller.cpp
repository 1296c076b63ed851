/*
 * An address that passes the http or https check goes to the installer set last, or to the log
 * when there is none; others are refused.
 */
#include "platform/PackageInstaller.h"

#include <spdlog/spdlog.h>

#include "platform/WebAddress.h"

namespace PackageInstaller {
namespace {

Installer g_installer;

}  // namespace

void setInstaller(Installer installer) { g_installer = std::move(installer); }

bool install(const std::string& address) {
  if (!isWebAddress(address)) return false;
  if (g_installer) {
    g_installer(address);
  } else {
    spdlog::info("A new version can be downloaded from {}", address);
  }
  return true;
}

}  // namespace PackageInstaller

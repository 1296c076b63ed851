/*
 * Checks that install hands on http and https addresses, in either letter case, and drops the
 * rest.
 */
#include "platform/PackageInstaller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(PackageInstaller, IsHandedWebAddressesOnly) {
  std::vector<std::string> handed;
  PackageInstaller::setInstaller([&](const std::string& address) { handed.push_back(address); });
  for (const char* address : {"", "http", "file:///a", "intent://a", "HTTP://a", "https://b"}) {
    PackageInstaller::install(address);
  }
  // The installer refers to a local list, so it is taken out before that list goes.
  PackageInstaller::setInstaller({});
  EXPECT_THAT(handed, testing::ElementsAre("HTTP://a", "https://b"));
}

}  // namespace

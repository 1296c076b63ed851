#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "cscommon/base/Host.h"
#include "cscommon/lookups/CellMapTableUtil.h"
#include "cscommon/lookups/CheckpointTableUtil.h"
#include "cscommon/lookups/CorpsTableUtil.h"
#include "cscommon/lookups/DmgrateTableUtil.h"
#include "cscommon/lookups/EquiptrainTableUtil.h"
#include "cscommon/lookups/SkillTableUtil.h"
#include "cscommon/tables/Catalogue.h"

/// Starts a test with empty tables, which it fills with `assign`, and with a host of its own: files
/// in memory, a clock that stands still, and a record of the errors.
class TablesTest : public testing::Test {
 protected:
  TablesTest() {
    clearTables();
    cscommon::host().readFile = [this](const std::string& path) {
      return m_files.contains(path) ? std::optional(m_files[path]) : std::nullopt;
    };
    cscommon::host().showError = [this](std::string_view text, std::string_view) {
      m_shown.emplace_back(text);
    };
    cscommon::host().logError = [this](std::string_view text) { m_logged.emplace_back(text); };
    cscommon::host().now = [this] { return m_now; };
  }

  ~TablesTest() override {
    clearTables();
    cscommon::host() = m_realHost;
  }

  /// Makes the lookups that keep an index see the rows assigned since.
  static void reindex() {
    CellMapTableUtil::instance()->initialize();
    CheckpointTableUtil::instance()->initialize();
    CorpsTableUtil::instance()->initialize();
    DmgrateTableUtil::instance()->initialize();
    EquiptrainTableUtil::instance()->initialize();
    SkillTableUtil::instance()->initialize();
  }

  const cscommon::Host m_realHost = cscommon::host();
  std::map<std::string, std::string> m_files;
  std::vector<std::string> m_shown;
  std::vector<std::string> m_logged;
  int64_t m_now = 1'700'000'000;

 private:
  static void clearTables() {
    for (const table::Entry& entry : table::catalogue()) entry.clear();
    reindex();
  }
};

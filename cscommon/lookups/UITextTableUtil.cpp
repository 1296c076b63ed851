/*
 * Fetches a text by its key and reports a missing row to the hook, if set.
 */
#include "cscommon/lookups/UITextTableUtil.h"

#include "cscommon/tables/GeneralTables.h"

std::string UITextTableUtil::getText(std::string_view key) {
  const UITextElement& row = UITextTable::instance()->getUITextElement(key);
  if (!row.valid && onUnknownKey) onUnknownKey(key);
  return std::string(row.SCRIPT);
}

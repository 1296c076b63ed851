#include "cscommon/lookups/UITextTableUtil.h"

#include "cscommon/tables/GeneralTables.h"

std::string UITextTableUtil::getText(std::string_view key) {
  return UITextTable::instance()->getUITextElement(key).SCRIPT;
}

#pragma once

#include "cscommon/tables/DeclareTable.h"

// Texts, settings, the newcomer's guide and the word lists.
// clang-format off

/// Every text that the player sees, by its key. Read it through UITextTableUtil.
SIXFOLD_TABLE(UIText, "uitext", ID,
  (string, ID) (string, SCRIPT)
);

/// Texts by number. Only loaded.
SIXFOLD_TABLE(Text, "text", ID,
  (int, ID) (string, SCRIPT)
);

/// The numbers that tune the rules and have no table of their own. Read them through TableUtil.
SIXFOLD_TABLE(Optional, "optional", NUMBER,
  (int, NUMBER) (string, DES) (int, VALUE)
);

/// Which checkpoint belongs to which map. Only loaded.
SIXFOLD_TABLE(Associated, "associated", NUMID,
  (int, NUMID) (int, MAPID) (int, CHECKPOINTID)
);

/// The steps of the newcomer's guide, tried in key order.
SIXFOLD_TABLE(NewGuide, "newguide", GUIDEID,
  (int, GUIDEID)
  (int, TRIGGERTYPE)  // in the hub: 1 a building, otherwise a menu entry
  (string, TRIGGERPARA)  // the screen
  (int, CONDITIONTYPE)  // 1 the state of a guide step, 2 the state of a task
  (int, CONDITIONPARA1)  // the wanted state
  (int, CONDITIONPARA2) (int, CONDITIONPARA3)  // the step's group and number, or the task
  (int, RESULTTYPE)  // 1 a dialog, 2 a pointing hand
  (string, RESULTPARA1)  // the dialog's text, or the widget to point at
  (int, RESULTPARA2)  // not 0: point at the widget's parent
  (int, RESULTPARA3) (int, RESULTPARA4)  // the finger's x and y
  (int, RESULTPARA5) (int, RESULTPARA6)  // this step's group and number
  (string, REMARK1) (string, REMARK2)
);

/// The player level (`CONDITIONS`) at which each feature opens.
SIXFOLD_TABLE(Functionopen, "functionopen", FUNCTIONID,
  (string, FUNCTIONID) (int, CONDITIONS) (string, FUNCTION)
);

/// Spoken guide lines. Only loaded.
SIXFOLD_TABLE(Guide, "guideid", ID,
  (int, ID) (string, SENTENCE) (string, MODEL) (string, SOUND)
);

/// The parts of a random nickname; RandomNickname.h knows which ids are which.
SIXFOLD_TABLE(NameGenerator, "name", ID,
  (int, ID) (string, NAME) (int, SIGN)
);

/// The words that nicknames and chat may not hold.
SIXFOLD_TABLE(SensitiveWords, "sensitivewords", SEQENCEID,
  (int, SEQENCEID) (string, SENSITIVEWORDS)
);

// clang-format on

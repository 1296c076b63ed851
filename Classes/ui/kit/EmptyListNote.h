#pragma once

#include "engine/widgets/ListView.h"

/// Shows the note, a line such as "No receipts." (the layout fragment "empty-note"), while the list
/// has no row, and hides it while it has one, however the rows come and go.
void noteWhenEmpty(engine::ListView& list, engine::Widget& note);

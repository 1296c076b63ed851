#pragma once

#include <functional>

#include "engine/widgets/ListView.h"

/// Replaces the list's rows with the first page of `rowCount` rows, and adds a page each time the
/// list bounces at its far end. `makeRow` is given the row's index.
void fillPageByPage(engine::ListView& list, size_t rowCount, size_t rowsPerPage,
                    std::function<engine::Widget*(size_t index)> makeRow);

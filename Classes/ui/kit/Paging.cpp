/*
 * Fills a list in pages, with the list's own row count as the only record of how far it has got.
 */
#include "Classes/ui/kit/Paging.h"

#include <algorithm>

using namespace engine;

void fillPageByPage(ListView& list, size_t rowCount, size_t rowsPerPage,
                    std::function<Widget*(size_t)> makeRow) {
  const auto addPage = [&list, rowCount, rowsPerPage, makeRow = std::move(makeRow)] {
    // With 25 rows and 10 a page, the calls add rows 0 to 9, 10 to 19 and 20 to 24; after that
    // `first` equals `end` and nothing is added.
    const size_t first = list.rowCount();
    const size_t end = std::min(first + rowsPerPage, rowCount);
    for (size_t index = first; index < end; ++index) list.append(makeRow(index));
  };
  // The old rows must go first, or the first page would start at their count instead of 0.
  list.clear();
  list.onScroll([addPage](ScrollEvent event) {
    if (isAtFarEnd(event)) addPage();
  });
  addPage();
}

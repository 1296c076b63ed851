/*
 * Checks how pictures share the room of texture pages. reserve is static and picks the page
 * itself, returning a place or nothing; release on that page gives the room back. The tests fill a
 * page, free chosen rooms and see from the next places whether neighbouring free room is joined.
 */
#include "engine/draw/TexturePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {

TEST(TexturePageTest, PicturesFillAPageThenTheNextAndTheirRoomIsTakenAgain) {
  // Two across a page and four down.
  std::vector<TexturePage::Place> places;
  // With its frame a picture takes 1002 by 502, so two across and four down need 2004 by 2008, and
  // the ninth goes to another page.
  for (int i = 0; i < 9; ++i) places.push_back(*TexturePage::reserve(1000, 500));
  for (int i = 1; i < 8; ++i) EXPECT_EQ(places[i].page, places[0].page);
  EXPECT_NE(places[8].page, places[0].page);
  EXPECT_EQ(places[1].left, places[0].left + 1002) << "with a pixel of frame on each side";
  EXPECT_EQ(places[2].top, places[0].top + 502);

  const TexturePage::Place freed = places[5];
  // Release takes the position and size of the picture itself, without the frame.
  freed.page->release(freed.left, freed.top, 1000, 500);
  const TexturePage::Place again = *TexturePage::reserve(1000, 500);
  EXPECT_EQ(again.page, freed.page);
  EXPECT_EQ(again.left, freed.left);
  EXPECT_EQ(again.top, freed.top);

  // Room freed side by side takes a wider picture.
  places[6].page->release(places[6].left, places[6].top, 1000, 500);
  places[7].page->release(places[7].left, places[7].top, 1000, 500);
  // Framed, this is 1026 wide, more than either freed room of 1002, so it fits only if the two are
  // joined.
  const TexturePage::Place wide = *TexturePage::reserve(1024, 300);
  EXPECT_EQ(wide.page, places[0].page);
  EXPECT_EQ(wide.top, places[6].top);
  EXPECT_EQ(wide.left, places[6].left);

  // 1024 was accepted above, so this is one pixel past the widest.
  EXPECT_FALSE(TexturePage::reserve(1025, 10)) << "a wide picture has a texture of its own";
  EXPECT_FALSE(TexturePage::reserve(10, 513));
  EXPECT_FALSE(TexturePage::reserve(0, 10));
}

TEST(TexturePageTest, APictureTakesRoomThatSpansFreedRoomsOfDifferentShapes) {
  // Four by four, with their frames, and then an L of three freed at the top.
  std::vector<TexturePage::Place> places;
  for (int i = 0; i < 16; ++i) places.push_back(*TexturePage::reserve(510, 510));
  // Finds a picture by its cell of 512; the 1 is its frame. The result is dereferenced unchecked,
  // so the cell must be among places.
  const auto at = [&](int column, int row) {
    return *std::ranges::find_if(places, [&](const TexturePage::Place& place) {
      return place.left == 512 * column + 1 && place.top == 512 * row + 1;
    });
  };
  for (const auto& [column, row] : {std::pair{1, 0}, {1, 1}, {2, 0}}) {
    const TexturePage::Place freed = at(column, row);
    freed.page->release(freed.left, freed.top, 510, 510);
  }

  // Framed, it needs 1024 by 512: the two top rooms together. Joining the freed rooms of column 1
  // into a tall one must not hide that.
  const TexturePage::Place wide = *TexturePage::reserve(1022, 510);
  EXPECT_EQ(wide.page, places[0].page);
  EXPECT_EQ(wide.left, at(1, 0).left);
  EXPECT_EQ(wide.top, at(1, 0).top);
  // Only the foot of the L is left, and this fills it exactly.
  const TexturePage::Place last = *TexturePage::reserve(510, 510);
  EXPECT_EQ(last.page, places[0].page);
  EXPECT_EQ(last.left, at(1, 1).left);
  EXPECT_EQ(last.top, at(1, 1).top);
  EXPECT_NE(TexturePage::reserve(10, 10)->page, places[0].page) << "the page is full";
}

}  // namespace
}  // namespace engine

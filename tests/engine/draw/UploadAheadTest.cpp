#include <chrono>
#include <numeric>
#include <thread>

#include "engine/draw/PendingImage.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/Texture.h"
#include "tests/engine/draw/DrawingTest.h"

namespace engine {
namespace {

class UploadAhead : public DrawingTest {
 protected:
  UploadAhead() { surface.emplace(Surface::Options{.offscreen = true}); }

  /// Ends frames with that budget until one gives OpenGL something; returns the bytes given.
  static size_t nextUpload(size_t budget) {
    for (int tries = 0; tries < 5000; ++tries) {
      if (const size_t given = Texture::uploadAhead(budget)) return given;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "nothing was decoded";
    return 0;
  }
};

TEST_F(UploadAhead, PicturesWithTheirRoomGoUpWithinTheBudgetOfEachFrameBeforeTheirFirstDraw) {
  writeSquares("small.png", 8, {{kRed, kGreen}, {kBlue, kWhite}});
  writeSquares("wide.png", 10, {std::vector(110, kGreen)});
  writeSquares("later.png", 10, {std::vector(110, kBlue)});
  const auto later = Texture::load("later.png");
  std::shared_ptr<Texture> small;
  std::shared_ptr<Texture> wide;
  {
    const Texture::RoomAhead room;
    small = Texture::load("small.png");
    wide = Texture::load("wide.png");
  }

  // A row of the wide one a frame, which has a texture of its own; the small one, framed on its
  // page, goes whole in one of them.
  const size_t row = 1100 * sizeof(Color);
  std::vector<size_t> frames;
  while ((small->needsUpload() || wide->needsUpload()) && frames.size() < 20) {
    frames.push_back(nextUpload(row));
  }
  EXPECT_EQ(frames.size(), 11u);
  EXPECT_EQ(std::accumulate(frames.begin(), frames.end(), size_t{0}), 18 * 18 * 4 + 10 * row);
  EXPECT_THAT(frames, testing::Each(testing::Le(row)));
  EXPECT_TRUE(later->needsUpload()) << "its room waits for its first draw";

  show(Sprite::create("small.png"));
  show(Sprite::create("wide.png"), {0, 100});
  render();
  EXPECT_EQ(pixel(2, 13), kRed);
  EXPECT_EQ(pixel(13, 2), kWhite);
  EXPECT_EQ(count(kGreen), 8 * 8 + 1024 * 10) << "the surface is 1024 wide";
}

TEST_F(UploadAhead, APictureDrawnBeforeAllOfItIsUpIsDrawnWhole) {
  writeSquares("tall.png", 30, {{kRed}, {kGreen}, {kBlue}});
  writeSquares("wide.png", 10, {std::vector(55, kRed), std::vector(55, kBlue)});
  const Texture::RoomAhead room;
  const auto tall = Texture::load("tall.png");
  const auto wide = Texture::load("wide.png");
  // A row of one of them; the other has its room but no pixels yet.
  nextUpload(sizeof(Color));
  EXPECT_TRUE(tall->needsUpload());
  EXPECT_TRUE(wide->needsUpload());

  show(Sprite::create("tall.png"));
  show(Sprite::create("wide.png"), {0, 100});
  render();
  EXPECT_EQ(count(kRed), 30 * 30 + 550 * 10);
  EXPECT_EQ(count(kGreen), 30 * 30);
  EXPECT_EQ(count(kBlue), 30 * 30 + 550 * 10);
  EXPECT_FALSE(tall->needsUpload());
  EXPECT_FALSE(wide->needsUpload());
}

// As the first frame is: what it draws is decoded where it is drawn, and the rest once it is over.
TEST_F(UploadAhead, PicturesHeldBackAreDecodedWhereTheyAreDrawnAndTheRestOnceStarted) {
  writeSquares("shown.png", 8, {{kRed}});
  writeSquares("later.png", 8, {{kBlue}});
  PendingImage::hold();
  std::shared_ptr<Texture> shown;
  std::shared_ptr<Texture> later;
  {
    const Texture::RoomAhead room;
    shown = Texture::load("shown.png");
    later = Texture::load("later.png");
  }
  // Time enough for a worker to have decoded both, were they not held.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Texture::uploadAhead(Texture::kUploadBudget), 0u);

  const size_t decodedHere = PendingImage::pixelsDecodedOnGameThread();
  show(Sprite::create("shown.png"));
  render();
  EXPECT_EQ(count(kRed), 8 * 8);
  EXPECT_EQ(PendingImage::pixelsDecodedOnGameThread() - decodedHere, 8u * 8u);
  EXPECT_TRUE(later->needsUpload());

  PendingImage::startHeld();
  EXPECT_GT(nextUpload(Texture::kUploadBudget), 0u);
  EXPECT_FALSE(later->needsUpload());
  EXPECT_EQ(PendingImage::pixelsDecodedOnGameThread() - decodedHere, 8u * 8u);
}

}  // namespace
}  // namespace engine

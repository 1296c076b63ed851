/*
 * Runs whole builds from manifest text in a scratch folder and checks what comes out, mostly by
 * loading it through the engine. The fixture writes each manifest to one source file and builds
 * into one output folder, which is also the engine's content root, so "flags/b2.png" names a built
 * picture. Source, output and ledger stay in place between builds of one test, so a later build
 * sees what the earlier ones left.
 */
#include "tools/art/Builder.h"

#include "engine/armature/Armature.h"
#include "engine/draw/FrameAnimation.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/draw/TextBlock.h"
#include "tests/engine/draw/DrawingTest.h"
#include "tools/art/Job.h"

namespace art {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the builder writes is read back through the engine.
class BuilderTest : public DrawingTest {
 protected:
  BuilderTest() {
    // Resolving a file just written reveals the scratch folder. This has to come before the
    // content roots change, because the marker lies outside `output`.
    write("marker", "");
    m_root = std::filesystem::path(*Files::resolve("marker")).parent_path();
    Files::setContentRoots({output("")});
  }

  std::filesystem::path source(std::string_view name) const { return m_root / "source" / name; }
  std::filesystem::path output(std::string_view name) const { return m_root / "output" / name; }

  // Each call overwrites the same manifest, so an entry missing from the new text counts as
  // withdrawn.
  BuildResult buildFrom(const std::string& manifest, const std::string& toolVersion = "1") {
    writeFile(source("pictures/test.txt"), manifest);
    return build(m_root / "source", m_root / "output", toolVersion);
  }

 private:
  std::filesystem::path m_root;
};

TEST_F(BuilderTest, DrawsFamiliesOfMacrosInPlace) {
  EXPECT_THAT(buildFrom(R"(
for name hue in  a red  b #0000ff  # A macro and a colour may be defined further down.
  do for n in 1..2 do flags/{name}{n}.png 40x20 flag {hue} | flag white width=50% size=10 at=-5,-5
define flag hue width=100% as box fill={hue} size={width}x100%
colour red #ff0000
dark.jpg 16 box fill=red-50
)")
                  .problems,
              IsEmpty());

  // A negative position counts from the right and bottom edges, so at=-5,-5 on 40x20 centres the
  // white flag on 35,15. Its width is 50% of size 10, about 32.5 to 37.5, which leaves x=31 blue.
  const Image flag = Image::load("flags/b2.png");
  EXPECT_EQ(flag.size(), (Size{40, 20}));
  EXPECT_EQ(flag.at(35, 15), kWhite);
  EXPECT_EQ(flag.at(31, 15), kBlue);
  EXPECT_EQ(flag.at(35, 5), kBlue);
  EXPECT_EQ(Image::load("flags/a1.png").at(0, 0), kRed);
  EXPECT_THAT(Image::load("dark.jpg").at(8, 8), IsAbout(Color{128, 0, 0}));
  // The extension alone proves nothing, so the JPEG header's own mark is looked for.
  EXPECT_THAT(readFile(output("dark.jpg")), HasSubstr("JFIF"));
}

TEST_F(BuilderTest, MakesOnlyWhatChangedAndRemovesOnlyItsOwn) {
  const std::string pictures = "\na.png 4 box fill=ink\nb.png 4 box";
  writeFile(source("files/data/note.txt"), "one");
  writeFile(output("table/hero.bin"), "not the builder's");
  // The three are the copied note, a.png and b.png. The newline put in front for the next build
  // moves each entry down a line, which must not count as a change. After that only a.png uses
  // ink, so a new ink remakes one picture.
  EXPECT_EQ(buildFrom("colour ink #000000" + pictures).written, 3);
  EXPECT_EQ(buildFrom("\ncolour ink #000000" + pictures).written, 0);
  EXPECT_EQ(buildFrom("colour ink #000001" + pictures).written, 1);

  writeFile(source("files/data/note.txt"), "two");
  std::filesystem::remove(output("b.png"));
  // The note has new bytes and b.png is gone from the disk although the ledger still knows it, so
  // both are made. a.png has lost its entry and is removed, while hero.bin was never in the ledger
  // and stays.
  EXPECT_EQ(buildFrom("b.png 4 box").written, 2);
  EXPECT_EQ(Files::read("data/note.txt"), "two");
  EXPECT_FALSE(Files::exists("a.png"));
  EXPECT_TRUE(Files::exists("table/hero.bin"));
  EXPECT_EQ(buildFrom("b.png 4 box", "2").written, 2);
}

TEST_F(BuilderTest, AMistakeNamesItsLineAndCostsOnlyThat) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"good.png 4 box", "already made by"},
      {"font good.fnt 12", "already made by"},
      {"../out.png 4 box", "not a file in the content folder"},
      {"font /out.fnt 12", "not a file in the content folder"},
      {"a.png", "the size is missing"},
      {"a.png 0x4 box", "cannot be 0x4"},
      {"a.png 4 blob", "unknown shape"},
      {"a.png 4 box fil=white", "unknown option"},
      {"a.png 4 box oval", "stray word"},
      {"a.png 4 box fill=mauve", "unknown colour"},
      {"a.png 4 box r=wide", "not a number"},
      {"a.png 4 text \"open", "quote"},
      {"a.png 4 loop\ndefine loop as loop", "calls itself"},
      {"a.png 4 flag\ndefine flag hue as box", "flag's hue is missing"},
      {"for a b in 1 2 3 do {a}.png 4", "rows of 2"},
      {"armature a.json 4 nothing", "nothing.json"},
      {"sound a.mp3 | bell H4", "not a note"},
  };
  for (const auto& [line, message] : mistakes) {
    EXPECT_THAT(buildFrom("good.png 4 box\n" + line).problems,
                ElementsAre(AllOf(HasSubstr("test.txt:2: "), HasSubstr(message))));
    EXPECT_TRUE(Files::exists("good.png"));
  }
}

TEST_F(BuilderTest, TheEngineReadsItsSheetsFontsAndArmatures) {
  writeFile(source("pictures/armatures/tiny.json"), R"({"armatures": [{
    "name": "{name}", "box": [-{half-width}, 0, {width}, {height}], "bones": [{"image": "{image}"}],
    "movements": [{"name": "rest", "seconds": 9}, {"name": "nod", "seconds": 1}]}]})");
  EXPECT_THAT(buildFrom(R"(
sheet fx/fade.plist 8 frames=2 names=f%d.png seconds=1 | box opacity=100~0
font digits.fnt 20 stroke=black
armature char/wolf.ExportJson 30x40 tiny movements=bite:nod,sleep | emoji 🐺 outline=black
)")
                  .problems,
              IsEmpty());

  const auto sheet = SpriteSheet::load("fx/fade.plist");
  EXPECT_THAT(sheet->frameNames(), ElementsAre("f1.png", "f2.png"));
  // One second shared by two frames is 0.5 each. The fade is taken at the middle of a frame, so
  // the second stands three quarters of the way from 100 to 0, at 25% opacity.
  EXPECT_EQ(FrameAnimation::load("fx/fade.animate.plist", "fx/fade", *sheet).delay, 0.5f);
  const auto secondFrame = static_cast<int>(sheet->frame("f2.png").region.left());
  EXPECT_NEAR(Image::load("fx/fade.png").at(secondFrame, 0).a, 255 / 4, 2);

  TextBlock wide, narrow;
  for (TextBlock* block : {&wide, &narrow}) block->setStyle({.font = "digits.fnt"});
  wide.setText("W");
  narrow.setText("i");
  EXPECT_GT(wide.size().width, 2 * narrow.size().width);

  Armature* wolf = show(Armature::create("char/wolf.ExportJson", "wolf"));
  EXPECT_EQ(wolf->size(), (Size{30, 40}));
  EXPECT_TRUE(wolf->hasMovement("sleep"));
  wolf->play(0);
  EXPECT_EQ(wolf->currentMovement(), "bite");
  // "bite" copies "nod", which lasts 1 second, so it is over after 2. Had it copied the 9 seconds
  // of "rest", it would still be playing.
  step(2);
  EXPECT_EQ(wolf->currentMovement(), "");
  EXPECT_THAT(Content::reports(), IsEmpty());
}

TEST_F(BuilderTest, ALoopLastsItsBeatsAndSoundsItsNote) {
  // Two beats at tempo 120 last one second, which is 22050 samples of two bytes each behind the
  // header.
  constexpr size_t kHeaderSize = 44, kSamplesASecond = 22050;
  buildFrom("sound a.mp3 tempo=120 loop | bass A3:2");
  const std::string wav = readFile(output("a.mp3"));
  ASSERT_EQ(wav.size(), kHeaderSize + 2 * kSamplesASecond);

  // Samples are little-endian, so the second byte holds the sign. Each step from negative to
  // non-negative is one wave, and A3 is 220 Hz.
  const auto isNegative = [&](size_t sample) { return wav[kHeaderSize + 2 * sample + 1] & 0x80; };
  int waves = 0;
  for (size_t i = 1; i < kSamplesASecond; ++i) waves += isNegative(i - 1) && !isNegative(i);
  EXPECT_NEAR(waves, 220, 2);
}

}  // namespace
}  // namespace art

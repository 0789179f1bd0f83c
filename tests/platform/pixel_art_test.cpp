/*
 * Checks how sprite pictures written as text become pixels, first from a string and then from a
 * folder of files. ArtLibrary::Parse is called directly on one good text and on a table of faulty
 * ones, each run as its own test that compares the full error message. The folder tests write
 * files to disk, load them with LoadDirectory and look at the result through Resources or Find.
 * The good text serves both routes, so its expected sizes appear in both.
 */
#include "platform/pixel_art.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/debug_log.h"
#include "platform/resources.h"

namespace platform {
namespace {

// Pixels are packed as 0xRRGGBBAA. The six-digit palette entry FF0000 has no alpha, so it is read
// as opaque: 0xFF0000FF.
constexpr std::uint32_t kRed = 0xFF0000FFu;
// The eight-digit entry 0000FF80 brings its own alpha, 0x80.
constexpr std::uint32_t kBlueHalf = 0x0000FF80u;

// The text also covers layout: a comment line, a blank line between sprites, and CRLF endings in
// the second sprite. That sprite is one pixel wide, so a carriage return counted as a column would
// make its row too wide.
const char kTwoSprites[] =
    "# two frames sharing one palette\n"
    "palette r FF0000\n"
    "palette b 0000FF80\n"
    "sprite Sprites/Test/A 3 2 pivot 0.5 0\n"
    "r.b\n"
    "bbr\n"
    "\n"
    "sprite Sprites/Test/B 1 1\r\n"
    "r\r\n";

TEST(PixelArtTest, ReadsPixelsRowsFromTheTopWithPaletteAndTransparency) {
  std::vector<Sprite> sprites;
  std::string error;
  ASSERT_TRUE(ArtLibrary::Parse("two.art", kTwoSprites, sprites, error)) << error;
  ASSERT_EQ(sprites.size(), 2u);
  const Sprite& a = sprites[0];
  EXPECT_EQ(a.path, "Sprites/Test/A");
  EXPECT_EQ(a.width, 3);
  EXPECT_EQ(a.height, 2);
  EXPECT_FLOAT_EQ(a.pivotY, 0.0f);
  ASSERT_NE(a.rgba, nullptr);
  // Rows are stored one after another, top row first, so a pixel sits at row * 3 + column. The
  // last 'r' is in row 1, column 2, hence index 5, and '.' becomes 0.
  const std::vector<std::uint32_t> expected = {kRed, 0, kBlueHalf, kBlueHalf, kBlueHalf, kRed};
  EXPECT_EQ(*a.rgba, expected);
  // No pivot given: centred, like a placeholder.
  EXPECT_FLOAT_EQ(sprites[1].pivotX, 0.5f);
  EXPECT_EQ(*sprites[1].rgba, std::vector<std::uint32_t>{kRed});
}

struct BadArt {
  // Turned into the test's name below, so it must stay unique once spaces have become underscores.
  const char* name;
  const char* text;
  // The whole message, compared exactly. It starts with the file name given to Parse and a line
  // number counted from 1.
  const char* error;
};

const BadArt kBadArt[] = {
    {"unknown word", "pallete r FF0000\n", "bad.art:1: unknown word 'pallete'"},
    {"colour key too long", "palette rr FF0000\n",
     "bad.art:1: palette key 'rr' must be one character"},
    {"dot redefined", "palette . FF0000\n", "bad.art:1: '.' is always transparent"},
    {"hash as colour", "palette # FF0000\n",
     "bad.art:1: '#' starts a comment and cannot be a colour"},
    {"colour twice", "palette r FF0000\npalette r 00FF00\n",
     "bad.art:2: colour 'r' is already defined"},
    {"colour not hex", "palette r FF00GG\n", "bad.art:1: bad colour 'FF00GG' (RRGGBB or RRGGBBAA)"},
    {"colour short", "palette r FFF\n", "bad.art:1: bad colour 'FFF' (RRGGBB or RRGGBBAA)"},
    {"palette without colour", "palette r\n",
     "bad.art:1: 'palette' takes a character and a colour (RRGGBB[AA])"},
    {"unknown colour character", "palette r FF0000\nsprite S 2 1\nrx\n",
     "bad.art:3: unknown colour character 'x' in column 2"},
    {"row too short", "palette r FF0000\nsprite S 3 2\nrrr\nrr\n",
     "bad.art:4: row is 2 characters wide, sprite 'S' is 3"},
    {"blank line inside a sprite", "palette r FF0000\nsprite S 1 2\nr\n\nr\n",
     "bad.art:4: row is 0 characters wide, sprite 'S' is 1"},
    {"missing rows", "palette r FF0000\n\nsprite S 1 3\nr\n",
     "bad.art:3: sprite 'S' is missing 2 of its 3 rows"},
    {"zero size", "sprite S 0 4\n", "bad.art:1: bad size 0 x 4 (1..1024 each)"},
    {"huge size", "sprite S 4 99999\n", "bad.art:1: bad size 4 x 99999 (1..1024 each)"},
    {"size not a number", "sprite S 4x 4\n", "bad.art:1: bad size 4x x 4 (1..1024 each)"},
    {"sprite without size", "sprite S\n",
     "bad.art:1: 'sprite' takes a path, a width, a height and optionally 'pivot X Y'"},
    {"unknown option", "sprite S 1 1 pivto 0 0\n", "bad.art:1: unknown sprite option 'pivto'"},
    {"pivot outside", "sprite S 1 1 pivot 0.5 1.5\n",
     "bad.art:1: bad pivot 0.5 1.5 (0..1 from the left and bottom)"},
    {"duplicate path", "sprite S 1 1\n.\n# again\nsprite S 1 1\n.\n",
     "bad.art:4: sprite 'S' is already drawn at line 1"},
    {"none drawn", "sprite None 1 1\n.\n",
     "bad.art:1: 'None' means no picture and cannot be drawn"},
};

class PixelArtBadFileTest : public testing::TestWithParam<BadArt> {};

TEST_P(PixelArtBadFileTest, IsRefusedWithFileLineAndNothingAdded) {
  std::vector<Sprite> sprites;
  std::string error;
  EXPECT_FALSE(ArtLibrary::Parse("bad.art", GetParam().text, sprites, error));
  EXPECT_EQ(error, GetParam().error);
  // Matters most for "duplicate path", where a complete sprite comes before the faulty line and
  // must not be handed back.
  EXPECT_TRUE(sprites.empty());
}

INSTANTIATE_TEST_SUITE_P(PixelArtBadFiles, PixelArtBadFileTest, testing::ValuesIn(kBadArt),
                         [](const auto& info) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "colour key too long" becomes "colour_key_too_long".
                           std::string name = info.param.name;
                           for (char& c : name) {
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

class PixelArtDirectoryTest : public testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder name, so tests of this fixture don't share
    // files.
    dir_ =
        std::filesystem::path(testing::TempDir()) /
        ("pixel_art_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears whatever an interrupted earlier run left behind, since a stray .art file would be
    // loaded too.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Binary mode keeps line endings exactly as given on every platform. The temporary stream closes
  // at the end of the statement, so the file is complete before a test loads the folder.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  std::filesystem::path dir_;
};

TEST_F(PixelArtDirectoryTest, RegistersSizesAndPixelsWithResources) {
  Write("a.art", kTwoSprites);
  // If this file were parsed, its first word would be an unknown word and the error list would not
  // be empty.
  Write("notes.txt", "not art");
  DebugLog log;
  Resources resources(log);
  const Sprite* early = resources.LoadSprite("Sprites/Test/A");
  ArtLibrary library;
  std::vector<std::string> errors;
  EXPECT_TRUE(library.LoadDirectory(dir_, resources, errors));
  EXPECT_TRUE(errors.empty());
  // The pointer handed out before loading now carries the drawn picture.
  EXPECT_EQ(early->width, 3);
  ASSERT_NE(early->rgba, nullptr);
  EXPECT_EQ(early->rgba->size(), 6u);
}

TEST_F(PixelArtDirectoryTest, APathDrawnInTwoFilesIsRefusedButOtherFilesStillLoad) {
  Write("a.art", "sprite Sprites/Same 1 1\n.\n");
  Write("b.art", "# later file\nsprite Sprites/Other 1 1\n.\nsprite Sprites/Same 1 1\n.\n");
  Write("c.art", "sprite Sprites/Fine 1 1\n.\n");
  DebugLog log;
  Resources resources(log);
  ArtLibrary library;
  std::vector<std::string> errors;
  EXPECT_FALSE(library.LoadDirectory(dir_, resources, errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], (dir_ / "b.art").string() +
                           ":4: sprite 'Sprites/Same' is already drawn in " +
                           (dir_ / "a.art").string());
  EXPECT_EQ(library.Find("Sprites/Other"), nullptr);  // the faulty file adds nothing
  EXPECT_NE(library.Find("Sprites/Fine"), nullptr);
}

TEST_F(PixelArtDirectoryTest, AMissingFolderIsAnErrorNotACrash) {
  DebugLog log;
  Resources resources(log);
  ArtLibrary library;
  std::vector<std::string> errors;
  EXPECT_FALSE(library.LoadDirectory(dir_ / "absent", resources, errors));
  EXPECT_EQ(errors.size(), 1u);
  // A failed load must not make Resources act as if real sprite sizes had been registered.
  EXPECT_FALSE(resources.HasCatalogue());
}

}  // namespace
}  // namespace platform

// Whole-screen pictures of example levels compared with reviewed ones, so a change to the art,
// the layout or the drawing shows up. After a change meant to alter the look, look at the new
// pictures and keep them:
//   SKARNWELL_UPDATE_GOLDEN=1 build/test/skarnwell_tests --gtest_filter='GoldenShot*'
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/shot_command.h"
#include "sdl_test_support.h"

namespace {

namespace fs = std::filesystem;

// Small differences in anti-aliased text between library builds are tolerated; anything that
// moves, recolours or removes a picture is not.
constexpr int kChannelSlack = 24;
constexpr double kDifferingShare = 0.002;

struct GoldenCase {
  const char* name;
  // Under data/levels, or a fixture as "tests/..."; empty: the game from its title screen.
  const char* level;
  const char* commands;  // sim lines, may be empty
  const char* at;        // seconds of game time
};

const GoldenCase kGoldenCases[] = {
    // Level 1 opens on the first page of the story.
    {"area1-level01-start", "area1/level01.lvl", "", "4"},
    // The first example level 2 (kept as a fixture): the tutorial closed, then one step.
    {"area1-level02-after-a-step", "tests/app/fixtures/examples/level02.lvl",
     "key confirm\nswipe right\n", "8"},
    // Level 1 won with all three medals after the story and the tutorial: the level-end menu.
    {"area1-level01-won", "area1/level01.lvl",
     "wait 3\nkey confirm\nkey confirm\nkey confirm\nkey confirm\nkey confirm\n"
     "swipe right\nswipe right\nswipe right\nswipe up\nswipe down\nswipe right\nswipe right\n"
     "swipe right\n",
     "60"},
    // The menus that do not change as levels are added: the title and its options.
    {"title", "", "wait 6\n", "7"},
    {"title-options", "", "wait 6\npress TitleScreenButtonOptions\n", "8"},
};

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface LoadRgba(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (loaded == nullptr) return {nullptr, SDL_FreeSurface};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  return {rgba, SDL_FreeSurface};
}

// The share of pixels whose channels differ by more than the slack.
double DifferingShare(const SDL_Surface& a, const SDL_Surface& b) {
  long differing = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
    const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
    for (int x = 0; x < a.w * 4; x += 4) {
      for (int c = 0; c < 4; ++c) {
        if (std::abs(rowA[x + c] - rowB[x + c]) > kChannelSlack) {
          ++differing;
          break;
        }
      }
    }
  }
  return static_cast<double>(differing) / (static_cast<double>(a.w) * a.h);
}

class GoldenShot : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenShot, MatchesTheReviewedPicture) {
  const GoldenCase& c = GetParam();
  sdl_test::UseHeadlessDrivers();
  const fs::path scratch = fs::temp_directory_path() / "skarnwell_golden";
  fs::create_directories(scratch);
  const fs::path shot = scratch / (std::string(c.name) + ".png");
  const fs::path commands = scratch / (std::string(c.name) + ".commands");
  { std::ofstream(commands) << c.commands; }
  std::ostringstream out, err;
  std::vector<std::string> args{"--out",           shot.string(), "--commands",
                                commands.string(), "--at",        c.at};
  const std::string level = c.level;
  if (level.starts_with("tests/"))
    args.insert(args.begin(), std::string(SKARNWELL_TEST_DATA_DIR) + level.substr(5));
  else if (!level.empty())
    args.insert(args.begin(), std::string(SKARNWELL_DATA_DIR) + "/levels/" + level);
  ASSERT_EQ(skarnwell::RunShot(args, out, err), 0) << err.str();
  const fs::path golden =
      fs::path(SKARNWELL_TEST_DATA_DIR) / "platform/sdl/golden" / (std::string(c.name) + ".png");
  if (std::getenv("SKARNWELL_UPDATE_GOLDEN") != nullptr) {
    fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "kept " << golden;
  }
  const Surface expected = LoadRgba(golden.string());
  ASSERT_NE(expected, nullptr) << "no reviewed picture " << golden
                               << "; make it with SKARNWELL_UPDATE_GOLDEN=1";
  const Surface actual = LoadRgba(shot.string());
  ASSERT_NE(actual, nullptr) << IMG_GetError();
  ASSERT_EQ(actual->w, expected->w);
  ASSERT_EQ(actual->h, expected->h);
  EXPECT_LE(DifferingShare(*actual, *expected), kDifferingShare)
      << "compare " << shot << " with " << golden;
}

INSTANTIATE_TEST_SUITE_P(ExampleLevels, GoldenShot, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace

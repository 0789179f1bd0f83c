/*
 * Runs the `shot` command in-process and checks its exit code, error text and PNG files, and
 * checks on their own how its arguments become options. Tests that draw choose the headless
 * drivers first, because SDL reads those variables as it starts; the pure parsing tests touch
 * neither SDL nor the disk. Pictures and command files are passed between the test and the command
 * through the temp directory.
 */
#include "app/shot_command.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sdl_test_support.h"

namespace {

// The names are fixed, so a file from an earlier run may still be there. A test that judges a
// picture by its presence or size removes the old one before drawing.
std::string OutFile(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

TEST(ShotCommandTest, WritesAPngOfTheRequestedSize) {
  sdl_test::UseHeadlessDrivers();
  const std::string out = OutFile("skarnwell_shot_test.png");
  std::filesystem::remove(out);
  std::ostringstream stdOut, err;
  ASSERT_EQ(
      skarnwell::RunShot({sdl_test::kCorridor, "--out", out, "--size", "320x200"}, stdOut, err), 0)
      << err.str();
  SDL_Surface* picture = IMG_Load(out.c_str());
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 320);
  EXPECT_EQ(picture->h, 200);
  SDL_FreeSurface(picture);
}

TEST(ShotCommandTest, CommandsRunBeforeThePictureAndBadOnesAreReported) {
  sdl_test::UseHeadlessDrivers();
  const std::string commands = OutFile("skarnwell_shot_commands.txt");
  {
    // The inner scope closes the stream, which flushes both lines to disk before RunShot opens the
    // file.
    std::ofstream file(commands);
    file << "swipe right\njump\n";
  }
  std::ostringstream out, err;
  EXPECT_EQ(
      skarnwell::RunShot(
          {sdl_test::kCorridor, "--out", OutFile("unused.png"), "--commands", commands}, out, err),
      2);
  EXPECT_NE(err.str().find(commands + ":2:"), std::string::npos) << err.str();
}

TEST(ShotCommandTest, WithoutALevelFileTheGameItselfIsShotWithTheSetsInItsStore) {
  sdl_test::UseHeadlessDrivers();
  const std::string out = OutFile("skarnwell_shot_title.png");
  std::filesystem::remove(out);
  std::ostringstream stdOut, err;
  ASSERT_EQ(
      skarnwell::RunShot({"--out", out, "--at", "6", "--size", "320x180", "--set", "LocData=1"},
                         stdOut, err),
      0)
      << err.str();
  EXPECT_TRUE(std::filesystem::exists(out));
  std::string error;
  auto options = skarnwell::ParseShotOptions({"--out", "a.png", "--set", "SoundData=1"}, error);
  ASSERT_TRUE(options) << error;
  // An empty levelFile is how the options say that no level was given; parsing succeeds without
  // one.
  EXPECT_TRUE(options->levelFile.empty());
  EXPECT_EQ(options->storeSets, (std::vector<std::pair<std::string, int>>{{"SoundData", 1}}));
  EXPECT_FALSE(skarnwell::ParseShotOptions({"--out", "a.png", "--set", "SoundData"}, error));
  EXPECT_NE(error.find("expected KEY=VALUE"), std::string::npos) << error;
}

TEST(ShotCommandTest, RefusesABadSizeOrAMissingOutput) {
  std::string error;
  // One zero side is enough to refuse the size, and the message names the option at fault.
  EXPECT_FALSE(skarnwell::ParseShotOptions({"a.lvl", "--out", "a.png", "--size", "0x5"}, error));
  EXPECT_NE(error.find("--size"), std::string::npos);
  EXPECT_FALSE(skarnwell::ParseShotOptions({"a.lvl"}, error));
  EXPECT_NE(error.find("--out"), std::string::npos);
  auto options = skarnwell::ParseShotOptions(
      {"a.lvl", "--out", "a.png", "--at", "2.5", "--size", "640x360"}, error);
  ASSERT_TRUE(options);
  EXPECT_DOUBLE_EQ(options->atSeconds, 2.5);
  EXPECT_EQ(options->width, 640);
  EXPECT_EQ(options->height, 360);
}

TEST(ShotCommandTest, SetTakesWhatSimTakesAndRefusesTheRest) {
  std::string error;
  auto options = skarnwell::ParseShotOptions(
      {"a.lvl", "--set", "LocData=1", "--out", "a.png", "--set", "SoundData=0"}, error);
  ASSERT_TRUE(options) << error;
  using Set = std::pair<std::string, int>;
  // Sets keep their command-line order, even with another option between them.
  EXPECT_EQ(options->storeSets, (std::vector<Set>{{"LocData", 1}, {"SoundData", 0}}));
  EXPECT_LT(options->atSeconds, 0) << "without --at the picture waits for the game to settle";
  // In turn: no `=`, a value that is not a number, an empty key, and a value past the largest
  // 32-bit int (99999999999 against 2147483647).
  for (const char* bad : {"LocData", "LocData=one", "=3", "LocData=99999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(skarnwell::ParseShotOptions({"a.lvl", "--out", "a.png", "--set", bad}, error));
    EXPECT_NE(error.find(std::string("--set ") + bad), std::string::npos) << error;
  }
}

// Level 1's banner is still sliding in at 0.8 seconds. `--at` takes the picture then, even with
// commands still to come, and `--set LocData=1` shows the banner in Spanish.
// Level 3 starts at once: no story or tutorial page stands over its first seconds.
TEST(ShotCommandTest, AtCatchesTheMomentAndSetPicksTheLanguage) {
  sdl_test::UseHeadlessDrivers();
  const std::string level = SKARNWELL_DATA_DIR "/levels/area1/level03.lvl";
  const std::string commands = OutFile("skarnwell_shot_step.txt");
  {
    std::ofstream file(commands);
    file << "swipe right\n";
  }
  // Takes one shot and returns the PNG's raw bytes, so pictures are compared as whole files. It
  // uses EXPECT because ASSERT needs a function returning void, and this one returns a string.
  auto shoot = [&](const char* name, std::vector<std::string> extra) {
    const std::string out = OutFile(name);
    std::vector<std::string> args{level, "--out", out, "--size", "320x180"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::ostringstream stdOut, err;
    EXPECT_EQ(skarnwell::RunShot(args, stdOut, err), 0) << err.str();
    std::ifstream file(out, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  };
  const std::string early = shoot("skarnwell_shot_early.png", {"--at", "0.8"});
  const std::string earlyWithCommands =
      shoot("skarnwell_shot_early_commands.png", {"--at", "0.8", "--commands", commands});
  const std::string spanish = shoot("skarnwell_shot_es.png", {"--at", "0.8", "--set", "LocData=1"});
  const std::string settled = shoot("skarnwell_shot_settled.png", {});
  // A file that cannot be read gives an empty string, and two empty strings would pass the
  // equality check below.
  ASSERT_FALSE(early.empty());
  EXPECT_EQ(early, earlyWithCommands) << "the step comes after the picture";
  EXPECT_NE(early, spanish);
  EXPECT_NE(early, settled);
}

}  // namespace

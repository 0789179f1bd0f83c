#include "app/shot_command.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "sdl_test_support.h"

namespace {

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
  EXPECT_TRUE(options->levelFile.empty());
  EXPECT_EQ(options->storeSets, (std::vector<std::pair<std::string, int>>{{"SoundData", 1}}));
  EXPECT_FALSE(skarnwell::ParseShotOptions({"--out", "a.png", "--set", "SoundData"}, error));
  EXPECT_NE(error.find("expected KEY=VALUE"), std::string::npos) << error;
}

TEST(ShotCommandTest, RefusesABadSizeOrAMissingOutput) {
  std::string error;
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

}  // namespace

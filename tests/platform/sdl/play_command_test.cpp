#include "app/play_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/sdl/sdl_app.h"
#include "sdl_test_support.h"

namespace {

TEST(PlayCommandTest, ABadLevelFileIsReportedBeforeAnyWindowOpens) {
  std::ostringstream out, err;
  EXPECT_EQ(skarnwell::RunPlay({"no-such-level.lvl"}, out, err), 2);
  EXPECT_NE(err.str().find("no-such-level.lvl"), std::string::npos) << err.str();
  EXPECT_EQ(skarnwell::RunPlay({"a.lvl", "b.lvl"}, out, err), 2);
  EXPECT_NE(err.str().find("expected one LEVEL_FILE"), std::string::npos) << err.str();
}

TEST(PlayCommandTest, TheGameWithoutALevelFileStartsAtTheTitleScreen) {
  platform::Engine engine;
  std::string error;
  ASSERT_TRUE(skarnwell::LoadGame(engine, error)) << error;
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "TitleScreen");
  EXPECT_EQ(engine.Scenes().BuildIndexOf("Area1Level1"), 2) << "levels follow the two menus";
}

TEST(PlayCommandTest, TheWindowRunsTheLevelOnTheRealClockAndCloses) {
  sdl_test::UseHeadlessDrivers();
  platform::Engine engine(std::make_unique<platform::RealClock>());
  std::string error;
  ASSERT_TRUE(skarnwell::LoadSimLevel(engine, sdl_test::kCorridor, error)) << error;
  platform::sdl::SdlApp::Options options;
  options.maxFrames = 3;
  std::uint64_t framesWhenFirstShown = 99;
  options.onFirstFrameShown = [&] { framesWhenFirstShown = engine.GetTime().FrameCount(); };
  std::ostringstream err;
  platform::sdl::SdlApp app(engine, std::move(options), err);
  EXPECT_EQ(app.Run(), 0) << err.str();
  EXPECT_EQ(engine.GetTime().FrameCount(), 3u);
  EXPECT_EQ(framesWhenFirstShown, 1u) << "told once, right after the first frame is shown";
  EXPECT_EQ(engine.GetScreen().width, 1280);
  EXPECT_GT(engine.GetTime().TimeSinceStart(), 0);
}

}  // namespace

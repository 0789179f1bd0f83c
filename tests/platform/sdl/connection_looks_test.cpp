// The connections read at a glance, drawn by the software renderer: a bridge of stone across the
// gap between joined cells, the bare backdrop between cells that are not joined, red stakes on
// a barred connection, even beside a piece standing on the next cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim_level_loader.h"
#include "app/sim_snapshot.h"
#include "platform/camera.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/sdl/sdl_context.h"
#include "platform/ui_canvas.h"
#include "sdl_test_support.h"
#include "software_screen.h"

namespace {

using platform::Vector2;

class ConnectionLooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sdl_test::StartDrawing(context_, screen_, engine_, error)) << error;
    ASSERT_TRUE(skarnwell::LoadSimLevel(
        engine_, SKARNWELL_TEST_DATA_DIR "/board/fixtures/connections.lvl", error))
        << error;
    ASSERT_TRUE(engine_.RunUntil([this] { return skarnwell::GameAcceptsInput(engine_); }, 10));
    engine_.FindObject("UIGameCanvas")->SetActive(false);
    camera_ = engine_.FindComponent<platform::PixelPerfectCamera>("MainCamera");
    ASSERT_NE(camera_, nullptr);
    board_ = screen_.Draw(engine_);
    platform::SceneObject* cells = engine_.FindObject("MovingPositions");
    cells->SetActive(false);
    backdrop_ = screen_.Draw(engine_);
    cells->SetActive(true);
  }

  // The screen points across the gap between two cells: its middle, and the strip along it.
  std::vector<Vector2> Gap(const char* from, const char* to) const {
    const auto a = engine_.FindObject(from)->WorldPosition();
    const auto b = engine_.FindObject(to)->WorldPosition();
    const Vector2 middle = camera_->WorldToScreen((a + b) * 0.5f);
    const bool across = a.y == b.y;
    std::vector<Vector2> strip;
    const float reach = camera_->PixelsPerUnit() * 0.3f;
    for (float t = -reach; t <= reach; t += 1) {
      strip.push_back(across ? Vector2{middle.x, middle.y + t} : Vector2{middle.x + t, middle.y});
    }
    return strip;
  }

  bool AnyRed(const std::vector<Vector2>& strip) const {
    for (const Vector2 point : strip) {
      const SDL_Color c = screen_.Colour(screen_.At(board_, point));
      if (c.r > c.g + 60 && c.r > c.b + 60) return true;
    }
    return false;
  }
  int BackdropShare(const std::vector<Vector2>& strip) const {
    int same = 0;
    for (const Vector2 point : strip)
      same += screen_.At(board_, point) == screen_.At(backdrop_, point);
    return 100 * same / static_cast<int>(strip.size());
  }

  platform::sdl::SdlContext context_;
  sdl_test::SoftwareScreen screen_{844, 390};
  platform::Engine engine_;
  platform::PixelPerfectCamera* camera_ = nullptr;
  std::vector<std::uint32_t> board_, backdrop_;
};

TEST_F(ConnectionLooksTest, BridgesGapsAndBarsEachHaveTheirLook) {
  enum class Look { bridge, none, barred };
  struct Case {
    const char *from, *to;
    Look look;
  };
  const Case cases[] = {
      {"MovePointB00", "MovePointB01", Look::bridge},
      {"MovePointB02", "MovePointB03", Look::bridge},
      {"MovePointB00", "MovePointC00", Look::bridge},
      {"MovePointC00", "MovePointC01", Look::none},
      {"MovePointB02", "MovePointC02", Look::none},
      {"MovePointB01", "MovePointB02", Look::barred},
      {"MovePointB01", "MovePointC01", Look::barred},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " - " + c.to);
    const std::vector<Vector2> strip = Gap(c.from, c.to);
    switch (c.look) {
      case Look::bridge:
        // The hero on C00 hides the middle of the bridge above it; the rest still shows.
        EXPECT_LT(BackdropShare(strip), 70) << "a bridge covers the gap";
        EXPECT_FALSE(AnyRed(strip));
        break;
      case Look::none:
        EXPECT_GT(BackdropShare(strip), 60) << "the backdrop shows through the gap";
        EXPECT_FALSE(AnyRed(strip));
        break;
      case Look::barred:
        // The enemy on B01 stands beside both, yet the stakes show.
        EXPECT_TRUE(AnyRed(strip));
        break;
    }
  }
}

}  // namespace

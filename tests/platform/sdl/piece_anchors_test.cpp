// Pieces drawn standing on their own cells: what each piece adds to the picture (drawn with and
// without it) is centred across on its cell's tile and has its foot on that tile.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/sim_level_loader.h"
#include "app/sim_snapshot.h"
#include "platform/camera.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sprite_renderer.h"
#include "sdl_test_support.h"
#include "software_screen.h"

namespace {

using platform::Rect;
using platform::Vector2;

class PieceAnchorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sdl_test::StartDrawing(context_, screen_, engine_, error)) << error;
    ASSERT_TRUE(skarnwell::LoadSimLevel(
        engine_, SKARNWELL_TEST_DATA_DIR "/camera/fixtures/full_board.lvl", error))
        << error;
    ASSERT_TRUE(engine_.RunUntil([this] { return skarnwell::GameAcceptsInput(engine_); }, 10));
    engine_.FindObject("UIGameCanvas")->SetActive(false);
    camera_ = engine_.FindComponent<platform::PixelPerfectCamera>("MainCamera");
    ASSERT_NE(camera_, nullptr);
  }

  // The screen box of what `piece` adds to the picture.
  Rect Drawn(platform::SceneObject& piece) {
    const std::vector<std::uint32_t> with = screen_.Draw(engine_);
    piece.SetActive(false);
    const std::vector<std::uint32_t> without = screen_.Draw(engine_);
    piece.SetActive(true);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    for (int y = 0; y < screen_.Height(); ++y) {
      for (int x = 0; x < screen_.Width(); ++x) {
        const Vector2 point{static_cast<float>(x), static_cast<float>(y)};
        if (screen_.At(with, point) == screen_.At(without, point)) continue;
        left = std::min(left, point.x);
        right = std::max(right, point.x + 1);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y + 1);
      }
    }
    return {left, bottom, right - left, top - bottom};
  }

  // The cell's floor tile on screen.
  Rect Tile(const char* cell) const {
    const auto* floor = engine_.FindObject(cell)->Child(0)->Child(0);
    const Rect world = floor->GetComponent<platform::SpriteRenderer>()->WorldBounds();
    const Vector2 corner = camera_->WorldToScreen({world.x, world.y, 0});
    const float scale = camera_->PixelsPerUnit();
    return {corner.x, corner.y, world.width * scale, world.height * scale};
  }

  platform::sdl::SdlContext context_;
  sdl_test::SoftwareScreen screen_{1280, 720};
  platform::Engine engine_;
  platform::PixelPerfectCamera* camera_ = nullptr;
};

TEST_F(PieceAnchorsTest, EachPieceStandsOnTheMiddleOfItsOwnCell) {
  struct Case {
    const char* piece;  // an object, or a child path below it
    const char* child;  // empty: the piece itself
    const char* cell;
  };
  const Case cases[] = {
      {"TreasureChest", "", "MovePointA08"},      {"EnergySource01", "", "MovePointD02"},
      {"EnergySource02", "", "MovePointA00"},     {"Firewall01", "", "MovePointB04"},
      {"Enemy01", "EnemyEnergy", "MovePointC04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.piece) + " " + c.child);
    platform::SceneObject* piece = engine_.FindObject(c.piece);
    ASSERT_NE(piece, nullptr);
    if (*c.child != '\0') {
      for (std::size_t i = 0; i < piece->ChildCount(); ++i) {
        if (piece->Child(i)->Name() == c.child) piece = piece->Child(i);
      }
      ASSERT_EQ(piece->Name(), c.child);
    }
    const Rect drawn = Drawn(*piece);
    const Rect tile = Tile(c.cell);
    ASSERT_GT(drawn.width, 0) << "nothing drawn";
    const float middle = drawn.x + drawn.width / 2;
    EXPECT_GE(middle, tile.x + tile.width * 0.3f);
    EXPECT_LE(middle, tile.x + tile.width * 0.7f);
    // The foot on the tile, or for the energy mark its light inside the cell's own row.
    EXPECT_GE(drawn.y, tile.y - 2);
    EXPECT_LE(drawn.y, tile.y + tile.height);
  }
}

}  // namespace

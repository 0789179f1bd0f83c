#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim_level_loader.h"
#include "app/sim_snapshot.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sdl/sdl_test_support.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_canvas.h"

namespace {

using platform::SceneObject;
using platform::SpriteRenderer;

const std::string kStaticKinds =
    std::string(SKARNWELL_TEST_DATA_DIR) + "/app/fixtures/static_kinds.lvl";

void Walk(SceneObject& object, const std::function<void(SceneObject&)>& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) Walk(*object.Child(i), visit);
}

// One enemy's pixels: for each pixel of the box round its picture, its colour where the enemy
// drew it and 0 where the board shows through.
struct Look {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The static kinds' fixture level at rest, drawn by the software renderer with the level's art:
// once as it is, and once more without the enemy a test looks at, so its own pixels can be told
// from what stands behind it. The interface and the board's floor are left out; these tests look
// at the pieces, and an outline pixel that happens to match the floor under it would be lost.
class StaticEnemyLooksTest : public testing::Test {
 protected:
  void SetUp() override {
    sdl_test::UseHeadlessDrivers();
    std::string error;
    ASSERT_TRUE(context_.Start(error)) << error;
    // Small enough to draw quickly: the board at one screen pixel per picture pixel.
    engine_.GetScreen() = {640, 360};
    const platform::Screen screen = engine_.GetScreen();
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    software_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(software_, nullptr);
    engine_.GetResources().SetPixelsWanted(true);
    ASSERT_TRUE(skarnwell::LoadSimLevel(engine_, kStaticKinds, error)) << error;
    ASSERT_TRUE(engine_.RunUntil([this] { return skarnwell::GameAcceptsInput(engine_); }, 10));
    platform::Scene& scene = engine_.ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      Walk(*scene.Root(i), [](SceneObject& object) {
        if (object.GetComponent<platform::Canvas>() != nullptr) object.SetActive(false);
      });
    }
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      if (scene.Root(i)->Name() == "MovingPositions") scene.Root(i)->SetActive(false);
    }
    shown_ = Draw();
  }
  void TearDown() override {
    if (software_ != nullptr) SDL_DestroyRenderer(software_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }

  std::vector<std::uint32_t> Draw() {
    platform::sdl::Renderer renderer(software_);
    renderer.Draw(engine_);
    SDL_RenderPresent(software_);
    const auto* bytes = static_cast<const std::uint8_t*>(surface_->pixels);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface_->h; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + y * surface_->pitch);
      pixels.insert(pixels.end(), row, row + surface_->w);
    }
    return pixels;
  }

  // The enemy's picture box on screen, widened by `margin` picture pixels on every side (the
  // rotating sentinel's ring reaches past its picture).
  Look LookOf(std::string_view name, int margin = 0) {
    SceneObject* enemy = engine_.FindObject(name);
    auto* camera = engine_.FindComponent<platform::PixelPerfectCamera>("MainCamera");
    EXPECT_NE(enemy, nullptr) << name;
    EXPECT_NE(camera, nullptr);
    if (enemy == nullptr || camera == nullptr) return {};
    const std::vector<std::uint32_t> without = DrawWithout(*enemy);
    const auto* sprite = enemy->GetComponent<SpriteRenderer>();
    const platform::Rect world = sprite->WorldBounds();
    const float scale = camera->PixelsPerUnit();
    const float pad = margin * scale / platform::kPixelsPerUnit;
    const platform::Vector2 corner = camera->WorldToScreen({world.x, world.y, 0});
    const int left = static_cast<int>(corner.x - pad);
    const int bottom = static_cast<int>(corner.y - pad);
    Look look{static_cast<int>(world.width * scale + 2 * pad),
              static_cast<int>(world.height * scale + 2 * pad),
              {}};
    for (int y = 0; y < look.height; ++y) {
      const int sdlY = surface_->h - 1 - (bottom + look.height - 1 - y);
      for (int x = 0; x < look.width; ++x) {
        const int sdlX = left + x;
        const bool inside = sdlX >= 0 && sdlX < surface_->w && sdlY >= 0 && sdlY < surface_->h;
        const std::size_t at = static_cast<std::size_t>(sdlY * surface_->w + sdlX);
        look.pixels.push_back(inside && shown_[at] != without[at] ? shown_[at] : 0);
      }
    }
    return look;
  }

  float PixelsPerPicturePixel() const {
    auto* camera = engine_.FindComponent<platform::PixelPerfectCamera>("MainCamera");
    return camera != nullptr ? camera->PixelsPerUnit() / platform::kPixelsPerUnit : 1;
  }

  // The level drawn without the enemy and its children (effects, energy mark, ring).
  std::vector<std::uint32_t> DrawWithout(SceneObject& enemy) {
    std::vector<SpriteRenderer*> hidden;
    Walk(enemy, [&hidden](SceneObject& object) {
      for (SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) {
        if (sprite->Visible()) hidden.push_back(sprite);
        sprite->SetVisible(false);
      }
    });
    std::vector<std::uint32_t> pixels = Draw();
    for (SpriteRenderer* sprite : hidden) sprite->SetVisible(true);
    return pixels;
  }

  platform::sdl::SdlContext context_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* software_ = nullptr;
  platform::Engine engine_;
  std::vector<std::uint32_t> shown_;
};

int DrawnPixels(const Look& look) {
  int drawn = 0;
  for (std::uint32_t pixel : look.pixels) drawn += pixel != 0;
  return drawn;
}

int DifferingPixels(const Look& a, const Look& b) {
  int differing = 0;
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i) {
    differing += a.pixels[i] != b.pixels[i];
  }
  return differing;
}

// The kinds standing side by side on the fixture's rows A, B and E, all facing right.
constexpr std::string_view kFacingRight[] = {"SentinelRight",  "KeeperRight", "DefenderRight",
                                             "TurnaboutRight", "DualRight",   "Walker",
                                             "Jumper",         "ShooterDown", "ShooterSide",
                                             "ShooterUp",      "Gunner",      "RotatingGunner"};

TEST_F(StaticEnemyLooksTest, EveryKindLooksDifferentFromEveryOther) {
  std::vector<std::pair<std::string_view, Look>> looks;
  for (std::string_view name : kFacingRight) looks.emplace_back(name, LookOf(name, 4));
  looks.emplace_back("Rotating", LookOf("Rotating", 4));
  for (const auto& [name, look] : looks) {
    ASSERT_GT(DrawnPixels(look), look.width * look.height / 10) << name << " is barely drawn";
  }
  // Kinds differ in far more than a stray pixel: at least 40 picture pixels apart (the rotating
  // sentinel's ring alone is more than that).
  const float scale = PixelsPerPicturePixel();
  const int atLeast = static_cast<int>(40 * scale * scale);
  for (std::size_t i = 0; i < looks.size(); ++i) {
    for (std::size_t j = i + 1; j < looks.size(); ++j) {
      EXPECT_GT(DifferingPixels(looks[i].second, looks[j].second), atLeast)
          << looks[i].first << " and " << looks[j].first << " look alike";
    }
  }
}

// Which blocks of the enemy's box it covers at half the picture's size, as a phone shows the
// board: a block shows when half of its screen pixels are the enemy's.
std::vector<bool> PhoneOutline(const Look& look, int block) {
  std::vector<bool> outline;
  for (int y = 0; y + block <= look.height; y += block) {
    for (int x = 0; x + block <= look.width; x += block) {
      int covered = 0;
      for (int dy = 0; dy < block; ++dy) {
        for (int dx = 0; dx < block; ++dx) covered += look.At(x + dx, y + dy) != 0;
      }
      outline.push_back(2 * covered >= block * block);
    }
  }
  return outline;
}

// Colour and small details vanish on a phone; the outline stays. Kinds differ in at least 24
// blocks of 2 x 2 picture pixels: a shield, a brazier, a pair of horns, not a stray eye.
TEST_F(StaticEnemyLooksTest, EveryKindHasItsOwnOutlineAtPhoneSize) {
  const int block = std::max(1, static_cast<int>(2 * PixelsPerPicturePixel() + 0.5f));
  std::vector<std::pair<std::string_view, std::vector<bool>>> outlines;
  for (std::string_view name : kFacingRight) {
    outlines.emplace_back(name, PhoneOutline(LookOf(name, 4), block));
  }
  outlines.emplace_back("Rotating", PhoneOutline(LookOf("Rotating", 4), block));
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    for (std::size_t j = i + 1; j < outlines.size(); ++j) {
      const auto& a = outlines[i].second;
      const auto& b = outlines[j].second;
      ASSERT_EQ(a.size(), b.size());
      int differing = 0;
      for (std::size_t k = 0; k < a.size(); ++k) differing += a[k] != b[k];
      EXPECT_GE(differing, 24) << outlines[i].first << " and " << outlines[j].first
                               << " have nearly the same outline";
    }
  }
}

TEST_F(StaticEnemyLooksTest, AnEnemyFacingLeftIsTheMirrorOfOneFacingRight) {
  struct Pair {
    std::string_view right, left;
  };
  const Pair pairs[] = {{"SentinelRight", "SentinelLeft"},
                        {"KeeperRight", "KeeperLeft"},
                        {"DefenderRight", "DefenderLeft"},
                        {"TurnaboutRight", "TurnaboutLeft"},
                        {"DualRight", "DualLeft"}};
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.right);
    const Look right = LookOf(pair.right);
    const Look left = LookOf(pair.left);
    ASSERT_EQ(right.width, left.width);
    ASSERT_EQ(right.height, left.height);
    ASSERT_GT(DrawnPixels(right), 0);
    int unmirrored = 0, unchanged = 0;
    for (int y = 0; y < right.height; ++y) {
      for (int x = 0; x < right.width; ++x) {
        unmirrored += right.At(x, y) != left.At(right.width - 1 - x, y);
        unchanged += right.At(x, y) != left.At(x, y);
      }
    }
    EXPECT_EQ(unmirrored, 0);
    EXPECT_GT(unchanged, 0) << "the two facings look the same";
  }
}

}  // namespace

#include "platform/sdl/renderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/sim_level_loader.h"
#include "app/sim_snapshot.h"
#include "level_ui/ui_game_scene.h"
#include "platform/camera.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "sdl_test_support.h"

namespace {

using platform::Engine;
using platform::SpriteRenderer;

// Draws the engine into a surface of its screen size with the software renderer.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sdl_test::UseHeadlessDrivers();
    std::string error;
    ASSERT_TRUE(context_.Start(error)) << error;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface_, nullptr);
    software_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(software_, nullptr);
  }
  void TearDown() override {
    if (software_ != nullptr) SDL_DestroyRenderer(software_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }

  void Draw(Engine& engine) {
    platform::sdl::Renderer renderer(software_);
    renderer.Draw(engine);
    SDL_RenderPresent(software_);
  }

  std::vector<std::uint32_t> Capture() const {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface_->h; ++y) {
      for (int x = 0; x < surface_->w; ++x) pixels.push_back(PixelAt(x, y));
    }
    return pixels;
  }
  // Whether any pixel of a screen area (y up) differs between two captures.
  bool Differs(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
               platform::Rect area) const {
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y) {
      for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
        const std::size_t at = static_cast<std::size_t>((surface_->h - 1 - y) * surface_->w + x);
        if (x >= 0 && y >= 0 && x < surface_->w && y < surface_->h && a[at] != b[at]) return true;
      }
    }
    return false;
  }
  std::uint32_t PixelAt(int x, int sdlY) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + sdlY * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }

  // The pixel at a screen point of the engine (y up).
  std::uint32_t PixelAt(platform::Vector2 point) const {
    const int x = static_cast<int>(point.x);
    const int y = surface_->h - 1 - static_cast<int>(point.y);
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }

  platform::sdl::SdlContext context_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* software_ = nullptr;
};

// Until the art is wired into the scenes a renderer may have no picture; give it one so the
// test sees where it is drawn.
SpriteRenderer& WithPicture(Engine& engine, const char* object, const char* path) {
  auto* renderer = engine.FindComponent<SpriteRenderer>(object);
  EXPECT_NE(renderer, nullptr) << object;
  if (renderer->GetSprite() == nullptr) {
    renderer->SetSprite(engine.GetResources().LoadSprite(path));
  }
  return *renderer;
}

// A sprite's area on screen (pixels, y up) by the camera's own arithmetic.
platform::Rect ScreenBounds(const platform::PixelPerfectCamera& camera,
                            const SpriteRenderer& sprite) {
  const platform::Rect world = sprite.WorldBounds();
  const platform::Vector2 corner = camera.WorldToScreen({world.x, world.y, 0});
  const float scale = camera.PixelsPerUnit();
  return {corner.x, corner.y, world.width * scale, world.height * scale};
}

TEST_F(SdlRendererTest, HeroAndEnemyAppearWhereTheCameraPutsThem) {
  Engine engine;
  std::string error;
  ASSERT_TRUE(sdl_test::LoadCorridor(engine, error)) << error;
  engine.RunFor(3);  // the hero fades in during the intro
  SpriteRenderer& hero = WithPicture(engine, "Hero", "Hero/Idle");
  SpriteRenderer& enemy = WithPicture(engine, "Enemy01", "Enemies/Static");
  auto* camera = engine.FindComponent<platform::PixelPerfectCamera>("MainCamera");
  ASSERT_NE(camera, nullptr);
  const platform::Rect heroAt = ScreenBounds(*camera, hero);
  const platform::Rect enemyAt = ScreenBounds(*camera, enemy);
  ASSERT_GT(enemyAt.x - heroAt.x, 100) << "the enemy stands two cells right of the hero";

  Draw(engine);
  const std::vector<std::uint32_t> shown = Capture();
  hero.SetVisible(false);
  enemy.SetVisible(false);
  Draw(engine);
  const std::vector<std::uint32_t> hidden = Capture();
  EXPECT_TRUE(Differs(shown, hidden, heroAt));
  EXPECT_TRUE(Differs(shown, hidden, enemyAt));
  // Between the two, one cell from each, neither is drawn.
  const platform::Rect between{(heroAt.x + enemyAt.x) * 0.5f, heroAt.y, 4, heroAt.height};
  EXPECT_FALSE(Differs(shown, hidden, between));
}

// Every object of the active scene with a component of type T, active or not.
template <class T>
std::vector<platform::SceneObject*> ObjectsWith(Engine& engine) {
  std::vector<platform::SceneObject*> found;
  std::function<void(platform::SceneObject&)> walk = [&](platform::SceneObject& object) {
    if (object.GetComponent<T>() != nullptr) found.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) walk(*object.Child(i));
  };
  platform::Scene& scene = engine.ActiveScene();
  for (std::size_t i = 0; i < scene.RootCount(); ++i) walk(*scene.Root(i));
  return found;
}

// Level 1 with its art as the window draws it, three seconds in. The heads-up display's buttons
// show pictures, not flat blocks, and no interface image, on the screen or on a cell, hides the
// board: each cell's middle looks as it does with every canvas switched off.
// The first example level 3 (kept as a fixture) opens with neither a story page nor a tutorial over
// the board.
TEST_F(SdlRendererTest, ALevelShowsItsButtonsAndLeavesTheBoardInSight) {
  Engine engine;
  engine.GetScreen() = {surface_->w, surface_->h};
  engine.GetResources().SetPixelsWanted(true);
  std::string error;
  ASSERT_TRUE(skarnwell::LoadSimLevel(
      engine, SKARNWELL_TEST_DATA_DIR "/app/fixtures/examples/level03.lvl", error))
      << error;
  engine.RunFor(3);
  ASSERT_TRUE(skarnwell::GameAcceptsInput(engine));
  Draw(engine);
  const std::vector<std::uint32_t> withInterface = Capture();
  const std::vector<platform::SceneObject*> canvases = ObjectsWith<platform::Canvas>(engine);
  ASSERT_GT(canvases.size(), 1u) << "the display and the cells' input canvases";
  std::vector<platform::SceneObject*> shown;
  for (platform::SceneObject* canvas : canvases) {
    if (!canvas->ActiveSelf()) continue;
    shown.push_back(canvas);
    canvas->SetActive(false);
  }
  Draw(engine);
  const std::vector<std::uint32_t> worldOnly = Capture();
  for (platform::SceneObject* canvas : shown) canvas->SetActive(true);

  auto* hud = engine.FindComponent<skarnwell::UIGameScene>("UIGameScene");
  ASSERT_NE(hud, nullptr);
  for (platform::SceneObject* button :
       {hud->uiUndoButton, hud->uiPauseButton, hud->uiSkillSelectionButton}) {
    SCOPED_TRACE(button->Name());
    const platform::Rect box = button->GetComponent<platform::RectTransform>()->ScreenRect();
    ASSERT_TRUE(Differs(withInterface, worldOnly, box)) << "the button is not drawn";
    // A plate, its rim, its outline and the icon's: a picture, not a block or an outline.
    std::set<std::uint32_t> colours;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
      for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) {
        colours.insert(
            withInterface[static_cast<std::size_t>((surface_->h - 1 - y) * surface_->w + x)]);
      }
    }
    EXPECT_GE(colours.size(), 4u);
    const platform::Rect middle{box.x + box.width * 0.4f, box.y + box.height * 0.4f,
                                box.width * 0.2f, box.height * 0.2f};
    EXPECT_TRUE(Differs(withInterface, worldOnly, middle)) << "no icon in the middle";
  }

  auto* camera = engine.FindComponent<platform::PixelPerfectCamera>("MainCamera");
  ASSERT_NE(camera, nullptr);
  int cells = 0;
  const platform::SceneObject* board = engine.FindObject("MovingPositions");
  ASSERT_NE(board, nullptr);
  for (std::size_t i = 0; i < board->ChildCount(); ++i) {
    const platform::SceneObject* cell = board->Child(i);
    if (!cell->ActiveInHierarchy()) continue;
    SCOPED_TRACE(cell->Name());
    const platform::Vector2 at = camera->WorldToScreen(cell->WorldPosition());
    EXPECT_FALSE(Differs(withInterface, worldOnly, {at.x - 2, at.y - 2, 4, 4}));
    ++cells;
  }
  EXPECT_EQ(cells, 11) << "level 3 has eleven cells";
}

TEST_F(SdlRendererTest, HigherSortingOrderIsDrawnOnTop) {
  Engine engine;
  platform::Scene& scene = engine.ActiveScene();
  platform::Sprite picture;
  auto& low = scene.CreateObject("Low").AddComponent<SpriteRenderer>(&picture);
  auto& high = scene.CreateObject("High").AddComponent<SpriteRenderer>(&picture);
  low.SetColor({1, 0, 0, 1});
  high.SetColor({0, 0, 1, 1});
  high.SetSortingOrder(-1);
  low.SetSortingOrder(1);
  Draw(engine);
  SDL_Color colour{};
  SDL_GetRGB(PixelAt({640, 360}), surface_->format, &colour.r, &colour.g, &colour.b);
  EXPECT_GT(colour.r, colour.b) << "the later sorting order wins over the later object";
}

// A tiled sky: a 36 x 36 picture, red on its left half and blue on its right, repeated over
// 2.5 x 1 units around the screen's centre. The pattern repeats whole and the cut tile keeps
// the picture's left part instead of squeezing all of it.
TEST_F(SdlRendererTest, ATiledSpriteRepeatsItsPictureOverItsArea) {
  Engine engine;
  auto rgba = std::make_shared<std::vector<std::uint32_t>>();
  for (int y = 0; y < 36; ++y) {
    for (int x = 0; x < 36; ++x) rgba->push_back(x < 18 ? 0xff0000ffu : 0x0000ffffu);
  }
  const platform::Sprite sky{"Sky", 36, 36, 0.5f, 0.5f, rgba};
  auto& tiled = engine.ActiveScene().CreateObject("Sky").AddComponent<SpriteRenderer>(&sky);
  tiled.SetTiledSize({2.5f, 1});
  tiled.SetColor({1, 1, 1, 1});
  Draw(engine);
  auto red = [&](float x) {
    SDL_Color colour{};
    SDL_GetRGB(PixelAt({x, 360}), surface_->format, &colour.r, &colour.g, &colour.b);
    return colour.r > 200 && colour.b < 50;
  };
  auto blue = [&](float x) {
    SDL_Color colour{};
    SDL_GetRGB(PixelAt({x, 360}), surface_->format, &colour.r, &colour.g, &colour.b);
    return colour.b > 200 && colour.r < 50;
  };
  const float left = 640 - 45;  // 2.5 units of 36 pixels, centred
  for (float tile : {0.f, 36.f}) {
    EXPECT_TRUE(red(left + tile + 4)) << "tile at " << tile;
    EXPECT_TRUE(blue(left + tile + 22)) << "tile at " << tile;
  }
  EXPECT_TRUE(red(left + 72 + 10)) << "the cut tile shows the picture's left half";
  EXPECT_FALSE(red(left + 90 + 2) || blue(left + 90 + 2)) << "nothing past the area";
}

TEST_F(SdlRendererTest, TheHelpOverlayWritesItsLinesTopLeft) {
  Engine engine;
  platform::sdl::Renderer renderer(software_);
  ASSERT_EQ(renderer.TextProblem(), "") << "fonts-dejavu-core is needed for text";
  renderer.Draw(engine);
  const std::vector<std::uint32_t> plain = Capture();
  renderer.SetOverlay({"Arrows: step", "F1: this help"});
  renderer.Draw(engine);
  const std::vector<std::uint32_t> withHelp = Capture();
  const float top = static_cast<float>(surface_->h);
  EXPECT_TRUE(Differs(plain, withHelp, {32, top - 60, 200, 28})) << "the first line";
  EXPECT_FALSE(Differs(plain, withHelp, {640, 0, 600, 300})) << "the rest of the screen";
}

}  // namespace

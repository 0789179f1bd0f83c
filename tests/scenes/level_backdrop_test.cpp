// The backdrop of a level: the sky, the far and near layers, the water and the foreground of the
// level's area, behind the board, with the sky filling any window.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "input/user_input.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_context.h"
#include "platform/sprite_renderer.h"
#include "progress/save_data.h"
#include "rules/level_file.h"
#include "scenes/level_scene_builder.h"

namespace skarnwell {
namespace {

using platform::SceneObject;
using platform::SpriteRenderer;

// Both sides of the sorting check rest on these scene root names: BackdropSprites gathers what
// lies under them and OtherSprites everything else. A new backdrop root must be added here, or its
// sprites count as pieces that have to sort in front of the backdrop.
const char* const kBackdropRoots[] = {"ReflectionCamera", "backgroundLayers", "foreground"};

// The small static level of the fixtures as level `number`; with `fiveRows`, cell A02 joins it.
std::string FixtureAs(int number, bool fiveRows) {
  // If the fixture cannot be read the text stays empty, find gives npos and the replace below
  // throws std::out_of_range, so the test stops there instead of building an empty level.
  std::ifstream file(SKARNWELL_TEST_DATA_DIR "/scenes/fixtures/static_only.lvl");
  std::stringstream text;
  text << file.rdbuf();
  std::string level = text.str();
  // The 7 is the length of "level 3"; with number 20 the line becomes "level 20".
  level.replace(level.find("level 3"), 7, "level " + std::to_string(number));
  if (fiveRows) {
    // The pattern takes in the blank line after row A, because the replacement puts a connection
    // there: its bar stands at offset 9, under the new cell in column 2, and joins A02 to B02.
    const std::string emptyRowA = "A  .  .  .  .  .  .  .  .  .\n\n";
    level.replace(level.find(emptyRowA), emptyRowA.size(),
                  "A  .  .  o  .  .  .  .  .  .\n         |\n");
  }
  return level;
}

// Walks the tree depth first, an object before its children. Renderers without a picture are left
// out, but hidden objects are not, since no active flag is looked at.
void CollectSprites(SceneObject& object, std::vector<SpriteRenderer*>& out) {
  for (SpriteRenderer* sprite : object.GetComponents<SpriteRenderer>()) {
    if (sprite->GetSprite() != nullptr) out.push_back(sprite);
  }
  for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectSprites(*object.Child(i), out);
}

// A level scene built with its pictures loaded, as the window and the shot command do, and run
// for one frame so the layers follow the camera and the pieces have sorted themselves.
class BuiltLevel {
 public:
  // The screen size and the wish for pixels are set before the scene loads, so that the build and
  // the first frame already work with them.
  BuiltLevel(int number, bool fiveRows, platform::Screen screen = {}) {
    UserInput::ResetRunState();
    AudioManager::ResetRunState();
    SaveData::ResetRunState();
    file_ = ParseLevelFile(FixtureAs(number, fiveRows), "backdrop.lvl");
    EXPECT_TRUE(file_.Ok());
    engine_.GetScreen() = screen;
    engine_.GetResources().SetPixelsWanted(true);
    // The builder captures this and reads file_ when the scene loads, so a BuiltLevel must stay
    // where it was constructed.
    engine_.Scenes().AddScene("Area00Level00", [this](platform::Scene& scene) {
      BuildLevelScene(scene, file_.description);
    });
    engine_.Scenes().LoadSceneNow("Area00Level00");
    engine_.RunFrame();
  }
  ~BuiltLevel() { AudioManager::ResetRunState(); }

  platform::Engine& Engine() { return engine_; }
  SceneObject& Find(const char* name) {
    SceneObject* object = engine_.FindObject(name);
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }

  std::vector<SpriteRenderer*> BackdropSprites() {
    std::vector<SpriteRenderer*> sprites;
    for (const char* root : kBackdropRoots) CollectSprites(Find(root), sprites);
    return sprites;
  }
  // Every sprite of the scene that is not part of the backdrop.
  std::vector<SpriteRenderer*> OtherSprites() {
    std::vector<SpriteRenderer*> sprites;
    platform::Scene& scene = engine_.ActiveScene();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
      SceneObject& root = *scene.Root(i);
      // Only the names of roots are compared, so a backdrop root is skipped together with its
      // whole subtree.
      if (std::find_if(std::begin(kBackdropRoots), std::end(kBackdropRoots), [&](const char* n) {
            return root.Name() == n;
          }) == std::end(kBackdropRoots)) {
        CollectSprites(root, sprites);
      }
    }
    return sprites;
  }
  // The highest top edge and the lowest and highest centres of the floors of the level's cells.
  struct BoardSpan {
    // The starting values lie far outside any board, so the first active cell replaces all three.
    float top = -1e9f, lowestCentre = 1e9f, highestCentre = -1e9f;
  };
  BoardSpan Board() {
    BoardSpan span;
    SceneObject& cells = Find("MovingPositions");
    for (std::size_t i = 0; i < cells.ChildCount(); ++i) {
      SceneObject& cell = *cells.Child(i);
      // Cells the level does not use are inactive and would stretch the span to rows that are not
      // in play.
      if (!cell.ActiveSelf()) continue;
      const auto* floor = cell.FindChild("PositionBase/PositionFloor");
      const platform::Rect bounds = floor->GetComponent<SpriteRenderer>()->WorldBounds();
      span.top = std::max(span.top, bounds.y + bounds.height);
      span.lowestCentre = std::min(span.lowestCentre, cell.WorldPosition().y);
      span.highestCentre = std::max(span.highestCentre, cell.WorldPosition().y);
    }
    return span;
  }

 private:
  // Declared before engine_ so that it is destroyed after it: the engine holds a scene builder
  // that refers to this description.
  LevelFileResult file_;
  platform::Engine engine_;
};

struct AreaCase {
  int level;
  const char* folder;
  bool fiveRows;
};

TEST(LevelBackdropTest, EachAreaDressesEveryLayerInItsOwnPicturesBehindTheBoard) {
  const AreaCase cases[] = {
      {0, "Marsh", false},   // the test level shows the first area
      {20, "Cliffs", true},  // the last level of area 2, all five rows in play
      {41, "Eye", false},
  };
  std::set<std::uint32_t> skies;
  for (const AreaCase& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    BuiltLevel level(c.level, c.fiveRows);
    const std::string prefix = std::string("Sprites/Background/") + c.folder + "/";

    // Each child of backgroundLayers is judged as a layer of its own, so an empty one cannot hide
    // behind a sibling that has pictures.
    std::vector<SceneObject*> layers = {&level.Find("ReflectionCamera"), &level.Find("foreground")};
    SceneObject& backgrounds = level.Find("backgroundLayers");
    for (std::size_t i = 0; i < backgrounds.ChildCount(); ++i)
      layers.push_back(backgrounds.Child(i));
    for (SceneObject* layer : layers) {
      std::vector<SpriteRenderer*> sprites;
      CollectSprites(*layer, sprites);
      EXPECT_FALSE(sprites.empty()) << layer->Name() << " shows nothing";
      for (const SpriteRenderer* sprite : sprites) {
        EXPECT_TRUE(sprite->GetSprite()->path.starts_with(prefix))
            << layer->Name() << " shows " << sprite->GetSprite()->path;
      }
    }

    const platform::Color sky =
        level.Find("MainCamera").GetComponent<platform::OrthographicCamera>()->BackgroundColor();
    // Packs the colour as 0xRRGGBB, each channel cut down to 0 to 255; (0.5, 0, 1) gives 0x7F00FF.
    // Equal skies fall together in the set, which then ends up smaller than the number of cases.
    skies.insert(static_cast<std::uint32_t>(sky.r * 255) << 16 |
                 static_cast<std::uint32_t>(sky.g * 255) << 8 |
                 static_cast<std::uint32_t>(sky.b * 255));

    // Despite the name this becomes the highest sorting order in the backdrop, that of its
    // frontmost sprite. Every other sprite must be strictly above it; a tie fails too.
    int backmost = INT_MIN;
    for (const SpriteRenderer* sprite : level.BackdropSprites()) {
      backmost = std::max(backmost, sprite->SortingOrder());
    }
    for (const SpriteRenderer* sprite : level.OtherSprites()) {
      EXPECT_LT(backmost, sprite->SortingOrder())
          << sprite->Owner().Name() << " is drawn under the backdrop";
    }

    const BuiltLevel::BoardSpan board = level.Board();
    const float moon = level.Find("Moon").WorldPosition().y;
    EXPECT_GT(moon, board.top) << "the moon belongs above the cells";
    const float camera = level.Find("MainCamera").WorldPosition().y;
    // A view 6 units high reaches 3 units above the camera's centre. The check is on the moon's
    // centre, not its upper edge.
    EXPECT_LT(moon, camera + 3) << "the moon must show in the smallest view, 6 units high";
    const float waterEdge = level.Find("ReflectionCamera").WorldPosition().y;
    EXPECT_GE(waterEdge, board.lowestCentre) << "the horizon runs behind the board";
    EXPECT_LE(waterEdge, board.highestCentre) << "the horizon runs behind the board";
  }
  EXPECT_EQ(skies.size(), std::size(cases)) << "each area has its own sky colour";
}

TEST(LevelBackdropTest, TheSkyAndWaterFillWideAndTallWindowsInEveryArea) {
  // The drivers are chosen before Start brings SDL up, so the test needs no display.
  platform::sdl::SdlContext::UseHeadlessDrivers();
  platform::sdl::SdlContext context;
  std::string error;
  ASSERT_TRUE(context.Start(error)) << error;
  const platform::Screen screens[] = {{1280, 720}, {720, 1280}};
  constexpr platform::Color kUncovered{1, 0, 1, 1};
  for (const platform::Screen& screen : screens) {
    for (int area = 1; area <= 5; ++area) {
      SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " area " +
                   std::to_string(area));
      // Levels 10, 20, 30, 40 and 50 are the last of their areas. Each pass builds a new level,
      // because the screen size has to be known before the load.
      BuiltLevel level(area * 10, false, screen);
      // Only the world counts here: the interface is drawn over it.
      level.Find("UIGameCanvas").SetActive(false);
      // Magenta takes the place of the area's sky colour as the clear colour, so a pixel that no
      // sprite covers can be told from painted sky.
      level.Find("MainCamera")
          .GetComponent<platform::OrthographicCamera>()
          ->SetBackgroundColor(kUncovered);
      // Checked before drawing, so a picture without pixels is reported by its path and not merely
      // as a gap.
      for (const SpriteRenderer* sprite : level.BackdropSprites()) {
        ASSERT_NE(sprite->GetSprite()->rgba, nullptr) << sprite->GetSprite()->path << " has no art";
      }

      // The software renderer draws into this surface, so the surface is declared first and is
      // freed only after the renderer.
      std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
          SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32,
                                         SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface);
      ASSERT_NE(surface, nullptr);
      std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software(
          SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer);
      ASSERT_NE(software, nullptr);
      platform::sdl::Renderer(software.get()).Draw(level.Engine());
      // SDL may queue draw calls; presenting flushes them into the surface before its pixels are
      // read.
      SDL_RenderPresent(software.get());

      const Uint32 uncovered = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
      int bare = 0, firstX = -1, firstY = -1;
      for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may exceed the width times four, so the row is found in bytes
        // and only then read as 32-bit pixels.
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
          if (row[x] != uncovered) continue;
          // Rows are scanned from the top, so the position kept is the leftmost bare pixel of the
          // highest row that has one.
          if (bare++ == 0) firstX = x, firstY = y;
        }
      }
      EXPECT_EQ(bare, 0) << "the clear colour shows, first at (" << firstX << ", " << firstY
                         << ") from the top left";
    }
  }
}

}  // namespace
}  // namespace skarnwell

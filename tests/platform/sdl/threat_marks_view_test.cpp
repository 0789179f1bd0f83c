// The board's threat marks in a real level scene on the virtual clock, drawn by the software
// renderer: a press resting on an enemy marks its cells and lifting it takes them away (and orders
// nothing), the threat key marks every enemy's cells while held, and the saved option marks them
// all the time, with a skull on the losing step.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/sim_level_loader.h"
#include "app/sim_snapshot.h"
#include "board/threat_marks_display.h"
#include "hero/hero.h"
#include "input/keyboard_controls.h"
#include "platform/camera.h"
#include "platform/event_system.h"
#include "platform/persistent_store.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"
#include "progress/save_data.h"
#include "sdl_test_support.h"
#include "software_screen.h"
#include "turn/game_logic.h"
#include "turn/game_states.h"

namespace {

using platform::Rect;
using platform::Vector2;

// The solid ember of the threat mark's frame and the white of the losing step's skull.
constexpr SDL_Color kThreatRed{0xe8, 0x38, 0x4f, 0xff};
constexpr SDL_Color kSkullWhite{0xff, 0xf4, 0xf0, 0xff};

class ThreatMarksView : public ::testing::Test {
 protected:
  void Load(bool alwaysShown,
            const std::string& level = SKARNWELL_TEST_DATA_DIR "/board/fixtures/threats.lvl") {
    std::string error;
    ASSERT_TRUE(sdl_test::StartDrawing(context_, screen_, engine_, error)) << error;
    if (alwaysShown) engine_.Store().SetInt(skarnwell::SaveData::threatMarksData, 1);
    ASSERT_TRUE(skarnwell::LoadSimLevel(engine_, level, error)) << error;
    ASSERT_TRUE(Settle());
    // The display's parts would only get in the way of counting the board's pixels.
    engine_.FindObject("UIGameCanvas")->SetActive(false);
    camera_ = engine_.FindComponent<platform::PixelPerfectCamera>("MainCamera");
    ASSERT_NE(camera_, nullptr);
  }

  // Until the hero waits for the next order.
  bool Settle() {
    engine_.RunFor(0.5);
    return engine_.RunUntil(
        [this] {
          const auto* logic = engine_.FindComponent<skarnwell::GameLogic>("GameLogic");
          return skarnwell::GameAcceptsInput(engine_) && logic != nullptr &&
                 logic->gameState == skarnwell::GameStates::OnHoldState;
        },
        10);
  }

  platform::SceneObject* Cell(const char* name) {
    return engine_.FindObject("MovingPositions")->FindChild(std::string("MovePoint") + name);
  }
  platform::SceneObject* Button(const char* cell) {
    return Cell(cell)->FindChild("PositionBase/PositionCanvas/PositionButton");
  }

  // Per cell of the level, how many pixels of its tile have `colour`.
  std::map<std::string, int> PixelsOf(SDL_Color colour) {
    const std::vector<std::uint32_t> pixels = screen_.Draw(engine_);
    std::map<std::string, int> counts;
    const platform::SceneObject* board = engine_.FindObject("MovingPositions");
    for (std::size_t i = 0; i < board->ChildCount(); ++i) {
      const platform::SceneObject* cell = board->Child(i);
      if (!cell->ActiveInHierarchy()) continue;
      const Rect world =
          cell->Child(0)->Child(0)->GetComponent<platform::SpriteRenderer>()->WorldBounds();
      const Vector2 corner = camera_->WorldToScreen({world.x, world.y, 0});
      const float scale = camera_->PixelsPerUnit();
      int& count = counts[cell->Name().substr(9)];
      for (float y = corner.y; y < corner.y + world.height * scale; ++y) {
        for (float x = corner.x; x < corner.x + world.width * scale; ++x) {
          const SDL_Color seen = screen_.Colour(screen_.At(pixels, {x, y}));
          if (seen.r == colour.r && seen.g == colour.g && seen.b == colour.b) ++count;
        }
      }
    }
    return counts;
  }

  // The cells whose tiles show `colour`.
  std::set<std::string> CellsShowing(SDL_Color colour) {
    std::set<std::string> cells;
    for (const auto& [cell, count] : PixelsOf(colour)) {
      if (count > 0) cells.insert(cell);
    }
    return cells;
  }

  std::string HeroCell() {
    return engine_.FindComponent<skarnwell::Hero>("Hero")->heroPosition->Name().substr(9);
  }

  platform::sdl::SdlContext context_;
  sdl_test::SoftwareScreen screen_{640, 360};
  platform::Engine engine_;
  platform::PixelPerfectCamera* camera_ = nullptr;
};

using Cells = std::set<std::string>;

TEST_F(ThreatMarksView, APressRestingOnAnEnemyMarksItsCellsUntilLifted) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  EXPECT_EQ(CellsShowing(kThreatRed), Cells{}) << "nothing is marked unless asked";

  platform::EventSystem& events = engine_.Events();
  events.PointerEnter(Button("C02"));
  events.PointerDown(Button("C02"));
  engine_.RunFor(0.5);
  EXPECT_EQ(CellsShowing(kThreatRed), Cells{"C01"}) << "the sentinel's spear";
  EXPECT_EQ(CellsShowing(kSkullWhite), Cells{"C01"}) << "a skull on the step onto the spear";

  events.PointerClick(Button("C02"));
  events.PointerExit(Button("C02"));
  engine_.RunFor(0.1);
  EXPECT_EQ(CellsShowing(kThreatRed), Cells{});
  EXPECT_EQ(CellsShowing(kSkullWhite), Cells{});

  // The walker stands on an offered cell: a long press there is a look and orders nothing...
  events.PointerEnter(Button("D00"));
  events.PointerDown(Button("D00"));
  engine_.RunFor(0.5);
  EXPECT_EQ(CellsShowing(kThreatRed), Cells{"D01"}) << "the walker turns back at the row's end";
  events.PointerClick(Button("D00"));
  events.PointerExit(Button("D00"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HeroCell(), "C00");
  // ...while a tap on it attacks as ever.
  events.PointerEnter(Button("D00"));
  events.PointerDown(Button("D00"));
  events.PointerClick(Button("D00"));
  events.PointerExit(Button("D00"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HeroCell(), "D00");
}

TEST_F(ThreatMarksView, TheThreatKeyMarksEveryEnemyWhileHeld) {
  ASSERT_NO_FATAL_FAILURE(Load(false));
  skarnwell::KeyboardControls::HandleKey(engine_, skarnwell::GameKey::Threats);
  engine_.RunFor(0.1);
  EXPECT_EQ(CellsShowing(kThreatRed), (Cells{"C01", "D01"}));
  skarnwell::KeyboardControls::HandleKeyRelease(engine_, skarnwell::GameKey::Threats);
  engine_.RunFor(0.1);
  EXPECT_EQ(CellsShowing(kThreatRed), Cells{});
}

TEST_F(ThreatMarksView, TheSavedOptionMarksEveryEnemyAllTheTimeAndFollowsTheTurn) {
  ASSERT_NO_FATAL_FAILURE(Load(true));
  EXPECT_EQ(CellsShowing(kThreatRed), (Cells{"C01", "D01"}));
  EXPECT_EQ(CellsShowing(kSkullWhite), Cells{"C01"});
  // Up to B00: the walker is back on D01 and heads right into D02; the marks go with the turn
  // and hide while the enemies act.
  engine_.Events().PointerEnter(Button("B00"));
  engine_.Events().PointerClick(Button("B00"));
  engine_.Events().PointerExit(Button("B00"));
  engine_.RunFor(0.1);
  EXPECT_EQ(CellsShowing(kThreatRed), Cells{}) << "no marks while the turn is played";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(HeroCell(), "B00");
  EXPECT_EQ(CellsShowing(kThreatRed), (Cells{"C01", "D02"}));
  EXPECT_EQ(CellsShowing(kSkullWhite), Cells{});
}

// A burning tile's mark shows over its flames, and so does a low one's about to burn again.
TEST_F(ThreatMarksView, AFireTilesMarkShowsOverItsFlames) {
  ASSERT_NO_FATAL_FAILURE(Load(true, SKARNWELL_TEST_DATA_DIR "/enemies/fixtures/firewall.lvl"));
  EXPECT_EQ(CellsShowing(kThreatRed), Cells{"C02"}) << "the keeper looks away: only its fire";
  // All of the mark's ember frame shows, not just what the flames leave uncovered.
  const platform::Sprite* mark = engine_.GetResources().LoadSprite("Sprites/Board/ThreatMark");
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(mark->rgba, nullptr);
  const auto ember =
      static_cast<int>(std::count(mark->rgba->begin(), mark->rgba->end(), 0xe8384fffu));
  const float scale = camera_->PixelsPerUnit() / 36;
  EXPECT_GE(PixelsOf(kThreatRed)["C02"], static_cast<int>(0.9f * ember * scale * scale));
  EXPECT_EQ(CellsShowing(kSkullWhite), Cells{"C02"}) << "the step into the fire loses";
}

}  // namespace

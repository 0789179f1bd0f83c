// The whole board in view at every window size: a full 5 x 9 level drawn by the software
// renderer with the hero at either end of the board. Every cell lies on screen, no button of the
// heads-up display covers one, the goal and the chest are in view, and each cell's middle looks
// the same with the display switched off.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/sim_level_loader.h"
#include "app/sim_snapshot.h"
#include "hero/hero.h"
#include "level_ui/ui_game_scene.h"
#include "menus/ui_game_canvas.h"
#include "platform/camera.h"
#include "platform/localization.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/sdl/renderer.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "sdl_test_support.h"
#include "software_screen.h"

namespace {

using platform::Rect;
using platform::Vector2;

struct ViewCase {
  const char* name;
  int width, height;
  const char* level;  // the hero starts on the left or on the right
};

const ViewCase kViews[] = {
    {"Desktop_HeroLeft", 1280, 720, "full_board.lvl"},
    {"Desktop_HeroRight", 1280, 720, "full_board_right.lvl"},
    {"Small_HeroLeft", 800, 600, "full_board.lvl"},
    {"Small_HeroRight", 800, 600, "full_board_right.lvl"},
    {"PhoneLandscape_HeroLeft", 844, 390, "full_board.lvl"},
    {"PhoneLandscape_HeroRight", 844, 390, "full_board_right.lvl"},
    {"BigPhoneLandscape_HeroLeft", 2532, 1170, "full_board.lvl"},
    {"BigPhoneLandscape_HeroRight", 2532, 1170, "full_board_right.lvl"},
    {"PhonePortrait_HeroLeft", 390, 844, "full_board.lvl"},
    {"PhonePortrait_HeroRight", 390, 844, "full_board_right.lvl"},
    {"BigPhonePortrait_HeroLeft", 1170, 2532, "full_board.lvl"},
    {"BigPhonePortrait_HeroRight", 1170, 2532, "full_board_right.lvl"},
};

class BoardInView : public ::testing::TestWithParam<ViewCase> {
 protected:
  void SetUp() override {
    sdl_test::UseHeadlessDrivers();
    std::string error;
    ASSERT_TRUE(context_.Start(error)) << error;
    const ViewCase& view = GetParam();
    screen_ = std::make_unique<sdl_test::SoftwareScreen>(view.width, view.height);
    ASSERT_TRUE(screen_->Ready());
    engine_.GetScreen() = {view.width, view.height};
    engine_.GetResources().SetPixelsWanted(true);
    const std::string level =
        std::string(SKARNWELL_TEST_DATA_DIR) + "/camera/fixtures/" + view.level;
    ASSERT_TRUE(skarnwell::LoadSimLevel(engine_, level, error)) << error;
    ASSERT_TRUE(engine_.RunUntil([this] { return skarnwell::GameAcceptsInput(engine_); }, 10));
    camera_ = engine_.FindComponent<platform::PixelPerfectCamera>("MainCamera");
    hud_ = engine_.FindComponent<skarnwell::UIGameScene>("UIGameScene");
    ASSERT_NE(camera_, nullptr);
    ASSERT_NE(hud_, nullptr);
  }
  std::vector<std::uint32_t> DrawAndCapture() { return screen_->Draw(engine_); }

  std::uint32_t At(const std::vector<std::uint32_t>& pixels, Vector2 point) const {
    return screen_->At(pixels, point);
  }

  Rect OnScreen(const platform::SceneObject& object) const {
    const Rect world = object.GetComponent<platform::SpriteRenderer>()->WorldBounds();
    const Vector2 corner = camera_->WorldToScreen({world.x, world.y, 0});
    const float scale = camera_->PixelsPerUnit();
    return {corner.x, corner.y, world.width * scale, world.height * scale};
  }

  bool InsideScreen(Rect box) const {
    return box.x >= 0 && box.y >= 0 && box.x + box.width <= static_cast<float>(screen_->Width()) &&
           box.y + box.height <= static_cast<float>(screen_->Height());
  }

  // The cells of the level, the floor tile of each.
  std::vector<platform::SceneObject*> Floors() const {
    std::vector<platform::SceneObject*> floors;
    const platform::SceneObject* board = engine_.FindObject("MovingPositions");
    for (std::size_t i = 0; i < board->ChildCount(); ++i) {
      platform::SceneObject* cell = board->Child(i);
      if (cell->ActiveInHierarchy()) floors.push_back(cell->Child(0)->Child(0));
    }
    return floors;
  }

  platform::sdl::SdlContext context_;
  std::unique_ptr<sdl_test::SoftwareScreen> screen_;
  platform::Engine engine_;
  platform::PixelPerfectCamera* camera_ = nullptr;
  skarnwell::UIGameScene* hud_ = nullptr;
};

bool Overlaps(Rect a, Rect b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(BoardInView, EveryCellTheGoalAndTheChestShowClearOfTheDisplay) {
  const std::vector<std::uint32_t> withDisplay = DrawAndCapture();
  auto* canvas = engine_.FindObject("UIGameCanvas");
  canvas->SetActive(false);
  const std::vector<std::uint32_t> boardOnly = DrawAndCapture();
  canvas->SetActive(true);

  std::vector<Rect> buttons;
  for (platform::SceneObject* button : {hud_->uiUndoButton, hud_->uiPauseButton,
                                        hud_->uiSkillSelectionButton, hud_->uiCancelSkillButton}) {
    buttons.push_back(button->GetComponent<platform::RectTransform>()->ScreenRect());
  }
  const std::vector<platform::SceneObject*> floors = Floors();
  ASSERT_EQ(floors.size(), 45u);
  for (const platform::SceneObject* floor : floors) {
    SCOPED_TRACE(floor->Parent()->Parent()->Name());
    const Rect tile = OnScreen(*floor);
    EXPECT_TRUE(InsideScreen(tile)) << tile.x << "," << tile.y;
    for (const Rect& button : buttons) EXPECT_FALSE(Overlaps(tile, button));
    const Vector2 middle{tile.x + tile.width / 2, tile.y + tile.height / 2};
    ASSERT_TRUE(InsideScreen({middle.x, middle.y, 1, 1}));
    EXPECT_EQ(At(withDisplay, middle), At(boardOnly, middle)) << "the display covers the cell";
  }
  for (const char* piece : {"Goal", "TreasureChest"}) {
    const platform::SceneObject* object = engine_.FindObject(piece);
    const platform::SceneObject* drawn =
        object->GetComponent<platform::SpriteRenderer>() != nullptr ? object : object->Child(0);
    EXPECT_TRUE(InsideScreen(OnScreen(*drawn))) << piece;
  }
  // Big enough for a finger: 44 points of a phone whose short side is 390 points, on a phone;
  // at least 56 pixels anywhere.
  const float shortSide = static_cast<float>(std::min(screen_->Width(), screen_->Height()));
  const float longSide = static_cast<float>(std::max(screen_->Width(), screen_->Height()));
  const float least = longSide >= 1.9f * shortSide ? 44 * shortSide / 390 : 56;
  for (const Rect& button : buttons) EXPECT_GE(button.height, least);
}

// The open skill panel's row of skills and its close button stand clear of every cell: the row is
// drawn in a band the board leaves free, so each cell's middle looks the same without it.
TEST_P(BoardInView, TheOpenSkillPanelLeavesEveryCellInView) {
  hud_->hero->InputSpecialSkillUIActivate();
  engine_.RunFor(1);
  const auto* canvas = engine_.FindComponent<skarnwell::UIGameCanvas>("UIGameCanvas");
  platform::SceneObject* panel = canvas->UISkillSelection;
  ASSERT_TRUE(panel->ActiveInHierarchy()) << "the panel opened";
  platform::SceneObject* row = panel->FindChild("SkillSelectionButtonsContainer");
  platform::SceneObject* close = panel->FindChild("UISSButtonClose");
  const Rect rowBox = row->GetComponent<platform::RectTransform>()->ScreenRect();
  const Rect closeBox = close->GetComponent<platform::RectTransform>()->ScreenRect();
  EXPECT_TRUE(InsideScreen(rowBox));
  EXPECT_TRUE(InsideScreen(closeBox));
  const std::vector<std::uint32_t> open = DrawAndCapture();
  row->SetActive(false);
  close->SetActive(false);
  const std::vector<std::uint32_t> dimOnly = DrawAndCapture();
  for (const platform::SceneObject* floor : Floors()) {
    SCOPED_TRACE(floor->Parent()->Parent()->Name());
    const Rect tile = OnScreen(*floor);
    EXPECT_FALSE(Overlaps(tile, rowBox));
    EXPECT_FALSE(Overlaps(tile, closeBox));
    const Vector2 middle{tile.x + tile.width / 2, tile.y + tile.height / 2};
    EXPECT_EQ(At(open, middle), At(dimOnly, middle)) << "the skill row covers the cell";
  }
}

// The level banner and an alert, in both languages, stay off the board and keep their words
// inside their plaques.
TEST_P(BoardInView, BannerAndAlertsStayOffTheBoardWithTheirWordsInside) {
  hud_->AlertMessageGoal();
  hud_->UIIntroAnimationStart(23);
  engine_.RunFor(0.5);
  const Rect banner = hud_->uiIntro->GetComponent<platform::RectTransform>()->ScreenRect();
  const Rect alert = hud_->uiAlertMessage->GetComponent<platform::RectTransform>()->ScreenRect();
  ASSERT_TRUE(hud_->uiAlertMessage->ActiveSelf());
  for (const platform::SceneObject* floor : Floors()) {
    SCOPED_TRACE(floor->Parent()->Parent()->Name());
    EXPECT_FALSE(Overlaps(OnScreen(*floor), alert));
    EXPECT_FALSE(Overlaps(OnScreen(*floor), banner));
  }
  for (const Rect box : {banner, alert}) EXPECT_TRUE(InsideScreen(box));

  // Each text drawn alone (the difference a clear label makes) falls inside its plaque. The
  // banner shows only while the player cannot act, so never under an alert.
  struct Words {
    platform::TextLabel* label;
    const char* key;
    Rect plaque;
  };
  platform::TextLabel* title = hud_->uiIntro->Child(1)->GetComponent<platform::TextLabel>();
  platform::TextLabel* subtitle = hud_->uiIntro->Child(2)->GetComponent<platform::TextLabel>();
  const Words words[] = {
      {hud_->uiAlertMessageText, "UIGAMESCENE_ALERTS_GOAL", alert},
      {hud_->uiAlertMessageText, "UIGAMESCENE_ALERTS_ENERGY", alert},
      {hud_->uiAlertMessageText, "UIGAMESCENE_ALERTS_ENEMYMOVE", alert},
      {title, "UIGAMESCENE_INTRO_SKILLOBTAINED_01", banner},
      {subtitle, "UIGAMESCENE_INTRO_SKILLOBTAINED_02", banner},
  };
  for (const int locale : {0, 1}) {
    engine_.Strings().SelectLocale(locale);
    for (const Words& w : words) {
      SCOPED_TRACE(std::string(w.key) + (locale == 0 ? " en" : " es"));
      hud_->uiAlertMessage->SetActive(w.label == hud_->uiAlertMessageText);
      w.label->Bind(skarnwell::UIGameScene::kStringTable, w.key);
      w.label->SetColor({1, 1, 1, 1});
      const std::vector<std::uint32_t> with = DrawAndCapture();
      w.label->SetColor({1, 1, 1, 0});
      const std::vector<std::uint32_t> without = DrawAndCapture();
      // A letter that ran past its plaque lies beside it: the plaque and a margin are searched.
      const Rect& p = w.plaque;
      const int margin = static_cast<int>(p.height);
      const int fromX = std::max(0, static_cast<int>(p.x) - margin);
      const int toX = std::min(screen_->Width(), static_cast<int>(p.x + p.width) + margin);
      const int fromY = std::max(0, static_cast<int>(p.y) - margin);
      const int toY = std::min(screen_->Height(), static_cast<int>(p.y + p.height) + margin);
      int drawn = 0;
      for (int y = fromY; y < toY; ++y) {
        for (int x = fromX; x < toX; ++x) {
          const Vector2 point{static_cast<float>(x), static_cast<float>(y)};
          if (At(with, point) == At(without, point)) continue;
          ++drawn;
          ASSERT_TRUE(point.x >= p.x && point.x < p.x + p.width && point.y >= p.y &&
                      point.y < p.y + p.height)
              << "a letter at " << x << "," << y << " outside its plaque";
        }
      }
      EXPECT_GT(drawn, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EverySize, BoardInView, ::testing::ValuesIn(kViews),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

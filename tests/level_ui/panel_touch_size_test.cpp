// Every button of the level scene's panels (pause, level end, tutorials, story pages, skills) and
// of the display under them is at least a finger wide (44 points, a point being a phone's short
// side over 390) and lies wholly on the screen, on phones held either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hero/hero.h"
#include "level_ui/panel_level.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_scene_interstitials.h"
#include "level_ui/ui_scene_tutorials.h"
#include "menus/ui_game_canvas.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "touch_size.h"

namespace skarnwell {
namespace {

using platform::SceneObject;

struct PhoneScreen {
  int width, height;
};

class PanelTouchSizeTest : public panel_test::PanelLevel,
                           public ::testing::WithParamInterface<PhoneScreen> {
 protected:
  void LoadOnPhone(int levelNumber, int wonUpTo = 0) {
    engine_.GetScreen() = {GetParam().width, GetParam().height};
    Load(levelNumber, wonUpTo);
    canvas_ = engine_.FindObjectOfType<UIGameCanvas>(true);
    ASSERT_NE(canvas_, nullptr);
  }

  // Every button shown on the interface canvas, the open panel's and the display's alike.
  void ExpectFingerSized(const std::string& panel) {
    SCOPED_TRACE(panel);
    EXPECT_GT(test_support::ExpectFingerSizedButtons(canvas_->Owner(),
                                                     {GetParam().width, GetParam().height},
                                                     test_support::ButtonsChecked::ShownOnly),
              0);
  }

  UIGameCanvas* canvas_ = nullptr;
};

TEST_P(PanelTouchSizeTest, StoryPagesThenTheFirstTutorial) {
  LoadOnPhone(1);
  auto* story = engine_.FindObjectOfType<UISceneInterstitials>(true);
  ASSERT_NE(story, nullptr);
  engine_.RunFor(3.5);
  ASSERT_TRUE(story->UISIButtonClose->ActiveInHierarchy());
  ExpectFingerSized("story page");
  for (int page = 0; page < 4; ++page) {
    Key(GameKey::Confirm);
    engine_.RunFor(0.7);
  }
  auto* tutorials = engine_.FindObjectOfType<UISceneTutorials>(true);
  ASSERT_NE(tutorials, nullptr);
  ASSERT_TRUE(engine_.RunUntil([tutorials] { return tutorials->Owner().ActiveInHierarchy(); }, 5));
  engine_.RunFor(1);
  ExpectFingerSized("tutorial window");
}

TEST_P(PanelTouchSizeTest, PauseTutorialsAndSkills) {
  // Four tutorials unlocked, so back and next show too.
  LoadOnPhone(12, 11);
  ASSERT_TRUE(RunUntil(GameStates::OnHoldState));
  ExpectFingerSized("display");
  Key(GameKey::Pause);
  auto* menu = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
  ASSERT_TRUE(menu->Owner().ActiveInHierarchy());
  engine_.RunFor(1);
  ExpectFingerSized("pause menu");
  Tap(menu->buttonTutorial);
  engine_.RunFor(1);
  auto* tutorials = engine_.FindObjectOfType<UISceneTutorials>(true);
  ASSERT_TRUE(tutorials->Owner().ActiveInHierarchy());
  ASSERT_TRUE(tutorials->UISTButtonNext->ActiveInHierarchy());
  ExpectFingerSized("tutorials from the menu");
  Tap(tutorials->UISTButtonClose);
  engine_.RunFor(1);
  ASSERT_TRUE(menu->Owner().ActiveInHierarchy());
  Tap(menu->buttonReturn);
  ASSERT_TRUE(RunUntil(GameStates::OnHoldState));

  logic_->availableSkills = 4;
  auto* hero = engine_.FindComponent<Hero>("Hero");
  hero->heroSpecialSkillsEnergyPoints = 3;
  hero->InputSpecialSkillUIActivate();
  engine_.RunFor(1);
  ASSERT_TRUE(canvas_->UISkillSelection->ActiveInHierarchy());
  ExpectFingerSized("skill panel");
}

TEST_P(PanelTouchSizeTest, LevelEndMenu) {
  LoadOnPhone(3, 2);
  Win();
  auto* menu = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
  ASSERT_TRUE(engine_.RunUntil([menu] { return menu->Owner().ActiveInHierarchy(); }, 10));
  engine_.RunFor(2);
  ASSERT_TRUE(menu->buttonPlayNext->ActiveInHierarchy());
  ExpectFingerSized("level end");
}

INSTANTIATE_TEST_SUITE_P(Phones, PanelTouchSizeTest,
                         ::testing::Values(PhoneScreen{844, 390}, PhoneScreen{2532, 1170},
                                           PhoneScreen{390, 844}, PhoneScreen{1170, 2532}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skarnwell

namespace skarnwell {
namespace {

using PanelShapeChangeTest = panel_test::PanelLevel;

// Turning the phone, then a desktop window, with the pause menu open: the dialog takes each
// screen's shape at once, and the desktop gets the wide dialog back exactly.
TEST_F(PanelShapeChangeTest, TheOpenDialogFollowsTheScreen) {
  engine_.GetScreen() = {844, 390};
  Load(3, 2);
  ASSERT_TRUE(RunUntil(GameStates::OnHoldState));
  Key(GameKey::Pause);
  auto* menu = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
  ASSERT_TRUE(menu->Owner().ActiveInHierarchy());
  struct Case {
    platform::Screen screen;
    const char* dialog;
    float buttonHeight;  // in screen pixels
  };
  for (const Case& c :
       {Case{{390, 844}, "UI/PauseAndGameOver/PauseAndGameOverPanelTall", 56},
        Case{{1280, 720}, "UI/PauseAndGameOver/PauseAndGameOverPanel", 48},
        Case{{2532, 1170}, "UI/PauseAndGameOver/PauseAndGameOverPanelShort", 168}}) {
    SCOPED_TRACE(c.dialog);
    engine_.GetScreen() = c.screen;
    engine_.RunFrames(2);
    const auto* picture = menu->uiGeneral->GetComponent<platform::Image>();
    ASSERT_NE(picture->GetSprite(), nullptr);
    EXPECT_EQ(picture->GetSprite()->path, c.dialog);
    EXPECT_FLOAT_EQ(menu->buttonQuit->GetComponent<platform::RectTransform>()->ScreenRect().height,
                    c.buttonHeight);
  }
}

}  // namespace
}  // namespace skarnwell

namespace skarnwell {
namespace {

using platform::Rect;

bool OnScreen(const Rect& r, platform::Screen screen) {
  return r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= static_cast<float>(screen.width) + 0.5f &&
         r.y + r.height <= static_cast<float>(screen.height) + 0.5f;
}

bool Overlap(const Rect& a, const Rect& b) {
  constexpr float kTouch = 0.5f;  // rounding: edges that meet do not overlap
  return a.x + kTouch < b.x + b.width && b.x + kTouch < a.x + a.width &&
         a.y + kTouch < b.y + b.height && b.y + kTouch < a.y + a.height;
}

Rect RectOf(const platform::SceneObject* object) {
  return object->GetComponent<platform::RectTransform>()->ScreenRect();
}

class TutorialPanelsUprightTest : public panel_test::PanelLevel,
                                  public ::testing::WithParamInterface<PhoneScreen> {};

// On a phone held upright every panel of the open tutorial, with its picture, title and text, is
// wholly on the screen, no two panels overlap and neither the header nor a button covers one.
TEST_P(TutorialPanelsUprightTest, EveryPanelIsWhollyOnTheScreen) {
  const platform::Screen screen{GetParam().width, GetParam().height};
  engine_.GetScreen() = screen;
  // Five tutorials unlocked: the menu opens on 5, and next pages round 1 to 4.
  Load(12, 11);
  ASSERT_TRUE(RunUntil(GameStates::OnHoldState));
  Key(GameKey::Pause);
  auto* menu = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
  ASSERT_TRUE(menu->Owner().ActiveInHierarchy());
  Tap(menu->buttonTutorial);
  engine_.RunFor(1);
  auto* tutorials = engine_.FindObjectOfType<UISceneTutorials>(true);
  ASSERT_TRUE(tutorials->Owner().ActiveInHierarchy());
  const platform::SceneObject* covers[] = {tutorials->UISTHeader, tutorials->UISTButtonBack,
                                           tutorials->UISTButtonClose, tutorials->UISTButtonNext};
  for (int32_t tutorial : {5, 1, 2, 3, 4}) {
    SCOPED_TRACE("tutorial " + std::to_string(tutorial));
    ASSERT_EQ(tutorials->currentSelectedTutorial, tutorial);
    std::vector<Rect> panels;
    for (std::size_t n = 0; n < 3; ++n) {
      const SceneObject* panel = tutorials->UISTPanelsContainer->Child(n);
      if (!panel->ActiveInHierarchy()) continue;
      SCOPED_TRACE(panel->Name());
      const SceneObject* text = panel->Child(1);
      const SceneObject* parts[] = {panel, panel->Child(0), text->Child(0), text->Child(1)};
      for (const SceneObject* part : parts) {
        const Rect r = RectOf(part);
        EXPECT_TRUE(OnScreen(r, screen)) << part->Name() << " at " << r.x << ", " << r.y << " ("
                                         << r.width << " x " << r.height << ")";
      }
      for (const Rect& other : panels) EXPECT_FALSE(Overlap(RectOf(panel), other));
      for (const SceneObject* cover : covers) {
        EXPECT_FALSE(Overlap(RectOf(panel), RectOf(cover))) << cover->Name() << " covers it";
      }
      panels.push_back(RectOf(panel));
    }
    EXPECT_EQ(static_cast<int32_t>(panels.size()), SceneTutorials::PanelCount(tutorial));
    Tap(tutorials->UISTButtonNext);
    engine_.RunFor(0.5);
  }
}

// Turning the phone with a tutorial open: the panels go side by side at the wide window's places
// and sizes, and back into the column.
TEST_F(PanelShapeChangeTest, AnOpenTutorialFollowsTheScreen) {
  engine_.GetScreen() = {390, 844};
  Load(4, 3);
  auto* tutorials = engine_.FindObjectOfType<UISceneTutorials>(true);
  ASSERT_TRUE(engine_.RunUntil([tutorials] { return tutorials->Owner().ActiveInHierarchy(); }, 5));
  ASSERT_EQ(tutorials->currentSelectedTutorial, 3);
  const auto* first = tutorials->uiTutorialPanel01->GetComponent<platform::RectTransform>();
  const auto* second = tutorials->uiTutorialPanel02->GetComponent<platform::RectTransform>();
  EXPECT_EQ(first->AnchoredPosition().x, 0);
  EXPECT_GT(first->AnchoredPosition().y, second->AnchoredPosition().y);

  engine_.GetScreen() = {1280, 720};
  engine_.RunFrames(2);
  EXPECT_FLOAT_EQ(first->AnchoredPosition().x, -200 * SceneTutorials::kPanelSpacingShare);
  EXPECT_FLOAT_EQ(second->AnchoredPosition().x, 200 * SceneTutorials::kPanelSpacingShare);
  EXPECT_EQ(first->AnchoredPosition().y, 0);
  EXPECT_EQ(first->SizeDelta(), (platform::Vector2{240, 300}));

  engine_.GetScreen() = {390, 844};
  engine_.RunFrames(2);
  EXPECT_EQ(first->AnchoredPosition().x, 0);
  EXPECT_GT(first->AnchoredPosition().y, second->AnchoredPosition().y);
}

INSTANTIATE_TEST_SUITE_P(UprightPhones, TutorialPanelsUprightTest,
                         ::testing::Values(PhoneScreen{390, 844}, PhoneScreen{1170, 2532}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace skarnwell

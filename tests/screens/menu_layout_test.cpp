// Every button of the title screen, its options and sub-menus and the level selection is at least
// a finger wide (44 points, a point being a phone's short side over 390) and lies on the screen,
// on phones held either way.
#include <algorithm>
#include <string>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_rect.h"
#include "screens/menu_layout.h"
#include "screens_fixture.h"
#include "touch_size.h"

namespace screens_test {
namespace {

struct PhoneScreen {
  int width, height;
  skarnwell::MenuShape shape;
};

class MenuTouchSizeTest : public ScreensTest, public ::testing::WithParamInterface<PhoneScreen> {
 protected:
  // Every button of the scene, shown or not: the layout places the hidden panels too.
  void ExpectFingerSized(const std::string& scene) {
    SCOPED_TRACE(scene);
    const PhoneScreen screen = GetParam();
    int buttons = 0;
    platform::Scene& active = Engine().ActiveScene();
    for (std::size_t i = 0; i < active.RootCount(); ++i) {
      buttons += test_support::ExpectFingerSizedButtons(
          *active.Root(i), {screen.width, screen.height}, test_support::ButtonsChecked::All);
    }
    EXPECT_GT(buttons, 0);
  }
};

TEST_P(MenuTouchSizeTest, EveryButtonIsAFingerWideAndOnTheScreen) {
  const PhoneScreen screen = GetParam();
  NewRun(false);
  Engine().GetScreen() = {screen.width, screen.height};
  LaunchToTitle();
  auto* layout = Engine().FindObject("UICanvas")->GetComponent<skarnwell::MenuLayout>();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->Shape(), screen.shape);
  ExpectFingerSized("TitleScreen");
  Press("TitleScreenButtonGameStart");
  Run(2);
  ASSERT_EQ(Scene(), "LevelSelectionScreen");
  ExpectFingerSized("LevelSelectionScreen");
}

using skarnwell::MenuShape;
INSTANTIATE_TEST_SUITE_P(Phones, MenuTouchSizeTest,
                         ::testing::Values(PhoneScreen{844, 390, MenuShape::Short},
                                           PhoneScreen{2532, 1170, MenuShape::Short},
                                           PhoneScreen{390, 844, MenuShape::Tall},
                                           PhoneScreen{1170, 2532, MenuShape::Tall}));

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

using MenuLayoutTest = ScreensTest;

platform::Rect RectOf(platform::Engine& engine, const std::string& name) {
  return skarnwell::FindObjectAnywhere(engine, name)
      ->GetComponent<platform::RectTransform>()
      ->ScreenRect();
}

// Turning the phone upright on the level selection lays the plates out again in two columns, and
// the keys follow the new grid: down from level 1 is level 3, not level 6.
TEST_F(MenuLayoutTest, TurningThePhoneRearrangesThePlatesAndTheirKeys) {
  NewRun(false);
  Engine().GetScreen() = {844, 390};
  LaunchToTitle();
  Press("TitleScreenButtonGameStart");
  Run(2);
  ASSERT_EQ(Scene(), "LevelSelectionScreen");
  auto below = [this](const char* name) {
    return skarnwell::FindObjectAnywhere(Engine(), name)
        ->GetComponent<platform::Button>()
        ->NavigationTarget(platform::NavigationDirection::Down)
        ->Name();
  };
  EXPECT_EQ(below("LevelSelectionButtonLevel01"), "LevelSelectionButtonLevel06");
  EXPECT_FLOAT_EQ(RectOf(Engine(), "LevelSelectionLevel05").y,
                  RectOf(Engine(), "LevelSelectionLevel01").y);

  Engine().GetScreen() = {390, 844};
  Engine().RunFrames(2);
  EXPECT_EQ(below("LevelSelectionButtonLevel01"), "LevelSelectionButtonLevel03");
  const platform::Rect first = RectOf(Engine(), "LevelSelectionLevel01");
  const platform::Rect second = RectOf(Engine(), "LevelSelectionLevel02");
  const platform::Rect last = RectOf(Engine(), "LevelSelectionLevel10");
  EXPECT_FLOAT_EQ(second.y, first.y);
  EXPECT_GT(second.x, first.x);
  EXPECT_FLOAT_EQ(last.x, second.x);
  EXPECT_GE(last.y, 0);
  EXPECT_LE(first.y + first.height, 844);
}

}  // namespace
}  // namespace screens_test

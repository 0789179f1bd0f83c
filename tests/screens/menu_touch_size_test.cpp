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
    const PhoneScreen screen = GetParam();
    const float point = static_cast<float>(std::min(screen.width, screen.height)) / 390;
    int buttons = 0;
    platform::Scene& active = Engine().ActiveScene();
    for (std::size_t i = 0; i < active.RootCount(); ++i) Check(*active.Root(i), point, buttons);
    EXPECT_GT(buttons, 0) << scene;
  }

 private:
  void Check(platform::SceneObject& object, float point, int& buttons) {
    const PhoneScreen screen = GetParam();
    if (object.GetComponent<platform::Button>() != nullptr) {
      ++buttons;
      const platform::Rect rect = object.GetComponent<platform::RectTransform>()->ScreenRect();
      EXPECT_GE(std::min(rect.width, rect.height), 44 * point - 0.5f)
          << object.Name() << " is " << rect.width << " x " << rect.height << " px";
      EXPECT_TRUE(rect.x >= -0.5f && rect.y >= -0.5f &&
                  rect.x + rect.width <= static_cast<float>(screen.width) + 0.5f &&
                  rect.y + rect.height <= static_cast<float>(screen.height) + 0.5f)
          << object.Name() << " at " << rect.x << ", " << rect.y << " runs off the screen";
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Check(*object.Child(i), point, buttons);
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

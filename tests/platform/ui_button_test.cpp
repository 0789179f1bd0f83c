/*
 * Checks when a button accepts a click, who hears it, and what its navigation links return once
 * their target is gone. The tests share a fixture with one button on an active object and a
 * counter that the handlers raise.
 */
#include "platform/ui_button.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace platform {
namespace {

class UIButtonTest : public ::testing::Test {
 protected:
  Engine engine_;
  // The references depend on the declaration order: engine, then object, then button.
  SceneObject& object_ = engine_.ActiveScene().CreateObject("Play");
  Button& button_ = object_.AddComponent<Button>();
  int clicks_ = 0;
};

TEST_F(UIButtonTest, ClickCallsHandlersOnlyWhenItCanBePressed) {
  button_.AddClickHandler([this] { ++clicks_; });
  button_.AddClickHandler([this] { clicks_ += 10; });
  EXPECT_TRUE(button_.Click());
  EXPECT_EQ(clicks_, 11);

  button_.SetInteractable(false);
  EXPECT_FALSE(button_.Click());
  // Interactable again, so the inactive object is the one reason left for refusing the click.
  button_.SetInteractable(true);
  object_.SetActive(false);
  EXPECT_FALSE(button_.Click());
  EXPECT_EQ(clicks_, 11);
}

TEST_F(UIButtonTest, HandlerMayClearTheHandlersWhileClicked) {
  button_.AddClickHandler([this] {
    ++clicks_;
    button_.ClearClickHandlers();
  });
  // Registered after the handler that clears the list, so it is still waiting to run when the list
  // is emptied.
  button_.AddClickHandler([this] { ++clicks_; });
  button_.Click();
  EXPECT_EQ(clicks_, 2);  // this click still reaches everyone
  button_.Click();
  EXPECT_EQ(clicks_, 2);
}

TEST_F(UIButtonTest, DestroyedNavigationTargetReadsAsNone) {
  SceneObject& quit = engine_.ActiveScene().CreateObject("Quit");
  button_.SetNavigation(NavigationDirection::Down, &quit);
  EXPECT_EQ(button_.NavigationTarget(NavigationDirection::Down), &quit);
  EXPECT_EQ(button_.NavigationTarget(NavigationDirection::Up), nullptr);
  quit.Destroy();
  EXPECT_EQ(button_.NavigationTarget(NavigationDirection::Down), nullptr);
  engine_.RunFrames(1);  // now freed
  EXPECT_EQ(button_.NavigationTarget(NavigationDirection::Down), nullptr);
}

}  // namespace
}  // namespace platform

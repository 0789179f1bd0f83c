/*
 * Sends pointer, selection and navigation calls straight to the engine's EventSystem and compares
 * the outcome with a shared list of strings. Small recording handlers and button callbacks append
 * to that list, so its order shows who was told what and when. The later fixtures add a set of
 * buttons for navigation and canvases with placed widgets for raycasts. Much of the checking
 * concerns targets that are disabled, inactive, destroyed or freed in the middle of a delivery.
 */
#include "platform/event_system.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/behaviour.h"
#include "platform/engine.h"
#include "platform/pointer_handler.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"

namespace platform {
namespace {

using Record = std::vector<std::string>;

// Writes every pointer event it gets to a shared record.
class PointerRecorder : public Behaviour, public PointerHandler {
 public:
  PointerRecorder(Record& record, std::string tag) : record_(record), tag_(std::move(tag)) {}
  void OnPointerEnter() override { record_.push_back(tag_ + " enter"); }
  void OnPointerExit() override { record_.push_back(tag_ + " exit"); }
  void OnPointerDown() override { record_.push_back(tag_ + " down"); }
  void OnPointerClick() override { record_.push_back(tag_ + " click"); }

 private:
  Record& record_;
  std::string tag_;
};

// A plain component handler that runs an action on click.
class ClickAction : public Component, public PointerHandler {
 public:
  explicit ClickAction(std::function<void()> action) : action_(std::move(action)) {}
  void OnPointerClick() override {
    const auto action = action_;  // the action may free this component
    action();
  }

 private:
  std::function<void()> action_;
};

class EventSystemTest : public ::testing::Test {
 protected:
  // Without a parent the object becomes a root of the active scene.
  SceneObject& Make(const char* name, SceneObject* parent = nullptr) {
    return parent != nullptr ? parent->CreateChild(name) : engine_.ActiveScene().CreateObject(name);
  }
  PointerRecorder& Listen(SceneObject& object, const char* tag) {
    return object.AddComponent<PointerRecorder>(record_, tag);
  }

  // Declared before the engine so that it is destroyed after it; the recorders inside the engine
  // hold references to this list.
  Record record_;
  Engine engine_;
  EventSystem& events_ = engine_.Events();
};

TEST_F(EventSystemTest, DeliversToEveryHandlerOnTheTarget) {
  SceneObject& tile = Make("Tile");
  Listen(tile, "a");
  Listen(tile, "b");
  events_.PointerDown(&tile);
  events_.PointerClick(&tile);
  // Handlers on one object are called in the order they were added.
  EXPECT_EQ(record_, (Record{"a down", "b down", "a click", "b click"}));
}

TEST_F(EventSystemTest, FallsBackToTheNearestAncestorWithAReadyHandler) {
  SceneObject& board = Make("Board");
  SceneObject& row = Make("Row", &board);
  SceneObject& cell = Make("Cell", &row);
  Listen(board, "board");
  auto& rowHandler = Listen(row, "row");
  events_.PointerClick(&cell);
  // Cell has no handler, so Row gets the click, and the search ends there: Board hears nothing.
  EXPECT_EQ(record_, (Record{"row click"}));

  // A disabled behaviour does not count as a handler.
  rowHandler.SetEnabled(false);
  events_.PointerClick(&cell);
  EXPECT_EQ(record_, (Record{"row click", "board click"}));

  // Nor does anything on an inactive or destroyed target.
  cell.SetActive(false);
  // An inactive or destroyed target ends the delivery outright. Board still has a ready handler
  // but is not tried, so the count stays at 2.
  events_.PointerClick(&cell);
  row.Destroy();
  events_.PointerClick(&row);
  EXPECT_EQ(record_.size(), 2u);
}

TEST_F(EventSystemTest, EnterPairsWithExitOfThePreviousObject) {
  SceneObject& play = Make("Play");
  SceneObject& quit = Make("Quit");
  Listen(play, "play");
  Listen(quit, "quit");
  events_.PointerEnter(&play);
  events_.PointerEnter(&play);  // already there
  // Moving to another object sends the exit to the old one before the enter to the new one.
  events_.PointerEnter(&quit);
  EXPECT_EQ(events_.HoveredObject(), &quit);
  events_.PointerExit(&quit);
  EXPECT_EQ(events_.HoveredObject(), nullptr);
  events_.PointerEnter(&play);
  // Entering null works as leaving the current object.
  events_.PointerEnter(nullptr);
  EXPECT_EQ(record_, (Record{"play enter", "play exit", "quit enter", "quit exit", "play enter",
                             "play exit"}));
}

TEST_F(EventSystemTest, DestroyedObjectsAreNeverTouchedAgain) {
  SceneObject& doomed = Make("Doomed");
  doomed.AddComponent<Button>();
  Listen(doomed, "doomed");
  SceneObject& other = Make("Other");
  Listen(other, "other");
  events_.PointerEnter(&doomed);
  events_.SetSelectedObject(&doomed);

  doomed.Destroy();
  EXPECT_EQ(events_.HoveredObject(), nullptr);  // at once, not only once freed
  EXPECT_EQ(events_.SelectedObject(), nullptr);
  engine_.RunFrames(1);  // frees it

  // Hovering something new would normally send an exit to the previous object. The record shows no
  // "doomed exit", because the destroyed object was already forgotten.
  events_.PointerEnter(&other);
  EXPECT_FALSE(events_.Submit());
  EXPECT_FALSE(events_.Navigate(NavigationDirection::Up));
  EXPECT_EQ(record_, (Record{"doomed enter", "other enter"}));
}

TEST_F(EventSystemTest, ClickPressesTheButtonOnlyWhenInteractable) {
  SceneObject& play = Make("Play");
  auto& button = play.AddComponent<Button>();
  button.AddClickHandler([this] { record_.push_back("pressed"); });
  Listen(play, "play");
  events_.PointerClick(&play);
  button.SetInteractable(false);
  events_.PointerClick(&play);
  // The button was added first, yet "play click" comes before "pressed": handlers run ahead of the
  // button. Turning off interaction silences the press but not the handlers.
  EXPECT_EQ(record_, (Record{"play click", "pressed", "play click"}));
}

TEST_F(EventSystemTest, ClickThatReplacesTheSceneStopsDelivery) {
  engine_.Scenes().AddScene("Next", [](Scene&) {});
  engine_.Scenes().AddScene("Menu", [this](Scene& scene) {
    SceneObject& play = scene.CreateObject("Play");
    // This first handler replaces the scene from inside the delivery, which frees the object along
    // with the handler and button still waiting. Delivery has to notice that and stop before
    // reaching them.
    play.AddComponent<ClickAction>([this] { engine_.Scenes().LoadSceneNow("Next"); });
    play.AddComponent<ClickAction>([this] { record_.push_back("freed handler ran"); });
    play.AddComponent<Button>().AddClickHandler([this] { record_.push_back("freed button ran"); });
  });
  ASSERT_TRUE(engine_.Scenes().LoadSceneNow("Menu"));
  SceneObject* play = engine_.FindObject("Play");
  ASSERT_NE(play, nullptr);
  events_.PointerEnter(play);
  events_.SetSelectedObject(play);

  events_.PointerClick(play);
  EXPECT_EQ(engine_.Scenes().ActiveSceneName(), "Next");
  EXPECT_TRUE(record_.empty());
  // Hover and selection pointed at the freed object, so both must be cleared by the scene change.
  EXPECT_EQ(events_.HoveredObject(), nullptr);
  EXPECT_EQ(events_.SelectedObject(), nullptr);
}

class EventSystemNavigationTest : public EventSystemTest {
 protected:
  Button& AddButton(const char* name) {
    auto& button = Make(name).AddComponent<Button>();
    // The lambda keeps the bare pointer, so the name must outlive the button; the string literals
    // passed below do.
    button.AddClickHandler([this, name] { record_.push_back(std::string(name) + " pressed"); });
    return button;
  }
  Button& play_ = AddButton("Play");
  Button& options_ = AddButton("Options");
  Button& credits_ = AddButton("Credits");
  Button& quit_ = AddButton("Quit");
};

TEST_F(EventSystemNavigationTest, PassesOverTargetsThatCannotBeSelected) {
  // Each skipped button passes the search on through its own link: Play leads to Options (not
  // interactable), then Credits (inactive), then Quit, which is selected in one Navigate call.
  play_.SetNavigation(NavigationDirection::Down, &options_.Owner());
  options_.SetNavigation(NavigationDirection::Down, &credits_.Owner());
  credits_.SetNavigation(NavigationDirection::Down, &quit_.Owner());
  options_.SetInteractable(false);
  credits_.Owner().SetActive(false);
  events_.SetSelectedObject(&play_.Owner());

  EXPECT_FALSE(events_.Navigate(NavigationDirection::Up));  // no target that way
  EXPECT_TRUE(events_.Navigate(NavigationDirection::Down));
  EXPECT_EQ(events_.SelectedObject(), &quit_.Owner());
  EXPECT_TRUE(events_.Submit());
  EXPECT_EQ(record_, (Record{"Quit pressed"}));
}

TEST_F(EventSystemNavigationTest, StaysWhenNothingSelectableLiesAhead) {
  // A ring whose other members are all disabled.
  play_.SetNavigation(NavigationDirection::Right, &options_.Owner());
  options_.SetNavigation(NavigationDirection::Right, &credits_.Owner());
  credits_.SetNavigation(NavigationDirection::Right, &play_.Owner());
  options_.SetInteractable(false);
  credits_.SetInteractable(false);
  events_.SetSelectedObject(&play_.Owner());
  // The links lead from Play through Options and Credits back to Play. The search must end after
  // one round instead of circling, and it reports false with the selection unchanged.
  EXPECT_FALSE(events_.Navigate(NavigationDirection::Right));
  EXPECT_EQ(events_.SelectedObject(), &play_.Owner());

  // A target that is no button ends the way too.
  SceneObject& label = Make("Label");
  play_.SetNavigation(NavigationDirection::Left, &label);
  EXPECT_FALSE(events_.Navigate(NavigationDirection::Left));

  play_.SetInteractable(false);
  // Play is still selected, but a button that is not interactable cannot be submitted.
  EXPECT_FALSE(events_.Submit());
  EXPECT_TRUE(record_.empty());
}

class EventSystemRaycastTest : public EventSystemTest {
 protected:
  SceneObject& MakeCanvas(const char* name, int order) {
    SceneObject& object = Make(name);
    object.AddComponent<Canvas>().SetSortingOrder(order);
    return object;
  }
  // A widget of `size` pixels centred at `centre` on a 1280 x 720 screen.
  SceneObject& Widget(SceneObject& parent, const char* name, Vector2 centre, Vector2 size) {
    SceneObject& object = Make(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    // Anchoring to the parent's bottom-left corner makes `centre` an offset from that corner, in
    // screen pixels for a direct child of the canvas.
    rect.SetAnchor({0, 0});
    rect.SetAnchoredPosition(centre);
    rect.SetSizeDelta(size);
    return object;
  }
  SceneObject& ImageWidget(SceneObject& parent, const char* name, Vector2 centre, Vector2 size,
                           bool raycastTarget) {
    SceneObject& object = Widget(parent, name, centre, size);
    object.AddComponent<Image>().SetRaycastTarget(raycastTarget);
    return object;
  }
};

TEST_F(EventSystemRaycastTest, FindsTheTopmostTargetUnderThePoint) {
  SceneObject& canvas = MakeCanvas("Canvas", 0);
  SceneObject& back = ImageWidget(canvas, "Back", {640, 360}, {1280, 720}, true);
  SceneObject& play = Widget(canvas, "Play", {640, 360}, {200, 100});
  play.AddComponent<Button>();
  // Centred on Play's corner at (540, 310), so it covers x 530 to 550 and y 300 to 320. The point
  // (545, 315) below lies in both widgets. Icon has no image or button; its pointer handler alone
  // makes it a target.
  SceneObject& icon = Widget(play, "Icon", {0, 0}, {20, 20});  // bottom-left of Play
  Listen(icon, "icon");
  ImageWidget(play, "Glow", {100, 50}, {200, 100}, false);  // covers Play, catches nothing
  ImageWidget(canvas, "Vignette", {640, 360}, {1280, 720}, false);

  // Glow and Vignette lie above Play here but are not raycast targets, so the search passes
  // through them.
  EXPECT_EQ(events_.RaycastUI({640, 360}), &play);
  EXPECT_EQ(events_.RaycastUI({545, 315}), &icon);  // child above its parent
  // Outside Play, so the full-screen Back is hit.
  EXPECT_EQ(events_.RaycastUI({100, 100}), &back);
  back.SetActive(false);
  EXPECT_EQ(events_.RaycastUI({100, 100}), nullptr);
  EXPECT_EQ(events_.RaycastUI({640, 720}), nullptr);  // the top edge is outside
}

TEST_F(EventSystemRaycastTest, LaterSiblingsAndHigherCanvasesLieOnTop) {
  // Made first but given the highest order, so that creation order and sorting order disagree.
  SceneObject& popup = MakeCanvas("Popup", 5);
  SceneObject& hud = MakeCanvas("Hud", 0);
  SceneObject& hudOverlay = MakeCanvas("HudOverlay", 0);
  SceneObject& first = ImageWidget(hud, "First", {100, 100}, {50, 50}, true);
  SceneObject& second = ImageWidget(hud, "Second", {110, 100}, {50, 50}, true);
  SceneObject& overlay = ImageWidget(hudOverlay, "Overlay", {300, 100}, {50, 50}, true);
  // Created after Overlay at the same place, yet its canvas is the earlier of two with equal
  // order, so Overlay wins: canvases are compared before widgets.
  ImageWidget(hud, "Under", {300, 100}, {50, 50}, true);
  SceneObject& dialog = ImageWidget(popup, "Dialog", {600, 100}, {50, 50}, true);
  ImageWidget(hud, "Below", {600, 100}, {50, 50}, true);

  // First covers x 75 to 125 and Second 85 to 135, so 80 hits First alone, while 100 lies in both
  // and goes to the later sibling.
  EXPECT_EQ(events_.RaycastUI({80, 100}), &first);
  EXPECT_EQ(events_.RaycastUI({100, 100}), &second);
  EXPECT_EQ(events_.RaycastUI({300, 100}), &overlay);  // equal order: the later canvas
  EXPECT_EQ(events_.RaycastUI({600, 100}), &dialog);   // higher order, made earlier

  // Canvases kept across loads count too.
  hud.SetActive(false);
  SceneObject& kept = MakeCanvas("Kept", 0);
  kept.KeepAcrossLoads();
  SceneObject& keptButton = Widget(kept, "Pause", {100, 100}, {50, 50});
  keptButton.AddComponent<Button>();
  EXPECT_EQ(events_.RaycastUI({100, 100}), &keptButton);
}

}  // namespace
}  // namespace platform

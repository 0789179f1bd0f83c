/*
 * Builds the whole level selection scene and wires it to one UILevelSelectionScreen component on
 * the canvas. The builders create the objects, store pointers to them in the screen, and bind the
 * buttons to the screen's methods; the screen then fills in texts, medals and bars when it starts.
 * Children are found again by index, so the order in which tabs, plates, lights and plate parts
 * are created is part of the contract with the screen. Positions that depend on the screen shape
 * are set in callbacks given to the canvas's MenuLayout.
 */
#include "screens/level_selection/level_selection_builder.h"

#include <string>
#include <utility>

#include "menus/ui_canvas_scaler.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_level_selection.h"
#include "menus/ui_loading_screen.h"
#include "platform/animation_player.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "scenes/level_resources.h"
#include "scenes/scene_object_kit.h"
#include "screens/level_selection/ui_level_selection_screen.h"
#include "screens/menu_layout.h"
#include "screens/menu_scene_kit.h"

namespace skarnwell {

namespace {

using menu_kit::Frame;
using menu_kit::Image;
using menu_kit::Place;
using platform::SceneObject;
using platform::Vector2;
using scene_kit::Decoration;
using scene_kit::ImageOf;
using scene_kit::Picture;
using scene_kit::PlayerOf;
using scene_kit::RectOf;
using scene_kit::Stretch;
using Direction = platform::NavigationDirection;

// White with zero alpha: the button image laid over a plate stays invisible while the plate shows
// through.
constexpr platform::Color kClear{1, 1, 1, 0};
constexpr Vector2 kLevelButton{118, 104};
// Five columns of two rows on a landscape screen, two of five upright.
int ColumnsFor(MenuShape shape) {
  // Both counts divide the ten plates without a rest, so every row is full; LinkGrid relies on
  // that when it links a plate to the one on its right.
  return shape == MenuShape::Tall ? 2 : 5;
}
Vector2 StepFor(MenuShape shape) {
  // Distance between plate centres, not the gap: with plates of 118 by 104 it leaves 12 between
  // columns and 8 between rows, or 4 on a short screen.
  return shape == MenuShape::Short ? Vector2{130, 108} : Vector2{130, 112};
}

// Returns the label's object rather than the label, so that callers can add a player to it or
// place it again later.
SceneObject& PlainText(SceneObject& parent, std::string name, Vector2 anchor, Vector2 position,
                       Vector2 size) {
  platform::TextLabel& label = scene_kit::TextChild(parent, std::move(name));
  return Place(label.Owner(), anchor, position, size);
}

// A plate's label, faded in by the screen with the plate's intro.
platform::TextLabel* PlateText(SceneObject& container, std::string name, Vector2 position,
                               Vector2 size, const LevelResources& resources) {
  SceneObject& text = PlainText(container, std::move(name), {0.5f, 0.5f}, position, size);
  // The player sits on the label's own object, where the screen's FadeInLabels looks for it.
  text.AddComponent<platform::AnimationPlayer>().SetAnimationSet(
      resources.AnimationSetNamed("UILevelButtons"));
  return text.GetComponent<platform::TextLabel>();
}

// Makes the backdrop and one group of lights for each area. The screen later dresses the layers
// for the area shown and switches the groups.
void BuildBackground(platform::Scene& scene, UILevelSelectionScreen& screen,
                     const LevelResources& resources) {
  SceneObject& background = scene.CreateObject("LevelSelectionBackground");
  background.AddComponent<platform::AnimationPlayer>().SetAnimationSet(
      resources.AnimationSetNamed("LevelSelection"));
  SceneObject& layers = background.CreateChild("LevelSelectionBackgroundLayers");
  menu_kit::BuildBackdropLayers(layers);
  screen.levelSelectionBackground = &background;
  screen.levelSelectionBackgroundLayers = &layers;
  // Each area's drifting lights, tinted after its backdrop; only the shown area's is on.
  SceneObject& effects = scene.CreateObject("ParticlesAndEffects");
  // Indexed by area - 1, so there must be a tint for every area up to kAreas.
  constexpr platform::Color kTints[] = {{0.6f, 1, 0.8f, 0.9f},
                                        {0.8f, 0.8f, 1, 0.9f},
                                        {0.5f, 1, 0.7f, 0.9f},
                                        {0.9f, 0.95f, 1, 0.9f},
                                        {1, 0.6f, 0.9f, 0.9f}};
  constexpr Vector2 kSpots[] = {{-4.6f, -2.0f}, {-1.8f, -2.6f}, {2.2f, -2.3f}, {4.8f, -1.6f}};
  for (int area = 1; area <= UILevelSelectionScreen::kAreas; ++area) {
    // Area 1 is child 0, area 2 child 1 and so on; UpdateActiveParticles finds the group by that
    // index.
    SceneObject& effect = effects.CreateChild(scene_kit::Numbered("AreaEffects", area));
    int n = 1;
    for (Vector2 at : kSpots) {
      SceneObject& light = effect.CreateChild(scene_kit::Numbered("Light", n++));
      // Each area's lights stand 0.3 further right than those of the area before, so the first one
      // is at x = -4.3 in area 1 and at -3.1 in area 5.
      light.SetLocalPosition({at.x + 0.3f * static_cast<float>(area), at.y, 0});
      auto& sprite = scene_kit::Sprite(light, "Sprites/TitleScreen/Glow");
      sprite.SetSortingOrder(-90);
      sprite.SetColor(kTints[area - 1]);
      // Animated reuses the renderer made above, so the picture, order and tint set there stay.
      scene_kit::Animated(light, resources, "TitleScreen").Play("TitleScreenGlow_Flicker");
    }
    // Every group starts off; the screen turns on the one of its area when it updates the
    // background.
    effect.SetActive(false);
  }
  screen.particlesAndEffects = &effects;
}

// Makes the tabs, the area name and the back button, then leaves their places to one layout
// callback.
void BuildHeader(SceneObject& canvas, UILevelSelectionScreen& screen,
                 const LevelResources& resources) {
  SceneObject& tabs = Frame(canvas, "LevelSelectionTabs");
  // Tabs are created in area order because the screen's TabAt takes child area - 1.
  for (int area = 1; area <= UILevelSelectionScreen::kAreas; ++area) {
    SceneObject& tab =
        menu_kit::CornerButton(tabs, "LevelSelectionTabArea" + std::to_string(area), resources,
                               "UI/LevelSelection/TabArea" + scene_kit::Numbered("", area));
    // Centres five tabs on the middle one: area 1 stands at -136, area 3 at 0 and area 5 at 136.
    Place(tab, {0.5f, 0.5f}, {static_cast<float>(area - 3) * 68, 0}, {56, 56});
    tab.GetComponent<UIGeneralButtonCorner>()->buttonTabVerifier = true;
    // The chosen tab turns green; the others keep the plate's own colours.
    tab.GetComponent<UIGeneralButtonCorner>()->selectedSpecialButtonColor = {1, 1, 1, 1};
    // The area is copied into the handler, since the loop variable is gone by the time of a click;
    // the screen is held by reference and must live as long as the button.
    tab.GetComponent<platform::Button>()->AddClickHandler(
        [&screen, area] { screen.TabSystemClickActivation(area); });
  }
  screen.areaTabsMenu = &tabs;
  // Empty position and size: the layout callback below gives the real ones.
  SceneObject& name = PlainText(canvas, "LevelSelectionAreaName", {0.5f, 1}, {}, {});
  name.AddComponent<platform::AnimationPlayer>().SetAnimationSet(
      resources.AnimationSetNamed("LevelSelection"));
  screen.levelAreaName = name.GetComponent<platform::TextLabel>();

  SceneObject& back = menu_kit::CornerButton(canvas, "LevelSelectionBackButton", resources,
                                             "UI/TitleScreen/IconBack");
  // True marks a mouse click, for which the screen does not start the button's click animation
  // itself.
  back.GetComponent<platform::Button>()->AddClickHandler(
      [&screen] { screen.LevelSelectionBackActions(true); });
  // Upright the tabs are a row under the back button; on a short screen the name sits closer.
  canvas.GetComponent<MenuLayout>()->Arrange([&tabs, &name, &back](MenuShape shape) {
    const bool tall = shape == MenuShape::Tall;
    Place(back, {0, 1}, {tall ? 40.0f : 48.0f, tall ? -40.0f : -48.0f},
          {tall ? 56.0f : 60.0f, tall ? 56.0f : 60.0f});
    Place(tabs, {0.5f, 1}, {0, tall ? -104.0f : -40.0f}, {360, 60});
    // Upright the name goes below the tab row, which hangs at -104; otherwise the tabs are at -40
    // and the name follows at -96, or -80 on a short screen.
    const float nameAt = tall ? -152 : shape == MenuShape::Short ? -80 : -96;
    Place(name, {0.5f, 1}, {0, nameAt}, {tall ? 370.0f : 420.0f, 26});
  });
  screen.levelSelectionBackButton = &back;
}

// Where the area number and "- n" stand so that "3 - 7" reads as one line with one space on
// either side of the dash, centred on the plate. Widths are DejaVu Sans' at the plates' type size
// (0.7 of a 22-unit row): a digit about 9.8 units, a space 4.9, the dash 5.6.
struct PlateLine {
  // Centre of the area digit, measured from the middle of the plate.
  float areaX;
  // Centre of the text "- n", measured the same way.
  float levelX;
};

PlateLine PlateLineFor(int position) {
  constexpr float kDigit = 9.8f, kSpace = 4.9f, kDash = 5.6f;
  // Position 10 is the only one with two digits; the area number is taken to have one.
  const float digits = position >= 10 ? 2 : 1;
  const float level = kDash + kSpace + kDigit * digits;
  const float left = -(kDigit + kSpace + level) / 2;
  return {left + kDigit / 2, left + kDigit + kSpace + level / 2};
}

// Child 0 area number, 1 level number, 2 turns, 3 medals, last the selectable button.
SceneObject& LevelButton(SceneObject& menu, int position, UILevelSelectionScreen& screen,
                         const LevelResources& resources) {
  // The screen reads the labels and medals by child index and LinkGrid and LastChild take the last
  // child as the button, so a new part must go between the medals and the button.
  SceneObject& container = scene_kit::AnimatedWidgetChild(
      menu, scene_kit::Numbered("LevelSelectionLevel", position), resources, "UILevelButtons");
  // The plate's own image lets clicks pass; the transparent button stretched over it takes them.
  Picture(
      Decoration(container),
      "UI/General/UIButtonLevelSelect/UIButtonLevelSelect_OnEnter/UIButtonLevelSelect_OnEnter_01");
  auto& look = container.AddComponent<UIGeneralButtonLevelSelection>();
  look.buttonBackground = &container;
  look.buttonAnimator = PlayerOf(container);
  look.selectedSpecialButtonColor = {1, 1, 1, 1};
  // Area and level over the medals, the turns under them: "3 - 7", "07 / 12". The two labels
  // centre their words, so they are placed to read as one line centred on the plate.
  const PlateLine line = PlateLineFor(position);
  look.buttonAreaText =
      PlateText(container, "ButtonAreaText", {line.areaX, 14}, {28, 22}, resources);
  look.buttonLevelText =
      PlateText(container, "ButtonLevelText", {line.levelX, 14}, {40, 22}, resources);
  // Set once here, as a plate keeps its position in every area. The area number, medals and turns
  // change with the tab and are filled in by LoadDataIntoLevelButtonsContainers.
  look.buttonLevelText->SetText("- " + std::to_string(position));
  look.buttonTurnsText = PlateText(container, "ButtonTurnsText", {0, -36}, {104, 18}, resources);
  SceneObject& medals = Frame(container, "ButtonMedals");
  // Same order as the screen's kMedals table, which picks the medal images by index.
  const char* defaults[] = {"LevelFinished", "Coin", "Challenge"};
  for (int m = 0; m < 3; ++m) {
    // Medals stand at x = -30, 0 and 30, in their not yet earned look until the screen has read
    // the save.
    Place(Image(medals, scene_kit::Numbered("Medal", m + 1),
                std::string("UI/LevelSelection/LevelSelectionMedals/LevelSelectionMedal_") +
                    defaults[m] + "_Default"),
          {0.5f, 0.5f}, {static_cast<float>(m - 1) * 30, -12}, {24, 24});
  }
  SceneObject& selectable = Stretch(scene_kit::WidgetChild(
      container, scene_kit::Numbered("LevelSelectionButtonLevel", position)));
  ImageOf(selectable)->SetColor(kClear);
  // The handler passes the position within the area, 1 to 10; the screen adds the area chosen at
  // the time of the click.
  selectable.AddComponent<platform::Button>().AddClickHandler(
      [&screen, position] { screen.LoadSelectedLevelScene(position); });
  // Starts inactive. The look component gets it as buttonObject, and UIResetButtonSelection
  // refuses to select it while it is inactive.
  selectable.SetActive(false);
  look.buttonObject = &selectable;
  return container;
}

// The plates in rows of `columns`, centred on the menu.
void PlaceGrid(SceneObject& menu, MenuShape shape) {
  const int columns = ColumnsFor(shape);
  // Division rounded up, so a last row that is not full would still count: ten plates give (10 +
  // 4) / 5 = 2 rows, or (10 + 1) / 2 = 5 upright.
  const int rows = (UILevelSelectionScreen::kLevelsPerArea + columns - 1) / columns;
  const Vector2 step = StepFor(shape);
  for (int p = 1; p <= UILevelSelectionScreen::kLevelsPerArea; ++p) {
    const int column = (p - 1) % columns;
    const int row = (p - 1) / columns;
    // Offsets count from the middle of the grid, with y pointing up. In five columns with a step
    // of {130, 112}, plate 1 is in column 0, row 0 and lands at {-260, 56}; plate 8 is in column
    // 2, row 1 and lands at {0, -56}.
    Place(*menu.Child(static_cast<std::size_t>(p - 1)), {0.5f, 0.5f},
          {(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * step.x,
           (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * step.y},
          kLevelButton);
  }
}

// Keys move round the grid as it is laid out.
void LinkGrid(SceneObject& menu, int columns) {
  // Gives the button inside a plate, which is what takes the focus, not the plate itself; a
  // position outside the grid gives null.
  auto selectable = [&menu](int position) -> SceneObject* {
    if (position < 1 || position > 10) return nullptr;
    SceneObject* container = menu.Child(static_cast<std::size_t>(position - 1));
    return container->Child(container->ChildCount() - 1);
  };
  for (int p = 1; p <= 10; ++p) {
    auto* button = selectable(p)->GetComponent<platform::Button>();
    const int column = (p - 1) % columns;
    // Null at the first and last column ends the row there, which lets the screen's MoveSelection
    // turn a further Left or Right into a change of area.
    button->SetNavigation(Direction::Left, column > 0 ? selectable(p - 1) : nullptr);
    button->SetNavigation(Direction::Right, column < columns - 1 ? selectable(p + 1) : nullptr);
    button->SetNavigation(Direction::Up, p > columns ? selectable(p - columns) : nullptr);
    button->SetNavigation(Direction::Down, p <= columns ? selectable(p + columns) : nullptr);
  }
}

// Returns the fill, whose parent is the frame; BuildProgress uses that parent to move the whole
// bar.
platform::Image* Bar(SceneObject& parent, std::string name, std::string_view icon, Vector2 at,
                     float width) {
  SceneObject& frame = Place(Image(parent, name + "Frame", "UI/LevelSelection/ProgressBarFrame"),
                             {0.5f, 0}, at, {width, 14});
  SceneObject& fill = Stretch(Image(frame, name, "UI/LevelSelection/ProgressBarFill"), {-4, -4});
  // Empty until the screen's AnimateProgressBar fills it.
  ImageOf(fill)->SetFillAmount(0);
  // The big bar passes an empty icon and gets none.
  if (!icon.empty()) {
    Place(Image(frame, name + "Icon", icon), {0, 0.5f}, {-16, 0}, {22, 22});
  }
  return ImageOf(fill);
}

void BuildProgress(SceneObject& canvas, UILevelSelectionScreen& screen) {
  SceneObject& panel = Frame(canvas, "LevelSelectionProgress");
  // Must be the first bar made: the layout callback finds its frame as child 0 of the panel.
  screen.levelSelectionProgressBarBig =
      Bar(panel, "LevelSelectionProgressBarBig", "", {0, 58}, 600);
  // One icon per kind of medal, in the order in which the screen fills the small bars: finished,
  // treasure, challenge.
  const char* icons[] = {
      "UI/LevelSelection/LevelSelectionMedals/LevelSelectionMedal_LevelFinished_Obtained",
      "UI/LevelSelection/LevelSelectionMedals/LevelSelectionMedal_Coin_Obtained",
      "UI/LevelSelection/LevelSelectionMedals/LevelSelectionMedal_Challenge_Obtained"};
  platform::Image* small[3] = {};
  for (int i = 0; i < 3; ++i) {
    small[i] = Bar(panel, "LevelSelectionProgressBarSmall" + scene_kit::Numbered("", i + 1),
                   icons[i], {static_cast<float>(i - 1) * 210 + 12, 22}, 170);
  }
  // Upright the three small bars stand one under the other beneath the total.
  canvas.GetComponent<MenuLayout>()->Arrange([&panel, small](MenuShape shape) {
    // The array of fill pointers is captured by value because this callback outlives the function
    // that holds it.
    const bool tall = shape == MenuShape::Tall;
    Place(panel, {0.5f, 0}, {0, tall ? 64.0f : 50.0f},
          {tall ? 360.0f : 640.0f, tall ? 112.0f : 80});
    SceneObject& big = *panel.Child(0);
    Place(big, {0.5f, 0}, {0, tall ? 96.0f : 58.0f}, {tall ? 340.0f : 600.0f, 14});
    for (int i = 0; i < 3; ++i) {
      SceneObject& frame = *small[i]->Owner().Parent();
      // Upright the bars go down in steps of 26, at heights 66, 40 and 14 below the total at 96.
      // Otherwise they share one height, at x = -198, 12 and 222.
      const Vector2 at = tall ? Vector2{12, 66 - 26 * static_cast<float>(i)}
                              : Vector2{static_cast<float>(i - 1) * 210 + 12, 22};
      Place(frame, {0.5f, 0}, at, {tall ? 300.0f : 170.0f, 14});
    }
  });
  screen.levelSelectionProgressBarSmall01 = small[0];
  screen.levelSelectionProgressBarSmall02 = small[1];
  screen.levelSelectionProgressBarSmall03 = small[2];
}

}  // namespace

void BuildLevelSelectionScreen(platform::Scene& scene, std::function<bool(int)> levelMade) {
  const LevelResources& resources = LevelResources::Of(scene.GetEngine());
  menu_kit::BuildAudio(scene);
  SceneObject& camera = menu_kit::BuildCamera(scene);
  SceneObject& canvas = menu_kit::BuildCanvas(scene);
  // The scaler needs the scene's camera, so the camera is built before the canvas is wired.
  canvas.GetComponent<UICanvasScaler>()->pixelPerfectMainCamera =
      camera.GetComponent<platform::PixelPerfectCamera>();
  // The screen is added before the other builders run, as they store pointers in it and bind its
  // methods to buttons.
  auto& screen = canvas.AddComponent<UILevelSelectionScreen>();
  screen.uICanvas = canvas.GetComponent<platform::Canvas>();
  screen.levelMadeVerifier = std::move(levelMade);
  BuildBackground(scene, screen, resources);
  BuildHeader(canvas, screen, resources);
  SceneObject& buttons =
      Place(Frame(canvas, "LevelSelectionButtons"), {0.5f, 0.5f}, {0, -4}, {660, 240});
  // Created in position order, so plate p is child p - 1 for the layout and for the screen alike.
  for (int p = 1; p <= UILevelSelectionScreen::kLevelsPerArea; ++p) {
    LevelButton(buttons, p, screen, resources);
  }
  canvas.GetComponent<MenuLayout>()->Arrange([&buttons](MenuShape shape) {
    // Runs with the plates already made, since PlaceGrid and LinkGrid dereference a child for
    // every position. Places and key links are both redone because the number of columns depends
    // on the shape.
    const bool tall = shape == MenuShape::Tall;
    Place(buttons, {0.5f, 0.5f},
          {0, tall                        ? -30.0f
              : shape == MenuShape::Short ? -12.0f
                                          : -4.0f},
          {tall ? 260.0f : 660.0f, tall ? 560.0f : 240.0f});
    PlaceGrid(buttons, shape);
    LinkGrid(buttons, ColumnsFor(shape));
  });
  screen.levelButtonsMenu = &buttons;
  BuildProgress(canvas, screen);
  screen.loadingScreen = &menu_kit::BuildLoadingScreen(canvas, resources);
}

}  // namespace skarnwell

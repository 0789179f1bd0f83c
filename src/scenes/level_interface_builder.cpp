#include "scenes/level_interface_builder.h"

#include <string>
#include <string_view>

#include "level_ui/panel_arrangement.h"
#include "level_ui/ui_game_scene.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_skill_selection.h"
#include "level_ui/ui_skill_selection_pointer.h"
#include "menus/saving_indicator.h"
#include "menus/ui_background_scaler.h"
#include "menus/ui_canvas_scaler.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_game_limit_mask_unhide.h"
#include "menus/ui_general_button.h"
#include "menus/ui_loading_screen.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "rules/level_file.h"
#include "scenes/level_hud_builder.h"
#include "scenes/level_pages_builder.h"
#include "scenes/level_resources.h"
#include "scenes/level_scene_parts.h"
#include "scenes/menu_entry_button.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;
using platform::Vector2;
using scene_kit::Decoration;
using scene_kit::Picture;
using scene_kit::RectOf;
using scene_kit::Stretch;

// Centred on a point of the parent (0..1 fractions), at a fixed size in canvas units.
SceneObject& Place(SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  platform::RectTransform& rect = RectOf(object);
  rect.SetAnchor(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

SceneObject& Tinted(SceneObject& object, platform::Color colour) {
  object.GetComponent<platform::Image>()->SetColor(colour);
  return object;
}

// The night behind a panel: the board shows through, darkened.
constexpr platform::Color kDim{0.04f, 0.05f, 0.1f, 0.6f};
constexpr platform::Color kClear{1, 1, 1, 0};

platform::Button& ButtonOn(SceneObject& object) {
  scene_kit::Widget(object);
  return object.AddComponent<platform::Button>();
}

SceneObject& MenuButton(SceneObject& parent, std::string name, const LevelResources& resources) {
  return BuildMenuEntryButton(parent, std::move(name), resources).Owner();
}

// Above the row of skills: title, description and cost of the skill pointed at, and the alert
// for a skill the energy cannot pay for.
void BuildSkillTooltip(SceneObject& panel, UISkillSelection& skills,
                       const LevelResources& resources, float width) {
  SceneObject& tooltip =
      scene_kit::AnimatedWidgetChild(panel, "UISSTooltip", resources, "UISkillSelection");
  scene_kit::Widget(tooltip).SetColor({0.06f, 0.07f, 0.14f, 0.92f});
  RectOf(tooltip).SetAnchor({1, 0});
  RectOf(tooltip).SetPivot({1, 0});
  RectOf(tooltip).SetAnchoredPosition({-12, 192});
  RectOf(tooltip).SetSizeDelta({width, 132});
  platform::TextLabel& title = scene_kit::TextChild(tooltip, "UISSTooltipTitle");
  RectOf(title.Owner()).SetAnchors({0, 0.7f}, {0.8f, 1});
  RectOf(title.Owner()).SetSizeDelta({-16, -8});
  title.SetColor({1, 0.95f, 0.8f, 1});
  platform::TextLabel& description = scene_kit::TextChild(tooltip, "UISSTooltipDescription");
  RectOf(description.Owner()).SetAnchors({0, 0}, {1, 0.7f});
  RectOf(description.Owner()).SetSizeDelta({-16, -10});
  description.SetLineSlots(3);
  description.SetColor({0.77f, 0.82f, 0.91f, 1});
  platform::TextLabel& cost = scene_kit::TextChild(tooltip, "UISSTooltipCost");
  RectOf(cost.Owner()).SetAnchors({0.8f, 0.7f}, {1, 1});
  RectOf(cost.Owner()).SetSizeDelta({-16, -8});
  cost.SetColor({0.55f, 0.85f, 1, 1});
  tooltip.SetActive(false);
  skills.UISSTooltip = &tooltip;

  SceneObject& alert =
      scene_kit::AnimatedWidgetChild(panel, "UISSAlert", resources, "UISkillSelection");
  scene_kit::Widget(alert).SetColor({0.45f, 0.08f, 0.1f, 0.92f});
  RectOf(alert).SetAnchor({1, 0});
  RectOf(alert).SetPivot({1, 0});
  RectOf(alert).SetAnchoredPosition({-12, 332});
  RectOf(alert).SetSizeDelta({width, 32});
  platform::TextLabel& message = scene_kit::TextChild(alert, "UISSAlertMessage");
  Stretch(message.Owner(), {-12, -4});
  message.Bind("Strings_UISkillSelection", "UISKILLSELECTION_NOT_ENOUGH_ENERGY");
  message.SetColor({1, 0.9f, 0.85f, 1});
  alert.SetActive(false);
  skills.UISSAlert = &alert;
}

void BuildSkillSelection(SceneObject& canvas, UIGameCanvas& registry,
                         const LevelResources& resources) {
  SceneObject& panel = scene_kit::HiddenChild(canvas, "UISkillSelection");
  // A full-screen panel, so the board is not clicked through it.
  scene_kit::Widget(panel).SetColor(kDim);
  Stretch(panel);
  auto& skills = panel.AddComponent<UISkillSelection>();
  SceneObject& container = scene_kit::AnimatedWidgetChild(panel, "SkillSelectionButtonsContainer",
                                                          resources, "UISkillSelection");
  Picture(Decoration(container), "UI/SkillSelection/SkillSelectionButtonsContainer");
  // A row of four at the bottom right; the display's arrangement moves it where the board leaves
  // room for the screen's shape (HudArrangement).
  constexpr float kButton = 64, kGap = 12;
  constexpr float kWidth = 4 * kButton + 5 * kGap;
  RectOf(container).SetAnchor({1, 0});
  RectOf(container).SetPivot({1, 0});
  RectOf(container).SetAnchoredPosition({-12, 96});
  RectOf(container).SetSizeDelta({kWidth, kButton + 2 * kGap});
  SceneObject* buttons[4] = {};
  for (int n = 1; n <= 4; ++n) {
    buttons[n - 1] = &scene_kit::AnimatedWidgetChild(
        container, scene_kit::Numbered("UISSButton", n), resources, "UISkillSelection");
    const float x = kGap + kButton / 2 + static_cast<float>(n - 1) * (kButton + kGap);
    Place(*buttons[n - 1], {0, 0.5f}, {x, 0}, {kButton, kButton});
    buttons[n - 1]->AddComponent<platform::Button>();
    buttons[n - 1]->AddComponent<UISkillSelectionPointer>().panel = &skills;
    // Child 0 the frame, child 1 the icon, each with its own player; until the panel sets the
    // looks from the skills learned and the energy, each shows its skill ready.
    Tinted(*buttons[n - 1], kClear);
    const std::string skill = "UI/SkillSelection/SkillSelectionButton" + scene_kit::Numbered("", n);
    Picture(Decoration(Stretch(scene_kit::AnimatedWidgetChild(*buttons[n - 1], "UISSButtonFrame",
                                                              resources, "UISkillSelection"))),
            "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Default");
    SceneObject& icon = Stretch(scene_kit::AnimatedWidgetChild(*buttons[n - 1], "UISSButtonIcon",
                                                               resources, "UISkillSelection"));
    RectOf(icon).SetSizeDelta({-12, -12});
    Picture(Decoration(icon), skill + "Default");
  }
  skills.UISSButton01 = buttons[0];
  skills.UISSButton02 = buttons[1];
  skills.UISSButton03 = buttons[2];
  skills.UISSButton04 = buttons[3];
  buttons[0]->GetComponent<platform::Button>()->AddClickHandler(
      [&skills] { skills.InputSpecialSkill01Selected(); });
  buttons[1]->GetComponent<platform::Button>()->AddClickHandler(
      [&skills] { skills.InputSpecialSkill02Selected(); });
  buttons[2]->GetComponent<platform::Button>()->AddClickHandler(
      [&skills] { skills.InputSpecialSkill03Selected(); });
  buttons[3]->GetComponent<platform::Button>()->AddClickHandler(
      [&skills] { skills.InputSpecialSkill04Selected(); });
  BuildSkillTooltip(panel, skills, resources, kWidth);
  SceneObject& close = panel.CreateChild("UISSButtonClose");
  ButtonOn(close).AddClickHandler([&skills] { skills.InputSpecialSkillUIDeactivate(); });
  Picture(close, "UI/SkillSelection/SkillSelectionButtonClose");
  // Where the skill button was, so a second press there closes the row.
  RectOf(close).SetAnchor({1, 0});
  RectOf(close).SetPivot({1, 0});
  RectOf(close).SetAnchoredPosition({-12, 12});
  RectOf(close).SetSizeDelta({72, 72});
  registry.UISkillSelection = &panel;
}

void BuildMenuButtons(SceneObject& general, UIPauseAndGameOver& menu,
                      const LevelResources& resources) {
  SceneObject& buttons = general.CreateChild("UIMenuButtons");
  menu.uiMenuButtons = &buttons;
  // One column in the lower part of the dialog; the container has no rectangle of its own.
  // ArrangePauseMenu places them for the screen's shape.
  auto entry = [&](std::string name, const char* labelKey) {
    SceneObject& button = MenuButton(buttons, std::move(name), resources);
    button.GetComponent<UIGeneralButton>()->buttonText->Bind(UIGameScene::kStringTable, labelKey);
    return &button;
  };
  menu.buttonPlayNext = entry("ButtonPlayNext", "UIGAMESCENE_MENU_PLAYNEXT");
  menu.buttonReturn = entry("ButtonReturn", "UIGAMESCENE_MENU_RETURN");
  menu.buttonReplay = entry("ButtonReplay", "UIGAMESCENE_MENU_REPLAY");
  menu.buttonTutorial = entry("ButtonTutorial", "UIGAMESCENE_MENU_TUTORIAL");
  menu.buttonQuit = entry("ButtonQuit", "UIGAMESCENE_MENU_QUIT");
  auto bind = [](SceneObject* button, auto handler) {
    button->GetComponent<platform::Button>()->AddClickHandler(handler);
  };
  bind(menu.buttonPlayNext, [&menu] { menu.InputPlayNextLevel(); });
  bind(menu.buttonReturn, [&menu] { menu.InputPauseUIDeactivate(); });
  bind(menu.buttonReplay, [&menu] { menu.InputReloadScene(); });
  bind(menu.buttonTutorial, [&menu] { menu.InputTutorialUIActivate(); });
  bind(menu.buttonQuit, [&menu] { menu.InputMainMenuScene(); });
}

// The medals, beacon, level and area lines above the buttons; the level text and the area name
// are the header's children 2 and 3, where the menu looks for them.
void BuildPauseHeader(SceneObject& general, UIPauseAndGameOver& menu,
                      const LevelResources& resources) {
  SceneObject& medals = general.CreateChild("UIMedalsContainer");
  menu.uiMedalsContainer = &medals;
  // Three medals in a row near the top of the dialog (ArrangePauseMenu places the header).
  SceneObject* medalSlots[3] = {};
  for (int n = 1; n <= 3; ++n) {
    SceneObject& medal = scene_kit::AnimatedWidgetChild(medals, scene_kit::Numbered("Medal", n),
                                                        resources, "UIPauseAndGameOver");
    Decoration(medal);
    // Until the menu plays the saved results, each medal shows its empty socket.
    Picture(medal, "UI/PauseAndGameOver/Medal" + scene_kit::Numbered("", n) + "_NoSuccess");
    medalSlots[n - 1] = &medal;
  }
  menu.medal01 = medalSlots[0];
  menu.medal02 = medalSlots[1];
  menu.medal03 = medalSlots[2];
  // The beacon's strip, with its status written over it.
  SceneObject& beacon =
      scene_kit::AnimatedWidgetChild(general, "UIBeaconContainer", resources, "UIPauseAndGameOver");
  Picture(Decoration(beacon), "UI/PauseAndGameOver/BeaconOff");
  menu.uiBeaconContainer = &beacon;
  menu.beaconStatusText = &scene_kit::TextChild(beacon, "BeaconStatusText");
  Stretch(menu.beaconStatusText->Owner(), {-40, 0});
  // Level and area, between the beacon and the buttons.
  scene_kit::TextChild(general, "UIGeneralLevelText");
  scene_kit::TextChild(general, "UIGeneralAreaName");
}

// Play next and resume lead the column; from the last entry down wraps to them. The menu links
// replay and quit to whichever of the two shows.
void LinkMenuColumn(UIPauseAndGameOver& menu) {
  const auto link = [](SceneObject* from, SceneObject* up, SceneObject* down) {
    auto* button = from->GetComponent<platform::Button>();
    button->SetNavigation(platform::NavigationDirection::Up, up);
    button->SetNavigation(platform::NavigationDirection::Down, down);
  };
  link(menu.buttonPlayNext, menu.buttonQuit, menu.buttonReplay);
  link(menu.buttonReturn, menu.buttonQuit, menu.buttonReplay);
  link(menu.buttonTutorial, menu.buttonReplay, menu.buttonQuit);
}

void BuildPauseAndGameOver(SceneObject& canvas, UIGameCanvas& registry,
                           const LevelResources& resources) {
  SceneObject& panel = scene_kit::HiddenChild(canvas, "UIPauseAndGameOver");
  scene_kit::Widget(panel).SetColor(kDim);
  Stretch(panel);
  auto& menu = panel.AddComponent<UIPauseAndGameOver>();
  SceneObject& general =
      scene_kit::AnimatedWidgetChild(panel, "UIGeneral", resources, "UIPauseAndGameOver");
  scene_kit::ImageOf(general);
  menu.uiGeneral = &general;
  BuildPauseHeader(general, menu, resources);
  BuildMenuButtons(general, menu, resources);
  LinkMenuColumn(menu);
  // The saving icon's container stays hidden until something is saved.
  SceneObject& saving = scene_kit::HiddenChild(general, "SavingIndicatorContainer");
  SceneObject& icon =
      scene_kit::AnimatedWidgetChild(saving, "SavingIndicator", resources, "SavingIndicator");
  Picture(Decoration(Place(icon, {1, 0}, {-22, 22}, {28, 28})),
          "UI/PauseAndGameOver/SavingIndicator_00");
  icon.AddComponent<SavingIndicator>();
  menu.savingIndicator = &icon;
  // Wide until the display's arrangement sees the screen.
  ArrangePauseMenu(menu, MenuShape::Wide);
  registry.UIPauseAndGameOver = &panel;
}

// Last among the panels, so the cover is drawn over everything else.
void BuildLoadingScreen(SceneObject& canvas, UIGameCanvas& registry,
                        const LevelResources& resources) {
  SceneObject& screen = scene_kit::HiddenChild(canvas, "UILoadingScreen");
  scene_kit::Widget(screen).SetColor({1, 1, 1, 0});
  Stretch(screen);
  auto& loading = screen.AddComponent<UILoadingScreen>();
  // The cover is a plain night colour its clips fade; the indicator a turning moon.
  loading.loadingScreenBackground =
      &Tinted(Stretch(scene_kit::AnimatedWidgetChild(screen, "LoadingScreenBackground", resources,
                                                     "UILoadingScreen")),
              kDim.WithAlpha(0));
  loading.loadingScreenIndicator = &scene_kit::AnimatedWidgetChild(screen, "LoadingScreenIndicator",
                                                                   resources, "UILoadingScreen");
  // In the middle of the night, two screen pixels to each of its pixels.
  Tinted(Picture(Decoration(Place(*loading.loadingScreenIndicator, {0.5f, 0.5f}, {}, {80, 80})),
                 "UI/LoadingScreen/LoadingIndicator_00"),
         kClear);
  registry.UILoadingScreen = &screen;
}

void BuildLimitMask(SceneObject& canvas) {
  // Made opaque when the level starts, so its picture keeps the board clear: a faint edge and
  // marks in the corners.
  SceneObject& mask = Stretch(scene_kit::WidgetChild(canvas, "UIGameLimitMask"));
  Picture(Decoration(mask), "UI/GameScene/gameSceneLimitMask");
  mask.AddComponent<UIGameLimitMaskUnhide>();
}

}  // namespace

void BuildLevelInterface(LevelSceneParts& parts) {
  const LevelResources& resources = *parts.resources;
  SceneObject& canvas = parts.scene->CreateObject("UIGameCanvas");
  canvas.AddComponent<platform::RectTransform>();
  auto& uiCanvas = canvas.AddComponent<platform::Canvas>();
  auto& registry = canvas.AddComponent<UIGameCanvas>();
  registry.uICanvas = &uiCanvas;
  auto& scaler = canvas.AddComponent<UICanvasScaler>();
  scaler.uiCanvasScaler = &uiCanvas;

  SceneObject& hud = BuildGameHud(canvas, *parts.level, resources);
  registry.UIGameScene = &hud;
  auto& background = hud.AddComponent<UIBackgroundScaler>();
  background.uiGameSceneVerifier = true;
  background.uiCanvasRectTransform = canvas.GetComponent<platform::RectTransform>();
  background.backgroundRectTransform = hud.GetComponent<platform::RectTransform>();
  BuildLimitMask(canvas);
  BuildSkillSelection(canvas, registry, resources);
  BuildPauseAndGameOver(canvas, registry, resources);
  BuildTutorialWindow(canvas, registry, resources);
  BuildStoryPages(canvas, registry, resources);
  BuildLoadingScreen(canvas, registry, resources);
  parts.uiGameCanvas = &registry;
  parts.uiGameScene = hud.GetComponent<UIGameScene>();
}

}  // namespace skarnwell

#include "scenes/level_interface_builder.h"

#include <string>

#include "level_ui/ui_game_scene.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_scene_interstitials.h"
#include "level_ui/ui_scene_tutorials.h"
#include "level_ui/ui_skill_selection.h"
#include "menus/saving_indicator.h"
#include "menus/ui_background_scaler.h"
#include "menus/ui_canvas_scaler.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_game_limit_mask_unhide.h"
#include "menus/ui_general_button.h"
#include "menus/ui_loading_screen.h"
#include "platform/animation_player.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "scenes/level_file.h"
#include "scenes/level_hud_builder.h"
#include "scenes/level_resources.h"
#include "scenes/level_scene_parts.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;

platform::Button& ButtonOn(SceneObject& object) {
  scene_kit::Widget(object);
  return object.AddComponent<platform::Button>();
}

// A text menu entry: background image, text and player.
SceneObject& MenuButton(SceneObject& parent, std::string name, const LevelResources& resources) {
  SceneObject& object =
      scene_kit::AnimatedWidgetChild(parent, std::move(name), resources, "UIButtons");
  object.AddComponent<platform::Button>();
  auto& look = object.AddComponent<UIGeneralButton>();
  look.buttonAnimator = object.GetComponent<platform::AnimationPlayer>();
  look.buttonBackground = &scene_kit::WidgetChild(object, "ButtonBackground");
  look.buttonText = &scene_kit::TextChild(object, "ButtonText");
  return object;
}

void BuildSkillSelection(SceneObject& canvas, UIGameCanvas& registry,
                         const LevelResources& resources) {
  SceneObject& panel = scene_kit::HiddenChild(canvas, "UISkillSelection");
  scene_kit::Widget(panel);
  auto& skills = panel.AddComponent<UISkillSelection>();
  SceneObject& container = scene_kit::AnimatedWidgetChild(panel, "SkillSelectionButtonsContainer",
                                                          resources, "UISkillSelection");
  SceneObject* buttons[4] = {};
  for (int n = 1; n <= 4; ++n) {
    buttons[n - 1] = &scene_kit::AnimatedWidgetChild(
        container, scene_kit::Numbered("UISSButton", n), resources, "UISkillSelection");
    buttons[n - 1]->AddComponent<platform::Button>();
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
  ButtonOn(panel.CreateChild("UISSButtonClose")).AddClickHandler([&skills] {
    skills.InputSpecialSkillUIDeactivate();
  });
  registry.UISkillSelection = &panel;
}

void BuildMenuButtons(SceneObject& general, UIPauseAndGameOver& menu,
                      const LevelResources& resources) {
  SceneObject& buttons = general.CreateChild("UIMenuButtons");
  menu.uiMenuButtons = &buttons;
  menu.buttonPlayNext = &MenuButton(buttons, "ButtonPlayNext", resources);
  menu.buttonReturn = &MenuButton(buttons, "ButtonReturn", resources);
  menu.buttonReplay = &MenuButton(buttons, "ButtonReplay", resources);
  menu.buttonTutorial = &MenuButton(buttons, "ButtonTutorial", resources);
  menu.buttonQuit = &MenuButton(buttons, "ButtonQuit", resources);
  auto bind = [](SceneObject* button, auto handler) {
    button->GetComponent<platform::Button>()->AddClickHandler(handler);
  };
  bind(menu.buttonPlayNext, [&menu] { menu.InputPlayNextLevel(); });
  bind(menu.buttonReturn, [&menu] { menu.InputPauseUIDeactivate(); });
  bind(menu.buttonReplay, [&menu] { menu.InputReloadScene(); });
  bind(menu.buttonTutorial, [&menu] { menu.InputTutorialUIActivate(); });
  bind(menu.buttonQuit, [&menu] { menu.InputMainMenuScene(); });
}

void BuildPauseAndGameOver(SceneObject& canvas, UIGameCanvas& registry,
                           const LevelResources& resources) {
  SceneObject& panel = scene_kit::HiddenChild(canvas, "UIPauseAndGameOver");
  scene_kit::Widget(panel);
  auto& menu = panel.AddComponent<UIPauseAndGameOver>();
  SceneObject& general =
      scene_kit::AnimatedWidgetChild(panel, "UIGeneral", resources, "UIPauseAndGameOver");
  menu.uiGeneral = &general;
  BuildMenuButtons(general, menu, resources);
  SceneObject& medals = general.CreateChild("UIMedalsContainer");
  menu.uiMedalsContainer = &medals;
  menu.medal01 =
      &scene_kit::AnimatedWidgetChild(medals, "Medal01", resources, "UIPauseAndGameOver");
  menu.medal02 =
      &scene_kit::AnimatedWidgetChild(medals, "Medal02", resources, "UIPauseAndGameOver");
  menu.medal03 =
      &scene_kit::AnimatedWidgetChild(medals, "Medal03", resources, "UIPauseAndGameOver");
  SceneObject& beacon = general.CreateChild("UIBeaconContainer");
  menu.uiBeaconContainer = &beacon;
  menu.beaconStatusText = &scene_kit::TextChild(beacon, "BeaconStatusText");
  // The saving icon's container stays hidden until something is saved.
  SceneObject& saving = scene_kit::HiddenChild(general, "SavingIndicatorContainer");
  SceneObject& icon =
      scene_kit::AnimatedWidgetChild(saving, "SavingIndicator", resources, "SavingIndicator");
  icon.AddComponent<SavingIndicator>();
  menu.savingIndicator = &icon;
  registry.UIPauseAndGameOver = &panel;
}

void BuildStandInPanels(SceneObject& canvas, UIGameCanvas& registry) {
  SceneObject& tutorials = scene_kit::HiddenChild(canvas, "UISceneTutorials");
  scene_kit::Widget(tutorials);
  tutorials.AddComponent<UISceneTutorials>();
  registry.UISceneTutorials = &tutorials;
  SceneObject& interstitials = scene_kit::HiddenChild(canvas, "UISceneInterstitials");
  scene_kit::Widget(interstitials);
  interstitials.AddComponent<UISceneInterstitials>();
  registry.UISceneInterstitials = &interstitials;
}

// Last among the panels, so the cover is drawn over everything else.
void BuildLoadingScreen(SceneObject& canvas, UIGameCanvas& registry,
                        const LevelResources& resources) {
  SceneObject& screen = scene_kit::HiddenChild(canvas, "UILoadingScreen");
  scene_kit::Widget(screen).SetColor({1, 1, 1, 0});
  auto& loading = screen.AddComponent<UILoadingScreen>();
  loading.loadingScreenBackground = &scene_kit::AnimatedWidgetChild(
      screen, "LoadingScreenBackground", resources, "UILoadingScreen");
  loading.loadingScreenIndicator = &scene_kit::AnimatedWidgetChild(screen, "LoadingScreenIndicator",
                                                                   resources, "UILoadingScreen");
  registry.UILoadingScreen = &screen;
}

void BuildLimitMask(SceneObject& canvas) {
  SceneObject& mask = scene_kit::WidgetChild(canvas, "UIGameLimitMask");
  mask.GetComponent<platform::Image>()->SetColor({0, 0, 0, 0});
  mask.GetComponent<platform::Image>()->SetRaycastTarget(false);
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
  BuildStandInPanels(canvas, registry);
  BuildLoadingScreen(canvas, registry, resources);
  parts.uiGameCanvas = &registry;
  parts.uiGameScene = hud.GetComponent<UIGameScene>();
}

}  // namespace skarnwell

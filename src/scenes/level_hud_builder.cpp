#include "scenes/level_hud_builder.h"

#include <functional>
#include <string>

#include "level_ui/ui_game_scene.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_hex.h"
#include "platform/animation_player.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "scenes/level_file.h"
#include "scenes/level_resources.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;
using platform::Vector2;

constexpr std::string_view kHudSet = "UIGameScene";
constexpr std::string_view kButtonSet = "UIButtons";

platform::AnimationPlayer* PlayerOf(SceneObject& object) {
  return object.GetComponent<platform::AnimationPlayer>();
}

platform::Image* ImageOf(SceneObject& object) {
  return object.GetComponent<platform::Image>();
}

// Layout in canvas units; the canvas is about 850 x 480 of them at 1280 x 720.
constexpr float kMargin = 12;
constexpr float kCornerButton = 56;
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kTopCentre{0.5f, 1};

platform::RectTransform& RectOf(SceneObject& object) {
  return *object.GetComponent<platform::RectTransform>();
}

// Pinned to one point of the parent, so it keeps its size and distance to that edge.
SceneObject& Place(SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
  platform::RectTransform& rect = RectOf(object);
  rect.SetAnchor(anchor);
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return object;
}

// Filling the parent, grown by `grow` (negative: inset).
SceneObject& Stretch(SceneObject& object, Vector2 grow = {}) {
  platform::RectTransform& rect = RectOf(object);
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetAnchoredPosition({});
  rect.SetSizeDelta(grow);
  return object;
}

// Pictures over buttons or the board must not swallow the clicks meant for them.
SceneObject& Decoration(SceneObject& object) {
  if (platform::Image* image = object.GetComponent<platform::Image>()) {
    image->SetRaycastTarget(false);
  }
  return object;
}

SceneObject& HudPart(SceneObject& parent, std::string name, const LevelResources& resources) {
  return scene_kit::AnimatedWidgetChild(parent, std::move(name), resources, kHudSet);
}

// The icon buttons share one look: background, icon and halo, each a widget.
template <class Look>
SceneObject& IconButton(SceneObject& hud, std::string name, const LevelResources& resources) {
  SceneObject& object = scene_kit::AnimatedWidgetChild(hud, std::move(name), resources, kButtonSet);
  object.AddComponent<platform::Button>();
  auto& look = object.AddComponent<Look>();
  look.buttonAnimator = PlayerOf(object);
  look.buttonBackground = &Decoration(Stretch(scene_kit::WidgetChild(object, "ButtonBackground")));
  look.buttonImage =
      ImageOf(Decoration(Stretch(scene_kit::WidgetChild(object, "ButtonIcon"), {-16, -16})));
  SceneObject& halo =
      scene_kit::AnimatedWidgetChild(object, "ButtonIndication", resources, kButtonSet);
  Decoration(Stretch(halo, {12, 12}));
  look.buttonIndicationImage = ImageOf(halo);
  look.buttonIndicationAnimator = PlayerOf(halo);
  return object;
}

void Bind(SceneObject* button, std::function<void()> handler) {
  button->GetComponent<platform::Button>()->AddClickHandler(std::move(handler));
}

// Children 0 frame, 1 the selected skill's icon, 2 the frame's selection animation.
void BuildSkillButton(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& button = HudPart(hud, "UISkillSelectionButton", resources);
  Place(button, kBottomRight, {-kMargin, kMargin}, {72, 72});
  button.AddComponent<platform::Button>();
  Decoration(Stretch(scene_kit::WidgetChild(button, "UISkillSelectionFrame")));
  ui.uiSkillSelectionImage = ImageOf(
      Decoration(Stretch(scene_kit::WidgetChild(button, "UISkillSelectionImage"), {-20, -20})));
  Decoration(Stretch(HudPart(button, "UISkillSelectionActive", resources), {10, 10}));
  ui.uiSkillSelectionButton = &button;
}

void BuildButtons(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  BuildSkillButton(hud, ui, resources);
  ui.uiUndoButton = &IconButton<UIGeneralButtonCorner>(hud, "UIUndoButton", resources);
  ui.uiPauseButton = &IconButton<UIGeneralButtonCorner>(hud, "UIPauseButton", resources);
  ui.uiCancelSkillButton = &IconButton<UIGeneralButtonHex>(hud, "UICancelSkillButton", resources);
  const Vector2 corner{kCornerButton, kCornerButton};
  Place(*ui.uiUndoButton, kBottomLeft, {kMargin, kMargin}, corner);
  Place(*ui.uiPauseButton, kTopRight, {-kMargin, -kMargin}, corner);
  // Beside the skill button it replaces while a skill is being aimed.
  Place(*ui.uiCancelSkillButton, kBottomRight, {-kMargin - 72 - 12, kMargin + 8}, corner);
  Bind(ui.uiSkillSelectionButton, [&ui] { ui.InputSpecialSkillUIActivate(); });
  Bind(ui.uiUndoButton, [&ui] { ui.InputUndo(); });
  Bind(ui.uiPauseButton, [&ui] { ui.InputPause(); });
  Bind(ui.uiCancelSkillButton, [&ui] { ui.InputCancelSpecialSkill(); });
}

void BuildEnemyMarks(SceneObject& hud, UIGameScene& ui, const LevelDescription& level,
                     const LevelResources& resources) {
  SceneObject& marks = hud.CreateChild("UIEnemiesDefeatedCount");
  for (int i = 1; i <= level.enemiesDefeatedGoal; ++i) {
    HudPart(marks, scene_kit::Numbered("UIEnemyCount", i), resources);
  }
  ui.uiEnemiesDefeatedCount = &marks;
  SceneObject& icon = HudPart(hud, "UIEnemiesIcon", resources);
  ui.uiEnemiesIcon = ImageOf(icon);
  ui.uiEnemiesIconAnimator = PlayerOf(icon);
  SceneObject& alert = HudPart(hud, "UIEnemiesAlert", resources);
  ui.uiEnemiesAlert = ImageOf(alert);
  ui.uiEnemiesAlertAnimator = PlayerOf(alert);
}

void BuildEnergyBar(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject* segments[3] = {};
  for (int k = 1; k <= 3; ++k) {
    segments[k - 1] = &HudPart(hud, scene_kit::Numbered("UISkillSelectionEnergy", k), resources);
    HudPart(*segments[k - 1], "UISkillSelectionEnergyGlow", resources);
  }
  ui.uiSkillSelectionEnergyImage01 = segments[0];
  ui.uiSkillSelectionEnergyImage02 = segments[1];
  ui.uiSkillSelectionEnergyImage03 = segments[2];
  SceneObject& icon = HudPart(hud, "UIEnergySkillIcon", resources);
  ui.uiEnergySkillIcon = ImageOf(icon);
  ui.uiEnergySkillIconAnimator = PlayerOf(icon);
  SceneObject& alert = HudPart(hud, "UISkillAlert", resources);
  ui.uiSkillAlert = ImageOf(alert);
  ui.uiSkillAlertAnimator = PlayerOf(alert);
}

// Child 0 the treasure icon, child 1 its container.
void BuildTreasure(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& treasure = hud.CreateChild("UITreasure");
  HudPart(treasure, "UITreasureIcon", resources);
  HudPart(treasure, "UITreasureContainer", resources);
  ui.uiTreasure = &treasure;
}

// Child 1 the title, child 2 the subtitle.
void BuildBanner(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& intro = HudPart(hud, "UIIntro", resources);
  scene_kit::WidgetChild(intro, "UIIntroBackground");
  scene_kit::TextChild(intro, "UIIntroTitle");
  scene_kit::TextChild(intro, "UIIntroSubtitle");
  ui.uiIntro = &intro;
  ui.uiStepsCounter = &scene_kit::TextChild(hud, "UIStepsCounter");
}

// The alert panel and the covers show only when something calls for them.
void BuildAlertsAndCovers(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& alert = HudPart(hud, "UIAlertMessage", resources);
  ui.uiAlertMessageText = &scene_kit::TextChild(alert, "UIAlertMessageText");
  ui.uiAlertMessageAnimator = PlayerOf(alert);
  alert.SetActive(false);
  ui.uiAlertMessage = &alert;
  SceneObject& feedback = hud.CreateChild("UIActionsFeedback");
  HudPart(feedback, "UIActionsFeedbackTop", resources);
  HudPart(feedback, "UIActionsFeedbackBottom", resources);
  ui.uiActionsFeedback = &feedback;
  SceneObject& undoCover = HudPart(hud, "UIUndoCover", resources);
  undoCover.SetActive(false);
  ui.uiUndoCover = &undoCover;
  SceneObject& defeatedCover = HudPart(hud, "UIDefeatedCover", resources);
  scene_kit::TextChild(defeatedCover, "UIDefeatedCoverText");
  defeatedCover.SetActive(false);
  ui.uiDefeatedCover = &defeatedCover;
  ui.uiSceneEffects = PlayerOf(HudPart(hud, "UISceneEffects", resources));
}

}  // namespace

SceneObject& BuildGameHud(SceneObject& canvas, const LevelDescription& level,
                          const LevelResources& resources) {
  SceneObject& hud = scene_kit::WidgetChild(canvas, "UIGameScene");
  ImageOf(hud)->SetRaycastTarget(false);
  auto& ui = hud.AddComponent<UIGameScene>();
  BuildBanner(hud, ui, resources);
  BuildEnemyMarks(hud, ui, level, resources);
  BuildEnergyBar(hud, ui, resources);
  BuildTreasure(hud, ui, resources);
  BuildAlertsAndCovers(hud, ui, resources);
  BuildButtons(hud, ui, resources);
  return hud;
}

}  // namespace skarnwell

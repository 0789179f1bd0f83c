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

// The status rows at the top right end left of the pause button.
constexpr float kStatusRight = -(kMargin + kCornerButton + 16);
constexpr float kStatusIcon = 28;

// An alert flashing over the icon it belongs to.
void Overlay(SceneObject& alert, const SceneObject& icon) {
  const platform::RectTransform& under = *icon.GetComponent<platform::RectTransform>();
  Place(alert, under.AnchorMin(), under.AnchoredPosition() + Vector2{6, 6},
        under.SizeDelta() + Vector2{12, 12});
  Decoration(alert);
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
  // Right-aligned, so the icon moves left as the goal grows and the row never reaches the
  // pause button.
  constexpr float kMark = 16, kMarkStep = 22, kRowY = -kMargin - 6;
  const int goal = level.enemiesDefeatedGoal;
  SceneObject& marks = hud.CreateChild("UIEnemiesDefeatedCount");
  for (int i = 1; i <= goal; ++i) {
    SceneObject& mark = HudPart(marks, scene_kit::Numbered("UIEnemyCount", i), resources);
    const float x = kStatusRight - static_cast<float>(goal - i) * kMarkStep;
    Decoration(Place(mark, kTopRight, {x, kRowY - (kStatusIcon - kMark) / 2}, {kMark, kMark}));
  }
  ui.uiEnemiesDefeatedCount = &marks;
  SceneObject& icon = HudPart(hud, "UIEnemiesIcon", resources);
  const float iconX = kStatusRight - static_cast<float>(goal) * kMarkStep - 4;
  Decoration(Place(icon, kTopRight, {iconX, kRowY}, {kStatusIcon, kStatusIcon}));
  ui.uiEnemiesIcon = ImageOf(icon);
  ui.uiEnemiesIconAnimator = PlayerOf(icon);
  SceneObject& alert = HudPart(hud, "UIEnemiesAlert", resources);
  Overlay(alert, icon);
  ui.uiEnemiesAlert = ImageOf(alert);
  ui.uiEnemiesAlertAnimator = PlayerOf(alert);
}

void BuildEnergyBar(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  // A row under the enemy marks: three segments filling left to right, the icon before them.
  constexpr float kSegmentWidth = 26, kSegmentHeight = 12, kSegmentStep = 30;
  constexpr float kRowY = -kMargin - 6 - kStatusIcon - 10;
  SceneObject* segments[3] = {};
  for (int k = 1; k <= 3; ++k) {
    SceneObject& segment =
        HudPart(hud, scene_kit::Numbered("UISkillSelectionEnergy", k), resources);
    const float x = kStatusRight - static_cast<float>(3 - k) * kSegmentStep;
    Decoration(Place(segment, kTopRight, {x, kRowY - (kStatusIcon - kSegmentHeight) / 2},
                     {kSegmentWidth, kSegmentHeight}));
    Decoration(Stretch(HudPart(segment, "UISkillSelectionEnergyGlow", resources), {6, 6}));
    segments[k - 1] = &segment;
  }
  ui.uiSkillSelectionEnergyImage01 = segments[0];
  ui.uiSkillSelectionEnergyImage02 = segments[1];
  ui.uiSkillSelectionEnergyImage03 = segments[2];
  SceneObject& icon = HudPart(hud, "UIEnergySkillIcon", resources);
  const float iconX = kStatusRight - 3 * kSegmentStep - 4;
  Decoration(Place(icon, kTopRight, {iconX, kRowY}, {kStatusIcon, kStatusIcon}));
  ui.uiEnergySkillIcon = ImageOf(icon);
  ui.uiEnergySkillIconAnimator = PlayerOf(icon);
  SceneObject& alert = HudPart(hud, "UISkillAlert", resources);
  Overlay(alert, icon);
  ui.uiSkillAlert = ImageOf(alert);
  ui.uiSkillAlertAnimator = PlayerOf(alert);
}

// Child 0 the treasure icon, child 1 its container.
void BuildTreasure(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& treasure = hud.CreateChild("UITreasure");
  // Right of the turn counter; the container frames the icon.
  constexpr Vector2 kAt{kMargin + 132, -kMargin - 4};
  Decoration(Place(HudPart(treasure, "UITreasureIcon", resources), kTopLeft, kAt, {32, 32}));
  Decoration(Place(HudPart(treasure, "UITreasureContainer", resources), kTopLeft,
                   kAt + Vector2{-4, 4}, {40, 40}));
  ui.uiTreasure = &treasure;
}

// Child 1 the title, child 2 the subtitle.
void BuildBanner(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& intro = HudPart(hud, "UIIntro", resources);
  Decoration(Place(intro, kTopCentre, {0, -kMargin}, {300, 64}));
  Decoration(Stretch(scene_kit::WidgetChild(intro, "UIIntroBackground")));
  // Title over subtitle, splitting the banner's height.
  platform::RectTransform& title = RectOf(scene_kit::TextChild(intro, "UIIntroTitle").Owner());
  title.SetAnchors({0, 0.42f}, {1, 1});
  title.SetSizeDelta({-16, -6});
  platform::RectTransform& subtitle =
      RectOf(scene_kit::TextChild(intro, "UIIntroSubtitle").Owner());
  subtitle.SetAnchors({0, 0}, {1, 0.42f});
  subtitle.SetSizeDelta({-16, -4});
  ui.uiIntro = &intro;
  ui.uiStepsCounter = &scene_kit::TextChild(hud, "UIStepsCounter");
  Place(ui.uiStepsCounter->Owner(), kTopLeft, {kMargin, -kMargin}, {120, 40});
}

// The alert panel and the covers show only when something calls for them.
void BuildAlertsAndCovers(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& alert = HudPart(hud, "UIAlertMessage", resources);
  Decoration(Place(alert, kTopCentre, {0, -kMargin - 64 - 8}, {380, 40}));
  ui.uiAlertMessageText = &scene_kit::TextChild(alert, "UIAlertMessageText");
  Stretch(ui.uiAlertMessageText->Owner(), {-16, -8});
  ui.uiAlertMessageAnimator = PlayerOf(alert);
  alert.SetActive(false);
  ui.uiAlertMessage = &alert;
  SceneObject& feedback = hud.CreateChild("UIActionsFeedback");
  // Thin flashes along the top and bottom edges.
  SceneObject& top = Decoration(HudPart(feedback, "UIActionsFeedbackTop", resources));
  RectOf(top).SetAnchors({0, 1}, {1, 1});
  RectOf(top).SetPivot(kTopCentre);
  RectOf(top).SetSizeDelta({0, 6});
  SceneObject& bottom = Decoration(HudPart(feedback, "UIActionsFeedbackBottom", resources));
  RectOf(bottom).SetAnchors({0, 0}, {1, 0});
  RectOf(bottom).SetPivot({0.5f, 0});
  RectOf(bottom).SetSizeDelta({0, 6});
  ui.uiActionsFeedback = &feedback;
  // The covers span the screen and keep catching clicks, so nothing is pressed under them.
  SceneObject& undoCover = Stretch(HudPart(hud, "UIUndoCover", resources));
  undoCover.SetActive(false);
  ui.uiUndoCover = &undoCover;
  SceneObject& defeatedCover = Stretch(HudPart(hud, "UIDefeatedCover", resources));
  platform::RectTransform& coverText =
      RectOf(scene_kit::TextChild(defeatedCover, "UIDefeatedCoverText").Owner());
  coverText.SetSizeDelta({420, 48});
  defeatedCover.SetActive(false);
  ui.uiDefeatedCover = &defeatedCover;
  ui.uiSceneEffects = PlayerOf(Decoration(Stretch(HudPart(hud, "UISceneEffects", resources))));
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

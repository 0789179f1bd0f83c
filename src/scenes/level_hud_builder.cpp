#include "scenes/level_hud_builder.h"

#include <functional>
#include <string>
#include <string_view>

#include "level_ui/ui_game_scene.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_hex.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"
#include "rules/level_file.h"
#include "scenes/level_resources.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;
using platform::Vector2;
using scene_kit::Decoration;
using scene_kit::ImageOf;
using scene_kit::Picture;
using scene_kit::Pin;
using scene_kit::PlayerOf;
using scene_kit::RectOf;
using scene_kit::Stretch;

constexpr std::string_view kHudSet = "UIGameScene";
constexpr std::string_view kButtonSet = "UIButtons";
constexpr const char* kStrings = UIGameScene::kStringTable;

// Invisible until a clip or the display fades it in.
SceneObject& Unseen(SceneObject& object) {
  platform::Image* image = ImageOf(object);
  image->SetColor(image->GetColor().WithAlpha(0));
  return object;
}

void SetTextAlpha(platform::TextLabel* label, float alpha) {
  if (label != nullptr) label->SetColor(label->GetColor().WithAlpha(alpha));
}

// The clips of the display mark with events what only the scene can do: show a cover's text,
// put a cover or the alert away when it has played.
void OnClipEvent(SceneObject& object, std::string_view event, std::function<void()> action) {
  PlayerOf(object)->SetEventHandler(
      [name = std::string(event), action = std::move(action)](const std::string& fired) {
        if (fired == name) action();
      });
}

void OnClipEvents(SceneObject& object, std::function<void(const std::string&)> handler) {
  PlayerOf(object)->SetEventHandler(std::move(handler));
}

// Layout in canvas units; the canvas is about 850 x 480 of them at 1280 x 720.
constexpr float kMargin = 12;
constexpr float kCornerButton = 56;
constexpr Vector2 kTopLeft{0, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kBottomLeft{0, 0};
constexpr Vector2 kBottomRight{1, 0};
constexpr Vector2 kTopCentre{0.5f, 1};

SceneObject& HudPart(SceneObject& parent, std::string name, const LevelResources& resources) {
  return scene_kit::AnimatedWidgetChild(parent, std::move(name), resources, kHudSet);
}

struct IconLook {
  std::string_view resting, icon, halo;
};

constexpr IconLook kCornerLook{
    "UI/General/UIButtonCorners/UIButtonCorners_OnEnter/UIButtonCorners_OnEnter_00",
    {},
    "UI/General/UIButtonCorners/UIButtonCorners_Indication"};
constexpr IconLook kHexLook{"UI/General/UIButtonHex/UIButtonHex_OnEnter/UIButtonHex_OnEnter_01",
                            {},
                            "UI/General/UIButtonHex/UIButtonHex_Indication"};

// The icon buttons share one look: the button's own image is the background, whose frames its
// clips play, then the icon and the halo over it.
template <class Look>
SceneObject& IconButton(SceneObject& hud, std::string name, IconLook pictures,
                        const LevelResources& resources) {
  SceneObject& object = scene_kit::AnimatedWidgetChild(hud, std::move(name), resources, kButtonSet);
  object.AddComponent<platform::Button>();
  auto& look = object.AddComponent<Look>();
  look.buttonAnimator = PlayerOf(object);
  look.buttonBackground = &Picture(object, pictures.resting);
  // The highlighted frames carry their own gold, so the tint leaves them as drawn.
  look.selectedSpecialButtonColor = {1, 1, 1, 1};
  look.buttonImage =
      ImageOf(Picture(Decoration(Stretch(scene_kit::WidgetChild(object, "ButtonIcon"), {-16, -16})),
                      pictures.icon));
  SceneObject& halo =
      scene_kit::AnimatedWidgetChild(object, "ButtonIndication", resources, kButtonSet);
  Unseen(Picture(Decoration(Stretch(halo, {12, 12})), pictures.halo));
  look.buttonIndicationImage = ImageOf(halo);
  look.buttonIndicationAnimator = PlayerOf(halo);
  return object;
}

void Bind(SceneObject* button, std::function<void()> handler) {
  button->GetComponent<platform::Button>()->AddClickHandler(std::move(handler));
}

}  // namespace

SceneObject& BuildCornerButton(SceneObject& parent, std::string name, std::string_view icon,
                               const LevelResources& resources) {
  IconLook look = kCornerLook;
  look.icon = icon;
  return IconButton<UIGeneralButtonCorner>(parent, std::move(name), look, resources);
}

namespace {

// The status rows at the top right end left of the pause button.
constexpr float kStatusRight = -(kMargin + kCornerButton + 16);
constexpr float kStatusIcon = 28;

constexpr std::string_view kAlertPicture = "UI/GameScene/gameSceneAlert";

// An alert flashing over the icon it belongs to.
void Overlay(SceneObject& alert, const SceneObject& icon) {
  const platform::RectTransform& under = *icon.GetComponent<platform::RectTransform>();
  Pin(alert, under.AnchorMin(), under.AnchoredPosition() + Vector2{6, 6},
      under.SizeDelta() + Vector2{12, 12});
  Decoration(alert);
}

// Children 0 frame, 1 the selected skill's icon, 2 the frame's selection animation.
void BuildSkillButton(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& button = HudPart(hud, "UISkillSelectionButton", resources);
  Pin(button, kBottomRight, {-kMargin, kMargin}, {72, 72});
  button.AddComponent<platform::Button>();
  Picture(button, "UI/GameScene/gameSceneMainContainer");
  Picture(Decoration(Stretch(scene_kit::WidgetChild(button, "UISkillSelectionFrame"))),
          "UI/GameScene/gameSceneSkillFrame");
  ui.uiSkillSelectionImage = ImageOf(Picture(
      Decoration(Stretch(scene_kit::WidgetChild(button, "UISkillSelectionImage"), {-20, -20})),
      "UI/GameScene/gameSceneSkill00Icon"));
  // The ring that shows a chosen skill; its clips fade it in and out.
  Unseen(
      Picture(Decoration(Stretch(HudPart(button, "UISkillSelectionActive", resources), {10, 10})),
              "UI/GameScene/gameSceneSkillActive_02"));
  ui.uiSkillSelectionButton = &button;
}

void BuildButtons(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  BuildSkillButton(hud, ui, resources);
  IconLook undo = kCornerLook, pause = kCornerLook, cancel = kHexLook;
  undo.icon = "UI/GameScene/gameSceneIconUndo";
  pause.icon = "UI/GameScene/gameSceneIconPause";
  cancel.icon = "UI/GameScene/gameSceneIconCancelSkill";
  ui.uiUndoButton = &IconButton<UIGeneralButtonCorner>(hud, "UIUndoButton", undo, resources);
  ui.uiPauseButton = &IconButton<UIGeneralButtonCorner>(hud, "UIPauseButton", pause, resources);
  ui.uiCancelSkillButton =
      &IconButton<UIGeneralButtonHex>(hud, "UICancelSkillButton", cancel, resources);
  const Vector2 corner{kCornerButton, kCornerButton};
  Pin(*ui.uiUndoButton, kBottomLeft, {kMargin, kMargin}, corner);
  Pin(*ui.uiPauseButton, kTopRight, {-kMargin, -kMargin}, corner);
  // Beside the skill button it replaces while a skill is being aimed.
  Pin(*ui.uiCancelSkillButton, kBottomRight, {-kMargin - 72 - 12, kMargin + 8}, corner);
  Bind(ui.uiSkillSelectionButton, [&ui] { ui.InputSpecialSkillUIActivate(); });
  Bind(ui.uiUndoButton, [&ui] { ui.InputUndo(); });
  Bind(ui.uiPauseButton, [&ui] { ui.InputPause(); });
  Bind(ui.uiCancelSkillButton, [&ui] { ui.InputCancelSpecialSkill(); });
}

// An icon of the status rows, top right, with the alert that flashes over it.
struct StatusIcon {
  SceneObject& icon;
  SceneObject& alert;
};

StatusIcon BuildStatusIcon(SceneObject& hud, std::string iconName, std::string alertName,
                           Vector2 at, std::string_view picture, const LevelResources& resources) {
  SceneObject& icon = HudPart(hud, std::move(iconName), resources);
  Picture(Decoration(Pin(icon, kTopRight, at, {kStatusIcon, kStatusIcon})), picture);
  SceneObject& alert = HudPart(hud, std::move(alertName), resources);
  Overlay(alert, icon);
  Unseen(Picture(alert, kAlertPicture));
  return {icon, alert};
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
    Decoration(Pin(mark, kTopRight, {x, kRowY - (kStatusIcon - kMark) / 2}, {kMark, kMark}));
    Picture(mark, "UI/GameScene/gameSceneEnemyCount_On");
  }
  ui.uiEnemiesDefeatedCount = &marks;
  const float iconX = kStatusRight - static_cast<float>(goal) * kMarkStep - 4;
  const StatusIcon enemies = BuildStatusIcon(hud, "UIEnemiesIcon", "UIEnemiesAlert", {iconX, kRowY},
                                             "UI/GameScene/gameSceneIconEnemies_On", resources);
  ui.uiEnemiesIcon = ImageOf(enemies.icon);
  ui.uiEnemiesIconAnimator = PlayerOf(enemies.icon);
  ui.uiEnemiesAlert = ImageOf(enemies.alert);
  ui.uiEnemiesAlertAnimator = PlayerOf(enemies.alert);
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
    Decoration(Pin(segment, kTopRight, {x, kRowY - (kStatusIcon - kSegmentHeight) / 2},
                   {kSegmentWidth, kSegmentHeight}));
    Picture(segment, "UI/GameScene/gameSceneEnergySegment_Off");
    Unseen(Picture(
        Decoration(Stretch(HudPart(segment, "UISkillSelectionEnergyGlow", resources), {6, 6})),
        "UI/GameScene/gameSceneEnergySegmentGlow"));
    segments[k - 1] = &segment;
  }
  ui.uiSkillSelectionEnergyImage01 = segments[0];
  ui.uiSkillSelectionEnergyImage02 = segments[1];
  ui.uiSkillSelectionEnergyImage03 = segments[2];
  const float iconX = kStatusRight - 3 * kSegmentStep - 4;
  const StatusIcon energy =
      BuildStatusIcon(hud, "UIEnergySkillIcon", "UISkillAlert", {iconX, kRowY},
                      "UI/GameScene/gameSceneIconEnergy_Off", resources);
  ui.uiEnergySkillIcon = ImageOf(energy.icon);
  ui.uiEnergySkillIconAnimator = PlayerOf(energy.icon);
  ui.uiSkillAlert = ImageOf(energy.alert);
  ui.uiSkillAlertAnimator = PlayerOf(energy.alert);
}

// Child 0 the treasure icon, child 1 its container.
void BuildTreasure(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& treasure = hud.CreateChild("UITreasure");
  // Right of the turn counter; the container frames the icon. The icons are 24 pixels, two
  // canvas units each.
  constexpr Vector2 kAt{kMargin + 136, -kMargin - 4};
  Picture(Decoration(Pin(HudPart(treasure, "UITreasureIcon", resources), kTopLeft, kAt, {48, 48})),
          "Sprites/Treasure/TreasureIcon/TreasureIcon_Closed");
  Picture(Decoration(Pin(HudPart(treasure, "UITreasureContainer", resources), kTopLeft,
                         kAt + Vector2{-4, 4}, {56, 56})),
          "UI/GameScene/gameSceneTreasureContainer");
  ui.uiTreasure = &treasure;
}

constexpr float kBannerWidth = 400, kBannerHeight = 80;

// Child 1 the title, child 2 the subtitle.
void BuildBanner(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& intro = HudPart(hud, "UIIntro", resources);
  // The banner's own image is the plaque its clip fades in and out.
  // Between the treasure and the energy bar; the plaque is 200 x 40 pixels.
  Unseen(Picture(Decoration(Pin(intro, kTopCentre, {0, -kMargin}, {kBannerWidth, kBannerHeight})),
                 "UI/GameScene/gameSceneIntroBanner"));
  Unseen(Decoration(Stretch(scene_kit::WidgetChild(intro, "UIIntroBackground"))));
  // Title over subtitle; the subtitle's line is thin enough that its letters, sized by it, keep
  // a long sentence inside the plaque.
  platform::TextLabel& title = scene_kit::TextChild(intro, "UIIntroTitle");
  RectOf(title.Owner()).SetAnchors({0, 0.42f}, {1, 1});
  RectOf(title.Owner()).SetSizeDelta({-24, -10});
  platform::TextLabel& subtitle = scene_kit::TextChild(intro, "UIIntroSubtitle");
  RectOf(subtitle.Owner()).SetAnchors({0, 0.12f}, {1, 0.42f});
  RectOf(subtitle.Owner()).SetSizeDelta({-24, -8});
  subtitle.Bind(kStrings, "UIGAMESCENE_INTRO_SUBTITLE");
  title.SetColor({1, 0.95f, 0.8f, 0});
  subtitle.SetColor({0.77f, 0.82f, 0.91f, 0});
  // The words come and go while the plaque is fully there.
  OnClipEvents(intro, [&title, &subtitle](const std::string& event) {
    const float alpha = event == "TextOn" ? 1.0f : event == "TextOff" ? 0.0f : -1.0f;
    if (alpha < 0) return;
    SetTextAlpha(&title, alpha);
    SetTextAlpha(&subtitle, alpha);
  });
  ui.uiIntro = &intro;
  ui.uiStepsCounter = &scene_kit::TextChild(hud, "UIStepsCounter");
  SceneObject& counter = ui.uiStepsCounter->Owner();
  Pin(counter, kTopLeft, {kMargin, -kMargin - 2}, {124, 36});
  counter.AddComponent<platform::Image>();
  Picture(Decoration(counter), "UI/GameScene/gameSceneStepsCounter");
}

constexpr float kDefeatPlaqueWidth = 460;
constexpr platform::Color kDefeatPlaque{0.04f, 0.05f, 0.09f, 0};
constexpr float kDefeatPlaqueAlpha = 0.85f;

// The alert panel and the covers show only when something calls for them.
void BuildAlertsAndCovers(SceneObject& hud, UIGameScene& ui, const LevelResources& resources) {
  SceneObject& alert = HudPart(hud, "UIAlertMessage", resources);
  Picture(Decoration(Pin(alert, kTopCentre, {0, -kMargin - kBannerHeight - 8}, {380, 40})),
          "UI/GameScene/gameSceneAlertMessage");
  ui.uiAlertMessageText = &scene_kit::TextChild(alert, "UIAlertMessageText");
  // A thin line, so its letters, sized by it, keep the longest alert inside the plate.
  Stretch(ui.uiAlertMessageText->Owner(), {-20, -18});
  ui.uiAlertMessageAnimator = PlayerOf(alert);
  OnClipEvent(alert, "Done", [&ui] { ui.AlertMessageDeactivate(); });
  alert.SetActive(false);
  ui.uiAlertMessage = &alert;
  SceneObject& feedback = hud.CreateChild("UIActionsFeedback");
  // Thin flashes along the top and bottom edges, four pixels of the board art.
  SceneObject& top = Unseen(Decoration(HudPart(feedback, "UIActionsFeedbackTop", resources)));
  RectOf(top).SetAnchors({0, 1}, {1, 1});
  RectOf(top).SetPivot(kTopCentre);
  RectOf(top).SetSizeDelta({0, 8});
  Picture(top, "UI/GameScene/gameSceneActionsFeedbackNegative");
  SceneObject& bottom = Unseen(Decoration(HudPart(feedback, "UIActionsFeedbackBottom", resources)));
  RectOf(bottom).SetAnchors({0, 0}, {1, 0});
  RectOf(bottom).SetPivot({0.5f, 0});
  RectOf(bottom).SetSizeDelta({0, 8});
  Picture(bottom, "UI/GameScene/gameSceneActionsFeedbackNegativeBottom");
  ui.uiActionsFeedback = &feedback;
  // The covers span the screen and catch clicks while they show, so nothing is pressed under
  // them; they are plain colours their clips tint and fade.
  SceneObject& undoCover = Unseen(Stretch(HudPart(hud, "UIUndoCover", resources)));
  undoCover.SetActive(false);
  // Put away once it has played, or it would keep the board from being clicked.
  OnClipEvent(undoCover, "Done", [&undoCover] { undoCover.SetActive(false); });
  ui.uiUndoCover = &undoCover;
  SceneObject& defeatedCover = Unseen(Stretch(HudPart(hud, "UIDefeatedCover", resources)));
  // Its words are two lines and a label draws one, so each line has its own: the news, then
  // what to do about it.
  const std::string words = hud.GetEngine().Strings().Text(kStrings, "UIGAMESCENE_DEFEATED");
  const std::size_t lineBreak = words.find('\n');
  // Each line sits on its own half of one dark plaque, so the words read over any board.
  platform::TextLabel& news = scene_kit::TextChild(defeatedCover, "UIDefeatedCoverText");
  Pin(news.Owner(), {0.5f, 0.5f}, {0, 16}, {kDefeatPlaqueWidth, 44});
  news.SetText(words.substr(0, lineBreak));
  platform::TextLabel& hint = scene_kit::TextChild(defeatedCover, "UIDefeatedCoverHint");
  Pin(hint.Owner(), {0.5f, 0.5f}, {0, -20}, {kDefeatPlaqueWidth, 28});
  hint.SetText(lineBreak == std::string::npos ? std::string() : words.substr(lineBreak + 1));
  for (platform::TextLabel* line : {&news, &hint}) {
    line->SetColor({1, 0.86f, 0.8f, 0});
    platform::Image& plaque = line->Owner().AddComponent<platform::Image>();
    plaque.SetColor(kDefeatPlaque);
    plaque.SetRaycastTarget(false);
  }
  OnClipEvent(defeatedCover, "TextOn", [&news, &hint] {
    for (platform::TextLabel* line : {&news, &hint}) {
      SetTextAlpha(line, 1);
      platform::Image* plaque = line->Owner().GetComponent<platform::Image>();
      plaque->SetColor(plaque->GetColor().WithAlpha(kDefeatPlaqueAlpha));
    }
  });
  defeatedCover.SetActive(false);
  ui.uiDefeatedCover = &defeatedCover;
  ui.uiSceneEffects =
      PlayerOf(Unseen(Decoration(Stretch(HudPart(hud, "UISceneEffects", resources)))));
}

}  // namespace

SceneObject& BuildGameHud(SceneObject& canvas, const LevelDescription& level,
                          const LevelResources& resources) {
  SceneObject& hud = Unseen(scene_kit::WidgetChild(canvas, "UIGameScene"));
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

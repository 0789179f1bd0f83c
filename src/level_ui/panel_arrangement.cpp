#include "level_ui/panel_arrangement.h"

#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_scene_interstitials.h"
#include "level_ui/ui_scene_tutorials.h"
#include "menus/ui_canvas_scaler.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_general_button.h"
#include "platform/engine.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "platform/ui_text.h"

namespace skarnwell {

namespace {

using platform::SceneObject;
using platform::Vector2;

// Centred on a point of the parent (0..1 fractions), at a fixed size in canvas units.
void Place(SceneObject* object, Vector2 anchor, Vector2 position, Vector2 size) {
  auto* rect = object != nullptr ? object->GetComponent<platform::RectTransform>() : nullptr;
  if (rect == nullptr) return;
  rect->SetAnchor(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
}

// The pause menu's numbers for one shape, in canvas units from the dialog's top (the header) or
// middle (the buttons). Each shape has its own drawing of the dialog, at two units a pixel, so
// the medals sit in their sockets and nothing is stretched.
struct PauseLayout {
  const char* picture;
  Vector2 dialog;
  Vector2 header;  // where the header's column stands, from the middle of the top edge
  Vector2 firstButton;
  Vector2 button;
  float buttonStep;
  // Taken off the height of a button's text box: the words keep the size they have on the wide
  // dialog, so the longest Spanish entry still fits across.
  float textInset = 0;
};

PauseLayout PauseLayoutFor(MenuShape shape) {
  // A finger's button on a phone: a corner button's height, which the interface scale keeps at
  // 44 points at least.
  constexpr float kFingerRow = kCornerButtonUnits, kFingerStep = kFingerRow + 8;
  constexpr float kWideText = 32;
  switch (shape) {
    case MenuShape::Short:
      // The header where the wide dialog has it, on the left; the buttons down the right.
      return {"UI/PauseAndGameOver/PauseAndGameOverPanelShort",
              {564, 300},
              {-132, 0},
              {120, 1.5f * kFingerStep},
              {210, kFingerRow},
              kFingerStep,
              kFingerRow - kWideText};
    case MenuShape::Tall:
      // The wide dialog grown downwards for taller buttons under the same header.
      return {"UI/PauseAndGameOver/PauseAndGameOverPanelTall",
              {300, 446},
              {},
              {0, 223 - 206},
              {220, kFingerRow},
              kFingerStep,
              kFingerRow - kWideText};
    case MenuShape::Wide:
      break;
  }
  return {
      "UI/PauseAndGameOver/PauseAndGameOverPanel", {300, 340}, {}, {0, -24}, {220, kWideText}, 38};
}

void PlaceButton(SceneObject* button, Vector2 at, const PauseLayout& layout) {
  Place(button, {0.5f, 0.5f}, at, layout.button);
  const auto* look = platform::ComponentOf<UIGeneralButton>(button);
  if (look == nullptr || look->buttonText == nullptr) return;
  look->buttonText->Owner().GetComponent<platform::RectTransform>()->SetSizeDelta(
      {0, -layout.textInset});
}

}  // namespace

MenuShape PanelShapeOf(platform::Screen screen, float interfaceScale) {
  const MenuShape shape = ShapeOf(screen, interfaceScale);
  if (shape == MenuShape::Wide && IsPhoneShaped(screen)) return MenuShape::Short;
  return shape;
}

void ArrangePauseMenu(UIPauseAndGameOver& menu, MenuShape shape) {
  const PauseLayout layout = PauseLayoutFor(shape);
  Place(menu.uiGeneral, {0.5f, 0.5f}, {}, layout.dialog);
  if (auto* picture = platform::ComponentOf<platform::Image>(menu.uiGeneral)) {
    picture->SetSprite(menu.GetEngine().GetResources().LoadSprite(layout.picture));
  }
  const Vector2 top{0.5f, 1};
  SceneObject* medals[] = {menu.medal01, menu.medal02, menu.medal03};
  for (int n = 0; n < 3; ++n) {
    Place(medals[n], top, layout.header + Vector2{static_cast<float>(n - 1) * 64, -46}, {52, 52});
  }
  Place(menu.uiBeaconContainer, top, layout.header + Vector2{0, -96}, {260, 24});
  if (menu.uiGeneral != nullptr && menu.uiGeneral->ChildCount() > 3) {
    Place(menu.uiGeneral->Child(2), top, layout.header + Vector2{0, -136}, {260, 24});
    Place(menu.uiGeneral->Child(3), top, layout.header + Vector2{0, -160}, {260, 20});
  }
  // Play next and resume share the first row: the menu shows one or the other.
  SceneObject* rows[] = {menu.buttonReturn, menu.buttonReplay, menu.buttonTutorial,
                         menu.buttonQuit};
  for (int row = 0; row < 4; ++row) {
    const Vector2 at = layout.firstButton - Vector2{0, static_cast<float>(row) * layout.buttonStep};
    PlaceButton(rows[row], at, layout);
    if (row == 0) PlaceButton(menu.buttonPlayNext, at, layout);
  }
}

void ArrangeStoryPages(UISceneInterstitials& story, MenuShape shape) {
  constexpr Vector2 kPicture{384, 216}, kFrame{560, 124}, kNext{56, 56};
  SceneObject* picture = story.UISIImage != nullptr ? &story.UISIImage->Owner() : nullptr;
  if (shape == MenuShape::Short) {
    // Picture over text with equal margins on a 390-unit screen, the next button at the text's
    // right, so nothing hangs below the bottom.
    Place(picture, {0.5f, 0.5f}, {0, 66}, kPicture);
    Place(story.UISIBackgroundTextContainer, {0.5f, 0.5f}, {0, -112}, kFrame);
    Place(story.UISIButtonClose, {0.5f, 0.5f}, {kFrame.x / 2 + 16 + kNext.x / 2, -112}, kNext);
    return;
  }
  Place(picture, {0.5f, 0.5f}, {0, 70}, kPicture);
  Place(story.UISIBackgroundTextContainer, {0.5f, 0.5f}, {0, -106}, kFrame);
  Place(story.UISIButtonClose, {0.5f, 0.5f}, {0, -204}, kNext);
}

void PanelArrangement::Apply(UIGameCanvas* canvas, MenuShape shape) {
  if (canvas == nullptr || (applied_ && shape == shape_)) return;
  auto* menu = platform::ComponentOf<UIPauseAndGameOver>(canvas->UIPauseAndGameOver);
  auto* story = platform::ComponentOf<UISceneInterstitials>(canvas->UISceneInterstitials);
  // Not built yet: the next call arranges them.
  if (menu == nullptr || story == nullptr) return;
  applied_ = true;
  shape_ = shape;
  ArrangePauseMenu(*menu, shape);
  ArrangeStoryPages(*story, shape);
  if (auto* tutorials = platform::ComponentOf<UISceneTutorials>(canvas->UISceneTutorials)) {
    tutorials->ArrangeForShape(shape);
  }
}

}  // namespace skarnwell

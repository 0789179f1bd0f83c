#include "level_ui/hud_arrangement.h"

#include <algorithm>
#include <vector>

#include "level_ui/ui_game_scene.h"
#include "menus/ui_game_canvas.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"

namespace skarnwell {

namespace {

using platform::Vector2;

// The wide layout's numbers (the display's builder places every part so).
constexpr float kMargin = 12;
constexpr float kCornerButton = 56;
constexpr float kSkillButton = 72;
constexpr float kStatusRow = 28;
constexpr float kStatusRowGap = 10;
// The turn counter and the treasure reach this far from the left edge.
constexpr float kLeftGroup = 208;
constexpr float kAlertWidest = 380, kBannerWidest = 400;

platform::RectTransform* RectOf(platform::SceneObject* object) {
  return object != nullptr ? object->GetComponent<platform::RectTransform>() : nullptr;
}

platform::SceneObject* OwnerOf(platform::Component* component) {
  return component != nullptr ? &component->Owner() : nullptr;
}

void Move(platform::SceneObject* object, Vector2 by) {
  if (platform::RectTransform* rect = RectOf(object)) {
    rect->SetAnchoredPosition(rect->AnchoredPosition() + by);
  }
}

void PlaceAt(platform::SceneObject* object, Vector2 at, float width) {
  platform::RectTransform* rect = RectOf(object);
  if (rect == nullptr) return;
  rect->SetAnchoredPosition(at);
  rect->SetSizeDelta({width, rect->SizeDelta().y});
}

std::vector<platform::SceneObject*> StatusParts(UIGameScene& hud) {
  std::vector<platform::SceneObject*> parts;
  if (hud.uiEnemiesDefeatedCount != nullptr) {
    for (std::size_t i = 0; i < hud.uiEnemiesDefeatedCount->ChildCount(); ++i) {
      parts.push_back(hud.uiEnemiesDefeatedCount->Child(i));
    }
  }
  for (platform::Component* image : {static_cast<platform::Component*>(hud.uiEnemiesIcon),
                                     static_cast<platform::Component*>(hud.uiEnemiesAlert),
                                     static_cast<platform::Component*>(hud.uiEnergySkillIcon),
                                     static_cast<platform::Component*>(hud.uiSkillAlert)}) {
    parts.push_back(OwnerOf(image));
  }
  for (platform::SceneObject* segment :
       {hud.uiSkillSelectionEnergyImage01, hud.uiSkillSelectionEnergyImage02,
        hud.uiSkillSelectionEnergyImage03}) {
    parts.push_back(segment);
  }
  return parts;
}

// How far the status rows reach from the right edge, alert marks included.
float RightGroup(UIGameScene& hud) {
  float reach = kMargin + kCornerButton;
  for (platform::SceneObject* part : StatusParts(hud)) {
    if (const platform::RectTransform* rect = RectOf(part)) {
      reach = std::max(reach, -rect->AnchoredPosition().x + rect->SizeDelta().x);
    }
  }
  return reach;
}

// The skill panel's parts, as its builder makes them: the row of skills, then what shows by it
// when a skill is pointed at (its description, the alert for one the energy cannot pay for).
constexpr float kSkillRowHeight = 88;
constexpr float kTooltipHeight = 132;

void Pin(platform::SceneObject* object, Vector2 anchor, Vector2 at) {
  platform::RectTransform* rect = RectOf(object);
  if (rect == nullptr) return;
  rect->SetAnchor(anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(at);
}

}  // namespace

// The row of skills stands where the board never reaches: in the bottom band between the undo
// button and the skill button's place (where the close button is) when the display is wide, in
// the middle of the top band when the buttons stand in side columns (the board reaches down to
// the bottom edge there), and above the skill button upright, under the board. The description
// and the alert, which show only while a skill is pointed at, stand next to the row.
void HudArrangement::ArrangeSkillPanel(UIGameScene& hud, HudShape shape) {
  const auto* canvas = hud.GetEngine().FindObjectOfType<UIGameCanvas>(true);
  platform::SceneObject* panel = canvas != nullptr ? canvas->UISkillSelection : nullptr;
  if (panel == nullptr) return;
  platform::SceneObject* row = panel->FindChild("SkillSelectionButtonsContainer");
  platform::SceneObject* tooltip = panel->FindChild("UISSTooltip");
  platform::SceneObject* alert = panel->FindChild("UISSAlert");
  const float besideClose = kMargin + kSkillButton + kMargin;
  switch (shape) {
    case HudShape::Wide: {
      const float bottom = (kHudBottomBand - kSkillRowHeight) / 2;
      Pin(row, {1, 0}, {-besideClose, bottom});
      Pin(tooltip, {1, 0}, {-besideClose, bottom + kSkillRowHeight + 8});
      Pin(alert, {1, 0}, {-besideClose, bottom + kSkillRowHeight + kTooltipHeight + 16});
      break;
    }
    case HudShape::SideColumns: {
      const float top = -(kHudTopBand - kSkillRowHeight) / 2;
      Pin(row, {0.5f, 1}, {0, top});
      Pin(tooltip, {0.5f, 1}, {0, top - kSkillRowHeight - 8});
      Pin(alert, {0.5f, 1}, {0, top - kSkillRowHeight - kTooltipHeight - 16});
      break;
    }
    case HudShape::Tall: {
      const float bottom = kMargin + kSkillButton + kMargin;
      Pin(row, {1, 0}, {-kMargin, bottom});
      Pin(tooltip, {1, 0}, {-kMargin, bottom + kSkillRowHeight + 8});
      Pin(alert, {1, 0}, {-kMargin, bottom + kSkillRowHeight + kTooltipHeight + 16});
      break;
    }
  }
}

void HudArrangement::ShiftStatusRows(UIGameScene& hud, Vector2 shift) {
  const Vector2 by = shift - statusShift_;
  for (platform::SceneObject* part : StatusParts(hud)) Move(part, by);
  statusShift_ = shift;
}

void HudArrangement::Apply(UIGameScene& hud, HudShape shape, Vector2 canvas) {
  if (applied_ && shape == shape_ && canvas == canvas_) return;
  applied_ = true;
  shape_ = shape;
  canvas_ = canvas;
  const bool tall = shape == HudShape::Tall;
  // Upright, the status rows hang under the pause button, against the right edge.
  const float statusRight = kMargin + kCornerButton + 16;
  ShiftStatusRows(hud, tall ? Vector2{statusRight - kMargin, -(kCornerButton + 8)} : Vector2{});

  if (shape == HudShape::SideColumns) {
    PlaceAt(hud.uiCancelSkillButton,
            {-kMargin - (kSkillButton - kCornerButton) / 2, kMargin + kSkillButton + 8},
            kCornerButton);
  } else {
    PlaceAt(hud.uiCancelSkillButton, {-kMargin - kSkillButton - 12, kMargin + 8}, kCornerButton);
  }

  // The alert shows between the corner groups of the top row, or on a row of its own under
  // them when upright; either way above the board.
  const float between = canvas.x - 2 * std::max(kLeftGroup, RightGroup(hud) + 8);
  const float alertWidth =
      tall ? canvas.x - 2 * kMargin : std::clamp(between, 160.0f, kAlertWidest);
  const float statusBottom = kMargin + 6 + 2 * kStatusRow + kStatusRowGap + 6;
  const float alertY = tall ? -(statusBottom + kCornerButton + 8 + 6) : -kMargin - 6;
  PlaceAt(hud.uiAlertMessage, {0, alertY}, std::min(alertWidth, kAlertWidest));
  const float bannerWidth = tall ? std::min(kBannerWidest, canvas.x - 2 * kMargin)
                                 : std::clamp(between, 300.0f, kBannerWidest);
  PlaceAt(hud.uiIntro, {0, tall ? -kHudTallTopBand - 8 : -kMargin}, bannerWidth);
  ArrangeSkillPanel(hud, shape);
}

}  // namespace skarnwell

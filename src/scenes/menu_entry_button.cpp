/*
 * Builds a text menu entry in one pass: an animated widget, a button, and a UIGeneralButton whose
 * pointers are filled with the entry's own parts. No click handler is added here; the caller gets
 * the look component back.
 */
#include "scenes/menu_entry_button.h"

#include <utility>

#include "menus/ui_general_button.h"
#include "platform/animation_player.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"
#include "scenes/level_resources.h"
#include "scenes/scene_object_kit.h"

namespace skarnwell {

UIGeneralButton& BuildMenuEntryButton(platform::SceneObject& parent, std::string name,
                                      const LevelResources& resources, platform::Vector2 textGrow) {
  platform::SceneObject& object =
      scene_kit::AnimatedWidgetChild(parent, std::move(name), resources, "UIButtons");
  object.AddComponent<platform::Button>();
  auto& look = object.AddComponent<UIGeneralButton>();
  // AnimatedWidgetChild has already added the player and the image, so this lookup finds the one
  // and Picture below, which needs an image, finds the other.
  look.buttonAnimator = object.GetComponent<platform::AnimationPlayer>();
  look.buttonBackground = &scene_kit::Picture(
      object, "UI/General/UIButtonGeneral/UIButtonGeneral_OnEnter/UIButtonGeneral_OnEnter_00");
  // The highlighted frames carry their own gold, so the tint leaves them as drawn.
  look.selectedSpecialButtonColor = {1, 1, 1, 1};
  look.buttonText = &scene_kit::TextChild(object, "ButtonText");
  scene_kit::Stretch(look.buttonText->Owner(), textGrow);
  return look;
}

}  // namespace skarnwell

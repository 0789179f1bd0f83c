/*
 * Finds the image on its own object at scene start and sets only its alpha to 1; without an image
 * it does nothing.
 */
#include "menus/ui_game_limit_mask_unhide.h"

#include "platform/scene_object.h"
#include "platform/ui_image.h"

namespace skarnwell {

void UIGameLimitMaskUnhide::Start() {
  gameLimitMaskImage = Owner().GetComponent<platform::Image>();
  if (gameLimitMaskImage == nullptr) return;
  gameLimitMaskImage->SetColor(gameLimitMaskImage->GetColor().WithAlpha(1));
}

}  // namespace skarnwell

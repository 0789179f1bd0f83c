/*
 * Puts the level's canvas in screen overlay mode at scene start, if one is set.
 */
#include "menus/ui_game_canvas.h"

#include "platform/ui_canvas.h"

namespace skarnwell {

void UIGameCanvas::Start() {
  if (uICanvas != nullptr) uICanvas->SetRenderMode(platform::CanvasRenderMode::ScreenSpaceOverlay);
}

}  // namespace skarnwell

#include "menus/ui_game_canvas.h"

namespace skarnwell {

void UIGameCanvas::Start() {}

}  // namespace skarnwell

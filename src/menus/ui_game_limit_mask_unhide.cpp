#include "menus/ui_game_limit_mask_unhide.h"

namespace skarnwell {

void UIGameLimitMaskUnhide::Start() {}

}  // namespace skarnwell

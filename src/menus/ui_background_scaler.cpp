#include "menus/ui_background_scaler.h"

namespace skarnwell {

void UIBackgroundScaler::Start() {}

void UIBackgroundScaler::Update() {}

}  // namespace skarnwell

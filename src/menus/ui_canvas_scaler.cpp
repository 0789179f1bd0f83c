#include "menus/ui_canvas_scaler.h"

namespace skarnwell {

void UICanvasScaler::Start() {}

void UICanvasScaler::Update() {}

void UICanvasScaler::UISetScaleFactorOnCanvas() {}

}  // namespace skarnwell

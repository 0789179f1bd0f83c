#include "menus/ui_general_pedestal_button.h"

namespace skarnwell {

void UIGeneralPedestalButton::OnPointerEnter() {}

void UIGeneralPedestalButton::OnPointerExit() {}

void UIGeneralPedestalButton::OnPointerClick() {}

}  // namespace skarnwell

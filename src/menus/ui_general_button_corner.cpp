#include "menus/ui_general_button_corner.h"

namespace skarnwell {

void UIGeneralButtonCorner::OnPointerEnter() {}

void UIGeneralButtonCorner::OnPointerExit() {}

void UIGeneralButtonCorner::OnPointerDown() {}

void UIGeneralButtonCorner::OnPointerClick() {}

void UIGeneralButtonCorner::ButtonSelectedActions() {}

void UIGeneralButtonCorner::ButtonDeselectedActions() {}

void UIGeneralButtonCorner::ButtonOnDownActions() {}

void UIGeneralButtonCorner::ButtonOnClickAnimation() {}

void UIGeneralButtonCorner::ButtonStartSetUp() {}

void UIGeneralButtonCorner::ButtonStartAnimation() {}

void UIGeneralButtonCorner::ButtonOnPressedAnimation() {}

void UIGeneralButtonCorner::ButtonDeactivation() {}

void UIGeneralButtonCorner::ButtonActivation() {}

}  // namespace skarnwell

#include "menus/ui_general_button_hex.h"

namespace skarnwell {

void UIGeneralButtonHex::OnPointerEnter() {}

void UIGeneralButtonHex::OnPointerExit() {}

void UIGeneralButtonHex::OnPointerDown() {}

void UIGeneralButtonHex::OnPointerClick() {}

void UIGeneralButtonHex::ButtonSelectedActions() {}

void UIGeneralButtonHex::ButtonDeselectedActions() {}

void UIGeneralButtonHex::ButtonOnDownActions() {}

void UIGeneralButtonHex::ButtonOnClickAnimation() {}

void UIGeneralButtonHex::ButtonStartSetUp() {}

void UIGeneralButtonHex::ButtonStartAnimation() {}

void UIGeneralButtonHex::ButtonHideSetUp() {}

}  // namespace skarnwell

#include "menus/ui_general_button.h"

namespace skarnwell {

void UIGeneralButton::Update() {}

void UIGeneralButton::OnPointerEnter() {}

void UIGeneralButton::OnPointerExit() {}

void UIGeneralButton::OnPointerClick() {}

void UIGeneralButton::OnPointerEnterActions() {}

void UIGeneralButton::OnPointerExitActions() {}

void UIGeneralButton::ButtonStartSetUp() {}

void UIGeneralButton::ButtonStartAnimation() {}

void UIGeneralButton::ButtonSelectedActions() {}

void UIGeneralButton::ButtonDeselectedActions() {}

void UIGeneralButton::ButtonOnClickAnimation(bool /*soundVerifierOnClick*/) {}

void UIGeneralButton::ButtonOnClickSound() {}

void UIGeneralButton::DisableButtonsSelection() {}

void UIGeneralButton::ButtonSelectedVerifier() {}

}  // namespace skarnwell

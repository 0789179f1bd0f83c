#include "menus/ui_general_button_level_selection.h"

namespace skarnwell {

void UIGeneralButtonLevelSelection::Update() {}

void UIGeneralButtonLevelSelection::OnPointerEnter() {}

void UIGeneralButtonLevelSelection::OnPointerExit() {}

void UIGeneralButtonLevelSelection::OnPointerClick() {}

void UIGeneralButtonLevelSelection::ButtonStartSetUp() {}

void UIGeneralButtonLevelSelection::ButtonStartAnimation() {}

void UIGeneralButtonLevelSelection::ButtonStartDisabledAnimation() {}

void UIGeneralButtonLevelSelection::ButtonSelectedActions() {}

void UIGeneralButtonLevelSelection::ButtonDeselectedActions() {}

void UIGeneralButtonLevelSelection::ButtonOnClickAnimation() {}

void UIGeneralButtonLevelSelection::ButtonSelectedVerifier() {}

}  // namespace skarnwell

#include "level_ui/ui_skill_selection.h"

namespace skarnwell {

void UISkillSelection::UpdateSkillSelectionUIButtons() {}

void UISkillSelection::UISkillSelectionAnimationStart() {}

void UISkillSelection::DisableButtonsSelection() {}

bool UISkillSelection::UISkillSelectionButtonStateVerifier(
    platform::SceneObject* /*buttonObject*/) {
  return false;
}

void UISkillSelection::ReselectSkillSelectionButton(platform::SceneObject* /*buttonObject*/) {}

void UISkillSelection::RepositionSkillSelectionCursor() {}

void UISkillSelection::InputSpecialSkill01Selected() {}

void UISkillSelection::InputSpecialSkill02Selected() {}

void UISkillSelection::InputSpecialSkill03Selected() {}

void UISkillSelection::InputSpecialSkill04Selected() {}

void UISkillSelection::InputSpecialSkillUIDeactivate() {}

}  // namespace skarnwell

/*
 * Passes the pointer's entry on to the panel, naming its own object as the button.
 */
#include "level_ui/ui_skill_selection_pointer.h"

#include "level_ui/ui_skill_selection.h"

namespace skarnwell {

void UISkillSelectionPointer::OnPointerEnter() {
  if (panel != nullptr) panel->PositionSkillSelectionCursorOnMouseOver(&Owner());
}

}  // namespace skarnwell

#include "menus/ui_general_pedestal_button.h"

#include "hero/hero.h"
#include "input/user_input.h"
#include "platform/engine.h"

namespace skarnwell {

namespace {

// Looked up per event: the cells wake before the hero in a level scene.
Hero* FindHero(const platform::Component& widget) {
  platform::SceneObject* object = widget.GetEngine().FindObject("Hero");
  return object != nullptr ? object->GetComponent<Hero>() : nullptr;
}

}  // namespace

void UIGeneralPedestalButton::OnPointerEnter() {
  if (!Owner().ActiveInHierarchy()) return;
  if (Hero* hero = FindHero(*this)) hero->HighlightPositionOnPointerEnterEvent(pointerObject);
}

void UIGeneralPedestalButton::OnPointerExit() {
  if (!Owner().ActiveInHierarchy()) return;
  if (Hero* hero = FindHero(*this)) hero->HighlightResetOnPointerExitEvent();
}

void UIGeneralPedestalButton::OnPointerClick() {
  if (!Owner().ActiveInHierarchy() || !UserInput::IsEnabled()) return;
  if (Hero* hero = FindHero(*this)) hero->HighlightActiveOnClickEvent(pointerObject);
}

}  // namespace skarnwell

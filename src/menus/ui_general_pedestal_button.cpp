/*
 * Passes a cell's pointer events on to the hero and the threat marks, and ignores them while the
 * cell's object is inactive. It keeps no state of its own: the marks remember the held cell, and
 * their answer on release decides whether a click goes through.
 */
#include "menus/ui_general_pedestal_button.h"

#include "board/threat_marks_display.h"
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

ThreatMarksDisplay* FindThreatMarks(const platform::Component& widget) {
  return widget.GetEngine().FindComponent<ThreatMarksDisplay>(ThreatMarksDisplay::kObjectName);
}

}  // namespace

void UIGeneralPedestalButton::OnPointerEnter() {
  if (!Owner().ActiveInHierarchy()) return;
  if (Hero* hero = FindHero(*this)) hero->HighlightPositionOnPointerEnterEvent(pointerObject);
}

void UIGeneralPedestalButton::OnPointerExit() {
  if (!Owner().ActiveInHierarchy()) return;
  if (ThreatMarksDisplay* marks = FindThreatMarks(*this)) marks->ReleaseCell();
  if (Hero* hero = FindHero(*this)) hero->HighlightResetOnPointerExitEvent();
}

void UIGeneralPedestalButton::OnPointerDown() {
  // pointerObject is dereferenced below for its parent, hence the null test that the other
  // handlers do not have.
  if (!Owner().ActiveInHierarchy() || pointerObject == nullptr) return;
  if (ThreatMarksDisplay* marks = FindThreatMarks(*this)) marks->HoldCell(pointerObject->Parent());
}

void UIGeneralPedestalButton::OnPointerClick() {
  if (!Owner().ActiveInHierarchy()) return;
  ThreatMarksDisplay* marks = FindThreatMarks(*this);
  // Released before the input gate is tested, so a hold ends even while input is closed. With no
  // marks display, looked is false and the click depends on the gate alone.
  const bool looked = marks != nullptr && marks->ReleaseCell();
  if (looked || !UserInput::IsEnabled()) return;
  if (Hero* hero = FindHero(*this)) hero->HighlightActiveOnClickEvent(pointerObject);
}

}  // namespace skarnwell

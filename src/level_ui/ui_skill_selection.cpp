/*
 * Drives the skill selection panel: which skill buttons can be pressed, how each is drawn, and
 * what the tooltip and alert say. The number of learned skills sets the four offered flags, and
 * those flags with the hero's energy and costs decide each button's resting look. Pointing at a
 * button first puts every button back to rest, then fills the tooltip and lights that one button.
 * The flags must be set up before the energy refresh, which reads them, and a refresh is needed
 * whenever the energy changes.
 */
#include "level_ui/ui_skill_selection.h"

#include <string>

#include "audio/audio_manager.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/resources.h"
#include "platform/scene_object.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace skarnwell {

namespace {

constexpr const char* kStringTable = "Strings_UISkillSelection";
// Off serves both skills not offered and skills the energy cannot pay for; Default is a usable
// button at rest, On the one pointed at.
constexpr std::string_view kFrameOff = "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Off";
constexpr std::string_view kFrameDefault =
    "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_Default";
constexpr std::string_view kFrameOn = "UI/SkillSelection/SkillSelectionButtonMainSkill_Frame_On";
constexpr std::string_view kIconNone = "UI/SkillSelection/SkillSelectionButton00Default";

// The number follows a fixed 0, so it must be a single digit: Icon(2, "Off") ends in
// SkillSelectionButton02Off.
std::string Icon(int n, std::string_view look) {
  return "UI/SkillSelection/SkillSelectionButton0" + std::to_string(n) + std::string(look);
}

// Number 0 gives the keys shown when no offered skill is pointed at, such as
// UISKILLSELECTION_SKILL00_TITLE.
std::string SkillKey(int n, std::string_view part) {
  return "UISKILLSELECTION_SKILL0" + std::to_string(n) + "_" + std::string(part);
}

platform::SceneObject* Child(const platform::SceneObject* object, std::size_t index) {
  return object != nullptr ? object->Child(index) : nullptr;
}

// Switching the player off and on restarts it, so a state that is already playing begins again
// from its start.
void PlayState(platform::SceneObject* object, std::string_view state) {
  if (object == nullptr) return;
  if (auto* player = object->GetComponent<platform::AnimationPlayer>()) {
    player->SetEnabled(false);
    player->SetEnabled(true);
    player->Play(state);
  }
}

void PanelSound(std::string_view name) {
  if (AudioManager::instance != nullptr) AudioManager::instance->PlaySound(name);
}

}  // namespace

std::array<platform::SceneObject*, 4> UISkillSelection::Buttons() const {
  return {UISSButton01, UISSButton02, UISSButton03, UISSButton04};
}

bool UISkillSelection::Offered(int n) const {
  switch (n) {
    case 1:
      return skill01Available;
    case 2:
      return skill02Available;
    case 3:
      return skill03Available;
    case 4:
      return skill04Available;
    default:
      return false;
  }
}

int32_t UISkillSelection::Cost(int n) const {
  if (hero == nullptr) return 0;
  switch (n) {
    case 1:
      return hero->skill01EnergyPointsCost;
    case 2:
      return hero->skill02EnergyPointsCost;
    case 3:
      return hero->skill03EnergyPointsCost;
    case 4:
      return hero->skill04EnergyPointsCost;
    default:
      return 0;
  }
}

int32_t UISkillSelection::Energy() const {
  return hero != nullptr ? hero->heroSpecialSkillsEnergyPoints : 0;
}

// Goes by the object's name, not by the four pointers, so a button renamed in the scene gives 0
// and is treated as no skill button.
int UISkillSelection::ButtonNumber(const platform::SceneObject* buttonObject) const {
  if (buttonObject == nullptr) return 0;
  for (int n = 1; n <= 4; ++n) {
    if (buttonObject->Name() == "UISSButton0" + std::to_string(n)) return n;
  }
  return 0;
}

// Child 0 of a button is its frame and child 1 its icon. An empty path leaves that sprite as it
// is, which the pointed-at look relies on.
void UISkillSelection::SetLooks(platform::SceneObject* button, std::string_view frame,
                                std::string_view icon) {
  platform::Resources& resources = GetEngine().GetResources();
  if (auto* image = platform::ComponentOf<platform::Image>(Child(button, 0))) {
    if (!frame.empty()) image->SetSprite(resources.LoadSprite(frame));
  }
  if (auto* image = platform::ComponentOf<platform::Image>(Child(button, 1))) {
    if (!icon.empty()) image->SetSprite(resources.LoadSprite(icon));
  }
}

// Needs n from 1 to 4, since n - 1 indexes the button array. With skill 2 offered at cost 3 and
// energy 2 it takes the Off frame and the skill's own Off icon; at energy 3 both become Default.
void UISkillSelection::RestingLook(int n) {
  platform::SceneObject* button = Buttons()[static_cast<std::size_t>(n - 1)];
  if (!Offered(n)) {
    SetLooks(button, kFrameOff, kIconNone);
  } else if (Energy() < Cost(n)) {
    SetLooks(button, kFrameOff, Icon(n, "Off"));
  } else {
    SetLooks(button, kFrameDefault, Icon(n, "Default"));
  }
}

void UISkillSelection::SetUpSkillSelectionUIButtons(int32_t availableSkills) {
  // A count outside 1 to 4 offers nothing: 2 offers skills 1 and 2, while 5 offers none instead of
  // all four.
  const bool known = availableSkills >= 1 && availableSkills <= 4;
  skill01Available = known && availableSkills >= 1;
  skill02Available = known && availableSkills >= 2;
  skill03Available = known && availableSkills >= 3;
  skill04Available = known && availableSkills >= 4;
  for (int n = 1; n <= 4; ++n) {
    // Only buttons not offered are changed here; the offered ones get their flag and look from
    // UpdateSkillSelectionUIButtons, which compares energy with cost.
    if (Offered(n)) continue;
    platform::SceneObject* button = Buttons()[static_cast<std::size_t>(n - 1)];
    if (auto* widget = platform::ComponentOf<platform::Button>(button)) {
      widget->SetInteractable(false);
    }
    SetLooks(button, kFrameOff, kIconNone);
  }
}

void UISkillSelection::UpdateSkillSelectionUIButtons() {
  for (int n = 1; n <= 4; ++n) {
    platform::SceneObject* button = Buttons()[static_cast<std::size_t>(n - 1)];
    if (auto* widget = platform::ComponentOf<platform::Button>(button)) {
      widget->SetInteractable(Offered(n) && Energy() >= Cost(n));
    }
    RestingLook(n);
  }
}

void UISkillSelection::UISkillSelectionAnimationStart() {
  PlayState(&Owner(), "UISkillSelectionStart");
  PanelSound("GameScene_SkillSelection_MenuOpen");
}

void UISkillSelection::DisableButtonsSelection() {
  ResetButtonsImages();
  selectedButton_ = nullptr;
  GetEngine().Events().SetSelectedObject(nullptr);
  if (UISSTooltip != nullptr) UISSTooltip->SetActive(false);
  tooltipTitleKey.clear();
  tooltipDescriptionKey.clear();
  tooltipCost.clear();
}

void UISkillSelection::ResetButtonsImages() {
  ShowAlert(false);
  for (int n = 1; n <= 4; ++n) {
    platform::SceneObject* button = Buttons()[static_cast<std::size_t>(n - 1)];
    if (auto* frame = platform::ComponentOf<platform::Image>(Child(button, 0))) {
      frame->SetColor({1, 1, 1, 1});
    }
    RestingLook(n);
  }
}

bool UISkillSelection::UISkillSelectionButtonStateVerifier(platform::SceneObject* buttonObject) {
  auto* widget = platform::ComponentOf<platform::Button>(buttonObject);
  return widget != nullptr && widget->Interactable();
}

void UISkillSelection::ReselectSkillSelectionButton(platform::SceneObject* buttonObject) {
  selectedButton_ = buttonObject;
  GetEngine().Events().SetSelectedObject(buttonObject);
}

void UISkillSelection::RepositionSkillSelectionCursor() {
  platform::SceneObject* selected = GetEngine().Events().SelectedObject();
  // The event system's selection wins; the button last given to ReselectSkillSelectionButton is
  // used only when nothing is selected there.
  PositionSkillSelectionCursorOnMouseOver(selected != nullptr ? selected : selectedButton_);
}

void UISkillSelection::PositionSkillSelectionCursorOnMouseOver(
    platform::SceneObject* buttonObject) {
  // The reset must come first: it hides the alert and puts the earlier button to rest, and would
  // otherwise undo the alert and the On look set below.
  ResetButtonsImages();
  UpdateSkillTooltip(buttonObject);
  const int n = ButtonNumber(buttonObject);
  if (n == 0) return;
  // Left empty for an offered skill the energy cannot pay for, so SetLooks keeps the Off icon the
  // reset has just put there.
  std::string icon;
  if (!Offered(n)) {
    icon = kIconNone;
  } else if (Energy() >= Cost(n)) {
    icon = Icon(n, "On");
    PlayState(Child(buttonObject, 1), "UISkillButtons0" + std::to_string(n) + "On");
  }
  SetLooks(buttonObject, kFrameOn, icon);
  PlayState(Child(buttonObject, 0), "UISkillButtonOn");
  PanelSound("GameScene_SkillSelection_SkillHighlighted");
}

void UISkillSelection::UpdateSkillTooltip(platform::SceneObject* buttonObject) {
  if (UISSTooltip != nullptr && !UISSTooltip->ActiveSelf()) UISSTooltip->SetActive(true);
  const int n = ButtonNumber(buttonObject);
  if (n == 0 || !Offered(n)) {
    UpdateSkillTooltipData(SkillKey(0, "TITLE"), SkillKey(0, "DESCRIPTION"), "0");
    return;
  }
  UpdateSkillTooltipData(SkillKey(n, "TITLE"), SkillKey(n, "DESCRIPTION"), std::to_string(Cost(n)));
  // Reads the button's interactable flag, not the energy, so the alert is only as fresh as the
  // last UpdateSkillSelectionUIButtons.
  if (!UISkillSelectionButtonStateVerifier(buttonObject)) ShowAlert(true);
}

void UISkillSelection::UpdateSkillTooltipData(std::string title, std::string description,
                                              std::string cost) {
  PlayState(UISSTooltip, "UISkillToolTip_Start");
  if (auto* label = platform::ComponentOf<platform::TextLabel>(Child(UISSTooltip, 0))) {
    label->Bind(kStringTable, title);
  }
  if (auto* label = platform::ComponentOf<platform::TextLabel>(Child(UISSTooltip, 1))) {
    label->Bind(kStringTable, description);
  }
  if (auto* label = platform::ComponentOf<platform::TextLabel>(Child(UISSTooltip, 2))) {
    label->SetText(cost);
  }
  // Moved only now, since the labels above still read these strings.
  tooltipTitleKey = std::move(title);
  tooltipDescriptionKey = std::move(description);
  tooltipCost = std::move(cost);
}

void UISkillSelection::ShowAlert(bool shown) {
  alertShown = shown;
  if (UISSAlert == nullptr) return;
  UISSAlert->SetActive(shown);
  if (platform::SceneObject* message = Child(UISSAlert, 0)) message->SetActive(shown);
  if (shown) {
    PlayState(UISSAlert, "UISkillAlertIcon");
    PlayState(Child(UISSAlert, 0), "UISkillAlertMessage");
  }
}

// This and the relays below test only for a hero and the input gate; the offered flags and the
// cost play no part here.
void UISkillSelection::InputSpecialSkill01Selected() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputSpecialSkill01Selected();
}

void UISkillSelection::InputSpecialSkill02Selected() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputSpecialSkill02Selected();
}

void UISkillSelection::InputSpecialSkill03Selected() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputSpecialSkill03Selected();
}

void UISkillSelection::InputSpecialSkill04Selected() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputSpecialSkill04Selected();
}

void UISkillSelection::InputSpecialSkillUIDeactivate() {
  if (hero != nullptr && UserInput::IsEnabled()) hero->InputSpecialSkillUIDeactivate();
}

}  // namespace skarnwell

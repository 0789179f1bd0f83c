/*
 * Runs the level selection screen: reads progress from the save, shows one area of ten levels at a
 * time, and starts the level the player picks. Start works out the first unfinished level and the
 * area to open, then fills and animates everything once. Clicking a tab or moving past the grid's
 * edge changes selectedArea, and TabSystemGeneralMethods redraws what depends on it. Plates, tabs
 * and lights are found by child index, so their order has to match the builder's. Positions 1 to
 * 10 count within an area, level numbers 1 to 50 across all of them.
 */
#include "screens/level_selection/ui_level_selection_screen.h"

#include <algorithm>
#include <array>

#include "audio/audio_manager.h"
#include "input/user_input.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_level_selection.h"
#include "menus/ui_loading_screen.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/persistent_store.h"
#include "platform/resources.h"
#include "platform/ui_button.h"
#include "platform/ui_canvas.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "progress/save_data.h"
#include "rules/challenges.h"
#include "screens/menu_scene_kit.h"

namespace skarnwell {

namespace {

using platform::SceneObject;

constexpr const char* kMedalFolder = "UI/LevelSelection/LevelSelectionMedals/";

// The clamp keeps the text two characters wide: 7 gives "07" and 120 gives "99".
std::string TwoDigits(int32_t number) {
  number = std::clamp(number, 0, 99);
  return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

// Passes null through, so callers can hand in optional parts without a check of their own.
platform::AnimationPlayer* PlayerOf(SceneObject* object) {
  return object != nullptr ? object->GetComponent<platform::AnimationPlayer>() : nullptr;
}

void Restart(platform::AnimationPlayer* player) {
  if (player == nullptr) return;
  player->SetEnabled(false);
  player->SetEnabled(true);
}

// Positions count from 1 and children from 0. A position of 0 would turn into a huge index in the
// cast, so callers stay within 1 to kLevelsPerArea.
UIGeneralButtonLevelSelection* LevelButtonAt(SceneObject* menu, int32_t position) {
  if (menu == nullptr) return nullptr;
  return platform::ComponentOf<UIGeneralButtonLevelSelection>(
      menu->Child(static_cast<std::size_t>(position - 1)));
}

// Area 1 is child 0, as the builder creates the tabs in area order.
UIGeneralButtonCorner* TabAt(SceneObject* tabs, int32_t area) {
  if (tabs == nullptr) return nullptr;
  return platform::ComponentOf<UIGeneralButtonCorner>(
      tabs->Child(static_cast<std::size_t>(area - 1)));
}

// The set-up leaves a plate's labels clear; they fade in with its intro, dim on a locked one.
void FadeInLabels(const UIGeneralButtonLevelSelection& button, bool open) {
  for (platform::TextLabel* label :
       {button.buttonAreaText, button.buttonLevelText, button.buttonTurnsText}) {
    // A label that is missing or has no player is left out; the others still fade in.
    platform::AnimationPlayer* player = label != nullptr ? PlayerOf(&label->Owner()) : nullptr;
    if (player == nullptr) continue;
    Restart(player);
    player->Play(open ? "UILevelButtonContent_FadeIn" : "UILevelButtonContent_FadeInDim");
  }
}

// On a plate this is the selectable button, which the builder adds after all other parts.
SceneObject* LastChild(SceneObject* object) {
  if (object == nullptr || object->ChildCount() == 0) return nullptr;
  return object->Child(object->ChildCount() - 1);
}

}  // namespace

// ---- Levels and areas --------------------------------------------------------------------

int32_t UILevelSelectionScreen::DefineAreaNumber(int32_t levelNumber) {
  // Limits are inclusive: level 10 is still area 1 and level 11 is area 2. Numbers below 1 fall
  // into area 1 and those above 50 into area 5, so the result always lies in 1 to 5.
  if (levelNumber <= 10) return 1;
  if (levelNumber <= 20) return 2;
  if (levelNumber <= 30) return 3;
  if (levelNumber <= 40) return 4;
  return 5;
}

bool UILevelSelectionScreen::Flag(std::string_view prefix, int32_t levelNumber) const {
  // Exactly 1 counts as set; any other stored number reads as not earned.
  return GetEngine().Store().GetInt(SaveData::LevelKey(prefix, levelNumber)) == 1;
}

bool UILevelSelectionScreen::LevelMade(int32_t levelNumber) const {
  // Without a verifier every level counts as made.
  if (!levelMadeVerifier) return true;
  // Asked for each plate on every area shown: each file is looked at once per visit.
  const auto known = levelsMade_.find(levelNumber);
  if (known != levelsMade_.end()) return known->second;
  return levelsMade_[levelNumber] = levelMadeVerifier(levelNumber);
}

void UILevelSelectionScreen::SetUpSelectedAreaAndLevel() {
  LoadCurrentLevelData();
}

// Counts finished levels from level 1 up to the first gap. With 1 to 12 and 14 finished it stops
// at 12, so level 13 is the current one and 14 does not move it on.
void UILevelSelectionScreen::LoadCurrentLevelData() {
  int32_t finished = 0;
  while (finished < SaveData::kLevelCount && Flag(SaveData::levelFinishedData, finished + 1)) {
    ++finished;
  }
  // With all fifty finished the sum would be 51, so it is held at the last level.
  currentActivelevel = std::min(finished + 1, SaveData::kLevelCount);
  const int32_t record = GetEngine().Store().GetInt(SaveData::levelSelectionRecordData);
  // A record outside 1..50 (a hand-edited save) counts as no record.
  const bool recorded = record >= 1 && record <= SaveData::kLevelCount;
  // The record decides the area first; it is read here but not cleared, because
  // LevelButtonsStartAnimation still needs it to pick the plate.
  selectedArea = DefineAreaNumber(recorded ? record : currentActivelevel);
}

// Tells how many plates of the selected area are open, counted from the first. With level 13
// current, area 1 gives 10, area 2 gives 13 - 11 + 1 = 3 and area 3 gives 0.
int32_t UILevelSelectionScreen::DefineLevelRange() const {
  const int32_t a = kLevelsPerArea * selectedArea;
  if (currentActivelevel < a - 9) return 0;
  if (currentActivelevel >= a) return kLevelsPerArea;
  return currentActivelevel - (a - 9) + 1;
}

// Turns the recorded level into a position in the selected area: level 17 in area 2 gives 17 - 20
// + 10 = 7. The result is within 1 to 10 only if the record belongs to that area, so the caller
// checks the record's range first.
int32_t UILevelSelectionScreen::DefineLevelIndexBasedOnAreaSelected() const {
  const int32_t record = GetEngine().Store().GetInt(SaveData::levelSelectionRecordData);
  return record - kLevelsPerArea * selectedArea + kLevelsPerArea;
}

// ---- Scene start -------------------------------------------------------------------------

void UILevelSelectionScreen::Start() {
  if (uICanvas != nullptr) uICanvas->SetRenderMode(platform::CanvasRenderMode::ScreenSpaceOverlay);
  // Must come first: the steps below use the selected area and current level it sets, and
  // LevelButtonsStartAnimation clears the record it reads.
  LoadCurrentLevelData();
  if (auto* tab = TabAt(areaTabsMenu, selectedArea)) tab->ButtonOnClickAnimation();
  UpdateAreaName();
  LoadDataIntoTotalCompletionProgressUI();
  LoadDataIntoLevelButtonsContainers();
  UpdateBackgroundAnimation();
  TabSystemStartButtonsAnimations();
  LevelButtonsStartAnimation();
  audioManager = GetEngine().FindComponent<AudioManager>("AudioManager");
  // The scene also works without an audio manager; the music and the opening sound are then left
  // out.
  if (audioManager != nullptr) {
    audioManager->PlayTrack("Skarnwell_MainMenus", 5);
    audioManager->PlaySound("UI_OptionsMenu_Start", 0.1f);
  }
  if (auto* back = platform::ComponentOf<UIGeneralButtonCorner>(levelSelectionBackButton)) {
    back->ButtonStartSetUp();
    back->ButtonStartAnimation();
  }
  // The cover is lifted by a sequence that starts after the texts, plates and tabs have been set
  // up beneath it.
  if (loadingScreen != nullptr) StartSequence(loadingScreen->LoadSceneRemove());
}

void UILevelSelectionScreen::OnDestroy() {
  SaveData::FileSystemUnmount(GetEngine().Store());
}

void UILevelSelectionScreen::UpdateAreaName() {
  if (levelAreaName != nullptr) {
    // Binds a string table key instead of fixed text; area 3 uses "UILEVELSELECTION_NAME_AREA03".
    levelAreaName->Bind(kStringTable, "UILEVELSELECTION_NAME_AREA" + TwoDigits(selectedArea));
  }
}

// ---- Tabs --------------------------------------------------------------------------------

void UILevelSelectionScreen::DeselectAllTabs() {
  if (areaTabsMenu == nullptr) return;
  // Goes by the number of children, and skips those without a corner button.
  for (std::size_t i = 0; i < areaTabsMenu->ChildCount(); ++i) {
    if (auto* tab = areaTabsMenu->Child(i)->GetComponent<UIGeneralButtonCorner>()) {
      tab->ButtonDeselectedActions();
    }
  }
}

void UILevelSelectionScreen::TabSystemClickActivation(int32_t areaNumber) {
  if (!UserInput::IsEnabled()) return;
  DeselectAllTabs();
  // The old area is kept before the new one is set: the header and the backdrop compare the two to
  // choose the side they come in from. Clicking the tab already chosen makes them equal, and
  // neither swipe nor header clip plays.
  currentSelectedArea = selectedArea;
  selectedArea = std::clamp(areaNumber, 1, kAreas);
  TabSystemGeneralMethods();
}

void UILevelSelectionScreen::TabSystemInteractionActivation(int32_t updateAreaIndex) {
  DeselectAllTabs();
  currentSelectedArea = selectedArea;
  const int32_t s = selectedArea + updateAreaIndex;
  // Wraps round at both ends: one step left of area 1 is the last area, one step right of the last
  // is area 1.
  selectedArea = s <= 0 ? kAreas : (s >= kAreas + 1 ? 1 : s);
  TabSystemGeneralMethods();
}

// The shared end of both ways to change area. It expects selectedArea and currentSelectedArea to
// be set and the old tab deselected.
void UILevelSelectionScreen::TabSystemGeneralMethods() {
  if (auto* tab = TabAt(areaTabsMenu, selectedArea)) tab->ButtonOnClickAnimation();
  UpdateHeaderAreaTextAnimation();
  UpdateBackgroundAnimation();
  LoadDataIntoLevelButtonsContainers();
  LevelButtonsStartAnimation();
}

void UILevelSelectionScreen::UpdateHeaderAreaTextAnimation() {
  platform::AnimationPlayer* player =
      levelAreaName != nullptr ? PlayerOf(&levelAreaName->Owner()) : nullptr;
  Restart(player);
  // Equal areas play no clip, but the name below is still bound again.
  if (player != nullptr && selectedArea < currentSelectedArea) {
    player->Play("LevelSelectionHeaderText_FadeInLeft");
  } else if (player != nullptr && selectedArea > currentSelectedArea) {
    player->Play("LevelSelectionHeaderText_FadeInRight");
  }
  UpdateAreaName();
}

void UILevelSelectionScreen::TabSystemStartButtonsAnimations() {
  for (int32_t area = 1; area <= kAreas; ++area) {
    // The selected tab has already had its click animation in Start, so it gets no intro.
    if (area == selectedArea) continue;
    if (auto* tab = TabAt(areaTabsMenu, area)) {
      tab->ButtonStartSetUp();
      tab->ButtonStartAnimation();
    }
  }
}

// ---- Background --------------------------------------------------------------------------

bool UILevelSelectionScreen::UpdateBackgroundVerifier() const {
  // The first area may always show its backdrop, a later one once the current level lies beyond
  // the areas before it. With level 13 current, area 2 passes as 13 > 10 and area 3 fails as 13 is
  // not above 20.
  return selectedArea == 1 || currentActivelevel > kLevelsPerArea * (selectedArea - 1);
}

void UILevelSelectionScreen::UpdateBackgroundAnimation() {
  // On an area not reached yet the last backdrop and lights stay. selectedAreaBackground holds the
  // area they belong to, so going back to that area from a locked one does not swipe again.
  if (!UpdateBackgroundVerifier() || selectedArea == selectedAreaBackground) return;
  LevelSelectionBackgroundAnimation();
  UpdateActiveParticles();
  selectedAreaBackground = selectedArea;
  if (levelSelectionBackgroundLayers != nullptr) {
    menu_kit::DressBackdropLayers(*levelSelectionBackgroundLayers, selectedArea);
  }
}

void UILevelSelectionScreen::LevelSelectionBackgroundAnimation() {
  platform::AnimationPlayer* player = PlayerOf(levelSelectionBackground);
  Restart(player);
  if (player == nullptr) return;
  if (selectedArea < currentSelectedArea) player->Play("LevelSelectionBackground_LeftSwipe");
  if (selectedArea > currentSelectedArea) player->Play("LevelSelectionBackground_RightSwipe");
}

void UILevelSelectionScreen::UpdateActiveParticles() {
  if (particlesAndEffects == nullptr) return;
  // All groups go off before one goes on, so two areas' lights are never lit together.
  for (std::size_t i = 0; i < particlesAndEffects->ChildCount(); ++i) {
    particlesAndEffects->Child(i)->SetActive(false);
  }
  if (SceneObject* effect =
          particlesAndEffects->Child(static_cast<std::size_t>(selectedArea - 1))) {
    effect->SetActive(true);
  }
}

// ---- Level buttons -----------------------------------------------------------------------

void UILevelSelectionScreen::LoadDataIntoLevelButtonsContainers() {
  platform::Resources& resources = GetEngine().GetResources();
  // Level number of the first plate: area 3 gives 30 - 9 = 21, and plate p then stands for level
  // 21 + p - 1.
  const int32_t first = kLevelsPerArea * selectedArea - 9;
  for (int32_t p = 1; p <= kLevelsPerArea; ++p) {
    SceneObject* container = levelButtonsMenu != nullptr
                                 ? levelButtonsMenu->Child(static_cast<std::size_t>(p - 1))
                                 : nullptr;
    // The children 0 to 3 are used by index below, so a plate with fewer is passed over.
    if (container == nullptr || container->ChildCount() < 4) continue;
    const int32_t level = first + p - 1;
    if (auto* area = container->Child(0)->GetComponent<platform::TextLabel>()) {
      area->SetText(std::to_string(selectedArea));
    }
    struct Medal {
      std::string_view prefix;
      const char* name;
    };
    // Rows stand in the order of the plate's medal images, and the names are parts of the picture
    // paths.
    constexpr std::array<Medal, 3> kMedals{{{SaveData::levelFinishedData, "LevelFinished"},
                                            {SaveData::levelTreasureData, "Coin"},
                                            {SaveData::levelChallengeData, "Challenge"}}};
    SceneObject* medals = container->Child(3);
    for (std::size_t m = 0; m < kMedals.size(); ++m) {
      auto* image = platform::ComponentOf<platform::Image>(medals->Child(m));
      if (image == nullptr) continue;
      const bool earned = Flag(kMedals[m].prefix, level);
      image->SetSprite(resources.LoadSprite(std::string(kMedalFolder) + "LevelSelectionMedal_" +
                                            kMedals[m].name + (earned ? "_Obtained" : "_Default")));
    }
    auto* turns = container->Child(2)->GetComponent<platform::TextLabel>();
    if (turns == nullptr) continue;
    // A level without its file shows a notice in place of the turns; its medals have been set all
    // the same.
    if (!LevelMade(level)) {
      turns->Bind(kStringTable, "UILEVELSELECTION_LEVEL_NOT_MADE");
      continue;
    }
    // A negative count (a hand-edited save) shows as none; more than 99 as 99.
    const int32_t saved =
        GetEngine().Store().GetInt(SaveData::LevelKey(SaveData::levelTurnsData, level));
    turns->SetText(TwoDigits(saved) + " / " +
                   TwoDigits(Challenges::ChallengeTurnsInLevelVerifier(level)));
  }
}

// Plays the plates' intros and gives one open plate the focus. Here n is the number of open plates
// and b the position to preselect, by default the highest open one.
void UILevelSelectionScreen::LevelButtonsStartAnimation() {
  // The plates are about to stand for other levels, so the old focus is dropped first.
  GetEngine().Events().SetSelectedObject(nullptr);
  const int32_t n = DefineLevelRange();
  const int32_t first = kLevelsPerArea * selectedArea - 9;
  int32_t b = n;
  platform::PersistentStore& store = GetEngine().Store();
  const int32_t record = store.GetInt(SaveData::levelSelectionRecordData);
  if (record != 0) {
    b = record >= 1 && record <= SaveData::kLevelCount ? DefineLevelIndexBasedOnAreaSelected() : n;
    // The record serves once. Cleared to 0, it no longer decides the plate when the player changes
    // area afterwards.
    store.SetInt(SaveData::levelSelectionRecordData, 0);
  }
  // A level still to be made cannot be preselected: the highest made one before it is.
  while (b >= 1 && b <= n && !LevelMade(first + b - 1)) --b;
  // If b has ended at 0 or lies above n, no plate takes the focus here, and the first menu key
  // tries plate 1 through UIResetButtonSelection.
  for (int32_t p = 1; p <= kLevelsPerArea; ++p) {
    UIGeneralButtonLevelSelection* button = LevelButtonAt(levelButtonsMenu, p);
    if (button == nullptr) continue;
    button->ButtonStartSetUp();
    // A plate is open only if progress has reached it and its level file exists.
    const bool open = p <= n && LevelMade(first + p - 1);
    if (open && p == b) {
      // The preselected plate gets the focus instead of the plain intro and label fade the other
      // open plates get.
      GetEngine().Events().SetSelectedObject(LastChild(&button->Owner()));
    } else if (open) {
      button->ButtonStartAnimation();
      FadeInLabels(*button, true);
    } else {
      button->ButtonStartDisabledAnimation();
      FadeInLabels(*button, false);
    }
  }
}

void UILevelSelectionScreen::LoadSelectedLevelScene(int32_t levelNumber) {
  if (!UserInput::IsEnabled()) return;
  // The argument is a position, not a level number: position 7 in area 3 is level 30 - 10 + 7 =
  // 27, and its scene is named "Area3Level7".
  const int32_t level = kLevelsPerArea * selectedArea - 10 + levelNumber;
  // Checked here as well as on the plates, so a call for a closed position ends in a log line. The
  // position is tested before LevelMade, which is not asked about positions out of range.
  if (levelNumber < 1 || levelNumber > DefineLevelRange() || !LevelMade(level)) {
    Log().Write("Level " + std::to_string(level) + " is not open or not made yet");
    return;
  }
  if (loadingScreen != nullptr) {
    loadingScreen->LoadSceneName("Area" + std::to_string(selectedArea) + "Level" +
                                 std::to_string(levelNumber));
  }
  if (auto* button = LevelButtonAt(levelButtonsMenu, levelNumber)) {
    button->buttonPressedVerifier = true;
  }
}

void UILevelSelectionScreen::LoadSelectedScene(const std::string& selectedScene) {
  if (loadingScreen != nullptr) loadingScreen->LoadSceneName(selectedScene);
}

void UILevelSelectionScreen::LoadTestLevelScene() {
  if (loadingScreen != nullptr) loadingScreen->LoadSceneName("Area00Level00");
  if (audioManager != nullptr) audioManager->PlaySound("UI_MainButton_Selected", 0);
}

void UILevelSelectionScreen::LevelSelectionBackActions(bool onClickVerifier) {
  if (!UserInput::IsEnabled()) return;
  // The Back key comes in with false and has the corner button play its click animation from here;
  // a mouse click comes in with true and skips that.
  if (!onClickVerifier) {
    if (auto* back = platform::ComponentOf<UIGeneralButtonCorner>(levelSelectionBackButton)) {
      back->ButtonOnClickAnimation();
    }
  }
  if (loadingScreen != nullptr) loadingScreen->LoadSceneName("TitleScreen");
}

void UILevelSelectionScreen::SelectLevel() {
  SceneObject* selected = GetEngine().Events().SelectedObject();
  // Runs the button's own click handler, so a key press on a plate ends in LoadSelectedLevelScene
  // just as a mouse click does.
  if (auto* button = platform::ComponentOf<platform::Button>(selected)) button->Click();
}

// Gives the focus to the first plate when nothing holds it. It does nothing if something is
// selected already, if the area has no open plate, or if the plate's button is inactive, so
// callers must look at the selection again afterwards.
void UILevelSelectionScreen::UIResetButtonSelection() {
  if (GetEngine().Events().SelectedObject() != nullptr || DefineLevelRange() < 1) return;
  UIGeneralButtonLevelSelection* button = LevelButtonAt(levelButtonsMenu, 1);
  SceneObject* selectable = button != nullptr ? LastChild(&button->Owner()) : nullptr;
  if (selectable == nullptr || !selectable->ActiveInHierarchy()) return;
  GetEngine().Events().SetSelectedObject(selectable);
  button->ButtonSelectedActions();
}

// ---- Completion bars ---------------------------------------------------------------------

float UILevelSelectionScreen::ProgressBarRounding(float score) {
  if (score <= 0) return 0;
  // Compared as the single-precision score widened, against the decimals in double precision.
  static constexpr std::array<std::pair<double, float>, 19> kSteps{{
      {0.05, 0.05f}, {0.10, 0.10f}, {0.15, 0.15f}, {0.20, 0.20f}, {0.25, 0.25f},
      {0.30, 0.30f}, {0.35, 0.35f}, {0.40, 0.40f}, {0.45, 0.45f}, {0.50, 0.50f},
      {0.55, 0.55f}, {0.60, 0.60f}, {0.65, 0.65f}, {0.70, 0.70f}, {0.75, 0.75f},
      {0.80, 0.80f}, {0.85, 0.85f}, {0.90, 0.90f}, {0.95, 0.93f},
  }};
  // The widening decides ties: 5 of 50 is 0.1f, slightly more than 0.10 as a double, and so shows
  // 0.15, while 25 of 50 is exactly 0.5 and shows 0.50.
  const double wide = score;
  for (const auto& [threshold, shown] : kSteps) {
    if (threshold >= wide) return shown;
  }
  return wide < 1 ? 0.97f : 1.0f;
}

platform::Sequence UILevelSelectionScreen::AnimateProgressBar(platform::Image* image,
                                                              float progressValue,
                                                              float delayValue) {
  // Each bar waits on its own, so the big one can start ahead of the small ones.
  co_await platform::WaitSeconds{delayValue};
  const float step = static_cast<float>(GetTime().FixedDeltaTime());
  float t = 0;
  do {
    // t grows by 2.5 per second of fixed time, so a bar takes about 0.4 seconds to fill, whatever
    // its final value.
    t += 2.5f * step;
    if (image != nullptr) image->SetFillAmount(std::clamp(t, 0.0f, 1.0f) * progressValue);
    co_await platform::NextFixedStep{};
  } while (t <= 1);
  // Ends on the exact value, however the last step fell.
  if (image != nullptr) image->SetFillAmount(progressValue);
}

void UILevelSelectionScreen::LoadDataIntoTotalCompletionProgressUI() {
  int32_t finished = 0, treasures = 0, challenges = 0;
  // Counts over all areas, so the bars do not depend on the tab and are started once, from Start.
  for (int32_t level = 1; level <= SaveData::kLevelCount; ++level) {
    finished += Flag(SaveData::levelFinishedData, level) ? 1 : 0;
    treasures += Flag(SaveData::levelTreasureData, level) ? 1 : 0;
    challenges += Flag(SaveData::levelChallengeData, level) ? 1 : 0;
  }
  const int32_t total = finished + treasures + challenges;
  // Each of the 50 levels has three flags, which makes 150 for the big bar. With 12 finished, 5
  // treasures and 3 challenges the total is 20, and 20 / 150 = 0.133 shows as 0.15; 12 / 50 = 0.24
  // shows as 0.25.
  auto share = [](int32_t count, float of) {
    return ProgressBarRounding(static_cast<float>(count) / of);
  };
  StartSequence(AnimateProgressBar(levelSelectionProgressBarBig, share(total, 150), 0.55f));
  StartSequence(AnimateProgressBar(levelSelectionProgressBarSmall01, share(finished, 50), 0.75f));
  StartSequence(AnimateProgressBar(levelSelectionProgressBarSmall02, share(treasures, 50), 0.75f));
  StartSequence(AnimateProgressBar(levelSelectionProgressBarSmall03, share(challenges, 50), 0.75f));
  Log().Write("Total Progress:" + std::to_string(total));
  Log().Write("Total Levels Finished:" + std::to_string(finished));
  Log().Write("Total Treasures Collected:" + std::to_string(treasures));
  Log().Write("Total Challenges Completed:" + std::to_string(challenges));
}

// ---- Keyboard and controller -------------------------------------------------------------

void UILevelSelectionScreen::MoveSelection(GameKey key) {
  using Direction = platform::NavigationDirection;
  // Any key but Up, Down and Left counts as Right; OnMenuKey passes on just the four direction
  // keys.
  const Direction direction = key == GameKey::Up     ? Direction::Up
                              : key == GameKey::Down ? Direction::Down
                              : key == GameKey::Left ? Direction::Left
                                                     : Direction::Right;
  platform::EventSystem& events = GetEngine().Events();
  if (events.SelectedObject() == nullptr) {
    UIResetButtonSelection();
    // A first key press that found a plate to select stops here, so it does not move on as well.
    // If nothing could be selected, Left and Right go on to change the area.
    if (events.SelectedObject() != nullptr) return;
  } else if (events.Navigate(direction)) {
    return;
  }
  // Past the edge of the grid, or an area with nothing open: the next area that way.
  if (key == GameKey::Left || key == GameKey::Right) {
    // Up and Down end without effect at the edge; only sideways moves lead to another area.
    TabSystemInteractionActivation(key == GameKey::Left ? -1 : 1);
  }
}

void UILevelSelectionScreen::OnMenuKey(GameKey key) {
  switch (key) {
    case GameKey::Confirm:
      // Without a selection, Confirm just picks the first plate; it takes another press to start
      // the level.
      if (GetEngine().Events().SelectedObject() == nullptr) return UIResetButtonSelection();
      return SelectLevel();
    case GameKey::Back:
      return LevelSelectionBackActions(false);
    case GameKey::Up:
    case GameKey::Down:
    case GameKey::Left:
    case GameKey::Right:
      return MoveSelection(key);
    default:
      return;
  }
}

}  // namespace skarnwell

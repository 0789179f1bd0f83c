/*
 * Turns game values into the level display's animation states, sprites, texts and sounds. Start
 * looks up the players and the hero used by later calls, and Arrange fits the parts to the screen
 * at creation, at start and after a size change. Enemy marks and energy segments keep flags of
 * what is showing, so an update animates just the differences. Changes that need a pause run as
 * sequences that wait and then swap the picture. Small null-tolerant helpers find the scene parts,
 * so a missing object skips its own effect while the rest goes on.
 */
#include "level_ui/ui_game_scene.h"

#include <algorithm>
#include <cstdio>

#include "audio/audio_manager.h"
#include "camera/camera_manager.h"
#include "hero/hero.h"
#include "input/user_input.h"
#include "menus/ui_game_canvas.h"
#include "menus/ui_general_button_corner.h"
#include "menus/ui_general_button_hex.h"
#include "platform/animation_player.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/resources.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace skarnwell {

namespace {

// Starting and stopping the loop must use the same name, or the sound would play on after the
// skill is put away.
constexpr const char* kSkillLoop = "Hero_SpecialSkill_Active_Single_Loop";
constexpr const char* kNoSkillIcon = "UI/GameScene/gameSceneSkill00Icon";

// Passes null through, so a lookup such as Play(PlayerOf(ChildOf(x, 1)), state) needs no checks at
// the call.
platform::AnimationPlayer* PlayerOf(const platform::SceneObject* object) {
  return object != nullptr ? object->GetComponent<platform::AnimationPlayer>() : nullptr;
}

platform::AnimationPlayer* PlayerOf(const platform::Component* component) {
  return component != nullptr ? PlayerOf(&component->Owner()) : nullptr;
}

platform::SceneObject* ChildOf(const platform::SceneObject* object, std::size_t index) {
  return object != nullptr ? object->Child(index) : nullptr;
}

// Leaves the player's enabled state alone; a state that must begin again from its first frame goes
// through Restart instead.
void Play(platform::AnimationPlayer* player, std::string_view state) {
  if (player != nullptr) player->Play(state);
}

// Disabled and enabled first, so the state starts over even while it is playing.
void Restart(platform::AnimationPlayer* player, std::string_view state) {
  if (player == nullptr) return;
  player->SetEnabled(false);
  player->SetEnabled(true);
  player->Play(state);
}

// Stops the animation but leaves the picture as it stood, so callers that want it gone also set
// the alpha or the sprite.
void Disable(platform::AnimationPlayer* player) {
  if (player != nullptr) player->SetEnabled(false);
}

void SetAlpha(platform::Image* image, float alpha) {
  if (image != nullptr) image->SetColor(image->GetColor().WithAlpha(alpha));
}

// Can be null, so each caller tests the result before playing or stopping a sound.
AudioManager* Audio() {
  return AudioManager::instance;
}

void PlaySound(std::string_view name) {
  if (AudioManager* audio = Audio()) audio->PlaySound(name);
}

// Turns and limits show at least two digits.
std::string TwoDigits(int32_t value) {
  // The longest int32_t, -2147483648, takes 11 characters plus the terminator, so 16 bytes are
  // enough.
  char text[16];
  // Pads but does not cut: 7 gives "07" and 125 gives "125".
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
  return text;
}

}  // namespace

void UIGameScene::Start() {
  UIGameSceneElementsSetUp();
  Arrange();
}

void UIGameScene::Awake() {
  Arrange();
}

void UIGameScene::Update() {
  // Only a new window size moves the display's parts.
  const platform::Screen screen = GetEngine().GetScreen();
  // arrangedFor_ starts at 0 by 0 and is recorded only once the camera is found, so until then
  // this keeps calling Arrange each frame.
  if (screen.width != arrangedFor_.width || screen.height != arrangedFor_.height) Arrange();
  KeepBannerWordsOnThePlaque();
}

// The banner's words and its plaque come and go together: once the words are on, they take the
// plaque's fade, so neither outlives the other.
void UIGameScene::KeepBannerWordsOnThePlaque() {
  // Outside the banner's time on screen there is nothing to match, so the frame's work ends here.
  if (uiIntro == nullptr || !uiIntro->ActiveInHierarchy()) return;
  const auto* plaque = uiIntro->GetComponent<platform::Image>();
  if (plaque == nullptr) return;
  for (std::size_t child : {std::size_t{1}, std::size_t{2}}) {
    auto* words = platform::ComponentOf<platform::TextLabel>(ChildOf(uiIntro, child));
    if (words == nullptr) continue;
    // Words at alpha 0 are left alone, so their own animation decides when they appear. Once
    // visible they copy the plaque: at a plaque alpha of 0.4 they go to 0.4, and at 0 they go out
    // and are not raised again here.
    if (words->GetColor().a > 0) words->SetColor(words->GetColor().WithAlpha(plaque->GetColor().a));
  }
}

void UIGameScene::Arrange() {
  // The camera is looked up until it is found and then kept, which spares a search by name on
  // later calls.
  if (camera_ == nullptr) {
    camera_ = platform::ComponentOf<CameraManager>(GetEngine().FindObject("MainCameraContainer"));
  }
  // Returning before arrangedFor_ is written matters: it leaves the size unrecorded, so Update
  // tries again on the next frame.
  if (camera_ == nullptr) return;
  const BoardView view = camera_->CurrentView();
  const platform::Screen screen = GetEngine().GetScreen();
  arrangedFor_ = screen;
  // The layout gets the screen size divided by the interface scale: 1920 by 1080 pixels at a scale
  // of 2 is laid out as 960 by 540.
  arrangement_.Apply(*this, view.shape,
                     {static_cast<float>(screen.width) / view.interfaceScale,
                      static_cast<float>(screen.height) / view.interfaceScale});
  // The panels use the same screen and scale as the display above, so both change shape together.
  panelArrangement_.Apply(GetEngine().FindObjectOfType<UIGameCanvas>(true),
                          PanelShapeOf(screen, view.interfaceScale));
}

void UIGameScene::UIGameSceneElementsSetUp() {
  // uiSkillSelectionActive has to be set before Start runs, because the button is hidden here and
  // this class does not look at the flag again.
  if (!uiSkillSelectionActive && uiSkillSelectionButton != nullptr) {
    uiSkillSelectionButton->SetActive(false);
  }
  // A hero assigned earlier is kept when the search finds none.
  if (Hero* found = platform::ComponentOf<Hero>(GetEngine().FindObject("Hero"))) hero = found;
  UndoButtonDeactivate();
  if (auto* cancel = platform::ComponentOf<UIGeneralButtonHex>(uiCancelSkillButton))
    cancel->ButtonHideSetUp();
  // Until these players are found the pointers may be null, and an alert or energy change then
  // shows without its animation.
  uiAlertMessageAnimator = PlayerOf(uiAlertMessage);
  uiSkillAlertAnimator = PlayerOf(uiSkillAlert);
  uiEnemiesAlertAnimator = PlayerOf(uiEnemiesAlert);
  uiEnergySkillIconAnimator = PlayerOf(uiEnergySkillIcon);
  uiEnemiesIconAnimator = PlayerOf(uiEnemiesIcon);
  // A level that starts with energy shows it from the start.
  if (hero != nullptr && hero->heroSpecialSkillsEnergyPoints > 0) {
    // prevoiusEnergyValue still has its initial 0 unless it was set earlier, so a start with 2
    // lights segments 2 and 1 and turns the icon on.
    UIUpdateEnergyIndicatorImages(hero->heroSpecialSkillsEnergyPoints);
  }
}

// Flags are appended and never cleared here, so call this once per level; the vector's length must
// equal the number of marks, as EnemiesDefeatedUIUpdate takes its limit from it.
void UIGameScene::EnemiesDefeatedCountSetUp(int32_t enemiesToDefeat) {
  for (int32_t i = 0; i < enemiesToDefeat; ++i) {
    enemiesDefeatedVerifiers.push_back(true);
    // Flag i and child i stand for the same mark, and the update relies on that pairing.
    Play(PlayerOf(ChildOf(uiEnemiesDefeatedCount, i)), "UIGameSceneBarEnemyCount_Start");
  }
}

// Walks from the last mark down, spending one defeated enemy per mark. With 5 marks and 2
// defeated, marks 4 and 3 go off and 2 to 0 stay on; after an undo to 1, mark 4 stays off and mark
// 3 comes back on.
void UIGameScene::EnemiesDefeatedUIUpdate(int32_t enemiesDefeatedNumber, int32_t enemiesToDefeat) {
  // A goal larger than the marks set up would index past them.
  const int32_t marks =
      std::min(enemiesToDefeat, static_cast<int32_t>(enemiesDefeatedVerifiers.size()));
  int32_t n = std::min(enemiesDefeatedNumber, marks);
  for (int32_t i = marks - 1; i >= 0; --i) {
    // vector<bool> packs its flags into bits, so this proxy is needed for the assignments below to
    // reach the stored flag; a plain bool would change a copy.
    std::vector<bool>::reference on = enemiesDefeatedVerifiers[i];
    platform::AnimationPlayer* mark = PlayerOf(ChildOf(uiEnemiesDefeatedCount, i));
    if (n > 0) {
      // Animates only on a change, so repeating a call with the same numbers plays nothing.
      if (on) Play(mark, "UIGameSceneBarEnemyCount_Off");
      on = false;
      --n;
    } else {
      if (!on) Play(mark, "UIGameSceneBarEnemyCount_On");
      on = true;
    }
  }
}

constexpr platform::Color kCounterPastLimit{1, 0.5f, 0.4f, 1};
constexpr platform::Color kCounterPlatePastLimit{0.8f, 0.45f, 0.45f, 1};

void UIGameScene::UpdateStepCounter(int32_t stepsInLevel, int32_t stepsForChallenge) {
  if (uiStepsCounter == nullptr) return;
  // The clamp affects the text alone. The limit test below uses the raw count, so with a limit of
  // 99 the hundredth turn still reads "99 / 99" but takes the past-limit colours.
  const int32_t turns = std::clamp(stepsInLevel, 0, 99);
  const int32_t limit = std::max(stepsForChallenge, 0);
  uiStepsCounter->SetText(TwoDigits(turns) + " / " + TwoDigits(limit));
  // Past the limit the challenge medal is gone: the counter turns ember red on a darkened plate.
  const bool past = stepsInLevel > limit;
  uiStepsCounter->SetColor(past ? kCounterPastLimit : platform::Color{});
  // The plate is an image on the label's own object; without one, only the text is coloured.
  if (auto* plate = uiStepsCounter->Owner().GetComponent<platform::Image>()) {
    plate->SetColor(past ? kCounterPlatePastLimit : platform::Color{});
  }
}

// Compares the new value with the previous one to choose which segments to touch. LightSegment and
// PutOutSegment skip a segment already in the wanted state, so asking twice does no harm. A value
// outside 1 to 3 is handled like 0.
void UIGameScene::UIUpdateEnergyIndicatorImages(int32_t energyValue) {
  const int32_t previous = prevoiusEnergyValue;
  const bool charged = energyValue >= 1 && energyValue <= 3;
  // The icon's start animation plays when energy goes from none to some, not on each gain; the
  // flag is cleared again in the last branch.
  if (charged && !uiEnergySkillIconVerifier) {
    uiEnergySkillIconVerifier = true;
    Play(uiEnergySkillIconAnimator, "UIGameSceneIconEnergyOnStart");
    EnergyBarImagesAnimationReset();
  }
  if (energyValue == 3) {
    LightSegment(3);
    // From 0 to 3 this lights 3, 1 and 2. From 2 to 3 the first two are already lit, so only
    // segment 3 animates.
    if (previous <= 2) {
      LightSegment(1);
      LightSegment(2);
    }
  } else if (energyValue == 2) {
    LightSegment(2);
    if (previous < 3 && previous != 2) LightSegment(1);
    // Spending from 3 to 2 puts out segment 3 and leaves the other two untouched.
    if (previous >= 3) PutOutSegment(3);
  } else if (energyValue == 1) {
    LightSegment(1);
    // From 3 to 1 both upper segments go out; from 2 to 1 segment 3 is already dark, so its call
    // does nothing.
    if (previous >= 2) {
      PutOutSegment(2);
      PutOutSegment(3);
    }
  } else {
    if (uiEnergySkillIconVerifier) {
      uiEnergySkillIconVerifier = false;
      Play(uiEnergySkillIconAnimator, "UIGameSceneIconEnergyOff");
    }
    PutOutSegment(1);
    PutOutSegment(2);
    PutOutSegment(3);
  }
  // Stored last, because the branches above compare against the value of the previous call.
  prevoiusEnergyValue = energyValue;
}

platform::SceneObject* UIGameScene::EnergySegment(int32_t segment) const {
  switch (segment) {
    case 1:
      return uiSkillSelectionEnergyImage01;
    case 2:
      return uiSkillSelectionEnergyImage02;
    case 3:
      return uiSkillSelectionEnergyImage03;
    default:
      return nullptr;
  }
}

// Matches by object name rather than by pointer, so renaming a segment in the scene makes this
// return null and the segment stops animating. The pointer leads to the member itself, which lets
// the caller flip it.
bool* UIGameScene::SegmentLitFlag(const platform::SceneObject* energyBar) {
  if (energyBar == nullptr) return nullptr;
  const std::string& name = energyBar->Name();
  if (name == "UISkillSelectionEnergy01") return &energyImageAnimationVerifier01;
  if (name == "UISkillSelectionEnergy02") return &energyImageAnimationVerifier02;
  if (name == "UISkillSelectionEnergy03") return &energyImageAnimationVerifier03;
  return nullptr;
}

void UIGameScene::LightSegment(int32_t segment) {
  platform::SceneObject* bar = EnergySegment(segment);
  const bool* lit = SegmentLitFlag(bar);
  if (lit == nullptr) return;
  // Passing false as the check means "play if unlit". Segment 2 plays the state ending in
  // "Start02".
  UIEnergyBarAnimationVerifier(
      bar, *lit, false, "UIGameSceneBarSkillContainerEnergyStart0" + std::to_string(segment));
}

void UIGameScene::PutOutSegment(int32_t segment) {
  platform::SceneObject* bar = EnergySegment(segment);
  const bool* lit = SegmentLitFlag(bar);
  if (lit == nullptr) return;
  // The mirror of LightSegment: the check is true, so the end state plays on a lit segment alone.
  UIEnergyBarAnimationVerifier(bar, *lit, true,
                               "UIGameSceneBarSkillContainerEnergyEnd0" + std::to_string(segment));
}

void UIGameScene::EnergyBarImagesAnimationReset() {
  for (int32_t segment = 1; segment <= 3; ++segment) {
    Play(PlayerOf(ChildOf(EnergySegment(segment), 0)), "UIGameSceneBarSkillEnergyOn");
  }
}

void UIGameScene::UIEnergyBarAnimationVerifier(platform::SceneObject* energyBar,
                                               bool energyAnimationVerifier,
                                               bool energyAnimationCheck,
                                               std::string_view energyAnimation) {
  // For a dark segment, flag false and check false match, the start state plays and the flag
  // becomes true. A second call brings true against false and returns here.
  if (energyAnimationVerifier != energyAnimationCheck) return;
  Play(PlayerOf(energyBar), energyAnimation);
  // The flag flips even when the segment has no player, so the record follows the energy value and
  // not the animation.
  if (bool* lit = SegmentLitFlag(energyBar)) *lit = !energyAnimationVerifier;
}

void UIGameScene::IconsIndicatorAnimations(platform::AnimationPlayer* iconAnimator,
                                           std::string_view animationName) {
  Restart(iconAnimator, animationName);
}

// A value other than the four skills keeps the empty icon and clears chosen, so the icon still
// changes but without the frame animation or sounds.
void UIGameScene::UIUpdateSkillSelectedImage(HeroSpecialSkillsList heroSpecialSkillSelected) {
  std::string icon = kNoSkillIcon;
  bool chosen = true;
  switch (heroSpecialSkillSelected) {
    case HeroSpecialSkillsList::stationary:
      icon = "UI/GameScene/gameSceneSkill01Icon";
      break;
    case HeroSpecialSkillsList::flashMove:
      icon = "UI/GameScene/gameSceneSkill02Icon";
      break;
    case HeroSpecialSkillsList::stunSpark:
      icon = "UI/GameScene/gameSceneSkill03Icon";
      break;
    case HeroSpecialSkillsList::lightningStrike:
      icon = "UI/GameScene/gameSceneSkill04Icon";
      break;
    default:
      chosen = false;
      break;
  }
  StartSequence(UIUpdateSkillSelectedImageAndAnimation(std::move(icon), chosen));
}

// The icon path is taken by value because the sequence goes on after its caller has returned; a
// view or reference could outlive its string.
platform::Sequence UIGameScene::UIUpdateSkillSelectedImageAndAnimation(std::string skillImage,
                                                                       bool playAnimationVerifier) {
  // The active sounds belong to a chosen skill: with none, nothing would ever stop the loop.
  if (playAnimationVerifier) {
    Play(PlayerOf(ChildOf(uiSkillSelectionButton, 2)), "UIGameSceneSkillSelectionActive");
    if (AudioManager* audio = Audio()) {
      audio->PlaySound("Hero_SpecialSkill_Active_Start");
      audio->PlaySoundLoop(kSkillLoop);
    }
  }
  // The frame animation gets a head start of 0.2 seconds before the icon changes.
  co_await platform::WaitSeconds{0.2f};
  ShowSkillIcon(skillImage);
}

void UIGameScene::UIUpdateSkillSelectedImageOff(HeroSpecialSkillsList heroSpecialSkillSelected,
                                                bool hideCancelButtonVerifier) {
  // With no skill chosen nothing happens at all, and the cancel button is not hidden even if that
  // was asked for.
  if (heroSpecialSkillSelected == HeroSpecialSkillsList::none) return;
  if (hideCancelButtonVerifier) {
    if (auto* cancel = platform::ComponentOf<UIGeneralButtonHex>(uiCancelSkillButton)) {
      cancel->ButtonHideSetUp();
    }
  }
  StartSequence(UIUpdateSkillSelectedImageAndAnimationOff(kNoSkillIcon));
}

platform::Sequence UIGameScene::UIUpdateSkillSelectedImageAndAnimationOff(std::string skillImage) {
  Play(PlayerOf(ChildOf(uiSkillSelectionButton, 2)), "UIGameSceneSkillSelectionOff");
  // Ends the loop that choosing the skill began.
  if (AudioManager* audio = Audio()) audio->StopSoundLoop(kSkillLoop);
  co_await platform::WaitSeconds{0.2f};
  ShowSkillIcon(skillImage);
}

void UIGameScene::ShowSkillIcon(std::string_view skillImage) {
  if (uiSkillSelectionImage == nullptr) return;
  uiSkillSelectionImage->SetSprite(GetEngine().GetResources().LoadSprite(skillImage));
}

// Either hands the button's look to its player or switches the player off, so that a sprite can be
// set by hand.
void UIGameScene::SkillButtonLook(bool playerEnabled, std::string_view state) {
  platform::AnimationPlayer* player = PlayerOf(uiSkillSelectionButton);
  if (player == nullptr) return;
  player->SetEnabled(playerEnabled);
  if (playerEnabled) player->Play(state);
}

void UIGameScene::SkillButtonStill(std::string_view spritePath) {
  // The player goes off first, so that a running state cannot write over the alpha and sprite set
  // next.
  SkillButtonLook(false, {});
  auto* image = platform::ComponentOf<platform::Image>(uiSkillSelectionButton);
  if (image == nullptr) return;
  // An interrupted animation may have left the button partly faded.
  SetAlpha(image, 1);
  image->SetSprite(GetEngine().GetResources().LoadSprite(spritePath));
}

void UIGameScene::UISkillSelectionButtonOnEnterAnimation() {
  SkillButtonLook(true, "UIGameSceneButtonSkillSelection_OnEnter");
  PlaySound("UI_MainButton_Highlithed");
}

void UIGameScene::UISkillSelectionButtonOnClickAnimation() {
  SkillButtonLook(true, "UIGameSceneButtonSkillSelection_OnClick");
}

void UIGameScene::UISkillSelectionButtonOnPressedAnimation() {
  SkillButtonLook(true, "UIGameSceneButtonSkillSelection_OnPressed");
}

void UIGameScene::UISkillSelectionButtonOnDownAnimation() {
  SkillButtonStill(
      "UI/GameScene/gameSceneAnimations/gameSceneSkillSelectionButtonOnDown/"
      "gameSceneSkillSelectionButtonOnDown");
}

// Puts back the resting sprite and leaves the player off until the next enter, click or press.
void UIGameScene::UISkillSelectionButtonOnExitAnimation() {
  SkillButtonStill("UI/GameScene/gameSceneMainContainer");
}

platform::Sequence UIGameScene::UITreasureObtainedAnimation(std::string treasureAnimationName,
                                                            bool onSceneStartVerifier) {
  Play(PlayerOf(ChildOf(uiTreasure, 1)), "TreasureContainerOn");
  if (!onSceneStartVerifier) PlaySound("GameScene_TreasureChestActiveAnimation");
  co_await platform::WaitSeconds{0.2f};
  // Restart also enables the icon's player, which UITreasureLostAnimation leaves disabled, so the
  // treasure can be won again after an undo.
  Restart(PlayerOf(ChildOf(uiTreasure, 0)), treasureAnimationName);
}

platform::Sequence UIGameScene::UITreasureLostAnimation(std::string treasureIconImage) {
  Play(PlayerOf(ChildOf(uiTreasure, 1)), "TreasureContainerOff");
  PlaySound("GameScene_Treasure_Lost");
  co_await platform::WaitSeconds{0.2f};
  platform::SceneObject* icon = ChildOf(uiTreasure, 0);
  // The icon's player must be off before the still sprite is set, or its animation could replace
  // that sprite.
  Disable(PlayerOf(icon));
  if (auto* image = platform::ComponentOf<platform::Image>(icon)) {
    image->SetSprite(GetEngine().GetResources().LoadSprite("Sprites/Treasure/TreasureIcon/" +
                                                           treasureIconImage));
  }
}

// The order matters: the panel is hidden and its player reset, the text is bound while out of
// sight, and the state plays once the panel is active again. An alert raised during another one
// therefore starts over with its own text.
void UIGameScene::AlertMessageUpdateAndStart(platform::AnimationPlayer* alertIconAnimator,
                                             std::string_view alertStringID) {
  AlertMessageSetUp();
  // Alerts that point at no indicator pass null and show the message alone.
  if (alertIconAnimator != nullptr) AlertEnergyIndicator(alertIconAnimator);
  if (uiAlertMessageText != nullptr) {
    uiAlertMessageText->Bind(kStringTable, std::string(alertStringID));
  }
  if (uiAlertMessage != nullptr) uiAlertMessage->SetActive(true);
  Play(uiAlertMessageAnimator, "UIGameSceneAlertMessageWarning");
  if (AudioManager* audio = Audio()) audio->PlaySoundOnce("UI_Alert_Message");
}

void UIGameScene::AlertMessageSetUp() {
  if (uiAlertMessageAnimator != nullptr) {
    // Enabling it again also undoes AlertMessageDeactivate, which leaves the player disabled after
    // each finished alert.
    uiAlertMessageAnimator->SetEnabled(false);
    uiAlertMessageAnimator->SetEnabled(true);
  }
  if (uiAlertMessage != nullptr) uiAlertMessage->SetActive(false);
}

void UIGameScene::AlertEnergyIndicator(platform::AnimationPlayer* indicatorAnimator) {
  Restart(indicatorAnimator, "UIGameSceneBarsAlertsOn");
}

void UIGameScene::AlertMessageDeactivate() {
  Disable(uiAlertMessageAnimator);
  if (uiAlertMessage != nullptr) uiAlertMessage->SetActive(false);
}

void UIGameScene::AlertMessageNotEnoughEnergy() {
  AlertMessageUpdateAndStart(uiSkillAlertAnimator, "UIGAMESCENE_ALERTS_ENERGY");
}

void UIGameScene::AlertMessageGoal() {
  AlertMessageUpdateAndStart(uiEnemiesAlertAnimator, "UIGAMESCENE_ALERTS_GOAL");
}

void UIGameScene::AlertMessageUndo() {
  AlertMessageUpdateAndStart(nullptr, "UIGAMESCENE_ALERTS_UNDO");
}

void UIGameScene::AlertMessageEnemyCantStation() {
  AlertMessageUpdateAndStart(nullptr, "UIGAMESCENE_ALERTS_ENEMYMOVE");
}

void UIGameScene::AlertMessageEnemyIsStunned() {
  AlertMessageUpdateAndStart(nullptr, "UIGAMESCENE_ALERTS_ENEMYSTUNNED");
}

void UIGameScene::AlertMessageNoEnemyAtPosition() {
  AlertMessageUpdateAndStart(nullptr, "UIGAMESCENE_ALERTS_NOENEMY");
}

void UIGameScene::UIIntroAnimationStart(int32_t levelNumber) {
  auto* title = platform::ComponentOf<platform::TextLabel>(ChildOf(uiIntro, 1));
  // Outside 1 to 50 the title keeps its present text, and the banner still plays.
  if (title != nullptr && levelNumber >= 1 && levelNumber <= 50) {
    // Areas hold ten levels. Level 23 gives 22 / 10 + 1 = 3 and 23 - 20 = 3, shown as "3 - 3";
    // level 50 gives "5 - 10". Without the - 1, level 10 would come out as "2 - 0" instead of "1 -
    // 10".
    const int32_t area = (levelNumber - 1) / 10 + 1;
    const int32_t levelInArea = levelNumber - (area - 1) * 10;
    title->SetText(GetEngine().Strings().Text(kStringTable, "UIGAMESCENE_INTRO_LEVEL") + " " +
                   std::to_string(area) + " - " + std::to_string(levelInArea));
  }
  PlayBanner();
}

void UIGameScene::UISkillObtainedAnimationStart() {
  if (auto* title = platform::ComponentOf<platform::TextLabel>(ChildOf(uiIntro, 1))) {
    title->Bind(kStringTable, "UIGAMESCENE_INTRO_SKILLOBTAINED_01");
  }
  if (auto* subtitle = platform::ComponentOf<platform::TextLabel>(ChildOf(uiIntro, 2))) {
    subtitle->Bind(kStringTable, "UIGAMESCENE_INTRO_SKILLOBTAINED_02");
  }
  PlayBanner();
}

// Both banners share this animation and sound, so the labels have to be filled before the call.
void UIGameScene::PlayBanner() {
  Play(PlayerOf(uiIntro), "UIGameSceneIntro_Start");
  PlaySound("GameScene_SceneStarts");
}

void UIGameScene::UiUndoCoverAnimation() {
  if (uiUndoCover == nullptr) return;
  // The cover is activated before its player restarts, since an inactive object would not animate.
  uiUndoCover->SetActive(true);
  Restart(PlayerOf(uiUndoCover), "UIGameSceneUndoCover_Start");
}

void UIGameScene::UIDefeatedCoverAnimation() {
  if (uiDefeatedCover == nullptr) return;
  uiDefeatedCover->SetActive(true);
  Restart(PlayerOf(uiDefeatedCover), "UIGameSceneDefeatedCover_Start");
}

void UIGameScene::UIDefeatedCoverAnimationStop() {
  if (uiDefeatedCover == nullptr) return;
  uiDefeatedCover->SetActive(false);
  Disable(PlayerOf(uiDefeatedCover));
  // A stopped fade leaves the alpha where it was, so it is cleared for the next showing to begin
  // from transparent.
  SetAlpha(platform::ComponentOf<platform::Image>(uiDefeatedCover), 0);
  // Every line and its plaque, so none outlives the cover into the next defeat's fade.
  for (std::size_t i = 0; i < uiDefeatedCover->ChildCount(); ++i) {
    platform::SceneObject* line = uiDefeatedCover->Child(i);
    if (auto* label = platform::ComponentOf<platform::TextLabel>(line)) {
      label->SetColor(label->GetColor().WithAlpha(0));
    }
    SetAlpha(platform::ComponentOf<platform::Image>(line), 0);
  }
}

void UIGameScene::UIDefeatCause(DefeatCauses cause) {
  if (auto* news = platform::ComponentOf<platform::TextLabel>(ChildOf(uiDefeatedCover, 0))) {
    news->Bind(kStringTable, std::string(DefeatCauseKey(cause)));
  }
}

// Waits out the delay, starts both feedback images together and finishes when the top clip has run
// its length, so a sequence awaiting this one goes on after the animation.
platform::Sequence UIGameScene::UIActionsFeedback(float delay, bool Positive) {
  co_await platform::WaitSeconds{delay};
  if (!Positive) UIDefeatedCoverAnimation();
  const std::string top =
      Positive ? "UIGameSceneActionsFeedbackPositive" : "UIGameSceneActionsFeedbackNegative";
  platform::AnimationPlayer* topPlayer = PlayerOf(ChildOf(uiActionsFeedback, 0));
  Restart(topPlayer, top);
  // The lower image's state is the upper one's name plus "Bottom", so the two names must be kept
  // in step.
  Restart(PlayerOf(ChildOf(uiActionsFeedback, 1)), top + "Bottom");
  // The state name doubles as the clip name here; if no such clip exists the wait is 0 seconds.
  co_await platform::WaitSeconds{ClipLength(topPlayer, top)};
}

float UIGameScene::ClipLength(const platform::AnimationPlayer* player, std::string_view clipName) {
  if (player == nullptr || player->AnimationSetInUse() == nullptr) return 0;
  const platform::AnimationClip* clip = player->AnimationSetInUse()->Find(clipName);
  return clip != nullptr ? clip->length : 0;
}

// Disabling the players would freeze both images in mid-fade, so their alpha is cleared too. The
// defeat cover is put away whether or not it was showing.
void UIGameScene::UIActionsFeedbackStop() {
  for (std::size_t i = 0; i < 2; ++i) {
    platform::SceneObject* feedback = ChildOf(uiActionsFeedback, i);
    Disable(PlayerOf(feedback));
    SetAlpha(platform::ComponentOf<platform::Image>(feedback), 0);
  }
  UIDefeatedCoverAnimationStop();
}

void UIGameScene::uiSceneEffectsAnimation(std::string_view sceneEffectName) {
  Restart(uiSceneEffects, sceneEffectName);
}

// Setup deactivates the undo button, so it stays that way until this is called.
void UIGameScene::UndoButtonActivate() {
  if (auto* undo = platform::ComponentOf<UIGeneralButtonCorner>(uiUndoButton))
    undo->ButtonActivation();
}

void UIGameScene::UndoButtonDeactivate() {
  if (auto* undo = platform::ComponentOf<UIGeneralButtonCorner>(uiUndoButton))
    undo->ButtonDeactivation();
}

// The gate is tested at the moment of the press, so a button touched while input is closed is
// ignored and not kept for later.
void UIGameScene::InputSpecialSkillUIActivate() {
  if (UserInput::IsEnabled() && hero != nullptr) hero->InputSpecialSkillUIActivate();
}

void UIGameScene::InputCancelSpecialSkill() {
  if (UserInput::IsEnabled() && hero != nullptr) hero->InputCancelSpecialSkill(true);
}

void UIGameScene::InputPause() {
  if (UserInput::IsEnabled() && hero != nullptr) hero->InputPause();
}

void UIGameScene::InputUndo() {
  if (UserInput::IsEnabled() && hero != nullptr) hero->InputUndo();
}

}  // namespace skarnwell

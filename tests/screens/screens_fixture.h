#pragma once

// The whole game from its title screen on the virtual clock, driven as the sim drives it:
// pointer taps on named widgets and the game's keys.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/sim_level_loader.h"
#include "app/sim_widgets.h"
#include "audio/audio_manager.h"
#include "input/keyboard_controls.h"
#include "input/user_input.h"
#include "platform/audio_system.h"
#include "platform/engine.h"
#include "platform/event_system.h"
#include "platform/localization.h"
#include "platform/persistent_store.h"
#include "platform/review_service.h"
#include "progress/save_data.h"
#include "scenes/build_list.h"
#include "scenes/level_source.h"
#include "screens/level_selection/ui_level_selection_screen.h"
#include "screens/title/ui_title_screen.h"

namespace screens_test {

using skarnwell::GameKey;
using skarnwell::TitleScreenStates;

class ScreensTest : public ::testing::Test {
 protected:
  // Longer than both start screens at their own pace.
  static constexpr double kStartScreensSeconds = 6;

  ScreensTest() { NewRun(); }

  // A fresh process: nothing of the run before carries over but the store's contents, unless
  // the player's progress is to start over too.
  void NewRun(bool keepSave = true) {
    skarnwell::UserInput::ResetRunState();
    skarnwell::SaveData::ResetRunState();
    skarnwell::AudioManager::ResetRunState();
    auto next = std::make_unique<platform::Engine>();
    if (engine_ != nullptr && keepSave) {
      for (const auto& [key, value] : engine_->Store().Entries()) next->Store().SetInt(key, value);
    }
    engine_ = std::move(next);
    engine_->SetReviewService(std::make_unique<platform::DesktopReviewService>(engine_->Log()));
  }

  platform::Engine& Engine() { return *engine_; }
  platform::PersistentStore& Store() { return engine_->Store(); }

  // The level files the game launches with, from now on (the game's own until then).
  void UseLevels(skarnwell::LevelSource levels) { levels_ = std::move(levels); }

  // Launches the game at its title screen.
  void Launch(std::vector<std::pair<std::string, int>> sets = {}) {
    for (const auto& [key, value] : sets) Store().SetInt(key, value);
    std::string error;
    ASSERT_TRUE(skarnwell::LoadGame(*engine_, levels_, error)) << error;
    engine_->RunFrame();
  }
  // Launches and lets the start screens run out.
  void LaunchToTitle(std::vector<std::pair<std::string, int>> sets = {}) {
    Launch(std::move(sets));
    Run(kStartScreensSeconds);
  }

  // The level selection as the title leads to it, over `levels` instead of the game's files.
  void OpenLevelSelection(const skarnwell::LevelSource& levels,
                          std::vector<std::pair<std::string, int>> sets = {}) {
    skarnwell::SaveData::OnStart(Store());  // the title screen's first visit
    for (const auto& [key, value] : sets) Store().SetInt(key, value);
    skarnwell::RegisterBuildList(engine_->Scenes(), levels);
    ASSERT_TRUE(engine_->Scenes().LoadSceneNow("LevelSelectionScreen"));
    engine_->RunFrame();
    Settle();
    engine_->RunFor(1);  // the bars fill after 0.75 s, in 0.4 s
  }

  void Run(double seconds) { engine_->RunFor(seconds); }
  // Until the input gate opens again and the animations behind it have had their time.
  void Settle() {
    engine_->RunFor(0.05);
    engine_->RunUntil([] { return skarnwell::UserInput::IsEnabled(); }, 10);
    engine_->RunFor(0.5);
  }

  // A tap on the named object's widget (enter, press, click, leave), then settling.
  void Press(const std::string& name) {
    platform::SceneObject* object = skarnwell::FindObjectAnywhere(*engine_, name);
    ASSERT_NE(object, nullptr) << name;
    if (object->ActiveInHierarchy()) {
      platform::EventSystem& events = engine_->Events();
      events.PointerEnter(object);
      events.PointerDown(object);
      events.PointerClick(object);
      events.PointerExit(object);
    }
    Settle();
  }
  void Key(GameKey key) {
    skarnwell::KeyboardControls::HandleKey(*engine_, key);
    Settle();
  }

  skarnwell::UITitleScreen* Title() {
    return engine_->FindObjectOfType<skarnwell::UITitleScreen>();
  }
  skarnwell::UILevelSelectionScreen* Selection() {
    return engine_->FindObjectOfType<skarnwell::UILevelSelectionScreen>();
  }
  TitleScreenStates TitleState() { return Title()->titleScreenState; }
  std::string Scene() { return engine_->Scenes().ActiveSceneName(); }
  std::vector<std::string> Buttons() { return skarnwell::VisibleButtons(*engine_); }
  std::vector<std::string> Texts() { return skarnwell::VisibleTexts(*engine_); }
  std::string Selected() {
    platform::SceneObject* selected = engine_->Events().SelectedObject();
    return selected != nullptr ? selected->Name() : "";
  }
  bool Shows(const std::string& text) {
    for (const std::string& shown : Texts()) {
      if (shown == text) return true;
    }
    return false;
  }
  bool LogHas(const std::string& line) {
    for (const auto& entry : engine_->Log().Lines()) {
      if (entry.text == line) return true;
    }
    return false;
  }

  // Sounds and music started from now on.
  void ListenFromNow() { heard_ = engine_->Audio().Recorder()->Events().size(); }
  std::vector<std::string> Heard(platform::AudioCategory category) {
    std::vector<std::string> names;
    const auto& events = engine_->Audio().Recorder()->Events();
    for (std::size_t i = heard_; i < events.size(); ++i) {
      if (events[i].kind == platform::AudioEventKind::Play && events[i].category == category) {
        names.push_back(events[i].clipName);
      }
    }
    return names;
  }

 private:
  std::unique_ptr<platform::Engine> engine_;
  skarnwell::LevelSource levels_ = skarnwell::GameLevels();
  std::size_t heard_ = 0;
};

}  // namespace screens_test

// The game as the page runs it: the engine on the page's frames, the data in the page's "/data"
// folder and the progress in "/save", which the page's script keeps in the browser's storage.

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "audio/synth/music_bank.h"
#include "audio/synth/song_renderer.h"
#include "audio/synth/sound_bank.h"
#include "input/game_key_for.h"
#include "input/keyboard_controls.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/resources.h"
#include "platform/web/web_app.h"
#include "scenes/build_list.h"
#include "scenes/level_resources.h"
#include "scenes/level_source.h"

namespace {

using platform::web::ClipRender;

// A sound effect: short, made whole when it first plays.
class EffectRender : public ClipRender {
 public:
  explicit EffectRender(skarnwell::PcmBuffer buffer) : buffer_(std::move(buffer)) {}
  bool Done() const override { return done_; }
  void Next(std::size_t, std::vector<float>& samples) override {
    samples.insert(samples.end(), buffer_.Samples().begin(), buffer_.Samples().end());
    done_ = true;
  }

 private:
  skarnwell::PcmBuffer buffer_;
  bool done_ = false;
};

// A music track: a minute long, made a slice a frame.
class SongRender : public ClipRender {
 public:
  SongRender(std::shared_ptr<const skarnwell::MusicBank> music, const skarnwell::Song& song,
             std::uint32_t seed)
      : music_(std::move(music)), renderer_(song), slices_(renderer_.StartSlices(seed)) {}
  bool Done() const override { return slices_.Done(); }
  void Next(std::size_t frames, std::vector<float>& samples) override {
    slices_.Next(frames, [&samples](const float* block, std::size_t count) {
      samples.insert(samples.end(), block, block + count);
    });
  }

 private:
  std::shared_ptr<const skarnwell::MusicBank> music_;  // the song lives in it
  skarnwell::SongRenderer renderer_;
  skarnwell::SongRenderer::Slices slices_;
};

// The effects of data/sounds and the tracks of data/music under their clip names; data errors
// are reported and those names play nothing.
platform::web::WebAudio::ClipSource SynthesisedClips(const std::string& data) {
  std::vector<std::string> errors;
  auto sounds = std::make_shared<skarnwell::SoundBank>();
  auto music = std::make_shared<skarnwell::MusicBank>();
  sounds->Load(data + "/sounds/effects.txt", errors);
  music->LoadFolder(data + "/music", errors);
  for (const std::string& error : errors) std::cerr << "error: " << error << "\n";
  return [sounds, music](const std::string& name) -> std::unique_ptr<ClipRender> {
    if (auto effect = sounds->Synthesise(name)) return std::make_unique<EffectRender>(*effect);
    const skarnwell::Song* song = music->Find(name);
    if (song == nullptr) return nullptr;
    return std::make_unique<SongRender>(music, *song, skarnwell::SeedFromName(name));
  };
}

}  // namespace

namespace platform::web {

WebApp& StartWebApp(int width, int height) {
  constexpr const char* kData = "/data";
  auto clock = std::make_unique<HostClock>();
  HostClock& clockRef = *clock;
  auto engine = std::make_unique<Engine>(std::move(clock));
  Engine& game = *engine;
  game.GetScreen() = {width, height};
  // A refused art file or a failed save shows in the browser's console.
  game.Log().SetEcho(&std::cerr, LogLevel::Warning);
  game.GetResources().SetPixelsWanted(true);
  game.Store().Open("/save/progress");
  skarnwell::LevelResources::Of(game, kData);
  skarnwell::RegisterBuildList(game.Scenes(), skarnwell::LevelSource::FromDataDirectory(kData));
  static WebApp app(
      std::move(engine), clockRef,
      [&game](InputButton button) {
        skarnwell::KeyboardControls::HandleKey(game, skarnwell::GameKeyFor(button));
      },
      [&game](InputButton button) {
        skarnwell::KeyboardControls::HandleKeyRelease(game, skarnwell::GameKeyFor(button));
      },
      SynthesisedClips(kData));
  if (!game.Scenes().LoadSceneNow("TitleScreen")) std::cerr << "the title screen has no scene\n";
  return app;
}

}  // namespace platform::web

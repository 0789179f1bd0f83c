// The game as the page runs it: the engine on the page's frames, the data in the page's "/data"
// folder and the progress in "/save", which the page's script keeps in the browser's storage.

#include <iostream>
#include <memory>

#include "input/game_key_for.h"
#include "input/keyboard_controls.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/resources.h"
#include "platform/web/web_app.h"
#include "scenes/build_list.h"
#include "scenes/level_resources.h"
#include "scenes/level_source.h"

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
  static WebApp app(std::move(engine), clockRef, [&game](InputButton button) {
    skarnwell::KeyboardControls::HandleKey(game, skarnwell::GameKeyFor(button));
  });
  if (!game.Scenes().LoadSceneNow("TitleScreen")) std::cerr << "the title screen has no scene\n";
  return app;
}

}  // namespace platform::web

// The browser build's game, run headless under any WASI host (node's, in the test command): it
// loads the data through the same calls the page uses, opens the title screen and plays its
// first seconds on the virtual clock, so a fault that only the wasm32 build has shows up without
// a browser. With a progress file it also opens, plays on and saves it as the game does.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/engine.h"
#include "platform/file_path.h"
#include "platform/persistent_store.h"
#include "platform/resources.h"
#include "platform/text_words.h"
#include "scenes/build_list.h"
#include "scenes/level_resources.h"
#include "scenes/level_source.h"

namespace {

constexpr double kSecondsToPlay = 6.0;

int Run(const std::string& dataDirectory, const std::string& progressFile) {
  if (!platform::IsFolder(dataDirectory)) {
    std::fprintf(stderr, "skarnwell-first-frames: %s: not a folder\n",
                 platform::Quote(dataDirectory).c_str());
    return 2;
  }
  platform::Engine engine;
  engine.GetResources().SetPixelsWanted(true);
  if (!progressFile.empty()) engine.Store().Open(progressFile);
  skarnwell::LevelResources::Of(engine, dataDirectory);
  skarnwell::RegisterBuildList(engine.Scenes(),
                               skarnwell::LevelSource::FromDataDirectory(dataDirectory));
  if (!engine.Scenes().LoadSceneNow("TitleScreen")) {
    std::fprintf(stderr, "skarnwell-first-frames: the title screen has no scene\n");
    return 4;
  }
  engine.RunFor(kSecondsToPlay);
  if (!progressFile.empty()) engine.Store().Flush();
  int errors = 0;
  for (const platform::LogLine& line : engine.Log().Lines()) {
    if (line.level != platform::LogLevel::Error) continue;
    std::fprintf(stderr, "error: %s\n", line.text.c_str());
    ++errors;
  }
  std::printf("scene %s after %.1f s, %d errors\n", engine.ActiveScene().Name().c_str(),
              engine.GetTime().TimeSinceStart(), errors);
  return errors == 0 ? 0 : 4;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: skarnwell-first-frames DATA_FOLDER [PROGRESS_FILE]\n");
    return 2;
  }
  return Run(argv[1], argc == 3 ? argv[2] : "");
}

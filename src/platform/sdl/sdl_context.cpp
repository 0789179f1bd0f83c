/*
 * Starts SDL, SDL_ttf and SDL_image in that order and records each success in a flag, so the
 * destructor quits just what started, even after Start failed half way.
 */
#include "platform/sdl/sdl_context.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace platform::sdl {

SdlContext::~SdlContext() {
  if (image_) IMG_Quit();
  if (ttf_) TTF_Quit();
  if (sdl_) SDL_Quit();
}

void SdlContext::UseHeadlessDrivers() {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_setenv("SDL_RENDER_DRIVER", "software", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

bool SdlContext::Start(std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return false;
  }
  sdl_ = true;
  // Controllers are a bonus: without the subsystem the keyboard and mouse still work.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  ttf_ = true;
  // IMG_Init returns the formats that are ready, so the PNG bit is tested; without it Start still
  // succeeds.
  image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  return true;
}

}  // namespace platform::sdl

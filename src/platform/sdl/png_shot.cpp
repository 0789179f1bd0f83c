#include "platform/sdl/png_shot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_context.h"

namespace platform::sdl {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

}  // namespace

bool PngShot::Save(Engine& engine, const std::string& file, std::string& error,
                   std::string& warning) {
  SdlContext::UseHeadlessDrivers();
  SdlContext context;
  if (!context.Start(error)) return false;
  const Screen screen = engine.GetScreen();
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
      SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (surface == nullptr) {
    error = std::string("cannot make a picture: ") + SDL_GetError();
    return false;
  }
  {
    std::unique_ptr<SDL_Renderer, RendererDeleter> software(
        SDL_CreateSoftwareRenderer(surface.get()));
    if (software == nullptr) {
      error = std::string("cannot draw: ") + SDL_GetError();
      return false;
    }
    Renderer renderer(software.get());
    warning = renderer.TextProblem();
    renderer.Draw(engine);
    SDL_RenderPresent(software.get());
  }
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    error = file + ": cannot write (" + IMG_GetError() + ")";
    return false;
  }
  return true;
}

}  // namespace platform::sdl

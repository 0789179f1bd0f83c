#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include <string>

#include "platform/engine.h"
#include "platform/math.h"
#include "platform/resources.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_context.h"
#include "sdl_test_support.h"

namespace sdl_test {

// A surface of a given size drawn by the software renderer, as `shot` draws; pixels read back
// at engine screen points (y up).
class SoftwareScreen {
 public:
  SoftwareScreen(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}
  ~SoftwareScreen() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
  }
  SoftwareScreen(const SoftwareScreen&) = delete;
  SoftwareScreen& operator=(const SoftwareScreen&) = delete;

  bool Ready() const { return renderer_ != nullptr; }
  int Width() const { return surface_->w; }
  int Height() const { return surface_->h; }

  // Draws the engine's scenes and gives back every pixel, rows from the top.
  std::vector<std::uint32_t> Draw(platform::Engine& engine) {
    platform::sdl::Renderer renderer(renderer_);
    renderer.Draw(engine);
    SDL_RenderPresent(renderer_);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface_->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
      const auto* values = reinterpret_cast<const std::uint32_t*>(row);
      pixels.insert(pixels.end(), values, values + surface_->w);
    }
    return pixels;
  }

  std::uint32_t At(const std::vector<std::uint32_t>& pixels, platform::Vector2 point) const {
    const int x = static_cast<int>(point.x), y = surface_->h - 1 - static_cast<int>(point.y);
    return pixels[static_cast<std::size_t>(y * surface_->w + x)];
  }

  SDL_Color Colour(std::uint32_t pixel) const {
    SDL_Color colour{};
    SDL_GetRGB(pixel, surface_->format, &colour.r, &colour.g, &colour.b);
    return colour;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

// SDL with its dummy drivers, and the engine sized to the screen and keeping sprites' pixels, so
// a level can be drawn onto `screen`. False, with what failed in `error`, when it cannot.
inline bool StartDrawing(platform::sdl::SdlContext& context, const SoftwareScreen& screen,
                         platform::Engine& engine, std::string& error) {
  UseHeadlessDrivers();
  if (!context.Start(error)) return false;
  if (!screen.Ready()) {
    error = "no software renderer";
    return false;
  }
  engine.GetScreen() = {screen.Width(), screen.Height()};
  engine.GetResources().SetPixelsWanted(true);
  return true;
}

}  // namespace sdl_test

/*
 * Opens an SDL window with a renderer, trying accelerated drawing with vsync before software, and
 * destroys both with the object. Before Open, OutputSize reports the default size, and
 * ToggleFullscreen and SetIcon do nothing.
 */
#include "platform/sdl/window.h"

#include <SDL.h>

namespace platform::sdl {

Window::~Window() {
  // The renderer draws into the window, so it goes first.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool Window::Open(const std::string& title, int width, int height, std::string& error) {
  // SDL reads this hint when a texture is created, so it must be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // No GPU (or no driver for it): software drawing still shows the game.
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return true;
}

void Window::OutputSize(int& width, int& height) const {
  width = kDefaultWidth;
  height = kDefaultHeight;
  if (renderer_ != nullptr) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

void Window::ToggleFullscreen() {
  if (window_ == nullptr) return;
  const Uint32 flags = fullscreen_ ? 0u : static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The flag flips only when SDL made the switch, so it keeps matching the window after a failure.
  if (SDL_SetWindowFullscreen(window_, flags) == 0) fullscreen_ = !fullscreen_;
}

void Window::SetIcon(const Sprite& picture) {
  // The surface will read width * height words, so a pixel block of another size is turned away.
  if (window_ == nullptr || picture.rgba == nullptr ||
      picture.rgba->size() != static_cast<std::size_t>(picture.width) * picture.height) {
    return;
  }
  // The sprite's 0xRRGGBBAA words are SDL's RGBA8888; the surface only borrows them.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(picture.rgba->data()), picture.width, picture.height, 32,
      picture.width * 4, SDL_PIXELFORMAT_RGBA8888);
  if (icon == nullptr) return;
  // SDL keeps its own copy of the icon, so the surface can be freed at once; the borrowed pixels
  // stay with the sprite.
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

}  // namespace platform::sdl

#pragma once

#include <string>

#include "platform/sprite.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

// The game's window and its renderer: resizable, GPU drawing where there is a GPU, software
// drawing otherwise, nearest-neighbour scaling so pixel art stays crisp.
class Window {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  bool Open(const std::string& title, int width, int height, std::string& error);
  bool IsOpen() const { return window_ != nullptr; }
  SDL_Renderer* GetRenderer() const { return renderer_; }
  // The drawable size in pixels.
  void OutputSize(int& width, int& height) const;

  void ToggleFullscreen();
  bool IsFullscreen() const { return fullscreen_; }
  // The picture the desktop shows for the window; a sprite without pixels changes nothing.
  void SetIcon(const Sprite& picture);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace platform::sdl

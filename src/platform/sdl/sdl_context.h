#pragma once

#include <string>

namespace platform::sdl {

// SDL and its helper libraries for as long as the object lives. Sound is opened separately by
// the mixer, so a machine without an audio device still gets a picture.
class SdlContext {
 public:
  SdlContext() = default;
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;
  ~SdlContext();

  // Drivers that need no display and no sound card (tools and tests). Call before Start.
  static void UseHeadlessDrivers();

  // Video, events, controllers, fonts and PNG writing. False with a message on failure.
  bool Start(std::string& error);

 private:
  bool sdl_ = false;
  bool ttf_ = false;
  bool image_ = false;
};

}  // namespace platform::sdl

#include "platform/sdl/png_shot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/engine.h"
#include "platform/sdl/renderer.h"
#include "platform/sdl/sdl_context.h"
#include "platform/text_words.h"

namespace platform::sdl {

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// An SDL stream that appends to a string, so the picture is encoded whole before a byte reaches
// the file, and the file's own writes can be checked one by one.
SDL_RWops* StringStream(std::string& bytes) {
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return SDL_SetError("not seekable"); };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  stream->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

bool EncodePng(SDL_Surface* surface, std::string& png, std::string& error) {
  SDL_RWops* stream = StringStream(png);
  if (stream == nullptr || IMG_SavePNG_RW(surface, stream, 1) != 0) {
    error = std::string("cannot make the PNG (") + IMG_GetError() + ")";
    return false;
  }
  return true;
}

// Every write and the close are checked: a full disk or a device that takes nothing is an error,
// never a truncated picture reported as done. A FIFO nobody reads is refused at once.
bool WriteFile(const std::string& file, std::string_view bytes, std::string& error) {
  const auto fail = [&](int errorNumber) {
    error = platform::Escaped(file) + ": cannot write (" +
            std::generic_category().message(errorNumber) + ")";
    return false;
  };
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return fail(errno);
  // Opened without waiting for a reader; once open, a pipe is written at its reader's pace.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int errorNumber = n < 0 ? errno : EIO;
      ::close(fd);
      return fail(errorNumber);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::close(fd) != 0) return fail(errno);
  return true;
}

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
  std::string png;
  if (!EncodePng(surface.get(), png, error)) return false;
  return WriteFile(file, png, error);
}

}  // namespace platform::sdl

// The keys go through one table by SDL's key names, shared with the page: every key the window
// binds must still reach its pad button through those names, and others none.

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "platform/key_bindings.h"
#include "platform/sdl/button_bindings.h"

namespace {

using platform::InputButton;
using platform::sdl::ButtonBindings;

struct KeyCase {
  SDL_Keycode code;
  std::optional<InputButton> button;
};

TEST(ButtonBindingsTest, EveryBoundKeyReachesItsButtonByName) {
  const KeyCase cases[] = {
      {SDLK_UP, InputButton::Up},
      {SDLK_w, InputButton::Up},
      {SDLK_DOWN, InputButton::Down},
      {SDLK_LEFT, InputButton::Left},
      {SDLK_a, InputButton::Left},
      {SDLK_RIGHT, InputButton::Right},
      {SDLK_d, InputButton::Right},
      {SDLK_RETURN, InputButton::South},
      {SDLK_KP_ENTER, InputButton::South},
      {SDLK_SPACE, InputButton::South},
      {SDLK_ESCAPE, InputButton::East},
      {SDLK_BACKSPACE, InputButton::East},
      {SDLK_u, InputButton::West},
      {SDLK_z, InputButton::West},
      {SDLK_s, InputButton::North},
      {SDLK_TAB, InputButton::Shoulder},
      {SDLK_p, InputButton::Start},
      {SDLK_F1, std::nullopt},
      {SDLK_x, std::nullopt},
      {SDLK_KP_8, std::nullopt},
  };
  for (const KeyCase& key : cases) {
    EXPECT_EQ(ButtonBindings::ForKey(key.code), key.button) << SDL_GetKeyName(key.code);
  }
}

TEST(ButtonBindingsTest, NamesAreMatchedExactly) {
  EXPECT_EQ(platform::ButtonForKeyName("Return"), InputButton::South);
  EXPECT_EQ(platform::ButtonForKeyName("return"), std::nullopt);
  EXPECT_EQ(platform::ButtonForKeyName(""), std::nullopt);
  EXPECT_EQ(platform::ButtonForKeyName("Up "), std::nullopt);
}

}  // namespace

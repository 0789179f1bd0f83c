#pragma once

namespace platform {

// Keys and controller buttons reduced to a pad layout: the game decides what each one means.
// South/East/West/North are the face buttons (A/B/X/Y on most controllers); Shoulder is either
// shoulder button, which the game reads while it is held.
enum class InputButton { Up, Down, Left, Right, South, East, West, North, Start, Shoulder };

}  // namespace platform

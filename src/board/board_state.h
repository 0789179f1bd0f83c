#pragma once

#include "rules/state.h"

namespace platform {
class Engine;
class SceneObject;
}  // namespace platform

namespace skarnwell {

class GameLogic;

// The kernel's cell of a board cell object ("MovePointC05"); kNoCell for none or any other object.
rules::Cell KernelCellOf(const platform::SceneObject* cell);

// The level scene as the rules kernel sees it between two orders: where the hero and every enemy
// stand, the sources and chest taken, the tally and the turn. Enemies and sources keep the order
// in which the scene registered them, which is the level file's.
rules::State BoardStateOf(platform::Engine& engine, const GameLogic& gameLogic);

}  // namespace skarnwell

#pragma once

#include <nlohmann/json.hpp>

namespace platform {
class Engine;
}

namespace skarnwell {

// The game's state as the sim command prints it: scene, state, turn, hero, enemies, goal, chest,
// sources, spark and highlight. Log, sounds and saved keys are added by the session.
// Outside a level scene only "scene" is filled and the level's fields are null.
nlohmann::ordered_json SnapshotGame(platform::Engine& engine);

// True when the game takes the player's orders: the input gate is open and the level waits in a
// state that accepts them (a game-over state once undo is enabled again). Outside a level: the
// gate alone.
bool GameAcceptsInput(platform::Engine& engine);

}  // namespace skarnwell

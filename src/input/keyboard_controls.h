#pragma once

namespace platform {
class Engine;
}

namespace skarnwell {

// The keys and controller buttons the game understands; the window backend maps real keys to
// these, and the sim command's `key` lines name them.
enum class GameKey { Up, Down, Left, Right, Confirm, Back, Undo, Pause, Skills, Threats };

// Turns a game key into the level's own commands, as touch controls would. Directions step the
// hero like a swipe while the game waits for an order, and move the selection in menus; confirm
// takes the highlighted cell or presses the selected button (with nothing selected it still
// closes a tutorial or turns a story page); back cancels a chosen skill, closes the skill panel
// or the tutorials, or resumes from the pause. The threat key shows every enemy's threat marks
// for as long as it is held. Outside a level only menu navigation applies.
class KeyboardControls {
 public:
  static void HandleKey(platform::Engine& engine, GameKey key);
  // A key let go: only the threat key cares.
  static void HandleKeyRelease(platform::Engine& engine, GameKey key);

  // The direction numbers the skill panel's navigation takes: 1 up, 2 right, 3 down, 4 left.
  static int SkillPanelDirection(GameKey key);
};

}  // namespace skarnwell

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/move_positions_list.h"

namespace skarnwell {

// One line of a sim script: what the player does.
struct SimCommand {
  enum class Kind {
    Swipe,  // direction
    Tap,    // cell
    Point,  // cell
    Leave,
    Click,  // cell
    Skills,
    Pick,  // number 1..4
    CloseSkills,
    Cancel,
    Undo,
    Pause,
    Resume,
    Replay,
    Menu,
    Next,
    Tutorial,
    Key,    // key
    Wait,   // seconds
    Press,  // name
    Hold,   // cell, or the threat key (cell left as MovePointDefault)
    Release,
  };
  enum class Direction { Up, Down, Left, Right };
  enum class KeyName { Up, Down, Left, Right, Confirm, Back, Undo, Pause, Skills };

  Kind kind = Kind::Wait;
  std::string text;  // the line as written, without comment or surrounding blanks
  Direction direction = Direction::Up;
  MovePositionsList cell = MovePositionsList::MovePointDefault;
  int number = 0;
  KeyName key = KeyName::Confirm;
  double seconds = 0;
  std::string name;  // the scene object a press taps
};

// Longest wait one command may ask for, and latest time a shot may be taken at; more is surely
// a typo (an hour of game time).
inline constexpr int kLongestWaitSeconds = 3600;

// A number of seconds from 0 to kLongestWaitSeconds, written whole.
bool ParseSimSeconds(std::string_view word, double& seconds);

// Reads one script line. Blank and comment-only lines give nothing and no error; a bad line
// gives nothing and sets `error` to a message (without the file:line: part).
std::optional<SimCommand> ParseSimLine(std::string_view line, std::string& error);

}  // namespace skarnwell

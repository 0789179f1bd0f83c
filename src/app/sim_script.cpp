/*
 * Turns one line of script text into a SimCommand or a message about what is wrong with it.
 * ParseSimLine drops the comment, splits the words and looks up the first in two tables: commands
 * that stand alone, and commands with one argument, which ParseArgument checks. No state is kept
 * between lines, and the caller adds the file name and line number to messages. A command fills
 * just the field its kind uses and leaves the others at their defaults.
 */
#include "app/sim_script.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/text_words.h"

namespace skarnwell {

namespace {

using Kind = SimCommand::Kind;

struct Word {
  std::string_view name;
  Kind kind;
};

// Commands that take no argument.
constexpr std::array kPlainWords{
    Word{"leave", Kind::Leave},
    Word{"skills", Kind::Skills},
    Word{"close-skills", Kind::CloseSkills},
    Word{"cancel", Kind::Cancel},
    Word{"undo", Kind::Undo},
    Word{"pause", Kind::Pause},
    Word{"resume", Kind::Resume},
    Word{"replay", Kind::Replay},
    Word{"menu", Kind::Menu},
    Word{"next", Kind::Next},
    Word{"tutorial", Kind::Tutorial},
    Word{"release", Kind::Release},
};

// The order must match SimCommand::Direction, since the index found here is cast to it: "left" is
// 2, as is Direction::Left.
constexpr std::array<std::string_view, 4> kDirections{"up", "down", "left", "right"};
// Tied in the same way to SimCommand::KeyName: "undo" is 6 in both. Reordering one alone would
// press the wrong key without an error.
constexpr std::array<std::string_view, 9> kKeys{"up",   "down", "left",  "right", "confirm",
                                                "back", "undo", "pause", "skills"};

template <std::size_t N>
int IndexOf(const std::array<std::string_view, N>& names, std::string_view word) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == word) return static_cast<int>(i);
  }
  return -1;
}

// Builds the list for an error message, such as "up, down, left or right".
template <std::size_t N>
std::string Choices(const std::array<std::string_view, N>& names) {
  std::string text;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) text += i + 1 == N ? " or " : ", ";
    text += names[i];
  }
  return text;
}

bool ParseArgument(SimCommand& command, std::string_view verb, std::string_view argument,
                   std::string& error) {
  switch (command.kind) {
    case Kind::Swipe: {
      const int index = IndexOf(kDirections, argument);
      if (index < 0) error = "swipe needs " + Choices(kDirections);
      // A miss stores -1 here, which does no harm because the false below makes ParseSimLine drop
      // the command.
      command.direction = static_cast<SimCommand::Direction>(index);
      return index >= 0;
    }
    case Kind::Key: {
      const int index = IndexOf(kKeys, argument);
      if (index < 0) error = "key needs " + Choices(kKeys);
      command.key = static_cast<SimCommand::KeyName>(index);
      return index >= 0;
    }
    case Kind::Tap:
    case Kind::Point:
    case Kind::Click:
    case Kind::Hold: {
      // Holding may also be of the threats button rather than a cell.
      const bool hold = command.kind == Kind::Hold;
      // The cell stays at its default, which is how SimSession::Hold knows that the threat key is
      // meant.
      if (hold && argument == "threats") return true;
      const auto cell = ParseCellName(argument);
      if (!cell)
        error = std::string(verb) + " needs a cell from A00 to E08" + (hold ? " or threats" : "") +
                ", not " + platform::Quote(argument);
      if (cell) command.cell = *cell;
      return cell.has_value();
    }
    case Kind::Pick:
      // The length test refuses "10" and "04". Perform uses this number as an index into four
      // buttons without testing it again.
      if (argument.size() == 1 && argument[0] >= '1' && argument[0] <= '4') {
        command.number = argument[0] - '0';
        return true;
      }
      error = "pick needs a skill button number from 1 to 4";
      return false;
    case Kind::Wait:
      if (ParseSimSeconds(argument, command.seconds)) return true;
      error = "wait needs a number of seconds from 0 to 3600";
      return false;
    case Kind::Press:
      command.name = std::string(argument);
      if (argument.empty()) error = "press needs the name of a scene object";
      return !argument.empty();
    default:
      return false;
  }
}

}  // namespace

// The number must use up the word: "1e3" is 1000 seconds, but "5s" fails. from_chars also reads
// "inf" and "nan", hence the test for a finite value.
bool ParseSimSeconds(std::string_view word, double& seconds) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, seconds);
  return ec == std::errc() && ptr == end && std::isfinite(seconds) && seconds >= 0 &&
         seconds <= kLongestWaitSeconds;
}

std::optional<SimCommand> ParseSimLine(std::string_view line, std::string& error) {
  error.clear();
  // A '#' inside a word starts a comment too, so "press A#1" is read as "press A".
  if (const auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto words = platform::SplitWords(line);
  if (words.empty()) return std::nullopt;

  SimCommand command;
  // Rejoining with single blanks evens out the spacing: "tap   B03" is kept as "tap B03".
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) command.text += ' ';
    command.text += words[i];
  }
  const std::string_view verb = words[0];
  for (const Word& word : kPlainWords) {
    if (word.name != verb) continue;
    if (words.size() > 1) {
      error = std::string(verb) + " takes no argument";
      return std::nullopt;
    }
    command.kind = word.kind;
    return command;
  }

  static constexpr std::array<std::pair<std::string_view, Kind>, 9> kArgumentWords{{
      {"swipe", Kind::Swipe},
      {"tap", Kind::Tap},
      {"point", Kind::Point},
      {"click", Kind::Click},
      {"pick", Kind::Pick},
      {"key", Kind::Key},
      {"wait", Kind::Wait},
      {"press", Kind::Press},
      {"hold", Kind::Hold},
  }};
  for (const auto& [name, kind] : kArgumentWords) {
    if (name != verb) continue;
    command.kind = kind;
    if (words.size() != 2) {
      // Called just for its message, as the line is refused either way. "swipe up down" gets the
      // list of directions followed by "(one argument only)".
      ParseArgument(command, verb, "", error);
      error += words.size() < 2 ? "" : " (one argument only)";
      return std::nullopt;
    }
    if (!ParseArgument(command, verb, words[1], error)) return std::nullopt;
    return command;
  }
  error = "unknown command " + platform::Quote(verb);
  return std::nullopt;
}

}  // namespace skarnwell

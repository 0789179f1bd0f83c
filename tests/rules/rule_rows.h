#pragma once

// Helpers for the rules written as rows of (level, moves, what the state must then say).

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "kernel_json.h"
#include "rules/level_file.h"
#include "rules/turn.h"
#include "turn_history.h"

namespace rules_test {

// Three rows of five cells, every neighbour connected.
inline constexpr const char* kThreeRows = R"(board
A  .  .  .  .  .  .  .  .  .

B  o--o--o--o--o  .  .  .  .
   |  |  |  |  |
C  o--o--o--o--o  .  .  .  .
   |  |  |  |  |
D  o--o--o--o--o  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end
)";

// A hero walled in by a sentinel that faces him, and a pedestal he can never open: the lines after
// `level N`.
inline constexpr const char* kWalledIn = R"(defeat 1
goal C04
treasure C02
hero C00 facingRight
board
A  .  .  .  .  .  .  .  .  .

B  .  .  .  .  .  .  .  .  .

C  o--o--o--o--o  .  .  .  .

D  .  .  .  .  .  .  .  .  .

E  .  .  .  .  .  .  .  .  .
end
enemy enemyStaticDefense C01 facingLeft
)";

// The level of a few lines and a board. The loaders' check for what the game cannot play yet is
// left out on purpose: the kernel plays every kind.
inline skarnwell::rules::Level LevelOf(const std::string& lines, const char* board = kThreeRows) {
  const skarnwell::LevelFileResult parsed =
      skarnwell::ParseLevelFile("level 0\n" + lines + board, "case.lvl");
  EXPECT_TRUE(parsed.Ok()) << (parsed.Ok() ? "" : parsed.errors[0].Describe("case.lvl"));
  return skarnwell::rules::MakeLevel(parsed.description);
}

inline std::optional<skarnwell::rules::Direction> DirectionNamed(const std::string& word) {
  for (skarnwell::rules::Direction direction : skarnwell::rules::kDirections) {
    if (skarnwell::rules::Name(direction) == word) return direction;
  }
  return std::nullopt;
}

// "stunSpark:C03": the skill at its target; a flash move goes to the side the target lies on.
inline skarnwell::rules::Move SkillMoveNamed(const skarnwell::rules::Level& level,
                                             const skarnwell::rules::State& state,
                                             const std::string& word) {
  namespace rules = skarnwell::rules;
  const std::size_t colon = word.find(':');
  const auto skill = skarnwell::Parse<skarnwell::HeroSpecialSkillsList>(word.substr(0, colon));
  const auto cell = skarnwell::ParseCellName(word.substr(colon + 1));
  EXPECT_TRUE(skill && cell) << word;
  const auto target = static_cast<rules::Cell>(skarnwell::CellIndex(cell.value()));
  rules::Direction side = rules::Direction::up;
  for (rules::Direction direction : rules::kDirections) {
    if (level.At(state.hero.cell).Neighbour(direction) == target) side = direction;
  }
  return rules::Move::Skill(
      skill.value(), target,
      skill == skarnwell::HeroSpecialSkillsList::flashMove ? side : rules::Direction::up);
}

// Plays the words ("right", "up", "flashMove:C02", or "undo") from `start`.
inline skarnwell::rules::State Play(const skarnwell::rules::Level& level,
                                    const skarnwell::rules::State& start,
                                    const std::string& moves) {
  namespace rules = skarnwell::rules;
  TurnHistory history(start);
  std::istringstream words(moves);
  for (std::string word; words >> word;) {
    if (word == "undo") {
      history.Undo(level);
      continue;
    }
    const auto direction = DirectionNamed(word);
    const rules::Move move =
        direction ? rules::Move::Step(*direction) : SkillMoveNamed(level, history.Now(), word);
    EXPECT_TRUE(rules::LegalMoves(level, history.Now()).Contains(move)) << word << " in " << moves;
    history.Play(rules::Step(level, history.Now(), move));
  }
  return history.Now();
}

inline skarnwell::rules::State Play(const skarnwell::rules::Level& level,
                                    const std::string& moves) {
  return Play(level, level.start, moves);
}

// Every key the expectation names has that value; arrays are matched element by element.
inline void ExpectIncludes(const nlohmann::json& actual, const nlohmann::json& expected,
                           const std::string& where) {
  if (expected.is_object()) {
    for (const auto& [key, value] : expected.items()) {
      ASSERT_TRUE(actual.contains(key)) << where << key;
      ExpectIncludes(actual[key], value, where + key + ".");
    }
  } else if (expected.is_array() && !expected.empty() && expected[0].is_object()) {
    ASSERT_EQ(actual.size(), expected.size()) << where;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      ExpectIncludes(actual[i], expected[i], where + std::to_string(i) + ".");
    }
  } else {
    EXPECT_EQ(actual, expected) << where;
  }
}

// A rule as a row: the level's lines besides `level` and the board, the moves, and the JSON keys
// that matter afterwards.
struct Case {
  const char* name;
  const char* level;
  const char* moves;
  const char* expected;
  const char* board = kThreeRows;
};

// `skills`: how many of the hero's skills are learned (the rows' level 0 has none).
inline void ExpectRow(const Case& c, int skills = 0) {
  SCOPED_TRACE(c.name);
  skarnwell::rules::Level level = LevelOf(c.level, c.board);
  level.learnedSkills = static_cast<uint8_t>(skills);
  const skarnwell::rules::State state = Play(level, c.moves);
  ExpectIncludes(KernelJson(level, state), nlohmann::json::parse(c.expected), "");
}

}  // namespace rules_test

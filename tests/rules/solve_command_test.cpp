// `skarnwell solve`: its answers replay to wins through sim, and bad input or a search too large
// for its limit ends with a clear message and the right exit code.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/sim_runner.h"
#include "app/solve_command.h"
#include "rule_rows.h"
#include "temp_folder.h"

namespace {

const std::string kLevels = std::string(SKARNWELL_DATA_DIR) + "/levels/area1/";

struct SolveRun {
  int exitCode = 0;
  std::string out;
  std::string err;
};

// Runs the command in this process with string streams in place of standard output and error.
// Keeping the two apart matters: with --json the tests parse out line by line, so any message has
// to show up in err.
SolveRun Solve(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  SolveRun run;
  run.exitCode = skarnwell::RunSolve(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// One JSON value per line; a line that is not JSON makes parse throw and so fails the test, and
// empty text gives an empty list. ordered_json keeps the keys as they were written, which
// JsonLineKeysInOrder depends on.
std::vector<nlohmann::ordered_json> JsonLines(const std::string& text) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

std::string Script(const nlohmann::ordered_json& commands) {
  std::string script;
  for (const auto& command : commands) script += command.get<std::string>() + "\n";
  return script;
}

TEST(SolveCommand, ExampleLevelSolutionsReplayToWinsThroughSim) {
  const SolveRun run = Solve({kLevels + "level01.lvl", kLevels + "level02.lvl",
                              kLevels + "level03.lvl", "--json", "--jobs", "3"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto lines = JsonLines(run.out);
  ASSERT_EQ(lines.size(), 3u);
  for (const auto& answer : lines) {
    SCOPED_TRACE(answer.dump());
    EXPECT_EQ(answer["winnable"], true);
    EXPECT_EQ(answer["allMedalsInOneRun"], true);
    for (const char* key : {"solution", "treasureSolution"}) {
      std::string pages;
      // The answer's commands begin after the level's opening pages, so the orders that get past
      // those are put in front for each replay.
      for (const std::string& command : sim_test::OpeningPagesCommands(answer["file"])) {
        pages += command + "\n";
      }
      const auto sim = sim_test::RunScript(answer["file"], pages + Script(answer[key]));
      ASSERT_EQ(sim.exitCode, 0) << sim.err;
      EXPECT_EQ(sim.Last()["state"], "OnGoalState") << key;
      // The replay has to win in exactly the number of turns the search claimed for that solution.
      // key is a char pointer, so it is made a string first; a bare == would compare addresses.
      const std::string turnsKey = std::string(key) == "solution" ? "fewest" : "fewestWithTreasure";
      EXPECT_EQ(sim.Last()["turn"], answer[turnsKey]) << key;
      // Only the treasure run has to take the chest; nothing is asked about it for the shortest
      // win.
      if (turnsKey == "fewestWithTreasure") {
        EXPECT_EQ(sim.Last()["chest"], true);
      }
    }
  }
}

// The sentinel in the corridor falls only to a skill: the search finds one, and without skills
// the level is lost.
TEST(SolveCommand, SearchesSkillsAndSpellsThemAsAPlayerOrdersThem) {
  const std::string file = std::string(SKARNWELL_TEST_DATA_DIR) + "/rules/fixtures/skills.lvl";
  const SolveRun withSkills = Solve({file, "--json"});
  ASSERT_EQ(withSkills.exitCode, 0) << withSkills.err;
  const auto answer = JsonLines(withSkills.out).at(0);
  EXPECT_EQ(answer["fewest"], 6);
  const auto& solution = answer["solution"];
  // An assert, not an expect: the checks below reach solution[2], so a shorter list must stop the
  // test here.
  ASSERT_GE(solution.size(), 3u);
  EXPECT_EQ(solution[0], "skills");
  // The tap both aims and confirms: a confirm after it would press the level-end menu.
  EXPECT_EQ(solution[2].get<std::string>().rfind("tap ", 0), 0u);
  // The same level with no skill on offer. Exit code 1 here stands for a finished search that
  // found no win; bad input gives 2.
  const SolveRun without = Solve({file, "--json", "--skills", "0"});
  EXPECT_EQ(without.exitCode, 1);
  EXPECT_EQ(JsonLines(without.out).at(0)["winnable"], false);
}

TEST(SolveCommand, JsonLineKeysInOrder) {
  const SolveRun run = Solve({kLevels + "level01.lvl", "--json"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto answer = JsonLines(run.out).at(0);
  std::vector<std::string> keys;
  for (const auto& item : answer.items()) keys.push_back(item.key());
  // Comparing whole lists fixes the order as well as the names: a key added, dropped or moved
  // fails. This works only because ordered_json gives the items in the order of the text, where
  // plain json would sort them.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"file", "level", "winnable", "fewest", "fewestWithTreasure",
                                      "allMedalsInOneRun", "limit", "states", "lostShare",
                                      "luckShare", "seconds", "solution", "treasureSolution"}));
}

TEST(SolveCommand, TextSaysTheAnswersInWords) {
  const SolveRun run = Solve({kLevels + "level01.lvl"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The fragments leave out the turn counts, the number of states and the time. Each is looked for
  // on its own, so their order is not checked.
  for (const char* words :
       {"level01.lvl: level 1, winnable: yes\n", "  fewest: ", " turns: swipe ",
        "  fewest with the treasure: ",
        "  all three medals in one run: yes (challenge limit 8 turns)\n", " states in "}) {
    EXPECT_NE(run.out.find(words), std::string::npos) << words << " in\n" << run.out;
  }
}

TEST(SolveCommand, UnwinnableLevelExitsOneWithNullAnswers) {
  test_support::TempFolder folder("solve");
  const std::string file =
      folder.Write("hopeless.lvl", std::string("level 0\n") + rules_test::kWalledIn).string();
  const SolveRun run = Solve({file, "--json"});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  const auto answer = JsonLines(run.out).at(0);
  EXPECT_EQ(answer["winnable"], false);
  // No answer is null for the turn counts but an empty array for the moves.
  EXPECT_TRUE(answer["fewest"].is_null());
  EXPECT_TRUE(answer["fewestWithTreasure"].is_null());
  EXPECT_EQ(answer["solution"], nlohmann::ordered_json::array());
}

TEST(SolveCommand, SearchBeyondItsLimitStopsWithAMessage) {
  const SolveRun run = Solve({kLevels + "level03.lvl", "--max-states", "5", "--json"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("level03.lvl: the search stopped at 5 states (--max-states 5)"),
            std::string::npos)
      << run.err;
  // Null, not false: a search stopped at five states cannot say that the level is lost. The exit
  // code is 1 in both cases, so winnable is what tells them apart.
  EXPECT_TRUE(JsonLines(run.out).at(0)["winnable"].is_null());
}

// Both wins come early on open ground, long before the challenge limit of 47 turns: a search
// cut short after them still answers, but cannot say how many states are lost.
TEST(SolveCommand, ALostShareCutShortIsUnknownAndSaidSo) {
  test_support::TempFolder folder("solve");
  const std::string file =
      folder
          .Write("open.lvl", std::string("level 50\ndefeat 1\ngoal D04\ntreasure B04\n"
                                         "hero C00 facingRight\n") +
                                 rules_test::kThreeRows + "enemy enemyStatic C02 facingLeft\n")
          .string();
  struct Row {
    const char* maxStates;
    int exitCode;
    const char* message;  // on standard error; empty for none
    bool lostShareKnown;
  };
  // One search with three limits: at 20 states it has no full answer and exits with 1, at 40 it
  // answers with 0 but cannot give the lost share, at 1000 it gives everything and writes nothing
  // to standard error.
  for (const Row& row :
       {Row{"20", 1, "before it was done", false},
        Row{"40", 0, "before the challenge limit: the lost share is unknown", false},
        Row{"1000", 0, "", true}}) {
    SCOPED_TRACE(row.maxStates);
    const SolveRun run = Solve({file, "--json", "--max-states", row.maxStates});
    EXPECT_EQ(run.exitCode, row.exitCode) << run.err;
    // The first character of an empty message is the terminator, so the test is false for it. That
    // row needs its own check, since find would accept an empty text in whatever err holds.
    if (*row.message) {
      EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
    } else {
      EXPECT_EQ(run.err, "");
    }
    const auto answer = JsonLines(run.out).at(0);
    EXPECT_EQ(answer["lostShare"].is_number(), row.lostShareKnown) << answer.dump();
    EXPECT_TRUE(answer["luckShare"].is_number());
  }
}

TEST(SolveCommand, BadInputExitsTwoSayingWhereAndWhat) {
  test_support::TempFolder folder("solve");
  const std::string broken = folder.Write("broken.lvl", "level 99\n").string();
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is a part of what err must hold. In the first, 1:7 is line and column: the word
  // level and a space take six characters, so 99 begins at the seventh.
  const std::vector<Case> cases{
      {{broken}, broken + ":1:7: the level number must be 0 to 50, not 99"},
      {{(folder.Path() / "missing.lvl").string()}, "missing.lvl: cannot read"},
      {{}, "skarnwell solve: no level file given"},
      {{kLevels + "level01.lvl", "--jobs", "0"}, "--jobs takes a whole number from 1 to 64"},
      {{kLevels + "level01.lvl", "--max-states"}, "--max-states takes a whole number"},
      {{kLevels + "level01.lvl", "--skills", "5"}, "--skills takes a whole number from 0 to 4"},
      {{kLevels + "level01.lvl", "--fast"}, "unknown option '--fast'"},
  };
  for (const Case& c : cases) {
    const SolveRun run = Solve(c.args);
    EXPECT_EQ(run.exitCode, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  // A file name that is not UTF-8 still gives a JSON line.
  const std::string odd =
      folder.Write("odd\xff.lvl", std::string("level 0\n") + rules_test::kWalledIn).string();
  // By default nlohmann's dump throws on a string that is not valid UTF-8, so a file name like
  // this needs care before it goes into the answer. Exit code 1 comes from the walled-in level,
  // not from the name.
  const SolveRun oddRun = Solve({odd, "--json"});
  EXPECT_EQ(oddRun.exitCode, 1) << oddRun.err;
  EXPECT_EQ(JsonLines(oddRun.out).at(0)["winnable"], false);
  // A bad file among good ones still has the good ones solved.
  const SolveRun mixed = Solve({broken, kLevels + "level01.lvl", "--json"});
  // The bad file decides the exit code though level01 is solved, and it puts no line of its own on
  // standard output.
  EXPECT_EQ(mixed.exitCode, 2);
  EXPECT_EQ(JsonLines(mixed.out).size(), 1u);
}

}  // namespace

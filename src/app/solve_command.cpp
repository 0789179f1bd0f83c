/*
 * Solves level files with the rules kernel and prints, for each, whether it can be won and by
 * which sim commands. RunSolve parses the arguments, SolveAll spreads the files over threads, and
 * SolveFile loads, checks and searches one level into a LevelAnswer. Printing starts only when all
 * files are done and runs on the calling thread, so output follows the order of the command line.
 * A search may stop at its state cap, so answers are three-valued: an empty optional means unknown
 * and is kept apart from no.
 */
#include "app/solve_command.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <iomanip>
#include <optional>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/sim_level_loader.h"
#include "platform/text_words.h"
#include "rules/challenges.h"
#include "rules/level_file.h"
#include "rules/luck_share.h"
#include "rules/solver.h"

namespace skarnwell {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kUsage =
    "usage: skarnwell solve LEVEL_FILE... [--json] [--jobs N] [--max-states N] [--skills N]\n";
// A state takes about 86 bytes on a full board with eight enemies, its moves within the challenge
// limit included (more with more enemies): the default stays near 170 MB, the largest near 2 GB.
constexpr std::size_t kDefaultMaxStates = 2'000'000;
constexpr std::size_t kLargestMaxStates = 20'000'000;
// The state cap holds for each search on its own, so memory grows with the jobs: eight full
// searches at the default cap take about 8 x 170 MB, near 1.4 GB.
constexpr unsigned kMostJobs = 64;

struct SolveOptions {
  std::vector<std::string> files;
  bool json = false;
  unsigned jobs = 1;
  std::size_t maxStates = kDefaultMaxStates;
  // How many skills the hero has learned; by default what a player has on reaching the level.
  std::optional<int> skills;
};

// The whole text must be digits: "12x" stops short of the end, while an empty text, a sign or a
// number too large for size_t makes from_chars fail. The bounds are inclusive.
std::optional<std::size_t> WholeNumber(const std::string& text, std::size_t least,
                                       std::size_t most) {
  std::size_t value = 0;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (fault != std::errc{} || end != text.data() + text.size() || value < least || value > most) {
    return std::nullopt;
  }
  return value;
}

// Options and files may be mixed, and a repeated option takes its last value. `error` is set only
// when nothing is returned.
std::optional<SolveOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  SolveOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--skills") {
      // With no argument left after the option, this gives the same error as a malformed value.
      const auto value = i + 1 < args.size() ? WholeNumber(args[i + 1], 0, 4) : std::nullopt;
      if (!value) {
        error = "--skills takes a whole number from 0 to 4";
        return std::nullopt;
      }
      options.skills = static_cast<int>(*value);
      // Steps over the value, which would otherwise be taken for a level file on the next pass.
      ++i;
    } else if (arg == "--jobs" || arg == "--max-states") {
      const bool jobs = arg == "--jobs";
      const std::size_t most = jobs ? kMostJobs : kLargestMaxStates;
      const auto value = i + 1 < args.size() ? WholeNumber(args[i + 1], 1, most) : std::nullopt;
      if (!value) {
        error = arg + " takes a whole number from 1 to " + std::to_string(most);
        return std::nullopt;
      }
      if (jobs) {
        options.jobs = static_cast<unsigned>(*value);
      } else {
        options.maxStates = *value;
      }
      ++i;
    } else if (arg.starts_with("-")) {
      // A level file whose name starts with a dash has to be given with a path, such as
      // "./-level".
      error = "unknown option " + platform::Quote(arg);
      return std::nullopt;
    } else {
      options.files.push_back(arg);
    }
  }
  if (options.files.empty()) {
    error = "no level file given";
    return std::nullopt;
  }
  return options;
}

// What became of one file. When `faults` is filled, only `file` is set besides it and the rest
// keeps its defaults, so check Bad() before reading the report.
struct LevelAnswer {
  std::string file;
  std::vector<LevelError> faults;  // a level that could not be read or played
  int32_t levelNumber = 0;
  rules::SolveReport report;
  std::optional<double> luckShare;  // none for a level without a challenge limit
  double seconds = 0;

  bool Bad() const { return !faults.empty(); }
  // Yes, no, or unknown when the search stopped first.
  std::optional<bool> Winnable() const {
    // A win that was found stands even if the search stopped later; only the lack of one becomes
    // unknown then.
    if (report.fewest) return true;
    if (report.stoppedAtLimit) return std::nullopt;
    return false;
  }
  std::optional<bool> AllMedals() const {
    // The shortest win with the treasure is the one to test, since a longer one would do no better
    // against a turn limit.
    if (report.fewestWithTreasure) {
      return Challenges::ChallengeCompleteVerifier(*report.fewestWithTreasure, levelNumber);
    }
    if (report.stoppedAtLimit) return std::nullopt;
    return false;
  }
};

LevelAnswer SolveFile(const std::string& file, const SolveOptions& options) {
  LevelAnswer answer;
  answer.file = file;
  const LevelFileResult parsed = LoadLevelFile(file);
  answer.faults = PlayableFaults(parsed);
  if (answer.Bad()) return answer;
  answer.levelNumber = parsed.description.levelNumber;
  // Started after loading, so the time covers building the level, the search and the luck share,
  // but not reading the file.
  const auto started = std::chrono::steady_clock::now();
  rules::Level level = rules::MakeLevel(parsed.description);
  // The cast loses nothing: ParseOptions lets only 0 to 4 through.
  if (options.skills) level.learnedSkills = static_cast<uint8_t>(*options.skills);
  answer.report = rules::Solve(level, options.maxStates);
  const int limit = Challenges::ChallengeTurnsInLevelVerifier(answer.levelNumber);
  if (limit > 0) answer.luckShare = rules::LuckShare(level, limit);
  answer.seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return answer;
}

// Each job takes the next file until none is left; the answers keep the files' order.
std::vector<LevelAnswer> SolveAll(const SolveOptions& options) {
  // Sized before any thread starts, so each worker writes to its own element and no lock is
  // needed; growing the vector during the work would break that.
  std::vector<LevelAnswer> answers(options.files.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // The atomic increment hands out each index once, so no file is solved twice.
    for (std::size_t i = next++; i < answers.size(); i = next++) {
      answers[i] = SolveFile(options.files[i], options);
    }
  };
  // No more workers than files: eight jobs for three files make three.
  const unsigned jobs = std::min<unsigned>(options.jobs, static_cast<unsigned>(answers.size()));
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread works too: three jobs start two threads.
  for (unsigned i = 1; i < jobs; ++i) threads.emplace_back(work);
  work();
  // The workers use this function's locals by reference, so all must end before it returns.
  for (std::thread& thread : threads) thread.join();
  return answers;
}

// A skill move gives several command lines and each becomes an entry of its own, so the list can
// be longer than the number of turns.
Json Commands(const std::vector<rules::Move>& moves) {
  Json list = Json::array();
  for (const rules::Move& move : moves) {
    std::istringstream lines(SimCommandFor(move));
    for (std::string line; std::getline(lines, line);) list.push_back(line);
  }
  return list;
}

template <class T>
Json OrNull(const std::optional<T>& value) {
  return value ? Json(*value) : Json(nullptr);
}

void PrintJson(const LevelAnswer& answer, std::ostream& out) {
  Json json;
  json["file"] = answer.file;
  json["level"] = answer.levelNumber;
  json["winnable"] = OrNull(answer.Winnable());
  json["fewest"] = OrNull(answer.report.fewest);
  json["fewestWithTreasure"] = OrNull(answer.report.fewestWithTreasure);
  json["allMedalsInOneRun"] = OrNull(answer.AllMedals());
  json["limit"] = Challenges::ChallengeTurnsInLevelVerifier(answer.levelNumber);
  json["states"] = answer.report.states;
  json["lostShare"] = OrNull(answer.report.lostShare);
  json["luckShare"] = OrNull(answer.luckShare);
  json["seconds"] = answer.seconds;
  json["solution"] = Commands(answer.report.solution);
  json["treasureSolution"] = Commands(answer.report.treasureSolution);
  // A file name need not be UTF-8; its odd bytes print as U+FFFD rather than stopping the line.
  out << json.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
}

std::string YesNo(const std::optional<bool>& value) {
  return value ? (*value ? "yes" : "no") : "unknown";
}

// 0.125 becomes "12.5 %". The text is built in a stream of its own, which keeps the number format
// out of the caller's.
std::string Percent(const std::optional<double>& share) {
  if (!share) return "unknown";
  std::ostringstream text;
  text << std::fixed << std::setprecision(1) << *share * 100 << " %";
  return text.str();
}

void PrintWin(const char* title, const std::optional<int>& turns,
              const std::vector<rules::Move>& moves, std::ostream& out) {
  out << "  " << title << ": ";
  if (!turns) {
    out << "none\n";
    return;
  }
  out << *turns << " turns:";
  // Only the first command follows a plain space: "2 turns: swipe left, swipe up".
  const char* separator = " ";
  for (const rules::Move& move : moves) {
    std::istringstream lines(SimCommandFor(move));
    for (std::string line; std::getline(lines, line);) {
      out << separator << line;
      separator = ", ";
    }
  }
  out << "\n";
}

void PrintText(const LevelAnswer& answer, std::ostream& out) {
  const rules::SolveReport& report = answer.report;
  out << platform::Escaped(answer.file) << ": level " << answer.levelNumber
      << ", winnable: " << YesNo(answer.Winnable()) << "\n";
  PrintWin("fewest", report.fewest, report.solution, out);
  PrintWin("fewest with the treasure", report.fewestWithTreasure, report.treasureSolution, out);
  // Six is also a stream's default precision, so going back to defaultfloat at the end is enough
  // to restore default formatting for the next level.
  out << "  all three medals in one run: " << YesNo(answer.AllMedals()) << " (challenge limit "
      << Challenges::ChallengeTurnsInLevelVerifier(answer.levelNumber) << " turns)\n"
      << "  lost share " << Percent(report.lostShare) << ", luck share "
      << Percent(answer.luckShare) << "\n"
      << "  " << report.states << " states in " << std::fixed << std::setprecision(6)
      << answer.seconds << std::defaultfloat << " s\n";
}

}  // namespace

// Lines are separated by '\n' with none at the end. A skill 2 move on target 4 gives "skills",
// "pick 2" and a tap on the cell of enum value 5, as the enum lies one above the rules index.
std::string SimCommandFor(const rules::Move& move) {
  if (move.kind == rules::Move::Kind::step) {
    return "swipe " + std::string(rules::Name(move.direction));
  }
  const auto cell = static_cast<MovePositionsList>(move.target + 1);
  return "skills\npick " + std::to_string(static_cast<int>(move.skill)) + "\ntap " +
         std::string(CellName(cell));
}

int RunSolve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<SolveOptions> options = ParseOptions(args, error);
  if (!options) {
    err << "skarnwell solve: " << error << "\n" << kUsage;
    return kExitUsage;
  }
  int exitCode = kExitOk;
  for (const LevelAnswer& answer : SolveAll(*options)) {
    if (answer.Bad()) {
      err << DescribeLevelErrors(answer.faults, answer.file);
      exitCode = kExitUsage;
      continue;
    }
    if (answer.report.stoppedAtLimit) {
      err << platform::Escaped(answer.file) << ": the search stopped at " << answer.report.states
          << " states (--max-states " << options->maxStates
          << ") before it was done; what it did not find is unknown\n";
    }
    // The search for wins can finish and still leave the lost share open. Levels without a
    // challenge limit have no luck share and are passed over, and this case alone does not change
    // the exit code.
    if (!answer.report.stoppedAtLimit && answer.luckShare && !answer.report.lostShare) {
      err << platform::Escaped(answer.file) << ": the search stopped at " << answer.report.states
          << " states (--max-states " << options->maxStates
          << ") before the challenge limit: the lost share is unknown\n";
    }
    if (options->json) {
      PrintJson(answer, out);
    } else {
      PrintText(answer, out);
    }
    // Both no and unknown differ from true here. A stopped search counts even when it found a win,
    // and max keeps the higher code left by an earlier bad file.
    if (answer.Winnable() != true || answer.report.stoppedAtLimit) {
      exitCode = std::max<int>(exitCode, kExitInvalid);
    }
  }
  return exitCode;
}

}  // namespace skarnwell

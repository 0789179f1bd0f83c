/*
 * Turns the text of a level file into a LevelDescription plus a list of errors, each with its line
 * and column. LoadLevelFile reads the file and hands the text to ParseLevelFile, which lets a
 * LevelFileParser run over it. The parser first reads line by line, storing values and the spots
 * where they stood, and then checks rules that need the whole level, such as portal pairs and
 * shared cells. Errors are collected instead of ending the work, so a result can hold a partly
 * filled description, and callers must look at its errors before using it. The Connection
 * functions at the end answer questions about a finished description.
 */
#include "rules/level_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <map>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/text_words.h"

namespace skarnwell {

namespace {

constexpr int kMaxLevelNumber = 50;
constexpr int kMaxEnergy = 3;  // energy never rises above 3, so no cost above it makes sense
// Five rows of cells with four connection lines between them.
constexpr std::size_t kBoardLines = 9;
constexpr std::size_t kFirstCellColumn = 3;  // 0-based; the row letter stands in column 0
// A cell takes one character and the connection to its right takes two, so the cell in column 2
// stands at 3 + 3 * 2 = 9, counted from 0.
constexpr std::size_t kCellSpacing = 3;
// With nine columns this is 3 + 3 * 8 + 1 = 28: the last cell adds only its own character, as
// nothing is drawn to its right.
constexpr std::size_t kBoardWidth = kFirstCellColumn + kCellSpacing * (kBoardColumns - 1) + 1;
// The message in ParseName spells this limit out as 32, so the two must change together.
constexpr std::size_t kMaxNameLength = 32;
// No level comes near this; it keeps /dev/zero and the like from filling memory.
constexpr std::size_t kMaxFileBytes = 1 << 20;

// For messages only. Parse<E> decides which words are accepted, so these lists must be kept in
// step with the enumerations.
constexpr std::string_view kFacingWords = "facingUp, facingDown, facingLeft or facingRight";
constexpr std::string_view kShootingWords = "None, facingLeft, facingRight, facingUp or facingDown";

// Names the level scene already gives to its own objects.
constexpr std::string_view kSceneObjectNames[] = {
    "GameLogic",
    "Hero",
    "MovingPositions",
    "UIGameCanvas",
    "UIGameScene",
    "AudioManager",
    "MainCameraContainer",
    "Goal",
    "TreasureChest",
    "StunSpark",
    "EnemyProyectile",
    "SceneSpecialEffect_WaterRipples",
    "SceneSpecialEffect_BumpClash",
    "SceneSpecialEffect_StunClash",
    "EnemiesMoving",
    "EnemiesStatic",
    "Firewalls",
    "EnergySources",
    "Portals",
};

// The text is a view into the file's text, which must outlive the word.
struct Word {
  std::string_view text;
  // Counted in bytes from 1, like the line numbers.
  int col = 0;
};
using Words = std::vector<Word>;

LevelSpot SpotOf(int line, const Word& word) {
  return LevelSpot{line, word.col};
}

// Each word with its column, for messages that point at it.
Words SplitWords(std::string_view line) {
  Words words;
  // The subtraction needs the words to be views into this same line. A word that starts at the
  // line's first byte gets column 1.
  for (std::string_view text : platform::SplitWords(line)) {
    words.push_back(Word{text, static_cast<int>(text.data() - line.data()) + 1});
  }
  return words;
}

// Without a '#', find returns npos and the whole line is kept. The board drawing is read from the
// raw lines instead, so a '#' there is just another character.
std::string_view WithoutComment(std::string_view line) {
  return line.substr(0, line.find('#'));
}

// Spaces and a comment may surround the word, so "end # of the board" closes a block, while "end
// board" does not.
bool IsEndLine(std::string_view line) {
  const Words words = SplitWords(WithoutComment(line));
  return words.size() == 1 && words[0].text == "end";
}

// The lines are views into the text. A newline at the very end adds no empty line: "a\nb\n" gives
// two lines.
std::vector<std::string_view> SplitLines(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // some editors add a BOM
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // Files with Windows line ends would otherwise carry a '\r' in the last word of each line and
    // past the end of the board rows.
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // The last line may have no newline. Then end is already text.size(), and removing end + 1
    // characters would go past the view.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// Keeps control bytes and non-ASCII bytes out of messages: a tab comes out as \x09.
void AppendPrintable(std::string& out, char c) {
  if (c >= ' ' && c <= '~') {
    out += c;
    return;
  }
  constexpr char kHex[] = "0123456789abcdef";
  // Where char is signed, a byte from 0x80 up is negative, and shifting it would index outside
  // kHex.
  const auto byte = static_cast<unsigned char>(c);
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 0xf];
}

// A word as messages show it: cut short, unprintable bytes escaped.
std::string Shown(std::string_view word) {
  // The limit counts bytes of the word and not of the output. An escape takes four characters, so
  // the longest result is 24 * 4 plus the three dots, 99 characters.
  constexpr std::size_t kShownLength = 24;
  std::string out;
  for (std::size_t i = 0; i < word.size() && i < kShownLength; ++i) AppendPrintable(out, word[i]);
  if (word.size() > kShownLength) out += "...";
  return out;
}

std::string Quote(std::string_view word) {
  return "'" + Shown(word) + "'";
}
std::string Quote(char c) {
  return Quote(std::string_view(&c, 1));
}

std::string LineRef(int line) {
  return "line " + std::to_string(line);
}

// Count(1, "cell") gives "1 cell"; 0 and 3 give "0 cells" and "3 cells".
std::string Count(int count, std::string_view thing) {
  return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

// Digits with an optional minus. Values past the int range clamp, so range checks still fail.
std::optional<int> WholeNumber(std::string_view text) {
  // The minus is set aside only for this check, so that "-" alone, "+5" and "3x" are refused
  // before from_chars sees them.
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  int value = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars leaves value at 0 on overflow, and 0 would pass many range checks. With the clamp,
  // "99999999999" becomes INT_MAX and fails a range such as 0 to 50.
  if (result.ec == std::errc::result_out_of_range) return text.starts_with('-') ? INT_MIN : INT_MAX;
  return value;
}

// Gives the same answer in any locale, unlike std::isalpha, and is also defined for bytes that are
// negative as a char.
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsObjectName(std::string_view name) {
  // The test for an empty name must come before name[0] is read.
  if (name.empty() || name.size() > kMaxNameLength || !IsAsciiLetter(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_'; });
}

// "Enemy" and digits: the names of enemies that have none of their own.
bool IsDefaultEnemyName(std::string_view name) {
  constexpr std::string_view kPrefix = "Enemy";
  // "Enemy" alone has no digits and may be given as a name. "Enemy7" and "Enemy012" both count as
  // default names, whatever their number of digits.
  if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) return false;
  return std::all_of(name.begin() + kPrefix.size(), name.end(), IsAsciiDigit);
}

// Pads to two digits: 7 gives "Enemy07" and 12 gives "Enemy12".
std::string DefaultEnemyName(int number) {
  return (number < 10 ? "Enemy0" : "Enemy") + std::to_string(number);
}

// Anything that begins with "MovePoint" is taken, while the other names must match exactly, upper
// and lower case included.
bool IsSceneObjectName(std::string_view name) {
  return name.starts_with("MovePoint") ||
         std::find(std::begin(kSceneObjectNames), std::end(kSceneObjectNames), name) !=
             std::end(kSceneObjectNames);
}

std::string CellText(MovePositionsList position) {
  return std::string(CellName(position));
}

// What stands on a cell, for the rules of which things may share one.
enum class Thing { hero, goal, treasure, enemy, energySource, portal, firewall };
// Must equal the number of values in Thing, as it sizes the sharing table and the per-cell array
// in CheckSharedCells.
constexpr int kThingKinds = 7;

// Indexed by the value of Thing, so the order must follow the enumeration.
constexpr std::string_view kThingNames[] = {
    "the hero",         "the goal", "the treasure",     "an enemy",
    "an energy source", "a portal", "a fire wall tile",
};

// Which two things may start on the same cell (docs/levels.md explains why).
constexpr bool kMayShare[kThingKinds][kThingKinds] = {
    // hero  goal   treas  enemy  source portal fire
    {false, false, true, false, true, true, false},     // hero
    {false, false, false, false, false, false, false},  // goal
    {true, false, false, false, false, false, false},   // treasure
    {false, false, false, false, true, true, true},     // enemy
    {true, false, false, true, false, false, false},    // energy source
    {true, false, false, true, false, false, false},    // portal
    {false, false, false, true, false, false, false},   // fire wall tile
};

// The table is symmetric, so the order of the arguments does not matter; a changed pair has to be
// changed on both sides of the diagonal. The diagonal is false throughout, which means two things
// of the same kind conflict as well.
bool MayShare(Thing a, Thing b) {
  return kMayShare[static_cast<int>(a)][static_cast<int>(b)];
}
std::string_view NameOf(Thing thing) {
  return kThingNames[static_cast<int>(thing)];
}

// One thing placed on the board, reduced to what the cell checks need. The spot is where an error
// about its cell will point.
struct Occupant {
  Thing thing;
  MovePositionsList position;
  LevelSpot at;
};

// Two equal spots give false both ways, as the sort functions require of a comparison.
bool ComesBefore(const LevelSpot& a, const LevelSpot& b) {
  return a.line != b.line ? a.line < b.line : a.col < b.col;
}

// Works through one text, once: construct it, call Run, then take the description and the errors.
// It keeps views into the text and no copy, so the text must stay alive until Run is done.
class LevelFileParser {
 public:
  explicit LevelFileParser(std::string_view text)
      : lines_(SplitLines(text)), boardEnds_(FindBoardEnds()) {}

  void Run();
  // Returned by reference that is not const, so that ParseLevelFile can move the result out.
  LevelDescription& Description() { return description_; }
  std::vector<LevelError>& Errors() { return errors_; }

 private:
  using LineParser = void (LevelFileParser::*)(const Words&);

  std::size_t ParseLine(std::size_t index);
  LineParser ParserFor(std::string_view keyword) const;
  void ParseLevel(const Words& words);
  void ParseDefeat(const Words& words);
  void ParseGoal(const Words& words);
  void ParseTreasure(const Words& words);
  void ParseHero(const Words& words);
  void ParseEnergy(const Words& words);
  void ParseCosts(const Words& words);
  void ParseEnemy(const Words& words);
  void ParseEnemyOptions(const Words& words, std::optional<EnemyTypes> kind, LevelEnemy& enemy);
  bool ParseShoots(const Words& words, std::size_t at, std::optional<EnemyTypes> kind,
                   LevelEnemy& enemy);
  bool ParseName(const Words& words, std::size_t at, LevelEnemy& enemy);
  void ParseSource(const Words& words);
  void ParsePortal(const Words& words);
  void ParseFirewall(const Words& words);
  void ParseHeaderCell(const Words& words, LevelSpot& at, MovePositionsList& position);

  std::size_t ParseBoardBlock(std::size_t index, const Words& words);
  std::vector<std::size_t> FindBoardEnds() const;
  void ParseBoardLines(std::size_t first);
  void ParseRowLine(int row, int line, std::string_view text);
  bool CheckRowStart(int row, int line, std::string_view text);
  void ParseRowCell(int row, int column, int line, std::string_view text);
  void ParseRowConnection(int row, int column, int line, std::string_view text);
  void ParseConnectionLine(int upperRow, int line, std::string_view text);
  bool CheckNoTab(int line, std::string_view text);
  void CheckNothingPastBoard(int line, std::string_view text);
  void MarkRowUnknown(int row, int fromColumn);

  void CheckRequiredLines();
  void CheckConnectionsJoinLevelCells();
  void CheckConnection(MovePositionsList from, MovePositionsList to, LevelSpot at);
  void CheckCellsInLevel();
  void CheckCellInLevel(MovePositionsList position, LevelSpot at);
  void CheckSharedCells();
  std::vector<Occupant> Occupants() const;
  void CheckPortalPairs();
  void CheckDefeatGoal();
  void CheckFirewallOwners();

  void Error(LevelSpot at, std::string message);
  void Error(int line, const Word& word, std::string message);
  bool IsFirstTime(const Words& words, LevelSpot& at);
  bool HasWords(const Words& words, std::size_t count, std::string_view usage);
  std::optional<int> ReadNumber(const Word& word, int min, int max, std::string_view what);
  std::optional<MovePositionsList> ReadCell(const Word& word);
  template <typename E>
  std::optional<E> ReadFacing(const Word& word);
  bool IsLevelCell(MovePositionsList position) const;

  // Must be declared before boardEnds_: members are initialised in this order, and FindBoardEnds
  // reads the lines.
  std::vector<std::string_view> lines_;
  std::vector<std::size_t> boardEnds_;
  int line_ = 0;  // the line being read, from 1
  LevelDescription description_;
  std::vector<LevelError> errors_;
  // True once a drawing with enough lines was read. Until then IsLevelCell accepts any valid cell,
  // so a missing board gives one error and not one for each thing placed.
  bool boardRead_ = false;
  // Cells whose drawing could not be read: never blamed for not being part of the level.
  std::array<bool, kBoardCells> cellUnknown_{};
  // Where each connection was drawn, under the index of its left or upper cell. An entry is set
  // only when that connection is present.
  std::array<LevelSpot, kBoardCells> rightAt_{};
  std::array<LevelSpot, kBoardCells> downAt_{};
  // Counts all enemy lines, including those that could not be read. Default names and
  // CheckDefeatGoal depend on it.
  int enemyLines_ = 0;
  // Set when an enemy's kind could not be read. That enemy may be the one that lights the fire
  // walls, so CheckFirewallOwners then stays silent.
  bool enemyKindUnknown_ = false;
  // Accepted names and the line each was given on. std::less<> lets find take a string_view
  // without building a string first.
  std::map<std::string, int, std::less<>> enemyNameLines_;
};

// The lines of a file may come in any order: a 'hero' line can stand above the board it refers to.
// Checks that compare lines with each other therefore wait until all of them are read.
void LevelFileParser::Run() {
  // A board block uses several lines. ParseLine returns the last one used, and ++index then moves
  // to the first line after it.
  for (std::size_t index = 0; index < lines_.size(); ++index) index = ParseLine(index);
  CheckRequiredLines();
  CheckConnectionsJoinLevelCells();
  CheckCellsInLevel();
  CheckSharedCells();
  CheckPortalPairs();
  CheckDefeatGoal();
  CheckFirewallOwners();
  // The checks add their errors after the reading pass, so the list is out of file order until
  // here. The stable sort keeps errors on the same spot in the order they were found.
  std::stable_sort(errors_.begin(), errors_.end(), [](const LevelError& a, const LevelError& b) {
    return ComesBefore({a.line, a.col}, {b.line, b.col});
  });
}

// Returns the index of the last line it used.
std::size_t LevelFileParser::ParseLine(std::size_t index) {
  line_ = static_cast<int>(index) + 1;
  const Words words = SplitWords(WithoutComment(lines_[index]));
  if (words.empty()) return index;
  const std::string_view keyword = words[0].text;
  // Handled apart from the other keywords because it uses more than one line, which a LineParser
  // cannot report back.
  if (keyword == "board") return ParseBoardBlock(index, words);
  // The 'end' of a block is skipped together with the block, so one that gets here closes nothing.
  if (keyword == "end") {
    Error(line_, words[0], "'end' without 'board'");
  } else if (const LineParser parser = ParserFor(keyword)) {
    (this->*parser)(words);
  } else {
    Error(line_, words[0], "unknown word " + Quote(keyword));
  }
  return index;
}

// Returns null for an unknown word; the match is exact, so "Goal" is not a keyword. A new
// single-line keyword needs only a parser method and an entry in this table.
LevelFileParser::LineParser LevelFileParser::ParserFor(std::string_view keyword) const {
  static constexpr std::pair<std::string_view, LineParser> kParsers[] = {
      {"level", &LevelFileParser::ParseLevel},       {"defeat", &LevelFileParser::ParseDefeat},
      {"goal", &LevelFileParser::ParseGoal},         {"treasure", &LevelFileParser::ParseTreasure},
      {"hero", &LevelFileParser::ParseHero},         {"energy", &LevelFileParser::ParseEnergy},
      {"costs", &LevelFileParser::ParseCosts},       {"enemy", &LevelFileParser::ParseEnemy},
      {"source", &LevelFileParser::ParseSource},     {"portal", &LevelFileParser::ParsePortal},
      {"firewall", &LevelFileParser::ParseFirewall},
  };
  for (const auto& [word, parser] : kParsers) {
    if (word == keyword) return parser;
  }
  return nullptr;
}

void LevelFileParser::ParseLevel(const Words& words) {
  // The spot is recorded before the value is checked. So "level 99" reports the range only, and
  // not a missing 'level' line as well.
  if (!IsFirstTime(words, description_.levelAt)) return;
  if (!HasWords(words, 2, "'level' takes the level number, 0 to 50 (level 7)")) return;
  if (const auto number = ReadNumber(words[1], 0, kMaxLevelNumber, "the level number")) {
    description_.levelNumber = *number;
  }
}

void LevelFileParser::ParseDefeat(const Words& words) {
  if (!IsFirstTime(words, description_.defeatAt)) return;
  if (!HasWords(words, 2, "'defeat' takes how many enemies must be defeated (defeat 2)")) return;
  // There is no upper limit yet, as enemy lines may still follow. CheckDefeatGoal compares the two
  // at the end.
  if (const auto number = ReadNumber(words[1], 0, INT_MAX, "the number of enemies to defeat")) {
    description_.enemiesDefeatedGoal = *number;
  }
}

// Shared by 'goal' and 'treasure': both references are fields of description_, filled in as the
// line is read. A bad cell leaves the position as it was.
void LevelFileParser::ParseHeaderCell(const Words& words, LevelSpot& at,
                                      MovePositionsList& position) {
  if (!IsFirstTime(words, at)) return;
  // Built from the keyword itself: for 'goal' it reads "'goal' takes a cell (goal C07)".
  const std::string usage =
      Quote(words[0].text) + " takes a cell (" + std::string(words[0].text) + " C07)";
  if (!HasWords(words, 2, usage)) return;
  if (const auto cell = ReadCell(words[1])) position = *cell;
}

void LevelFileParser::ParseGoal(const Words& words) {
  ParseHeaderCell(words, description_.goalAt, description_.goalPosition);
}

void LevelFileParser::ParseTreasure(const Words& words) {
  ParseHeaderCell(words, description_.treasureAt, description_.treasurePosition);
}

void LevelFileParser::ParseHero(const Words& words) {
  if (!IsFirstTime(words, description_.heroAt)) return;
  if (!HasWords(words, 3, "'hero' takes a cell and a facing (hero B01 facingRight)")) return;
  // Cell and facing are read independently, so a line with both wrong reports both, and a good one
  // is kept beside a bad one.
  if (const auto cell = ReadCell(words[1])) description_.startHeroPosition = *cell;
  if (const auto facing = ReadFacing<HeroFacingDirections>(words[2])) {
    description_.heroFacingDirection = *facing;
  }
}

// This line is optional, as is 'costs': CheckRequiredLines asks for neither, and without them the
// description keeps its initial values.
void LevelFileParser::ParseEnergy(const Words& words) {
  if (!IsFirstTime(words, description_.energyAt)) return;
  if (!HasWords(words, 2, "'energy' takes the starting energy, 0 to 3 (energy 1)")) return;
  if (const auto number = ReadNumber(words[1], 0, kMaxEnergy, "the starting energy")) {
    description_.heroSpecialSkillsEnergyPoints = *number;
  }
}

void LevelFileParser::ParseCosts(const Words& words) {
  if (!IsFirstTime(words, description_.costsAt)) return;
  if (!HasWords(words, 5, "'costs' takes the four skill costs, each 0 to 3 (costs 1 1 1 2)")) {
    return;
  }
  // In the order of the words on the line: "costs 1 1 1 2" stores the 2 as the cost of skill 04.
  int32_t* const costs[] = {
      &description_.skill01EnergyPointsCost, &description_.skill02EnergyPointsCost,
      &description_.skill03EnergyPointsCost, &description_.skill04EnergyPointsCost};
  for (std::size_t i = 0; i < 4; ++i) {
    if (const auto number = ReadNumber(words[i + 1], 0, kMaxEnergy, "a skill cost")) {
      *costs[i] = *number;
    }
  }
}

// Reads as much of the line as it can before deciding whether to keep the enemy, so one line can
// report a bad kind, a bad cell and a bad option together.
void LevelFileParser::ParseEnemy(const Words& words) {
  // Counted before any check, so numbers follow the order in the file: the third enemy line gets
  // the default name Enemy03 even when the second one is broken.
  ++enemyLines_;
  constexpr std::string_view kUsage =
      "'enemy' takes a kind, a cell and a facing (enemy enemyStatic C05 facingLeft)";
  if (words.size() < 4) {
    Error(line_, words[0], std::string(kUsage));
    enemyKindUnknown_ = true;
    return;
  }
  const std::optional<EnemyTypes> kind = Parse<EnemyTypes>(words[1].text);
  if (!kind) {
    Error(line_, words[1], Quote(words[1].text) + " is not an enemy kind (see docs/levels.md)");
    enemyKindUnknown_ = true;
  }
  const auto cell = ReadCell(words[2]);
  const auto facing = ReadFacing<EnemyFacingDirections>(words[3]);
  LevelEnemy enemy;
  enemy.objectName = DefaultEnemyName(enemyLines_);
  enemy.where = SpotOf(line_, words[0]);
  enemy.kindAt = SpotOf(line_, words[1]);
  enemy.cellAt = SpotOf(line_, words[2]);
  ParseEnemyOptions(words, kind, enemy);
  // Enemies that lack a kind, cell or facing are dropped here, after their options were checked.
  // An error in an option alone does not drop the enemy.
  if (!kind || !cell || !facing) return;
  enemy.enemyType = *kind;
  enemy.startEnemyPosition = *cell;
  enemy.enemyFacingDirection = *facing;
  description_.enemies.push_back(std::move(enemy));
}

void LevelFileParser::ParseEnemyOptions(const Words& words, std::optional<EnemyTypes> kind,
                                        LevelEnemy& enemy) {
  bool seenEnergy = false;
  bool seenShoots = false;
  bool seenName = false;
  // Words 0 to 3 are 'enemy', the kind, the cell and the facing. The options may follow in any
  // order.
  for (std::size_t i = 4; i < words.size(); ++i) {
    const std::string_view word = words[i].text;
    // Points at the flag of the option just read, or is null when the word is no option.
    bool* const seen = word == "energy"   ? &seenEnergy
                       : word == "shoots" ? &seenShoots
                       : word == "name"   ? &seenName
                                          : nullptr;
    if (seen == nullptr) {
      Error(line_, words[i],
            "unexpected " + Quote(word) +
                " (an enemy line may end in: energy, shoots DIRECTION, name NAME)");
      continue;
    }
    // A repeated option is reported but still read, so its value is not mistaken for another
    // option. The later value replaces the earlier one.
    if (std::exchange(*seen, true)) Error(line_, words[i], Quote(word) + " is already given");
    if (word == "energy") {
      enemy.enemyEnergyPoint = true;
    } else if (word == "shoots") {
      // The method gets the index of 'shoots', and i++ then steps over the direction. With
      // 'shoots' at 4 and the direction at 5, the loop goes on at 6.
      if (!ParseShoots(words, i++, kind, enemy)) break;
    } else if (!ParseName(words, i++, enemy)) {
      break;
    }
  }
  // 'shoots None' counts as an answer; only silence is an error. When the kind is unknown nothing
  // is said, since it may not be a moving shooter.
  if (kind && IsMovingShooter(*kind) && !seenShoots) {
    Error(enemy.kindAt, "a moving shooter needs 'shoots' and a direction (or 'shoots None')");
  }
}

// `at` is the index of the word `shoots`; false when the line ends there.
bool LevelFileParser::ParseShoots(const Words& words, std::size_t at,
                                  std::optional<EnemyTypes> kind, LevelEnemy& enemy) {
  // Reading goes on after this error, so that the direction is still used up and not reported as
  // an unexpected word.
  if (kind && !IsMovingShooter(*kind)) {
    Error(line_, words[at],
          IsShooter(*kind) ? "'shoots' is only for moving shooters: " + std::string(Name(*kind)) +
                                 " shoots where it faces"
                           : std::string(Name(*kind)) + " does not shoot");
  }
  if (at + 1 >= words.size()) {
    Error(line_, words[at], "'shoots' takes a direction: " + std::string(kShootingWords));
    return false;
  }
  const Word& direction = words[at + 1];
  if (direction.text == "None") {
    // Clears a direction that an earlier 'shoots' on the same line may have set.
    enemy.shoots.reset();
  } else if (const auto facing = Parse<EnemyFacingDirections>(direction.text)) {
    enemy.shoots = *facing;
  } else {
    Error(line_, direction,
          Quote(direction.text) + " is not a direction: " + std::string(kShootingWords));
  }
  // Also true after a bad direction: the word was there and is used up, so the caller can go on
  // with the next option.
  return true;
}

// `at` is the index of the word `name`; false when the line ends there.
bool LevelFileParser::ParseName(const Words& words, std::size_t at, LevelEnemy& enemy) {
  if (at + 1 >= words.size()) {
    Error(line_, words[at], "'name' takes the enemy's scene object name (name Keeper)");
    return false;
  }
  const Word& word = words[at + 1];
  const std::string_view name = word.text;
  // Looked up before the chain of checks so that its last branch can name the earlier line. A name
  // that breaks several rules is reported once, for the first rule that fits.
  const auto earlier = enemyNameLines_.find(name);
  if (!IsObjectName(name)) {
    Error(line_, word,
          Quote(name) +
              " is not a valid name: up to 32 letters, digits and '_', starting "
              "with a letter");
  } else if (IsDefaultEnemyName(name)) {
    Error(line_, word,
          Quote(name) + " is kept for enemies without a name (Enemy01, Enemy02 ... in file order)");
  } else if (IsSceneObjectName(name)) {
    Error(line_, word, Quote(name) + " is already the name of an object of the level scene");
  } else if (earlier != enemyNameLines_.end()) {
    Error(line_, word,
          Quote(name) + " is already the name of the enemy on " + LineRef(earlier->second));
  } else {
    // Only accepted names are recorded. A refused name leaves the enemy with the default name from
    // ParseEnemy.
    enemyNameLines_.emplace(std::string(name), line_);
    enemy.objectName = std::string(name);
  }
  // Set for refused names too: it says that the line had a name, not that the name was accepted.
  enemy.nameGiven = true;
  return true;
}

// This line may be repeated, and each one adds a source. Two sources on the same cell are left for
// CheckSharedCells to report.
void LevelFileParser::ParseSource(const Words& words) {
  if (!HasWords(words, 2, "'source' takes a cell (source C03)")) return;
  if (const auto cell = ReadCell(words[1])) {
    description_.energySources.push_back(
        LevelPlacement{*cell, SpotOf(line_, words[0]), SpotOf(line_, words[1])});
  }
}

void LevelFileParser::ParseFirewall(const Words& words) {
  if (!HasWords(words, 2, "'firewall' takes a cell (firewall C04)")) return;
  if (const auto cell = ReadCell(words[1])) {
    description_.firewalls.push_back(
        LevelPlacement{*cell, SpotOf(line_, words[0]), SpotOf(line_, words[1])});
  }
}

void LevelFileParser::ParsePortal(const Words& words) {
  if (!HasWords(words, 3, "'portal' takes an id and a cell (portal 1 B02)")) return;
  // Id and cell are both read before either is tested, so one line can report both. Whether the id
  // has a partner is known only at the end, in CheckPortalPairs.
  const auto id = ReadNumber(words[1], 0, INT_MAX, "a portal id");
  const auto cell = ReadCell(words[2]);
  if (!id || !cell) return;
  description_.portals.push_back(
      LevelPortal{*id, *cell, SpotOf(line_, words[0]), SpotOf(line_, words[2])});
}

// Returns the index of the last line of the block.
std::size_t LevelFileParser::ParseBoardBlock(std::size_t index, const Words& words) {
  const LevelSpot at = SpotOf(line_, words[0]);
  if (words.size() > 1) Error(line_, words[1], "'board' stands alone on its line");
  const bool first = IsFirstTime(words, description_.boardAt);
  // IsFirstTime points at the second word when there is one. Here that word is an error, so the
  // spot goes back to 'board' itself.
  if (first) description_.boardAt = at;
  const std::size_t end = boardEnds_[index];
  // The lines strictly between the two: 'board' at index 4 and 'end' at index 14 give 14 - 4 - 1 =
  // 9. Without an 'end', this counts the lines left in the file.
  const std::size_t inside = end - index - 1;
  if (end < lines_.size()) {
    // With the wrong number of lines there is no telling which row is which, so nothing is read
    // from the drawing and the checks that depend on the board are skipped.
    if (inside != kBoardLines) {
      Error(at,
            "the board needs exactly nine lines between 'board' and 'end' (rows A to E, each but "
            "E followed by a connection line), found " +
                std::to_string(inside));
    } else if (first) {
      ParseBoardLines(index + 1);
    }
    // Skips the drawing even when it was not read; otherwise its rows would be reported as unknown
    // words.
    return end;
  }
  Error(at, "'board' without 'end'");
  // Too few lines are left for a drawing, so the rest of the file is skipped.
  if (inside < kBoardLines) return lines_.size() - 1;
  // Takes the next nine lines as the drawing and continues after them, so that header lines
  // further down are still read and not reported as missing.
  if (first) ParseBoardLines(index + 1);
  return index + kBoardLines;
}

// For each line, the index of the first `end` line after it, or the number of lines when there
// is none. Worked out once, so a file full of `board` lines stays quick.
std::vector<std::size_t> LevelFileParser::FindBoardEnds() const {
  std::vector<std::size_t> ends(lines_.size());
  std::size_t next = lines_.size();
  for (std::size_t i = lines_.size(); i-- > 0;) {
    // Stored before the line itself is tested, because an 'end' must not close itself. For the
    // lines board, row, end, board the result is 2, 2, 4, 4, where 4 is the number of lines.
    ends[i] = next;
    if (IsEndLine(lines_[i])) next = i;
  }
  return ends;
}

// The caller must make sure that nine lines exist from `first` on.
void LevelFileParser::ParseBoardLines(std::size_t first) {
  // Set even if rows turn out to be unreadable; their cells are then marked in cellUnknown_
  // instead.
  boardRead_ = true;
  for (std::size_t i = 0; i < kBoardLines; ++i) {
    const int line = static_cast<int>(first + i) + 1;
    const int row = static_cast<int>(i / 2);
    if (i % 2 == 0) {
      ParseRowLine(row, line, lines_[first + i]);
    } else {
      ParseConnectionLine(row, line, lines_[first + i]);
    }
  }
}

void LevelFileParser::ParseRowLine(int row, int line, std::string_view text) {
  // The row cannot be read by position, so all its cells become unknown and things placed on them
  // cause no further errors.
  if (!CheckRowStart(row, line, text)) {
    MarkRowUnknown(row, 0);
    return;
  }
  for (int column = 0; column < kBoardColumns; ++column) {
    const std::size_t at = kFirstCellColumn + kCellSpacing * column;
    // The cells before this point were read and stay valid; only those from here to the end of the
    // row become unknown.
    if (at >= text.size()) {
      Error({line, static_cast<int>(text.size()) + 1},
            "row " + std::string(1, static_cast<char>('A' + row)) + " has only " +
                Count(column, "cell") + ": draw all nine ('.' for a cell not in the level)");
      MarkRowUnknown(row, column);
      return;
    }
    ParseRowCell(row, column, line, text);
    if (column + 1 < kBoardColumns) ParseRowConnection(row, column, line, text);
  }
  CheckNothingPastBoard(line, text);
}

// Returns false only when the row cannot be read at all, because of a tab or because it is blank.
// Other faults are reported and the row is still read by position.
bool LevelFileParser::CheckRowStart(int row, int line, std::string_view text) {
  if (!CheckNoTab(line, text)) return false;
  const char letter = static_cast<char>('A' + row);
  // This also catches an empty line, so text[0] below always exists.
  if (text.find_first_not_of(' ') == std::string_view::npos) {
    Error({line, 1}, "row " + std::string(1, letter) + " is missing: the board draws rows A to E");
    return false;
  }
  if (text[0] != letter) {
    Error({line, 1}, "expected the row letter " + Quote(letter) + ", found " + Quote(text[0]));
  }
  for (std::size_t at = 1; at < kFirstCellColumn && at < text.size(); ++at) {
    if (text[at] != ' ')
      Error({line, static_cast<int>(at) + 1}, Quote(text[at]) + " before the first cell");
  }
  return true;
}

// The caller has checked that the cell's character lies inside the line.
void LevelFileParser::ParseRowCell(int row, int column, int line, std::string_view text) {
  const std::size_t at = kFirstCellColumn + kCellSpacing * column;
  const int index = CellIndex(MovePositionAt(row, column));
  LevelCell& cell = description_.cells[index];
  const char c = text[at];
  // An obstacle is still part of the level, so 'X' sets both flags. A '.' leaves both as they
  // were.
  if (c == 'o' || c == 'X') {
    cell.active = true;
    cell.obstacle = c == 'X';
  } else if (c != '.') {
    Error({line, static_cast<int>(at) + 1},
          Quote(c) + " is not a cell: use '.' (not in the level), 'o' or 'X' (obstacle)");
    cellUnknown_[index] = true;
  }
}

void LevelFileParser::ParseRowConnection(int row, int column, int line, std::string_view text) {
  const std::size_t at = kFirstCellColumn + kCellSpacing * column + 1;
  if (at >= text.size()) return;  // the next cell reports the short row
  // At the end of a line substr may return a single character. That is why one space is accepted
  // below as well as two.
  const std::string_view drawn = text.substr(at, 2);
  const int index = CellIndex(MovePositionAt(row, column));
  LevelConnection& connection = description_.cells[index].right;
  if (drawn == "--" || drawn == "==") {
    connection = LevelConnection{true, drawn == "=="};
    rightAt_[index] = {line, static_cast<int>(at) + 1};
  } else if (drawn != "  " && drawn != " ") {
    Error({line, static_cast<int>(at) + 1},
          Quote(drawn) + " is not a connection: use '--', '==' (obstacle) or two spaces");
  }
}

// An empty line is valid and means that no cell of the upper row is joined to the one below it.
void LevelFileParser::ParseConnectionLine(int upperRow, int line, std::string_view text) {
  if (!CheckNoTab(line, text)) return;
  for (std::size_t at = 0; at < text.size() && at < kBoardWidth; ++at) {
    const char c = text[at];
    // Position 9 lies under a cell, since (9 - 3) % 3 is 0, and belongs to column (9 - 3) / 3 = 2.
    // Position 10 lies between two cells.
    const bool underCell = at >= kFirstCellColumn && (at - kFirstCellColumn) % kCellSpacing == 0;
    if (c == ' ') continue;
    if (!underCell) {
      Error({line, static_cast<int>(at) + 1},
            Quote(c) + " does not belong here: connections down stand under the cells");
    } else if (c == '|' || c == '!') {
      const int column = static_cast<int>((at - kFirstCellColumn) / kCellSpacing);
      const int index = CellIndex(MovePositionAt(upperRow, column));
      // Kept on the upper cell of the pair, where ConnectionBetween looks for it.
      description_.cells[index].down = LevelConnection{true, c == '!'};
      downAt_[index] = {line, static_cast<int>(at) + 1};
    } else {
      Error({line, static_cast<int>(at) + 1},
            Quote(c) + " is not a connection down: use '|', '!' (obstacle) or a space");
    }
  }
  CheckNothingPastBoard(line, text);
}

// Cells are found by their character position, and a tab is one character however wide it looks,
// so a line with one cannot be read. Only the first tab is reported.
bool LevelFileParser::CheckNoTab(int line, std::string_view text) {
  const std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos) return true;
  Error({line, static_cast<int>(tab) + 1}, "tab in the board: draw it with spaces");
  return false;
}

// Spaces after the last column are accepted.
void LevelFileParser::CheckNothingPastBoard(int line, std::string_view text) {
  if (text.size() <= kBoardWidth) return;
  const std::size_t extra = text.find_first_not_of(' ', kBoardWidth);
  if (extra == std::string_view::npos) return;
  Error({line, static_cast<int>(extra) + 1},
        "text after the board's last column (" + std::to_string(kBoardWidth) + ")");
}

void LevelFileParser::MarkRowUnknown(int row, int fromColumn) {
  for (int column = fromColumn; column < kBoardColumns; ++column) {
    cellUnknown_[CellIndex(MovePositionAt(row, column))] = true;
  }
}

void LevelFileParser::CheckRequiredLines() {
  // Each of these spots is filled by IsFirstTime, so a line number of 0 means that the keyword
  // never came.
  const std::pair<const LevelSpot*, std::string_view> required[] = {
      {&description_.levelAt, "missing 'level' line (level 7)"},
      {&description_.defeatAt, "missing 'defeat' line (defeat 2)"},
      {&description_.goalAt, "missing 'goal' line (goal C07)"},
      {&description_.treasureAt, "missing 'treasure' line (treasure B03)"},
      {&description_.heroAt, "missing 'hero' line (hero B01 facingRight)"},
      {&description_.boardAt, "missing 'board' block"},
  };
  for (const auto& [at, message] : required) {
    // There is no line to point at, so the error goes to the start of the file.
    if (at->line == 0) Error({1, 1}, std::string(message));
  }
}

void LevelFileParser::CheckConnectionsJoinLevelCells() {
  if (!boardRead_) return;
  for (int index = 0; index < kBoardCells; ++index) {
    // Positions count from 1 and the cell array from 0.
    const auto position = static_cast<MovePositionsList>(index + 1);
    const LevelCell& cell = description_.cells[index];
    // The cell to the right exists: ParseRowLine reads no connection after the last column. In the
    // same way row E has none below it, because the drawing ends there.
    if (cell.right.present) {
      CheckConnection(position, MovePositionAt(RowOf(position), ColumnOf(position) + 1),
                      rightAt_[index]);
    }
    if (cell.down.present) {
      CheckConnection(position, MovePositionAt(RowOf(position) + 1, ColumnOf(position)),
                      downAt_[index]);
    }
  }
}

void LevelFileParser::CheckConnection(MovePositionsList from, MovePositionsList to, LevelSpot at) {
  for (const MovePositionsList end : {from, to}) {
    if (!IsLevelCell(end)) {
      Error(at, "the connection " + CellText(from) + "-" + CellText(to) + " touches " +
                    CellText(end) + ", which is not part of the level");
      // One error for each connection is enough, even when both its ends lie outside the level.
      return;
    }
  }
}

void LevelFileParser::CheckCellsInLevel() {
  if (!boardRead_) return;
  for (const Occupant& occupant : Occupants()) CheckCellInLevel(occupant.position, occupant.at);
}

void LevelFileParser::CheckCellInLevel(MovePositionsList position, LevelSpot at) {
  if (IsLevelCell(position)) return;
  Error(at, CellText(position) + " is not part of the level (it is '.' on the board)");
}

// Everything placed on a valid cell, in file order.
std::vector<Occupant> LevelFileParser::Occupants() const {
  const LevelDescription& d = description_;
  std::vector<Occupant> all{
      {Thing::hero, d.startHeroPosition, d.heroAt},
      {Thing::goal, d.goalPosition, d.goalAt},
      {Thing::treasure, d.treasurePosition, d.treasureAt},
  };
  for (const LevelEnemy& e : d.enemies)
    all.push_back({Thing::enemy, e.startEnemyPosition, e.cellAt});
  for (const LevelPlacement& s : d.energySources) {
    all.push_back({Thing::energySource, s.position, s.cellAt});
  }
  for (const LevelPortal& p : d.portals) all.push_back({Thing::portal, p.portalPosition, p.cellAt});
  for (const LevelPlacement& f : d.firewalls)
    all.push_back({Thing::firewall, f.position, f.cellAt});
  // Drops the hero, goal or treasure when its cell was missing or unreadable, which has been
  // reported already. The callers rely on this, as CellIndex needs a real cell.
  std::erase_if(all, [](const Occupant& o) { return !IsCell(o.position); });
  std::stable_sort(all.begin(), all.end(),
                   [](const Occupant& a, const Occupant& b) { return ComesBefore(a.at, b.at); });
  return all;
}

// Each thing is compared with the first thing of every kind already on its cell, which finds the
// earliest conflict without comparing all pairs.
void LevelFileParser::CheckSharedCells() {
  std::array<std::array<const Occupant*, kThingKinds>, kBoardCells> firstOfKind{};
  // Kept in a local because firstOfKind points into it; the vector must not change while the loop
  // runs.
  const std::vector<Occupant> all = Occupants();
  for (const Occupant& occupant : all) {
    auto& onCell = firstOfKind[CellIndex(occupant.position)];
    const Occupant* conflict = nullptr;
    for (const Occupant* other : onCell) {
      if (other == nullptr || MayShare(other->thing, occupant.thing)) continue;
      if (conflict == nullptr || ComesBefore(other->at, conflict->at)) conflict = other;
    }
    if (conflict != nullptr) {
      Error(occupant.at, std::string(NameOf(occupant.thing)) + " may not share " +
                             CellText(occupant.position) + " with " +
                             std::string(NameOf(conflict->thing)) + " (" +
                             LineRef(conflict->at.line) + ")");
    }
    // A thing in conflict is recorded too, so later things on the cell are also compared with it.
    const Occupant*& first = onCell[static_cast<int>(occupant.thing)];
    if (first == nullptr) first = &occupant;
  }
}

void LevelFileParser::CheckPortalPairs() {
  // The ends under one id stay in file order, so the first two form the pair and later ones are
  // the surplus.
  std::map<int32_t, std::vector<const LevelPortal*>> byId;
  for (const LevelPortal& portal : description_.portals) byId[portal.portalID].push_back(&portal);
  for (const auto& [id, ends] : byId) {
    const std::string name = "portal " + std::to_string(id);
    if (ends.size() == 1) {
      Error(ends[0]->where, name + " has no partner: every portal id appears exactly twice");
    }
    for (std::size_t i = 2; i < ends.size(); ++i) {
      Error(ends[i]->where, name + " already has two ends (lines " +
                                std::to_string(ends[0]->where.line) + " and " +
                                std::to_string(ends[1]->where.line) + ")");
    }
  }
}

void LevelFileParser::CheckDefeatGoal() {
  // Compared with the enemy lines and not with the stored enemies, so that a broken enemy line
  // does not also cause an error about the goal.
  if (description_.enemiesDefeatedGoal <= enemyLines_) return;
  Error(description_.defeatAt, "defeat asks for " +
                                   std::to_string(description_.enemiesDefeatedGoal) +
                                   " enemies but the level has " + std::to_string(enemyLines_));
}

void LevelFileParser::CheckFirewallOwners() {
  if (enemyKindUnknown_) return;
  const auto& enemies = description_.enemies;
  // One such enemy anywhere in the level is enough for all the tiles.
  const bool owned = std::any_of(enemies.begin(), enemies.end(),
                                 [](const LevelEnemy& e) { return IsFirewall(e.enemyType); });
  if (owned) return;
  for (const LevelPlacement& tile : description_.firewalls) {
    Error(tile.where, "fire wall tile without an enemyStatic_FireWall to light it");
  }
}

void LevelFileParser::Error(LevelSpot at, std::string message) {
  errors_.push_back(LevelError{at.line, at.col, std::move(message)});
}

void LevelFileParser::Error(int line, const Word& word, std::string message) {
  Error(SpotOf(line, word), std::move(message));
}

// Header lines appear once; `at` remembers where, pointing at the value when there is one.
bool LevelFileParser::IsFirstTime(const Words& words, LevelSpot& at) {
  if (at.line != 0) {
    Error(line_, words[0], Quote(words[0].text) + " is already given on " + LineRef(at.line));
    return false;
  }
  at = SpotOf(line_, words.size() > 1 ? words[1] : words[0]);
  return true;
}

// False when words are missing; extra words are reported but the line is still read.
bool LevelFileParser::HasWords(const Words& words, std::size_t count, std::string_view usage) {
  if (words.size() < count) {
    Error(line_, words[0], std::string(usage));
    return false;
  }
  // Only the first surplus word is reported, however many there are.
  if (words.size() > count) {
    Error(line_, words[count],
          "unexpected " + Quote(words[count].text) + ": " + std::string(usage));
  }
  return true;
}

std::optional<int> LevelFileParser::ReadNumber(const Word& word, int min, int max,
                                               std::string_view what) {
  const std::optional<int> number = WholeNumber(word.text);
  if (!number) {
    Error(line_, word, Quote(word.text) + " is not a whole number");
    return std::nullopt;
  }
  if (*number >= min && *number <= max) return number;
  // INT_MAX as the maximum stands for no upper limit, so the message says "0 or more" instead of
  // printing a huge number.
  const std::string range = max == INT_MAX ? std::to_string(min) + " or more"
                                           : std::to_string(min) + " to " + std::to_string(max);
  // Shows the word as it was written, since the number may have been clamped.
  Error(line_, word, std::string(what) + " must be " + range + ", not " + Shown(word.text));
  return std::nullopt;
}

std::optional<MovePositionsList> LevelFileParser::ReadCell(const Word& word) {
  const std::optional<MovePositionsList> cell = ParseCellName(word.text);
  if (!cell) Error(line_, word, Quote(word.text) + " is not a cell (A00 to E08)");
  return cell;
}

// The hero and the enemies have separate facing enumerations, so the type is chosen by the caller.
// Both share the same list of words in the message.
template <typename E>
std::optional<E> LevelFileParser::ReadFacing(const Word& word) {
  const std::optional<E> facing = Parse<E>(word.text);
  if (!facing) {
    Error(line_, word, Quote(word.text) + " is not a facing: " + std::string(kFacingWords));
  }
  return facing;
}

bool LevelFileParser::IsLevelCell(MovePositionsList position) const {
  if (!IsCell(position)) return false;
  const int index = CellIndex(position);
  // A cell counts as part of the level when there is no board to judge by or its drawing was
  // unreadable. This keeps one fault from causing a string of others.
  return !boardRead_ || cellUnknown_[index] || description_.cells[index].active;
}

// Must be called right after the failed call, before anything else can change errno.
std::string ErrnoText() {
  return std::generic_category().message(errno);
}

// Reads at most kMaxFileBytes of a regular file; `reason` says why it failed. Opened without
// blocking and checked before reading, so a FIFO, a device or a folder is refused at once.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& reason) {
  // O_CLOEXEC keeps the descriptor out of programs started later, and O_NOCTTY stops a terminal
  // opened by mistake from becoming the controlling one.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    reason = ErrnoText();
    return std::nullopt;
  }
  // Closes the file on every return below. It points at fd, which is declared earlier and so is
  // still there when the closer runs.
  const std::unique_ptr<const int, void (*)(const int*)> closer(&fd,
                                                                [](const int* f) { ::close(*f); });
  struct stat info {};
  // Asks about the open descriptor and not the path, so the answer holds for the very file that is
  // read below, even if the path is replaced meanwhile.
  if (::fstat(fd, &info) != 0) {
    reason = ErrnoText();
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode)    ? "a folder, not a level file"
             : S_ISFIFO(info.st_mode) ? "a FIFO, not a level file"
                                      : "a device or other special file, not a level file";
    return std::nullopt;
  }
  std::string text;
  char buffer[4096];
  while (true) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data arrived, so it is simply tried again.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      reason = ErrnoText();
      return std::nullopt;
    }
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
    // Tested after each piece, so at most one buffer beyond the limit is held in memory. A file of
    // exactly 1 MiB is accepted.
    if (text.size() > kMaxFileBytes) {
      reason = "larger than 1 MiB, not a level file";
      return std::nullopt;
    }
  }
  return text;
}

// Exactly one of the two steps must be 1 or -1 and the other 0. If either end is not a cell, the
// result is a default connection.
LevelConnection ConnectionBetween(const LevelDescription& description, MovePositionsList from,
                                  int rowStep, int columnStep) {
  const MovePositionsList to = MovePositionAt(RowOf(from) + rowStep, ColumnOf(from) + columnStep);
  if (!IsCell(from) || !IsCell(to)) return {};
  // Each connection is kept once, on the cell above or to the left.
  const bool forward = rowStep + columnStep > 0;
  // Going up from C03, the steps add up to -1, so the owner is B03 and its `down` is the answer.
  // Going down from B03 reaches the same entry, so both directions agree.
  const LevelCell& owner = description.Cell(forward ? from : to);
  return rowStep != 0 ? owner.down : owner.right;
}

}  // namespace

LevelConnection LevelDescription::ConnectionUp(MovePositionsList position) const {
  return ConnectionBetween(*this, position, -1, 0);
}

LevelConnection LevelDescription::ConnectionDown(MovePositionsList position) const {
  return ConnectionBetween(*this, position, 1, 0);
}

LevelConnection LevelDescription::ConnectionLeft(MovePositionsList position) const {
  return ConnectionBetween(*this, position, 0, -1);
}

LevelConnection LevelDescription::ConnectionRight(MovePositionsList position) const {
  return ConnectionBetween(*this, position, 0, 1);
}

std::string LevelError::Describe(std::string_view fileName) const {
  std::string text(fileName);
  if (line > 0) text += ":" + std::to_string(line) + ":" + std::to_string(col);
  return text + ": " + message;
}

// The name only labels the result; no file is opened here.
LevelFileResult ParseLevelFile(std::string_view text, std::string_view fileName) {
  LevelFileParser parser(text);
  parser.Run();
  return LevelFileResult{std::string(fileName), std::move(parser.Description()),
                         std::move(parser.Errors())};
}

LevelFileResult LoadLevelFile(const std::string& path) {
  std::string reason;
  const std::optional<std::string> text = ReadWholeFile(path, reason);
  if (!text) return LevelFileResult{path, {}, {LevelError{0, 0, "cannot read: " + reason}}};
  return ParseLevelFile(*text, path);
}

// Hands back a copy of all the errors, so each of them counts as a fault and none is treated as a
// mere warning.
std::vector<LevelError> PlayableFaults(const LevelFileResult& result) {
  return result.errors;
}

}  // namespace skarnwell

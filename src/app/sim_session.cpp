/*
 * Plays a script of player actions against the game on a virtual clock and writes one JSON line of
 * state at the start and after each command. Run sets the game up, then repeats the same round:
 * read a line, parse it, perform it, let the game settle, print. Settling runs frames until a hash
 * of the game's state has stayed the same for long enough, so a line shows the outcome of an
 * action and not its middle. A stop time, if set, ends both settling and the script early. Saved
 * values gather between lines and are handed over by Print.
 */
#include "app/sim_session.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/sim_level_loader.h"
#include "app/sim_snapshot.h"
#include "app/sim_widgets.h"
#include "audio/audio_manager.h"
#include "board/energy_source.h"
#include "board/treasure_chest.h"
#include "enemies/enemy_base.h"
#include "hero/hero.h"
#include "input/keyboard_controls.h"
#include "input/user_input.h"
#include "level_ui/ui_game_scene.h"
#include "level_ui/ui_pause_and_game_over.h"
#include "level_ui/ui_skill_selection.h"
#include "platform/audio_system.h"
#include "platform/data_files.h"
#include "platform/event_system.h"
#include "platform/file_path.h"
#include "platform/persistent_store.h"
#include "platform/review_service.h"
#include "platform/text_words.h"
#include "platform/touch_input.h"
#include "progress/save_data.h"
#include "turn/game_logic.h"

namespace skarnwell {

namespace {

constexpr double kSwipeSeconds = 0.1;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr float kSwipeScreenWidths = 0.2f;

// Mixes one value into a running 64-bit hash (FNV-1a over the value's bytes' worth).
void Mix(std::uint64_t& hash, std::uint64_t value) {
  hash ^= value;
  hash *= 1099511628211ull;
}

// The bit pattern is hashed, not a rounded value, so even the smallest movement counts as a
// change. Copying the bytes avoids reading a float through an integer pointer, which the language
// does not allow.
std::uint64_t Bits(float value) {
  std::uint32_t bits = 0;
  static_assert(sizeof(bits) == sizeof(value));
  __builtin_memcpy(&bits, &value, sizeof(bits));
  return bits;
}

// An address tells objects apart only within one process, so a fingerprint must not be printed or
// compared between runs.
std::uint64_t Address(const void* pointer) {
  return reinterpret_cast<std::uintptr_t>(pointer);
}

// Up is positive y. The return after the switch covers values outside the enum.
platform::Vector2 SwipeVector(SimCommand::Direction direction, float length) {
  switch (direction) {
    case SimCommand::Direction::Up:
      return {0, length};
    case SimCommand::Direction::Down:
      return {0, -length};
    case SimCommand::Direction::Left:
      return {-length, 0};
    case SimCommand::Direction::Right:
      return {length, 0};
  }
  return {};
}

// The switch keeps the script's key names independent of how GameKey is ordered. GameKey::Threats
// has no name here, since Hold and Release send it.
GameKey GameKeyOf(SimCommand::KeyName key) {
  switch (key) {
    case SimCommand::KeyName::Up:
      return GameKey::Up;
    case SimCommand::KeyName::Down:
      return GameKey::Down;
    case SimCommand::KeyName::Left:
      return GameKey::Left;
    case SimCommand::KeyName::Right:
      return GameKey::Right;
    case SimCommand::KeyName::Confirm:
      return GameKey::Confirm;
    case SimCommand::KeyName::Back:
      return GameKey::Back;
    case SimCommand::KeyName::Undo:
      return GameKey::Undo;
    case SimCommand::KeyName::Pause:
      return GameKey::Pause;
    case SimCommand::KeyName::Skills:
      return GameKey::Skills;
  }
  return GameKey::Confirm;
}

}  // namespace

// The streams are used for as long as the session runs and must outlive it.
SimSession::SimSession(SimOptions options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

std::optional<LevelSource> SimSession::Levels() {
  const std::string& folder = options_.levelsFolder;
  if (folder.empty()) return GameLevels();
  const platform::FileKind kind = platform::KindOf(folder);
  if (kind == platform::FileKind::Folder) return LevelSource::FromLevelsFolder(folder);
  // A mistyped folder would otherwise read as a game with no level made at all.
  err_ << "skarnwell sim: --levels " << platform::Escaped(folder)
       << (kind == platform::FileKind::Missing ? ": no such folder\n" : ": not a folder\n");
  return std::nullopt;
}

// On false the reason has already been written to `err_`, so Run just returns its exit code.
bool SimSession::SetUp() {
  const std::optional<LevelSource> levels = Levels();
  if (!levels) return false;
  // One session is one run of the game: nothing of an earlier run in this process carries over.
  UserInput::ResetRunState();
  SaveData::ResetRunState();
  AudioManager::ResetRunState();
  platform::PersistentStore& store = engine_.Store();
  if (!options_.saveFile.empty() && !store.Open(options_.saveFile)) {
    // The store says why in the log; progress then stays in memory and the file is untouched.
    for (const auto& line : engine_.Log().Lines()) err_ << "skarnwell sim: " << line.text << "\n";
  }
  // There is no store to rate the game in: a review request only writes to the log.
  engine_.SetReviewService(std::make_unique<platform::DesktopReviewService>(engine_.Log()));
  const bool wholeGame = options_.levelFile.empty();
  // A level on its own gets its progress set up here; the title screen does it for the game.
  if (!wholeGame) SaveData::OnStart(store);
  // The place of this loop matters: after the save file is opened and a single level's progress is
  // set up, so these values win over both, and before the scene loads, so the game starts with
  // them.
  for (const auto& [key, value] : options_.storeSets) store.SetInt(key, value);
  // Set after the loop above so that --set values are not reported as saved by the game, but
  // before the load so that writes made while the scene starts are. A second write to a key
  // replaces the first. The observer keeps `this`, so the session must stay where it is from here
  // on.
  store.SetWriteObserver([this](const std::string& key, int32_t value) { saved_[key] = value; });

  std::string error;
  if (wholeGame ? !LoadGame(engine_, *levels, error)
                : !LoadSimLevel(engine_, options_.levelFile, *levels, error)) {
    err_ << error;
    return false;
  }
  return true;
}

// The first line printed has n 0 and no command: it is the state before the player does anything.
// A failed set-up or a bad script line gives the usage code, and a game that does not settle gives
// the timeout code. Reaching the end of the script or the stop time is a success.
int SimSession::Run(std::istream& commands, const std::string& commandsName) {
  if (!SetUp()) return kExitUsage;
  bool settled = Settle();
  Print(0, nullptr, !settled);
  if (!settled) return kExitTimeout;

  std::string line;
  int lineNumber = 0;
  int n = 0;
  const std::string name = platform::Escaped(commandsName);
  // The stop is tested before the next line is read, so whatever follows it in the script is
  // neither performed nor checked for errors.
  for (LineRead read; !ReachedStop() && (read = ReadScriptLine(commands, line)) != LineRead::End;) {
    ++lineNumber;
    if (read == LineRead::TooLong) {
      err_ << name << ":" << lineNumber << ": longer than " << kMaxScriptLineBytes
           << " characters\n";
      return kExitUsage;
    }
    // A byte-order mark, as editors on some systems write, is not part of the first command.
    if (lineNumber == 1 && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
    std::string error;
    auto command = ParseSimLine(line, error);
    if (!command) {
      if (error.empty()) continue;
      err_ << name << ":" << lineNumber << ": " << error << "\n";
      return kExitUsage;
    }
    Perform(*command);
    // A command that failed this way gets no JSON line.
    if (!performError_.empty()) {
      err_ << name << ":" << lineNumber << ": " << performError_ << "\n";
      return kExitUsage;
    }
    // A wait is not followed by settling, so "wait 0.5" can show an animation halfway. Settling
    // would add time that the script did not ask for.
    settled = command->kind == SimCommand::Kind::Wait || Settle();
    // Printed before the timeout return, so the last line shows the state in which the game got
    // stuck.
    Print(++n, &*command, !settled);
    if (!settled) return kExitTimeout;
  }
  return kExitOk;
}

GameLogic* SimSession::CurrentGameLogic() {
  // Looked up again after every scene load: a replay frees the old level.
  if (gameLogicLoad_ != engine_.Scenes().LoadCount()) {
    gameLogicLoad_ = engine_.Scenes().LoadCount();
    // A null result is kept as well, so a scene without game logic is searched once per load and
    // not on every frame that Settle runs.
    gameLogic_ = engine_.FindComponent<GameLogic>("GameLogic");
  }
  return gameLogic_;
}

// Settle treats two equal results as "nothing happened", so state that is worth waiting for has to
// be mixed in here, or a command could be reported too early. The counts of log lines and sound
// events are included, which means that a new message or sound also starts the quiet time again.
std::uint64_t SimSession::Fingerprint() {
  std::uint64_t hash = 14695981039346656037ull;
  Mix(hash, static_cast<std::uint64_t>(engine_.Scenes().LoadCount()));
  Mix(hash, engine_.Log().Lines().size());
  if (auto* recorder = engine_.Audio().Recorder()) Mix(hash, recorder->Events().size());
  GameLogic* gameLogic = CurrentGameLogic();
  // Menus change what they show, not a level's state.
  if (gameLogic == nullptr) {
    Mix(hash, InterfaceFingerprint(engine_));
    return hash;
  }
  Mix(hash, static_cast<std::uint64_t>(gameLogic->gameState));
  Mix(hash, static_cast<std::uint64_t>(gameLogic->enemiesDefeatedInLevel));
  Mix(hash, gameLogic->goalPedestalActivated);
  Mix(hash, Address(gameLogic->highlightedPosition));
  if (Hero* hero = gameLogic->hero) {
    const platform::Vector3 place = hero->Owner().WorldPosition();
    Mix(hash, Bits(place.x));
    Mix(hash, Bits(place.y));
    Mix(hash, Address(hero->heroPosition));
    Mix(hash, static_cast<std::uint64_t>(hero->heroFacingDirection));
    Mix(hash, static_cast<std::uint64_t>(hero->heroSpecialSkillsEnergyPoints));
    Mix(hash, hero->heroIsAlive);
    Mix(hash, hero->heroTrackedPositions.size());
  }
  for (const auto& entry : gameLogic->enemiesInLevel) {
    // An entry without an enemy adds nothing, so an enemy that goes away changes the hash as well.
    if (const EnemyBase* enemy = entry.enemyBase) {
      Mix(hash, Address(enemy->enemyPosition));
      Mix(hash, enemy->enemyIsAlive);
      Mix(hash, static_cast<std::uint64_t>(enemy->enemyIsStunnedStage));
      Mix(hash, static_cast<std::uint64_t>(enemy->enemyFacingDirection));
    }
  }
  return hash;
}

// A negative stopAt_ means no stop. The small allowance is for time added up frame by frame, which
// can land a hair below the asked value: 4.9999999999 counts as 5.
bool SimSession::ReachedStop() {
  return stopAt_ >= 0 && engine_.GetTime().TimeSinceStart() + 1e-9 >= stopAt_;
}

// Returns true when the game is at rest or the stop time has come, and false after kTimeoutSeconds
// of game time, however long that takes on a real clock. Rest needs both conditions: a quiet spell
// alone may be a pause within a turn, and a game that accepts input may still have something
// moving.
bool SimSession::Settle() {
  const double start = engine_.GetTime().TimeSinceStart();
  double lastChange = start;
  std::uint64_t last = Fingerprint();
  while (engine_.GetTime().TimeSinceStart() - start < kTimeoutSeconds) {
    // Tested before each frame, so a stop that has already come runs no further frames. It counts
    // as settled, so the line carries no timeout mark and Run then leaves its loop.
    if (ReachedStop()) return true;
    engine_.RunFrame();
    const double now = engine_.GetTime().TimeSinceStart();
    const std::uint64_t current = Fingerprint();
    if (current != last) {
      last = current;
      lastChange = now;
    }
    if (now - lastChange + 1e-9 >= kSettleSeconds && GameAcceptsInput(engine_)) return true;
  }
  return false;
}

// The finger starts in the middle of the screen and travels a fifth of the width, in vertical
// swipes too. At 1280x720 it starts at (640, 360), and a swipe up ends at (640, 616). The frames
// run here, so the clock has moved on by the time Settle starts.
void SimSession::Swipe(SimCommand::Direction direction) {
  const auto width = static_cast<float>(engine_.GetScreen().width);
  const platform::Vector2 start{width * 0.5f,
                                static_cast<float>(engine_.GetScreen().height) * 0.5f};
  const platform::Vector2 end = start + SwipeVector(direction, kSwipeScreenWidths * width);
  platform::TouchInput& touch = engine_.Touch();
  const double began = engine_.GetTime().TimeSinceStart();
  // Began and Ended each get a frame of their own, because a phase replaced before a frame has run
  // would not be seen by the game.
  touch.SetTouches({{0, platform::TouchPhase::Began, start}});
  engine_.RunFrame();
  // Leaves room for the Ended frame, so that the whole swipe lasts about kSwipeSeconds. With
  // frames of 0.02 s, one frame goes to Began, three to Moved and the last to Ended, 0.1 s in all.
  // The tiny amount subtracted keeps rounding from adding a fourth move.
  while (engine_.GetTime().TimeSinceStart() - began + platform::VirtualClock::kFrameSeconds <
         kSwipeSeconds - 1e-9) {
    // The share of the swipe time that has passed is also the share of the way covered, so the
    // finger moves at an even speed.
    const auto t = static_cast<float>((engine_.GetTime().TimeSinceStart() - began) / kSwipeSeconds);
    touch.SetTouches({{0, platform::TouchPhase::Moved, start + (end - start) * t}});
    engine_.RunFrame();
  }
  touch.SetTouches({{0, platform::TouchPhase::Ended, end}});
  engine_.RunFrame();
  touch.Clear();
}

// A tap on an interface button: the pointer enters, presses, clicks and lifts off.
void SimSession::PressButton(platform::SceneObject* button) {
  // Lookups give null when the current scene lacks the panel. The command then does nothing, but
  // Run still prints a line for it.
  if (button == nullptr) return;
  platform::EventSystem& events = engine_.Events();
  events.PointerEnter(button);
  events.PointerDown(button);
  events.PointerClick(button);
  events.PointerExit(button);
}

// The cell's input button: child 0, its child 1, its child 0. Found inactive too, since cells
// that are not part of the level (or not offered) are inactive and must simply ignore the tap.
platform::SceneObject* SimSession::CellInputButton(MovePositionsList cell) {
  platform::SceneObject* board = engine_.FindObject("MovingPositions");
  platform::SceneObject* node = board != nullptr ? board->FindChild(Name(cell)) : nullptr;
  for (std::size_t index : {0u, 1u, 0u}) {
    if (node == nullptr) return nullptr;
    node = node->Child(index);
  }
  return node;
}

// Swipes and waits run frames themselves. The other cases hand events or keys to the game and
// leave the frames to the Settle call that follows in Run.
void SimSession::Perform(const SimCommand& command) {
  using Kind = SimCommand::Kind;
  platform::EventSystem& events = engine_.Events();
  // Looked up per command, and only the panel the command needs: taps on the board are the
  // common case and need none.
  const auto hudButton = [this](platform::SceneObject* UIGameScene::*button) {
    auto* hud = engine_.FindComponent<UIGameScene>("UIGameScene");
    return hud != nullptr ? hud->*button : nullptr;
  };
  const auto menuButton = [this](platform::SceneObject* UIPauseAndGameOver::*button) {
    auto* menu = engine_.FindObjectOfType<UIPauseAndGameOver>(true);
    return menu != nullptr ? menu->*button : nullptr;
  };
  switch (command.kind) {
    case Kind::Swipe:
      Swipe(command.direction);
      break;
    case Kind::Tap:
      // As a finger does: down, up, and off the screen, so the next tap on this cell enters it
      // again.
      events.PointerEnter(CellInputButton(command.cell));
      // The button is looked up again for each event, so no pointer is held across a handler that
      // might change the scene.
      events.PointerClick(CellInputButton(command.cell));
      events.PointerExit(CellInputButton(command.cell));
      break;
    case Kind::Point:
      events.PointerEnter(CellInputButton(command.cell));
      break;
    case Kind::Leave:
      if (events.HoveredObject() != nullptr) events.PointerExit(events.HoveredObject());
      break;
    case Kind::Click:
      // A click alone, with no enter or exit, so whatever the pointer hovers over stays as it is.
      events.PointerClick(CellInputButton(command.cell));
      break;
    case Kind::Skills:
      PressButton(hudButton(&UIGameScene::uiSkillSelectionButton));
      break;
    case Kind::Pick:
      if (auto* skills = engine_.FindObjectOfType<UISkillSelection>(true)) {
        platform::SceneObject* buttons[] = {skills->UISSButton01, skills->UISSButton02,
                                            skills->UISSButton03, skills->UISSButton04};
        // Script numbers start at 1, so "pick 1" is buttons[0]. The parser lets only 1 to 4
        // through, and a command built in another way must keep to that range.
        PressButton(buttons[command.number - 1]);
      }
      break;
    case Kind::CloseSkills: {
      auto* skills = engine_.FindObjectOfType<UISkillSelection>(true);
      if (skills != nullptr) PressButton(skills->Owner().FindChild("UISSButtonClose"));
      break;
    }
    case Kind::Cancel:
      PressButton(hudButton(&UIGameScene::uiCancelSkillButton));
      break;
    case Kind::Undo:
      PressButton(hudButton(&UIGameScene::uiUndoButton));
      break;
    case Kind::Pause:
      PressButton(hudButton(&UIGameScene::uiPauseButton));
      break;
    case Kind::Resume:
      PressButton(menuButton(&UIPauseAndGameOver::buttonReturn));
      break;
    case Kind::Replay:
      PressButton(menuButton(&UIPauseAndGameOver::buttonReplay));
      break;
    case Kind::Menu:
      PressButton(menuButton(&UIPauseAndGameOver::buttonQuit));
      break;
    case Kind::Next:
      PressButton(menuButton(&UIPauseAndGameOver::buttonPlayNext));
      break;
    case Kind::Tutorial:
      PressButton(menuButton(&UIPauseAndGameOver::buttonTutorial));
      break;
    case Kind::Key:
      KeyboardControls::HandleKey(engine_, GameKeyOf(command.key));
      break;
    case Kind::Wait: {
      const double now = engine_.GetTime().TimeSinceStart();
      // A wait is cut at the stop time: with a stop at 5 and the clock at 4.2, "wait 3" runs 0.8
      // seconds. The inner max keeps the length from going below zero when a frame has carried the
      // clock just past the stop.
      engine_.RunFor(stopAt_ >= 0 ? std::min(command.seconds, std::max(stopAt_ - now, 0.0))
                                  : command.seconds);
      break;
    }
    case Kind::Press:
      Press(command.name);
      break;
    case Kind::Hold:
      Hold(command.cell);
      break;
    case Kind::Release:
      Release();
      break;
  }
}

// A finger or the pointer pressed down on a cell and resting there, or the threat key held.
void SimSession::Hold(MovePositionsList cell) {
  // Only one thing is held at a time. Holding a second cell first lifts the finger from the old
  // one, with the click that goes with it.
  Release();
  // "hold threats" arrives here with the default cell, which is not a cell on the board.
  if (!IsCell(cell)) {
    KeyboardControls::HandleKey(engine_, GameKey::Threats);
    threatKeyHeld_ = true;
    return;
  }
  platform::EventSystem& events = engine_.Events();
  events.PointerEnter(CellInputButton(cell));
  // No click is sent yet; it comes from Release, and the frames run in between decide how long the
  // press lasted.
  events.PointerDown(CellInputButton(cell));
  heldCell_ = cell;
}

// Lets go of what `hold` holds: the finger lifts on its cell (a tap, unless it rested long
// enough to be a look) and leaves it; the key goes up.
void SimSession::Release() {
  // With nothing held neither test passes and nothing is sent, so Hold can call this every time,
  // and a stray "release" in a script has no effect.
  if (threatKeyHeld_) KeyboardControls::HandleKeyRelease(engine_, GameKey::Threats);
  threatKeyHeld_ = false;
  if (!IsCell(heldCell_)) return;
  platform::EventSystem& events = engine_.Events();
  events.PointerClick(CellInputButton(heldCell_));
  events.PointerExit(CellInputButton(heldCell_));
  heldCell_ = MovePositionsList::MovePointDefault;
}

// A tap on the widget of a named object; an inactive one ignores it, as on screen.
void SimSession::Press(const std::string& name) {
  platform::SceneObject* object = FindObjectAnywhere(engine_, name);
  if (object == nullptr) {
    // Run turns this into an error with the line number and ends the script. A name that is not
    // found is treated as a mistake in the script, while an inactive object is just a tap without
    // effect.
    performError_ = "press: no scene object named " + platform::Quote(name) + " in " +
                    engine_.Scenes().ActiveSceneName();
    return;
  }
  if (object->ActiveInHierarchy()) PressButton(object);
}

// Each call uses up the saved values gathered so far, so it must run once per reported step: a
// second call would show them as empty.
void SimSession::Print(int n, const SimCommand* command, bool timedOut) {
  nlohmann::ordered_json line;
  line["n"] = n;
  line["cmd"] = command != nullptr ? nlohmann::ordered_json(command->text) : nullptr;
  const nlohmann::ordered_json state = SnapshotGame(engine_);
  // The snapshot's fields are copied to the top level, after n and cmd, and ordered_json keeps
  // them in that order in the output.
  for (const auto& [key, value] : state.items()) line[key] = value;
  line["buttons"] = VisibleButtons(engine_);
  line["texts"] = VisibleTexts(engine_);
  line["log"] = engine_.Log().TakeSince(logCursor_);
  auto* recorder = engine_.Audio().Recorder();
  line["sounds"] =
      recorder != nullptr ? recorder->PlayedSince(soundCursor_) : std::vector<std::string>{};
  // The exchange leaves an empty object and not null, so a step that saves nothing prints {}.
  line["saved"] = std::exchange(saved_, nlohmann::ordered_json::object());
  if (timedOut) line["timeout"] = true;
  // Log lines can quote file names with any bytes; JSON must stay UTF-8 and never throw.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
  // Lets a program that drives sim through standard input see each result before it sends the next
  // command.
  out_.flush();
}

int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err) {
  std::string error;
  auto options = ParseSimOptions(args, error);
  if (!options) {
    err << "skarnwell sim: " << error << "\n";
    return kExitUsage;
  }
  // Copied because options is moved into the session below, while the name is still needed to
  // choose the input and to label errors.
  const std::string commandsFile = options->commandsFile;
  std::istringstream script;
  if (!commandsFile.empty() && !OpenScript(commandsFile, script, err)) return kExitUsage;
  SimSession session(std::move(*options), out, err);
  if (commandsFile.empty()) return session.Run(in, "<stdin>");
  return session.Run(script, commandsFile);
}

// The whole script is read before the session starts, so an unreadable file is reported without
// loading the game. On false the message has been written and `script` is unchanged.
bool OpenScript(const std::string& file, std::istringstream& script, std::ostream& err) {
  platform::FileProblem problem;
  std::optional<std::string> text =
      platform::ReadRegularFile(file, platform::kMaxDataFileBytes, problem);
  if (!text) {
    err << platform::Escaped(file) << ": cannot read (" << problem.text << ")\n";
    return false;
  }
  script.str(std::move(*text));
  return true;
}

// Reads by character so that the limit applies while the line grows, not after an endless line has
// filled memory. A last line without a newline still counts: "a" newline "b" gives two lines and
// then End. After TooLong the rest of that line is still unread, so the caller has to stop there,
// as Run does.
LineRead ReadScriptLine(std::istream& in, std::string& line) {
  line.clear();
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    // Tested before the length, so a line of exactly kMaxScriptLineBytes is accepted.
    if (c == '\n') return LineRead::Line;
    if (line.size() == kMaxScriptLineBytes) return LineRead::TooLong;
    line += static_cast<char>(c);
  }
  return line.empty() ? LineRead::End : LineRead::Line;
}

}  // namespace skarnwell

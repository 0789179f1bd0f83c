#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/sim_options.h"
#include "app/sim_script.h"
#include "platform/engine.h"
#include "scenes/level_source.h"

namespace skarnwell {

class GameLogic;

// One run of `skarnwell sim`: a level scene on the virtual clock, driven by script lines, with
// one JSON line of state before the first command and after each one.
class SimSession {
 public:
  static constexpr double kSettleSeconds = 0.5;
  static constexpr double kTimeoutSeconds = 60;

  SimSession(SimOptions options, std::ostream& out, std::ostream& err);

  // Returns the exit code: 0, 2 on a bad level or command, 3 on a timeout.
  int Run(std::istream& commands, const std::string& commandsName);

  platform::Engine& GetEngine() { return engine_; }

  // Ends the run the moment game time reaches `seconds`, wherever the commands are, without
  // waiting for the game to settle (`shot --at`).
  void StopAt(double seconds) { stopAt_ = seconds; }

 private:
  bool SetUp();
  // The levels beside the level file or behind the title screen; nothing, after saying why,
  // when --levels names no folder.
  std::optional<LevelSource> Levels();
  void Perform(const SimCommand& command);
  // Runs frames until the game takes orders again and has stood still for kSettleSeconds.
  bool Settle();
  std::uint64_t Fingerprint();
  GameLogic* CurrentGameLogic();
  void Print(int n, const SimCommand* command, bool timedOut);
  bool ReachedStop();

  void Swipe(SimCommand::Direction direction);
  void Press(const std::string& name);
  void PressButton(platform::SceneObject* button);
  void Hold(MovePositionsList cell);
  void Release();
  platform::SceneObject* CellInputButton(MovePositionsList cell);
  platform::SceneObject* PanelButton(const char* panelObject, int index);

  SimOptions options_;
  std::ostream& out_;
  std::ostream& err_;
  platform::Engine engine_;
  std::string performError_;  // a command that cannot be carried out ends the run
  // What `hold` holds until `release`: a cell pressed, or the threat key.
  MovePositionsList heldCell_ = MovePositionsList::MovePointDefault;
  bool threatKeyHeld_ = false;
  std::size_t logCursor_ = 0;
  std::size_t soundCursor_ = 0;
  nlohmann::ordered_json saved_ = nlohmann::ordered_json::object();
  GameLogic* gameLogic_ = nullptr;
  int gameLogicLoad_ = -1;
  double stopAt_ = -1;  // below 0: no stop
};

// `skarnwell sim ARGS...`
int RunSim(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
           std::ostream& err);

// A script file, read whole into `script`: a folder, a FIFO or a device is refused at once, and
// so is a file far larger than any script. False after saying why on `err`.
bool OpenScript(const std::string& file, std::istringstream& script, std::ostream& err);

// No command comes near this; a longer line is a wrong file, and reading stops there.
inline constexpr std::size_t kMaxScriptLineBytes = 1024;

enum class LineRead { Line, End, TooLong };
// One line without its '\n', never more than kMaxScriptLineBytes kept in memory.
LineRead ReadScriptLine(std::istream& in, std::string& line);

}  // namespace skarnwell

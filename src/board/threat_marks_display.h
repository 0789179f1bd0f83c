#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/behaviour.h"
#include "rules/move_positions_list.h"
#include "rules/rules_level.h"
#include "rules/threat_marks.h"

namespace platform {
class SceneObject;
}

namespace skarnwell {

class GameLogic;

// Shows on the board what the coming enemy phase will do, as the rules kernel foretells it: the
// cells an enemy strikes or walks into, while the player holds a finger or the pointer on that
// enemy; every enemy's cells while the threat key or a shoulder button is held, or all the time
// when the saved option says so. Whenever marks show, the offered cells that would lose the level
// get a skull too.
class ThreatMarksDisplay : public platform::Behaviour {
 public:
  static constexpr std::string_view kObjectName = "ThreatMarks";
  // A press resting this long on an enemy is a look, not a tap: lifting it orders nothing.
  static constexpr double kHoldSeconds = 0.35;

  rules::Level level;
  GameLogic* gameLogic = nullptr;
  // By CellIndex: the marks standing on each cell, inactive until shown.
  std::array<platform::SceneObject*, kBoardCells> threatMarks{};
  std::array<platform::SceneObject*, kBoardCells> deadlyMarks{};
  // The saved option: every enemy's marks all the time.
  bool alwaysShown = false;

  // Scene start: reads the option from the saved progress.
  void Start() override;
  // After the frame's sequences, so the marks match the state the frame ends in: works them out
  // when the board has changed and shows the ones asked for.
  void LateUpdate() override;

  // A press went down on a cell (its enemy's marks show while it rests there).
  void HoldCell(platform::SceneObject* cell);
  // The press ended; true when it rested long enough on an enemy that lifting it is no tap.
  bool ReleaseCell();
  // The threat key or a shoulder button went down (true) or up (false).
  void HoldKey(bool held);

  // The cells marked now, a bit per CellIndex.
  rules::CellSet ShownThreats() const { return shownThreats_; }
  rules::CellSet ShownDeadly() const { return shownDeadly_; }

 private:
  // The player is choosing an order: a step, or a chosen skill's target.
  bool Choosing() const;
  const rules::ThreatMarks& MarksNow();
  int HeldEnemy() const;
  rules::CellSet ThreatsAskedFor(const rules::ThreatMarks& marks) const;
  rules::CellSet OfferedDeadly(const rules::ThreatMarks& marks) const;
  static void Show(const std::array<platform::SceneObject*, kBoardCells>& marks,
                   rules::CellSet cells);

  std::optional<rules::State> computedFor_;
  rules::ThreatMarks marks_;
  rules::State board_;
  platform::SceneObject* heldCell_ = nullptr;
  double heldSince_ = 0;
  bool keyHeld_ = false;
  rules::CellSet shownThreats_ = 0;
  rules::CellSet shownDeadly_ = 0;
};

}  // namespace skarnwell

/*
 * Decides each frame which threat and skull marks stand on the board. The input methods only
 * record what is pressed; LateUpdate turns that into two cell sets, provided the player is
 * choosing an order, and touches the scene only where a set differs from the one shown. The
 * kernel's answer is kept between frames along with the board it was worked out for.
 */
#include "board/threat_marks_display.h"

#include "board/board_state.h"
#include "hero/hero.h"
#include "platform/engine.h"
#include "platform/persistent_store.h"
#include "platform/scene_object.h"
#include "progress/save_data.h"
#include "rules/enemy_lookup.h"
#include "turn/game_logic.h"
#include "turn/game_states.h"

namespace skarnwell {

void ThreatMarksDisplay::Start() {
  alwaysShown = SaveData::StoredValue(GetEngine().Store(), SaveData::threatMarksData) == 1;
}

// Also the null guard for the rest: MarksNow and OfferedDeadly use gameLogic and its hero
// unchecked, so call them only after this returned true.
bool ThreatMarksDisplay::Choosing() const {
  if (gameLogic == nullptr || gameLogic->hero == nullptr || !gameLogic->hero->heroIsAlive) {
    return false;
  }
  return gameLogic->gameState == GameStates::OnHoldState ||
         gameLogic->gameState == GameStates::OnHoldSpecialSkillsState;
}

// The kernel is asked again only when the board has changed since it was last asked.
const rules::ThreatMarks& ThreatMarksDisplay::MarksNow() {
  // Read on every call, even when the marks are still valid, because HeldEnemy looks enemies up in
  // this copy.
  board_ = BoardStateOf(GetEngine(), *gameLogic);
  if (!computedFor_ || !(*computedFor_ == board_)) {
    level.learnedSkills = static_cast<uint8_t>(gameLogic->availableSkills);
    marks_ = rules::ThreatMarksOf(level, board_);
    computedFor_ = board_;
  }
  return marks_;
}

// The living enemy on the cell a press rests on, as the board stood when last read; -1 for none.
int ThreatMarksDisplay::HeldEnemy() const {
  const rules::Cell cell = KernelCellOf(heldCell_);
  if (cell == rules::kNoCell) return -1;
  return rules::EnemyOn(board_, cell);
}

rules::CellSet ThreatMarksDisplay::ThreatsAskedFor(const rules::ThreatMarks& marks) const {
  if (keyHeld_ || alwaysShown) return marks.all;
  const int enemy = HeldEnemy();
  return enemy >= 0 ? marks.byEnemy[enemy] : 0;
}

rules::CellSet ThreatMarksDisplay::OfferedDeadly(const rules::ThreatMarks& marks) const {
  if (gameLogic->gameState == GameStates::OnHoldState) return marks.deadlySteps;
  // Choosing lets just two states through, so here a skill's target is being picked and the chosen
  // skill is the index.
  return marks.deadlyTargets[static_cast<int>(gameLogic->hero->heroSpecialSkill)];
}

void ThreatMarksDisplay::LateUpdate() {
  // Both sets start empty, so marks go out by themselves as soon as the player is no longer
  // choosing.
  rules::CellSet threats = 0;
  rules::CellSet deadly = 0;
  if (Choosing()) {
    const rules::ThreatMarks& marks = MarksNow();
    threats = ThreatsAskedFor(marks);
    // A press on any cell, even one without an enemy, brings up the skulls, while threats need an
    // enemy under it.
    const bool asked = keyHeld_ || alwaysShown || heldCell_ != nullptr;
    if (asked) deadly = OfferedDeadly(marks);
  }
  if (threats != shownThreats_) Show(threatMarks, threats);
  if (deadly != shownDeadly_) Show(deadlyMarks, deadly);
  shownThreats_ = threats;
  shownDeadly_ = deadly;
}

void ThreatMarksDisplay::Show(const std::array<platform::SceneObject*, kBoardCells>& marks,
                              rules::CellSet cells) {
  for (int cell = 0; cell < kBoardCells; ++cell) {
    if (marks[cell] != nullptr) {
      marks[cell]->SetActive(rules::Holds(cells, static_cast<rules::Cell>(cell)));
    }
  }
}

void ThreatMarksDisplay::HoldCell(platform::SceneObject* cell) {
  heldCell_ = cell;
  heldSince_ = GetEngine().GetTime().TimeSinceStart();
}

bool ThreatMarksDisplay::ReleaseCell() {
  if (heldCell_ == nullptr) return false;
  // The enemy must be looked up before heldCell_ is cleared. A press of 0.4 s on an enemy returns
  // true; one of 0.2 s, or any press on an empty cell, returns false.
  const bool looked =
      GetEngine().GetTime().TimeSinceStart() - heldSince_ >= kHoldSeconds && HeldEnemy() >= 0;
  heldCell_ = nullptr;
  return looked;
}

void ThreatMarksDisplay::HoldKey(bool held) {
  keyHeld_ = held;
}

}  // namespace skarnwell

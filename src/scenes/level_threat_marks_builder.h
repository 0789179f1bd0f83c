#pragma once

namespace skarnwell {

struct LevelSceneParts;

// The board's threat marks: a mark of each kind on every cell, hidden, and "ThreatMarks" with
// the rules of the level to foretell the enemy phase from. Needs the cells and the turn engine.
void BuildLevelThreatMarks(const LevelSceneParts& parts);

}  // namespace skarnwell

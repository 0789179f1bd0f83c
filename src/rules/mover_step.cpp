#include "rules/mover_step.h"

#include <array>

#include "rules/enemy_lookup.h"

namespace skarnwell::rules {

namespace {

// Which movers turn back (limited) and which stay put (stuck) this phase, decided line by line
// from where every living enemy stands before anyone moves.
class MoverMapping {
 public:
  MoverMapping(const Level& level, const State& state) : level_(level), state_(state) {
    occupant_.fill(-1);
    for (int i = state.enemyCount - 1; i >= 0; --i) {
      if (state.enemies[i].alive) occupant_[state.enemies[i].cell] = static_cast<int8_t>(i);
    }
  }

  // Rows first, then columns: the flags of a line are seen by the lines after it. A line without a
  // living mover facing along it decides nothing.
  void MapAllLines() {
    uint32_t rows = 0;
    uint32_t columns = 0;
    for (int i = 0; i < state_.enemyCount; ++i) {
      const EnemyState& enemy = state_.enemies[i];
      if (!enemy.alive || !IsMover(i)) continue;
      if (IsVertical(enemy.facing)) {
        columns |= 1u << CellColumn(enemy.cell);
      } else {
        rows |= 1u << CellRow(enemy.cell);
      }
    }
    std::array<Cell, kBoardColumns> line{};
    for (int row = 0; row < kBoardRows; ++row) {
      if (!((rows >> row) & 1u)) continue;
      for (int column = 0; column < kBoardColumns; ++column) line[column] = CellAt(row, column);
      MapLine(line.data(), kBoardColumns, Direction::left, Direction::right);
    }
    for (int column = 0; column < kBoardColumns; ++column) {
      if (!((columns >> column) & 1u)) continue;
      for (int row = 0; row < kBoardRows; ++row) line[row] = CellAt(row, column);
      MapLine(line.data(), kBoardRows, Direction::up, Direction::down);
    }
  }

  bool Limited(int enemy) const { return limited_[enemy]; }
  bool Stuck(int enemy) const { return stuck_[enemy]; }

 private:
  bool IsMover(int enemy) const { return IsMoving(level_.enemies[enemy].type); }
  Direction FacingOf(int enemy) const { return state_.enemies[enemy].facing; }

  // The living enemy on the neighbour cell that way, or -1.
  int Neighbour(Cell cell, Direction direction) const {
    const Cell next = level_.At(cell).Neighbour(direction);
    return next == kNoCell ? -1 : occupant_[next];
  }

  // A walker needs a cell of the level and a connection; a jumper needs no connection, but neither
  // the cell nor the connection may be an obstacle.
  bool Enterable(int enemy, Cell from, Direction direction) const {
    const BoardCell& cell = level_.At(from);
    const Cell next = cell.Neighbour(direction);
    if (next == kNoCell || !level_.At(next).active) return false;
    const auto side = static_cast<int>(direction);
    if (!TraitsOf(level_.enemies[enemy].type).enemyJumps) return cell.connected[side];
    return !level_.At(next).obstacle && !(cell.connected[side] && cell.obstacleConnection[side]);
  }

  bool Blocks(int enemy) const {
    const EnemyState& other = state_.enemies[enemy];
    return other.alive && (!IsMover(enemy) || other.stun > 0 || other.stationed || stuck_[enemy]);
  }

  // Whether the mover on `cell` facing `ahead` must turn back: it cannot enter the cell ahead, or
  // what stands there blocks, comes head on, or goes the same way but must turn back itself.
  bool MustTurnBack(int enemy, Cell cell, Direction ahead) const {
    if (!Enterable(enemy, cell, ahead)) return true;
    const int other = Neighbour(cell, ahead);
    if (other < 0) return false;
    if (Blocks(other)) return true;
    const Direction facing = FacingOf(other);
    if (IsMover(other) && facing == Opposite(ahead)) return true;
    return facing == ahead && limited_[other];
  }

  // Whether a mover that turns back from `ahead` cannot go the other way either.
  bool CannotGoBack(int enemy, Cell cell, Direction ahead) const {
    const Direction behind = Opposite(ahead);
    if (!Enterable(enemy, cell, behind)) return true;
    const int other = Neighbour(cell, behind);
    return other >= 0 && Blocks(other);
  }

  // The mover on the k-th cell of the line facing `facing`, or -1.
  int MoverAt(const Cell* cells, int k, Direction facing) const {
    const Cell cell = cells[k];
    if (!level_.At(cell).active) return -1;
    const int enemy = occupant_[cell];
    return enemy >= 0 && IsMover(enemy) && FacingOf(enemy) == facing ? enemy : -1;
  }

  // Movers facing back are decided from the back end, movers facing forward from the forward end,
  // so the decision spreads along a queue of movers.
  void MapLine(const Cell* cells, int count, Direction back, Direction forward) {
    for (int k = 0; k < count; ++k) {
      const int enemy = MoverAt(cells, k, back);
      if (enemy >= 0 && MustTurnBack(enemy, cells[k], back)) limited_[enemy] = true;
    }
    for (int k = count - 1; k >= 0; --k) {
      const int enemy = MoverAt(cells, k, back);
      if (enemy >= 0 && limited_[enemy] && CannotGoBack(enemy, cells[k], back)) {
        stuck_[enemy] = true;
      }
    }
    for (int k = count - 1; k >= 0; --k) {
      const int enemy = MoverAt(cells, k, forward);
      if (enemy >= 0 && MustTurnBack(enemy, cells[k], forward)) limited_[enemy] = true;
    }
    for (int k = 0; k < count; ++k) {
      const int enemy = MoverAt(cells, k, forward);
      if (enemy >= 0 && limited_[enemy] && CannotGoBack(enemy, cells[k], forward)) {
        stuck_[enemy] = true;
      }
    }
  }

  const Level& level_;
  const State& state_;
  std::array<int8_t, kMaxCells> occupant_{};
  std::array<bool, kMaxCells> limited_{};
  std::array<bool, kMaxCells> stuck_{};
};

// Where every mover is headed this phase: its own cell unless it is free to step.
struct Plan {
  std::array<Cell, kMaxCells> start{};
  std::array<Cell, kMaxCells> target{};
  uint64_t bumpCells = 0;  // bit per cell
};

bool Walks(const Level& level, const EnemyState& enemy, int index) {
  return enemy.alive && IsMoving(level.enemies[index].type) && !enemy.stationed;
}

void FaceTowards(const Level& level, EnemyState& enemy, Cell from, Cell to) {
  for (Direction direction : kDirections) {
    if (from != to && level.At(from).Neighbour(direction) == to) enemy.facing = direction;
  }
}

Plan ChooseSteps(const Level& level, State& state, EventList& events) {
  MoverMapping mapping(level, state);
  mapping.MapAllLines();
  Plan plan;
  for (int i = 0; i < state.enemyCount; ++i) {
    EnemyState& enemy = state.enemies[i];
    plan.start[i] = plan.target[i] = enemy.cell;
    if (!Walks(level, enemy, i) || enemy.stun != 0 || mapping.Stuck(i)) continue;
    if (mapping.Limited(i)) {
      enemy.facing = Opposite(enemy.facing);
      events.Add(EventKind::enemyTurned, static_cast<uint8_t>(i), enemy.cell);
    }
    plan.target[i] = level.At(enemy.cell).Neighbour(enemy.facing);
  }
  return plan;
}

// A cell that two living movers are headed for (one of them may be staying put) is a bump cell.
void FindBumpCells(const Level& level, const State& state, Plan& plan) {
  for (int m = 0; m < state.enemyCount; ++m) {
    if (!Walks(level, state.enemies[m], m)) continue;
    for (int e = 0; e < state.enemyCount; ++e) {
      const bool mover = state.enemies[e].alive && IsMoving(level.enemies[e].type);
      if (e != m && mover && plan.target[e] == plan.target[m]) {
        plan.bumpCells |= uint64_t{1} << plan.target[m];
      }
    }
  }
}

// Sends the enemy back to where it stood at the start of the phase, facing the way it walks.
void SendBack(const Level& level, State& state, const Plan& plan, int enemy, Cell from,
              EventList& events) {
  EnemyState& mover = state.enemies[enemy];
  FaceTowards(level, mover, from, plan.start[enemy]);
  mover.cell = plan.start[enemy];
  events.Add(EventKind::enemyBumped, static_cast<uint8_t>(enemy), from);
}

}  // namespace

int MoversStep(const Level& level, State& state, EventList& events) {
  if (!level.hasMovers) return -1;
  Plan plan = ChooseSteps(level, state, events);
  FindBumpCells(level, state, plan);
  int caught = -1;
  // Movers sent back, in the order they reach their cell again; each is sent back once.
  std::array<int8_t, kMaxCells> sentBack{};
  std::array<bool, kMaxCells> isSentBack{};
  int sentCount = 0;
  for (int i = 0; i < state.enemyCount; ++i) {
    EnemyState& enemy = state.enemies[i];
    if (!Walks(level, enemy, i)) continue;
    if ((plan.bumpCells >> plan.target[i]) & 1u) {
      SendBack(level, state, plan, i, plan.target[i], events);
      sentBack[sentCount++] = static_cast<int8_t>(i);
      isSentBack[i] = true;
    } else if (plan.target[i] != plan.start[i]) {
      enemy.cell = plan.target[i];
      events.Add(EventKind::enemyMoved, static_cast<uint8_t>(i), enemy.cell);
      if (caught < 0 && state.hero.alive && enemy.cell == state.hero.cell) caught = i;
    }
  }
  // A mover coming back onto a cell another has just entered pushes that one back in turn.
  for (int k = 0; k < sentCount; ++k) {
    const Cell home = plan.start[sentBack[k]];
    for (int e = 0; e < state.enemyCount; ++e) {
      if (isSentBack[e] || !Walks(level, state.enemies[e], e) || state.enemies[e].cell != home) {
        continue;
      }
      SendBack(level, state, plan, e, home, events);
      sentBack[sentCount++] = static_cast<int8_t>(e);
      isSentBack[e] = true;
    }
  }
  return caught;
}

}  // namespace skarnwell::rules

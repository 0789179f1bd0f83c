#pragma once

#include <array>
#include <cstdint>

#include "rules/state.h"

namespace skarnwell::rules {

// What happened in a turn, in the order it happened.
enum class EventKind : uint8_t {
  heroMoved,        // cell: where he arrived
  enemyDefeated,    // subject: the enemy
  energyGained,     // subject: the hero's energy after it
  sourceCollected,  // subject: the energy source
  chestCollected,
  goalOpened,
  enemyTurned,   // subject: the enemy (a quarter turn or a turn around)
  stunChanged,   // subject: the enemy
  heroDefeated,  // subject: the enemy that did it; cause says how
  levelWon,
};

enum class DefeatCause : uint8_t { none, walkedIntoFacingEnemy, struck, burned };

struct Event {
  EventKind kind = EventKind::heroMoved;
  uint8_t subject = 0;
  Cell cell = kNoCell;
  DefeatCause cause = DefeatCause::none;

  bool operator==(const Event&) const = default;
};

class EventList {
 public:
  // A turn has at most a handful of hero events and two per enemy.
  static constexpr int kCapacity = 16 + 2 * kMaxCells;

  void Add(Event event) {
    if (count_ < kCapacity) events_[count_++] = event;
  }
  int Size() const { return count_; }
  const Event& operator[](int i) const { return events_[i]; }
  const Event* begin() const { return events_.data(); }
  const Event* end() const { return events_.data() + count_; }

 private:
  std::array<Event, kCapacity> events_;
  int count_ = 0;
};

}  // namespace skarnwell::rules

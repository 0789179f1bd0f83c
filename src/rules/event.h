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
  heroPorted,         // cell: the portal end he came out of
  enemyMoved,         // subject: the enemy; cell: where it arrived
  enemyBumped,        // subject: the enemy; cell: where it clashed or was pushed from
  projectileFired,    // subject: the shooter; cell: the shooter's cell
  projectileArrived,  // subject: the shooter; cell: the hero's cell
  skillUsed,          // subject: the hero's energy after paying; cell: the target
  sparkLaid,          // cell: where the stun spark lies
};

// `caught`: a mover ended its step on him; `shot`: a projectile reached him.
enum class DefeatCause : uint8_t { none, walkedIntoFacingEnemy, struck, burned, caught, shot };

// Plain, so a turn's list costs nothing until events are added.
struct Event {
  EventKind kind;
  uint8_t subject;  // the enemy or source, or the hero's energy
  Cell cell;        // kNoCell when the event has no cell
  DefeatCause cause;

  bool operator==(const Event&) const = default;
};

class EventList {
 public:
  // A turn has at most a handful of hero events and four per enemy (stun, turn, move, bump).
  static constexpr int kCapacity = 16 + 4 * kMaxCells;

  // Written out so that even a value-initialised list leaves its slots unwritten.
  EventList() {}

  void Add(EventKind kind, uint8_t subject = 0, Cell cell = kNoCell,
           DefeatCause cause = DefeatCause::none) {
    if (count_ < kCapacity) events_[count_++] = Event{kind, subject, cell, cause};
  }
  int Size() const { return count_; }
  const Event& operator[](int i) const { return events_[i]; }
  const Event* begin() const { return events_.data(); }
  const Event* end() const { return events_.data() + count_; }

 private:
  std::array<Event, kCapacity> events_;
  int count_ = 0;
};

// The enemy that defeated the hero in `events`, or -1 when none did.
inline int DefeatedBy(const EventList& events) {
  for (const Event& event : events) {
    if (event.kind == EventKind::heroDefeated) return event.subject;
  }
  return -1;
}

}  // namespace skarnwell::rules

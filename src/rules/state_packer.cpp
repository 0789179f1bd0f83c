/*
 * Writes a state as a run of bit fields with no gaps and reads it back. The constructor works out
 * the word count from the level's enemy and source counts, and Pack and Unpack then move a bit
 * cursor through exactly that many words. Nothing in the words labels a field, so both must visit
 * the same fields in the same order with the same widths, and the width constants must add up to
 * the same total.
 */
#include "rules/state_packer.h"

#include <algorithm>

namespace skarnwell::rules {

namespace {

constexpr int kCellBits = 6;  // 45 cells, and 63 for none
constexpr uint64_t kNoCellCode = 63;
constexpr int kHeroBits = kCellBits + 2 + 1 + 3 + kCellBits;
constexpr int kEnemyBits = kCellBits + 2 + 1 + 2 + 1;
constexpr int kLevelBits = 1 + kCellBits + 2 + 6 + 1 + 3;

class BitWriter {
 public:
  // Put only ORs bits in, so the words must start at zero. The unused tail stays zero too, which
  // lets equal states compare equal word by word.
  explicit BitWriter(std::span<uint64_t> out) : out_(out) { std::fill(out.begin(), out.end(), 0); }
  // The value must fit in `bits`, as nothing masks it here and any excess would run into the next
  // field.
  void Put(uint64_t value, int bits) {
    out_[at_ / 64] |= value << (at_ % 64);
    // A field may straddle two words: 6 bits at position 62 leave 2 in this word and put the other
    // 4 at the bottom of the next. At the start of a word the test fails for these short fields,
    // which also avoids an undefined shift by 64.
    if (at_ % 64 + bits > 64) out_[at_ / 64 + 1] |= value >> (64 - at_ % 64);
    at_ += bits;
  }
  void PutCell(Cell cell) { Put(cell == kNoCell ? kNoCellCode : cell, kCellBits); }

 private:
  std::span<uint64_t> out_;
  int at_ = 0;
};

class BitReader {
 public:
  explicit BitReader(std::span<const uint64_t> in) : in_(in) {}
  uint64_t Get(int bits) {
    uint64_t value = in_[at_ / 64] >> (at_ % 64);
    if (at_ % 64 + bits > 64) value |= in_[at_ / 64 + 1] << (64 - at_ % 64);
    at_ += bits;
    // The mask drops the later fields that came along with the shifted word; `bits` must stay
    // below 64 for the shift to be defined.
    return value & ((uint64_t{1} << bits) - 1);
  }
  Cell GetCell() {
    const uint64_t code = Get(kCellBits);
    return code == kNoCellCode ? kNoCell : static_cast<Cell>(code);
  }

 private:
  std::span<const uint64_t> in_;
  int at_ = 0;
};

}  // namespace

StatePacker::StatePacker(const Level& level)
    : enemyCount_(level.enemyCount), sourceCount_(level.sourceCount) {
  // With 3 enemies and 2 sources this is 18 + 36 + 2 + 19 = 75 bits, which rounds up to 2 words.
  const int bits = kHeroBits + kEnemyBits * enemyCount_ + sourceCount_ + kLevelBits;
  words_ = std::min((bits + 63) / 64, kMaxWords);
}

void StatePacker::Pack(const State& state, std::span<uint64_t> out) const {
  BitWriter writer(out.first(words_));
  const HeroState& hero = state.hero;
  writer.PutCell(hero.cell);
  writer.Put(static_cast<uint64_t>(hero.energy), 2);
  writer.Put(hero.alive, 1);
  writer.Put(static_cast<uint64_t>(hero.skill), 3);
  writer.PutCell(hero.spark);
  for (int i = 0; i < enemyCount_; ++i) {
    const EnemyState& enemy = state.enemies[i];
    writer.PutCell(enemy.cell);
    writer.Put(static_cast<uint64_t>(enemy.facing), 2);
    writer.Put(enemy.alive, 1);
    writer.Put(static_cast<uint64_t>(enemy.stun), 2);
    writer.Put(enemy.stationed, 1);
  }
  for (int i = 0; i < sourceCount_; ++i) writer.Put(state.SourceCollected(i), 1);
  writer.Put(state.chest, 1);
  writer.PutCell(state.projectile.cell);
  writer.Put(static_cast<uint64_t>(state.projectile.heading), 2);
  writer.Put(static_cast<uint64_t>(state.defeated), 6);
  writer.Put(state.goalOpen, 1);
  writer.Put(static_cast<uint64_t>(state.outcome), 3);
}

State StatePacker::Unpack(std::span<const uint64_t> in, int16_t turn) const {
  BitReader reader(in.first(words_));
  State state;
  HeroState& hero = state.hero;
  hero.cell = reader.GetCell();
  hero.energy = static_cast<int8_t>(reader.Get(2));
  hero.alive = reader.Get(1) != 0;
  hero.skill = static_cast<HeroSpecialSkillsList>(reader.Get(3));
  hero.spark = reader.GetCell();
  state.enemyCount = static_cast<uint8_t>(enemyCount_);
  for (int i = 0; i < enemyCount_; ++i) {
    EnemyState& enemy = state.enemies[i];
    enemy.cell = reader.GetCell();
    enemy.facing = static_cast<Direction>(reader.Get(2));
    enemy.alive = reader.Get(1) != 0;
    enemy.stun = static_cast<int8_t>(reader.Get(2));
    enemy.stationed = reader.Get(1) != 0;
  }
  // Bits are ORed in one by one, so this relies on a fresh State having no source collected.
  for (int i = 0; i < sourceCount_; ++i) state.sourcesCollected |= reader.Get(1) << i;
  state.chest = reader.Get(1) != 0;
  state.projectile.cell = reader.GetCell();
  state.projectile.heading = static_cast<Direction>(reader.Get(2));
  state.defeated = static_cast<int16_t>(reader.Get(6));
  state.goalOpen = reader.Get(1) != 0;
  state.outcome = static_cast<Outcome>(reader.Get(3));
  state.turn = turn;
  return state;
}

}  // namespace skarnwell::rules

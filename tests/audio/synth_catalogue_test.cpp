/*
 * Renders the game's sound effects from their definition file and checks the samples against the
 * catalogue that the audio manager uses. The suite shares one bank, loaded before its first test,
 * and compares length, loudness, loop joins and endings, as well as how much the sounds differ
 * from one another. Two separate tests use banks of their own to cover failed and repeated
 * loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "audio/sound_catalogue.h"
#include "audio/synth/sound_bank.h"
#include "audio/synth/wav_writer.h"

namespace skarnwell {
namespace {

constexpr float kMinRms = 0.01f;
// The same ceiling that the sound parser sets for a definition's volume.
constexpr float kMaxPeak = 0.9f;
constexpr float kNearZero = 0.02f;

struct Expected {
  std::string name;
  float length;
  bool loop;
};

// Joins the three catalogue tables into one list. The loop flag comes from the table an entry
// stands in, so the tests can compare it with the flag in the definition file.
std::vector<Expected> CatalogueSounds() {
  std::vector<Expected> sounds;
  for (const auto& s : kOneShotSounds) sounds.push_back({std::string(s.name), s.length, false});
  for (const auto& s : kSoundsOnce) sounds.push_back({std::string(s.name), s.length, false});
  for (const auto& s : kSoundLoops) sounds.push_back({std::string(s.name), s.length, true});
  return sounds;
}

// Loading and rendering every sound once per test binary keeps the suite fast.
class SoundBankCatalogue : public ::testing::Test {
 protected:
  // The bank is static because gtest builds a new fixture object for each test. A failed load does
  // not stop the suite here; loaded_ and errors_ keep the outcome for a test to report.
  static void SetUpTestSuite() {
    bank_ = new SoundBank;
    loaded_ = bank_->Load(SKARNWELL_DATA_DIR "/sounds/effects.txt", errors_);
    if (const char* folder = std::getenv("SKARNWELL_WAV_DIR")) WriteAll(folder);
  }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }

  // For listening: SKARNWELL_WAV_DIR=/tmp/sounds ./skarnwell_tests --gtest_filter='SoundBank*'
  static void WriteAll(const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (const std::string& name : bank_->Names()) {
      WriteWav(folder + "/" + name + ".wav", *bank_->Render(name));
    }
  }

  static SoundBank* bank_;
  static bool loaded_;
  static std::vector<std::string> errors_;
};

SoundBank* SoundBankCatalogue::bank_ = nullptr;
bool SoundBankCatalogue::loaded_ = false;
std::vector<std::string> SoundBankCatalogue::errors_;

TEST_F(SoundBankCatalogue, TheGameFileLoadsCleanly) {
  EXPECT_TRUE(loaded_);
  // Comparing with an empty list, rather than calling empty(), makes a failure print the messages
  // themselves.
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(SoundBankCatalogue, EveryCatalogueSoundIsAudibleUnclippedAndOfItsClipLength) {
  for (const Expected& sound : CatalogueSounds()) {
    SCOPED_TRACE(sound.name);
    const PcmBuffer* buffer = bank_->Render(sound.name);
    ASSERT_NE(buffer, nullptr);
    // The catalogue gives seconds and the buffer counts frames, so a sound of 0.5 s needs half of
    // kSampleRate frames. One frame of tolerance absorbs rounding.
    const auto expected = static_cast<double>(sound.length) * PcmBuffer::kSampleRate;
    EXPECT_NEAR(static_cast<double>(buffer->FrameCount()), expected, 1.0);
    EXPECT_GT(buffer->Rms(), kMinRms);
    EXPECT_LE(buffer->Peak(), kMaxPeak);
  }
}

// The flag is kept twice, in the definition file and through the catalogue table; this fails when
// the two disagree.
TEST_F(SoundBankCatalogue, LoopsAreMarkedSoAndOneShotsAreNot) {
  for (const Expected& sound : CatalogueSounds()) {
    const SoundDefinition* definition = bank_->Find(sound.name);
    ASSERT_NE(definition, nullptr) << sound.name;
    EXPECT_EQ(definition->loop, sound.loop) << sound.name;
  }
}

TEST_F(SoundBankCatalogue, LoopsStartAndEndNearZeroAndJoinWithoutAStep) {
  for (const auto& loop : kSoundLoops) {
    SCOPED_TRACE(std::string(loop.name));
    const auto& samples = bank_->Render(std::string(loop.name))->Samples();
    ASSERT_FALSE(samples.empty());
    EXPECT_LT(std::fabs(samples.front()), kNearZero);
    EXPECT_LT(std::fabs(samples.back()), kNearZero);
    // The join must be no bigger a step than the loop takes anywhere else.
    float largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
      largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
    }
    EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep);
  }
}

TEST_F(SoundBankCatalogue, OneShotsFadeToSilence) {
  for (const Expected& sound : CatalogueSounds()) {
    if (sound.loop) continue;
    // A one-shot that stops well away from zero ends in a click, so this limit is much tighter
    // than the 0.02 allowed at a loop's ends.
    EXPECT_LT(std::fabs(bank_->Render(sound.name)->Samples().back()), 1e-3f) << sound.name;
  }
}

// Mean absolute difference over the frames that both buffers have; the tail of the longer one is
// ignored. Neither buffer may be empty, as the sum is divided by the shared length.
float MeanDifference(const PcmBuffer& a, const PcmBuffer& b) {
  const std::size_t n = std::min(a.FrameCount(), b.FrameCount());
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += std::fabs(a.Samples()[i] - b.Samples()[i]);
  return static_cast<float>(sum / static_cast<double>(n));
}

TEST_F(SoundBankCatalogue, NoTwoSoundsSoundTheSame) {
  const auto sounds = CatalogueSounds();
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    // Starting after i compares each pair once and keeps a sound from being compared with itself.
    for (std::size_t j = i + 1; j < sounds.size(); ++j) {
      EXPECT_GT(MeanDifference(*bank_->Render(sounds[i].name), *bank_->Render(sounds[j].name)),
                0.005f)
          << sounds[i].name << " and " << sounds[j].name;
    }
  }
}

TEST_F(SoundBankCatalogue, RendersOnceAndKnowsNothingElse) {
  // Equal pointers show that the second call returned the stored buffer instead of rendering
  // again. The name below differs by one letter and must not match.
  EXPECT_EQ(bank_->Render("Hero_Move"), bank_->Render("Hero_Move"));
  EXPECT_EQ(bank_->Render("Hero_Moves"), nullptr);
}

TEST(SoundBankLoad, AMissingFileIsReportedAndAddsNothing) {
  SoundBank bank;
  std::vector<std::string> errors;
  EXPECT_FALSE(bank.Load("/nonexistent/effects.txt", errors));
  EXPECT_EQ(errors, std::vector<std::string>{"/nonexistent/effects.txt:1: cannot read the file"});
  EXPECT_TRUE(bank.Names().empty());
}

TEST(SoundBankLoad, ASecondFileMayNotRedefineASound) {
  SoundBank bank;
  std::vector<std::string> errors;
  const std::string path = SKARNWELL_DATA_DIR "/sounds/effects.txt";
  ASSERT_TRUE(bank.Load(path, errors));
  // Loading the same file again clashes on its names. The checks below search for parts of the
  // message, since the full path depends on the build's data folder.
  EXPECT_FALSE(bank.Load(path, errors));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors[0].find("effects.txt:"), std::string::npos);
  EXPECT_NE(errors[0].find("is already loaded"), std::string::npos);
}

}  // namespace
}  // namespace skarnwell

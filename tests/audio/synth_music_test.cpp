/*
 * Renders the game's music from its song files and checks it against the catalogue: clip length,
 * loudness, silent ends, and tracks that differ from one another. A shared bank is loaded and
 * rendered before the suite's first test, because rendering is slow. Later tests take a song from
 * that bank and show that whole, block-wise and sliced rendering give identical samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "audio/sound_catalogue.h"
#include "audio/synth/music_bank.h"
#include "audio/synth/song_renderer.h"
#include "audio/synth/wav_writer.h"

namespace skarnwell {
namespace {

// Each track renders once per test binary: 60 s of music is not free.
class MusicBankCatalogue : public ::testing::Test {
 protected:
  // Rendering here puts the cost in one place. A track that cannot be rendered gives a null buffer
  // and is skipped when writing WAV files, so that the tests report it rather than the setup
  // crashing.
  static void SetUpTestSuite() {
    bank_ = new MusicBank;
    loaded_ = bank_->LoadFolder(SKARNWELL_DATA_DIR "/music", errors_);
    const char* folder = std::getenv("SKARNWELL_WAV_DIR");
    for (const auto& track : kMusicTracks) {
      const PcmBuffer* buffer = bank_->Render(std::string(track.name));
      if (folder && buffer)
        WriteWav(std::string(folder) + "/" + std::string(track.name) + ".wav", *buffer);
    }
  }
  static void TearDownTestSuite() {
    delete bank_;
    bank_ = nullptr;
  }

  static MusicBank* bank_;
  static bool loaded_;
  static std::vector<std::string> errors_;
};

MusicBank* MusicBankCatalogue::bank_ = nullptr;
bool MusicBankCatalogue::loaded_ = false;
std::vector<std::string> MusicBankCatalogue::errors_;

TEST_F(MusicBankCatalogue, TheGameFolderLoadsCleanly) {
  EXPECT_TRUE(loaded_);
  EXPECT_EQ(errors_, std::vector<std::string>{});
}

TEST_F(MusicBankCatalogue, EveryTrackIsAudibleUnclippedAndOfItsClipLength) {
  for (const auto& track : kMusicTracks) {
    SCOPED_TRACE(std::string(track.name));
    const PcmBuffer* buffer = bank_->Render(std::string(track.name));
    ASSERT_NE(buffer, nullptr);
    // Seconds times sample rate gives the expected frames, so a 60 s track needs 60 times
    // kSampleRate, give or take one frame for rounding.
    EXPECT_NEAR(static_cast<double>(buffer->FrameCount()),
                static_cast<double>(track.length) * PcmBuffer::kSampleRate, 1.0);
    // Music has to be louder on average than a sound effect, whose lower limit is 0.01.
    EXPECT_GT(buffer->Rms(), 0.03f);
    EXPECT_LE(buffer->Peak(), 0.9f);
    // The slots overlap copies of a track, so each must fade in and out rather than click.
    EXPECT_LT(std::fabs(buffer->Samples().front()), 1e-3f);
    EXPECT_LT(std::fabs(buffer->Samples().back()), 1e-3f);
  }
}

TEST_F(MusicBankCatalogue, TheTracksAreDifferentPieces) {
  for (std::size_t i = 0; i < kMusicTracks.size(); ++i) {
    for (std::size_t j = i + 1; j < kMusicTracks.size(); ++j) {
      const auto& a = bank_->Render(std::string(kMusicTracks[i].name))->Samples();
      const auto& b = bank_->Render(std::string(kMusicTracks[j].name))->Samples();
      double difference = 0;
      // Adds up absolute differences, since signed ones could cancel out, and stops at the shorter
      // track to stay within both buffers.
      for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k)
        difference += std::fabs(a[k] - b[k]);
      EXPECT_GT(difference / static_cast<double>(a.size()), 0.01)
          << kMusicTracks[i].name << " and " << kMusicTracks[j].name;
    }
  }
}

TEST(MusicBankLoad, RefusesABadFileAndKeepsItsName) {
  MusicBank bank;
  std::vector<std::string> errors;
  EXPECT_FALSE(bank.Load(SKARNWELL_TEST_DATA_DIR "/audio/no_such_song.txt", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no_such_song.txt:1: cannot read the file"), std::string::npos);
  // The failed file must leave nothing behind under its name, so asking for it gives null rather
  // than an empty buffer.
  EXPECT_EQ(bank.Render("no_such_song"), nullptr);
}

}  // namespace
}  // namespace skarnwell

namespace skarnwell {
namespace {

// Block by block or at once, a track is the same samples: the blocks only bound the memory.
TEST_F(MusicBankCatalogue, BlocksOfAnySizeMakeTheSameTrack) {
  ASSERT_TRUE(loaded_);
  const Song* song = bank_->Find(std::string(kMusicTracks[0].name));
  ASSERT_NE(song, nullptr);
  // Both renderings get the same argument, 7, so any difference comes from the way the track is
  // divided. The comparison at the end is exact, with no tolerance, so state carried from block to
  // block must not drift at all.
  const std::vector<float> whole = SongRenderer(*song).Render(7).Samples();
  std::vector<float> blocks;
  std::size_t calls = 0;
  SongRenderer(*song).RenderBlocks(7, 1000, [&](const float* samples, std::size_t count) {
    EXPECT_LE(count, 1000u);
    ++calls;
    blocks.insert(blocks.end(), samples, samples + count);
  });
  // Rounds up, because the last block may be short: 2500 samples would take three calls, of 1000,
  // 1000 and 500.
  EXPECT_EQ(calls, (whole.size() + 999) / 1000);
  EXPECT_EQ(blocks, whole);
}

// Stepped by a frame loop in uneven slices, with the renderer long gone, the track is the same.
TEST_F(MusicBankCatalogue, SlicesSteppedOneAtATimeMakeTheSameTrack) {
  ASSERT_TRUE(loaded_);
  const Song* song = bank_->Find(std::string(kMusicTracks[0].name));
  ASSERT_NE(song, nullptr);
  const std::vector<float> whole = SongRenderer(*song).Render(7).Samples();
  // The renderer is a temporary that is destroyed at the end of this statement, so the slices must
  // carry what they need themselves. The song stays alive in the bank.
  SongRenderer::Slices slices = SongRenderer(*song).StartSlices(7);
  EXPECT_EQ(slices.TotalFrames(), whole.size());
  std::vector<float> stepped;
  const auto keep = [&](const float* samples, std::size_t count) {
    stepped.insert(stepped.end(), samples, samples + count);
  };
  for (std::size_t step = 0; !slices.Done(); ++step) {
    // Requests run 1, 4410, 8820, 1, 17640 and so on: single frames between growing slices, so
    // that boundaries fall at irregular places. The last request may ask for more than is left,
    // and FramesDone must still match what was delivered.
    slices.Next(step % 3 == 0 ? 1 : 4410 * step, keep);
    EXPECT_EQ(slices.FramesDone(), stepped.size());
  }
  slices.Next(100, keep);  // nothing more once done
  EXPECT_EQ(stepped, whole);
}

}  // namespace
}  // namespace skarnwell

/*
 * Feeds short texts to the sound and music parsers and checks both what they refuse and what they
 * read. The refusals are tables of broken inputs, each paired with the exact first message,
 * including the line number. Shared text fragments supply the valid remainder, so their line
 * counts determine the expected numbers: adding a line to a fragment shifts many of them. One test
 * per parser then reads a valid text and checks the resulting values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/synth/music_parser.h"
#include "audio/synth/sound_parser.h"

namespace skarnwell {
namespace {

// One broken input and the message it must cause. Only the first error is compared, so a parser
// may report further ones after it.
struct BadFile {
  const char* what;
  std::string text;
  std::string error;  // the first error reported
};

// gtest finds this function through the type's namespace and uses it to print the parameter, so a
// failing case shows its short description.
void PrintTo(const BadFile& bad, std::ostream* out) {
  *out << bad.what;
}

// A sound block around `body`: the body's first line is line 2 of the file.
std::string Sound(const std::string& body) {
  return "sound A\n" + body + "end\n";
}

const std::string kTone = "  length 0.5\n  pitch 440\n";

class SynthSoundParserRefuses : public ::testing::TestWithParam<BadFile> {};

// "bad.txt" is only a label for the messages; the text comes from the parameter and no file is
// opened.
TEST_P(SynthSoundParserRefuses, WithFileAndLine) {
  std::vector<std::string> errors;
  EXPECT_FALSE(SoundParser("bad.txt", errors).Parse(GetParam().text).has_value());
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0], GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    SynthBadSoundFiles, SynthSoundParserRefuses,
    ::testing::Values(
        BadFile{"key outside a block", "# effects\n\nlength 1\n",
                "bad.txt:3: 'length' outside a sound block"},
        BadFile{"no end", "sound A\n  length 1\n  pitch 440\n",
                "bad.txt:3: sound 'A' has no 'end'"},
        BadFile{"a new block before end", "sound A\n" + kTone + "sound B\n" + kTone + "end\n",
                "bad.txt:4: sound 'A' has no 'end'"},
        BadFile{"stray end", "end\n", "bad.txt:1: 'end' without a sound"},
        BadFile{"nameless sound", "sound\nend\n", "bad.txt:1: 'sound' needs exactly one name"},
        BadFile{"twice", Sound(kTone) + Sound(kTone), "bad.txt:5: sound 'A' is defined twice"},
        BadFile{"unknown key", Sound(kTone + "  reverb 1\n"), "bad.txt:4: unknown key 'reverb'"},
        BadFile{"unknown wave", Sound(kTone + "  wave wobble\n"),
                "bad.txt:4: unknown wave 'wobble'"},
        BadFile{"duty on a sine", Sound(kTone + "  wave sine 0.3\n"),
                "bad.txt:4: only a square wave takes a duty"},
        BadFile{"duty of one", Sound(kTone + "  wave square 1\n"),
                "bad.txt:4: duty must be between 0 and 1"},
        BadFile{"too loud", Sound(kTone + "  volume 1.2\n"),
                "bad.txt:4: volume must be above 0 and at most 0.9"},
        BadFile{"silent", Sound(kTone + "  volume 0\n"),
                "bad.txt:4: volume must be above 0 and at most 0.9"},
        BadFile{"short envelope", Sound(kTone + "  envelope 0.1 0.1 0.5\n"),
                "bad.txt:4: 'envelope' needs 4 number(s)"},
        BadFile{"sustain above one", Sound(kTone + "  envelope 0.1 0.1 1.5 0.1\n"),
                "bad.txt:4: envelope sustain must be between 0 and 1"},
        BadFile{"clicking release", Sound(kTone + "  envelope 0.1 0.1 0.5 0\n"),
                "bad.txt:4: envelope release must be at least 0.002 s"},
        BadFile{"envelope too long", Sound(kTone + "  envelope 0.2 0.2 0.5 0.2\n"),
                "bad.txt:5: sound 'A': envelope is longer than the sound"},
        BadFile{"unknown note", Sound("  length 0.5\n  notes C4 H4\n"),
                "bad.txt:3: unknown note 'H4'"},
        BadFile{"inaudible pitch", Sound("  length 0.5\n  pitch 5\n"),
                "bad.txt:3: pitch must be between 20 and 12000 Hz"},
        BadFile{"pitch word", Sound("  length 0.5\n  pitch high\n"),
                "bad.txt:3: 'pitch' needs a start and an optional end frequency in Hz"},
        BadFile{"length with a unit", Sound("  length 1s\n  pitch 440\n"),
                "bad.txt:2: 'length' needs seconds above 0 and at most 10"},
        BadFile{"no length", Sound("  pitch 440\n"), "bad.txt:3: sound 'A': needs a 'length'"},
        BadFile{"no pitch", Sound("  length 0.5\n"),
                "bad.txt:3: sound 'A': needs 'pitch' or 'notes'"},
        BadFile{"pitched noise", Sound(kTone + "  wave noise\n"),
                "bad.txt:5: sound 'A': a noise wave has no pitch"},
        BadFile{"loop with a value", Sound(kTone + "  loop yes\n"),
                "bad.txt:4: 'loop' takes no values"},
        BadFile{"vibrato too fast", Sound(kTone + "  vibrato 80 0.1\n"),
                "bad.txt:4: 'vibrato' rate must be between 0 and 50 Hz"},
        BadFile{"noise mix above one", Sound(kTone + "  noise 2\n"),
                "bad.txt:4: noise mix must be between 0 and 1"}));

// Puts the optional keys into one block, so a key that overwrites another's value shows up. The
// text also holds a comment after the name and one straight after the notes.
TEST(SynthSoundParser, ReadsEveryKeyOfABlock) {
  std::vector<std::string> errors;
  const auto sounds =
      SoundParser("good.txt", errors)
          .Parse(
              "sound Chime   # the test\n"
              "  length 0.75\n  loop\n  wave square 0.25\n  notes A4 A#4 A5 #the top\n"
              "  envelope 0.01 0.02 0.5 0.1\n  vibrato 5 0.01\n  tremolo 2 0.3\n"
              "  noise 0.2\n  lowpass 2000\n  volume 0.4\nend\n");
  // Prints the parser's messages if the text is refused, and stops before the result is
  // dereferenced.
  ASSERT_TRUE(sounds.has_value()) << ::testing::PrintToString(errors);
  ASSERT_EQ(sounds->size(), 1u);
  const SoundDefinition& s = sounds->front();
  EXPECT_EQ(s.name, "Chime");
  EXPECT_FLOAT_EQ(s.length, 0.75f);
  EXPECT_TRUE(s.loop);
  EXPECT_EQ(s.voice.wave, Waveform::Square);
  EXPECT_FLOAT_EQ(s.voice.duty, 0.25f);
  // A sharp stays part of its note; only a `#` that begins a word starts a comment.
  ASSERT_EQ(s.pitch.stepsHz.size(), 3u);
  // A#4 is one semitone above A4: 440 times the twelfth root of 2 is about 466.16 Hz. A5 is an
  // octave above A4, hence 880 Hz.
  EXPECT_NEAR(s.pitch.stepsHz[1], 466.16, 0.01);
  EXPECT_NEAR(s.pitch.stepsHz[2], 880, 0.01);
  EXPECT_FLOAT_EQ(s.voice.envelope.release, 0.1f);
  EXPECT_FLOAT_EQ(s.voice.tremoloDepth, 0.3f);
  EXPECT_FLOAT_EQ(s.voice.noiseMix, 0.2f);
  EXPECT_FLOAT_EQ(s.voice.lowpassHz, 2000);
  EXPECT_FLOAT_EQ(s.voice.volume, 0.4f);
}

// A valid song with one instrument; the cases below break one thing each.
const std::string kHead = "tempo 120\nlength 4\n";
const std::string kInstrument = "instrument bell\n  wave sine\n  volume 0.5\nend\n";
// A note without a number lasts one beat, so C4, E4:2 and the rest r make 1 + 2 + 1 = 4 beats. The
// length comparison between voices relies on this sum.
const std::string kVoice = "voice bell\n  C4 E4:2 r\nend\n";

class SynthMusicParserRefuses : public ::testing::TestWithParam<BadFile> {};

// Works like the sound parser's check: the result must be empty and the first message must match
// in full.
TEST_P(SynthMusicParserRefuses, WithFileAndLine) {
  std::vector<std::string> errors;
  EXPECT_FALSE(MusicParser("song.txt", errors).Parse(GetParam().text).has_value());
  ASSERT_FALSE(errors.empty());
  EXPECT_EQ(errors[0], GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    SynthBadMusicFiles, SynthMusicParserRefuses,
    ::testing::Values(
        BadFile{"no tempo", "length 4\n" + kInstrument + kVoice, "song.txt:8: needs a 'tempo'"},
        BadFile{"no length", "tempo 90\n" + kInstrument + kVoice, "song.txt:8: needs a 'length'"},
        BadFile{"tempo too fast", "tempo 500\nlength 4\n" + kInstrument + kVoice,
                "song.txt:1: tempo must be 20 to 300 bpm"},
        BadFile{"unknown key", kHead + "swing 0.6\n" + kInstrument + kVoice,
                "song.txt:3: unknown key 'swing'"},
        BadFile{"fades too long", kHead + "fade 3 3\n" + kInstrument + kVoice,
                "song.txt:10: fades are longer than the track"},
        BadFile{"no voices", kHead + kInstrument, "song.txt:6: needs at least one voice"},
        BadFile{"unknown instrument", kHead + kInstrument + "voice harp\n  C4\nend\n",
                "song.txt:7: unknown instrument 'harp'"},
        BadFile{"instrument twice", kHead + kInstrument + kInstrument + kVoice,
                "song.txt:7: instrument 'bell' is defined twice"},
        BadFile{"instrument key", kHead + "instrument bell\n  length 2\nend\n" + kVoice,
                "song.txt:4: unknown instrument key 'length'"},
        BadFile{"instrument too loud", kHead + "instrument bell\n  volume 0.95\nend\n" + kVoice,
                "song.txt:4: volume must be above 0 and at most 0.9"},
        BadFile{"bad note", kHead + kInstrument + "voice bell\n  C4 X4\nend\n",
                "song.txt:8: bad note 'X4'"},
        BadFile{"zero beats", kHead + kInstrument + "voice bell\n  C4:0\nend\n",
                "song.txt:8: bad note 'C4:0'"},
        BadFile{"beats not a number", kHead + kInstrument + "voice bell\n  C4:two\nend\n",
                "song.txt:8: bad note 'C4:two'"},
        BadFile{"empty voice", kHead + kInstrument + "voice bell\nend\n",
                "song.txt:8: voice has no notes"},
        BadFile{"voices of different lengths",
                kHead + kInstrument + kVoice + "voice bell\n  C4\nend\n",
                "song.txt:10: voice lasts 1.000000 beats, the first one 4.000000"},
        BadFile{"too loud together", kHead + kInstrument + kVoice + kVoice,
                "song.txt:10: voice volumes add up to more than 0.9"},
        BadFile{"stray end", kHead + "end\n" + kInstrument + kVoice,
                "song.txt:3: 'end' without a block"},
        BadFile{"open block", kHead + kInstrument + "voice bell\n  C4 E4:2 r\n",
                "song.txt:8: block has no 'end'"}));

TEST(SynthMusicParser, ReadsNotesRestsAndDurations) {
  std::vector<std::string> errors;
  const auto song =
      MusicParser("song.txt", errors).Parse(kHead + "fade 1 2\n" + kInstrument + kVoice);
  ASSERT_TRUE(song.has_value()) << ::testing::PrintToString(errors);
  EXPECT_FLOAT_EQ(song->tempo, 120);
  // The fade key takes the fade-in first and the fade-out second, so 2 is the value expected here.
  EXPECT_FLOAT_EQ(song->fadeOut, 2);
  ASSERT_EQ(song->voices.size(), 1u);
  const auto& notes = song->voices[0].notes;
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_NEAR(notes[0].hz, 261.63, 0.01);
  EXPECT_FLOAT_EQ(notes[1].beats, 2);
  // A rest is stored as a note with frequency zero, so it keeps its place and its beat in the
  // voice.
  EXPECT_EQ(notes[2].hz, 0);
  EXPECT_FLOAT_EQ(song->voices[0].Beats(), 4);
}

}  // namespace
}  // namespace skarnwell

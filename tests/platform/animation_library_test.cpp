/*
 * Checks the reader of the text format for animation sets: what a good file turns into, what each
 * kind of fault reports, and what remains in the library afterwards. Tests write small files into
 * a temporary folder, load them and compare both the stored sets and the messages added to
 * errors_. A file is taken whole or not at all, while a folder load goes on past a faulty file.
 * The last test covers the tracks themselves, sampled without any file.
 */
#include "platform/animation_library.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class AnimationLibraryTest : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, so no test writes into a folder that could not be
  // made.
  void SetUp() override { ASSERT_TRUE(folder_.Made()); }

  fs::path Write(const std::string& name, std::string_view content) {
    return folder_.Write(name, content);
  }

  test_support::TempFolder folder_{"skarnwell-anim"};
  // Refers to folder_, so it has to be declared after it.
  const fs::path& dir_ = folder_.Path();
  AnimationLibrary library_;
  // Loads append to this list and do not clear it, so a test with two failing loads finds two
  // messages.
  std::vector<std::string> errors_;
};

TEST_F(AnimationLibraryTest, LoadsTheExampleFile) {
  // On failure the first load error is printed, which says more than a bare false.
  ASSERT_TRUE(library_.LoadFile(SKARNWELL_TEST_DATA_DIR "/platform/fixtures/hero.anim", errors_))
      << (errors_.empty() ? "" : errors_.front());
  const AnimationSet* hero = library_.FindSet("Hero");
  ASSERT_NE(hero, nullptr);
  // Clips stay in file order, and both clips with the same name are kept, so they count as two of
  // the four.
  ASSERT_EQ(hero->Clips().size(), 4u);
  EXPECT_EQ(hero->Clips()[1].name, "Hero_Hit");

  // The later of the two idle clips wins.
  const AnimationClip* idle = hero->Find("Hero_Idle");
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle, &hero->Clips()[3]);
  EXPECT_TRUE(idle->loop);
  EXPECT_FLOAT_EQ(idle->length, 1);
  ASSERT_EQ(idle->sprites.keys.size(), 2u);
  // The second idle sprite starts at 0.5 s, halfway through a clip of length 1.
  EXPECT_FLOAT_EQ(idle->sprites.keys[1].time, 0.5f);
  EXPECT_EQ(idle->sprites.keys[1].value, "Hero/idle_11");

  const AnimationClip* hit = hero->Find("Hero_Hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_FALSE(hit->loop);
  EXPECT_EQ(hit->sprites.keys[1].value, "Hero/hit_01");
  // A tint is written as r,g,b only; its alpha is filled in as 1.
  EXPECT_EQ(hit->tints.keys[0].value, (Color{1, 0.4f, 0.4f, 1}));
  ASSERT_EQ(hit->events.size(), 1u);
  EXPECT_EQ(hit->events[0].name, "Hit");
  EXPECT_FLOAT_EQ(hit->events[0].time, 0.1f);

  const AnimationClip* vanish = hero->Find("Hero_Vanish");
  ASSERT_NE(vanish, nullptr);
  EXPECT_EQ(vanish->moves.keys[1].value, (Vector3{0, 1, 0}));         // missing z of a move is 0
  EXPECT_EQ(vanish->scales.keys[1].value, (Vector3{0.5f, 0.5f, 1}));  // and of a scale 1
  EXPECT_FLOAT_EQ(vanish->fades.keys[1].value, 0);
  // A track the clip does not mention stays empty, which is how a player can tell that it should
  // leave that property alone.
  EXPECT_TRUE(vanish->tints.Empty());
  EXPECT_EQ(hero->Find("Hero_Run"), nullptr);
}

// One faulty text and the message it must give. The expected part begins with the line number,
// counted from 1.
struct BadFile {
  const char* what;
  const char* text;
  const char* error;  // after "file:"
};

// The base fixture takes no parameter, so WithParamInterface is added here to make GetParam() and
// TEST_P available.
class AnimationLibraryBadFileTest : public AnimationLibraryTest,
                                    public ::testing::WithParamInterface<BadFile> {};

TEST_P(AnimationLibraryBadFileTest, IsRefusedWithFileAndLine) {
  const fs::path file = Write("bad.anim", GetParam().text);
  EXPECT_FALSE(library_.LoadFile(file, errors_));
  // Reading yields exactly one message per faulty file, with no follow-up errors from the lines
  // after the fault.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], file.string() + ":" + GetParam().error);
  // Nothing of a faulty file is kept, not even the sets before the fault.
  EXPECT_EQ(library_.SetCount(), 0u);
}

// Comment and blank lines count towards the line number, and a missing 'end' at the end of the
// file is reported at the line that opened the clip. With "frames 0.25 a b c d" the sprites fall
// at 0, 0.25, 0.5 and 0.75: in a clip of 0.5 s the third is still allowed, as a key may sit
// exactly on the end, and the fourth is refused. The first field becomes part of the test name, so
// it must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AnimationFaults, AnimationLibraryBadFileTest,
    ::testing::Values(
        BadFile{"UnknownWord", "set A\nclip Idle 1\n  flip 0:1\nend\n", "3: unknown word 'flip'"},
        BadFile{"BadLength", "set A\nclip Idle 1s\nend\n", "2: bad number '1s'"},
        BadFile{"BadKeyValue", "set A\nclip Idle 1\n  fade 0:1 0.5:half\nend\n",
                "3: bad number 'half'"},
        BadFile{"NotANumber", "set A\nclip Idle nan\nend\n", "2: bad number 'nan'"},
        BadFile{"NegativeLength", "set A\nclip Idle -0.5\nend\n",
                "2: clip length must not be negative (-0.5)"},
        BadFile{"KeyAfterEnd", "set A\nclip Idle 0.5\n  fade 0:1 0.7:0\nend\n",
                "3: time 0.7 is outside the clip (0..0.5)"},
        BadFile{"NegativeKeyTime", "set A\nclip Idle 0.5\n  move -0.1:0,0\nend\n",
                "3: time -0.1 is outside the clip (0..0.5)"},
        BadFile{"FramesPastEnd", "set A\nclip Idle 0.5\n  frames 0.25 a b c d\nend\n",
                "3: time 0.75 is outside the clip (0..0.5)"},
        BadFile{"EventPastEnd", "set A\nclip Idle 0.5\n  event 0.6 Hit\nend\n",
                "3: time 0.6 is outside the clip (0..0.5)"},
        BadFile{"KeysOutOfOrder", "set A\nclip Idle 1\n  sprites 0.5:a 0.2:b\nend\n",
                "3: times go back (0.2 after 0.5)"},
        BadFile{"EventsOutOfOrder", "set A\nclip Idle 1\n  event 0.5 A\n  event 0.2 B\nend\n",
                "4: times go back (0.2 after 0.5)"},
        BadFile{"ClipOutsideSet", "# no set\nclip Idle 1\nend\n", "2: 'clip' outside a set"},
        BadFile{"TrackOutsideClip", "set A\nfade 0:1\n", "2: 'fade' outside a clip"},
        BadFile{"EndWithoutClip", "set A\nend\n", "2: 'end' without a clip"},
        BadFile{"MissingEndBeforeClip", "set A\nclip Idle 1\nclip Run 1\nend\n",
                "3: 'clip' inside clip 'Idle' (missing 'end'?)"},
        BadFile{"MissingEndBeforeSet", "set A\nclip Idle 1\nset B\n",
                "3: 'set' inside clip 'Idle' (missing 'end'?)"},
        BadFile{"MissingEndAtEof", "set A\n\nclip Idle 1\n  fade 0:1\n",
                "3: clip 'Idle' has no 'end'"},
        BadFile{"DuplicateSet", "set A\nset B\nset A\n", "3: set 'A' already exists"},
        BadFile{"SecondSpriteTrack", "set A\nclip Idle 1\n  frames 0.5 a\n  sprites 0:b\nend\n",
                "4: clip 'Idle' already has a sprite track"},
        BadFile{"WrongVectorSize", "set A\nclip Idle 1\n  scale 0:1\nend\n",
                "3: expected x,y or x,y,z in '0:1'"},
        BadFile{"WrongColourSize", "set A\nclip Idle 1\n  tint 0:1,1,1,1\nend\n",
                "3: expected r,g,b in '0:1,1,1,1'"},
        BadFile{"KeyWithoutTime", "set A\nclip Idle 1\n  fade 1\nend\n",
                "3: expected time:value, got '1'"},
        BadFile{"TrackWithoutKeys", "set A\nclip Idle 1\n  move\nend\n",
                "3: 'move' needs at least one key"},
        BadFile{"UnknownClipOption", "set A\nclip Idle 1 forever\nend\n",
                "2: unknown clip option 'forever'"},
        BadFile{"ZeroFrameStep", "set A\nclip Idle 1\n  frames 0 a\nend\n",
                "3: seconds per frame must be greater than 0"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AnimationLibraryTest, RefusesASetNameLoadedBefore) {
  // A set without clips is valid, which keeps the two files down to their set names.
  ASSERT_TRUE(library_.LoadFile(Write("a.anim", "set Hero\n"), errors_));
  const fs::path second = Write("b.anim", "set Statue\n\nset Hero\n");
  EXPECT_FALSE(library_.LoadFile(second, errors_));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], second.string() + ":3: set 'Hero' already exists");
  EXPECT_EQ(library_.FindSet("Statue"), nullptr);
  // Adding a set from code obeys the same rule: a name already taken gives null.
  EXPECT_EQ(library_.AddSet(AnimationSet("Hero")), nullptr);
}

TEST_F(AnimationLibraryTest, LoadDirectoryKeepsGoingPastAFaultyFile) {
  // In name order the faulty file comes first, so a load that stopped at the first fault would
  // miss Hero.
  Write("a_bad.anim", "clip Idle 1\nend\n");
  // Holds a byte order mark, Windows line ends and a clip of length 0, and the reader has to
  // accept all three; only a negative length is refused.
  Write("b_good.anim", "\xEF\xBB\xBFset Hero\r\nclip Idle 0\r\nend\r\n");
  // Its text is no animation, so reading it would add a second error. The count of 1 shows that it
  // is passed over.
  Write("notes.txt", "not an animation");
  // The result is false if any file fails, even though the sets of the good files are loaded.
  EXPECT_FALSE(library_.LoadDirectory(dir_, errors_));
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("a_bad.anim:1: 'clip' outside a set"), std::string::npos);
  ASSERT_NE(library_.FindSet("Hero"), nullptr);
  EXPECT_NE(library_.FindSet("Hero")->Find("Idle"), nullptr);
}

TEST_F(AnimationLibraryTest, ReportsFilesAndFoldersThatCannotBeRead) {
  EXPECT_FALSE(library_.LoadFile(dir_ / "missing.anim", errors_));
  EXPECT_FALSE(library_.LoadDirectory(dir_ / "missing", errors_));
  ASSERT_EQ(errors_.size(), 2u);
  // With no line to blame, the message has only the path before its text.
  EXPECT_EQ(errors_[0], (dir_ / "missing.anim").string() + ": cannot read it");
  // Only the beginning is compared, which leaves the message free to go on with a reason.
  EXPECT_TRUE(errors_[1].starts_with((dir_ / "missing").string() + ": cannot read the folder"));
}

TEST(AnimationTrackTest, BlendsBetweenKeysAndHoldsOutside) {
  Track<float> fade{{{0.2f, 1}, {0.4f, 0}, {0.4f, 0.8f}, {1, 0.8f}}};
  EXPECT_FLOAT_EQ(fade.SampleAt(0), 1);  // before the first key
  // 0.3 is halfway between the keys at 0.2 and 0.4, so the value is halfway between 1 and 0.
  EXPECT_FLOAT_EQ(fade.SampleAt(0.3f), 0.5f);
  EXPECT_FLOAT_EQ(fade.SampleAt(0.4f), 0.8f);  // equal times make a jump
  EXPECT_FLOAT_EQ(fade.SampleAt(2), 0.8f);     // after the last key

  // HeldAt() does not blend: it gives the last key at or before the time, so "b" begins exactly at
  // 0.25.
  Track<std::string> frames{{{0, "a"}, {0.25f, "b"}}};
  EXPECT_EQ(frames.HeldAt(0.2499f), "a");
  EXPECT_EQ(frames.HeldAt(0.25f), "b");
  EXPECT_EQ(frames.HeldAt(9), "b");
}

}  // namespace
}  // namespace platform

/*
 * Checks how PersistentStore keeps integers by key in memory and carries them to and from a text
 * file made of a header, one "key value" line per entry and a closing checksum line. Open reads
 * the file, SetInt and the deletes change memory, and Flush writes it; tests then open the same
 * path with another store to see what reached the disk. Further tests fix what happens to damaged,
 * unreadable and half-written files, what is logged, and how the default location is chosen.
 */
#include "platform/persistent_store.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as empty
// text.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes by length, so the bytes go out unchanged and replace any earlier content. The stream
// closes on return, so a store opened next sees all of them.
void WriteBytes(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file body closed with the checksum it deserves, to reach the checks behind the checksum.
std::string Sealed(std::string body) {
  // Large enough: "checksum " takes 9 characters, the digits 8, and the newline and terminator 2,
  // which makes 19.
  char line[32];
  std::snprintf(line, sizeof line, "checksum %08x\n",
                static_cast<unsigned>(PersistentStore::Checksum(body)));
  return body + line;
}

class StoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "skarnwell-store-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and the changed text is
    // the path of the new folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    file_ = dir_ / "progress";
  }
  void TearDown() override {
    // Errors are collected and ignored, since file_ may not exist and a failed clean-up must not
    // throw.
    std::error_code ec;
    fs::permissions(file_, fs::perms::owner_all, ec);
    fs::remove_all(dir_, ec);
  }

  std::vector<std::string> LogTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : log_.Lines()) texts.push_back(line.text);
    return texts;
  }

  fs::path dir_;
  fs::path file_;
  DebugLog log_;
};

TEST(StoreChecksum, MatchesCrc32CheckValue) {
  // This is the published check input for CRC-32. A change in the algorithm would fail here, and
  // would also make files saved earlier look damaged.
  EXPECT_EQ(PersistentStore::Checksum("123456789"), 0xCBF43926u);
  EXPECT_EQ(PersistentStore::Checksum(""), 0u);
}

TEST(StoreMemory, ReadsWritesAndDeletesWithoutAFile) {
  DebugLog log;
  PersistentStore store(log);
  // A missing key reads as 0, just like a stored 0, so only HasKey can tell them apart.
  EXPECT_EQ(store.GetInt("Missing"), 0);
  EXPECT_FALSE(store.HasKey("Missing"));

  store.SetInt("A", 0);
  EXPECT_TRUE(store.HasKey("A"));  // a stored zero is still a key
  store.SetInt("B", -7);
  store.SetInt("B", 9);
  EXPECT_EQ(store.GetInt("B"), 9);
  store.DeleteKey("A");
  EXPECT_FALSE(store.HasKey("A"));
  store.DeleteKey("NeverThere");

  // With no Open call, memory is all that was asked for, so Flush succeeds and logs nothing. After
  // a failed Open it returns false instead.
  EXPECT_FALSE(store.Persistent());
  EXPECT_TRUE(store.Flush());
  store.DeleteAll();
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_TRUE(log.Lines().empty());
}

TEST(StoreMemory, RefusesKeysThatCannotBeWrittenAsOneWord) {
  // A key ends at the space before its value, so blanks and line breaks inside one would garble
  // the line. The explicit length keeps the NUL as the fourth character, "\x7f" is the DEL control
  // character, and the last key is refused for its non-ASCII bytes.
  const std::string refused[] = {
      "",     "two words",     "tab\there", "line\nbreak", std::string("nul\0", 4),
      "\x7f", "Espa\xC3\xB1ol"};
  for (const std::string& key : refused) {
    SCOPED_TRACE(testing::PrintToString(key));
    // A new log and store for each key, so the single line expected below belongs to this key.
    DebugLog log;
    PersistentStore store(log);
    int observed = 0;
    store.SetWriteObserver([&](const std::string&, int32_t) { ++observed; });
    store.SetInt(key, 5);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(observed, 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("refused key"), std::string::npos);
  }
}

TEST(StoreMemory, ObserverSeesEveryWriteButNotDeletes) {
  DebugLog log;
  PersistentStore store(log);
  std::vector<std::pair<std::string, int32_t>> writes;
  store.SetWriteObserver(
      [&](const std::string& key, int32_t value) { writes.emplace_back(key, value); });
  store.SetInt("A", 1);
  // Writing the same value again still reaches the observer, which is why {"A", 1} is expected
  // twice.
  store.SetInt("A", 1);
  store.SetInt("B", -3);
  store.DeleteKey("A");
  store.DeleteAll();
  const std::vector<std::pair<std::string, int32_t>> expected = {{"A", 1}, {"A", 1}, {"B", -3}};
  EXPECT_EQ(writes, expected);
}

TEST_F(StoreFileTest, RoundTripsAcrossInstances) {
  // Covers both ends of the int32_t range, a stored zero and a key full of punctuation, none of
  // which may have a special meaning in the file.
  const std::map<std::string, int32_t> values = {
      {"LevelTurnsData_12", 37},
      {"SoundData", 0},
      {"Min", std::numeric_limits<int32_t>::min()},
      {"Max", std::numeric_limits<int32_t>::max()},
      {"odd!#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", -1},
  };
  {
    PersistentStore store(log_);
    ASSERT_TRUE(store.Open(file_));
    EXPECT_TRUE(store.Persistent());
    for (const auto& [key, value] : values) store.SetInt(key, value);
    ASSERT_TRUE(store.Flush());
  }
  PersistentStore reopened(log_);
  ASSERT_TRUE(reopened.Open(file_));
  EXPECT_EQ(reopened.Entries(), values);
  EXPECT_TRUE(log_.Lines().empty()) << LogTexts().front();

  // Readable text, sorted by key, so a person can read it.
  const std::string text = ReadBytes(file_);
  // Keys sort by byte value, so capitals come before the "odd" key, and "Max" comes before "Min".
  // The compared text stops short of that key and the checksum line.
  EXPECT_TRUE(text.starts_with(
      "skarnwell-progress 1\nLevelTurnsData_12 37\nMax 2147483647\nMin -2147483648\nSoundData 0\n"))
      << text;
  EXPECT_FALSE(fs::exists(dir_ / "progress.tmp"));
}

TEST_F(StoreFileTest, OpenReplacesContentAndFlushCreatesMissingFolders) {
  const fs::path nested = dir_ / "a" / "b" / "progress";
  PersistentStore store(log_);
  // Open drops this entry, because it replaces what is in memory with what the file holds. A
  // missing file counts as an empty one and not as a failure.
  store.SetInt("BeforeOpen", 1);
  ASSERT_TRUE(store.Open(nested));
  EXPECT_TRUE(store.Entries().empty());
  EXPECT_FALSE(fs::exists(nested));  // opening alone writes nothing
  store.SetInt("X", 4);
  ASSERT_TRUE(store.Flush());

  PersistentStore reopened(log_);
  ASSERT_TRUE(reopened.Open(nested));
  EXPECT_EQ(reopened.GetInt("X"), 4);
}

TEST_F(StoreFileTest, DeletesReachTheFile) {
  PersistentStore store(log_);
  ASSERT_TRUE(store.Open(file_));
  store.SetInt("Keep", 1);
  store.SetInt("Drop", 2);
  ASSERT_TRUE(store.Flush());
  // Deleting changes memory only; the file keeps the key until the next Flush.
  store.DeleteKey("Drop");
  ASSERT_TRUE(store.Flush());

  PersistentStore reopened(log_);
  ASSERT_TRUE(reopened.Open(file_));
  EXPECT_EQ(reopened.Entries(), (std::map<std::string, int32_t>{{"Keep", 1}}));
}

// What a crash between writing the new file and renaming it leaves behind.
TEST_F(StoreFileTest, CrashBeforeRenameKeepsTheOldContent) {
  {
    PersistentStore store(log_);
    ASSERT_TRUE(store.Open(file_));
    store.SetInt("Old", 1);
    ASSERT_TRUE(store.Flush());
  }
  const std::string old = ReadBytes(file_);
  // A replacement file that breaks off inside its checksum line. Open must remove it without
  // taking over its entries, and must leave the real file as it was, byte for byte.
  WriteBytes(dir_ / "progress.tmp", "skarnwell-progress 1\nNew 2\nOld 1\nchec");

  PersistentStore store(log_);
  ASSERT_TRUE(store.Open(file_));
  EXPECT_EQ(store.Entries(), (std::map<std::string, int32_t>{{"Old", 1}}));
  EXPECT_EQ(ReadBytes(file_), old);
  EXPECT_FALSE(fs::exists(dir_ / "progress.tmp"));

  store.SetInt("New", 2);
  ASSERT_TRUE(store.Flush());
  PersistentStore reopened(log_);
  ASSERT_TRUE(reopened.Open(file_));
  EXPECT_EQ(reopened.GetInt("New"), 2);
}

TEST_F(StoreFileTest, CrashDuringTheFirstSaveStartsEmpty) {
  // The leftover's "A 1" line is readable, but without a finished save it must not be taken over,
  // so the store starts empty.
  WriteBytes(dir_ / "progress.tmp", "skarnwell-progress 1\nA 1\n");
  PersistentStore store(log_);
  ASSERT_TRUE(store.Open(file_));
  EXPECT_TRUE(store.Entries().empty());
  store.SetInt("A", 3);
  ASSERT_TRUE(store.Flush());
  EXPECT_FALSE(fs::exists(dir_ / "progress.tmp"));
}

// A path that is a folder cannot be read, even by root: it must be left alone.
TEST_F(StoreFileTest, UnusablePathIsNeverWritten) {
  fs::create_directory(file_);
  PersistentStore store(log_);
  EXPECT_FALSE(store.Open(file_));
  EXPECT_FALSE(store.Persistent());
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_TRUE(log_.Lines()[0].text.starts_with("Saved progress " + file_.string() +
                                               ": a folder, not a regular file; it is left alone"))
      << log_.Lines()[0].text;

  store.SetInt("A", 1);
  EXPECT_FALSE(store.Flush());
  // One line came from Open and one from the failed Flush.
  EXPECT_EQ(log_.Lines().size(), 2u);
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_EQ(store.GetInt("A"), 1);  // still playable this run
  EXPECT_FALSE(fs::exists(dir_ / "progress.tmp"));
}

TEST_F(StoreFileTest, UnreadableFileIsNeverOverwritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root can read any file";
  WriteBytes(file_, "precious");
  fs::permissions(file_, fs::perms::none);
  PersistentStore store(log_);
  EXPECT_FALSE(store.Open(file_));
  store.SetInt("A", 1);
  EXPECT_FALSE(store.Flush());
  // Access is given back only after the failed Flush, so that the bytes can be read for the
  // comparison.
  fs::permissions(file_, fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(file_), "precious");
  // The content is not valid progress either, but a file that cannot be read must not be treated
  // as damaged and moved.
  EXPECT_FALSE(fs::exists(dir_ / "progress.damaged-1"));
}

TEST_F(StoreFileTest, DamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
  if (geteuid() == 0) GTEST_SKIP() << "root can write any folder";
  WriteBytes(file_, "skarnwell-progress 1\njunk\n");
  // Without write permission on the folder its entries can be neither renamed nor added, while the
  // file itself can still be reached and read. Open therefore finds the damage but cannot move it
  // away.
  fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
  PersistentStore store(log_);
  EXPECT_FALSE(store.Open(file_));
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_TRUE(log_.Lines()[0].text.starts_with(
      "Saved progress " + file_.string() +
      ":2: bad line 'junk' (expected 'key value'); could not keep it aside"))
      << log_.Lines()[0].text;
  store.SetInt("A", 1);
  EXPECT_FALSE(store.Flush());
  // TearDown restores permissions on file_ alone, so the folder must be made writable here or it
  // could not be emptied.
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(file_), "skarnwell-progress 1\njunk\n");
}

TEST_F(StoreFileTest, FlushFailureKeepsTheContentAndSaysWhy) {
  WriteBytes(dir_ / "blocker", "a file where a folder should be");
  const fs::path file = dir_ / "blocker" / "progress";
  PersistentStore store(log_);
  // Open succeeds although the parent is a regular file: nothing is there to read. The trouble
  // shows only when Flush tries to create the folder.
  ASSERT_TRUE(store.Open(file));
  store.SetInt("A", 1);
  EXPECT_FALSE(store.Flush());
  ASSERT_EQ(log_.Lines().size(), 1u);
  EXPECT_TRUE(log_.Lines()[0].text.starts_with("Saved progress " + file.string() +
                                               ": progress not saved: cannot create folder"))
      << log_.Lines()[0].text;
  EXPECT_TRUE(store.LastFlushFailed());
  EXPECT_EQ(store.GetInt("A"), 1);
}

struct DamageCase {
  const char* name;
  std::string content;
  // The line number the log must give, counted from 1. The message is the text between that number
  // and "; kept aside as".
  int line;
  std::string message;
};

const std::string kHeader = "skarnwell-progress 1\n";

// Faults in the header and in entries are mostly sealed with a correct checksum, so the report has
// to come from the faulty line itself. The out-of-range values lie exactly one past each int32_t
// limit.
std::vector<DamageCase> DamageCases() {
  const std::string good = Sealed(kHeader + "A 1\nB 2\n");
  std::string flipped = good;
  // The header's length is the offset of 'A', and two further on is its digit. The changed line
  // still parses, so only the checksum can give it away.
  flipped[kHeader.size() + 2] = '7';  // "A 7"
  return {
      {"OnlyTheName", "skarnwell-progress", 1, "truncated (the line has no end)"},
      {"OtherHeader", "skarnwell-progressive 1\n", 1, "bad header 'skarnwell-progressive 1'"},
      {"WindowsLineEnds", "skarnwell-progress 1\r\nA 1\r\n", 1,
       "bad header 'skarnwell-progress 1\\x0D'"},
      {"NewerVersion", Sealed("skarnwell-progress 2\nA 1\n"), 1, "unsupported version 2"},
      {"NoValue", Sealed(kHeader + "A 1\nLonely\n"), 3, "bad line 'Lonely' (expected 'key value')"},
      {"BadValue", Sealed(kHeader + "A 1x\n"), 2, "bad value '1x'"},
      {"EmptyValue", Sealed(kHeader + "A \n"), 2, "bad value ''"},
      {"TwoSpaces", Sealed(kHeader + "A  1\n"), 2, "bad value ' 1'"},
      {"EmptyKey", Sealed(kHeader + " 1\n"), 2, "bad key ''"},
      {"ControlInKey", Sealed(kHeader + "A\x01 1\n"), 2, "bad key 'A\\x01'"},
      {"TooBig", Sealed(kHeader + "A 2147483648\n"), 2, "value out of range '2147483648'"},
      {"TooSmall", Sealed(kHeader + "A -2147483649\n"), 2, "value out of range '-2147483649'"},
      {"DuplicateKey", Sealed(kHeader + "A 1\nB 2\nA 3\n"), 4, "duplicate key 'A'"},
      {"BadChecksum", flipped, 4, "bad checksum"},
      {"MalformedChecksum", kHeader + "A 1\nchecksum xyz\n", 3, "bad checksum line 'checksum xyz'"},
      {"CutMidLine", good.substr(0, good.size() - 5), 4, "truncated (the line has no end)"},
      {"CutAfterEntries", kHeader + "A 1\nB 2\n", 4, "truncated (no checksum line)"},
      {"TextAfterChecksum", good + "C 3\n", 5, "text after the checksum line"},
  };
}

class StoreDamagedFileTest : public StoreFileTest,
                             public ::testing::WithParamInterface<DamageCase> {};

TEST_P(StoreDamagedFileTest, IsKeptAsideUnderANewNameAndTheStoreStartsFresh) {
  const DamageCase& c = GetParam();
  const std::string expectedLine = "Saved progress " + file_.string() + ":" +
                                   std::to_string(c.line) + ": " + c.message + "; kept aside as ";
  // The second round writes the damage over the file saved by the first. By then
  // "progress.damaged-1" is taken, so the copy must be numbered 2.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    WriteBytes(file_, c.content);
    log_.Clear();
    PersistentStore store(log_);
    // Damage that can be moved aside still counts as a successful Open: the store is empty but
    // will save.
    EXPECT_TRUE(store.Open(file_));
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(store.Persistent());

    const fs::path aside = dir_ / ("progress.damaged-" + std::to_string(round));
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_EQ(log_.Lines()[0].text, expectedLine + aside.string() + "; starting fresh");
    EXPECT_EQ(ReadBytes(aside), c.content);
    // The damaged file was moved, not copied, so its path is free until the next Flush.
    EXPECT_FALSE(fs::exists(file_));

    // The fresh store saves normally in the damaged file's place.
    store.SetInt("Fresh", round);
    ASSERT_TRUE(store.Flush());
    PersistentStore reopened(log_);
    ASSERT_TRUE(reopened.Open(file_));
    EXPECT_EQ(reopened.GetInt("Fresh"), round);
  }
  // The second damage went to a new name; the first copy is untouched.
  EXPECT_EQ(ReadBytes(dir_ / "progress.damaged-1"), c.content);
}

INSTANTIATE_TEST_SUITE_P(StoreDamage, StoreDamagedFileTest, ::testing::ValuesIn(DamageCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreFileTest, KeptAsideNameSkipsCopiesAlreadyThere) {
  WriteBytes(dir_ / "progress.damaged-1", "older copy");
  WriteBytes(dir_ / "progress.damaged-2", "older copy");
  WriteBytes(file_, "skarnwell-progress 1\njunk\n");
  PersistentStore store(log_);
  EXPECT_TRUE(store.Open(file_));
  EXPECT_EQ(ReadBytes(dir_ / "progress.damaged-1"), "older copy");
  // Numbers 1 and 2 are taken, so the copy gets 3 and the older ones keep their content.
  EXPECT_EQ(ReadBytes(dir_ / "progress.damaged-3"), "skarnwell-progress 1\njunk\n");
}

TEST(StoreDefaultPath, FollowsTheEnvironment) {
  // Null stands for a variable that is not set.
  struct Case {
    const char* save;
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // The explicit save path wins and is used as given, even when relative. Next comes the xdg
  // folder, but only if absolute, and then home with .local/share. Empty text counts as unset, and
  // with nothing left the result is an empty path.
  const Case cases[] = {
      {"/saves/mine", "/xdg", "/home/p", "/saves/mine"},
      {"relative/save", nullptr, nullptr, "relative/save"},
      {"", "/xdg", "/home/p", "/xdg/skarnwell/progress"},
      {nullptr, "/xdg", "/home/p", "/xdg/skarnwell/progress"},
      {nullptr, "", "/home/p", "/home/p/.local/share/skarnwell/progress"},
      {nullptr, "relative/xdg", "/home/p", "/home/p/.local/share/skarnwell/progress"},
      {nullptr, nullptr, "/home/p", "/home/p/.local/share/skarnwell/progress"},
      {nullptr, nullptr, "", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // Building text from a null pointer is undefined, so unset values are replaced before they are
    // joined.
    SCOPED_TRACE(std::string(c.save ? c.save : "(unset)") + " | " + (c.xdg ? c.xdg : "(unset)") +
                 " | " + (c.home ? c.home : "(unset)"));
    EXPECT_EQ(PersistentStore::DefaultPath(c.save, c.xdg, c.home), fs::path(c.expected));
  }
}

// The game plays on, but a save that goes nowhere says so each time instead of passing for one.
TEST(StoreDefaultPath, NoPlaceMeansMemoryOnlyAndEverySaveSaysSo) {
  DebugLog log;
  PersistentStore store(log);
  // With all three values unset the path is empty, and Open must refuse it with one log line.
  EXPECT_FALSE(store.Open(PersistentStore::DefaultPath(nullptr, nullptr, nullptr)));
  EXPECT_FALSE(store.Persistent());
  EXPECT_EQ(log.Lines().size(), 1u);
  store.SetInt("A", 1);
  // A failed Open is remembered, so this save is reported as lost, although the value stays
  // readable in memory.
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(store.LastFlushFailed());
  ASSERT_EQ(log.Lines().size(), 2u);
  EXPECT_NE(log.Lines()[1].text.find("progress not saved"), std::string::npos)
      << log.Lines()[1].text;
  EXPECT_EQ(store.GetInt("A"), 1);
}

}  // namespace
}  // namespace platform

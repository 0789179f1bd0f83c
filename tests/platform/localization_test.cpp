/*
 * Checks how text tables named <Table>.<locale>.txt are loaded and how their entries are looked
 * up. Tests write files into a temporary folder, LoadTable or LoadDirectory parses them, and Text
 * answers from the selected locale, with misses recorded in a DebugLog. A parameterised suite
 * feeds in one faulty file at a time and compares the whole error text, so path, line number and
 * wording are all fixed by it.
 */
#include "platform/localization.h"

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

class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.Made()); }

  fs::path Write(const std::string& name, std::string_view content) {
    return folder_.Write(name, content);
  }

  // Declaration order matters: dir_ is bound to the path inside folder_, and loc_ is built from
  // log_, so each must come after what it uses.
  test_support::TempFolder folder_{"skarnwell-strings"};
  const fs::path& dir_ = folder_.Path();
  DebugLog log_;
  Localization loc_{log_};
};

TEST_F(LocalizationTest, LooksUpTheSelectedLocale) {
  // One file gathers what the parser must tolerate: a UTF-8 byte order mark, a comment, a blank
  // line, a CRLF ending, missing or extra spaces around key and text, escapes and an empty text. A
  // '#' inside a text does not start a comment.
  Write("Strings_UIGameScene.en.txt",
        "\xEF\xBB\xBF# Game scene\n"
        "\n"
        "Play = Play\r\n"
        "  Turns=Turns: \n"
        "Hint = Two\\nlines, a \\\\ and # kept\n"
        "Blank =\n");
  Write("Strings_UIGameScene.es.txt", "Play = Jugar\nTurns = Turnos:\n");
  // LoadDirectory must pass over this name without reporting an error.
  Write("notes.md", "not a table");
  std::vector<std::string> errors;
  ASSERT_TRUE(loc_.LoadDirectory(dir_, errors));
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(loc_.IsInitialized());

  ASSERT_EQ(Localization::Locales().size(), 2u);
  EXPECT_EQ(Localization::Locales()[0].code, "en");
  EXPECT_EQ(Localization::Locales()[1].displayName, "Espa\xC3\xB1ol");

  const char* table = "Strings_UIGameScene";
  EXPECT_EQ(loc_.SelectedLocale(), 0);
  EXPECT_EQ(loc_.Text(table, "Play"), "Play");
  EXPECT_EQ(loc_.Text(table, "Turns"), "Turns:");
  // The file holds a backslash followed by n, which becomes a line break, and a doubled backslash,
  // which becomes a single one.
  EXPECT_EQ(loc_.Text(table, "Hint"), "Two\nlines, a \\ and # kept");
  // An empty text is a real entry. A missing one would have returned the key "Blank".
  EXPECT_EQ(loc_.Text(table, "Blank"), "");

  // The revision rises when the locale really changes, so a holder of text can compare numbers to
  // know when to fetch it again. Repeated and refused selections below must leave it alone.
  const unsigned before = loc_.Revision();
  ASSERT_TRUE(loc_.SelectLocale(1));
  EXPECT_GT(loc_.Revision(), before);
  EXPECT_EQ(loc_.SelectedLocaleCode(), "es");
  EXPECT_EQ(loc_.Text(table, "Play"), "Jugar");
  EXPECT_EQ(loc_.Text(table, "Turns"), "Turnos:");

  const unsigned afterSwitch = loc_.Revision();
  EXPECT_TRUE(loc_.SelectLocale(1));
  EXPECT_EQ(loc_.Revision(), afterSwitch);  // no change, no refresh
  // With two locales only 0 and 1 are valid, and a refused index keeps the current selection.
  EXPECT_FALSE(loc_.SelectLocale(2));
  EXPECT_FALSE(loc_.SelectLocale(-1));
  EXPECT_EQ(loc_.SelectedLocale(), 1);
  EXPECT_EQ(loc_.Revision(), afterSwitch);
}

TEST_F(LocalizationTest, MissingTextShowsTheKeyAndIsLoggedOncePerLocale) {
  loc_.AddEntry("Menu", "en", "Start", "Start");
  EXPECT_EQ(loc_.Text("Menu", "Quit"), "Quit");
  EXPECT_EQ(loc_.Text("Menu", "Quit"), "Quit");
  EXPECT_EQ(loc_.Text("NoSuchTable", "Quit"), "Quit");
  loc_.SelectLocale(1);
  EXPECT_EQ(loc_.Text("Menu", "Start"), "Start");  // not translated: the key, not the English

  std::vector<std::string> texts;
  // Four lookups missed but three lines are expected, since the repeated 'Quit' in 'Menu' adds
  // none. The same key in another table is logged separately.
  for (const auto& line : log_.Lines()) texts.push_back(line.text);
  const std::vector<std::string> expected = {
      "Localization: missing key 'Quit' in table 'Menu' (en)",
      "Localization: missing key 'Quit' in table 'NoSuchTable' (en)",
      "Localization: missing key 'Start' in table 'Menu' (es)",
  };
  EXPECT_EQ(texts, expected);
}

TEST_F(LocalizationTest, LaterTextsReplaceEarlierOnesAndUnknownLocalesAreRefused) {
  EXPECT_FALSE(loc_.IsInitialized());
  EXPECT_TRUE(loc_.AddEntry("T", "en", "A", "first"));
  // Entries added by hand do not count as initialisation; a successfully loaded table does.
  EXPECT_FALSE(loc_.IsInitialized());
  std::string error;
  ASSERT_TRUE(loc_.LoadTable(Write("T.en.txt", "A = second\n"), error)) << error;
  EXPECT_EQ(loc_.Text("T", "A"), "second");
  EXPECT_FALSE(loc_.AddEntry("T", "fr", "A", "premier"));
  EXPECT_TRUE(loc_.IsInitialized());
}

struct MalformedCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  const char* name;
  const char* file;
  std::string content;
  std::string where;  // after the file name
};

class LocalizationMalformedTest : public LocalizationTest,
                                  public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(LocalizationMalformedTest, IsRefusedWithFileLineAndWhat) {
  const MalformedCase& c = GetParam();
  const fs::path file = Write(c.file, c.content);
  std::string error;
  EXPECT_FALSE(loc_.LoadTable(file, error));
  EXPECT_EQ(error, file.string() + c.where);
  // Nothing from a faulty file is used, not even its good lines.
  EXPECT_FALSE(loc_.HasText("T", "good"));
  EXPECT_FALSE(loc_.IsInitialized());
}

INSTANTIATE_TEST_SUITE_P(
    LocalizationFiles, LocalizationMalformedTest,
    ::testing::Values(
        MalformedCase{"MissingEquals", "T.en.txt", "good = 1\nno equals here\n", ":2: missing '='"},
        MalformedCase{"EmptyKey", "T.en.txt", "good = 1\n  = text\n", ":2: empty key"},
        MalformedCase{"SpaceInKey", "T.en.txt", "two words = x\n",
                      ":1: bad key 'two words' (no spaces, ASCII only)"},
        MalformedCase{"DuplicateKey", "T.en.txt", "good = 1\n# note\ngood = 2\n",
                      ":3: duplicate key 'good' (first on line 1)"},
        MalformedCase{"Latin1Byte", "T.es.txt", "good = 1\nb = caf\xE9\n",
                      ":2: not valid UTF-8 at column 8"},
        MalformedCase{"OverlongSlash", "T.en.txt", "a = \xC0\xAF\n",
                      ":1: not valid UTF-8 at column 5"},
        MalformedCase{"Surrogate", "T.en.txt", "a = \xED\xA0\x80\n",
                      ":1: not valid UTF-8 at column 5"},
        MalformedCase{"CutSequence", "T.en.txt", "good = 1\na = \xC3",
                      ":2: not valid UTF-8 at column 5"},
        MalformedCase{"BadByteInComment", "T.en.txt", "# \xFF\n",
                      ":1: not valid UTF-8 at column 3"},
        MalformedCase{"UnknownEscape", "T.en.txt", "a = x\\q\n", ":1: unknown escape '\\q'"},
        MalformedCase{"TrailingBackslash", "T.en.txt", "a = x\\\n",
                      ":1: '\\' at the end of the line"},
        MalformedCase{"NoLocaleInName", "T.txt", "good = 1\n",
                      ": the name must be <Table>.<locale>.txt"},
        MalformedCase{"UnknownLocale", "T.fr.txt", "good = 1\n", ": unknown locale 'fr'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationTest, DirectoryLoadsTheGoodFilesAndReportsTheBadOnes) {
  Write("A.en.txt", "x = 1\n");
  const fs::path bad = Write("B.en.txt", "oops\n");
  Write("C.es.txt", "y = 2\n");
  std::vector<std::string> errors;
  // False means that at least one file was refused, not that nothing was loaded: A and C are still
  // usable afterwards.
  EXPECT_FALSE(loc_.LoadDirectory(dir_, errors));
  EXPECT_EQ(errors, std::vector<std::string>{bad.string() + ":1: missing '='"});
  EXPECT_EQ(loc_.Text("A", "x"), "1");
  loc_.SelectLocale(1);
  EXPECT_EQ(loc_.Text("C", "y"), "2");

  errors.clear();
  EXPECT_FALSE(loc_.LoadDirectory(dir_ / "missing", errors));
  ASSERT_EQ(errors.size(), 1u);
  // Only the start is compared, which leaves the reason that follows free to vary.
  EXPECT_TRUE(errors[0].starts_with((dir_ / "missing").string() + ": cannot read")) << errors[0];
}

}  // namespace
}  // namespace platform

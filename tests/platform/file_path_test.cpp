/*
 * Checks FilePath's text handling against literal expectations and std::filesystem, then the free
 * functions that query and change the disk. The first two tests work on strings alone. The third
 * fills a temporary folder with two files, a FIFO and a symbolic link, then classifies, lists and
 * extends it. Its order matters: the listing is compared exactly, so MakeFolders may add folders
 * only afterwards.
 */
#include "platform/file_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace platform {
namespace {

TEST(FilePathTest, NamesItsPartsAsStdFilesystemDoes) {
  struct Case {
    const char* path;
    const char* fileName;
    const char* stem;
    const char* extension;
    const char* parent;
  };
  // Only the last dot starts an extension, so ".en" stays in the stem of the first case. A name
  // that merely begins with a dot, and "..", are all stem and have no extension.
  for (const Case& c : {
           Case{"data/strings/Strings_Title.en.txt", "Strings_Title.en.txt", "Strings_Title.en",
                ".txt", "data/strings"},
           Case{"/progress", "progress", "progress", "", "/"},
           Case{"a.lvl", "a.lvl", "a", ".lvl", ""},
           Case{"folder/.hidden", ".hidden", ".hidden", "", "folder"},
           Case{"folder/..", "..", "..", "", "folder"},
       }) {
    SCOPED_TRACE(c.path);
    const FilePath path(c.path);
    const std::filesystem::path standard(c.path);
    EXPECT_EQ(path.FileName(), c.fileName);
    EXPECT_EQ(path.FileName(), standard.filename().string());
    EXPECT_EQ(path.Stem(), c.stem);
    EXPECT_EQ(path.Stem(), standard.stem().string());
    EXPECT_EQ(path.Extension(), c.extension);
    EXPECT_EQ(path.Extension(), standard.extension().string());
    EXPECT_EQ(path.Parent().String(), c.parent);
  }
}

TEST(FilePathTest, JoinsAndNormalises) {
  EXPECT_EQ((FilePath("data") / "art").String(), "data/art");
  EXPECT_EQ((FilePath("data/") / "art").String(), "data/art");
  // An absolute right-hand side replaces the left one instead of being appended.
  EXPECT_EQ((FilePath("data") / "/abs").String(), "/abs");
  EXPECT_EQ((FilePath() / "art").String(), "art");
  struct Case {
    const char* path;
    const char* normal;
  };
  // ".." cancels the name before it, so a/b/../c gives a/c. With no name to cancel it is kept, as
  // in ../a/.., but at the root it is dropped. A path that cancels out entirely becomes "." and
  // not empty text.
  for (const Case& c : {Case{"a/./b//c", "a/b/c"}, Case{"a/b/../c", "a/c"}, Case{"../a/..", ".."},
                        Case{"/../a", "/a"}, Case{"a/..", "."}, Case{"/", "/"}}) {
    EXPECT_EQ(FilePath(c.path).Normal().String(), c.normal) << c.path;
  }
}

TEST(FilePathTest, KindsListingAndFoldersOnDisk) {
  test_support::TempFolder folder("skarnwell-path");
  ASSERT_TRUE(folder.Made());
  const FilePath root(folder.Path());
  folder.Write("b.txt", "b");
  folder.Write("a.txt", "a");
  ASSERT_EQ(::mkfifo((root / "pipe").CString(), 0600), 0);
  // The target is relative to the link's own folder. LinkTarget must hand back this stored text,
  // not a resolved path.
  ASSERT_EQ(::symlink("a.txt", (root / "link").CString()), 0);

  EXPECT_EQ(KindOf(root / "a.txt"), FileKind::Regular);
  EXPECT_EQ(KindOf(root), FileKind::Folder);
  EXPECT_EQ(KindOf(root / "pipe"), FileKind::Other);
  EXPECT_EQ(KindOf(root / "link"), FileKind::Regular);
  EXPECT_EQ(KindOf(root / "link", /*followLinks=*/false), FileKind::Link);
  EXPECT_EQ(KindOf(root / "none"), FileKind::Missing);
  EXPECT_FALSE(Exists(root / "none"));
  ASSERT_TRUE(LinkTarget(root / "link").has_value());
  EXPECT_EQ(LinkTarget(root / "link")->String(), "a.txt");
  EXPECT_FALSE(LinkTarget(root / "a.txt").has_value());

  std::string error;
  auto entries = ListFolder(root, error);
  ASSERT_TRUE(entries.has_value()) << error;
  // Sorting first keeps the exact comparison independent of the order in which the folder is read.
  std::sort(entries->begin(), entries->end());
  const std::vector<FilePath> expected{root / "a.txt", root / "b.txt", root / "link",
                                       root / "pipe"};
  EXPECT_EQ(*entries, expected);
  EXPECT_FALSE(ListFolder(root / "none", error).has_value());
  EXPECT_FALSE(error.empty());

  EXPECT_TRUE(MakeFolders(root / "x/y/z", error)) << error;
  EXPECT_TRUE(IsFolder(root / "x/y/z"));
  EXPECT_TRUE(MakeFolders(root / "x/y", error)) << error;  // already there
  // A file where a folder must go is refused and named.
  error.clear();
  EXPECT_FALSE(MakeFolders(root / "a.txt/sub", error));
  EXPECT_NE(error.find("a.txt"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform

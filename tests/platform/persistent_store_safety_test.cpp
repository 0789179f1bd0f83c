// What the store may touch, and what a save cut short leaves behind.

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file_calls.h"
#include "platform/persistent_store.h"
#include "temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Entries = std::map<std::string, int32_t>;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class StoreSafetyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder_.Made()); }
  fs::path In(const std::string& name) const { return folder_.Path() / name; }

  test_support::TempFolder folder_{"skarnwell-store-safety"};
  DebugLog log_;
};

// Something that is not a progress file stands where the save should be. Whatever it is, it
// keeps its kind and its bytes, nothing is made beside it, and every save says it failed.
TEST_F(StoreSafetyTest, WhatIsNotOurFileIsNeverReplacedOrMoved) {
  struct Case {
    const char* name;
    std::function<bool(const fs::path&)> make;  // false: cannot be made here, skip it
  };
  const auto write = [](std::string content) {
    return [content](const fs::path& file) {
      std::ofstream(file, std::ios::binary) << content;
      return true;
    };
  };
  const Case cases[] = {
      {"fifo", [](const fs::path& file) { return ::mkfifo(file.c_str(), 0600) == 0; }},
      {"folder", [](const fs::path& file) { return fs::create_directory(file); }},
      {"device",
       [](const fs::path& file) {
         return ::mknod(file.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;  // root only
       }},
      {"level file", write("level 1\ndefeat 0\n")},
      {"text", write("hello world\n")},
      {"binary", write(std::string("\x7f"
                                   "ELF\0\0\x01",
                                   7))},
      {"huge", write("skarnwell-progress 1\n" + std::string(2u << 20, 'x'))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = In(std::string("save-") + c.name);
    if (!c.make(file)) continue;
    struct stat before {};
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);
    const std::string bytes = S_ISREG(before.st_mode) ? ReadBytes(file) : "";
    const std::vector<std::string> names = Names(folder_.Path());
    log_.Clear();

    PersistentStore store(log_);
    EXPECT_FALSE(store.Open(file));  // returns at once, even for a FIFO nobody writes
    EXPECT_FALSE(store.Persistent());
    ASSERT_EQ(log_.Lines().size(), 1u);
    EXPECT_NE(log_.Lines()[0].text.find("left alone"), std::string::npos) << log_.Lines()[0].text;
    store.SetInt("LevelFinishedData_1", 1);
    EXPECT_FALSE(store.Flush());
    EXPECT_TRUE(store.LastFlushFailed());
    EXPECT_EQ(store.GetInt("LevelFinishedData_1"), 1);  // the run goes on from memory

    struct stat after {};
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_ino, before.st_ino);
    if (S_ISREG(after.st_mode)) {
      EXPECT_EQ(ReadBytes(file), bytes);
    }
    EXPECT_EQ(Names(folder_.Path()), names);
  }
}

TEST_F(StoreSafetyTest, AnEmptyFileBecomesTheProgressFile) {
  const fs::path file = In("progress");
  std::ofstream(file).close();
  PersistentStore store(log_);
  ASSERT_TRUE(store.Open(file));
  store.SetInt("A", 1);
  ASSERT_TRUE(store.Flush());
  EXPECT_TRUE(log_.Lines().empty());
  EXPECT_EQ(ReadBytes(file), PersistentStore::Serialize({{"A", 1}}));
}

// A player who keeps the save elsewhere through a link keeps the link; the replacement is made
// beside the real file, so the rename stays on its file system.
TEST_F(StoreSafetyTest, ALinkIsWrittenThroughAndStaysALink) {
  fs::create_directory(In("real"));
  const fs::path target = In("real") / "progress";
  const fs::path link = In("progress");
  fs::create_symlink("real/progress", link);
  {
    PersistentStore store(log_);
    ASSERT_TRUE(store.Open(link));  // dangling for now: the first save makes the target
    store.SetInt("A", 1);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), PersistentStore::Serialize({{"A", 1}}));
  {
    PersistentStore store(log_);
    ASSERT_TRUE(store.Open(link));
    EXPECT_EQ(store.Entries(), (Entries{{"A", 1}}));
    store.SetInt("B", 2);
    ASSERT_TRUE(store.Flush());
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(target), PersistentStore::Serialize({{"A", 1}, {"B", 2}}));
  EXPECT_EQ(Names(In("real")), std::vector<std::string>{"progress"});
  EXPECT_TRUE(log_.Lines().empty()) << log_.Lines().front().text;

  // A damaged target is kept aside beside itself, and the link is not touched.
  std::ofstream(target, std::ios::trunc) << "skarnwell-progress 1\nA 1\n";
  PersistentStore store(log_);
  ASSERT_TRUE(store.Open(link));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadBytes(In("real") / "progress.damaged-1"), "skarnwell-progress 1\nA 1\n");
}

// Counts every call of a save and, from call `cutAt` on, fails them all: the machine stopped
// there. A write at the cut hands over half its bytes first, as a full disk or a crash can.
class CutFileCalls final : public FileCalls {
 public:
  explicit CutFileCalls(int cutAt) : cutAt_(cutAt) {}
  int calls() const { return count_; }

  int Open(const char* path, int flags, mode_t mode) override {
    return Cut() ? -1 : System().Open(path, flags, mode);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    if (count_ + 1 == cutAt_ && size > 1) {
      ++count_;
      System().Write(fd, data, size / 2);
      errno = ENOSPC;
      return -1;
    }
    return Cut() ? -1 : System().Write(fd, data, size);
  }
  int Sync(int fd) override { return Cut() ? -1 : System().Sync(fd); }
  int Close(int fd) override {
    const bool cut = Cut();
    System().Close(fd);  // the descriptor goes with the process either way
    return cut ? -1 : 0;
  }
  int Rename(const char* from, const char* to) override {
    return Cut() ? -1 : System().Rename(from, to);
  }
  int Unlink(const char* path) override { return Cut() ? -1 : System().Unlink(path); }

 private:
  bool Cut() {
    if (++count_ < cutAt_) return false;
    errno = EIO;
    return true;
  }
  int cutAt_;
  int count_ = 0;
};

TEST_F(StoreSafetyTest, ASaveCutAtAnyStepLeavesTheOldOrTheNewProgress) {
  const fs::path file = In("progress");
  Entries old;
  Entries next;
  // Big enough that the file takes several writes.
  for (int n = 1; n <= 400; ++n) {
    old["LevelTurnsData_" + std::to_string(n)] = n;
    next["LevelTurnsData_" + std::to_string(n)] = n + 1;
  }
  next["LevelFinishedData_1"] = 1;

  int cutsLeavingOld = 0;
  int cutsLeavingNew = 0;
  for (int cut = 1;; ++cut) {
    SCOPED_TRACE("cut at call " + std::to_string(cut));
    fs::remove_all(folder_.Path());
    fs::create_directory(folder_.Path());
    {
      PersistentStore store(log_);
      ASSERT_TRUE(store.Open(file));
      for (const auto& [key, value] : old) store.SetInt(key, value);
      ASSERT_TRUE(store.Flush());
    }
    CutFileCalls calls(cut);
    PersistentStore store(log_, calls);
    ASSERT_TRUE(store.Open(file));
    for (const auto& [key, value] : next) store.SetInt(key, value);
    const bool saved = store.Flush();

    // The next start: whatever the cut left, the file reads whole, as one state or the other.
    log_.Clear();
    PersistentStore restarted(log_);
    ASSERT_TRUE(restarted.Open(file));
    EXPECT_TRUE(restarted.Entries() == old || restarted.Entries() == next);
    if (saved) {
      EXPECT_EQ(restarted.Entries(), next);
    }
    (restarted.Entries() == old ? cutsLeavingOld : cutsLeavingNew) += 1;
    for (const auto& line : log_.Lines()) {
      EXPECT_EQ(line.text.find("kept aside"), std::string::npos) << line.text;
    }
    EXPECT_FALSE(fs::exists(In("progress.tmp")));
    if (calls.calls() < cut) break;  // the save finished before the cut: every step is covered
  }
  // Open, several writes, sync and close come before the rename; the folder's sync after it.
  EXPECT_GE(cutsLeavingOld, 6);
  EXPECT_GE(cutsLeavingNew, 1);
}

}  // namespace
}  // namespace platform

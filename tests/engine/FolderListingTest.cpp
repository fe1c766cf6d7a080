/*
 * Checks how folder listing and time-stamp comparison behave against temporary drives. The
 * fixture's List and Compare helpers pass their UTF-8 test paths through Sjis, so any expected
 * name that is not ASCII must go through Sjis too. Listing gives only the plain files of one
 * folder, sorted by the "ja" NameOrder. Names that the order finds equal are dropped. Comparison
 * looks only at last-write times. When the second file cannot be opened, its path goes to the
 * sink; a first file that cannot be opened adds nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/FolderListing.h"
#include "platform/NameOrder.h"
#include "platform/ProxyFileSystem.h"
#include "platform/TextFormat.h"
#include "platform/Utf8Paths.h"
#include "tests/support/TempDrives.h"

namespace twindir::engine {
namespace {

using test_support::Sjis;
using Names = std::vector<std::string>;

// Keeps every path passed to AppendSoleInBackup in call order, so a test can compare the whole
// sequence, duplicates included.
class RecordingSoleSink : public SoleInBackupSink {
 public:
  Names paths;
  void AppendSoleInBackup(const std::string& hard_disk_path) override {
    paths.push_back(hard_disk_path);
  }
};

class FolderListingTest : public ::testing::Test {
 protected:
  test_support::TempDrives drives_;
  // The same order object sorts the listing and decides which names count as case twins.
  platform::NameOrder order_{"ja"};
  RecordingSoleSink sink_;

  Names List(std::string_view folder) {
    // The returned names are in the encoded form, so expectations for names that are not ASCII are
    // built with Sjis as well.
    return ListFolderFiles(drives_.fs(), order_, Sjis(folder));
  }
  ComparisonResult Compare(std::string_view first, std::string_view second) {
    // The first path plays the backup file and the second the hard-disk file. Only a failure to
    // open the second reaches sink_.
    return CompareTimeStamps(drives_.fs(), Sjis(first), Sjis(second), sink_);
  }
};

// The expected order ignores case. "A.TXT" sorts before "a2.txt" because after "a" the '.' (0x2E)
// comes before '2' (0x32). The names ".h.txt", "sub" and "sub\inner.txt" are left out, and the
// read-only r.txt stays in.
TEST_F(FolderListingTest, ListsThePlainFilesSortedWithoutLetterCase) {
  drives_.MakeFolder("H:\\m\\sub");
  for (const char* name : {"b.txt", "A.TXT", "a2.txt", ".h.txt", "sub\\inner.txt", "ソ.txt"}) {
    drives_.WriteFile(std::string("H:\\m\\") + name, "x");
  }
  drives_.WriteFile("H:\\m\\r.txt", "read-only");
  // Only the write permission bits are removed, to show that a read-only file is still listed.
  std::filesystem::permissions(platform::PathFromUtf8(drives_.Native("H:\\m\\r.txt")),
                               std::filesystem::perms::owner_write |
                                   std::filesystem::perms::group_write |
                                   std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);

  EXPECT_EQ(List("H:\\m"), (Names{"A.TXT", "a2.txt", "b.txt", "r.txt", Sjis("ソ.txt")}));
}

// An empty folder, a folder that holds only folders, a missing folder, a path naming a file and an
// unmapped drive all give an empty list rather than an error.
TEST_F(FolderListingTest, FoldersWithoutPlainFilesGiveAnEmptyList) {
  drives_.MakeFolder("H:\\empty");
  drives_.MakeFolder("H:\\only folders\\a");
  drives_.WriteFile("H:\\a file", "");
  for (const char* folder :
       {"H:\\empty", "H:\\only folders", "H:\\missing", "H:\\a file", "Q:\\unmapped"}) {
    EXPECT_EQ(List(folder), Names{}) << folder;
  }
}

// The zero padding of %04d makes name order equal to creation order, so the 1200 names are
// expected back exactly as written, with none dropped past a thousand.
TEST_F(FolderListingTest, ADriveRootAndAFolderOfManyFiles) {
  drives_.WriteFile("H:\\top.txt", "");
  EXPECT_EQ(List("H:\\"), Names{"top.txt"});

  drives_.MakeFolder("H:\\many");
  Names expected;
  for (int i = 0; i < 1200; ++i) {
    expected.push_back(platform::Format("f%04d.txt", i));
    drives_.WriteFile("H:\\many\\" + expected.back(), "");
  }
  EXPECT_EQ(List("H:\\many"), expected);
}

// The real file services but for one folder whose entries come in a set
// order, to show what the listing makes of an order that the real one does
// not give.
class OneFolderFileSystem : public platform::ProxyFileSystem {
 public:
  // ListDirectory returns the fixed entries for whatever path it is given. Every other call goes
  // to the inner file system.
  OneFolderFileSystem(platform::FileSystem& inner, std::vector<platform::DirEntry> entries)
      : ProxyFileSystem(inner), entries_(std::move(entries)) {}
  platform::Result<std::vector<platform::DirEntry>> ListDirectory(std::string_view) override {
    return entries_;
  }

 private:
  std::vector<platform::DirEntry> entries_;
};

// A case-sensitive file system can hold names that the name order finds
// equal. Each of them is left out, whatever order the entries come in: the
// commands could not tell which of them a name of the other folder means.
TEST_F(FolderListingTest, NamesWithACaseTwinAreLeftOut) {
  const platform::DirEntry lower{"a.txt"};
  const platform::DirEntry upper{"A.TXT"};
  const platform::DirEntry mixed{"A.txt"};
  const platform::DirEntry other{"b.txt"};
  const platform::DirEntry wide_upper{Sjis("Ａ.txt")};
  const platform::DirEntry wide_lower{Sjis("ａ.txt")};
  const platform::DirEntry katakana{Sjis("ア.txt")};        // 83 41: a trail byte that is a letter
  const platform::DirEntry other_katakana{Sjis("ヂ.txt")};  // 83 61
  struct Case {
    std::vector<platform::DirEntry> entries;
    Names listed;
  };
  // Dropping is all or nothing: in the third row three spellings of one name all vanish. In the
  // last row the two katakana names both survive, so a letter-like trail byte of a double-byte
  // character must not be folded.
  const auto cases = std::to_array<Case>({
      {{lower, other, upper}, {"b.txt"}},
      {{upper, other, lower}, {"b.txt"}},
      {{mixed, lower, other, upper}, {"b.txt"}},
      {{wide_upper, other, wide_lower}, {"b.txt"}},
      {{katakana, other_katakana, other}, {"b.txt", Sjis("ア.txt"), Sjis("ヂ.txt")}},
  });
  // A fresh proxy is built for each row; the path "H:\twins" only has to be well formed, since the
  // proxy ignores it.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    OneFolderFileSystem fs(drives_.fs(), cases[i].entries);
    EXPECT_EQ(ListFolderFiles(fs, order_, "H:\\twins"), cases[i].listed) << "row " << i;
  }

  // The same rule is then checked on the real file system, where the entries come in whatever
  // order it gives.
  drives_.MakeFolder("H:\\twins");
  for (const char* name : {"a.txt", "A.TXT", "b.txt"}) {
    drives_.WriteFile(std::string("H:\\twins\\") + name, name);
  }
  // Only a file system whose names differ by letter case holds all three
  // (Windows keeps one a.txt).
  if (drives_.NativeNames("H:\\twins").size() == 3) {
    EXPECT_EQ(List("H:\\twins"), Names{"b.txt"});
  }
}

// Seconds since 1970 and nanoseconds as a FileTime.
constexpr platform::FileTime At(std::int64_t seconds, std::int64_t nanoseconds) {
  // A FileTime counts 100 ns units, so the nanoseconds are divided by 100 and truncated. The
  // constant shifts the 1970 start onto the FileTime start. For example, At(1'100'000'001, 0) is
  // exactly one unit above At(1'100'000'000, 999'999'900).
  return (seconds + 11'644'473'600) * 10'000'000 + nanoseconds / 100;
}

struct TimeCase {
  platform::FileTime first;
  platform::FileTime second;
  ComparisonResult result;
};

// A difference of a single 100 ns unit already decides the direction. No row appends to the sink,
// because both files always open.
TEST_F(FolderListingTest, ComparesLastWriteTimesExactly) {
  const auto cases = std::to_array<TimeCase>({
      {At(1'100'000'000, 500), At(1'100'000'000, 500), NoCopy},
      {At(1'100'000'000, 600), At(1'100'000'000, 500), FirstNewer},  // one 100 ns unit
      {At(1'100'000'000, 500), At(1'100'000'000, 600), SecondNewer},
      {At(1'100'000'001, 0), At(1'100'000'000, 999'999'900), FirstNewer},
      {At(900'000'000, 0), At(1'100'000'000, 0), SecondNewer},
  });
  drives_.MakeFolder("H:\\d");
  drives_.MakeFolder("C:\\d");
  for (size_t i = 0; i < cases.size(); ++i) {
    // Different contents and sizes do not count, only the times.
    drives_.WriteFile("H:\\d\\a.txt", "backup", cases[i].first);
    drives_.WriteFile("C:\\d\\a.txt", "the hard disk's copy", cases[i].second);
    EXPECT_EQ(Compare("H:\\d\\a.txt", "C:\\d\\a.txt"), cases[i].result) << "row " << i;
  }
  EXPECT_EQ(sink_.paths, Names{});
}

// The second file is missing, is a folder of that name, or sits in a missing folder. Each gives
// NoCopy, and its path is appended in call order, in Sjis form.
TEST_F(FolderListingTest, ASecondFileThatCannotBeOpenedIsAppended) {
  drives_.MakeFolder("H:\\d");
  drives_.MakeFolder("C:\\d\\folder.txt");
  drives_.WriteFile("H:\\d\\a.txt", "");
  drives_.WriteFile("H:\\d\\folder.txt", "");
  drives_.WriteFile("H:\\d\\ソ.txt", "");

  EXPECT_EQ(Compare("H:\\d\\a.txt", "C:\\d\\a.txt"), NoCopy);
  EXPECT_EQ(Compare("H:\\d\\folder.txt", "C:\\d\\folder.txt"), NoCopy);
  EXPECT_EQ(Compare("H:\\d\\ソ.txt", "C:\\missing\\ソ.txt"), NoCopy);
  EXPECT_EQ(sink_.paths, (Names{"C:\\d\\a.txt", "C:\\d\\folder.txt", Sjis("C:\\missing\\ソ.txt")}));
}

// The second call has neither file present; even then nothing is appended once the first file
// fails.
TEST_F(FolderListingTest, AFirstFileThatCannotBeOpenedAppendsNothing) {
  drives_.MakeFolder("C:\\d");
  drives_.WriteFile("C:\\d\\a.txt", "");
  EXPECT_EQ(Compare("H:\\d\\a.txt", "C:\\d\\a.txt"), NoCopy);
  EXPECT_EQ(Compare("H:\\d\\b.txt", "C:\\d\\b.txt"), NoCopy);
  EXPECT_EQ(sink_.paths, Names{});
}

}  // namespace
}  // namespace twindir::engine

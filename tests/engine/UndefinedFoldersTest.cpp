/*
 * Checks the helpers behind the undefined-folder lists and the filling of a newly defined folder.
 * The two recounts walk the registered folders in table order, list each one missing on their
 * side, then end with a summary row. The backup recount also resets the table's missing count, but
 * only when nothing is left missing. CopyFolderFiles copies each plain file of one folder into
 * another unless the target is as new or newer, and keeps going after a failure. ReferenceFolderOf
 * maps a mirror path back to its registered hard-disk folder.
 */
#include <array>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/UndefinedFolders.h"
#include "tests/engine/EngineFixture.h"

namespace twindir::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

class UndefinedFoldersTest : public EngineTest {};

// Three registered folders; `present` says which of them exist on the side
// being recounted.
struct RecountCase {
  // Index f of present stands for folders[f], that is A, B and C in that order.
  std::array<bool, 3> present;
  std::vector<std::string_view> rows;  // UTF-8
};

// A full row set is compared: the missing paths in table order, then the summary, whose wording
// changes when none is missing.
TEST_F(UndefinedFoldersTest, HddRecountListsTheMissingReferenceFoldersThenTheSummary) {
  const auto cases = std::to_array<RecountCase>({
      {{true, true, true}, {"   未定義フォルダはありません"}},
      {{true, false, true}, {"C:\\B", "   1 フォルダがありません"}},
      {{false, true, false}, {"C:\\A", "C:\\C", "   2 フォルダがありません"}},
  });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "case " << i);
    const std::array<std::string, 3> folders = {"C:\\A", "C:\\B", "C:\\C"};
    for (std::size_t f = 0; f < folders.size(); ++f) {
      if (cases[i].present[f]) MakeFolder(folders[f]);
    }
    std::vector<std::string> expected;
    for (std::string_view row : cases[i].rows) expected.push_back(Cp(row));

    EXPECT_EQ(RecountMissingOnHdd(fs_, Table({"C:\\A", "C:\\B", "C:\\C"})), expected);
    // Each case removes its folders so the next case starts from none.
    for (const std::string& folder : folders) std::filesystem::remove_all(drives_.Native(folder));
  }
}

// The backup rows name the mirror paths under H: and word one and many differently. The count
// drops to 0 only when nothing is missing; otherwise it stays 3 rather than taking the new number.
TEST_F(UndefinedFoldersTest, BackupRecountSaysOneAndManyApartAndClearsTheCountWhenNoneIsLeft) {
  struct Case {
    RecountCase recount;
    int missing_count_after;  // the table counted 3 missing at its load
  };
  const auto cases = std::to_array<Case>({
      {{{true, true, true}, {"   No Undefined Directory"}}, 0},
      {{{true, false, true}, {"H:\\B", "   1 Directory still Undefined"}}, 3},
      {{{false, true, false}, {"H:\\A", "H:\\C", "   2 Directories still Undefined"}}, 3},
  });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "case " << i);
    folders::FolderTable table = Table({"C:\\A", "C:\\B", "C:\\C"});
    // The table is built before any mirror folder exists, so its load count is 3. The assert makes
    // that precondition explicit.
    ASSERT_EQ(table.MissingOnBackupCount, 3);
    const std::array<std::string, 3> folders = {"H:\\A", "H:\\B", "H:\\C"};
    for (std::size_t f = 0; f < folders.size(); ++f) {
      if (cases[i].recount.present[f]) MakeFolder(folders[f]);
    }
    std::vector<std::string> expected;
    for (std::string_view row : cases[i].recount.rows) expected.push_back(Cp(row));

    EXPECT_EQ(RecountMissingOnBackup(fs_, table), expected);
    EXPECT_EQ(table.MissingOnBackupCount, cases[i].missing_count_after);
    for (const std::string& folder : folders) std::filesystem::remove_all(drives_.Native(folder));
  }
}

// Only the first FolderCount entries are read, so both recounts report none even though C:\A and
// C:\B do not exist.
TEST_F(UndefinedFoldersTest, RecountsWalkOnlyTheRegisteredCount) {
  folders::FolderTable table = Table({"C:\\A", "C:\\B"});
  table.FolderCount = 0;  // a load that could not read the list file keeps the old paths

  EXPECT_THAT(RecountMissingOnHdd(fs_, table), ElementsAre(Cp("   未定義フォルダはありません")));
  EXPECT_THAT(RecountMissingOnBackup(fs_, table), ElementsAre(Cp("   No Undefined Directory")));
}

// The whole chain is made in one call. A folder already there counts as success. A file in the way
// and an unmapped drive both fail.
TEST_F(UndefinedFoldersTest, CreateMissingFolderMakesTheWholeChain) {
  EXPECT_TRUE(CreateMissingFolder(fs_, Cp("C:\\新しい\\Deep\\Folder")));
  EXPECT_TRUE(IsFolder("C:\\新しい\\Deep\\Folder"));
  EXPECT_TRUE(CreateMissingFolder(fs_, Cp("C:\\新しい")));  // there already

  Write("C:\\Plain", "a file, not a folder", kT0);
  EXPECT_FALSE(CreateMissingFolder(fs_, Cp("C:\\Plain")));
  EXPECT_FALSE(CreateMissingFolder(fs_, Cp("Q:\\NoSuchDrive")));
}

// Trace: a.txt is older at the target and is copied. b.txt is new but its target is set to fail,
// giving failed with Io. c.txt is new and is copied. d.txt is newer at the target and is kept. The
// hidden file and the subfolder are not listed. That makes 2 copied, 1 failed, 1 kept, and
// not_copied in name order b then d.
TEST_F(UndefinedFoldersTest, CopyFolderFilesReplacesOnlyOlderFilesAndGoesOnAfterAFailure) {
  Write("H:\\Src\\a.txt", "new a", kT0 + kSecond);
  Write("H:\\Src\\b.txt", "b", kT0);
  Write("H:\\Src\\c.txt", "c", kT0 + 2 * kSecond);
  Write("H:\\Src\\d.txt", "d from the medium", kT0);
  Write("H:\\Src\\.hidden", "h", kT0);
  MakeFolder("H:\\Src\\sub");
  Write("C:\\Dst\\a.txt", "old a", kT0);
  // Restored by hand with newer work: kept.
  Write("C:\\Dst\\d.txt", "newer work", kT0 + 9 * kSecond);
  fs_.failing_copy_targets.insert(Cp("C:\\Dst\\b.txt"));

  const FolderFill fill = CopyFolderFiles(fs_, order_, Cp("H:\\Src"), Cp("C:\\Dst"));

  EXPECT_EQ(fill.copied, 2);
  EXPECT_EQ(fill.failed, 1);
  EXPECT_EQ(fill.kept, 1);
  ASSERT_EQ(fill.not_copied.size(), 2u);
  EXPECT_EQ(fill.not_copied[0].name, "b.txt");
  EXPECT_EQ(fill.not_copied[0].error, platform::Error::Io);
  EXPECT_EQ(fill.not_copied[1].name, "d.txt");
  EXPECT_TRUE(fill.not_copied[1].kept_newer);
  EXPECT_EQ(ContentsOf("C:\\Dst\\a.txt"), "new a");
  EXPECT_EQ(TimeOf("C:\\Dst\\a.txt"), kT0 + kSecond);
  EXPECT_EQ(ContentsOf("C:\\Dst\\c.txt"), "c");
  EXPECT_EQ(ContentsOf("C:\\Dst\\d.txt"), "newer work");
  // Neither b.txt nor a temporary file of its copy; no hidden file, no folder.
  EXPECT_THAT(NamesIn("C:\\Dst"), ElementsAre("a.txt", "c.txt", "d.txt"));
  EXPECT_EQ(fs_.flushes, (std::map<std::string, int>{{"C:\\", 1}}));
}

// A missing source yields no copies, no failures, no created names and no flush.
TEST_F(UndefinedFoldersTest, CopyFolderFilesFromAMissingFolderCopiesNothing) {
  MakeFolder("C:\\Dst");
  const FolderFill fill = CopyFolderFiles(fs_, order_, Cp("H:\\Missing"), Cp("C:\\Dst"));
  EXPECT_EQ(fill.copied + fill.failed, 0);
  EXPECT_THAT(drives_.NativeNames("C:\\Dst"), IsEmpty());
  EXPECT_THAT(fs_.flushes, IsEmpty());
}

// Matching compares the part after the drive letter, ignoring ASCII case. The whole path must
// match, so a registered folder's prefix or a shorter name does not. When two entries match, the
// earlier one in table order wins. A path without a drive part gives nullopt.
TEST_F(UndefinedFoldersTest, ReferenceFolderOfMatchesAfterTheDriveWithAsciiCaseIgnored) {
  const folders::FolderTable table = Table({"C:\\Mydir\\ソース", "D:\\Other", "C:\\other"});
  struct Case {
    std::string_view mirror;
    std::optional<std::string_view> reference;
  };
  const auto cases = std::to_array<Case>({
      {"H:\\MYDIR\\ソース", "C:\\Mydir\\ソース"},
      {"H:\\other", "D:\\Other"},  // the first in table order
      {"H:\\Mydir", std::nullopt},
      {"H:\\Mydir\\ソ", std::nullopt},
      {"H", std::nullopt},
  });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "case " << i);
    std::optional<std::string> expected;
    if (cases[i].reference) expected = Cp(*cases[i].reference);
    EXPECT_EQ(ReferenceFolderOf(table, Cp(cases[i].mirror)), expected);
  }
}

}  // namespace
}  // namespace twindir::engine::testing

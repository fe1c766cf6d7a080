/*
 * Checks the two single-file actions on sole files: restoring a hard-disk file from its backup
 * mirror, and copying a hard-disk file into the mirror under kBackupLetter. Both make any missing
 * target folder chain, copy with the source's write time and flush the target drive once. Both
 * replace a target only when it is strictly older. The result converts to bool, and its copied and
 * why fields say whether the target now matches and why it was not replaced. fs_ is the fixture's
 * file system, which counts copies and flushes and can be told to make a file unreadable.
 */
#include <array>
#include <map>

#include "engine/SoleFileActions.h"
#include "tests/engine/EngineFixture.h"

namespace twindir::engine::testing {
namespace {

class SoleFileActionsTest : public EngineTest {};

TEST_F(SoleFileActionsTest, RestoreMakesTheMissingHardDiskFolderChainThenCopies) {
  Write("H:\\Data\\Deep\\ソ表.txt", "backup", kT0);

  EXPECT_TRUE(RestoreSoleFileFromBackup(fs_, Cp("C:\\Data\\Deep\\ソ表.txt"), kBackupLetter));

  EXPECT_EQ(ContentsOf("C:\\Data\\Deep\\ソ表.txt"), "backup");
  EXPECT_EQ(TimeOf("C:\\Data\\Deep\\ソ表.txt"), kT0);
  EXPECT_EQ(fs_.flushes, (std::map<std::string, int>{{"C:\\", 1}}));
}

// A row of an update run can name a hard-disk file that was there but could
// not be read, or one written since: only an older one is replaced.
TEST_F(SoleFileActionsTest, RestoreReplacesOnlyAnOlderHardDiskFile) {
  struct Case {
    const char* label;
    platform::FileTime disk_time;
    bool readable;
    bool replaced;
    bool done;  // replaced, or the same version there already: no box
  };
  // A target one unit older is replaced. An equal one counts as done without a copy. A newer one
  // is kept and reported through why. A target whose time cannot be read is not replaced even
  // though it is older, and kept_newer stays false for it.
  const auto cases = std::to_array<Case>({
      {"older by 100 ns", kT0 - 1, true, true, true},
      {"equal", kT0, true, false, true},
      {"newer", kT0 + kSecond, true, false, false},
      {"time cannot be read", kT0 - kSecond, false, false, false},
  });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "case " << i << ": " << c.label);
    // Each case uses its own folder, Data0 to Data3, so no case sees another's files.
    const std::string disk = "C:\\Data" + std::to_string(i) + "\\a.txt";
    Write(platform::MirrorPath(disk, kBackupLetter), "backup", kT0);
    Write(disk, "disk", c.disk_time);
    // unreadable_files holds paths in the encoded form, which is why Cp is applied.
    if (!c.readable) fs_.unreadable_files.insert(Cp(disk));

    const SoleCopy copy = RestoreSoleFileFromBackup(fs_, Cp(disk), kBackupLetter);
    EXPECT_EQ(copy.copied, c.done);
    if (!c.done) {
      EXPECT_EQ(copy.why.name, Cp(disk));
    }
    // kept_newer is expected only in the "newer" row: the time was read and the copy was refused.
    EXPECT_EQ(copy.why.kept_newer, c.readable && !c.done);

    // The set is cleared before the checks so that ContentsOf and TimeOf can read the file.
    fs_.unreadable_files.clear();
    EXPECT_EQ(ContentsOf(disk), c.replaced ? "backup" : "disk");
    EXPECT_EQ(TimeOf(disk), c.replaced ? kT0 : c.disk_time);
  }
}

// With a file standing where C:\Data should be, the chain cannot be made and no copy is even
// tried, which is why copies stays 0.
TEST_F(SoleFileActionsTest, RestoreCopiesNothingWhenTheFolderCannotBeMade) {
  Write("H:\\Data\\a.txt", "backup", kT0);
  Write("C:\\Data", "a file where the folder should be", kT0);

  EXPECT_FALSE(RestoreSoleFileFromBackup(fs_, Cp("C:\\Data\\a.txt"), kBackupLetter));
  EXPECT_EQ(fs_.copies, 0);
}

// A missing backup file fails, and no empty file is left on the hard disk.
TEST_F(SoleFileActionsTest, RestoreOfAMissingBackupFileFails) {
  MakeFolder("C:\\Data");
  EXPECT_FALSE(RestoreSoleFileFromBackup(fs_, Cp("C:\\Data\\gone.txt"), kBackupLetter));
  EXPECT_FALSE(IsFile("C:\\Data\\gone.txt"));
}

// The mirror of C:\Mydir\Sample is H:\Mydir\Sample; the whole chain under H: is made before the
// copy.
TEST_F(SoleFileActionsTest, CopyToBackupMakesTheMirrorFolderChainThenCopies) {
  Write("C:\\Mydir\\Sample\\a.txt", "disk", kT0);

  EXPECT_TRUE(CopySoleFileToBackup(fs_, Cp("C:\\Mydir\\Sample"), "a.txt", kBackupLetter));

  EXPECT_EQ(ContentsOf("H:\\Mydir\\Sample\\a.txt"), "disk");
  EXPECT_EQ(TimeOf("H:\\Mydir\\Sample\\a.txt"), kT0);
  EXPECT_EQ(fs_.flushes, (std::map<std::string, int>{{"H:\\", 1}}));
}

// A backup file can appear after the search listed the file as missing:
// only an older one is replaced.
TEST_F(SoleFileActionsTest, CopyToBackupReplacesOnlyAnOlderBackupFile) {
  struct Case {
    const char* label;
    platform::FileTime backup_time;
    bool replaced;
    bool done;
  };
  // These follow the restore rows, minus the unreadable-time case.
  const auto cases = std::to_array<Case>({
      {"older by 100 ns", kT0 - 1, true, true},
      {"equal", kT0, false, true},
      {"newer", kT0 + kSecond, false, false},
  });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(::testing::Message() << "case " << i << ": " << c.label);
    const std::string folder = "C:\\Data" + std::to_string(i);
    Write(folder + "\\a.txt", "disk", kT0);
    Write(platform::MirrorPath(folder, kBackupLetter) + "\\a.txt", "backup", c.backup_time);

    EXPECT_EQ(CopySoleFileToBackup(fs_, Cp(folder), "a.txt", kBackupLetter).copied, c.done);

    const std::string backup = platform::MirrorPath(folder, kBackupLetter) + "\\a.txt";
    EXPECT_EQ(ContentsOf(backup), c.replaced ? "disk" : "backup");
    EXPECT_EQ(TimeOf(backup), c.replaced ? kT0 : c.backup_time);
  }
}

// Unlike restore, the copy is still tried (copies is 1) after the folder step fails. The copy then
// fails, and the blocking file is left as it was.
TEST_F(SoleFileActionsTest, CopyToBackupIsTriedEvenWhenTheMirrorFolderCannotBeMade) {
  Write("C:\\Mydir\\a.txt", "disk", kT0);
  Write("H:\\Mydir", "a file where the folder should be", kT0);

  EXPECT_FALSE(CopySoleFileToBackup(fs_, Cp("C:\\Mydir"), "a.txt", kBackupLetter));
  EXPECT_EQ(fs_.copies, 1);
  EXPECT_EQ(ContentsOf("H:\\Mydir"), "a file where the folder should be");
}

// A drive-root folder maps to the backup root, so the file lands at H:\root.txt.
TEST_F(SoleFileActionsTest, CopyToBackupOfADriveRootFile) {
  Write("C:\\root.txt", "disk", kT0);
  MakeFolder("H:\\");
  EXPECT_TRUE(CopySoleFileToBackup(fs_, Cp("C:\\"), "root.txt", kBackupLetter));
  EXPECT_EQ(ContentsOf("H:\\root.txt"), "disk");
}

}  // namespace
}  // namespace twindir::engine::testing

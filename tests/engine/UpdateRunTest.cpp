/*
 * Checks RunUpdate over registered pairs of a hard-disk folder and its mirror on kBackupDrive.
 * Within a pair, the newer file of each name is copied over the older one in either direction,
 * with its write time kept. The report lists one row per attempted copy, " → " for success and " ×
 * " for failure, in table order and then name order. Three closing rows follow: the count with the
 * run's time text, an empty row and the drive's free space. The run also feeds backup-only files
 * to the sole sink, opens missing-folder lists, reports progress and flushes each drive it wrote
 * to.
 */
#include <array>
#include <optional>

#include "engine/UpdateRun.h"
#include "platform/TextFormat.h"
#include "tests/engine/EngineFixture.h"

namespace twindir::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UpdateRunTest : public EngineTest {
 protected:
  // The recorder is shared by every run within one test, so its events pile up across runs.
  RecordingProgress progress_;

  // The sink is bound to the table passed in; the one-argument overload makes a throwaway sink for
  // tests that do not inspect it.
  UpdateReport Run(folders::FolderTable& table, CollectingSoleSink& sole) {
    return RunUpdate(services_, table, kBackupDrive, progress_, sole);
  }
  UpdateReport Run(folders::FolderTable& table) {
    CollectingSoleSink sole(table);
    return Run(table, sole);
  }
  // Every run in these tests stamps the same date text, so the count row can be built from the
  // count text alone.
  static ReportRow CountRow(std::string_view count_text) {
    return Row(count_text, "", "  2004/09/13   08:05:09");
  }
};

// One file a.txt in the pair C:\Mydir\Sample / H:\Mydir\Sample.
struct PairCase {
  const char* label;
  std::optional<platform::FileTime> backup;  // nullopt: no such file
  std::optional<platform::FileTime> hard_disk;
  enum { None, ToHardDisk, ToBackup } copy;
};

// A single 100 ns unit decides the direction. A file on only one side is never copied: a
// backup-only file goes to the sole list instead, and a hard-disk-only file is left alone.
constexpr auto kPairCases = std::to_array<PairCase>({
    {"backup newer", kT0 + kSecond, kT0, PairCase::ToHardDisk},
    {"hard disk newer", kT0, kT0 + kSecond, PairCase::ToBackup},
    {"equal times", kT0, kT0, PairCase::None},
    {"backup newer by 100 ns", kT0 + 1, kT0, PairCase::ToHardDisk},
    {"hard disk newer by 100 ns", kT0, kT0 + 1, PairCase::ToBackup},
    {"backup only", kT0, std::nullopt, PairCase::None},
    {"hard disk only", std::nullopt, kT0, PairCase::None},
});

TEST_F(UpdateRunTest, CopiesTheNewerFileOfAPairInEitherDirection) {
  for (std::size_t i = 0; i < kPairCases.size(); ++i) {
    const PairCase& c = kPairCases[i];
    SCOPED_TRACE(::testing::Message() << "case " << i << ": " << c.label);
    // Each case has its own pair, Case0 to Case6, and its own table, so no case affects another.
    const std::string folder = "C:\\Case" + std::to_string(i);
    const std::string mirror = "H:\\Case" + std::to_string(i);
    MakeFolder(folder);
    MakeFolder(mirror);
    if (c.backup) Write(mirror + "\\a.txt", "backup", *c.backup);
    if (c.hard_disk) Write(folder + "\\a.txt", "hard disk", *c.hard_disk);
    folders::FolderTable table = Table({folder});
    CollectingSoleSink sole(table);

    const UpdateReport report = Run(table, sole);

    const ReportRows closing = {
        CountRow(c.copy == PairCase::None ? "  更新ファイルなし" : "  1 ファイル更新"),
        {},
        DriveRow512()};
    ReportRows expected;
    // A row's folder is the copy's destination: the hard-disk folder for a restore, the mirror for
    // a backup copy.
    if (c.copy == PairCase::ToHardDisk) expected.push_back(Row("a.txt", " → ", folder));
    if (c.copy == PairCase::ToBackup) expected.push_back(Row("a.txt", " → ", mirror));
    expected.insert(expected.end(), closing.begin(), closing.end());
    EXPECT_EQ(report.rows, expected);
    EXPECT_EQ(report.copied, c.copy == PairCase::None ? 0 : 1);

    switch (c.copy) {
      case PairCase::ToHardDisk:
        EXPECT_EQ(ContentsOf(folder + "\\a.txt"), "backup");
        EXPECT_EQ(TimeOf(folder + "\\a.txt"), *c.backup);
        break;
      case PairCase::ToBackup:
        EXPECT_EQ(ContentsOf(mirror + "\\a.txt"), "hard disk");
        EXPECT_EQ(TimeOf(mirror + "\\a.txt"), *c.hard_disk);
        break;
      case PairCase::None:
        if (c.backup) {
          EXPECT_EQ(ContentsOf(mirror + "\\a.txt"), "backup");
        }
        if (c.hard_disk) {
          EXPECT_EQ(ContentsOf(folder + "\\a.txt"), "hard disk");
        }
        EXPECT_EQ(IsFile(folder + "\\a.txt"), c.hard_disk.has_value());
        EXPECT_EQ(IsFile(mirror + "\\a.txt"), c.backup.has_value());
        break;
    }
    // Only a backup file without a hard-disk twin is a sole file in the backup.
    if (c.backup && !c.hard_disk) {
      EXPECT_THAT(sole.paths, ElementsAre(Cp(folder + "\\a.txt")));
    } else {
      EXPECT_THAT(sole.paths, IsEmpty());
    }
  }
}

// With no pairs, only the three closing rows appear, and neither missing-folder list is opened.
TEST_F(UpdateRunTest, NoRegisteredFolderGivesTheThreeClosingRows) {
  folders::FolderTable table = Table({});

  const UpdateReport report = Run(table);

  EXPECT_EQ(report.rows, (ReportRows{CountRow("  更新ファイルなし"), {}, DriveRow512()}));
  EXPECT_EQ(report.free_megabytes, 51.2f);
  EXPECT_FALSE(report.missing_on_hdd);
  EXPECT_FALSE(report.missing_on_backup);
}

// Two pairs in table order C:\Zeta, C:\Alpha; Zeta holds a file newer on the
// hard disk, one newer in the backup and two unchanged ones, Alpha one file
// newer on the hard disk.
class ThreeCopiesTest : public UpdateRunTest {
 protected:
  // Expected directions: A.TXT is newer on the hard disk, so it goes to H:. b.txt is newer in the
  // backup, so it goes to C:. The same*.txt files stay as they are. c.txt goes to H:.
  void SetUp() override {
    Write("H:\\Zeta\\A.TXT", "old", kT0);
    Write("C:\\Zeta\\A.TXT", "new", kT0 + kSecond);
    Write("H:\\Zeta\\b.txt", "new", kT0 + 2 * kSecond);
    Write("C:\\Zeta\\b.txt", "old", kT0);
    for (const char* name : {"same1.txt", "same2.txt"}) {
      Write(std::string("H:\\Zeta\\") + name, "same", kT0);
      Write(std::string("C:\\Zeta\\") + name, "same", kT0);
    }
    Write("H:\\Alpha\\c.txt", "old", kT0);
    Write("C:\\Alpha\\c.txt", "new", kT0 + 3 * kSecond);
    table_ = Table({"C:\\Zeta", "C:\\Alpha"});
  }
  folders::FolderTable table_;
};

TEST_F(ThreeCopiesTest, ReportsTheCopiesInFolderAndNameOrderThenTheClosingRows) {
  const UpdateReport report = Run(table_);

  EXPECT_EQ(report.rows, (ReportRows{
                             Row("A.TXT", " → ", "H:\\Zeta"),
                             Row("b.txt", " → ", "C:\\Zeta"),
                             Row("c.txt", " → ", "H:\\Alpha"),
                             CountRow("  3 ファイル更新"),
                             {},
                             DriveRow512(),
                         }));
  EXPECT_EQ(report.copied, 3);
  EXPECT_EQ(report.failed, 0);
  EXPECT_EQ(ContentsOf("H:\\Zeta\\A.TXT"), "new");
  EXPECT_EQ(TimeOf("H:\\Zeta\\A.TXT"), kT0 + kSecond);
  EXPECT_EQ(ContentsOf("C:\\Zeta\\b.txt"), "new");
  EXPECT_EQ(TimeOf("C:\\Zeta\\b.txt"), kT0 + 2 * kSecond);
  EXPECT_EQ(TimeOf("H:\\Alpha\\c.txt"), kT0 + 3 * kSecond);
}

// The first run's copies keep their times, so the second run finds every pair equal and the copy
// counter does not move.
TEST_F(ThreeCopiesTest, ASecondRunCopiesNothing) {
  (void)Run(table_);
  const int copies_of_first_run = fs_.copies;

  const UpdateReport second = Run(table_);

  EXPECT_EQ(second.rows, (ReportRows{CountRow("  更新ファイルなし"), {}, DriveRow512()}));
  EXPECT_EQ(fs_.copies, copies_of_first_run);
}

TEST_F(ThreeCopiesTest, ShowsEachChangeOfTheProgressTextsInOrder) {
  (void)Run(table_);

  // The expected order: the preparing stage, a cleared file text, the pair count, then for each
  // pair its mirror path as stage and its index. After those come one file text per copy, and one
  // clear of the file text after the last copy of a pair.
  EXPECT_THAT(progress_.events, ElementsAre("stage " + Cp("準備をしています ...."),  //
                                            "file ",                                 //
                                            "count 2",                               //
                                            "stage " + Cp("H:\\Zeta"),               //
                                            "index 0",                               //
                                            "file " + Cp("更新中　 A.TXT → H:\\Zeta"),
                                            "file " + Cp("更新中　 b.txt → C:\\Zeta"),
                                            "file ",  // same1.txt; same2.txt changes nothing
                                            "stage " + Cp("H:\\Alpha"),  //
                                            "index 1",                   //
                                            "file " + Cp("更新中　 c.txt → H:\\Alpha")));
}

// H: received two copies, A.TXT and c.txt, yet is flushed once. A run that copies nothing flushes
// nothing.
TEST_F(ThreeCopiesTest, FlushesEachDriveThatReceivedACopyOnceAtTheEnd) {
  (void)Run(table_);
  EXPECT_EQ(fs_.flushes, (std::map<std::string, int>{{"C:\\", 1}, {"H:\\", 1}}));

  fs_.flushes.clear();
  (void)Run(table_);
  EXPECT_THAT(fs_.flushes, IsEmpty());
}

// The failed b.txt gets a " × " row and is not counted. Its target keeps its content and time, and
// no stray file appears. c.txt in the next pair is still copied.
TEST_F(ThreeCopiesTest, AFailedCopyIsMarkedNotCountedAndLeavesItsTargetAsItWas) {
  fs_.failing_copy_targets.insert(Cp("C:\\Zeta\\b.txt"));

  const UpdateReport report = Run(table_);

  EXPECT_EQ(report.rows, (ReportRows{
                             Row("A.TXT", " → ", "H:\\Zeta"),
                             Row("b.txt", " × ", "C:\\Zeta"),
                             Row("c.txt", " → ", "H:\\Alpha"),
                             CountRow("  2 ファイル更新"),
                             {},
                             DriveRow512(),
                         }));
  EXPECT_EQ(report.copied, 2);
  EXPECT_EQ(report.failed, 1);
  EXPECT_EQ(ContentsOf("C:\\Zeta\\b.txt"), "old");
  EXPECT_EQ(TimeOf("C:\\Zeta\\b.txt"), kT0);
  EXPECT_THAT(NamesIn("C:\\Zeta"), ElementsAre("A.TXT", "b.txt", "same1.txt", "same2.txt"));
  EXPECT_EQ(TimeOf("H:\\Alpha\\c.txt"), kT0 + 3 * kSecond);  // the run went on
}

// When every attempt fails, the count row reads as if nothing was updated, though the failure row
// stays.
TEST_F(UpdateRunTest, OnlyFailedCopiesCountAsNoFileUpdated) {
  Write("H:\\Data\\a.txt", "new", kT0 + kSecond);
  Write("C:\\Data\\a.txt", "old", kT0);
  fs_.failing_copy_targets.insert(Cp("C:\\Data\\a.txt"));
  folders::FolderTable table = Table({"C:\\Data"});

  const UpdateReport report = Run(table);

  EXPECT_EQ(
      report.rows,
      (ReportRows{
          Row("a.txt", " × ", "C:\\Data"), CountRow("  更新ファイルなし"), {}, DriveRow512()}));
  EXPECT_EQ(ContentsOf("C:\\Data\\a.txt"), "old");
  EXPECT_EQ(TimeOf("C:\\Data\\a.txt"), kT0);
  EXPECT_THAT(NamesIn("C:\\Data"), ElementsAre("a.txt"));
}

// With the hard-disk folder gone, each backup file's hard-disk path goes to the sole sink in name
// order, and the sink also records row indices 0 and 1. The stale count of 7 becomes 2. The folder
// is listed as missing and is not created.
TEST_F(UpdateRunTest, AMissingReferenceFolderSendsItsBackupFilesToTheSoleList) {
  Write("H:\\Gone\\x.txt", "x", kT0);
  Write("H:\\Gone\\y.txt", "y", kT0);
  folders::FolderTable table = Table({"C:\\Gone"});
  table.SoleInBackupCount = 7;  // left from an earlier run
  CollectingSoleSink sole(table);

  const UpdateReport report = Run(table, sole);

  EXPECT_EQ(report.rows, (ReportRows{CountRow("  更新ファイルなし"), {}, DriveRow512()}));
  EXPECT_THAT(sole.paths, ElementsAre(Cp("C:\\Gone\\x.txt"), Cp("C:\\Gone\\y.txt")));
  EXPECT_THAT(sole.rows, ElementsAre(0, 1));
  EXPECT_EQ(table.SoleInBackupCount, 2);
  ASSERT_TRUE(report.missing_on_hdd);
  EXPECT_THAT(report.missing_on_hdd->rows,
              ElementsAre(Cp("C:\\Gone"), Cp("   1 フォルダがありません")));
  EXPECT_FALSE(report.missing_on_backup);
  EXPECT_FALSE(IsFolder("C:\\Gone"));
}

// With the mirror gone, nothing is copied and the hard-disk file is not treated as sole. The
// folder appears in the backup list, whose heading names drive H:, and the mirror is not created.
TEST_F(UpdateRunTest, AMissingMirrorFolderContributesNothingAndIsListed) {
  Write("C:\\Here\\a.txt", "a", kT0);
  folders::FolderTable table = Table({"C:\\Here"});
  CollectingSoleSink sole(table);

  const UpdateReport report = Run(table, sole);

  EXPECT_EQ(report.rows, (ReportRows{CountRow("  更新ファイルなし"), {}, DriveRow512()}));
  EXPECT_THAT(sole.paths, IsEmpty());
  EXPECT_FALSE(report.missing_on_hdd);
  ASSERT_TRUE(report.missing_on_backup);
  EXPECT_THAT(report.missing_on_backup->rows,
              ElementsAre(Cp("H:\\Here"), Cp("   1 フォルダがありません")));
  EXPECT_EQ(report.missing_on_backup->heading, Cp(" MO (H:)の未定義フォルダ"));
  EXPECT_FALSE(IsFolder("H:\\Here"));
}

// A registered drive root joins with a doubled backslash, which the file
// services read as one.
TEST_F(UpdateRunTest, WorksOnARegisteredDriveRoot) {
  Write("H:\\a.txt", "backup", kT0 + kSecond);
  Write("C:\\a.txt", "hard disk", kT0);
  Write("H:\\b.txt", "backup only", kT0);
  Write("C:\\c.txt", "hard disk", kT0 + kSecond);
  Write("H:\\c.txt", "backup", kT0);
  folders::FolderTable table = Table({"C:\\"});
  CollectingSoleSink sole(table);

  const UpdateReport report = Run(table, sole);

  EXPECT_EQ(report.rows, (ReportRows{Row("a.txt", " → ", "C:\\"),
                                     Row("c.txt", " → ", "H:\\"),
                                     CountRow("  2 ファイル更新"),
                                     {},
                                     DriveRow512()}));
  EXPECT_EQ(ContentsOf("C:\\a.txt"), "backup");
  EXPECT_EQ(TimeOf("C:\\a.txt"), kT0 + kSecond);
  EXPECT_EQ(ContentsOf("H:\\c.txt"), "hard disk");
  // The sole path keeps the doubled backslash of the root join. The backup-only b.txt is not
  // restored, and a second run finds nothing to copy.
  EXPECT_THAT(sole.paths, ElementsAre(Cp("C:\\\\b.txt")));
  EXPECT_FALSE(IsFile("C:\\b.txt"));
  EXPECT_EQ(Run(table).copied, 0);
}

TEST_F(UpdateRunTest, UndefinedFolderListsAreOpenedByTheLoadCountsButListTheFoldersMissingNow) {
  // At the load only C:\Late was missing; it has been created since, and
  // C:\Lost has gone missing after the load.
  MakeFolder("H:\\Late");
  MakeFolder("H:\\Lost");
  MakeFolder("C:\\Late");
  folders::FolderTable table = Table({"C:\\Late", "C:\\Lost"});
  // Setting the load count to 1 opens the hard-disk list, but its rows come from what is missing
  // at run time.
  table.MissingOnHddCount = 1;

  const UpdateReport report = Run(table);

  ASSERT_TRUE(report.missing_on_hdd);
  EXPECT_THAT(report.missing_on_hdd->rows,
              ElementsAre(Cp("C:\\Lost"), Cp("   1 フォルダがありません")));
  EXPECT_FALSE(report.missing_on_backup);
}

// The table is built while C:\Late is missing, so the list is opened. The folder exists by run
// time, leaving only a summary that counts 0.
TEST_F(UpdateRunTest, AFolderMissingAtTheLoadAndCreatedSinceLeavesTheSummaryRowAlone) {
  MakeFolder("H:\\Late");
  folders::FolderTable table = Table({"C:\\Late"});
  MakeFolder("C:\\Late");

  const UpdateReport report = Run(table);

  ASSERT_TRUE(report.missing_on_hdd);
  EXPECT_THAT(report.missing_on_hdd->rows, ElementsAre(Cp("   0 フォルダがありません")));
}

TEST_F(UpdateRunTest, TheDriveRowShowsDecimalMegabytesOfAThirtyTwoBitFloat) {
  struct Case {
    std::uint64_t bytes;
    const char* shown;
  };
  // Megabytes here are decimal and pass through a float. 51'200'000 bytes divided by 1'000'000
  // gives 51.2. 1'048'576 bytes gives 1.048576, shown as 1.0. 12'345'678'901'234 bytes gives about
  // 12345678.9, which a float rounds to 12345679.
  const auto cases = std::to_array<Case>({
      {51'200'000, " 51.2 MB フリー"},  // 8 x 512 x 12 500; 48.8 in binary megabytes
      {0, " 0.0 MB フリー"},
      {1'048'576, " 1.0 MB フリー"},
      {12'345'678'901'234, " 12345679.0 MB フリー"},  // a float holds 8 digits
  });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(::testing::Message() << "case " << i);
    // Each case sets the fake free space before its own run with an empty table.
    fs_.free_bytes = platform::Result<std::uint64_t>(cases[i].bytes);
    folders::FolderTable table = Table({});
    const UpdateReport report = Run(table);
    ASSERT_EQ(report.rows.size(), 3u);
    EXPECT_EQ(report.rows[2].folder, Cp(cases[i].shown)) << Utf8(report.rows[2].folder);
  }
}

// A failed query shows the unknown-space text in the drive row and leaves free_megabytes empty.
TEST_F(UpdateRunTest, AFreeSpaceQueryThatFailsShowsThatTheSpaceIsUnknown) {
  fs_.free_bytes = platform::Result<std::uint64_t>(platform::Error::DriveGone);
  folders::FolderTable table = Table({});

  const UpdateReport report = Run(table);

  EXPECT_EQ(report.rows.back(), Row(" ﾊﾞｯｸｱｯﾌﾟﾄﾞﾗｲﾌﾞ H:", "", " 空き容量不明"));
  EXPECT_FALSE(report.free_megabytes);
}

TEST_F(UpdateRunTest, TakesEveryFileOfAMirrorFolderWithMoreThanAThousandFiles) {
  constexpr int kFiles = 1200;
  int newer_in_backup = 0;
  int newer_on_disk = 0;
  for (int i = 0; i < kFiles; ++i) {
    const std::string name = platform::Format("f%04d.txt", i);
    // i % 3 splits 1200 files into 400 of each kind, so 800 copies are expected.
    const int kind = i % 3;  // 0 equal, 1 newer in the backup, 2 newer on the hard disk
    Write("H:\\Big\\" + name, "b", kind == 1 ? kT0 + kSecond : kT0);
    Write("C:\\Big\\" + name, "c", kind == 2 ? kT0 + kSecond : kT0);
    newer_in_backup += kind == 1;
    newer_on_disk += kind == 2;
  }
  folders::FolderTable table = Table({"C:\\Big"});

  const UpdateReport report = Run(table);

  ASSERT_EQ(report.copied, newer_in_backup + newer_on_disk);
  ASSERT_EQ(report.rows.size(), static_cast<std::size_t>(report.copied) + 3);
  // f0001 has kind 1 and goes to C:, and f0002 has kind 2 and goes to H:. f1199 has 1199 % 3 = 2
  // and goes to H:. f1198 has kind 1, so the hard disk gets the backup's "b".
  EXPECT_EQ(report.rows[0], Row("f0001.txt", " → ", "C:\\Big"));
  EXPECT_EQ(report.rows[1], Row("f0002.txt", " → ", "H:\\Big"));
  EXPECT_EQ(report.rows[report.copied - 1], Row("f1199.txt", " → ", "H:\\Big"));
  EXPECT_EQ(report.rows[report.copied].name, Cp("  800 ファイル更新"));
  EXPECT_EQ(ContentsOf("C:\\Big\\f1198.txt"), "b");
  EXPECT_EQ(ContentsOf("H:\\Big\\f1199.txt"), "c");
  EXPECT_EQ(Run(table).copied, 0);
}

}  // namespace
}  // namespace twindir::engine::testing

// Names written by other systems: what has a code page 932 form takes part
// under it, and every file that cannot take part is shown as a failure,
// never counted as done and never written in another file's place.

#include <array>
#include <string>
#include <vector>

#include "engine/FileRemoval.h"
#include "engine/FolderIdentity.h"
#include "engine/FolderView.h"
#include "engine/SoleFiles.h"
#include "engine/UndefinedFolders.h"
#include "engine/UpdateRun.h"
#include "platform/TextFormat.h"
#include "tests/engine/EngineFixture.h"

namespace twindir::engine::testing {
namespace {

struct Name {
  std::string_view native;  // as another system wrote it, on both sides
  std::string_view shown;   // UTF-8 of the row's code page 932 text
  bool takes_part;
};

const auto kNames = std::to_array<Name>({
    {"\u30AB\u3099\u30A4\u30C8\u3099.txt", "ガイド.txt", true},  // decomposed
    {"emoji\U0001F600.txt", "emoji?.txt", false},
    {"\U00020BB7野家.txt", "?野家.txt", false},
    {"議事録\u301C12月.txt", "議事録\uFF5E12月.txt", true},  // wave dash
    {"a\u00A5b.txt", "a?b.txt", false},
    {"ok.txt", "ok.txt", true},
});

// Case twins, which only a file system that tells letter case apart holds
// (on Windows the second spelling writes the first file).
const auto kTwins = std::to_array<std::string_view>({"Twin.txt", "twin.txt"});

class OtherSystemsNamesTest : public EngineTest {
 protected:
  // Every name on both sides, the backup's copy newer; the twins where the
  // file system holds them.
  void SetUp() override {
    for (const Name& name : kNames) {
      Write("C:\\D\\" + std::string(name.native), "old", kT0);
      Write("H:\\D\\" + std::string(name.native), "new", kT0 + kSecond);
    }
    for (std::string_view twin : kTwins) Write("C:\\Twins\\" + std::string(twin), "", kT0);
    twins_ = drives_.NativeNames("C:\\Twins").size() == kTwins.size();
    if (!twins_) return;
    for (std::string_view twin : kTwins) {
      Write("C:\\D\\" + std::string(twin), "old", kT0);
      Write("H:\\D\\" + std::string(twin), "new", kT0 + kSecond);
    }
  }
  // The rows of the files that cannot take part, as shown.
  std::vector<std::string_view> Refused() const {
    std::vector<std::string_view> shown = {"?野家.txt", "a?b.txt", "emoji?.txt"};
    if (twins_) shown.insert(shown.end(), kTwins.begin(), kTwins.end());
    return shown;
  }
  bool twins_ = false;
  std::string HardDisk(const Name& name) {
    return drives_.ReadFile("C:\\D\\" + std::string(name.native));
  }
};

TEST_F(OtherSystemsNamesTest, UpdateCopiesWhatTakesPartAndShowsTheRestAsFailures) {
  folders::FolderTable table = Table({"C:\\D"});
  CollectingSoleSink sole(table);
  RecordingProgress progress;
  const UpdateReport report = RunUpdate(services_, table, kBackupDrive, progress, sole);

  ReportRows files(report.rows.begin(), report.rows.end() - 3);
  ReportRows expected;
  for (const Name& name : kNames) {
    if (name.takes_part) expected.push_back(Row(name.shown, " → ", "C:\\D"));
  }
  for (std::string_view shown : Refused()) expected.push_back(Row(shown, " × ", "H:\\D"));
  std::sort(expected.begin(), expected.begin() + 3,
            [](const auto& a, const auto& b) { return a.name < b.name; });
  std::sort(files.begin(), files.begin() + 3,
            [](const auto& a, const auto& b) { return a.name < b.name; });
  EXPECT_EQ(files, expected);
  EXPECT_EQ(report.copied, 3);
  EXPECT_EQ(report.failed, static_cast<int>(Refused().size()));
  EXPECT_EQ(report.rows[report.rows.size() - 3].name, Cp("  3 ファイル更新"));
  for (const Name& name : kNames) {
    EXPECT_EQ(HardDisk(name), name.takes_part ? "new" : "old") << name.shown;
  }
  if (twins_) {
    for (std::string_view twin : kTwins)
      EXPECT_EQ(drives_.ReadFile("C:\\D\\" + std::string(twin)), "old") << twin;
  }
  // No name was made anew.
  EXPECT_EQ(drives_.NativeNames("C:\\D").size(), kNames.size() + (twins_ ? kTwins.size() : 0));
}

TEST_F(OtherSystemsNamesTest, SearchesViewsAndFillsShowWhatCannotTakePart) {
  Write("H:\\D\\sole.txt", "sole", kT0);
  const folders::FolderTable table = Table({"C:\\D"});
  const SoleFilesInBackup in_backup = SearchSoleFilesInBackup(services_, table, kBackupLetter);
  std::vector<std::string> expected_rows = {Cp("C:\\D\\sole.txt")};
  for (std::string_view shown : Refused())
    expected_rows.push_back(Cp("C:\\D\\" + std::string(shown) + " × "));
  expected_rows.push_back(Cp("    1 孤立ファイル"));
  EXPECT_EQ(in_backup.rows, expected_rows);
  EXPECT_TRUE(IsLeftOutRow(in_backup.rows[1]));
  EXPECT_FALSE(IsLeftOutRow(in_backup.rows[0]));

  const SoleFilesOnDisk on_disk = SearchSoleFilesOnDisk(services_, 0, Cp("C:\\D"), kBackupLetter);
  EXPECT_EQ(on_disk.rows.back(), Cp("   孤立ファイルなし"));
  EXPECT_EQ(on_disk.rows.size(), Refused().size() + 1);

  const std::optional<FolderView> view = ViewFolder(services_, table, 0, kBackupLetter);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->rows.size(), kNames.size() + (twins_ ? kTwins.size() : 0) + 2);
  EXPECT_EQ(view->rows.back().name, platform::Format(Cp("  %11d ﾌｧｲﾙ").c_str(), 4));
  EXPECT_EQ(view->rows[4], Row("?野家.txt", " × ", "H:\\D"));

  // Removing a file the row cannot name is refused with a box.
  const ReportSelection selection{4, static_cast<int>(view->rows.size()), view->rows[4].name,
                                  view->rows[4].folder};
  EXPECT_FALSE(RemoveFileFromBackup(services_, true, selection, kBackupLetter));
  EXPECT_EQ(questions_.informs.size(), 1u);

  MakeFolder("C:\\E");
  const FolderFill fill = CopyFolderFiles(fs_, order_, Cp("H:\\D"), Cp("C:\\E"));
  EXPECT_EQ(fill.copied, 4);
  EXPECT_EQ(fill.failed, static_cast<int>(Refused().size()));
  // A copy onto a new name keeps the source's own spelling.
  EXPECT_EQ(drives_.ReadFile("C:\\E\\議事録\u301C12月.txt"), "new");
}

}  // namespace
}  // namespace twindir::engine::testing

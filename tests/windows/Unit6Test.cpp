// The undefined-hard-disk-folders window: its fill by the update run, the
// row rule, Dir Set, Dir Del and Dir Create with the recount after each.

#include <gmock/gmock.h>

#include "tests/windows/SecondaryWindowsFixture.h"

namespace twindir::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using toolkit::ModalResult;

// Form6's grid lists registered folders that are missing on the hard disk, with a summary row
// last. Button2, Button3 and Button4 are Dir Set, Dir Del and Dir Create, as the tests below use
// them.
class UndefinedHddFoldersWindowTest : public SecondaryWindowsTest {
 protected:
  // C:\Gone is registered but missing on the hard disk; its mirror holds
  // two files. C:\Here exists on both sides.
  void StartWithOneMissing() {
    // Only the backup side of C:\Gone exists. b.txt is one second newer than a.txt, so a later
    // test can check that Dir Create carries each file's own time.
    Write("H:\\Gone\\a.txt", "backup a", kT0);
    Write("H:\\Gone\\b.txt", "backup b", kT0 + kSecond);
    // C:\Here exists on both drives, so the update run leaves it out of Form6.
    MakeFolder("C:\\Here");
    MakeFolder("H:\\Here");
    Start({"C:\\Gone", "C:\\Here"});
    Update();
    // A fatal assertion in a void helper returns only from the helper, so the calling test carries
    // on even when this fails.
    ASSERT_THAT(Rows(Form6().StringGrid1), ElementsAre("C:\\Gone", "   1 フォルダがありません"));
  }

  // The three action buttons must always switch together. This returns Button2's state and records
  // a failure if Button3 or Button4 differs from it.
  bool ActionsEnabled() {
    const bool set = Form6().Button2.Enabled();
    EXPECT_EQ(Form6().Button3.Enabled(), set);
    EXPECT_EQ(Form6().Button4.Enabled(), set);
    return set;
  }
};

TEST_F(UndefinedHddFoldersWindowTest, CreationSetsTheJapaneseTexts) {
  Start({});
  EXPECT_EQ(Utf8(Form6().Caption()), "HDDに存在しないフォルダ名");
  EXPECT_EQ(Utf8(Form6().Label1.Caption()), "HDDの未定義フォルダ");
  EXPECT_EQ(Utf8(Form6().Button1.Caption()), "閉じる");
  EXPECT_EQ(Utf8(Form6().Button2.Caption()), "新規登録");
  EXPECT_EQ(Utf8(Form6().Button3.Caption()), "登録取消");
  EXPECT_EQ(Utf8(Form6().Button4.Caption()), "ﾌｫﾙﾀﾞ作成");
  EXPECT_FALSE(Form6().Visible());
  // Before any update run the window stays hidden and no action is offered.
  EXPECT_FALSE(ActionsEnabled());
}

TEST_F(UndefinedHddFoldersWindowTest, TheUpdateRunShowsItWithRowZeroSelectedAndTheActionsWaiting) {
  StartWithOneMissing();
  EXPECT_TRUE(Form6().Visible());
  EXPECT_EQ(Form6().StringGrid1.Row(), 0);
  EXPECT_FALSE(ActionsEnabled());

  // Row 0 holds a missing folder and row 1 is the summary. Selecting the summary disables the
  // actions, and going back to row 0 enables them again.
  for (const auto& [row, enabled] : {std::pair{0, true}, std::pair{1, false}, std::pair{0, true}}) {
    Select(Form6().StringGrid1, row);
    EXPECT_EQ(ActionsEnabled(), enabled) << "row " << row;
  }
}

// A refill moves the selection back to row 0, yet the actions end disabled, even though selecting
// row 0 by hand enables them.
TEST_F(UndefinedHddFoldersWindowTest, ANewFillDisablesTheActionsAlsoWhenRowZeroWasSelected) {
  StartWithOneMissing();
  Select(Form6().StringGrid1, 1);
  Update();  // row 1 to row 0: the grid runs the row rule
  EXPECT_EQ(Form6().StringGrid1.Row(), 0);
  EXPECT_FALSE(ActionsEnabled());
}

// Dir Set with one chosen file; the list file and the grid afterwards.
class DirSetTest
    : public UndefinedHddFoldersWindowTest,
      public ::testing::WithParamInterface<std::pair<const char*, std::vector<std::string>>> {};

TEST_P(DirSetTest, RegistersTheChosenFilesFolderInPlaceOfTheMissingOne) {
  // Each case pairs the file the open dialog returns with the list file expected afterwards.
  const auto& [chosen_file, list_file] = GetParam();
  // The chosen file is written before the run, so its folder exists on the hard disk.
  Write(chosen_file, "chosen", kT0);
  StartWithOneMissing();
  Select(Form6().StringGrid1, 0);
  Choose(chosen_file);
  Click(Form6().Button2);

  // C:\Gone is dropped and the chosen file's folder takes its place. In every case the expected
  // lines are in sorted order.
  EXPECT_EQ(ListFileLines(), list_file);
  // The main grid keeps one row per registered folder.
  EXPECT_EQ(Main().StringGrid1.RowCount(), static_cast<int>(list_file.size()));
  // The recount after Dir Set finds nothing missing, so only the notice row remains.
  EXPECT_THAT(Rows(Form6().StringGrid1), ElementsAre("   未定義フォルダはありません"));
  EXPECT_FALSE(ActionsEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    ChosenFiles, DirSetTest,
    ::testing::Values(std::pair{"C:\\Other\\x.txt",
                                std::vector<std::string>{"C:\\Here", "C:\\Other"}},
                      // A folder registered already stays listed once, in its registered spelling.
                      std::pair{"C:\\here\\x.txt", std::vector<std::string>{"C:\\Here"}},
                      // A file in a drive root registers the root with its backslash.
                      std::pair{"C:\\x.txt", std::vector<std::string>{"C:\\", "C:\\Here"}}));

TEST_F(UndefinedHddFoldersWindowTest, DirSetCancelledChangesNothingButRecounts) {
  StartWithOneMissing();
  Select(Form6().StringGrid1, 0);
  // The chosen file is written before the run, so its folder exists on the hard disk.
  MakeFolder("C:\\Gone");  // made meanwhile: the recount no longer lists it
  // An empty result stands for the open dialog being cancelled.
  dialogs_.QueueOpenResult(std::nullopt);
  Click(Form6().Button2);

  // The dialog is shown exactly once per click.
  EXPECT_EQ(recorder_.open_dialogs, 1);
  EXPECT_THAT(ListFileLines(), ElementsAre("C:\\Gone", "C:\\Here"));
  // The recount still runs after the cancel, so C:\Gone, which exists now, drops out even though
  // the list file is untouched.
  EXPECT_THAT(Rows(Form6().StringGrid1), ElementsAre("   未定義フォルダはありません"));
  EXPECT_FALSE(ActionsEnabled());
}

// A folder of the backup drive would be its own mirror: refused in a box,
// and nothing is registered in place of the missing folder.
TEST_F(UndefinedHddFoldersWindowTest, DirSetRefusesAFileOnTheBackupDrive) {
  StartWithOneMissing();
  Select(Form6().StringGrid1, 0);
  // A lower-case drive letter is still recognised as the backup drive H:.
  Choose("h:\\Gone\\a.txt");
  Click(Form6().Button2);

  // The box quotes the path exactly as it was chosen, with its lower-case letter.
  EXPECT_THAT(recorder_.boxes,
              ElementsAre(Box{"TWINDIR 3.5",
                              "h:\\Gone\\a.txt\nはバックアップドライブ MO (H:) のファイルです．"
                              "\nMOのフォルダは自分自身の写しになり，更新されません．"
                              "\nハードディスクのファイルを選んでください．",
                              toolkit::MessageButtons::OK}));
  EXPECT_THAT(ListFileLines(), ElementsAre("C:\\Gone", "C:\\Here"));
  // The grid keeps the update run's fill and the actions end disabled.
  EXPECT_THAT(Rows(Form6().StringGrid1), ElementsAre("C:\\Gone", "   1 フォルダがありません"));
  EXPECT_FALSE(ActionsEnabled());
}

TEST_F(UndefinedHddFoldersWindowTest, DirDelAsksWithThePathAndOnlyOkUnregisters) {
  StartWithOneMissing();
  // The question box carries the folder path as its second text.
  const Box question{"このフォルダ名を更新リストから削除しますか?", "C:\\Gone",
                     toolkit::MessageButtons::OKCancel};
  Select(Form6().StringGrid1, 0);

  // Answering Cancel leaves both the list file and the buttons unchanged.
  Answer(ModalResult::Cancel);
  Click(Form6().Button3);
  EXPECT_THAT(recorder_.boxes, ElementsAre(question));
  EXPECT_THAT(ListFileLines(), ElementsAre("C:\\Gone", "C:\\Here"));
  EXPECT_TRUE(ActionsEnabled());  // as they were

  Answer(ModalResult::OK);
  Click(Form6().Button3);
  EXPECT_THAT(recorder_.boxes, ElementsAre(question, question));
  EXPECT_THAT(ListFileLines(), ElementsAre("C:\\Here"));
  // With C:\Gone gone, C:\Here moves up to the first row of the main grid.
  EXPECT_EQ(Main().StringGrid1.Cells(0, 0), "C:\\Here");
  EXPECT_THAT(Rows(Form6().StringGrid1), ElementsAre("   未定義フォルダはありません"));
  EXPECT_FALSE(ActionsEnabled());
}

TEST_F(UndefinedHddFoldersWindowTest, DirDelOfTheOnlyFolderLeavesAnEmptyListFile) {
  Start({"C:\\Gone"});
  Update();
  Select(Form6().StringGrid1, 0);
  Answer(ModalResult::OK);
  Click(Form6().Button3);

  // Removing the last folder writes an empty list file rather than failing.
  EXPECT_THAT(ListFileLines(), IsEmpty());
  EXPECT_EQ(Main().StringGrid1.RowCount(), 6);  // the empty-list notice
  EXPECT_THAT(Rows(Form6().StringGrid1), ElementsAre("   未定義フォルダはありません"));
}

TEST_F(UndefinedHddFoldersWindowTest, DirCreateMakesTheFolderAndCopiesTheMirrorsFiles) {
  // C:\Lost exists only on the backup drive and is not registered yet.
  Write("H:\\Lost\\c.txt", "backup c", kT0);
  StartWithOneMissing();  // C:\Lost is not registered: it stays missing
  // Registering it after the first fill means only the next update run lists it.
  ASSERT_TRUE(Main().AddFolder(Cp("C:\\Lost")));
  Update();
  ASSERT_THAT(Rows(Form6().StringGrid1),
              ElementsAre("C:\\Gone", "C:\\Lost", "   2 フォルダがありません"));

  Select(Form6().StringGrid1, 0);
  // Dir Create on row 0 makes C:\Gone and copies in its mirror's files.
  Click(Form6().Button4);

  // Both mirror files arrive with their contents and their own times.
  EXPECT_THAT(drives_.NativeNames("C:\\Gone"), ElementsAre("a.txt", "b.txt"));
  EXPECT_EQ(ContentsOf("C:\\Gone\\b.txt"), "backup b");
  EXPECT_EQ(TimeOf("C:\\Gone\\b.txt"), kT0 + kSecond);
  // The list file keeps C:\Gone and holds C:\Lost in sorted order.
  EXPECT_THAT(ListFileLines(), ElementsAre("C:\\Gone", "C:\\Here", "C:\\Lost"));
  EXPECT_THAT(Rows(Form6().StringGrid1), ElementsAre("C:\\Lost", "   1 フォルダがありません"));
  // The recount stores the new missing-folder count in the main form.
  EXPECT_EQ(Main().Folders().MissingOnHddCount, 1);
  EXPECT_FALSE(ActionsEnabled());
  // A fully successful Dir Create shows no box.
  EXPECT_TRUE(recorder_.boxes.empty());
}

TEST_F(UndefinedHddFoldersWindowTest, DirCreateRegistersAgainAFolderUnregisteredMeanwhile) {
  StartWithOneMissing();
  // The folder is unregistered after the fill, so its grid row is still there.
  ASSERT_TRUE(Main().RemoveFolder(Cp("C:\\Gone")));
  Select(Form6().StringGrid1, 0);
  Click(Form6().Button4);

  // Dir Create adds the folder to the list file again, besides making it.
  EXPECT_THAT(ListFileLines(), ElementsAre("C:\\Gone", "C:\\Here"));
  EXPECT_THAT(drives_.NativeNames("C:\\Gone"), ElementsAre("a.txt", "b.txt"));
}

TEST_F(UndefinedHddFoldersWindowTest, DirCreateThatCannotMakeTheFolderSaysSoAndChangesNothing) {
  // A file occupies the parent path, so C:\Blocked\Sub cannot be made.
  Write("C:\\Blocked", "a file where the folder's parent should be", kT0);
  Start({"C:\\Blocked\\Sub"});
  Update();
  Select(Form6().StringGrid1, 0);
  Click(Form6().Button4);

  EXPECT_THAT(recorder_.boxes,
              ElementsAre(Box{"TWINDIR 3.5", "dir can't be created", toolkit::MessageButtons::OK}));
  // On this failure the grid, the list file and the disabled actions all stay as they were.
  EXPECT_THAT(Rows(Form6().StringGrid1),
              ElementsAre("C:\\Blocked\\Sub", "   1 フォルダがありません"));
  EXPECT_THAT(ListFileLines(), ElementsAre("C:\\Blocked\\Sub"));
  EXPECT_FALSE(ActionsEnabled());
}

// Every copy of a fill fails, so nothing arrives in the new folder; the list
// file is written without it.
TEST_F(UndefinedHddFoldersWindowTest, DirCreateNamesTheCopiesThatFailed) {
  StartWithOneMissing();
  Select(Form6().StringGrid1, 0);
  // Copy failures are switched on only around the click, so the checks below read real files.
  fs_.fail_copies = true;
  Click(Form6().Button4);
  fs_.fail_copies = false;

  // The box gives the failed count, then one line per file with its reason, in name order.
  EXPECT_THAT(recorder_.boxes,
              ElementsAre(Box{"TWINDIR 3.5",
                              "2 個のファイルをHDDにコピーできませんでした\n\n"
                              "a.txt : 読み書きできません\nb.txt : 読み書きできません",
                              toolkit::MessageButtons::OK}));
  // The folder itself is still made when its copies fail.
  EXPECT_TRUE(IsFolder("C:\\Gone"));
  EXPECT_THAT(drives_.NativeNames("C:\\Gone"), IsEmpty());
  // Because the folder now exists, the recount drops it even though it is empty.
  EXPECT_THAT(Rows(Form6().StringGrid1), ElementsAre("   未定義フォルダはありません"));
}

TEST_F(UndefinedHddFoldersWindowTest, DirCreateFromAMirrorThatCannotBeListedSaysSo) {
  StartWithOneMissing();
  Select(Form6().StringGrid1, 0);
  // The mirror folder cannot be listed, so no file is copied.
  fs_.unlistable_folders = {Cp("H:\\Gone")};
  Click(Form6().Button4);
  fs_.unlistable_folders.clear();

  // The box names the mirror folder that could not be read.
  EXPECT_THAT(recorder_.boxes, ElementsAre(Box{"TWINDIR 3.5", "H:\\Gone フォルダを読めません",
                                               toolkit::MessageButtons::OK}));
  EXPECT_THAT(drives_.NativeNames("C:\\Gone"), IsEmpty());
}

TEST_F(UndefinedHddFoldersWindowTest,
       AListFileThatCannotBeWrittenStopsTheActionWithEverythingAsItWas) {
  StartWithOneMissing();
  Select(Form6().StringGrid1, 0);
  // Every write of the list file now fails with AccessDenied.
  fs_.write_error = platform::Error::AccessDenied;

  Answer(ModalResult::OK);
  Click(Form6().Button3);

  // Exactly one error is reported, and it names the list file.
  ASSERT_EQ(recorder_.errors.size(), 1u);
  EXPECT_THAT(recorder_.errors[0], ::testing::HasSubstr("TWINDIR.DAT"));
  // The error is cleared before the list file is read back.
  fs_.write_error = platform::Error::None;
  EXPECT_THAT(ListFileLines(), ElementsAre("C:\\Gone", "C:\\Here"));
  // The grid and the enabled actions show that the action stopped before its recount.
  EXPECT_THAT(Rows(Form6().StringGrid1), ElementsAre("C:\\Gone", "   1 フォルダがありません"));
  EXPECT_TRUE(ActionsEnabled());
}

}  // namespace
}  // namespace twindir::testing

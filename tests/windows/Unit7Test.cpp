// The undefined-backup-folders window: its fill by the update run, the row
// rule, and Dir Create with the recount's singular and plural summaries.

#include <gmock/gmock.h>

#include "tests/windows/SecondaryWindowsFixture.h"

namespace twindir::testing {
namespace {

using ::testing::ElementsAre;

// Form7's grid lists the backup-drive (H:) mirrors of registered folders that are missing, with a
// summary row last. Button3 is Dir Create.
class UndefinedBackupFoldersWindowTest : public SecondaryWindowsTest {
 protected:
  // Reference folders A, B and C with a file each, none with a mirror folder.
  void StartWithThreeMissing() {
    for (std::string_view name : {"A", "B", "C"}) {
      // Each folder gets a file named after it, whose contents are that same name.
      Write("C:\\" + std::string(name) + "\\" + std::string(name) + ".txt", name, kT0);
    }
    Start({"C:\\A", "C:\\B", "C:\\C"});
    Update();
    // Each row is the reference path with its drive changed to H:.
    ASSERT_THAT(Rows(Form7().StringGrid1),
                ElementsAre("H:\\A", "H:\\B", "H:\\C", "   3 フォルダがありません"));
  }
  // Selects a row and checks that Dir Create is offered before clicking it. A failed assertion
  // ends only this helper.
  void DirCreate(int row) {
    Select(Form7().StringGrid1, row);
    ASSERT_TRUE(Form7().Button3.Enabled());
    Click(Form7().Button3);
  }
};

TEST_F(UndefinedBackupFoldersWindowTest, CreationSetsTheJapaneseTextsButLeavesTheLabel) {
  Start({});
  EXPECT_EQ(Utf8(Form7().Caption()), "MOディスクに存在しないフォルダ名");
  EXPECT_EQ(Utf8(Form7().Button1.Caption()), "閉じる");
  EXPECT_EQ(Utf8(Form7().Button3.Caption()), "ﾌｫﾙﾀﾞ作成");
  // Label1 keeps its designed English text until an update run sets the heading.
  EXPECT_EQ(Form7().Label1.Caption(), "Undefined MO Directories");
  // Unlike Form6, Dir Create starts enabled; only the fill disables it.
  EXPECT_TRUE(Form7().Button3.Enabled());
  EXPECT_FALSE(Form7().Visible());
}

TEST_F(UndefinedBackupFoldersWindowTest, TheUpdateRunShowsItWithItsHeadingAndDirCreateWaiting) {
  StartWithThreeMissing();
  EXPECT_TRUE(Form7().Visible());
  // The heading names the backup drive and its letter.
  EXPECT_EQ(Utf8(Form7().Label1.Caption()), " MO (H:)の未定義フォルダ");
  EXPECT_EQ(Form7().StringGrid1.Row(), 0);
  EXPECT_FALSE(Form7().Button3.Enabled());

  // Rows 0 to 2 are folders and row 3 is the summary, which disables Dir Create.
  for (const auto& [row, enabled] : {std::pair{2, true}, std::pair{3, false}, std::pair{0, true}}) {
    Select(Form7().StringGrid1, row);
    EXPECT_EQ(Form7().Button3.Enabled(), enabled) << "row " << row;
  }
}

TEST_F(UndefinedBackupFoldersWindowTest, DirCreateCopiesTheReferenceFilesAndCountsDownToNone) {
  StartWithThreeMissing();
  // A snapshot of the list file, to show later that this window leaves it alone.
  const std::vector<std::string> list_file = ListFileLines();

  // Creating the middle row, H:\B, copies C:\B's file with its contents and time.
  DirCreate(1);
  EXPECT_EQ(ContentsOf("H:\\B\\B.txt"), "B");
  EXPECT_EQ(TimeOf("H:\\B\\B.txt"), kT0);
  // After a Dir Create the summary switches to English, here the plural form.
  EXPECT_THAT(Rows(Form7().StringGrid1),
              ElementsAre("H:\\A", "H:\\C", "   2 Directories still Undefined"));
  EXPECT_FALSE(Form7().Button3.Enabled());

  DirCreate(1);
  // With one folder left the singular form is used.
  EXPECT_THAT(Rows(Form7().StringGrid1), ElementsAre("H:\\A", "   1 Directory still Undefined"));
  EXPECT_EQ(Main().Folders().MissingOnBackupCount, 3);  // kept while any is left

  DirCreate(0);
  EXPECT_THAT(Rows(Form7().StringGrid1), ElementsAre("   No Undefined Directory"));
  // The count drops to zero only when the last folder is made.
  EXPECT_EQ(Main().Folders().MissingOnBackupCount, 0);
  EXPECT_EQ(ListFileLines(), list_file);  // this window never rewrites it

  // The next update run does not open the window again.
  Click(Form7().Button1);
  Update();
  EXPECT_FALSE(Form7().Visible());
}

TEST_F(UndefinedBackupFoldersWindowTest, DirCreateFindsTheReferenceFolderWithoutRegardToCase) {
  Write("C:\\Mixed\\m.txt", "m", kT0);
  Start({"C:\\Mixed"});
  Update();
  // Overwrites the row with an upper-case path, which differs in case from C:\Mixed.
  Form7().StringGrid1.SetCell(0, 0, Cp("H:\\MIXED"));  // as a hand-edited list could give

  DirCreate(0);

  // The file is still found in C:\Mixed and copied.
  EXPECT_EQ(ContentsOf("H:\\MIXED\\m.txt"), "m");
}

TEST_F(UndefinedBackupFoldersWindowTest, DirCreateOfAFolderUnregisteredMeanwhileCopiesNothing) {
  StartWithThreeMissing();
  ASSERT_TRUE(Main().RemoveFolder(Cp("C:\\A")));

  DirCreate(0);

  // The folder is made but stays empty, because its reference folder is no longer registered.
  EXPECT_TRUE(IsFolder("H:\\A"));
  EXPECT_TRUE(drives_.NativeNames("H:\\A").empty());
  // The recount drops H:\A all the same.
  EXPECT_THAT(Rows(Form7().StringGrid1),
              ElementsAre("H:\\B", "H:\\C", "   2 Directories still Undefined"));
}

TEST_F(UndefinedBackupFoldersWindowTest, DirCreateNamesTheCopiesThatFailed) {
  // A second file in C:\A makes two copies fail.
  Write("C:\\A\\2.txt", "two", kT0);
  StartWithThreeMissing();
  fs_.fail_copies = true;
  DirCreate(0);
  fs_.fail_copies = false;

  // The failed files are listed in name order, so 2.txt comes before A.txt.
  EXPECT_THAT(recorder_.boxes,
              ElementsAre(Box{"TWINDIR 3.5",
                              "2 個のファイルをMOにコピーできませんでした\n\n"
                              "2.txt : 読み書きできません\nA.txt : 読み書きできません",
                              toolkit::MessageButtons::OK}));
  EXPECT_TRUE(IsFolder("H:\\A"));
  EXPECT_THAT(drives_.NativeNames("H:\\A"), ::testing::IsEmpty());
}

TEST_F(UndefinedBackupFoldersWindowTest, DirCreateFromAReferenceFolderThatCannotBeListedSaysSo) {
  StartWithThreeMissing();
  // C:\C cannot be listed, so there are no files to copy to H:\C.
  fs_.unlistable_folders = {Cp("C:\\C")};
  DirCreate(2);
  fs_.unlistable_folders.clear();

  EXPECT_THAT(recorder_.boxes, ElementsAre(Box{"TWINDIR 3.5", "C:\\C フォルダを読めません",
                                               toolkit::MessageButtons::OK}));
  // H:\C leaves the grid even though its files could not be read.
  EXPECT_THAT(Rows(Form7().StringGrid1),
              ElementsAre("H:\\A", "H:\\B", "   2 Directories still Undefined"));
}

TEST_F(UndefinedBackupFoldersWindowTest, DirCreateThatCannotMakeTheFolderSaysSo) {
  Write("C:\\Deep\\Sub\\d.txt", "d", kT0);
  // A file at H:\Deep blocks the mirror's parent, so H:\Deep\Sub cannot be made.
  Write("H:\\Deep", "a file where the mirror's parent should be", kT0);
  Start({"C:\\Deep\\Sub"});
  Update();

  DirCreate(0);

  EXPECT_THAT(recorder_.boxes,
              ElementsAre(Box{"TWINDIR 3.5", "dir can't be created", toolkit::MessageButtons::OK}));
  // The grid and its summary keep the update run's wording, and Dir Create ends disabled.
  EXPECT_THAT(Rows(Form7().StringGrid1), ElementsAre("H:\\Deep\\Sub", "   1 フォルダがありません"));
  EXPECT_FALSE(Form7().Button3.Enabled());
}

}  // namespace
}  // namespace twindir::testing

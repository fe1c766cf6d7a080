// The main window's roads: start-up, registering and unregistering folders,
// the update run with the windows it opens, the folder view and file
// removal, folder identity, File Add, and the help and version windows.

#include <algorithm>
#include <array>

#include "tests/windows/SecondaryWindowsFixture.h"
#include "toolkit/Peer.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit8.h"

namespace twindir::testing {
namespace {

using toolkit::ModalResult;
using Row3 = std::array<std::string, 3>;

// Adds a report-grid reader, multi-file and cancelled dialog answers, and a menu-item click to the
// fixture.
class MainWindowTest : public SecondaryWindowsTest {
 protected:
  // Unlike Start, this writes no list file, so the program starts as on a new medium.
  void StartWithoutListFile() { StartProgram(app_, context_); }

  // The report grid, row by row, in UTF-8.
  std::vector<Row3> Report() {
    // Reads the first three columns of each row; the update report and folder view both use them.
    const toolkit::StringGrid& grid = Main().StringGrid2;
    std::vector<Row3> rows;
    for (int row = 0; row < grid.RowCount(); ++row) {
      rows.push_back(
          {Utf8(grid.Cells(0, row)), Utf8(grid.Cells(1, row)), Utf8(grid.Cells(2, row))});
    }
    return rows;
  }

  // Each path is converted to code page 932 and queued as one dialog answer, in the given order.
  void ChooseFiles(const std::vector<std::string_view>& utf8_paths) {
    std::vector<std::string> paths;
    for (std::string_view path : utf8_paths) paths.push_back(Cp(path));
    dialogs_.QueueOpenResult(paths);
  }
  // A null result is how the scripted dialog reports a cancel.
  void ChooseCancel() { dialogs_.QueueOpenResult(std::nullopt); }
  // Both overloads are declared here because declaring the MenuItem one alone would hide the
  // inherited Control one.
  static void Click(toolkit::Control& control) { control.UserClick(); }
  static void Click(toolkit::MenuItem& item) { item.UserClick(); }
};

// The six rows the folder grid shows when no folder is registered. They are compared after a
// list-less start, a cancelled Dir Add, and removal of the last folder.
const std::vector<std::string> kEmptyListNotice = {
    "--注意--", "TWINDIR.DATがみつからないか，更新",    "フォルダ名が定義されていません.",
    "",         "更新フォルダを追加するか更新ファイル", "を追加してください．"};

// --- Start-up -----------------------------------------------------------------

TEST_F(MainWindowTest, StartUpWithThreeFoldersShowsThemInFileOrderAndWaitsForAnUpdate) {
  // The folders are written unsorted. At start-up the grid keeps the file's order, whereas Dir Add
  // rewrites the list sorted.
  Start({"C:\\b", "C:\\A", "D:\\c"});

  std::vector<std::string> names;
  // All eight forms exist from start-up, but only the main one is visible.
  for (const toolkit::Form* form : app_.Forms()) names.push_back(form->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Form1", "Form2", "Form3", "Form4", "Form5", "Form6",
                                             "Form7", "Form8"}));
  for (const toolkit::Form* form : app_.Forms()) {
    EXPECT_EQ(form->Visible(), form == &Main()) << form->Name();
  }
  EXPECT_EQ(app_.Title(), "TWINDIR 3.5");
  EXPECT_EQ(Utf8(Main().Caption()), "zadariva TWINDIR Ver3.5");
  EXPECT_EQ(Utf8(Main().Label1.Caption()), "ﾊﾞｯｸｱｯﾌﾟﾄﾞﾗｲﾌﾞ MO (H:)");
  EXPECT_EQ(Rows(Main().StringGrid1), (std::vector<std::string>{"C:\\b", "C:\\A", "D:\\c"}));
  // Before any run, folder identity (Button3) and the sole-file search (Button4) stay disabled,
  // and the report holds one prompt row.
  EXPECT_EQ(Report(), (std::vector<Row3>{{"更新ﾎﾞﾀﾝをｸﾘｯｸ", "", ""}}));
  EXPECT_FALSE(Main().Button3.Enabled());
  EXPECT_FALSE(Main().Button4.Enabled());
  EXPECT_TRUE(Main().Button2.Enabled());
  EXPECT_FALSE(Main().StringGrid2.ShowHint());
  EXPECT_EQ(Utf8(Main().LumoBtn1.Caption()), "更　新");
  EXPECT_EQ(Utf8(Main().Button2.Caption()), "終　了");
  EXPECT_EQ(Utf8(Main().N1.Caption()), "バージョン(&V)");
  EXPECT_TRUE(recorder_.boxes.empty());
}

TEST_F(MainWindowTest, WithoutAListFileTheNoticeRowsAreNoFolders) {
  StartWithoutListFile();
  EXPECT_EQ(Rows(Main().StringGrid1), kEmptyListNotice);

  // Row 1 is notice text, not a folder, so unregistering it asks nothing and writes no list file.
  Select(Main().StringGrid1, 1);
  Click(Main().Delete1);
  EXPECT_FALSE(Main().Button3.Enabled());
  EXPECT_EQ(Report(), (std::vector<Row3>{{"更新ﾎﾞﾀﾝをｸﾘｯｸ", "", ""}}));
  EXPECT_TRUE(recorder_.boxes.empty());
  EXPECT_FALSE(drives_.Exists(kListFile)) << "nothing is written at start-up";
}

// --- Dir Add and unregistering ---------------------------------------------------

TEST_F(MainWindowTest, DirAddRegistersTheChosenFilesFolderAndRewritesTheListSorted) {
  Start({"C:\\b", "C:\\A", "D:\\c"});
  // The chosen file's folder `E:\d` is registered, not the file.
  Choose("E:\\d\\file.txt");
  Click(Main().Button1);

  EXPECT_EQ(ListFileLines(), (std::vector<std::string>{"C:\\A", "C:\\b", "D:\\c", "E:\\d"}));
  EXPECT_EQ(Rows(Main().StringGrid1),
            (std::vector<std::string>{"C:\\A", "C:\\b", "D:\\c", "E:\\d"}));
  EXPECT_EQ(Main().Folders().FolderCount, 4);
  // None of the four folders exists on the temporary hard disk, yet all are registered.
  EXPECT_EQ(Main().Folders().MissingOnHddCount, 4) << "a folder need not exist to be registered";
  EXPECT_EQ(recorder_.open_dialogs, 1);
}

TEST_F(MainWindowTest, DirAddOnANewMediumCreatesTheListFileAndACancelChangesNothing) {
  StartWithoutListFile();
  // The cancel comes first, so the list file must still be absent afterwards.
  ChooseCancel();
  Click(Main().Button1);
  EXPECT_FALSE(drives_.Exists(kListFile));
  EXPECT_EQ(Rows(Main().StringGrid1), kEmptyListNotice);

  // A file in a drive root registers the root itself, and its mirror is the same root on H.
  Choose("C:\\a.txt");
  Click(Main().Button1);
  EXPECT_EQ(ListFileLines(), (std::vector<std::string>{"C:\\"}));
  EXPECT_EQ(Rows(Main().StringGrid1), (std::vector<std::string>{"C:\\"}));
  EXPECT_EQ(Utf8(Main().Folders().MirrorFolders.at(0)), "H:\\");
}

// A file on the backup drive (the list file itself, here) is refused with a
// box: its folder would be its own mirror.
TEST_F(MainWindowTest, DirAddRefusesAFileOnTheBackupDrive) {
  // The mirror of an H: folder would be itself, so the file is refused with the box and the list
  // stays as it was.
  Start({"C:\\A"});
  Choose("H:\\TWINDIR.DAT");
  Click(Main().Button1);

  EXPECT_EQ(recorder_.boxes,
            (std::vector<Box>{{"TWINDIR 3.5",
                               "H:\\TWINDIR.DAT\nはバックアップドライブ MO (H:) のファイルです．"
                               "\nMOのフォルダは自分自身の写しになり，更新されません．"
                               "\nハードディスクのファイルを選んでください．",
                               toolkit::MessageButtons::OK}}));
  EXPECT_EQ(ListFileLines(), (std::vector<std::string>{"C:\\A"}));
  EXPECT_EQ(Rows(Main().StringGrid1), (std::vector<std::string>{"C:\\A"}));
}

// Every file dialog (Dir Add, File Add, Dir Set) opens on the hard disk
// first, then in the folder of the file the user chose last, in any of them.
TEST_F(MainWindowTest, FileDialogsOpenOnTheHardDiskThenWhereTheUserLastChose) {
  // Trace of the five dialogs. The first Dir Add is cancelled and opens at `C:\`. The second also
  // opens at `C:\`, since a cancel chooses nothing, and picks `C:\Mydir\a.txt`. File Add then
  // opens at `C:\Mydir`. The run lists the missing `C:\Gone` in Form6, where Dir Set opens at
  // `C:\Mydir` and picks `C:\Work\b.txt`. The last Dir Add opens at `C:\Work`.
  Start({"C:\\Gone"});
  ChooseCancel();
  Click(Main().Button1);
  Choose("C:\\Mydir\\a.txt");
  Click(Main().Button1);
  ChooseCancel();
  Click(Main().Button5);
  Update();
  Select(Form6().StringGrid1, 0);
  Choose("C:\\Work\\b.txt");
  Click(Form6().Button2);
  ChooseCancel();
  Click(Main().Button1);

  EXPECT_EQ(recorder_.dialog_folders,
            (std::vector<std::string>{"C:\\", "C:\\", "C:\\Mydir", "C:\\Mydir", "C:\\Work"}));
}

// `C:\A` and `c:\a` name one folder in different letter case, and both lines go with a single OK.
TEST_F(MainWindowTest, UnregisteringAsksAboutTheSelectedFolderAndOnlyOkRemovesIt) {
  MakeFolder("H:\\A");
  Start({"C:\\A", "C:\\b", "c:\\a"});
  Select(Main().StringGrid1, 0);

  // The queued Cancel answers the confirmation box, so the list file keeps all three lines.
  Answer(ModalResult::Cancel);
  Click(Main().Delete1);
  ASSERT_EQ(recorder_.boxes.size(), 1u);
  EXPECT_EQ(recorder_.boxes[0], (Box{"このフォルダ名を更新リストから削除しますか?", "C:\\A",
                                     toolkit::MessageButtons::OKCancel}));
  EXPECT_EQ(ListFileLines(), (std::vector<std::string>{"C:\\A", "C:\\b", "c:\\a"}));

  Answer(ModalResult::OK);
  Click(Main().Delete1);
  EXPECT_EQ(ListFileLines(), (std::vector<std::string>{"C:\\b"}))
      << "the hand-written duplicate in another letter case goes too";
  EXPECT_EQ(Rows(Main().StringGrid1), (std::vector<std::string>{"C:\\b"}));
}

// The folder is made after start-up, so selecting it finds it and enables Button3.
TEST_F(MainWindowTest, UnregisteringTheLastFolderLeavesAnEmptyFileAndTheNotice) {
  Start({"C:\\A"});
  MakeFolder("C:\\A");
  Select(Main().StringGrid1, 0);
  ASSERT_TRUE(Main().Button3.Enabled());
  Answer(ModalResult::OK);
  Click(Main().Delete1);

  // The list file is emptied rather than deleted.
  EXPECT_EQ(ContentsOf(kListFile), "");
  EXPECT_EQ(Rows(Main().StringGrid1), kEmptyListNotice);
  EXPECT_TRUE(Main().Button3.Enabled()) << "once enabled, folder identity stays enabled";
}

// The faulty file system fails every write with NoSpace while set. Both Dir Add and unregistering
// try to rewrite the list, so there are two error boxes.
TEST_F(MainWindowTest, AListFileThatCannotBeWrittenShowsTheErrorNamingItAndKeepsTheFolders) {
  Start({"C:\\A", "C:\\b"});
  const std::string before = ContentsOf(kListFile);
  fs_.write_error = platform::Error::NoSpace;

  Choose("C:\\new\\x.txt");
  Click(Main().Button1);
  Select(Main().StringGrid1, 1);
  Answer(ModalResult::OK);
  Click(Main().Delete1);
  // Writes are healed before the checks, so later steps of the fixture are unaffected.
  fs_.write_error = platform::Error::None;

  ASSERT_EQ(recorder_.errors.size(), 2u);
  for (const std::string& error : recorder_.errors) {
    EXPECT_NE(error.find("H:\\TWINDIR.DAT"), std::string::npos) << error;
  }
  EXPECT_EQ(ContentsOf(kListFile), before);
  EXPECT_EQ(Rows(Main().StringGrid1), (std::vector<std::string>{"C:\\A", "C:\\b"}));
  EXPECT_EQ(Main().Folders().FolderCount, 2);
}

TEST_F(MainWindowTest, AFullTableIsToldAtLoadingAndRefusesAnotherFolder) {
  std::vector<std::string> folders;
  // The 500 folders are named F1000 to F1499; this many is enough to make loading show the size
  // box once.
  for (int i = 0; i < 500; ++i) folders.push_back("C:\\F" + std::to_string(1000 + i));
  Start(std::vector<std::string_view>(folders.begin(), folders.end()));
  const Box too_many{"Dir Size Error", "Too many Directories!", toolkit::MessageButtons::OK};
  EXPECT_EQ(recorder_.boxes, (std::vector<Box>{too_many}));
  const std::string before = ContentsOf(kListFile);

  Choose("C:\\New\\a.txt");
  // A further Dir Add shows the same box again and leaves the list file and the 500 grid rows
  // unchanged.
  Click(Main().Button1);
  EXPECT_EQ(recorder_.boxes, (std::vector<Box>{too_many, too_many}));
  EXPECT_EQ(ContentsOf(kListFile), before);
  EXPECT_EQ(Main().StringGrid1.RowCount(), 500);
}

// --- The update run -----------------------------------------------------------------

// Records what the progress window shows each time a label asks to be drawn
// at once, with the main window's Exit state at that moment.
class ProgressRecorder : public toolkit::Peer {
 public:
  // Attached as the peer of the progress labels. Each immediate repaint records both captions and
  // the main window's Exit state.
  ProgressRecorder(const TForm3& progress, const TForm1& main) : progress_(progress), main_(main) {}
  void Changed(toolkit::Property) override {}
  void RepaintNow() override {
    shown.push_back(Utf8(progress_.Label1.Caption()) + " | " + Utf8(progress_.Label2.Caption()));
    // The flags only ever turn true, so one bad moment anywhere in the run shows up.
    exit_enabled_while_drawn |= main_.Button2.Enabled();
    hidden_while_drawn |= !progress_.Visible();
  }
  std::vector<std::string> shown;
  bool exit_enabled_while_drawn = false;
  bool hidden_while_drawn = false;

 private:
  const TForm3& progress_;
  const TForm1& main_;
};

// Copy direction follows the one-second time difference: the newer side wins and equal times copy
// nothing.
class UpdateRunTest : public MainWindowTest {
 protected:
  // Sample: a.txt newer in the backup, b.txt newer on the hard disk, c.txt
  // equal, sole.txt only in the backup. Gone: registered, missing on the
  // hard disk. Away: registered, missing on the backup drive.
  void SetUp() override {
    Write("H:\\Sample\\a.txt", "backup", kT0 + kSecond);
    Write("C:\\Sample\\a.txt", "hdd", kT0);
    Write("H:\\Sample\\b.txt", "backup", kT0);
    Write("C:\\Sample\\b.txt", "hdd", kT0 + kSecond);
    Write("H:\\Sample\\c.txt", "same", kT0);
    Write("C:\\Sample\\c.txt", "same", kT0);
    Write("H:\\Sample\\sole.txt", "backup only", kT0);
    // `Gone` exists only in the backup, so it is missing on the hard disk. `Away`, made just
    // below, exists only on the hard disk.
    Write("H:\\Gone\\g.txt", "backup only", kT0);
    MakeFolder("C:\\Away");
    Start({"C:\\Sample", "C:\\Gone", "C:\\Away"});
  }
};

TEST_F(UpdateRunTest, CopiesBothWaysAndReportsTheCopiesTheTimeAndTheDrive) {
  Update();

  EXPECT_EQ(ContentsOf("C:\\Sample\\a.txt"), "backup");
  EXPECT_EQ(ContentsOf("H:\\Sample\\b.txt"), "hdd");
  const std::vector<Row3> report = Report();
  ASSERT_EQ(report.size(), 5u);
  EXPECT_EQ(report[0], (Row3{"a.txt", " → ", "C:\\Sample"}));
  EXPECT_EQ(report[1], (Row3{"b.txt", " → ", "H:\\Sample"}));
  // The time comes from FixedClock, not the system clock, so the summary row is exact.
  EXPECT_EQ(report[2], (Row3{"  2 ファイル更新", "", "  2004/09/13   08:05:09"}));
  EXPECT_EQ(report[3], (Row3{"", "", ""}));
  EXPECT_EQ(report[4][0], " ﾊﾞｯｸｱｯﾌﾟﾄﾞﾗｲﾌﾞ H:");
  // Free space depends on the real disk, so only the suffix is checked.
  EXPECT_TRUE(report[4][2].ends_with(" MB フリー")) << report[4][2];
  EXPECT_EQ(Main().StringGrid2.Row(), 0);
  EXPECT_FALSE(Main().StringGrid2.ShowHint()) << "the run ends with the report's tooltip off";

  // The copies carried their times, so every pair is now equal and nothing is left to copy.
  Update();
  EXPECT_EQ(Report()[0][0], "  更新ファイルなし") << "the second run finds nothing to copy";
  EXPECT_TRUE(recorder_.boxes.empty()) << "an update run asks and tells nothing";
}

TEST_F(UpdateRunTest, SoleBackupFilesGoToTheSoleFilesWindowWithItsActionsDisabled) {
  Update();
  // Sole backup files are listed under their hard-disk paths, including the one in the folder
  // missing on the hard disk.
  EXPECT_EQ(Rows(Form4().StringGrid1),
            (std::vector<std::string>{"C:\\Sample\\sole.txt", "C:\\Gone\\g.txt"}));
  EXPECT_EQ(Main().Folders().SoleInBackupCount, 2);
  EXPECT_FALSE(Form4().Button2.Enabled());
  EXPECT_FALSE(Form4().Button3.Enabled());
  EXPECT_FALSE(Form4().Visible()) << "the run fills the window but does not show it";
}

TEST_F(UpdateRunTest, TheWindowsOfTheFoldersMissingOnEachSideOpenAfterTheRun) {
  Update();
  EXPECT_TRUE(Form6().Visible());
  // Each missing-folder window lists the folder on the side where it is absent, followed by a
  // count row.
  EXPECT_EQ(Rows(Form6().StringGrid1),
            (std::vector<std::string>{"C:\\Gone", "   1 フォルダがありません"}));
  EXPECT_TRUE(Form7().Visible());
  EXPECT_EQ(Rows(Form7().StringGrid1),
            (std::vector<std::string>{"H:\\Away", "   1 フォルダがありません"}));
  EXPECT_EQ(Utf8(Form7().Label1.Caption()), " MO (H:)の未定義フォルダ");
}

TEST_F(UpdateRunTest, ExitIsDisabledAndTheProgressShownWhileTheRunWorks) {
  ProgressRecorder progress(*context_.Form3, Main());
  // Both labels share the recorder. The peers are detached after the run, so later repaints never
  // reach the local object once it is gone.
  context_.Form3->Label1.SetPeer(&progress);
  context_.Form3->Label2.SetPeer(&progress);
  Update();
  context_.Form3->Label1.SetPeer(nullptr);
  context_.Form3->Label2.SetPeer(nullptr);

  ASSERT_FALSE(progress.shown.empty());
  EXPECT_EQ(progress.shown.front(), "準備をしています .... | ");
  EXPECT_NE(std::find(progress.shown.begin(), progress.shown.end(),
                      "H:\\Sample | 更新中　 a.txt → C:\\Sample"),
            progress.shown.end());
  EXPECT_NE(std::find(progress.shown.begin(), progress.shown.end(),
                      "H:\\Sample | 更新中　 b.txt → H:\\Sample"),
            progress.shown.end());
  EXPECT_FALSE(progress.exit_enabled_while_drawn);
  EXPECT_FALSE(progress.hidden_while_drawn);
  // The run also sets the progress bar's maximum; here it is 3.
  EXPECT_EQ(context_.Form3->ProgressBar1.Max(), 3);

  EXPECT_FALSE(context_.Form3->Visible());
  EXPECT_TRUE(Main().Button2.Enabled());
}

TEST_F(UpdateRunTest, SoleFilesAreEnabledByTheFirstRunForGood) {
  // Button4 starts disabled, is enabled by the first run, and a second run leaves it enabled.
  EXPECT_FALSE(Main().Button4.Enabled());
  Update();
  EXPECT_TRUE(Main().Button4.Enabled());
  Update();
  EXPECT_TRUE(Main().Button4.Enabled());
}

TEST_F(MainWindowTest, AnUpdateWithNoFolderReportsNothingAndOpensNoWindow) {
  StartWithoutListFile();
  Update();
  const std::vector<Row3> report = Report();
  // With nothing registered the report has three rows: the no-files row, a blank row, and the
  // drive row.
  ASSERT_EQ(report.size(), 3u);
  EXPECT_EQ(report[0][0], "  更新ファイルなし");
  EXPECT_EQ(report[2][0], " ﾊﾞｯｸｱｯﾌﾟﾄﾞﾗｲﾌﾞ H:");
  EXPECT_FALSE(Form6().Visible());
  EXPECT_FALSE(Form7().Visible());
}

// --- The sole-file command's two sides ----------------------------------------------------

TEST_F(MainWindowTest, TheSideCheckBoxChangesOnlyTheHintAndTheSearchFollowsIt) {
  MakeFolder("C:\\A");
  Write("H:\\A\\only-backup.txt", "x", kT0);
  Write("C:\\A\\only-hdd.txt", "x", kT0);
  Start({"C:\\A"});
  Update();

  // Checking the box switches Button4's hint to the hard-disk side. No window opens until Button4
  // is clicked.
  Click(Main().CheckBox1);
  EXPECT_EQ(Utf8(Main().Button4.Hint()), "HDDの孤立ファイル表示");
  EXPECT_FALSE(Form5().Visible());
  Click(Main().Button4);
  EXPECT_TRUE(Form5().Visible());
  // The hard-disk side lists bare names in Form5, while the backup side lists full hard-disk paths
  // in Form4.
  EXPECT_EQ(Rows(Form5().StringGrid1)[0], "only-hdd.txt");

  Click(Main().CheckBox1);
  EXPECT_EQ(Utf8(Main().Button4.Hint()), "MOの孤立ファイル表示");
  Click(Main().Button4);
  EXPECT_TRUE(Form4().Visible());
  EXPECT_EQ(Rows(Form4().StringGrid1)[0], "C:\\A\\only-backup.txt");
}

// --- The folder view and removal -----------------------------------------------------------

class FolderViewTest : public MainWindowTest {
 protected:
  // `Sample` has a mirror holding two files and a sub-folder. `NoMirror` exists only on the hard
  // disk.
  void SetUp() override {
    Write("H:\\Mydir\\Sample\\b.txt", "b", kT0);
    Write("H:\\Mydir\\Sample\\A.TXT", "a", kT0);
    MakeFolder("H:\\Mydir\\Sample\\sub");
    MakeFolder("C:\\Mydir\\Sample");
    MakeFolder("C:\\NoMirror");
    Start({"C:\\Mydir\\Sample", "C:\\NoMirror"});
  }
};

TEST_F(FolderViewTest, AClickOnAFolderListsItsMirrorFolderAndEnablesFolderIdentity) {
  Select(Main().StringGrid1, 0);

  // Files are listed sorted with `A.TXT` before `b.txt`, the sub-folder is left out, and a count
  // row ends the list.
  EXPECT_EQ(Report(), (std::vector<Row3>{{"A.TXT", "", "H:\\Mydir\\Sample"},
                                         {"b.txt", "", "H:\\Mydir\\Sample"},
                                         {"            2 ﾌｧｲﾙ", "", "H:\\Mydir\\Sample"}}));
  EXPECT_EQ(Utf8(Main().StringGrid1.Hint()), "C:\\Mydir\\Sample");
  EXPECT_TRUE(Main().StringGrid2.ShowHint());
  EXPECT_EQ(Utf8(Main().StringGrid2.Hint()), "右ｸﾘｯｸ：MOからﾌｧｲﾙ削除")
      << "the layout hint until a report row is selected";
  EXPECT_TRUE(Main().Button3.Enabled());

  // Selecting a file row replaces the layout hint with that file's name and folder.
  Select(Main().StringGrid2, 1);
  EXPECT_EQ(Utf8(Main().StringGrid2.Hint()), "b.txt H:\\Mydir\\Sample");
}

TEST_F(FolderViewTest, AMissingMirrorFolderIsToldAndStillEnablesFolderIdentity) {
  Select(Main().StringGrid1, 1);
  ASSERT_EQ(recorder_.boxes.size(), 1u);
  // The missing mirror is told in a box, and the report keeps a single row naming it.
  EXPECT_EQ(recorder_.boxes[0].text, "フォルダ H:\\NoMirror が MO (H:) にありません");
  EXPECT_EQ(recorder_.boxes[0].buttons, toolkit::MessageButtons::OK);
  EXPECT_EQ(Report(), (std::vector<Row3>{{"  更新ファイルなし", "", "H:\\NoMirror"}}));
  EXPECT_TRUE(Main().Button3.Enabled());
}

TEST_F(FolderViewTest, RemovalAsksWithThePathAndOnlyOkDeletesAndListsAgain) {
  Select(Main().StringGrid1, 0);
  Select(Main().StringGrid2, 1);

  // The cancelled removal leaves the file and all three rows.
  Answer(ModalResult::Cancel);
  Click(Main().Removethisfile1);
  ASSERT_EQ(recorder_.boxes.size(), 1u);
  EXPECT_EQ(recorder_.boxes[0],
            (Box{"このファイルをMOから削除しますか?", "H:\\Mydir\\Sample\\b.txt",
                 toolkit::MessageButtons::OKCancel}));
  EXPECT_TRUE(IsFile("H:\\Mydir\\Sample\\b.txt"));
  EXPECT_EQ(Report().size(), 3u);

  Answer(ModalResult::OK);
  Click(Main().Removethisfile1);
  EXPECT_FALSE(IsFile("H:\\Mydir\\Sample\\b.txt"));
  // The relisting after a removal words its count row differently from the click listing, and the
  // selection returns to row 0.
  EXPECT_EQ(Report(), (std::vector<Row3>{{"A.TXT", "", "H:\\Mydir\\Sample"},
                                         {"            1 files in", "", "H:\\Mydir\\Sample"}}));
  EXPECT_EQ(Main().StringGrid2.Row(), 0);

  Select(Main().StringGrid2, 0);
  Answer(ModalResult::OK);
  Click(Main().Removethisfile1);
  // With the last file gone, two rows remain: the no-files row and a blank row.
  EXPECT_EQ(Report(),
            (std::vector<Row3>{{"  更新ファイルなし", "", "H:\\Mydir\\Sample"}, {"", "", ""}}))
      << "the last file gone: the row count stays";
}

TEST_F(FolderViewTest, RemovalOnASummaryRowOrBeforeAnyListingDoesNothing) {
  // The start-up prompt row names no file, so removal asks nothing.
  Click(Main().Removethisfile1);  // the start-up row, before any folder view
  Select(Main().StringGrid1, 0);
  // Row 2 is the count row of the two-file listing, which holds no file name.
  Select(Main().StringGrid2, 2);  // the count row
  Click(Main().Removethisfile1);

  EXPECT_TRUE(recorder_.boxes.empty());
  EXPECT_TRUE(IsFile("H:\\Mydir\\Sample\\b.txt"));
  EXPECT_TRUE(IsFile("H:\\Mydir\\Sample\\A.TXT"));
}

// Selecting the folder arms removal. The run that follows replaces the report with copy rows, and
// a row whose target is C: is never offered for deletion.
TEST_F(FolderViewTest, RemovalRefusesAnUpdateReportRowThatNamesTheHardDisk) {
  Select(Main().StringGrid1, 0);  // arms the removal
  Write("C:\\Mydir\\Sample\\b.txt", "newer on the hard disk", kT0 + kSecond);
  Write("H:\\Mydir\\Sample\\A.TXT", "newer in the backup", kT0 + kSecond);
  Write("C:\\Mydir\\Sample\\A.TXT", "older", kT0);
  Update();
  ASSERT_EQ(Report()[0], (Row3{"A.TXT", " → ", "C:\\Mydir\\Sample"}));

  Select(Main().StringGrid2, 0);
  Click(Main().Removethisfile1);
  EXPECT_TRUE(recorder_.boxes.empty());
  EXPECT_TRUE(IsFile("C:\\Mydir\\Sample\\A.TXT"));
}

// --- Folder identity ---------------------------------------------------------------------------

TEST_F(MainWindowTest, FolderIdentityAsksFirstAndOnlyOkCopiesBothWays) {
  Write("H:\\Mydir\\Sample\\backup-only.txt", "b", kT0);
  Write("C:\\Mydir\\Sample\\hdd-only.txt", "h", kT0);
  Start({"C:\\Mydir\\Sample"});
  Select(Main().StringGrid1, 0);
  const std::vector<Row3> view = Report();

  // The cancelled identity leaves both the view and the hard-disk folder as they were.
  Answer(ModalResult::Cancel);
  Click(Main().Button3);
  ASSERT_EQ(recorder_.boxes.size(), 1u);
  EXPECT_EQ(recorder_.boxes[0].caption, "フォルダの同期と同一化");
  EXPECT_EQ(
      recorder_.boxes[0].text,
      "バックアップドライブ H: とディスクドライブ C: のフォルダ　　　　　\n\nMydir\\Sample\n\n"
      "の内容を同一にしますか?");
  EXPECT_EQ(Report(), view);
  EXPECT_FALSE(IsFile("C:\\Mydir\\Sample\\backup-only.txt"));

  Answer(ModalResult::OK);
  Click(Main().Button3);
  EXPECT_TRUE(IsFile("C:\\Mydir\\Sample\\backup-only.txt"));
  EXPECT_TRUE(IsFile("H:\\Mydir\\Sample\\hdd-only.txt"));
  const std::vector<Row3> report = Report();
  ASSERT_EQ(report.size(), 5u);
  // Each file found only on one side is copied to the other and marked 新規.
  EXPECT_EQ(report[0], (Row3{"backup-only.txt", "新規", "C:\\Mydir\\Sample"}));
  EXPECT_EQ(report[1], (Row3{"hdd-only.txt", "新規", "H:\\Mydir\\Sample"}));
  EXPECT_EQ(report[3][0], "  2 ファイルコピー");
  EXPECT_EQ(report[4][0], " ﾊﾞｯｸｱｯﾌﾟﾄﾞﾗｲﾌﾞ H:");
}

// --- File Add ---------------------------------------------------------------------------------

TEST_F(MainWindowTest, FileAddOnANewMediumRegistersTheFolderAndCopiesTheFiles) {
  Write("C:\\Mydir\\Sample\\a.txt", "a", kT0);
  Write("C:\\Mydir\\Sample\\b.txt", "b", kT0);
  StartWithoutListFile();
  // MultiSelect is off before any File Add.
  EXPECT_FALSE(Main().OpenDialog1.MultiSelect());

  // Both files go to the mirror with their times. The folder is registered because the medium had
  // no list file.
  ChooseFiles({"C:\\Mydir\\Sample\\a.txt", "C:\\Mydir\\Sample\\b.txt"});
  Click(Main().Button5);

  EXPECT_EQ(ListFileLines(), (std::vector<std::string>{"C:\\Mydir\\Sample"}));
  EXPECT_EQ(Rows(Main().StringGrid1), (std::vector<std::string>{"C:\\Mydir\\Sample"}));
  EXPECT_EQ(ContentsOf("H:\\Mydir\\Sample\\a.txt"), "a");
  EXPECT_EQ(ContentsOf("H:\\Mydir\\Sample\\b.txt"), "b");
  EXPECT_EQ(TimeOf("H:\\Mydir\\Sample\\a.txt"), kT0);
  EXPECT_TRUE(recorder_.boxes.empty()) << "File Add shows nothing when it succeeds";
  EXPECT_EQ(Report(), (std::vector<Row3>{{"更新ﾎﾞﾀﾝをｸﾘｯｸ", "", ""}}));
}

TEST_F(MainWindowTest, AfterFileAddDirAddAllowsSeveralFilesAndRegistersTheFirstOnesFolder) {
  StartWithoutListFile();
  ChooseCancel();
  Click(Main().Button5);
  // File Add loads the list before its dialog, so even a cancel leaves this not-found row.
  EXPECT_EQ(Rows(Main().StringGrid1)[0], "Twindir.datファイルがみつかりません")
      << "File Add loads the list before its dialog";
  EXPECT_TRUE(Main().OpenDialog1.MultiSelect());

  // With several files chosen, Dir Add registers only the first one's folder.
  ChooseFiles({"D:\\x\\1.txt", "D:\\x\\2.txt"});
  Click(Main().Button1);
  EXPECT_TRUE(Main().OpenDialog1.MultiSelect()) << "the switch stays on";
  EXPECT_EQ(ListFileLines(), (std::vector<std::string>{"D:\\x"}));
}

// --- Exit, help and version --------------------------------------------------------------------

TEST_F(MainWindowTest, HelpAndVersionOpenOnceAndTheirIconsCloseThem) {
  StartWithoutListFile();
  TForm2& help = *context_.Form2;
  TForm8& version = *context_.Form8;
  // The second click on Howto1 brings the open help window forward instead of making another.
  Click(Main().Howto1);
  Click(Main().Howto1);
  Click(Main().N1);
  EXPECT_TRUE(help.Visible());
  EXPECT_TRUE(version.Visible());
  EXPECT_EQ(app_.Forms().size(), 8u) << "an open window comes to the front, not a second one";
  // The help text has 185 lines, and its Button1 stays hidden.
  EXPECT_EQ(help.Memo1.Lines().size(), 185u);
  EXPECT_FALSE(help.Button1.Visible());

  Click(help.Image1);
  Click(version.Image1);
  EXPECT_FALSE(help.Visible());
  EXPECT_FALSE(version.Visible());
  EXPECT_EQ(Utf8(help.Caption()), "使い方");
  EXPECT_EQ(Utf8(version.Caption()), "バージョン情報");
}

TEST_F(MainWindowTest, ExitQuitAndTheCloseBoxEndTheProgram) {
  // The three ways to end the program: the Exit button, the Quit menu item, and the close box.
  const auto cases = std::to_array<void (*)(TForm1&)>({
      [](TForm1& main) { main.Button2.UserClick(); },
      [](TForm1& main) { main.QuitQ1.UserClick(); },
      [](TForm1& main) { main.Close(); },
  });
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case gets a fresh application and context over the plain file system, so one case's
    // termination cannot carry into the next.
    toolkit::Application app{dialogs_};
    ProgramContext context{drives_.fs(), clock_, order_, ""};
    StartProgram(app, context);
    cases[i](*context.Form1);
    EXPECT_TRUE(app.Terminated()) << "case " << i;
  }
}

}  // namespace
}  // namespace twindir::testing

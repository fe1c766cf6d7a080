/*
 * Drives AddFilesToBackup over temporary drives, with H: holding the list file. Add queues one
 * scripted file-dialog answer, which is either a path list converted to code page 932 or nullopt
 * for a cancel. It takes the current table from the sink's last load, or from a start-up load
 * before any, and then runs the command. The recording sink keeps every load and rewrite failure
 * the command reports, so a test reads the shown table from the last load and reads the list file
 * through ListFile. Tests cover registering the chosen file's folder, creating its mirror,
 * copying, and the stage at which each refusal or failure stops the command.
 */
#include "engine/FileAdd.h"
#include "platform/TextFormat.h"
#include "tests/engine/EngineFixture.h"

namespace twindir::engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Stage = FileAddOutcome::Stage;

// Keeps what the main window would show of the list file operations.
class RecordingFolderListSink : public FolderListSink {
 public:
  // Every table the command hands to the window, in order; the last one is what the window shows.
  std::vector<folders::LoadResult> loads;
  // Only the status of each failed list rewrite, for comparing with ElementsAre.
  std::vector<folders::RewriteStatus> failures;
  void ApplyLoad(const folders::LoadResult& load) override { loads.push_back(load); }
  void ShowRewriteFailure(const folders::RewriteResult& rewrite) override {
    failures.push_back(rewrite.status);
  }
};

class FileAddTest : public EngineTest {
 protected:
  // A vector means the dialog returns those UTF-8 paths; nullopt means the user cancels it.
  FileAddOutcome Add(std::optional<std::vector<std::string_view>> chosen) {
    if (chosen) {
      std::vector<std::string> paths;
      for (std::string_view path : *chosen) paths.push_back(Cp(path));
      questions_.dialog_answers.emplace_back(std::move(paths));
    } else {
      questions_.dialog_answers.emplace_back(std::nullopt);
    }
    // The table is taken the way the main window would hold it: from a start-up load until the
    // command has reported a load, and from the latest load after that.
    const folders::FolderTable current =
        sink_.loads.empty() ? list_.LoadAtStartUp().table : sink_.loads.back().table;
    return AddFilesToBackup(services_, list_, current, sink_);
  }
  std::string ListFile() {
    // "(none)" keeps a missing list file apart from an empty one.
    return fs_.FileExists(kListFile) ? ContentsOf("H:\\TWINDIR.DAT") : "(none)";
  }
  const folders::FolderTable& ShownTable() { return sink_.loads.back().table; }

  const std::string kListFile = "H:\\TWINDIR.DAT";
  folders::FolderList list_{fs_, order_, {kListFile, "H:"}};
  RecordingFolderListSink sink_;
};

TEST_F(FileAddTest, OnANewMediumRegistersTheFolderCreatesTheMirrorAndCopies) {
  Write("C:\\Mydir\\Sample\\a.txt", "a", kT0);
  Write("C:\\Mydir\\Sample\\b.txt", "b", kT0 + kSecond);

  const FileAddOutcome outcome = Add({{"C:\\Mydir\\Sample\\a.txt", "C:\\Mydir\\Sample\\b.txt"}});

  EXPECT_EQ(outcome.stage, Stage::Copied);
  EXPECT_EQ(outcome.copied, 2);
  EXPECT_EQ(outcome.failed, 0);
  EXPECT_EQ(ListFile(), "C:\\Mydir\\Sample\r\n");
  ASSERT_EQ(sink_.loads.size(), 2u);  // the reload before the dialog, and after registering
  // A new medium has no list file, so the first load reports CannotOpen.
  EXPECT_EQ(sink_.loads[0].status, folders::LoadStatus::CannotOpen);
  EXPECT_THAT(ShownTable().RefFolders, ElementsAre(Cp("C:\\Mydir\\Sample")));
  EXPECT_EQ(ContentsOf("H:\\Mydir\\Sample\\a.txt"), "a");
  EXPECT_EQ(TimeOf("H:\\Mydir\\Sample\\a.txt"), kT0);
  EXPECT_EQ(TimeOf("H:\\Mydir\\Sample\\b.txt"), kT0 + kSecond);
  EXPECT_THAT(questions_.informs, IsEmpty());
  // Only the backup root is flushed, once; the hard disk is only read from.
  EXPECT_EQ(fs_.flushes, (std::map<std::string, int>{{"H:\\", 1}}));
}

TEST_F(FileAddTest, CancellingTheDialogOnlyReloadsTheList) {
  Write(kListFile, "C:\\Edited\r\n", kT0);

  const FileAddOutcome outcome = Add(std::nullopt);

  EXPECT_EQ(outcome.stage, Stage::Cancelled);
  ASSERT_EQ(sink_.loads.size(), 1u);
  EXPECT_THAT(ShownTable().RefFolders, ElementsAre("C:\\Edited"));
  EXPECT_EQ(ListFile(), "C:\\Edited\r\n");
  EXPECT_EQ(fs_.copies, 0);
}

TEST_F(FileAddTest, AFileOfARegisteredFolderIsCopiedOverANewerBackupCopy) {
  Write(kListFile, "C:\\Zeta\r\nC:\\Mydir\\Sample\r\n", kT0);
  Write("C:\\Mydir\\Sample\\a.txt", "hard disk", kT0);
  // The backup copy is one second newer, yet the command writes the hard-disk file over it,
  // keeping the hard-disk time kT0.
  Write("H:\\Mydir\\Sample\\a.txt", "newer backup", kT0 + kSecond);

  const FileAddOutcome outcome = Add({{"C:\\Mydir\\Sample\\a.txt"}});

  EXPECT_EQ(outcome.stage, Stage::Copied);
  EXPECT_EQ(ListFile(), "C:\\Mydir\\Sample\r\nC:\\Zeta\r\n");  // sorted, nothing added
  EXPECT_EQ(ContentsOf("H:\\Mydir\\Sample\\a.txt"), "hard disk");
  EXPECT_EQ(TimeOf("H:\\Mydir\\Sample\\a.txt"), kT0);
}

TEST_F(FileAddTest, AFileAtADriveRootRegistersTheRoot) {
  Write("C:\\a.txt", "a", kT0);

  const FileAddOutcome outcome = Add({{"C:\\a.txt"}});

  EXPECT_EQ(outcome.stage, Stage::Copied);
  EXPECT_EQ(ListFile(), "C:\\\r\n");
  EXPECT_EQ(ContentsOf("H:\\a.txt"), "a");
}

TEST_F(FileAddTest, AMirrorFolderThatCannotBeCreatedIsToldAndNothingIsCopied) {
  Write("C:\\Mydir\\Sample\\a.txt", "a", kT0);
  // A plain file named Mydir on H: makes H:\Mydir\Sample impossible to create.
  Write("H:\\Mydir", "a file where the mirror's parent folder should be", kT0);

  const FileAddOutcome outcome = Add({{"C:\\Mydir\\Sample\\a.txt"}});

  EXPECT_EQ(outcome.stage, Stage::NoMirrorFolder);
  EXPECT_THAT(questions_.informs, ElementsAre("Cannot create directory."));
  EXPECT_EQ(ListFile(), "C:\\Mydir\\Sample\r\n");  // registered all the same
  EXPECT_EQ(fs_.copies, 0);
}

TEST_F(FileAddTest, FilesThatCouldNotBeCopiedAreCountedInOneBox) {
  Write("C:\\Mydir\\Sample\\a.txt", "a", kT0);
  Write("C:\\Mydir\\Sample\\b.txt", "b", kT0);
  Write("C:\\Mydir\\Sample\\c.txt", "c", kT0);
  Write("H:\\Mydir\\Sample\\b.txt", "old b", kT0 - kSecond);
  // Copies to b.txt and c.txt fail. b.txt has an older copy that must survive; c.txt has none and
  // must not appear.
  fs_.failing_copy_targets = {Cp("H:\\Mydir\\Sample\\b.txt"), Cp("H:\\Mydir\\Sample\\c.txt")};

  const FileAddOutcome outcome =
      Add({{"C:\\Mydir\\Sample\\a.txt", "C:\\Mydir\\Sample\\b.txt", "C:\\Mydir\\Sample\\c.txt"}});

  EXPECT_EQ(outcome.copied, 1);
  EXPECT_EQ(outcome.failed, 2);
  EXPECT_THAT(questions_.informs, ElementsAre(Cp("2 個のファイルをMOにコピーできませんでした")));
  EXPECT_EQ(ContentsOf("H:\\Mydir\\Sample\\a.txt"), "a");
  EXPECT_EQ(ContentsOf("H:\\Mydir\\Sample\\b.txt"), "old b");
  EXPECT_EQ(TimeOf("H:\\Mydir\\Sample\\b.txt"), kT0 - kSecond);
  // The failed copies leave no extra name, temporary or not, in the mirror folder.
  EXPECT_THAT(NamesIn("H:\\Mydir\\Sample"), ElementsAre("a.txt", "b.txt"));
}

TEST_F(FileAddTest, WithFiveHundredFoldersRegisteredTheBoxIsShownAndTheFilesAreCopied) {
  std::string lines;
  // This gives 500 lines, C:\F000 to C:\F499. Adding Sample would pass the limit, so the rewrite
  // reports TooManyFolders and the list stays as written, yet the file is still copied.
  for (int i = 0; i < 500; ++i) lines += platform::Format("C:\\F%03d\r\n", i);
  Write(kListFile, lines, kT0);
  Write("C:\\Mydir\\Sample\\a.txt", "a", kT0);

  const FileAddOutcome outcome = Add({{"C:\\Mydir\\Sample\\a.txt"}});

  EXPECT_EQ(outcome.stage, Stage::Copied);
  EXPECT_EQ(outcome.copied, 1);
  EXPECT_THAT(sink_.failures, ElementsAre(folders::RewriteStatus::TooManyFolders));
  EXPECT_EQ(ShownTable().FolderCount, 500);
  EXPECT_EQ(ListFile(), lines);
  EXPECT_EQ(ContentsOf("H:\\Mydir\\Sample\\a.txt"), "a");
  EXPECT_EQ(TimeOf("H:\\Mydir\\Sample\\a.txt"), kT0);
}

// Its folder would be its own mirror folder, never in step: the box says so,
// nothing is registered and nothing is copied, whatever the letter's case.
TEST_F(FileAddTest, AFileChosenOnTheBackupDriveIsRefused) {
  Write(kListFile, "C:\\Mydir\r\n", kT0);
  Write("H:\\Mydir\\a.txt", "backup", kT0);

  // The lower-case h: shows that the drive letter's case does not matter.
  for (const std::string_view chosen : {"H:\\Mydir\\a.txt", "h:\\TWINDIR\\TWINDIR.DAT"}) {
    // Cleared on each round so the expectation sees only this round's box.
    questions_.informs.clear();
    const FileAddOutcome outcome = Add({{chosen}});

    EXPECT_EQ(outcome.stage, Stage::OnBackupDrive) << chosen;
    EXPECT_THAT(questions_.informs,
                ElementsAre(Cp(std::string(chosen) +
                               "\nはバックアップドライブ MO (H:) のファイルです．"
                               "\nMOのフォルダは自分自身の写しになり，更新されません．"
                               "\nハードディスクのファイルを選んでください．")))
        << chosen;
  }
  EXPECT_EQ(ListFile(), "C:\\Mydir\r\n");
  EXPECT_EQ(fs_.copies, 0);
  EXPECT_EQ(ContentsOf("H:\\Mydir\\a.txt"), "backup");
}

TEST_F(FileAddTest, AListFileThatCannotBeWrittenEndsTheCommand) {
  Write("C:\\Mydir\\Sample\\a.txt", "a", kT0);
  // The list cannot be written, so the command stops at NotRegistered before it creates H:\Mydir
  // or copies anything.
  fs_.failing_write_paths = {kListFile};

  const FileAddOutcome outcome = Add({{"C:\\Mydir\\Sample\\a.txt"}});

  EXPECT_EQ(outcome.stage, Stage::NotRegistered);
  EXPECT_THAT(sink_.failures, ElementsAre(folders::RewriteStatus::WriteFailed));
  EXPECT_FALSE(IsFolder("H:\\Mydir"));
  EXPECT_EQ(fs_.copies, 0);
}

// Chosen files that cannot take part (a name shown with its stand-in, as
// the dialog gives it; two spellings of one name) are told in the box of
// files not copied, and nothing is written in their place.
TEST_F(FileAddTest, ChosenFilesThatCannotTakePartAreToldAsNotCopied) {
  Write("C:\\D\\ok.txt", "ok", kT0);
  Write("C:\\D\\emoji\U0001F600.txt", "emoji", kT0);
  Write("C:\\D\\\u301C.txt", "wave dash", kT0);
  Write("C:\\D\\\uFF5E.txt", "full-width tilde", kT0);

  // The emoji file is chosen under the name the dialog gives, with a question mark; the full-width
  // tilde file is chosen while the wave-dash file also exists.
  const FileAddOutcome outcome = Add({{"C:\\D\\ok.txt", "C:\\D\\emoji?.txt", "C:\\D\\\uFF5E.txt"}});

  EXPECT_EQ(outcome.copied, 1);
  EXPECT_EQ(outcome.failed, 2);
  EXPECT_THAT(questions_.informs, ElementsAre(Cp("2 個のファイルをMOにコピーできませんでした")));
  // Only ok.txt reaches the mirror folder; the other two count toward the two failed copies.
  EXPECT_EQ(NamesIn("H:\\D"), std::vector<std::string>{"ok.txt"});
}

}  // namespace
}  // namespace twindir::engine::testing

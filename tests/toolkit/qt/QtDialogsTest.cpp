/*
 * Drives the Qt dialogs through their real modal windows. WhenOpen queues a zero-delay timer that
 * fires inside the modal loop of the dialog opened by the next call, so each test calls WhenOpen
 * first. DriveC maps native paths under a root to a drive-letter form, which the dialogs use to
 * turn chosen files into drive paths. A file outside that root has no drive path and brings a
 * warning box instead. The fixture gives each open-dialog test a fresh temporary folder holding
 * one file.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <functional>

#include "platform/Cp932.h"
#include "toolkit/qt/QtDialogs.h"

namespace twindir::toolkit::qt {
namespace {

// Runs act on the modal dialog that the next call opens, from inside its
// event loop.
template <class Dialog>
void WhenOpen(std::function<void(Dialog&)> act) {
  // A zero delay runs the lambda at the next pass of the event loop, which is the modal loop of
  // the dialog the following call opens; act is captured by copy because WhenOpen returns before
  // it runs.
  QTimer::singleShot(0, [act] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    // On failure ASSERT_NE returns only from this lambda, though the test is still marked failed.
    ASSERT_NE(dialog, nullptr);
    act(*dialog);
  });
}

// Native paths under root are drive C:.
PathTranslator DriveC(const QString& root) {
  // The root is copied into a std::string so the translator outlives the QString. Example: with
  // root /tmp/r, /tmp/r/a.txt becomes C:/a.txt and then C:\a.txt; /other gives nullopt.
  return [root = root.toStdString()](std::string_view native) -> std::optional<std::string> {
    if (!native.starts_with(root)) return std::nullopt;
    std::string drive_form = "C:" + std::string(native.substr(root.size()));
    for (char& c : drive_form) c = c == '/' ? '\\' : c;
    return drive_form;
  };
}

TEST(QtDialogsTest, AMessageBoxShowsItsTextsAndReturnsTheButtonPressed) {
  QtDialogs dialogs(DriveC("/"));
  // The caption goes in as code page 932 bytes, and the title check below expects the same text
  // back as UTF-8, so the dialog converts it.
  const std::string caption = platform::Utf8ToCp932("このファイルをMOから削除しますか?").value();
  QString shown_title;
  QString shown_text;
  WhenOpen<QMessageBox>([&](QMessageBox& box) {
    shown_title = box.windowTitle();
    shown_text = box.text();
    box.button(QMessageBox::Cancel)->click();
  });
  // Pressing Cancel must map to ModalResult::Cancel.
  EXPECT_EQ(
      dialogs.ShowMessageBox({"C:\\a.txt", caption, MessageButtons::OKCancel, MessageIcon::None}),
      ModalResult::Cancel);
  EXPECT_EQ(shown_title, QString::fromUtf8("このファイルをMOから削除しますか?"));
  EXPECT_EQ(shown_text, QStringLiteral("C:\\a.txt"));

  // A second box checks OK the same way, this time with the Question icon.
  WhenOpen<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
  EXPECT_EQ(dialogs.ShowMessageBox({"x", "y", MessageButtons::OKCancel, MessageIcon::Question}),
            ModalResult::OK);
}

// Members are built in declaration order, so root exists before file takes its path, and the
// constructor body writes one byte into a.txt.
class QtOpenDialogTest : public ::testing::Test {
 protected:
  QtOpenDialogTest() { std::ofstream(file.toStdString()) << "x"; }

  QTemporaryDir root;
  QString file = root.filePath(QStringLiteral("a.txt"));
};

TEST_F(QtOpenDialogTest, TheChosenFileComesBackInDriveForm) {
  QtDialogs dialogs(DriveC(root.path()));
  WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
    dialog.selectFile(file);
    // The call goes through QDialog's interface; accept is virtual, so the file dialog's own
    // version still runs.
    static_cast<QDialog&>(dialog).accept();
  });
  const OpenDialogResult result = dialogs.ShowOpenDialog({.multiple = false, .initial_folder = {}});
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, (std::vector<std::string>{"C:\\a.txt"}));
}

// The dialog opens in the folder asked for, given in drive form.
TEST_F(QtOpenDialogTest, TheDialogOpensInTheFolderAskedFor) {
  ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Mydir/Sample")));
  // The reverse of DriveC: it drops the two-character drive prefix and swaps backslashes, so
  // C:\Mydir\Sample becomes <root>/Mydir/Sample.
  const PathTranslator to_native = [this](std::string_view drive_form) {
    std::string native = root.path().toStdString() + std::string(drive_form.substr(2));
    for (char& c : native) c = c == '\\' ? '/' : c;
    return std::optional<std::string>(native);
  };
  QtDialogs dialogs(DriveC(root.path()));
  // The initial folder is given in drive form, so the dialogs need this reverse translator to open
  // it.
  dialogs.SetToNative(to_native);
  QString opened_in;
  WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
    opened_in = dialog.directory().absolutePath();
    // The folder is read first, then the dialog is rejected, so ShowOpenDialog returns nullopt.
    dialog.reject();
  });
  EXPECT_EQ(dialogs.ShowOpenDialog({.multiple = true, .initial_folder = "C:\\Mydir\\Sample"}),
            std::nullopt);
  // Both sides use absolutePath so the comparison does not depend on how the path is spelled.
  EXPECT_EQ(opened_in, QDir(root.filePath(QStringLiteral("Mydir/Sample"))).absolutePath());
}

TEST_F(QtOpenDialogTest, ACancelledDialogGivesNoFiles) {
  QtDialogs dialogs(DriveC(root.path()));
  WhenOpen<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(dialogs.ShowOpenDialog({.multiple = true, .initial_folder = {}}), std::nullopt);
}

TEST_F(QtOpenDialogTest, AFileOutsideEveryDriveIsRefusedWithAWarning) {
  // The temporary folder's path does not start with this root, so the chosen file has no drive
  // form.
  QtDialogs dialogs(DriveC("/nowhere/"));
  bool warned = false;
  WhenOpen<QFileDialog>([&](QFileDialog& dialog) {
    dialog.selectFile(file);
    static_cast<QDialog&>(dialog).accept();
    // The warning only opens after the file dialog accepts, so its WhenOpen is queued from inside
    // the first one and fires in the warning's own modal loop.
    WhenOpen<QMessageBox>([&](QMessageBox& box) {
      warned = true;
      box.accept();
    });
  });
  // A refused file gives nullopt, as a cancelled dialog does.
  EXPECT_EQ(dialogs.ShowOpenDialog({.multiple = false, .initial_folder = {}}), std::nullopt);
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace twindir::toolkit::qt

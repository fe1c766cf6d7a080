/*
 * Lists files found only in the backup, each row holding the hard-disk path where the file
 * belongs, and lets the user copy one back to the hard disk or delete it from the backup.
 * ShowSoleFilesInBackup fills the whole grid at once, while AppendSoleInBackup grows it one row at
 * a time. Copy and Delete work only after a grid click selects a file row. Each action then asks
 * the main window to run the sole-file search again, so the list is refreshed.
 */
#include "windows/Unit4.h"

#include <string>

#include "engine/SoleFileActions.h"
#include "platform/PathText.h"
#include "platform/TextFormat.h"
#include "windows/MainWindowCommands.h"
#include "windows/SecondaryWindows.h"
#include "windows/WindowsTexts2.h"

namespace twindir {

namespace colors = toolkit::colors;

TForm4::TForm4(toolkit::Application& application, ProgramContext& context)
    : Form(application, "Form4"), context_(context) {
  // FormCreate later replaces this caption and the three button captions with the texts2 ones.
  SetCaption("Sole Files in MO ( non restore files )");
  SetBorderStyle(toolkit::BorderStyle::Single);
  SetClientSize(367, 400);
  SetPosition(toolkit::FormPosition::ScreenCenter);
  SetColor(toolkit::Rgb::FromPacked(16641689));
  SetFont(GothicBold(13, colors::WindowText));

  Label3.SetBounds(16, 16, 177, 19);
  Label3.SetFont(GothicBold(19, colors::Teal));
  Label3.SetCaption("Defined by Program");
  SetTooltip(Label3, texts2::Form4Label3Hint);

  Button1.SetBounds(272, 16, 75, 25);
  Button1.SetCaption("Close(&C)");
  SetTooltip(Button1, texts2::CloseCaption);

  LayOutListGrid(StringGrid1, toolkit::Rgb::FromPacked(16710366), colors::Blue);
  StringGrid1.SetRowCount(500);
  StringGrid1.SetBorderStyle(toolkit::BorderStyle::None);
  StringGrid1.SetRowSelect(true);
  SetTooltip(StringGrid1, texts2::ClickToSelectFileHint);

  Button2.SetBounds(136, 368, 105, 25);
  Button2.SetCaption("Copy to HDD");
  SetTooltip(Button2, texts2::CopyToHddHint);
  Button3.SetBounds(256, 368, 105, 25);
  Button3.SetCaption("Delete from MO");
  SetTooltip(Button3, texts2::DeleteFromBackupHint);
  // Copy and Delete start disabled; only StringGrid1Click enables them, and only when the selected
  // row is a file row.
  DisableFileActions();

  Button4.SetBounds(16, 368, 105, 25);
  Button4.SetCaption(std::string(texts2::IdentityButtonCaption));

  Button1.OnClick = [this] { Button1Click(); };
  StringGrid1.OnClick = [this] { StringGrid1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  Button3.OnClick = [this] { Button3Click(); };
  Button4.OnClick = [this] { Button4Click(); };
  OnCreate = [this] { FormCreate(); };
}

void TForm4::ShowSoleFilesInBackup(const engine::SoleFilesInBackup& result) {
  ShowRows(StringGrid1, result.rows);
  Label3.SetCaption(result.heading);
  // A new result disables the actions again, even if the grid's selection still rests on a file
  // row, so the user must choose a file anew.
  DisableFileActions();
  Show();
}

void TForm4::AppendSoleInBackup(int row, std::string_view hard_disk_path) {
  // The row count becomes row + 1, so appending at row 4 gives 5 rows; calls must come in rising
  // row order, since a smaller row shrinks the grid.
  StringGrid1.SetRowCount(row + 1);
  StringGrid1.SetCell(0, row, std::string(hard_disk_path));
}

void TForm4::DisableFileActions() {
  Button2.SetEnabled(false);
  Button3.SetEnabled(false);
}

void TForm4::FormCreate() {
  SetCaption(std::string(texts2::Form4Caption));
  Button1.SetCaption(std::string(texts2::CloseCaption));
  Button2.SetCaption(std::string(texts2::CopyToHddCaption));
  Button3.SetCaption(std::string(texts2::DeleteFromBackupCaption));
}

void TForm4::Button1Click() { Close(); }

void TForm4::StringGrid1Click() {
  const bool file_row = IsSoleFileRowSelected(StringGrid1);
  Button2.SetEnabled(file_row);
  Button3.SetEnabled(file_row);
}

// The row names the hard-disk place of a file found only in the backup: the
// backup copy goes there. A copy that fails shows nothing; the refreshed
// list still holds the file.
void TForm4::Button2Click() {
  // The selection is checked again at click time, and nothing happens if RefuseLeftOutRow refuses
  // the row.
  if (!IsSoleFileRowSelected(StringGrid1) || RefuseLeftOutRow(App(), StringGrid1)) return;
  MainWindowCommands& main = *context_.main_window;
  (void)engine::RestoreSoleFileFromBackup(context_.fs, SelectedText(StringGrid1),
                                          main.BackupDriveLetter());
  // The search runs whether or not the copy succeeded.
  main.RunSoleFileSearch(true);
}

void TForm4::Button3Click() {
  if (!IsSoleFileRowSelected(StringGrid1) || RefuseLeftOutRow(App(), StringGrid1)) return;
  MainWindowCommands& main = *context_.main_window;
  // The selected hard-disk path is mirrored onto the backup drive letter; the box names this path,
  // and this path is the one deleted.
  const std::string backup_path =
      platform::MirrorPath(SelectedText(StringGrid1), main.BackupDriveLetter());
  const toolkit::ModalResult answer = App().MessageBox(
      platform::Format("Delete %s ?", backup_path.c_str()),
      std::string(texts2::DeleteFromBackupQuestion), toolkit::MessageButtons::OKCancel);
  // A deletion that fails shows nothing; the refreshed list still holds the file.
  if (answer == toolkit::ModalResult::OK) (void)context_.fs.DeleteFile(backup_path);
  // This also runs after Cancel, so the list is refreshed either way.
  main.RunSoleFileSearch(true);
}

// Works on the folder selected in the main window, whatever is selected here.
void TForm4::Button4Click() { context_.main_window->RunFolderIdentity(); }

}  // namespace twindir

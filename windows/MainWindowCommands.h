#pragma once
// What the secondary windows ask of the main window: the state its commands
// work on, the list file rewrites, and the commands they run again, without
// reaching into its controls.

#include <string_view>

#include "folders/FolderTable.h"

namespace twindir {

class MainWindowCommands {
 public:
  [[nodiscard]] virtual char BackupDriveLetter() const = 0;
  // The folder table; see TForm1::Folders.
  [[nodiscard]] virtual folders::FolderTable& Folders() = 0;
  // The list file rewrites; see TForm1::AddFolder.
  virtual bool AddFolder(std::string_view folder) = 0;
  virtual bool RemoveFolder(std::string_view folder) = 0;
  virtual bool ReplaceFolder(std::string_view old_folder, std::string_view new_folder) = 0;
  // A chosen file on the backup drive is refused; see TForm1::RefusedOnBackupDrive.
  virtual bool RefusedOnBackupDrive(std::string_view chosen_file) = 0;

  // Folder identity of the folder grid's selected folder.
  virtual void RunFolderIdentity() = 0;
  // The sole-file search again, on the side the main window shows. With
  // enable_command, the search's button is enabled first, as it stays.
  virtual void RunSoleFileSearch(bool enable_command) = 0;
  // The rows of the folder grid, and selecting one from code, which runs the
  // grid's click handler (the folder view) as a user's click would.
  [[nodiscard]] virtual int FolderRowCount() const = 0;
  virtual void SelectFolderRow(int row) = 0;

 protected:
  ~MainWindowCommands() = default;
};

}  // namespace twindir

/*
 * Runs the application's file-open dialog and keeps the files chosen, sharing one last-used folder
 * among all dialogs of the application.
 */
#include "toolkit/OpenDialog.h"

#include "platform/PathText.h"
#include "toolkit/Application.h"
#include "toolkit/Form.h"

namespace twindir::toolkit {

OpenDialog::OpenDialog(Form& owner, std::string name) : Component(owner, std::move(name)) {}

bool OpenDialog::Execute() {
  Application& app = Owner().App();
  const std::string& last = app.LastDialogFolder();
  OpenDialogResult result =
      app.Dialogs().ShowOpenDialog({multi_select_, last.empty() ? initial_dir_ : last});
  // A cancelled or empty choice returns false before files_ is touched, so the previous choice
  // stays.
  if (!result || result->empty()) return false;
  files_ = std::move(*result);
  // Only the first file's folder is remembered.
  app.SetLastDialogFolder(platform::FolderOf(files_.front()));
  return true;
}

const std::string& OpenDialog::FileName() const {
  static const std::string kNone;
  return files_.empty() ? kNone : files_.front();
}

void OpenDialog::WriteProperties(const PropertyWriter& out) const {
  out.Bool("MultiSelect", multi_select_);
  out.Text("FileName", FileName());
}

}  // namespace twindir::toolkit

#pragma once
// Real message boxes and the file-open dialog. The dialog gives Windows
// paths; the translator given here turns each into drive form (code page
// 932): the same path where every drive is itself, another one where the
// drive map says a letter is a folder.

#include "toolkit/Dialogs.h"
#include "toolkit/WindowBackend.h"

namespace twindir::toolkit::win32 {

class Win32Dialogs : public Dialogs {
 public:
  explicit Win32Dialogs(PathTranslator to_drive_form) : to_drive_form_(std::move(to_drive_form)) {}

  ModalResult ShowMessageBox(const MessageBoxRequest& request) override;
  // A file outside every drive cannot be used: the user is told so and the
  // dialog counts as cancelled.
  OpenDialogResult ShowOpenDialog(const OpenDialogRequest& request) override;
  void ShowErrorBox(std::string_view title, std::string_view text) override;

 private:
  PathTranslator to_drive_form_;
};

}  // namespace twindir::toolkit::win32

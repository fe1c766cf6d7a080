#pragma once
// Real message boxes and the file-open dialog. The dialog's paths are
// Windows paths, drive form already; they are handed on in code page 932.

#include "toolkit/Dialogs.h"

namespace twindir::toolkit::win32 {

class Win32Dialogs : public Dialogs {
 public:
  ModalResult ShowMessageBox(const MessageBoxRequest& request) override;
  // A file whose path code page 932 cannot hold cannot be used: the user is
  // told so and the dialog counts as cancelled.
  OpenDialogResult ShowOpenDialog(const OpenDialogRequest& request) override;
  void ShowErrorBox(std::string_view title, std::string_view text) override;
};

}  // namespace twindir::toolkit::win32

#pragma once
// Real message boxes and file dialogs. The file dialog gives native paths;
// the translator given here turns each into drive form (code page 932), and
// the one SetToNative gives turns the drive-form folder it opens in into a
// native one.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Dialogs.h"
#include "toolkit/WindowBackend.h"

namespace twindir::toolkit::qt {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(PathTranslator to_drive_form) : to_drive_form_(std::move(to_drive_form)) {}
  // Turns the drive-form folder a file dialog opens in into a native one.
  void SetToNative(PathTranslator to_native) { to_native_ = std::move(to_native); }

  ModalResult ShowMessageBox(const MessageBoxRequest& request) override;
  // A file outside every drive cannot be used: the user is told so and the
  // dialog counts as cancelled.
  OpenDialogResult ShowOpenDialog(const OpenDialogRequest& request) override;
  void ShowErrorBox(std::string_view title, std::string_view text) override;

 private:
  PathTranslator to_drive_form_;
  PathTranslator to_native_;
};

}  // namespace twindir::toolkit::qt

/*
 * Dialogs answered from queues instead of by a user. Each dialog is reported to an optional
 * observer when it opens, answered from the front of its queue, and the answer reported too.
 */
#include "toolkit/ScriptedDialogs.h"

namespace twindir::toolkit {

ModalResult ScriptedDialogs::ShowMessageBox(const MessageBoxRequest& request) {
  if (observer_) observer_->MessageBoxOpened(request);
  ModalResult answer = ModalResult::OK;
  // Only OK-and-Cancel boxes take a queued answer; any other box is answered OK without touching
  // the queue.
  if (request.buttons == MessageButtons::OKCancel) {
    if (answers_.empty())
      throw UnansweredDialog("a message box with OK and Cancel opened with no answer queued");
    answer = answers_.front();
    answers_.pop_front();
  }
  if (observer_) observer_->MessageBoxAnswered(answer);
  return answer;
}

OpenDialogResult ScriptedDialogs::ShowOpenDialog(const OpenDialogRequest& request) {
  if (observer_) observer_->OpenDialogOpened(request);
  // An empty queue throws before the observer sees any answer.
  if (open_results_.empty())
    throw UnansweredDialog("a file-open dialog opened with no choice queued");
  OpenDialogResult result = std::move(open_results_.front());
  open_results_.pop_front();
  if (observer_) observer_->OpenDialogAnswered(result);
  return result;
}

void ScriptedDialogs::ShowErrorBox(std::string_view title, std::string_view text) {
  if (observer_) observer_->ErrorBoxShown(title, text);
}

}  // namespace twindir::toolkit

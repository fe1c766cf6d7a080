#pragma once
// The Win32 backend: every form of the application becomes a real window,
// kept in step with the form's state, and the user's clicks, selections
// and typing reach the controls. It keeps the program running until the
// application terminates (hiding every window does not end it). Destroy it
// before the Application.
//
// Code outside toolkit/win32 reaches it through Win32Session; the backend's
// tests use it directly to reach the windows.

#include <memory>
#include <vector>

#include "toolkit/Application.h"
#include "toolkit/Control.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {

class Win32Backend : public ApplicationPeer {
 public:
  // Mirrors the forms created so far and every later one.
  explicit Win32Backend(Application& app);
  Win32Backend(const Win32Backend&) = delete;
  Win32Backend& operator=(const Win32Backend&) = delete;
  ~Win32Backend() override;

  void FormCreated(Form& form) override;
  void Terminated() override;

  // Shows the main form and runs the message loop until the program ends.
  int Run();
  // Handles the messages waiting now.
  void ProcessMessages();

  // The window of a form, or nullptr.
  [[nodiscard]] FormWindow* WindowOf(const Form& form) const;
  // The peer that shows a control, up to date, or nullptr.
  [[nodiscard]] ControlPeer* PeerOf(const Control& control) const;

 private:
  // Hands a message to its window; the tab and arrow keys move the focus
  // between the controls of a form first.
  void Dispatch(MSG& message) const;

  Application& app_;
  std::vector<std::unique_ptr<FormWindow>> windows_;
};

}  // namespace twindir::toolkit::win32

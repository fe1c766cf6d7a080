#pragma once
// A Win32 session, for code that must not include <windows.h> itself: it
// owns the real message boxes and file dialog and, while an application is
// attached, the windows of its forms. There is one session per thread.

#include <memory>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/win32/Win32Dialogs.h"

namespace twindir::toolkit::win32 {

class Win32Session {
 public:
  // The file dialog turns the chosen files into drive form through
  // to_drive_form.
  explicit Win32Session(PathTranslator to_drive_form);
  Win32Session(const Win32Session&) = delete;
  Win32Session& operator=(const Win32Session&) = delete;
  ~Win32Session();

  // Real message boxes and the file dialog. Valid for the life of the session.
  [[nodiscard]] toolkit::Dialogs& Dialogs();

  // Shows the application's forms, those created so far and every later
  // one, as windows until Detach. The application must outlive the
  // attachment; attaching another one detaches the first.
  void Attach(Application& application);
  void Detach();

  // Attach for the life of a scope.
  class [[nodiscard]] Attached {
   public:
    Attached(Win32Session& session, Application& application) : session_(session) {
      session_.Attach(application);
    }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;
    ~Attached() { session_.Detach(); }

   private:
    Win32Session& session_;
  };

  // Shows the main form and runs the message loop until the program ends.
  // Needs an attached application.
  int Run();
  // Handles the messages waiting now (the windows catch up with their forms).
  void ProcessEvents();
  // Saves a picture of the form's window as it is drawn now, to a UTF-8
  // path; false when the form has no window or the file cannot be written.
  [[nodiscard]] bool SaveShot(const Form& form, const std::string& png_path_utf8) const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace twindir::toolkit::win32

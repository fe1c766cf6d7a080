#pragma once
// The Qt backend's session: it owns the Qt application, the real message
// boxes and file dialogs, and, while an application is attached, the Qt
// windows of its forms. Code outside the backend makes one through
// WindowBackend.h.
//
// A session is either on the user's display, with the program's command
// line, or on the offscreen platform, which needs no screen (pictures of the
// windows can still be saved). There is one session per process.

#include <memory>
#include <string>
#include <string_view>

#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/Session.h"
#include "toolkit/qt/QtDialogs.h"

namespace twindir::toolkit::qt {

class QtSession : public Session {
 public:
  // The choice of the offscreen platform, with the program name Qt is told.
  struct Offscreen {
    std::string_view program_name;
  };

  // On the user's display. Qt takes its own options out of the command line
  // and keeps references to argc and argv: both must outlive the session.
  QtSession(int& argc, char** argv, PathTranslator to_drive_form);
  // On the offscreen platform (it sets QT_QPA_PLATFORM=offscreen for the
  // process). Its file dialog knows no drive.
  explicit QtSession(Offscreen offscreen);
  QtSession(const QtSession&) = delete;
  QtSession& operator=(const QtSession&) = delete;
  ~QtSession() override;

  // Real message boxes, and the file dialog that turns the chosen files into
  // drive form. Valid for the life of the session.
  [[nodiscard]] toolkit::Dialogs& Dialogs() override;
  void SetToNative(PathTranslator to_native) override;

  void Attach(Application& application) override;
  void Detach() override;
  int Run() override;
  void ProcessEvents() override;
  [[nodiscard]] bool SaveShot(const Form& form, const std::string& png_path) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace twindir::toolkit::qt

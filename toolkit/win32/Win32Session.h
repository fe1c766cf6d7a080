#pragma once
// The Win32 backend's session: the real message boxes and file dialog and,
// while an application is attached, the windows of its forms. Code outside
// the backend makes one through WindowBackend.h; there is one per thread.
//
// Win32 has no offscreen windows: every session shows its windows on the
// desktop (under Wine a virtual display), and pictures are taken from it.

#include <memory>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"
#include "toolkit/Session.h"
#include "toolkit/win32/Win32Dialogs.h"

namespace twindir::toolkit::win32 {

class Win32Session : public Session {
 public:
  // The file dialog turns the chosen files into drive form through
  // to_drive_form.
  explicit Win32Session(PathTranslator to_drive_form);
  Win32Session(const Win32Session&) = delete;
  Win32Session& operator=(const Win32Session&) = delete;
  ~Win32Session() override;

  [[nodiscard]] toolkit::Dialogs& Dialogs() override;
  void Attach(Application& application) override;
  void Detach() override;
  int Run() override;
  void ProcessEvents() override;
  // The picture is what the screen shows of the window, frame included.
  [[nodiscard]] bool SaveShot(const Form& form, const std::string& png_path) override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace twindir::toolkit::win32

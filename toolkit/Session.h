#pragma once
// A window backend's hold on the process, for the code that starts the
// windows (the program, the scenario runner) and must name no backend: the
// backend's own message boxes and file dialog, the windows of an
// application's forms, its event loop, and pictures of its windows.
//
// Headless runs need none: their forms hold their state and draw nothing.
// Each backend implements this class and the makers in WindowBackend.h.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Application.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Form.h"

namespace twindir::toolkit {

// A path from one form to the other (native UTF-8 to drive form, or drive
// form to native), or nullopt when no drive holds it.
using PathTranslator = std::function<std::optional<std::string>(std::string_view path)>;

class Session {
 public:
  virtual ~Session() = default;

  // The backend's message boxes and file dialog; valid for the life of the
  // session.
  [[nodiscard]] virtual toolkit::Dialogs& Dialogs() = 0;
  // How the file dialog turns the drive-form folder it opens in into a
  // native path; without it the dialog opens where the system chooses.
  virtual void SetToNative(PathTranslator to_native) { (void)to_native; }

  // Shows the application's forms, those created so far and every later
  // one, as the backend's windows until Detach. The application must
  // outlive the attachment; attaching another one detaches the first.
  virtual void Attach(Application& application) = 0;
  virtual void Detach() = 0;

  // Shows the main form and runs the event loop until the program ends.
  // Needs an attached application.
  virtual int Run() = 0;
  // Handles the events waiting now: the windows catch up with their forms.
  virtual void ProcessEvents() = 0;
  // Saves a picture of the form's window as it is drawn now, to a native
  // (UTF-8) path; false when the form has no window or the file cannot be
  // written.
  [[nodiscard]] virtual bool SaveShot(const Form& form, const std::string& png_path) = 0;

  // Attach for the life of a scope.
  class [[nodiscard]] Attached {
   public:
    Attached(Session& session, Application& application) : session_(session) {
      session_.Attach(application);
    }
    Attached(const Attached&) = delete;
    Attached& operator=(const Attached&) = delete;
    ~Attached() { session_.Detach(); }

   private:
    Session& session_;
  };
};

}  // namespace twindir::toolkit

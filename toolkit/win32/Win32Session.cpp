/*
 * Keeps the backend's session state behind one pointer: a COM apartment, the dialogs and, while an
 * application is attached, a Win32Backend. Attach replaces any earlier backend and Detach drops
 * it. Run needs an attached application, while ProcessEvents and SaveShot do nothing without one.
 */
#include "toolkit/win32/Win32Session.h"

#include <stdexcept>

#include "toolkit/win32/PngFile.h"
#include "toolkit/win32/WideText.h"
#include "toolkit/win32/Win32Backend.h"
#include "toolkit/win32/Win32Dialogs.h"
#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {

namespace {

// COM for the imaging component, on this thread for the session's life.
struct ComApartment {
  // Whether initialisation succeeded is recorded, so the destructor calls CoUninitialize only to
  // balance a call that succeeded.
  ComApartment() : initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment() {
    if (initialised) CoUninitialize();
  }
  bool initialised;
};

}  // namespace

struct Win32Session::State {
  explicit State(PathTranslator to_drive_form) : dialogs(std::move(to_drive_form)) {}

  // Declared first, so the apartment is set up before the dialogs and backend are built and is
  // torn down only after they are destroyed.
  ComApartment com;
  Win32Dialogs dialogs;
  std::unique_ptr<Win32Backend> backend;
};

Win32Session::Win32Session(PathTranslator to_drive_form)
    : state_(std::make_unique<State>(std::move(to_drive_form))) {}

Win32Session::~Win32Session() = default;

toolkit::Dialogs& Win32Session::Dialogs() { return state_->dialogs; }

void Win32Session::Attach(Application& application) {
  // The old backend is destroyed before the new one is made, so two never exist at once.
  Detach();
  state_->backend = std::make_unique<Win32Backend>(application);
}

void Win32Session::Detach() { state_->backend.reset(); }

int Win32Session::Run() {
  if (!state_->backend) throw std::logic_error("Win32Session::Run without an attached application");
  return state_->backend->Run();
}

void Win32Session::ProcessEvents() {
  if (state_->backend) state_->backend->ProcessMessages();
}

bool Win32Session::SaveShot(const Form& form, const std::string& png_path) {
  // No attached backend, or a form without a window, gives false without touching the file.
  FormWindow* window = state_->backend ? state_->backend->WindowOf(form) : nullptr;
  if (!window) return false;
  window->ReadyToDraw();
  return SaveWindowPicture(window->Handle(), Utf8ToWide(png_path));
}

}  // namespace twindir::toolkit::win32

/*
 * Connects the toolkit's Application to Win32: one FormWindow per form, owned in windows_, and a
 * message loop that hands each message to its window.
 */
#include "toolkit/win32/Win32Backend.h"

namespace twindir::toolkit::win32 {

Win32Backend::Win32Backend(Application& app) : app_(app) {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  // Forms made before the backend are mirrored here; SetPeer follows so later forms arrive through
  // FormCreated.
  for (Form* form : app_.Forms()) FormCreated(*form);
  app_.SetPeer(this);
}

Win32Backend::~Win32Backend() { app_.SetPeer(nullptr); }

void Win32Backend::FormCreated(Form& form) {
  windows_.push_back(std::make_unique<FormWindow>(form));
}

void Win32Backend::Terminated() { PostQuitMessage(0); }

void Win32Backend::Dispatch(MSG& message) const {
  HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
  // IsDialogMessageW is tried only for the toolkit's own form windows; a message it handles is not
  // dispatched again.
  if (root && dynamic_cast<FormWindow*>(Wnd::FromHandle(root)) && IsDialogMessageW(root, &message))
    return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

int Win32Backend::Run() {
  app_.ShowMainForm();
  MSG message{};
  while (!app_.Terminated() && GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
  return 0;
}

void Win32Backend::ProcessMessages() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) break;
    Dispatch(message);
  }
}

FormWindow* Win32Backend::WindowOf(const Form& form) const {
  for (const std::unique_ptr<FormWindow>& window : windows_) {
    if (window->GetForm() == &form) return window.get();
  }
  return nullptr;
}

ControlPeer* Win32Backend::PeerOf(const Control& control) const {
  FormWindow* window = WindowOf(control.Owner());
  return window ? window->PeerOf(control) : nullptr;
}

}  // namespace twindir::toolkit::win32

// The Win32 backend's sessions, for code that names no backend.
#include <memory>

#include "toolkit/WindowBackend.h"
#include "toolkit/win32/Win32Session.h"

namespace twindir::toolkit {

std::string_view WindowBackendName() { return "win32"; }

std::unique_ptr<Session> OpenDesktopSession(int&, char**, PathTranslator to_drive_form) {
  return std::make_unique<win32::Win32Session>(std::move(to_drive_form));
}

// Win32 draws only what is on a desktop: the scenario runner's windows show
// there (under Wine on a virtual display), and its dialogs are answered
// from the scenario's queue.
std::unique_ptr<Session> OpenOffscreenSession(std::string_view) {
  return std::make_unique<win32::Win32Session>([](std::string_view) { return std::nullopt; });
}

}  // namespace twindir::toolkit

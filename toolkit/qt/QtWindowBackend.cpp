// The Qt backend's sessions, for code that names no backend.
#include <memory>

#include "toolkit/WindowBackend.h"
#include "toolkit/qt/QtSession.h"

namespace twindir::toolkit {

std::string_view WindowBackendName() { return "qt"; }

std::unique_ptr<Session> OpenDesktopSession(int& argc, char** argv, PathTranslator to_drive_form) {
  return std::make_unique<qt::QtSession>(argc, argv, std::move(to_drive_form));
}

std::unique_ptr<Session> OpenOffscreenSession(std::string_view program_name) {
  return std::make_unique<qt::QtSession>(qt::QtSession::Offscreen{program_name});
}

}  // namespace twindir::toolkit

#pragma once
// The window backend the program is built with, made by that backend's
// library: Qt (toolkit/qt) on Linux, Win32 (toolkit/win32) on Windows. The
// library defines these three and TWINDIR_WINDOW_BACKEND for its users;
// there is one session per process.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Session.h"

namespace twindir::toolkit {

// The backend's name as the scenario runner's option gives it: "qt" for
// `--qt`, "win32" for `--win32`.
[[nodiscard]] std::string_view WindowBackendName();

// On the user's display, with the program's command line: the backend may
// take its own options out of it and keep references to argc and argv, so
// both must outlive the session. The file dialog gives the chosen native
// paths to to_drive_form.
[[nodiscard]] std::unique_ptr<Session> OpenDesktopSession(int& argc, char** argv,
                                                          PathTranslator to_drive_form);

// Without a screen: the windows are made and drawn, pictures of them can be
// saved, nothing is shown. Its file dialog knows no drive.
[[nodiscard]] std::unique_ptr<Session> OpenOffscreenSession(std::string_view program_name);

}  // namespace twindir::toolkit

#pragma once
// Pictures of windows saved as PNG through the Windows imaging component.

#include <string>

#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {

// Saves what the screen shows of the window, frame and menu bar included,
// to a PNG file. The window is brought to the top and drawn first (a hidden
// one is shown for the moment). COM must be initialised on the thread.
// False when the file cannot be written.
[[nodiscard]] bool SaveWindowPicture(HWND hwnd, const std::wstring& png_path);

}  // namespace twindir::toolkit::win32

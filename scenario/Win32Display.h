#pragma once
// The display of `--win32`: the Win32 backend, the windows shown on the
// desktop (a virtual one under Wine).

#include <memory>

#include "scenario/Display.h"

namespace twindir::scenario {

[[nodiscard]] std::unique_ptr<Display> MakeWin32Display();

}  // namespace twindir::scenario

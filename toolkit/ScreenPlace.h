#pragma once
// Where a window goes on the screen, and a label in its window, as plain
// arithmetic that every backend shares: the backend gives the screen's
// available area (the desktop less its panels) and the window's outer
// rectangle, frame included; or the client area and the label's text size.
//
// A window keeps its place where it fits in the area and is moved just
// enough where it does not; its size never changes. A window larger than
// the area keeps its top-left corner in it, so that its title bar and first
// controls can be reached.

#include <span>

#include "toolkit/Geometry.h"

namespace twindir::toolkit {

[[nodiscard]] Rect FitInArea(Rect window, const Rect& area);

// The window fitted in the area and, where the area has room, placed so
// that it covers none of the others (windows shown beside it whose buttons
// must stay in reach): of the places beside each other window, the nearest
// to where it fits. Where no such place exists the window covers as little
// of the others as it can.
[[nodiscard]] Rect PlaceClearOf(Rect window, const Rect& area, std::span<const Rect> others);

}  // namespace twindir::toolkit

/*
 * Places a window rectangle on the screen. FitInArea shifts the window into the available area.
 * PlaceClearOf scores the fitted place and the places beside each other window, and keeps the one
 * that covers least of them, then the nearest.
 */
#include "toolkit/ScreenPlace.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace twindir::toolkit {

namespace {

Rect MovedTo(const Rect& r, int left, int top) {
  return {left, top, left + r.Width(), top + r.Height()};
}

// The area of the intersection, zero where the rectangles do not meet or only touch.
long long OverlapArea(const Rect& a, const Rect& b) {
  const int width = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
}

}  // namespace

Rect FitInArea(Rect window, const Rect& area) {
  // min pulls the window in from the right, then max from the left, so a window wider than the
  // area keeps its left edge in it. For an area of 0..800 and a window 900 wide at left 100, left
  // becomes 0.
  const int left = std::max(std::min(window.left, area.right - window.Width()), area.left);
  const int top = std::max(std::min(window.top, area.bottom - window.Height()), area.top);
  return MovedTo(window, left, top);
}

Rect PlaceClearOf(Rect window, const Rect& area, std::span<const Rect> others) {
  const Rect fitted = FitInArea(window, area);
  std::vector<Rect> candidates{fitted};
  for (const Rect& other : others) {
    candidates.push_back(MovedTo(fitted, other.right, fitted.top));
    candidates.push_back(MovedTo(fitted, other.left - fitted.Width(), fitted.top));
    candidates.push_back(MovedTo(fitted, fitted.left, other.bottom));
    candidates.push_back(MovedTo(fitted, fitted.left, other.top - fitted.Height()));
  }
  // The least covered, then the nearest; the first of equals (the fitted
  // place itself when it covers nothing).
  const auto score = [&](const Rect& place) {
    long long covered = 0;
    for (const Rect& other : others) covered += OverlapArea(place, other);
    const int distance = std::abs(place.left - fitted.left) + std::abs(place.top - fitted.top);
    return std::make_tuple(covered, distance);
  };
  Rect best = fitted;
  auto best_score = score(best);
  for (Rect& candidate : candidates) {
    // Each candidate is fitted before scoring, so it is judged where it would really end up. The
    // strict < keeps the earlier of equal scores.
    candidate = FitInArea(candidate, area);
    const auto candidate_score = score(candidate);
    if (candidate_score < best_score) {
      best = candidate;
      best_score = candidate_score;
    }
  }
  return best;
}

}  // namespace twindir::toolkit

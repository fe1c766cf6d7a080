#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "toolkit/ScreenPlace.h"

namespace twindir::toolkit {
namespace {

constexpr Rect Box(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

constexpr Rect kNetbook = Box(0, 0, 1024, 600);

TEST(ScreenPlace, AWindowKeepsItsPlaceWhereItFitsAndMovesJustEnough) {
  struct Row {
    Rect window;
    Rect area;
    Rect placed;
  };
  const auto rows = std::to_array<Row>({
      {Box(371, 343, 391, 431), Box(0, 0, 1366, 768), Box(371, 337, 391, 431)},  // up by 6
      {Box(371, 343, 391, 431), kNetbook, Box(371, 169, 391, 431)},
      {Box(100, 100, 300, 200), kNetbook, Box(100, 100, 300, 200)},             // fits: stays
      {Box(900, -20, 300, 200), kNetbook, Box(724, 0, 300, 200)},               // both edges
      {Box(-50, 500, 300, 200), Box(0, 24, 1024, 576), Box(0, 400, 300, 200)},  // a panel on top
      {Box(10, 10, 1100, 700), Box(0, 24, 1024, 576), Box(0, 24, 1100, 700)},   // larger: top-left
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(FitInArea(rows[i].window, rows[i].area), rows[i].placed) << "row " << i;
  }
}

// The undefined-folder windows of the layout, frames included, on the
// screens of a laptop and a netbook: the second one shown goes beside the
// first where there is room, the nearest way; on the netbook the nearest
// place lies over the first one's left frame edge, clear of its buttons.
TEST(ScreenPlace, TheSecondWindowGoesBesideTheFirstWhereThereIsRoom) {
  const Rect form7 = Box(305, 350, 377, 429);
  struct Row {
    Rect area;
    Rect first;
    Rect placed;
  };
  const auto rows = std::to_array<Row>({
      {Box(0, 0, 1366, 768), FitInArea(Box(371, 343, 393, 433), Box(0, 0, 1366, 768)),
       Box(764, 339, 377, 429)},
      {kNetbook, FitInArea(Box(371, 343, 393, 433), kNetbook), Box(0, 171, 377, 429)},
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::array others{rows[i].first};
    const Rect placed = PlaceClearOf(form7, rows[i].area, others);
    EXPECT_EQ(placed, rows[i].placed) << "row " << i;
    EXPECT_EQ(FitInArea(placed, rows[i].area), placed) << "row " << i;
  }
  // Clear of the other already: the fitted place.
  const std::array far{Box(0, 0, 100, 100)};
  EXPECT_EQ(PlaceClearOf(form7, kNetbook, far), FitInArea(form7, kNetbook));
}

TEST(ScreenPlace, WithoutRoomTheWindowCoversAsLittleAsItCan) {
  const Rect area = Box(0, 0, 640, 480);
  const std::array others{Box(0, 0, 400, 440)};
  const Rect placed = PlaceClearOf(Box(100, 100, 380, 420), area, others);
  EXPECT_EQ(placed, Box(260, 60, 380, 420));  // 140 pixels into the other's width
}

}  // namespace
}  // namespace twindir::toolkit

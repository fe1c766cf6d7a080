#pragma once
// A light string grid drawn through GDI: no header, rows of a fixed
// height, the toolkit's column widths, the selected row drawn highlighted
// (the whole row, or its first cell), scroll bars as needed, scrolling by
// rows downwards and by pixels sideways. A left release on a row is the
// user's click; the arrow keys move the selection as code would (a click
// only when the row changes); a right click opens the grid's pop-up menu
// without changing the selection.

#include "toolkit/StringGrid.h"
#include "toolkit/win32/ControlPeers.h"

namespace twindir::toolkit::win32 {

class GridPeer : public ControlPeer {
 public:
  GridPeer(FormWindow& window, StringGrid& grid);

  // The row shown at a client y, or -1 below the last row.
  [[nodiscard]] int RowAt(int y) const;
  // The first row shown, and how far the columns are scrolled sideways.
  [[nodiscard]] int TopRow() const { return top_row_; }
  [[nodiscard]] int LeftPixel() const { return left_pixel_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void SyncOwn(Property property) override;
  void SyncDeferred() override;

 private:
  void Paint();
  // The grid's rows, columns or widths changed: the scroll bars follow.
  void SyncShape();
  // The selected row changed: it is scrolled into view.
  void SyncRow();
  void Scroll(int bar, WORD request);
  void ScrollTo(int top_row, int left_pixel);
  void MoveSelection(int key);
  void OpenPopup(LPARAM lparam);
  [[nodiscard]] int VisibleRows() const;
  [[nodiscard]] int TotalWidth() const;

  StringGrid& grid_;
  int top_row_ = 0;
  int left_pixel_ = 0;
  bool shape_stale_ = false;  // the scroll bars wait for the next drawing
};

}  // namespace twindir::toolkit::win32

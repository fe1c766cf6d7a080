/*
 * Shows a StringGrid as a GDI-painted child window that scrolls by whole rows vertically and by
 * pixels sideways. top_row_ and left_pixel_ hold the scroll state: ScrollTo is the one place they
 * are clamped and stored, and it copies them into the scroll bars and asks for a repaint, while
 * Paint reads them to place every cell. Grid changes arrive through SyncOwn; a change of size only
 * sets shape_stale_, and SyncDeferred later runs SyncShape, which sets the scroll ranges and
 * re-clamps the position through ScrollTo. Scroll bar, wheel, mouse and key messages end in
 * ScrollTo or in a row change on the grid.
 */
#include "toolkit/win32/GridWindow.h"

#include <windowsx.h>

#include <algorithm>
#include <string>

#include "toolkit/Application.h"
#include "toolkit/Form.h"
#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/GdiCanvas.h"
#include "toolkit/win32/GdiLook.h"
#include "toolkit/win32/WideText.h"

namespace twindir::toolkit::win32 {

namespace {

// Cell texts start this far from the cell's top-left corner.
constexpr int kTextInset = 2;
// Pixels a click on a sideways arrow scrolls.
constexpr int kSidewaysStep = 16;
// Rows a wheel notch scrolls; WM_MOUSEWHEEL divides the delta by WHEEL_DELTA first, so a delta of
// 120 moves 3 rows and a delta below one notch moves none.
constexpr int kWheelRows = 3;

// Client rectangles start at 0,0, so bottom and right are the height and width.
int ClientHeight(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return client.bottom;
}

int ClientWidth(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return client.right;
}

}  // namespace

// Created at zero size with both scroll bar styles; SyncShape, run on WM_SIZE, gives the bars
// their ranges.
GridPeer::GridPeer(FormWindow& window, StringGrid& grid) : ControlPeer(window, grid), grid_(grid) {
  CreateOwn(0, WS_CHILD | WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL, L"", window.Handle(), nullptr,
            0, 0, 0, 0);
}

// Only whole rows count, and never fewer than one, so paging and clamping still move: a 95-pixel
// client with 20-pixel rows gives 4.
int GridPeer::VisibleRows() const {
  return std::max(1, ClientHeight(Handle()) / grid_.DefaultRowHeight());
}

int GridPeer::TotalWidth() const {
  int total = 0;
  for (int col = 0; col < grid_.ColCount(); ++col) total += grid_.ColWidths(col);
  return total;
}

// y counts from the first row shown; a negative y is rejected, since integer division would round
// it into the top row. With top_row_ 10 and 20-pixel rows, y 45 is row 12.
int GridPeer::RowAt(int y) const {
  const int row = top_row_ + y / grid_.DefaultRowHeight();
  return y >= 0 && row < grid_.RowCount() ? row : -1;
}

// A scroll bar shows only while there is something to scroll; showing one
// narrows the room for the other, so the shape is settled twice.
void GridPeer::SyncShape() {
  // Each pass reads the client size as it is then; if the first pass makes a bar appear, the
  // client shrinks and the second pass sets the other bar's page against the smaller area.
  for (int pass = 0; pass < 2; ++pass) {
    // The vertical range is in rows, 0 to RowCount-1, with a page of VisibleRows, so the bar hides
    // when every row fits.
    SCROLLINFO rows{sizeof(rows),
                    SIF_RANGE | SIF_PAGE,
                    0,
                    grid_.RowCount() - 1,
                    static_cast<UINT>(VisibleRows()),
                    0,
                    0};
    SetScrollInfo(Handle(), SB_VERT, &rows, TRUE);
    // The horizontal range is in pixels, 0 to the summed column width less one, paged by the
    // client width; the max keeps an empty grid at 0.
    SCROLLINFO pixels{sizeof(pixels),
                      SIF_RANGE | SIF_PAGE,
                      0,
                      std::max(TotalWidth() - 1, 0),
                      static_cast<UINT>(ClientWidth(Handle())),
                      0,
                      0};
    SetScrollInfo(Handle(), SB_HORZ, &pixels, TRUE);
  }
  // The new page sizes can leave the old position past the end; ScrollTo pulls it back.
  ScrollTo(top_row_, left_pixel_);
}

void GridPeer::ScrollTo(int top_row, int left_pixel) {
  // Clamped so the last page is full: 100 rows with 10 visible allow a top row from 0 to 90; when
  // everything fits the upper limit is 0.
  top_row = std::clamp(top_row, 0, std::max(0, grid_.RowCount() - VisibleRows()));
  left_pixel = std::clamp(left_pixel, 0, std::max(0, TotalWidth() - ClientWidth(Handle())));
  top_row_ = top_row;
  left_pixel_ = left_pixel;
  // Only the positions are sent; the ranges set by SyncShape stay.
  SCROLLINFO rows{sizeof(rows), SIF_POS, 0, 0, 0, top_row_, 0};
  SetScrollInfo(Handle(), SB_VERT, &rows, TRUE);
  SCROLLINFO pixels{sizeof(pixels), SIF_POS, 0, 0, 0, left_pixel_, 0};
  SetScrollInfo(Handle(), SB_HORZ, &pixels, TRUE);
  InvalidateRect(Handle(), nullptr, FALSE);
}

// A row above the view becomes the top row and one below becomes the bottom row: row 25 with 10
// visible rows gives top row 16.
void GridPeer::SyncRow() {
  const int row = grid_.Row();
  if (row < top_row_) {
    ScrollTo(row, left_pixel_);
  } else if (row >= top_row_ + VisibleRows()) {
    ScrollTo(row - VisibleRows() + 1, left_pixel_);
  } else {
    InvalidateRect(Handle(), nullptr, FALSE);
  }
}

void GridPeer::SyncOwn(Property property) {
  switch (property) {
    case Property::GridSize:
      // Reshaping waits for SyncDeferred, so many size changes cost one SyncShape.
      shape_stale_ = true;
      DeferToDrawing();
      break;
    case Property::Cells:
      DeferToDrawing();
      break;
    case Property::Row:
      SyncRow();
      break;
    case Property::Appearance: {
      // The border is toggled in the style bits; SWP_FRAMECHANGED makes Windows recompute the
      // frame, which a style change alone does not do.
      LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE) & ~WS_BORDER;
      if (grid_.BorderStyle() != BorderStyle::None) style |= WS_BORDER;
      SetWindowLongPtrW(Handle(), GWL_STYLE, style);
      SetWindowPos(Handle(), nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
      InvalidateRect(Handle(), nullptr, FALSE);
      break;
    }
    case Property::Color:
    case Property::Font:
      InvalidateRect(Handle(), nullptr, FALSE);
      break;
    default:
      break;
  }
}

// A run that adds report rows one by one reshapes and redraws the grid once
// a drawing.
void GridPeer::SyncDeferred() {
  // SyncShape ends in ScrollTo, which invalidates, so only the other branch needs its own
  // InvalidateRect.
  if (shape_stale_) {
    shape_stale_ = false;
    SyncShape();
  } else {
    InvalidateRect(Handle(), nullptr, FALSE);
  }
}

void GridPeer::Paint() {
  const BufferedPaint paint(Handle());
  HDC dc = paint.Dc();
  // The whole client is filled with the grid colour first, which is why WM_ERASEBKGND is skipped.
  FillRect(dc, &paint.Client(), GdiObjects::Shared().Brush(grid_.Color()));
  const FontSpec font = grid_.Font();
  HGDIOBJ old_font = SelectObject(dc, GdiObjects::Shared().Font(font));
  SetBkMode(dc, TRANSPARENT);
  const int row_height = grid_.DefaultRowHeight();
  const int line = grid_.GridLineWidth();
  // Rows below the client are not drawn; the +1 takes the partial row at the bottom: a 95-pixel
  // client with 20-pixel rows draws 5 rows from top_row_.
  const int last = std::min(grid_.RowCount(),
                            top_row_ + static_cast<int>(paint.Client().bottom) / row_height + 1);
  for (int row = top_row_; row < last; ++row) {
    const int y = (row - top_row_) * row_height;
    // Columns start left_pixel_ left of the client, so scrolled-off columns are drawn at negative
    // x and clipped.
    int x = -left_pixel_;
    for (int col = 0; col < grid_.ColCount(); ++col) {
      const int width = grid_.ColWidths(col);
      RECT cell{x, y, x + width, y + row_height};
      // With RowSelect the highlight covers the whole row, otherwise only the first column's cell.
      const bool selected = row == grid_.Row() && (grid_.RowSelect() || col == 0);
      if (selected) FillRect(dc, &cell, GdiObjects::Shared().Brush(colors::Highlight));
      SetTextColor(dc, ToColorRef(selected ? colors::HighlightText : font.color));
      RECT text = cell;
      text.left += kTextInset;
      text.top += kTextInset;
      const std::wstring shown = ToWide(grid_.Cells(col, row));
      DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &text,
                DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
      // Grid lines are drawn inside the cell along its right and bottom edges, so they take room
      // from the cell rather than adding to the row height.
      if (line > 0) {
        const RECT right{x + width - line, y, x + width, y + row_height};
        const RECT bottom{x, y + row_height - line, x + width, y + row_height};
        FillRect(dc, &right, GdiObjects::Shared().Brush(colors::Silver));
        FillRect(dc, &bottom, GdiObjects::Shared().Brush(colors::Silver));
      }
      x += width;
    }
  }
  SelectObject(dc, old_font);
}

void GridPeer::Scroll(int bar, WORD request) {
  // Read for nPage, nMax and the 32-bit nTrackPos; the thumb position in wparam is only 16 bits.
  SCROLLINFO info{sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(Handle(), bar, &info);
  const bool rows = bar == SB_VERT;
  const int step = rows ? 1 : kSidewaysStep;
  int position = rows ? top_row_ : left_pixel_;
  switch (request) {
    case SB_LINEUP:
      position -= step;
      break;
    case SB_LINEDOWN:
      position += step;
      break;
    case SB_PAGEUP:
      position -= static_cast<int>(info.nPage);
      break;
    case SB_PAGEDOWN:
      position += static_cast<int>(info.nPage);
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      position = info.nTrackPos;
      break;
    case SB_TOP:
      position = 0;
      break;
    case SB_BOTTOM:
      // nMax can lie past the last valid top row; ScrollTo clamps it to the last full page.
      position = info.nMax;
      break;
    default:
      return;
  }
  if (rows) {
    ScrollTo(position, left_pixel_);
  } else {
    ScrollTo(top_row_, position);
  }
}

void GridPeer::MoveSelection(int key) {
  int row = grid_.Row();
  switch (key) {
    case VK_UP:
      row -= 1;
      break;
    case VK_DOWN:
      row += 1;
      break;
    case VK_PRIOR:
      row -= VisibleRows();
      break;
    case VK_NEXT:
      row += VisibleRows();
      break;
    case VK_HOME:
      row = 0;
      break;
    case VK_END:
      row = grid_.RowCount() - 1;
      break;
    default:
      return;
  }
  row = std::clamp(row, 0, grid_.RowCount() - 1);
  // The new row is set inside App().RunHandler rather than directly.
  grid_.Owner().App().RunHandler([&] { grid_.SetRow(row); });
}

// A menu from the keyboard opens at the grid's top-left corner.
void GridPeer::OpenPopup(LPARAM lparam) {
  toolkit::PopupMenu* menu = grid_.PopupMenu();
  if (!menu) return;
  POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  // Windows marks a menu asked for from the keyboard with -1,-1 in lparam; the client origin is
  // turned into screen coordinates, the same kind the mouse case carries.
  if (at.x == -1 && at.y == -1) {
    at = POINT{0, 0};
    ClientToScreen(Handle(), &at);
  }
  window_.ShowPopup(*menu, at);
}

LRESULT GridPeer::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SIZE:
      SyncShape();
      return 0;
    case WM_VSCROLL:
      Scroll(SB_VERT, LOWORD(wparam));
      return 0;
    case WM_HSCROLL:
      Scroll(SB_HORZ, LOWORD(wparam));
      return 0;
    case WM_MOUSEWHEEL:
      ScrollTo(top_row_ - GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA * kWheelRows, left_pixel_);
      return 0;
    case WM_LBUTTONDOWN:
      // A press only takes the focus; the row is chosen on WM_LBUTTONUP.
      SetFocus(Handle());
      return 0;
    case WM_LBUTTONUP:
      if (const int row = RowAt(GET_Y_LPARAM(lparam)); row >= 0) grid_.UserSelectRow(row);
      return 0;
    case WM_CONTEXTMENU:
      OpenPopup(lparam);
      return 0;
    case WM_KEYDOWN:
      MoveSelection(static_cast<int>(wparam));
      return 0;
    case WM_GETDLGCODE:
      // Asking for the arrow keys keeps IsDialogMessageW in the backend's Dispatch from using them
      // to move the focus, so they reach WM_KEYDOWN.
      return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(Handle(), nullptr, FALSE);
      return 0;
    default:
      return ControlPeer::HandleMessage(message, wparam, lparam);
  }
}

}  // namespace twindir::toolkit::win32

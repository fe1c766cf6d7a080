/*
 * Implements the toolkit's Canvas on a GDI device context, plus a double buffer for painting. Each
 * text call selects a cached font from GdiObjects and restores the previous one before returning.
 * BufferedPaint begins the paint in its constructor and hands out a memory DC the size of the
 * client area. Its destructor copies that bitmap onto the window and ends the paint, so a
 * GdiCanvas over Dc() draws into the buffer.
 */
#include "toolkit/win32/GdiCanvas.h"

#include <string>

#include "toolkit/win32/GdiLook.h"
#include "toolkit/win32/WideText.h"

namespace twindir::toolkit::win32 {

namespace {

RECT ToRect(const Rect& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }

UINT ToFormat(Alignment alignment) {
  switch (alignment) {
    case Alignment::Left:
      return DT_LEFT;
    case Alignment::Right:
      return DT_RIGHT;
    case Alignment::Center:
      return DT_CENTER;
  }
  // Reached only for a value outside the enumeration.
  return DT_CENTER;
}

}  // namespace

void GdiCanvas::FillSolid(const Rect& rect, Rgb color) {
  const RECT area = ToRect(rect);
  ::FillRect(dc_, &area, GdiObjects::Shared().Brush(color));
}

// The line height of the font, as a single-line text of any characters takes.
int GdiCanvas::TextHeight(std::string_view) {
  HGDIOBJ old = SelectObject(dc_, GdiObjects::Shared().Font(Font()));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc_, &metrics);
  SelectObject(dc_, old);
  return metrics.tmHeight;
}

void GdiCanvas::DrawText(const Rect& rect, std::string_view text, Alignment alignment) {
  HGDIOBJ old = SelectObject(dc_, GdiObjects::Shared().Font(Font()));
  // With a brush, the text cell is filled with its colour; without one, whatever is beneath shows
  // through.
  if (Brush()) {
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, ToColorRef(*Brush()));
  } else {
    SetBkMode(dc_, TRANSPARENT);
  }
  SetTextColor(dc_, ToColorRef(Font().color));
  // DT_VCENTER takes effect only with DT_SINGLELINE, so text is centred vertically on one line.
  // DT_NOCLIP lets it spill past the rectangle.
  RECT area = ToRect(rect);
  const std::wstring shown = ToWide(text);
  ::DrawTextW(dc_, shown.c_str(), static_cast<int>(shown.size()), &area,
              ToFormat(alignment) | DT_VCENTER | DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP);
  SelectObject(dc_, old);
}

void GdiCanvas::StretchDraw(const Rect& rect, const Picture& picture) {
  if (const Bitmap* graphic = picture.Graphic()) DrawBitmap(dc_, ToRect(rect), *graphic);
}

BufferedPaint::BufferedPaint(HWND hwnd) : hwnd_(hwnd), target_(BeginPaint(hwnd, &paint_)) {
  GetClientRect(hwnd, &client_);
  memory_ = CreateCompatibleDC(target_);
  // The bitmap is at least 1x1, so a zero-size client still gets a valid one.
  bitmap_ = CreateCompatibleBitmap(target_, std::max<LONG>(client_.right, 1),
                                   std::max<LONG>(client_.bottom, 1));
  old_bitmap_ = SelectObject(memory_, bitmap_);
}

BufferedPaint::~BufferedPaint() {
  // The whole client area is copied, not only the update region.
  BitBlt(target_, 0, 0, client_.right, client_.bottom, memory_, 0, 0, SRCCOPY);
  SelectObject(memory_, old_bitmap_);
  DeleteObject(bitmap_);
  DeleteDC(memory_);
  EndPaint(hwnd_, &paint_);
}

}  // namespace twindir::toolkit::win32

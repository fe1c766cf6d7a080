/*
 * Win32 peers for two self-painted controls: PanelPeer turns WM_PAINT into a Panel::Paint call on
 * a GdiCanvas and forwards button presses and releases, and ImagePeer fills its colour and draws
 * the picture's bitmap itself. Both draw into a BufferedPaint, skip background erasing and leave
 * every other message to ControlPeer::HandleMessage.
 */
#include "toolkit/win32/PaintedWindows.h"

#include <windowsx.h>

#include <optional>

#include "toolkit/win32/FormWindow.h"
#include "toolkit/win32/GdiCanvas.h"
#include "toolkit/win32/GdiLook.h"

namespace twindir::toolkit::win32 {

namespace {

// Plain child windows; WS_CLIPSIBLINGS keeps them from painting over overlapping siblings.
constexpr DWORD kChild = WS_CHILD | WS_CLIPSIBLINGS;

// Maps both the down and the up message of each button, so one test in HandleMessage covers all
// six.
std::optional<MouseButton> PressedButton(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
      return MouseButton::Left;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return MouseButton::Right;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

bool IsPress(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

}  // namespace

PanelPeer::PanelPeer(FormWindow& window, Panel& panel) : ControlPeer(window, panel), panel_(panel) {
  CreateOwn(0, kChild, L"", window.Handle(), nullptr, 0, 0, 0, 0);
}

LRESULT PanelPeer::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_PAINT) {
    const BufferedPaint paint(Handle());
    GdiCanvas canvas(paint.Dc());
    panel_.Paint(canvas);
    return 0;
  }
  if (message == WM_ERASEBKGND) return 1;
  if (const std::optional<MouseButton> button = PressedButton(message)) {
    const int x = GET_X_LPARAM(lparam);
    const int y = GET_Y_LPARAM(lparam);
    if (IsPress(message)) {
      SetCapture(Handle());
      panel_.UserMouseDown(*button, x, y);
    } else {
      // Released only if this window still holds the capture, so a capture taken elsewhere in the
      // meantime is left alone.
      if (GetCapture() == Handle()) ReleaseCapture();
      panel_.UserMouseUp(*button, x, y);
    }
    return 0;
  }
  return ControlPeer::HandleMessage(message, wparam, lparam);
}

void PanelPeer::SyncOwn(Property property) {
  // These three bring no repaint; every other property does.
  if (property == Property::Bounds || property == Property::Visible ||
      property == Property::Enabled)
    return;
  // RDW_UPDATENOW paints before RedrawWindow returns; a hidden window only has its area
  // invalidated.
  const UINT now = IsWindowVisible(Handle()) ? RDW_UPDATENOW : 0;
  RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | now);
}

ImagePeer::ImagePeer(FormWindow& window, Image& image) : ControlPeer(window, image), image_(image) {
  CreateOwn(0, kChild, L"", window.Handle(), nullptr, 0, 0, 0, 0);
}

LRESULT ImagePeer::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      const BufferedPaint paint(Handle());
      FillRect(paint.Dc(), &paint.Client(), GdiObjects::Shared().Brush(image_.Color()));
      if (const Bitmap* graphic = image_.Picture().Graphic()) {
        RECT place = paint.Client();
        // Without Stretch the bitmap keeps its own size at the top-left corner; DrawBitmap
        // stretches over place, which then matches the bitmap.
        if (!image_.Stretch()) place = RECT{0, 0, graphic->width, graphic->height};
        DrawBitmap(paint.Dc(), place, *graphic);
      }
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONUP: {
      RECT client{};
      GetClientRect(Handle(), &client);
      const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
      // A release outside the client area is no click.
      if (PtInRect(&client, at)) image_.UserClick();
      return 0;
    }
    default:
      return ControlPeer::HandleMessage(message, wparam, lparam);
  }
}

void ImagePeer::SyncOwn(Property property) {
  if (property == Property::Picture || property == Property::Color)
    InvalidateRect(Handle(), nullptr, FALSE);
}

}  // namespace twindir::toolkit::win32

#pragma once
// The toolkit's canvas over a GDI device context.

#include "toolkit/Canvas.h"
#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {

class GdiCanvas : public Canvas {
 public:
  explicit GdiCanvas(HDC dc) : dc_(dc) {}

  void FillSolid(const Rect& rect, Rgb color) override;
  int TextHeight(std::string_view text) override;
  void DrawText(const Rect& rect, std::string_view text, Alignment alignment) override;
  void StretchDraw(const Rect& rect, const Picture& picture) override;

 private:
  HDC dc_;
};

// A window's client area drawn off screen and copied in once, so that a
// window painted piece by piece never flickers. Paints the window's
// update region between construction and destruction.
class BufferedPaint {
 public:
  explicit BufferedPaint(HWND hwnd);
  BufferedPaint(const BufferedPaint&) = delete;
  BufferedPaint& operator=(const BufferedPaint&) = delete;
  ~BufferedPaint();

  [[nodiscard]] HDC Dc() const { return memory_; }
  [[nodiscard]] const RECT& Client() const { return client_; }

 private:
  HWND hwnd_;
  PAINTSTRUCT paint_{};
  HDC target_;
  RECT client_{};
  HDC memory_;
  HBITMAP bitmap_;
  HGDIOBJ old_bitmap_;
};

}  // namespace twindir::toolkit::win32

#pragma once
// Turning the toolkit's colours, fonts and pictures into GDI's.

#include <map>
#include <tuple>

#include "toolkit/FontSpec.h"
#include "toolkit/Picture.h"
#include "toolkit/Rgb.h"
#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {

[[nodiscard]] COLORREF ToColorRef(Rgb color);

// The GDI fonts and solid brushes of the process, made once per font or
// colour and kept until the program ends: the windows use a handful.
class GdiObjects {
 public:
  GdiObjects() = default;
  GdiObjects(const GdiObjects&) = delete;
  GdiObjects& operator=(const GdiObjects&) = delete;
  ~GdiObjects();

  // The layout's font at its pixel height. "ＭＳ Ｐゴシック" is the real
  // face on a Japanese Windows; where a face is missing (Wine, a Windows
  // without Japanese fonts) a Japanese proportional Gothic that is there
  // stands in for it.
  [[nodiscard]] HFONT Font(const FontSpec& font);
  [[nodiscard]] HBRUSH Brush(Rgb color);

  // The one set of the process.
  [[nodiscard]] static GdiObjects& Shared();

 private:
  std::map<std::tuple<std::string, int, bool>, HFONT> fonts_;
  std::map<COLORREF, HBRUSH> brushes_;
};

// Draws the bitmap stretched over rect; transparent pixels keep what is
// below them.
void DrawBitmap(HDC dc, const RECT& rect, const Bitmap& bitmap);

}  // namespace twindir::toolkit::win32

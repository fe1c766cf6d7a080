/*
 * Turns toolkit colours, fonts and bitmaps into GDI objects. GdiObjects is one process-wide cache
 * that creates a font per name, height and boldness, and a brush per colour, on first request. It
 * keeps them until it is destroyed, so callers select the handles but never delete them. A font
 * face that is not installed is swapped for the first installed face from a fallback list.
 * DrawBitmap alpha-blends a 32-bit ARGB bitmap stretched into a rectangle.
 */
#include "toolkit/win32/GdiLook.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "toolkit/ToolkitTexts.h"
#include "toolkit/win32/WideText.h"

namespace twindir::toolkit::win32 {

namespace {

int CALLBACK NoteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // Returning 0 stops the enumeration at the first family found.
  return 0;
}

bool FaceInstalled(const std::wstring& face) {
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  // A name of LF_FACESIZE characters or more cannot fit with its terminator, so it counts as not
  // installed.
  if (face.size() >= LF_FACESIZE) return false;
  face.copy(query.lfFaceName, face.size());
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &query, NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The face to ask GDI for: the named one where it is installed, else the
// first stand-in that is.
std::wstring InstalledFace(const std::string& name) {
  const std::wstring face = ToWide(name);
  if (FaceInstalled(face)) return face;
  const std::initializer_list<const wchar_t*> japanese_gothics{L"MS PGothic", L"IPAPGothic",
                                                               L"Meiryo", L"Yu Gothic"};
  const std::initializer_list<const wchar_t*> latin_sans{L"Arial", L"DejaVu Sans"};
  // The MsPGothic name is tried against the Japanese list, any other name against the Latin one.
  for (const wchar_t* stand_in : name == texts::MsPGothic ? japanese_gothics : latin_sans) {
    if (FaceInstalled(stand_in)) return stand_in;
  }
  // When no fallback is installed, the named face is still requested and GDI picks its own match.
  return face;
}

}  // namespace

COLORREF ToColorRef(Rgb color) { return RGB(color.red, color.green, color.blue); }

GdiObjects::~GdiObjects() {
  for (const auto& [key, font] : fonts_) DeleteObject(font);
  for (const auto& [key, brush] : brushes_) DeleteObject(brush);
}

GdiObjects& GdiObjects::Shared() {
  static GdiObjects objects;
  return objects;
}

HFONT GdiObjects::Font(const FontSpec& font) {
  const auto key = std::make_tuple(font.name, font.height, font.bold);
  if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  LOGFONTW wanted{};
  // A negative height asks for character height rather than cell height; 12 becomes -12, and zero
  // or negative sizes become -1.
  wanted.lfHeight = -(font.height > 0 ? font.height : 1);
  wanted.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  wanted.lfCharSet = font.name == texts::MsPGothic ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  wanted.lfQuality = DEFAULT_QUALITY;
  const std::wstring face = InstalledFace(font.name);
  // Truncated to leave room for the terminator in the zeroed array.
  face.copy(wanted.lfFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  HFONT made = CreateFontIndirectW(&wanted);
  fonts_.emplace(key, made);
  return made;
}

HBRUSH GdiObjects::Brush(Rgb color) {
  const COLORREF key = ToColorRef(color);
  if (const auto found = brushes_.find(key); found != brushes_.end()) return found->second;
  HBRUSH made = CreateSolidBrush(key);
  brushes_.emplace(key, made);
  return made;
}

void DrawBitmap(HDC dc, const RECT& rect, const Bitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = bitmap.width;
  info.bmiHeader.biHeight = -bitmap.height;  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  // Premultiplied for AlphaBlend; 0xAARRGGBB is already GDI's byte order.
  std::vector<std::uint32_t> pixels(bitmap.pixels.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t argb = bitmap.pixels[i];
    // Each channel is scaled by alpha/255, truncating: red 200 at alpha 128 becomes 100.
    const std::uint32_t alpha = argb >> 24;
    const auto scale = [alpha](std::uint32_t channel) { return channel * alpha / 255; };
    pixels[i] = (alpha << 24) | (scale((argb >> 16) & 0xFF) << 16) |
                (scale((argb >> 8) & 0xFF) << 8) | scale(argb & 0xFF);
  }
  HDC memory = CreateCompatibleDC(dc);
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  // If the DIB section cannot be made, nothing is drawn, but the memory DC is still freed.
  if (section && bits) {
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    HGDIOBJ old = SelectObject(memory, section);
    // A constant alpha of 255 with AC_SRC_ALPHA blends by the per-pixel alpha alone.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, memory,
                  0, 0, bitmap.width, bitmap.height, blend);
    SelectObject(memory, old);
  }
  if (section) DeleteObject(section);
  DeleteDC(memory);
}

}  // namespace twindir::toolkit::win32

/*
 * Converts texts between code page 932 bytes, UTF-16 and UTF-8 with MultiByteToWideChar and
 * WideCharToMultiByte. The strict helpers ToWideExact and FromWideExact convert a whole text or
 * fail; ToWide and FromWide try that first and, on failure, convert one character at a time so
 * that only the characters that do not convert are replaced.
 */
#include "toolkit/win32/WideText.h"

#include "toolkit/win32/WinApi.h"

namespace twindir::toolkit::win32 {

namespace {

constexpr UINT kCodePage = 932;

// The UTF-16 form of a whole text, or an empty text when some byte
// sequence is not code page 932.
bool ToWideExact(std::string_view cp932, std::wstring& wide) {
  wide.clear();
  if (cp932.empty()) return true;
  const int size = static_cast<int>(cp932.size());
  // The first call only measures; with MB_ERR_INVALID_CHARS any invalid sequence makes it return
  // 0, which is reported as failure.
  const int length =
      MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, cp932.data(), size, nullptr, 0);
  if (length <= 0) return false;
  wide.resize(static_cast<std::size_t>(length));
  MultiByteToWideChar(kCodePage, MB_ERR_INVALID_CHARS, cp932.data(), size, wide.data(), length);
  return true;
}

// The length of the character that starts at text[at]: a lead byte of code
// page 932 takes its trail byte with it.
std::size_t CharLength(std::string_view text, std::size_t at) {
  const auto byte = static_cast<unsigned char>(text[at]);
  const bool lead = (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
  // A lead byte as the last byte stands alone, so it fails to convert on its own and becomes one
  // U+FFFD.
  return lead && at + 1 < text.size() ? 2 : 1;
}

}  // namespace

std::wstring ToWide(std::string_view cp932) {
  std::wstring wide;
  if (ToWideExact(cp932, wide)) return wide;
  // Character by character, so that a bad byte costs one character only.
  std::wstring one;
  for (std::size_t at = 0; at < cp932.size();) {
    const std::size_t length = CharLength(cp932, at);
    if (ToWideExact(cp932.substr(at, length), one)) {
      wide += one;
      at += length;
    } else {
      wide += L'\uFFFD';
      // Advancing one byte lets a trail byte after a bad lead be tried on its own: a two-byte pair
      // that fails gives U+FFFD, then its second byte is converted alone.
      at += 1;
    }
  }
  return wide;
}

bool FromWideExact(std::wstring_view wide, std::string& cp932) {
  cp932.clear();
  if (wide.empty()) return true;
  const int size = static_cast<int>(wide.size());
  BOOL used_default = FALSE;
  const int length = WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size,
                                         nullptr, 0, nullptr, &used_default);
  // used_default catches characters with no code page 932 form, which the conversion would
  // otherwise fill with the default character.
  if (length <= 0 || used_default) return false;
  cp932.resize(static_cast<std::size_t>(length));
  WideCharToMultiByte(kCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), size, cp932.data(), length,
                      nullptr, &used_default);
  return !used_default;
}

std::string FromWide(std::wstring_view wide) {
  std::string cp932;
  if (FromWideExact(wide, cp932)) return cp932;
  std::string result;
  std::string one;
  for (std::size_t at = 0; at < wide.size();) {
    // A surrogate pair is one character, so a character outside the BMP becomes a single "?"
    // rather than two.
    const bool pair =
        at + 1 < wide.size() && IS_HIGH_SURROGATE(wide[at]) && IS_LOW_SURROGATE(wide[at + 1]);
    const std::size_t length = pair ? 2 : 1;
    result += FromWideExact(wide.substr(at, length), one) ? one : std::string("?");
    at += length;
  }
  return result;
}

std::wstring Utf8ToWide(std::string_view utf8) {
  const int size = static_cast<int>(utf8.size());
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string WideToUtf8(std::wstring_view wide) {
  const int size = static_cast<int>(wide.size());
  std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size,
                                                                nullptr, 0, nullptr, nullptr)),
                   '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                      nullptr, nullptr);
  return utf8;
}

}  // namespace twindir::toolkit::win32

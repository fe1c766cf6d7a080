#include "platform/windows/WideText.h"

#include <algorithm>

#include "platform/windows/WinApi.h"

namespace twindir::platform {

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool IsAscii(std::wstring_view text) {
  return std::all_of(text.begin(), text.end(), [](wchar_t c) { return c < 0x80; });
}

// MultiByteToWideChar into out's end; one byte never gives more than one
// UTF-16 unit.
bool AppendDecoded(UINT code_page, DWORD flags, std::string_view in, std::wstring& out) {
  if (in.empty()) return true;
  const std::size_t old_size = out.size();
  out.resize(old_size + in.size());
  const int length = MultiByteToWideChar(code_page, flags, in.data(), static_cast<int>(in.size()),
                                         out.data() + old_size, static_cast<int>(in.size()));
  out.resize(length > 0 ? old_size + static_cast<std::size_t>(length) : old_size);
  return length > 0;
}

}  // namespace

// ASCII is itself in code page 932 as Windows converts it (0x5C stays the
// backslash), so most names skip the conversion.
bool AppendCp932AsWide(std::string_view cp932, std::wstring& out) {
  if (IsAscii(cp932)) {
    out.append(cp932.begin(), cp932.end());
    return true;
  }
  return AppendDecoded(932, MB_ERR_INVALID_CHARS, cp932, out);
}

// WC_NO_BEST_FIT_CHARS with the default character reported: a character
// without an exact code page 932 form fails instead of becoming a similar
// one (é would become e, another name).
bool AppendWideAsCp932(std::wstring_view wide, std::string& out) {
  if (IsAscii(wide)) {
    out.append(wide.begin(), wide.end());
    return true;
  }
  const std::size_t old_size = out.size();
  out.resize(old_size + wide.size() * 2);  // two bytes at most per UTF-16 unit
  BOOL used_default = FALSE;
  const int length = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, wide.data(),
                                         static_cast<int>(wide.size()), out.data() + old_size,
                                         static_cast<int>(wide.size() * 2), nullptr, &used_default);
  if (length <= 0 || used_default) {
    out.resize(old_size);
    return false;
  }
  out.resize(old_size + static_cast<std::size_t>(length));
  return true;
}

bool AppendUtf8AsWide(std::string_view utf8, std::wstring& out) {
  if (IsAscii(utf8)) {
    out.append(utf8.begin(), utf8.end());
    return true;
  }
  return AppendDecoded(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, out);
}

bool AppendWideAsUtf8(std::wstring_view wide, std::string& out) {
  if (IsAscii(wide)) {
    out.append(wide.begin(), wide.end());
    return true;
  }
  if (wide.empty()) return true;
  const std::size_t old_size = out.size();
  out.resize(old_size + wide.size() * 3);  // three bytes at most per UTF-16 unit
  const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(),
                                         static_cast<int>(wide.size()), out.data() + old_size,
                                         static_cast<int>(wide.size() * 3), nullptr, nullptr);
  out.resize(length > 0 ? old_size + static_cast<std::size_t>(length) : old_size);
  return length > 0;
}

std::wstring WideFromUtf8(std::string_view utf8) {
  std::wstring out;
  if (!AppendUtf8AsWide(utf8, out)) (void)AppendDecoded(CP_UTF8, 0, utf8, out);
  return out;
}

std::string Utf8FromWide(std::wstring_view wide) {
  std::string out;
  if (AppendWideAsUtf8(wide, out) || wide.empty()) return out;
  out.resize(wide.size() * 3);
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(),
                          static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  return out;
}

}  // namespace twindir::platform

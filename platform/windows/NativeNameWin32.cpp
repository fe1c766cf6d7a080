#include "platform/windows/NativeNameWin32.h"

#include <algorithm>

#include "platform/NativeName.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WinApi.h"

namespace twindir::platform {

namespace {

bool IsForbiddenWide(wchar_t c) { return c < 0x80 && IsForbiddenInName(static_cast<char>(c)); }

}  // namespace

// Windows' own table converts without loss where it converts at all, but
// two UTF-16 names can still give one code page 932 name through a
// character the table maps one way only; a name is reachable when it comes
// back unchanged.
bool AppendReachableWideName(std::wstring_view name, std::string& cp932) {
  if (std::any_of(name.begin(), name.end(), IsForbiddenWide)) return false;
  const std::size_t old_size = cp932.size();
  if (!AppendWideAsCp932(name, cp932)) return false;
  const std::string_view converted = std::string_view(cp932).substr(old_size);
  if (std::all_of(name.begin(), name.end(), [](wchar_t c) { return c < 0x80; })) return true;
  thread_local std::wstring back;
  back.clear();
  if (!AppendCp932AsWide(converted, back) || back != name) {
    cp932.resize(old_size);
    return false;
  }
  return true;
}

bool WideCaselessEqual(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

bool AppendReachableName(std::string_view utf8_name, std::string& cp932) {
  thread_local std::wstring wide;
  wide.clear();
  return AppendUtf8AsWide(utf8_name, wide) && AppendReachableWideName(wide, cp932);
}

bool CaselessEqual(std::string_view utf8_a, std::string_view utf8_b) {
  std::wstring a;
  std::wstring b;
  if (!AppendUtf8AsWide(utf8_a, a) || !AppendUtf8AsWide(utf8_b, b)) return utf8_a == utf8_b;
  return WideCaselessEqual(a, b);
}

}  // namespace twindir::platform

// Code page 932 and UTF-8 through Windows' own code page 932 table (which
// decodes byte 0x80 as U+0080 and encodes a few characters only in their
// full-width forms, where glibc differs; see NativeName.h for why a name
// must come back unchanged).

#include "platform/Cp932.h"
#include "platform/PathText.h"
#include "platform/windows/WideText.h"

namespace twindir::platform {

bool AppendCp932AsUtf8(std::string_view cp932, std::string& out) {
  thread_local std::wstring wide;
  wide.clear();
  return AppendCp932AsWide(cp932, wide) && AppendWideAsUtf8(wide, out);
}

bool AppendUtf8AsCp932(std::string_view utf8, std::string& out) {
  thread_local std::wstring wide;
  wide.clear();
  return AppendUtf8AsWide(utf8, wide) && AppendWideAsCp932(wide, out);
}

std::optional<std::string> Cp932ToUtf8(std::string_view cp932) {
  std::string out;
  if (!AppendCp932AsUtf8(cp932, out)) return std::nullopt;
  return out;
}

std::optional<std::string> Utf8ToCp932(std::string_view utf8) {
  std::string out;
  if (!AppendUtf8AsCp932(utf8, out)) return std::nullopt;
  return out;
}

std::string Cp932ToUtf8Lossy(std::string_view cp932) {
  std::string out;
  if (AppendCp932AsUtf8(cp932, out)) return out;
  // Character by character, so that one bad byte spoils only itself.
  for (std::size_t i = 0; i < cp932.size();) {
    const bool two = IsLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size();
    const std::size_t length = two ? 2 : 1;
    if (!AppendCp932AsUtf8(cp932.substr(i, length), out)) out.append("\xEF\xBF\xBD");
    i += length;
  }
  return out;
}

}  // namespace twindir::platform

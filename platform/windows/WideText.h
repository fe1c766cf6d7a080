#pragma once
// Code page 932, UTF-8 and UTF-16 (what the wide-character functions take),
// converted with the code page named explicitly, so that nothing depends on
// the system's ANSI code page. Nothing is ever replaced by a stand-in: what
// one side cannot hold is a failure.

#include <string>
#include <string_view>

namespace twindir::platform {

// Each appends to out and returns true, or returns false and leaves out as
// it was.
[[nodiscard]] bool AppendCp932AsWide(std::string_view cp932, std::wstring& out);
[[nodiscard]] bool AppendWideAsCp932(std::wstring_view wide, std::string& out);
[[nodiscard]] bool AppendUtf8AsWide(std::string_view utf8, std::wstring& out);
[[nodiscard]] bool AppendWideAsUtf8(std::wstring_view wide, std::string& out);

// UTF-8 to UTF-16 and back, with U+FFFD for what is not well formed: for
// native paths that come from the system or the user.
[[nodiscard]] std::wstring WideFromUtf8(std::string_view utf8);
[[nodiscard]] std::string Utf8FromWide(std::wstring_view wide);

}  // namespace twindir::platform

#pragma once
// The toolkit's texts are code page 932 bytes; Win32 shows UTF-16 through
// its wide-character functions. Both directions name code page 932
// explicitly, so that the texts show the same whatever the system's own
// code page is.

#include <string>
#include <string_view>

namespace twindir::toolkit::win32 {

// Code page 932 to UTF-16; a byte sequence that is not code page 932 shows
// as U+FFFD (and the rest of the text still shows).
[[nodiscard]] std::wstring ToWide(std::string_view cp932);
// UTF-16 to code page 932, or nothing when a character has no code page
// 932 form (no best-fit stand-in is ever taken for it).
[[nodiscard]] bool FromWideExact(std::wstring_view wide, std::string& cp932);
// What the user typed, to code page 932; a character that code page 932
// cannot hold becomes "?".
[[nodiscard]] std::string FromWide(std::wstring_view wide);

// UTF-8 and UTF-16, for native paths; what is not well formed is replaced.
[[nodiscard]] std::wstring Utf8ToWide(std::string_view utf8);
[[nodiscard]] std::string WideToUtf8(std::wstring_view wide);

}  // namespace twindir::toolkit::win32

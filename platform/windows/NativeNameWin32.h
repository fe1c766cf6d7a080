#pragma once
// Names as Windows gives them (UTF-16) seen as the program sees them (code
// page 932, NativeName.h): each is taken as UTF-8 and given the shared
// rules of forms. Also the caseless equality of two such names as Windows'
// file systems compare them.

#include <string>
#include <string_view>

#include "platform/NativeName.h"

namespace twindir::platform {

// Appends the code page 932 form of a native name and returns true, kind
// telling which rule gave it; returns false (kind None) and leaves cp932 as
// it was for a name without a form (or one that is no well-formed UTF-16).
[[nodiscard]] bool AppendWideNameForm(std::wstring_view name, std::string& cp932, NameForm& kind);

// HasOtherSpellings of the name; false for one that is no well-formed UTF-16.
[[nodiscard]] bool WideHasOtherSpellings(std::wstring_view name);

// NameForDisplay of the name.
[[nodiscard]] std::string WideNameForDisplay(std::wstring_view name);

// Equal when they differ in letter case alone (CompareStringOrdinal with
// case ignored: `Ａ` and `ａ` are equal, `ｱ`, `ア` and `あ` are not).
[[nodiscard]] bool WideCaselessEqual(std::wstring_view a, std::wstring_view b);

}  // namespace twindir::platform

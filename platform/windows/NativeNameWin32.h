#pragma once
// The one step from a name as Windows gives it (UTF-16) to the name the
// program sees (code page 932), and the caseless equality of two such
// names as Windows' file systems compare them.

#include <string>
#include <string_view>

namespace twindir::platform {

// Appends the code page 932 form of a reachable native name (NativeName.h)
// and returns true; returns false and leaves cp932 as it was otherwise.
[[nodiscard]] bool AppendReachableWideName(std::wstring_view name, std::string& cp932);

// Equal when they differ in letter case alone (CompareStringOrdinal with
// case ignored: `Ａ` and `ａ` are equal, `ｱ`, `ア` and `あ` are not).
[[nodiscard]] bool WideCaselessEqual(std::wstring_view a, std::wstring_view b);

}  // namespace twindir::platform

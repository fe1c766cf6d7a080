/*
 * Bridges UTF-16 names from Windows to the UTF-8 rules of NativeName.h, and gives the Win32 forms
 * of normalization and caseless comparison. The wide functions convert to UTF-8 in a per-thread
 * buffer and hand off; the UTF-8 functions convert to UTF-16 and ask Windows.
 */
#include "platform/windows/NativeNameWin32.h"

#include "platform/NativeName.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WinApi.h"

namespace twindir::platform {

bool AppendWideNameForm(std::wstring_view name, std::string& cp932, NameForm& kind) {
  thread_local std::string utf8;
  utf8.clear();
  // A name that does not convert to UTF-8 gets kind None, and cp932 is left untouched.
  kind = AppendWideAsUtf8(name, utf8) ? AppendNameForm(utf8, cp932) : NameForm::None;
  return kind != NameForm::None;
}

bool WideHasOtherSpellings(std::wstring_view name) {
  thread_local std::string utf8;
  utf8.clear();
  return AppendWideAsUtf8(name, utf8) && HasOtherSpellings(utf8);
}

std::string WideNameForDisplay(std::wstring_view name) {
  return NameForDisplay(Utf8FromWide(name));
}

bool WideCaselessEqual(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                              static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// NormalizeString gives its answer's length when asked with no buffer; a
// text that grows on the way (rare: composition shortens) asks again with
// the length it was told.
bool AppendNfc(std::string_view utf8, std::string& out) {
  std::wstring wide;
  if (!AppendUtf8AsWide(utf8, wide)) return false;
  if (wide.empty() ||
      IsNormalizedString(NormalizationC, wide.data(), static_cast<int>(wide.size()))) {
    out.append(utf8);
    return true;
  }
  // Example: 5 UTF-16 units start with a 13-unit buffer; on ERROR_INSUFFICIENT_BUFFER the buffer
  // grows by the negated return, for at most three tries before giving up.
  std::wstring composed(wide.size() + 8, L'\0');
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int length = NormalizeString(NormalizationC, wide.data(), static_cast<int>(wide.size()),
                                       composed.data(), static_cast<int>(composed.size()));
    if (length > 0) {
      composed.resize(static_cast<std::size_t>(length));
      return AppendWideAsUtf8(composed, out);
    }
    if (GetLastError() != ERROR_INSUFFICIENT_BUFFER) return false;
    composed.resize(static_cast<std::size_t>(-length) + composed.size());
  }
  return false;
}

bool HasDecomposition(std::string_view utf8) {
  std::wstring wide;
  // Text that is not valid UTF-8 counts as having a decomposition and empty text does not;
  // otherwise the answer is true when the text is not already in form D.
  if (!AppendUtf8AsWide(utf8, wide)) return true;
  if (wide.empty()) return false;
  return !IsNormalizedString(NormalizationD, wide.data(), static_cast<int>(wide.size()));
}

bool CaselessEqual(std::string_view utf8_a, std::string_view utf8_b) {
  std::wstring a;
  std::wstring b;
  // Invalid UTF-8 on either side makes the two unequal, even when their bytes are identical.
  if (!AppendUtf8AsWide(utf8_a, a) || !AppendUtf8AsWide(utf8_b, b)) return false;
  return WideCaselessEqual(a, b);
}

}  // namespace twindir::platform

#pragma once
// Native (UTF-8) file names as the program sees them: each one either has
// one code page 932 form, under which it is listed and found, or none.
//
// The form of a native name:
//  1. A name holding a character Windows forbids in a name (`\ / : * ? " <
//     > |` and the control characters) has no form.
//  2. A name that converts to code page 932 exactly (its conversion decodes
//     back to the very same text) is its own form. This is the common case
//     and costs one conversion, none for ASCII.
//  3. Otherwise the name is taken in its composed form (Unicode NFC), each
//     character of the equivalence table (EquivalentForCp932) is replaced
//     by its partner, and the result converts exactly or the name has no
//     form. So `カ` followed by U+3099 is `ガ`, and U+301C `〜` is U+FF5E
//     `～` (both 81 60). U+00A5 `¥` has no partner and no form: its code
//     page 932 byte would be the path separator.
//
// A form always decodes to a name whose form is itself. Several native
// names can share one form (`〜.txt` and `～.txt`, a decomposed and a
// composed spelling): in one folder they are ambiguous, and none of them is
// listed as usable or found by that form.
//
// Each system supplies the conversion (Cp932.h: glibc iconv on Linux,
// WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS) with its used-default flag
// on Windows, which refuses U+301C and the other Linux-side partners where
// glibc converts them to bytes that decode to their partners: rule 2 fails
// for them on both systems alike), NFC (AppendNfc: ICU on Linux,
// NormalizeString(NormalizationC) on Windows) and the NFD test
// (HasDecomposition: ICU on Linux, IsNormalizedString(NormalizationD) on
// Windows); the rest is shared code (NameForm.cpp).

#include <array>
#include <string>
#include <string_view>

namespace twindir::platform {

namespace detail {
inline constexpr std::array<bool, 256> kForbiddenInName = [] {
  std::array<bool, 256> table{};
  for (int b = 0; b < 0x20; ++b) table[b] = true;
  for (const char c : std::string_view("\\/:*?\"<>|")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();
}  // namespace detail

// True for a byte Windows forbids in a name (a separator, a wildcard, a
// control character). A table: every byte of every listed name comes here.
[[nodiscard]] constexpr bool IsForbiddenInName(char c) {
  return detail::kForbiddenInName[static_cast<unsigned char>(c)];
}

// The character shown in place of one that has no code page 932 form. It
// is forbidden in names, so a shown name holding it names no file.
inline constexpr char kStandIn = '?';

// The partner of a character that systems write with different code points
// for one code page 932 character, as Windows decodes that character:
// U+301C→U+FF5E, U+2016→U+2225, U+2212→U+FF0D, U+00A2→U+FFE0,
// U+00A3→U+FFE1, U+00AC→U+FFE2, U+2014→U+2015, U+203E→U+FFE3. Every other
// character, U+00A5 included, is its own.
[[nodiscard]] char32_t EquivalentForCp932(char32_t c);

enum class NameForm {
  None,       // no form: the name cannot take part
  Exact,      // the name converts exactly (rule 2)
  Respelled,  // the form is that of another spelling of the name (rule 3)
};

// Appends the form of a native name to cp932 and tells which rule gave it;
// with None, cp932 is left as it was.
NameForm AppendNameForm(std::string_view utf8_name, std::string& cp932);

// True when a name found by its exact spelling (UTF-8) may share its form
// with another entry of its folder, which a lookup must then rule out: it
// holds a character with a canonical decomposition (`ガ`, written also as
// `カ` U+3099), a partner of the equivalence table (`～`), or U+03A9 (the
// composed form of U+2126). Other spellings through an ASCII character
// (U+212A composes to `K`) or a CJK compatibility ideograph are not looked
// for: such a name is found by its exact spelling, and only a listing tells
// the two apart. Names of ASCII alone cost one pass over their bytes.
[[nodiscard]] bool HasOtherSpellings(std::string_view utf8_name);

// The name as it can be shown in code page 932: the form where there is
// one, otherwise the composed name with each character that has no form
// (or is forbidden, or is no UTF-8) as kStandIn.
[[nodiscard]] std::string NameForDisplay(std::string_view utf8_name);

// Appends the composed form (NFC) of utf8 to out; false, out as it was, for
// a text that is not UTF-8. Supplied by each system.
[[nodiscard]] bool AppendNfc(std::string_view utf8, std::string& out);

// True when a character of utf8 has a canonical decomposition (utf8 is not
// in NFD). Supplied by each system.
[[nodiscard]] bool HasDecomposition(std::string_view utf8);

// Equal under simple Unicode case folding, code point by code point, as
// Windows compares names (`Ａ` and `ａ` are equal; `ｱ`, `ア` and `あ` are not).
[[nodiscard]] bool CaselessEqual(std::string_view utf8_a, std::string_view utf8_b);

}  // namespace twindir::platform

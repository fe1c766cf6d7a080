// The code page 932 form of a native name: the rules of NativeName.h over
// the system's conversion and normalisation.
#include <algorithm>

#include "platform/Cp932.h"
#include "platform/NativeName.h"

namespace twindir::platform {

namespace {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool HasForbidden(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsForbiddenInName);
}

// The code point at text[i], and i past it; -1 for a byte that does not
// begin a well-formed sequence (i then moves one byte on).
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (lead > 0xF4 || length == 0 || i + length > text.size()) {
    ++i;
    return static_cast<char32_t>(-1);
  }
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return static_cast<char32_t>(-1);
    }
    c = (c << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kLeast[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    ++i;
    return static_cast<char32_t>(-1);
  }
  i += length;
  return c;
}

void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Appends the conversion of utf8 when it decodes back to utf8 itself.
bool AppendExactly(std::string_view utf8, std::string& cp932) {
  const std::size_t old_size = cp932.size();
  if (!AppendUtf8AsCp932(utf8, cp932)) return false;
  thread_local std::string back;
  back.clear();
  if (!AppendCp932AsUtf8(std::string_view(cp932).substr(old_size), back) || back != utf8) {
    cp932.resize(old_size);
    return false;
  }
  return true;
}

// utf8 in composed form with the equivalence table applied; false for a
// text that is not UTF-8.
bool Respell(std::string_view utf8, std::string& out) {
  std::string composed;
  if (!AppendNfc(utf8, composed)) return false;
  for (std::size_t i = 0; i < composed.size();) {
    const char32_t c = NextCodePoint(composed, i);
    if (c == static_cast<char32_t>(-1)) return false;
    AppendUtf8(EquivalentForCp932(c), out);
  }
  return true;
}

}  // namespace

char32_t EquivalentForCp932(char32_t c) {
  switch (c) {
    case U'\u301C':
      return U'\uFF5E';  // wave dash
    case U'\u2016':
      return U'\u2225';  // double vertical line
    case U'\u2212':
      return U'\uFF0D';  // minus sign
    case U'\u00A2':
      return U'\uFFE0';  // cent sign
    case U'\u00A3':
      return U'\uFFE1';  // pound sign
    case U'\u00AC':
      return U'\uFFE2';  // not sign
    case U'\u2014':
      return U'\u2015';  // em dash
    case U'\u203E':
      return U'\uFFE3';  // overline
    default:
      return c;
  }
}

NameForm AppendNameForm(std::string_view utf8_name, std::string& cp932) {
  if (HasForbidden(utf8_name)) return NameForm::None;
  if (IsAscii(utf8_name)) {
    cp932.append(utf8_name);
    return NameForm::Exact;
  }
  if (AppendExactly(utf8_name, cp932)) return NameForm::Exact;
  std::string respelled;
  if (!Respell(utf8_name, respelled) || HasForbidden(respelled)) return NameForm::None;
  return AppendExactly(respelled, cp932) ? NameForm::Respelled : NameForm::None;
}

bool HasOtherSpellings(std::string_view utf8_name) {
  if (IsAscii(utf8_name)) return false;
  for (std::size_t i = 0; i < utf8_name.size();) {
    const char32_t c = NextCodePoint(utf8_name, i);
    if (c == U'\u03A9' || (c >= 0x80 && c != EquivalentForCp932(c))) return true;
    switch (c) {  // the partners that Windows decodes
      case U'\uFF5E':
      case U'\u2225':
      case U'\uFF0D':
      case U'\uFFE0':
      case U'\uFFE1':
      case U'\uFFE2':
      case U'\u2015':
      case U'\uFFE3':
        return true;
      default:
        break;
    }
  }
  return HasDecomposition(utf8_name);
}

std::string NameForDisplay(std::string_view utf8_name) {
  std::string shown;
  if (AppendNameForm(utf8_name, shown) != NameForm::None) return shown;
  std::string composed;
  if (!AppendNfc(utf8_name, composed)) composed.assign(utf8_name);
  std::string one;
  for (std::size_t i = 0; i < composed.size();) {
    const char32_t c = NextCodePoint(composed, i);
    one.clear();
    if (c != static_cast<char32_t>(-1)) AppendUtf8(EquivalentForCp932(c), one);
    if (one.empty() || HasForbidden(one) || !AppendExactly(one, shown)) shown.push_back(kStandIn);
  }
  return shown;
}

}  // namespace twindir::platform

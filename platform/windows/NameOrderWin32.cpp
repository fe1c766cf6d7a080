// The name order of the user's locale as Windows gives it: CompareStringEx
// with letter case ignored. Where it finds two names equal that differ by
// more than letter case (word sort weighs a hyphen last), an ordinal
// comparison with case ignored decides, so that only names that differ in
// letter case alone are equal.

#include "platform/NameOrder.h"
#include "platform/PathText.h"
#include "platform/SortedByIndex.h"
#include "platform/windows/WideText.h"
#include "platform/windows/WinApi.h"

namespace twindir::platform {

namespace {

// The name as UTF-16. Bytes that are not code page 932 become private-use
// characters of their own, so that two different invalid names never
// compare equal.
void Decode(std::string_view cp932, std::wstring& out) {
  out.clear();
  if (AppendCp932AsWide(cp932, out)) return;
  for (std::size_t i = 0; i < cp932.size();) {
    const std::size_t length =
        IsLeadByte(static_cast<unsigned char>(cp932[i])) && i + 1 < cp932.size() ? 2 : 1;
    if (!AppendCp932AsWide(cp932.substr(i, length), out)) {
      for (std::size_t k = i; k < i + length; ++k)
        out.push_back(static_cast<wchar_t>(0xF700 + static_cast<unsigned char>(cp932[k])));
    }
    i += length;
  }
}

int Sign(int comparison) { return comparison - CSTR_EQUAL; }

}  // namespace

struct NameOrder::Impl {
  std::wstring locale;  // empty: the user's

  const wchar_t* LocaleName() const {
    return locale.empty() ? LOCALE_NAME_USER_DEFAULT : locale.c_str();
  }

  int CompareWide(const std::wstring& a, const std::wstring& b) const {
    const int by_locale =
        CompareStringEx(LocaleName(), NORM_IGNORECASE, a.data(), static_cast<int>(a.size()),
                        b.data(), static_cast<int>(b.size()), nullptr, nullptr, 0);
    if (by_locale != 0 && by_locale != CSTR_EQUAL) return Sign(by_locale);
    return Sign(CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(),
                                     static_cast<int>(b.size()), TRUE));
  }
};

NameOrder::NameOrder() : impl_(std::make_unique<Impl>()) {}

// A locale named as ICU names it ("ja", "ja_JP") or as Windows does ("ja-JP").
NameOrder::NameOrder(const char* icu_locale) : impl_(std::make_unique<Impl>()) {
  if (!icu_locale) return;
  for (const char* c = icu_locale; *c && *c != '.' && *c != '@'; ++c)
    impl_->locale.push_back(*c == '_' ? L'-' : static_cast<wchar_t>(*c));
}

NameOrder::~NameOrder() = default;

int NameOrder::Compare(std::string_view a, std::string_view b) const {
  thread_local std::wstring wide_a;
  thread_local std::wstring wide_b;
  Decode(a, wide_a);
  Decode(b, wide_b);
  return impl_->CompareWide(wide_a, wide_b);
}

// The locale's sort key with case ignored (it holds no zero byte), a zero
// byte, and the name upper-cased as CompareStringOrdinal does, its UTF-16
// units high byte first: byte-wise, the order of Compare.
std::string NameOrder::SortKey(std::string_view name) const {
  thread_local std::wstring wide;
  Decode(name, wide);
  std::string key;
  const int length = static_cast<int>(wide.size());
  const int needed = LCMapStringEx(impl_->LocaleName(), LCMAP_SORTKEY | NORM_IGNORECASE,
                                   wide.data(), length, nullptr, 0, nullptr, nullptr, 0);
  if (needed > 0) {
    key.resize(static_cast<std::size_t>(needed));
    const int written =
        LCMapStringEx(impl_->LocaleName(), LCMAP_SORTKEY | NORM_IGNORECASE, wide.data(), length,
                      reinterpret_cast<LPWSTR>(key.data()), needed, nullptr, nullptr, 0);
    key.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    while (!key.empty() && key.back() == '\0') key.pop_back();
  }
  key.push_back('\0');
  std::wstring upper(wide);
  if (!upper.empty()) {
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, wide.data(), length, upper.data(), length,
                  nullptr, nullptr, 0);
  }
  for (const wchar_t unit : upper) {
    key.push_back(static_cast<char>((unit >> 8) & 0xFF));
    key.push_back(static_cast<char>(unit & 0xFF));
  }
  return key;
}

std::vector<std::string> SortedNameList(std::vector<std::string> names, const NameOrder& order) {
  std::vector<std::wstring> wide(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) Decode(names[i], wide[i]);
  const auto compare = [&](std::size_t a, std::size_t b) {
    return order.impl_->CompareWide(wide[a], wide[b]);
  };
  return SortedByIndex(std::move(names), compare);
}

}  // namespace twindir::platform

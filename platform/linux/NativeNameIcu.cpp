/*
 * Checks, normalizes and compares UTF-8 file names with ICU. AppendNfc composes well-formed UTF-8
 * to NFC and HasDecomposition tells whether a name is not in NFD. CaselessEqual compares two names
 * code point by code point under simple case folding. Ill-formed input makes AppendNfc and
 * CaselessEqual return false.
 */
#include <unicode/bytestream.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "platform/NativeName.h"

namespace twindir::platform {

namespace {

bool IsUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto size = static_cast<std::int32_t>(text.size());
  for (std::int32_t i = 0; i < size;) {
    UChar32 c = 0;
    U8_NEXT(s, i, size, c);
    if (c < 0) return false;
  }
  return true;
}

}  // namespace

bool AppendNfc(std::string_view utf8, std::string& out) {
  if (!IsUtf8(utf8)) return false;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  if (U_FAILURE(status)) return false;
  const icu::StringPiece piece(utf8.data(), static_cast<std::int32_t>(utf8.size()));
  // Text already in NFC is appended as it is, without the copy through a sink.
  if (nfc->isNormalizedUTF8(piece, status) && U_SUCCESS(status)) {
    out.append(utf8);
    return true;
  }
  // The status is reset, as ICU calls return at once when given a failure code.
  status = U_ZERO_ERROR;
  std::string composed;
  icu::StringByteSink<std::string> sink(&composed);
  nfc->normalizeUTF8(0, piece, sink, nullptr, status);
  // out is left untouched on failure, because the text went to composed first.
  if (U_FAILURE(status)) return false;
  out.append(composed);
  return true;
}

bool HasDecomposition(std::string_view utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  if (U_FAILURE(status)) return true;
  const bool decomposed = nfd->isNormalizedUTF8(
      icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())), status);
  // A failure counts as having a decomposition.
  return U_FAILURE(status) || !decomposed;
}

bool CaselessEqual(std::string_view utf8_a, std::string_view utf8_b) {
  const auto* a = reinterpret_cast<const std::uint8_t*>(utf8_a.data());
  const auto* b = reinterpret_cast<const std::uint8_t*>(utf8_b.data());
  const auto a_size = static_cast<std::int32_t>(utf8_a.size());
  const auto b_size = static_cast<std::int32_t>(utf8_b.size());
  std::int32_t i = 0;
  std::int32_t j = 0;
  while (i < a_size && j < b_size) {
    UChar32 ca = 0;
    UChar32 cb = 0;
    U8_NEXT(a, i, a_size, ca);
    U8_NEXT(b, j, b_size, cb);
    if (ca < 0 || cb < 0) return false;  // not UTF-8: only an exact match may find it
    // u_foldCase maps one code point to one, so "ß" never equals "ss".
    if (ca != cb && u_foldCase(ca, U_FOLD_CASE_DEFAULT) != u_foldCase(cb, U_FOLD_CASE_DEFAULT))
      return false;
  }
  // Both names must be used up, so a name that is the start of the other is not equal.
  return i == a_size && j == b_size;
}

}  // namespace twindir::platform

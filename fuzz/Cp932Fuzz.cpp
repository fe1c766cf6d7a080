// The code page 932 conversion: decoding and encoding agree with each
// other, a failed conversion leaves the output alone, and the form of a
// native name (after normalisation and the equivalences) decodes to a name
// whose form is the same, so that what is listed is what is found.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "platform/Cp932.h"
#include "platform/NativeName.h"

using namespace twindir::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  // As code page 932: what decodes encodes again to a text that decodes the same.
  if (const auto utf8 = Cp932ToUtf8(bytes)) {
    const auto again = Utf8ToCp932(*utf8);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(Cp932ToUtf8(*again) == utf8);
  }
  std::string out = "kept";
  if (!AppendCp932AsUtf8(bytes, out)) FUZZ_CHECK(out == "kept");
  (void)Cp932ToUtf8Lossy(bytes);

  // As UTF-8: what encodes decodes to a text that encodes the same.
  if (const auto cp932 = Utf8ToCp932(bytes)) {
    const auto utf8 = Cp932ToUtf8(*cp932);
    FUZZ_CHECK(utf8.has_value());
    FUZZ_CHECK(Utf8ToCp932(*utf8) == cp932);
  }
  out = "kept";
  if (!AppendUtf8AsCp932(bytes, out)) FUZZ_CHECK(out == "kept");

  // As a native name: a form decodes to the one name that is its own form,
  // and an exact form to the name itself.
  std::string form;
  const NameForm kind = AppendNameForm(bytes, form);
  if (kind != NameForm::None) {
    const auto spelled = Cp932ToUtf8(form);
    FUZZ_CHECK(spelled.has_value());
    std::string again;
    FUZZ_CHECK(AppendNameForm(*spelled, again) == NameForm::Exact);
    FUZZ_CHECK(again == form);
    for (const char c : *spelled) FUZZ_CHECK(!IsForbiddenInName(c));
    if (kind == NameForm::Exact) FUZZ_CHECK(*spelled == std::string(bytes));
  } else {
    FUZZ_CHECK(form.empty());
  }
  // A shown name is the form, or holds the stand-in and so names no file.
  const std::string shown = NameForDisplay(bytes);
  FUZZ_CHECK(kind != NameForm::None ? shown == form
                                    : shown.find(kStandIn) != std::string::npos || shown.empty());
  return 0;
}

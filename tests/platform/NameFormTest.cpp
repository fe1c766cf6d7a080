// The code page 932 form of a native name, the rules shared by every
// system: exact names are their own form, other spellings are composed and
// taken through the equivalence table, and a form's own spelling has that
// same form.

#include <gtest/gtest.h>

#include <string>

#include "platform/Cp932.h"
#include "platform/NativeName.h"
#include "tests/support/TempDrives.h"

namespace twindir::platform {
namespace {

using test_support::Sjis;

TEST(NameForm, EachNameHasOneFormOrNone) {
  struct Case {
    const char* native;
    NameForm kind;
    const char* form;  // UTF-8 of the form; the shown name where there is none
  };
  const Case cases[] = {
      {"ok.txt", NameForm::Exact, "ok.txt"},
      {"ガイド.txt", NameForm::Exact, "ガイド.txt"},
      {"\u30AB\u3099\u30A4\u30C8\u3099.txt", NameForm::Respelled, "ガイド.txt"},
      {"\u301C\u2016\u2212\u00A2\u00A3\u00AC\u2014\u203E", NameForm::Respelled,
       "\uFF5E\u2225\uFF0D\uFFE0\uFFE1\uFFE2\u2015\uFFE3"},
      {"\uFF5E\u2225\uFF0D\uFFE0\uFFE1\uFFE2\u2015\uFFE3", NameForm::Exact,
       "\uFF5E\u2225\uFF0D\uFFE0\uFFE1\uFFE2\u2015\uFFE3"},
      {"\u212Bngstr\u00F6m", NameForm::None, "?ngstr?m"},  // shown as composed: Å has no form
      {"\u212A.txt", NameForm::Respelled, "K.txt"},
      {"a\u00A5b.txt", NameForm::None, "a?b.txt"},
      {"\u203E", NameForm::Respelled, "\uFFE3"},  // never the tilde byte 7E
      {"emoji\U0001F600.txt", NameForm::None, "emoji?.txt"},
      {"q?.txt", NameForm::None, "q?.txt"},
      {"bad\xFF", NameForm::None, "bad?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.native);
    std::string form = "kept";
    EXPECT_EQ(AppendNameForm(c.native, form), c.kind);
    const std::string expected = Sjis(c.form);
    if (c.kind == NameForm::None) {
      EXPECT_EQ(form, "kept");
    } else {
      EXPECT_EQ(form, "kept" + expected);
      // The form's own spelling is exact, with the same form.
      std::string again;
      ASSERT_EQ(AppendNameForm(Cp932ToUtf8(expected).value(), again), NameForm::Exact);
      EXPECT_EQ(again, expected);
    }
    EXPECT_EQ(NameForDisplay(c.native), expected);
  }
}

TEST(NameForm, OnlyNamesThatCanBeSpelledOtherwiseAreCheckedForTwins) {
  EXPECT_FALSE(HasOtherSpellings("Kelvin-report.txt"));  // ASCII costs one pass
  EXPECT_FALSE(HasOtherSpellings("資料_ﾃﾞｰﾀ.csv"));      // half-width: no canonical decomposition
  EXPECT_TRUE(HasOtherSpellings("ガイド.txt"));
  EXPECT_TRUE(HasOtherSpellings("議事録\uFF5E.txt"));
  EXPECT_TRUE(HasOtherSpellings("\u03A9.txt"));
}

}  // namespace
}  // namespace twindir::platform

/*
 * Checks the path text helpers on code page 932 strings: finding a path's folder and name, joining
 * a folder and a name, putting another drive letter in front, and comparing with ASCII case
 * folded. The double-byte characters used have trail bytes that look like a backslash or a letter.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/PathText.h"

namespace twindir::platform {
namespace {

// "ソ" and "表" end in 0x5C; "ア" (83 41) and "ヂ" (83 61) differ only in a
// trail byte that looks like an ASCII letter.
const std::string kSo = "\x83\x5C";
const std::string kHyo = "\x95\x5C";
const std::string kA = "\x83\x41";
const std::string kDi = "\x83\x61";

TEST(PathText, FolderOf) {
  // The rows with kSo and kHyo expect their trail byte not to be taken for a separator. A path
  // with no separator comes back whole, and a root keeps its backslash.
  const auto cases = std::to_array<std::pair<std::string, std::string>>({
      {"C:\\Mydir\\Sample\\a.txt", "C:\\Mydir\\Sample"},
      {"C:\\a.txt", "C:\\"},
      {"C:\\" + kSo + ".txt", "C:\\"},
      {"C:\\" + kHyo + "\\" + kSo, "C:\\" + kHyo},
      {"C:\\dir\\" + kSo, "C:\\dir"},
      {"\\\\a.txt", "\\\\"},
      {"noslash", "noslash"},
  });
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(FolderOf(cases[i].first), cases[i].second) << "row " << i;
  }
}

TEST(PathText, NameOfJoinAndMirror) {
  EXPECT_EQ(NameOf("C:\\Mydir\\" + kSo), kSo);
  EXPECT_EQ(NameOf("C:a.txt"), "a.txt");
  // JoinPath adds a backslash between folder and name even when the folder is a root that already
  // ends in one.
  EXPECT_EQ(JoinPath("H:\\", "a.txt"), "H:\\\\a.txt");
  EXPECT_EQ(JoinPath("H:\\Mydir", "a.txt"), "H:\\Mydir\\a.txt");
  EXPECT_EQ(MirrorPath("C:\\Mydir\\Sample", 'H'), "H:\\Mydir\\Sample");
  EXPECT_EQ(MirrorPath("C:\\", 'h'), "h:\\");
  EXPECT_EQ(MirrorPath("", 'H'), "");
}

TEST(PathText, AsciiCaseEqual) {
  EXPECT_TRUE(AsciiCaseEqual("C:\\A", "c:\\a"));
  EXPECT_TRUE(AsciiCaseEqual("A.TXT", "a.txt"));
  EXPECT_FALSE(AsciiCaseEqual("a.txt", "a.txt "));
  // These two names would be equal if case were folded inside a double-byte character, so the
  // comparison must fold only single-byte ASCII letters.
  EXPECT_FALSE(AsciiCaseEqual(kA + ".txt", kDi + ".txt"));
  EXPECT_TRUE(AsciiCaseEqual(kA + "B", kA + "b"));
}

}  // namespace
}  // namespace twindir::platform

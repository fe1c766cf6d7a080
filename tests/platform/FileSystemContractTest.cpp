// What every implementation of the file services does, through the
// interface alone: lookup by name with and without letter case, listings,
// times to the 100 ns, the safe copy, deletion, free space and a gone drive.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Utf8Paths.h"
#include "tests/platform/FileSystemContract.h"

namespace twindir::platform {
namespace {

using test_support::Sjis;
using Names = std::vector<std::string>;

constexpr FileTime kOld = 127'395'363'090'000'000;  // 2004-09-13 08:05:09 UTC
constexpr FileTime kNew = kOld + 12'345'677;        // 1.2345677 s later: odd 100 ns units

void MakeReadOnly(test_support::TempDrives& drives, std::string_view path, bool read_only) {
  namespace fs = std::filesystem;
  fs::permissions(PathFromUtf8(drives.Native(path)),
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  read_only ? fs::perm_options::remove : fs::perm_options::add);
}

TEST_P(FileSystemContract, LooksUpAnExactNameFirstAndOtherwiseAnyLetterCase) {
  drives_.MakeFolder("C:\\Mydir\\Ｄａｔａ");
  drives_.WriteFile("C:\\Mydir\\a.txt", "lower", kOld);
  drives_.WriteFile("C:\\Mydir\\Ｄａｔａ\\x.txt", "x");
  drives_.WriteFile("C:\\Mydir\\ア.txt", "katakana");
  FileSystem& fs = drives_.fs();

  EXPECT_EQ(fs.ReadableFileTime("C:\\MYDIR\\a.TXT").value(), kOld);
  EXPECT_EQ(fs.ReadWholeFile(Sjis("c:\\mydir\\ｄａｔａ\\X.TXT")).value(), "x");
  EXPECT_TRUE(fs.DirectoryExists(Sjis("C:\\MYDIR\\ＤＡＴＡ")));
  EXPECT_TRUE(fs.FileExists("C:\\Mydir\\A.txt"));
  EXPECT_FALSE(fs.FileExists("C:\\Mydir"));
  EXPECT_FALSE(fs.DirectoryExists("C:\\Mydir\\a.txt"));
  EXPECT_FALSE(fs.FileExists("D:\\Mydir\\a.txt"));  // an unmapped drive holds nothing
  // Half-width, full-width katakana and hiragana are different names.
  EXPECT_FALSE(fs.FileExists(Sjis("C:\\Mydir\\ｱ.txt")));
  EXPECT_FALSE(fs.FileExists(Sjis("C:\\Mydir\\あ.txt")));
  // A write onto another spelling replaces the existing file.
  ASSERT_TRUE(fs.WriteWholeFile("C:\\MYDIR\\A.TXT", "upper").ok());
  EXPECT_EQ(drives_.ReadFile("C:\\Mydir\\a.txt"), "upper");
  EXPECT_EQ(drives_.NativeNames("C:\\Mydir"), (Names{"a.txt", "ア.txt", "Ｄａｔａ"}));
}

// Only a system whose names differ by letter case can hold two such names.
TEST_P(FileSystemContract, NamesDifferingOnlyInCaseAreMissingWithoutAnExactMatch) {
  drives_.WriteFile("C:\\Two.txt", "Two");
  drives_.WriteFile("C:\\TWO.txt", "TWO");
  if (drives_.NativeNames("C:\\").size() != 2) GTEST_SKIP() << "names here ignore letter case";
  FileSystem& fs = drives_.fs();
  EXPECT_EQ(fs.ReadWholeFile("C:\\TWO.txt").value(), "TWO");
  EXPECT_EQ(fs.ReadWholeFile("C:\\Two.txt").value(), "Two");
  EXPECT_EQ(fs.ReadWholeFile("C:\\two.txt").error(), Error::NotFound);
  EXPECT_FALSE(fs.FileExists("C:\\tWO.TXT"));
}

TEST_P(FileSystemContract, ListsAFolderWithoutItsDotEntries) {
  drives_.MakeFolder("H:\\Mydir\\sub");
  drives_.WriteFile("H:\\Mydir\\a.txt", "a");
  drives_.WriteFile("H:\\Mydir\\ソ.txt", "so");
  FileSystem& fs = drives_.fs();

  Result<std::vector<DirEntry>> listed = fs.ListDirectory("h:\\MYDIR");
  ASSERT_TRUE(listed.ok());
  std::vector<std::pair<std::string, bool>> entries;
  for (const DirEntry& entry : listed.value()) entries.emplace_back(entry.name, entry.directory);
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::pair<std::string, bool>>{
                         {"a.txt", false}, {"sub", true}, {Sjis("ソ.txt"), false}}));

  EXPECT_TRUE(fs.ListDirectory("H:\\Mydir\\sub").value().empty());
  EXPECT_EQ(fs.ListDirectory("H:\\").value().size(), 1u);
  EXPECT_FALSE(fs.ListDirectory("H:\\Missing").ok());
  EXPECT_FALSE(fs.ListDirectory("D:\\").ok());
}

TEST_P(FileSystemContract, KeepsTimesToTheHundredNanoseconds) {
  drives_.MakeFolder("C:\\Mydir");
  drives_.WriteFile("C:\\Mydir\\a.txt", "a", kNew);
  FileSystem& fs = drives_.fs();
  EXPECT_EQ(fs.ReadableFileTime("C:\\Mydir\\a.txt").value(), kNew);
  EXPECT_EQ(fs.OpenFolderFiles("C:\\Mydir")->ReadableFileTime("A.TXT").value(), kNew);

  ASSERT_TRUE(fs.CopyFile("C:\\Mydir\\a.txt", "H:\\a.txt").ok());
  EXPECT_EQ(fs.ReadableFileTime("H:\\a.txt").value(), kNew);
  EXPECT_EQ(drives_.ReadTime("H:\\a.txt"), kNew);
  EXPECT_EQ(drives_.ReadFile("H:\\a.txt"), "a");
  EXPECT_FALSE(fs.ReadableFileTime("C:\\Mydir").ok());  // a folder has no readable time
}

TEST_P(FileSystemContract, AFailedCopyKeepsTheOldTargetAndLeavesNothingBehind) {
  drives_.MakeFolder("H:\\Mydir");
  drives_.WriteFile("C:\\new.txt", "new contents", kNew);
  drives_.WriteFile("H:\\Mydir\\t.txt", "old", kOld);
  FileSystem& fs = drives_.fs();
  const auto expect_old_target = [&](const char* why) {
    EXPECT_EQ(drives_.ReadFile("H:\\Mydir\\t.txt"), "old") << why;
    EXPECT_EQ(drives_.ReadTime("H:\\Mydir\\t.txt"), kOld) << why;
    EXPECT_EQ(drives_.NativeNames("H:\\Mydir"), Names{"t.txt"}) << why;
  };

  EXPECT_FALSE(fs.CopyFile("C:\\missing.txt", "H:\\Mydir\\t.txt").ok());
  expect_old_target("a missing source");
  EXPECT_EQ(fs.CopyFile("H:\\Mydir\\t.txt", "h:\\mydir\\T.TXT").error(), Error::SameFile);
  expect_old_target("a copy onto itself");
  MakeReadOnly(drives_, "H:\\Mydir\\t.txt", true);
  EXPECT_EQ(fs.CopyFile("C:\\new.txt", "H:\\Mydir\\t.txt").error(), Error::AccessDenied);
  EXPECT_EQ(fs.WriteWholeFile("H:\\Mydir\\t.txt", "written").error(), Error::AccessDenied);
  expect_old_target("a read-only target");
  MakeReadOnly(drives_, "H:\\Mydir\\t.txt", false);

  ASSERT_TRUE(fs.CopyFile("C:\\new.txt", "H:\\MYDIR\\T.txt").ok());
  EXPECT_EQ(drives_.ReadFile("H:\\Mydir\\t.txt"), "new contents");
  EXPECT_EQ(drives_.ReadTime("H:\\Mydir\\t.txt"), kNew);
  EXPECT_EQ(drives_.NativeNames("H:\\Mydir"), Names{"t.txt"});
}

TEST_P(FileSystemContract, DeletesRegularFilesOnly) {
  drives_.MakeFolder("C:\\dir");
  drives_.WriteFile("C:\\a.txt", "a");
  drives_.WriteFile("C:\\r.txt", "read-only");
  MakeReadOnly(drives_, "C:\\r.txt", true);
  FileSystem& fs = drives_.fs();

  EXPECT_EQ(fs.DeleteFile("C:\\dir").error(), Error::NotAFile);
  EXPECT_EQ(fs.DeleteFile("C:\\r.txt").error(), Error::AccessDenied);
  EXPECT_TRUE(fs.DeleteFile("C:\\A.TXT").ok());
  EXPECT_EQ(fs.DeleteFile("C:\\a.txt").error(), Error::NotFound);
  EXPECT_EQ(drives_.NativeNames("C:\\"), (Names{"dir", "r.txt"}));
  MakeReadOnly(drives_, "C:\\r.txt", false);
}

TEST_P(FileSystemContract, CreatesFoldersOneLevelOrWithTheirParents) {
  FileSystem& fs = drives_.fs();
  EXPECT_TRUE(fs.CreateDirectory("C:\\One").ok());
  EXPECT_EQ(fs.CreateDirectory("C:\\ONE").error(), Error::AlreadyExists);
  EXPECT_EQ(fs.CreateDirectory("C:\\No\\Parent").error(), Error::NotFound);
  EXPECT_TRUE(fs.ForceDirectories(Sjis("C:\\one\\表\\ソ")).ok());
  EXPECT_EQ(drives_.NativeNames("C:\\One"), Names{"表"});
  EXPECT_FALSE(fs.CreateDirectory("D:\\x").ok());
}

TEST_P(FileSystemContract, ReportsFreeSpaceAndFlushes) {
  FileSystem& fs = drives_.fs();
  const Result<std::uint64_t> free = fs.FreeBytes("H:\\");
  ASSERT_TRUE(free.ok());
  EXPECT_GT(free.value(), 0u);
  EXPECT_TRUE(fs.Flush("H:\\").ok());
  EXPECT_EQ(fs.FreeBytes("D:\\").error(), Error::NotFound);
}

// A pulled medium leaves another folder at the drive's root: nothing is
// created or written there, and the drive is whole again once it is back.
TEST_P(FileSystemContract, AGoneDriveTakesNoWrites) {
  namespace fs = std::filesystem;
  drives_.MakeFolder("H:\\Mydir");
  drives_.WriteFile("C:\\b.txt", "b");
  FileSystem& files = drives_.fs();
  ASSERT_TRUE(files.DirectoryExists("H:\\Mydir"));
  const fs::path root = PathFromUtf8(drives_.Root('H'));
  fs::path pulled = root;
  pulled += "-pulled";
  fs::rename(root, pulled);
  fs::create_directories(root / "Mydir");

  EXPECT_EQ(files.CopyFile("C:\\b.txt", "H:\\Mydir\\b.txt").error(), Error::DriveGone);
  EXPECT_EQ(files.WriteWholeFile("H:\\TWINDIR.DAT", "x").error(), Error::DriveGone);
  EXPECT_EQ(files.CreateDirectory("H:\\New").error(), Error::DriveGone);
  EXPECT_EQ(files.ListDirectory("H:\\Mydir").error(), Error::DriveGone);
  EXPECT_EQ(files.FreeBytes("H:\\").error(), Error::DriveGone);
  EXPECT_EQ(drives_.NativeNames("H:\\"), Names{"Mydir"});
  EXPECT_TRUE(drives_.NativeNames("H:\\Mydir").empty());
  EXPECT_TRUE(files.FileExists("C:\\b.txt"));  // the other drives work on

  fs::remove_all(root);
  fs::rename(pulled, root);
  EXPECT_TRUE(files.CopyFile("C:\\b.txt", "H:\\Mydir\\b.txt").ok());
}

// Names written by other systems, each listed under its code page 932 form
// and found by it; a name with no form is listed with its stand-in.
TEST_P(FileSystemContract, ListsEachNameUnderItsCodePage932Form) {
  struct Case {
    const char* native;  // as another system writes it
    const char* listed;  // UTF-8 of the listed code page 932 name
    NameProblem problem;
  };
  const Case cases[] = {
      {"\u30AB\u3099\u30A4\u30C8\u3099.txt", "ガイド.txt", NameProblem::None},  // decomposed
      {"議事録\u301C12月.txt", "議事録\uFF5E12月.txt", NameProblem::None},      // wave dash
      {"\u2016\u2212\u00A2\u00A3\u00AC\u2014\u203E.txt",
       "\u2225\uFF0D\uFFE0\uFFE1\uFFE2\u2015\uFFE3.txt", NameProblem::None},
      {"\u212Aelvin.txt", "Kelvin.txt", NameProblem::None},
      {"ok.txt", "ok.txt", NameProblem::None},
      {"emoji\U0001F600.txt", "emoji?.txt", NameProblem::NoForm},
      {"\U00020BB7野家.txt", "?野家.txt", NameProblem::NoForm},
      {"a\u00A5b.txt", "a?b.txt", NameProblem::NoForm},  // never the separator byte
      {"caf\u00E9.txt", "caf?.txt", NameProblem::NoForm},
  };
  drives_.MakeFolder("C:\\N");
  for (const Case& c : cases) drives_.WriteFile(std::string("C:\\N\\") + c.native, c.native);
  FileSystem& fs = drives_.fs();
  const Result<std::vector<DirEntry>> listed = fs.ListDirectory("C:\\N");
  ASSERT_TRUE(listed.ok());
  ASSERT_EQ(listed.value().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listed);
    const std::string name = Sjis(c.listed);
    const auto entry = std::find_if(listed.value().begin(), listed.value().end(),
                                    [&](const DirEntry& e) { return e.name == name; });
    ASSERT_NE(entry, listed.value().end());
    EXPECT_EQ(entry->problem, c.problem);
    const Result<std::string> read = fs.ReadWholeFile("C:\\N\\" + name);
    if (c.problem == NameProblem::None) {
      EXPECT_EQ(read.value(), c.native);
    } else {
      EXPECT_EQ(read.error(), Error::BadPath);  // a shown name names no file
    }
  }
  // A write by the form replaces the file of the other spelling.
  ASSERT_TRUE(fs.WriteWholeFile(Sjis("C:\\N\\議事録～12月.txt"), "new").ok());
  EXPECT_EQ(drives_.ReadFile("C:\\N\\議事録\u301C12月.txt"), "new");
  // A copy onto a new name keeps the source's spelling.
  ASSERT_TRUE(fs.CopyFile(Sjis("C:\\N\\ガイド.txt"), Sjis("H:\\ガイド.txt")).ok());
  ASSERT_TRUE(fs.CopyFile(Sjis("C:\\N\\議事録～12月.txt"), Sjis("H:\\議事録～12月.txt")).ok());
  EXPECT_EQ(drives_.NativeNames("H:\\"),
            (Names{"\u30AB\u3099\u30A4\u30C8\u3099.txt", "議事録\u301C12月.txt"}));
}

// Entries of one folder that share a form: each is listed as ambiguous,
// and none is read, written, replaced or deleted by that form.
TEST_P(FileSystemContract, EntriesSharingAFormAreAmbiguous) {
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"\u301C.txt", "\uFF5E.txt"},        // wave dash, full-width tilde
      {"\u30AB\u3099.txt", "\u30AC.txt"},  // decomposed and composed
      {"\u2212.txt", "\uFF0D.txt"},        // minus sign, full-width hyphen-minus
  };
  drives_.MakeFolder("H:\\A");
  drives_.WriteFile("C:\\source.txt", "source");
  for (const auto& [one, other] : pairs) {
    drives_.WriteFile("H:\\A\\" + one, one);
    drives_.WriteFile("H:\\A\\" + other, other);
  }
  FileSystem& fs = drives_.fs();
  const Result<std::vector<DirEntry>> listed = fs.ListDirectory("H:\\A");
  ASSERT_TRUE(listed.ok());
  ASSERT_EQ(listed.value().size(), 2 * pairs.size());
  for (const DirEntry& entry : listed.value()) EXPECT_EQ(entry.problem, NameProblem::Ambiguous);
  for (const auto& [one, other] : pairs) {
    const std::string path = "H:\\A\\" + Sjis(other);
    SCOPED_TRACE(other);
    EXPECT_EQ(fs.ReadableFileTime(path).error(), Error::Ambiguous);
    EXPECT_EQ(fs.ReadWholeFile(path).error(), Error::Ambiguous);
    EXPECT_EQ(fs.CopyFile("C:\\source.txt", path).error(), Error::Ambiguous);
    EXPECT_EQ(fs.DeleteFile(path).error(), Error::Ambiguous);
    EXPECT_EQ(fs.OpenFolderFiles("H:\\A")->ReadableFileTime(Sjis(other)).error(), Error::Ambiguous);
    EXPECT_EQ(drives_.ReadFile("H:\\A\\" + one), one);
    EXPECT_EQ(drives_.ReadFile("H:\\A\\" + other), other);
  }
}

}  // namespace
}  // namespace twindir::platform

// Names reach Windows through the wide-character calls with code page 932
// converted explicitly: a name code page 932 cannot hold is listed for
// display only, never shown as a similar name (`café.txt` as `cafe.txt`,
// which names another file); one Windows' table holds only in another
// spelling is listed and found under that spelling's form; paths longer
// than the classic 260 characters work like any other. Names are taken as
// written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Utf8Paths.h"
#include "tests/support/TempDrives.h"

namespace twindir::platform {
namespace {

using test_support::Sjis;
using test_support::TempDrives;
using Names = std::vector<std::string>;

Names Listed(FileSystem& fs, std::string_view folder) {
  const Result<std::vector<DirEntry>> listed = fs.ListDirectory(folder);
  Names names;
  if (!listed.ok()) return names;
  for (const DirEntry& entry : listed.value()) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  return names;
}

// Windows' table has no form for é, nor for U+00A5 (it has U+FFE5), nor for
// U+301C (it has U+FF5E, the wave dash's form).
TEST(Names, AreNeverBestFitted) {
  TempDrives drives;
  for (const char* name : {"caf\xC3\xA9.txt",
                           "a\xE3\x80\x9C"
                           "b.txt",
                           "\xC2\xA5.txt", "cafe.txt", "ソ表.txt", "\xEF\xBD\x9E.txt"}) {
    drives.WriteFile(std::string("C:\\") + name, name);
  }
  FileSystem& fs = drives.fs();
  const Result<std::vector<DirEntry>> listed = fs.ListDirectory("C:\\");
  ASSERT_TRUE(listed.ok());
  std::vector<std::pair<std::string, NameProblem>> entries;
  for (const DirEntry& entry : listed.value()) entries.emplace_back(entry.name, entry.problem);
  std::sort(entries.begin(), entries.end());
  const std::vector<std::pair<std::string, NameProblem>> expected = {
      {"?.txt", NameProblem::NoForm},
      {"a\x81\x60"
       "b.txt",
       NameProblem::None},
      {"caf?.txt", NameProblem::NoForm},
      {"cafe.txt", NameProblem::None},
      {Sjis("～.txt"), NameProblem::None},
      {Sjis("ソ表.txt"), NameProblem::None},
  };
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(fs.ReadWholeFile("C:\\cafe.txt").value(), "cafe.txt");
  EXPECT_EQ(fs.ReadWholeFile(Sjis("C:\\～.txt")).value(), "\xEF\xBD\x9E.txt");
  EXPECT_EQ(fs.ReadWholeFile("C:\\a\x81\x60"
                             "b.txt")
                .value(),
            "a\xE3\x80\x9C"
            "b.txt");
  EXPECT_EQ(fs.ReadWholeFile("C:\\caf?.txt").error(), Error::BadPath);
}

// A name found by its form in a folder that the system itself does not
// find as asked: the folders of the path are found by form too, and a
// folder created below one keeps its own spelling.
TEST(Names, FoldersAreFoundByTheirForm) {
  TempDrives drives;
  drives.MakeFolder("C:\\\u30AB\u3099");
  drives.WriteFile("C:\\\u30AB\u3099\\\u301C.txt", "inside");
  FileSystem& fs = drives.fs();
  EXPECT_EQ(fs.ReadWholeFile(Sjis("C:\\ガ\\～.txt")).value(), "inside");
  EXPECT_TRUE(fs.DirectoryExists(Sjis("C:\\ガ")));
  ASSERT_TRUE(fs.ForceDirectories(Sjis("C:\\ガ\\新\\下")).ok());
  EXPECT_EQ(drives.NativeNames("C:\\"), Names{"\u30AB\u3099"});
  EXPECT_EQ(drives.NativeNames("C:\\\u30AB\u3099\\新"), Names{"下"});
  ASSERT_TRUE(fs.WriteWholeFile(Sjis("C:\\ガ\\新\\下\\a.txt"), "a").ok());
  EXPECT_EQ(drives.ReadFile("C:\\\u30AB\u3099\\新\\下\\a.txt"), "a");
}

// The forms a folder's entries share are kept between lookups only while
// the folder is unchanged: another spelling written beside a file found
// before makes both ambiguous at once.
TEST(Names, AnotherSpellingWrittenLaterIsSeen) {
  TempDrives drives;
  drives.WriteFile("C:\\\u30AC.txt", "composed");
  FileSystem& fs = drives.fs();
  EXPECT_EQ(fs.ReadWholeFile(Sjis("C:\\ガ.txt")).value(), "composed");
  drives.WriteFile("C:\\\u30AB\u3099.txt", "decomposed");
  EXPECT_EQ(fs.ReadWholeFile(Sjis("C:\\ガ.txt")).error(), Error::Ambiguous);
  EXPECT_EQ(fs.CopyFile(Sjis("C:\\ガ.txt"), "C:\\copy.txt").error(), Error::Ambiguous);
  EXPECT_FALSE(drives.Exists("C:\\copy.txt"));
}

TEST(Names, PathsLongerThanTheClassicLimitWork) {
  TempDrives drives;
  std::string folder = "H:";
  while (folder.size() < 400) folder += "\\" + std::string(60, 'f');
  FileSystem& fs = drives.fs();
  ASSERT_TRUE(fs.ForceDirectories(folder).ok());
  drives.WriteFile("C:\\a.txt", "a");
  const std::string target = folder + "\\a.txt";
  ASSERT_TRUE(fs.CopyFile("C:\\a.txt", target).ok());
  EXPECT_EQ(fs.ReadWholeFile(target).value(), "a");
  EXPECT_TRUE(fs.ReadableFileTime(target).ok());
  EXPECT_EQ(Listed(fs, folder), Names{"a.txt"});
  EXPECT_TRUE(fs.DeleteFile(target).ok());
  EXPECT_TRUE(Listed(fs, folder).empty());
}

// Names Windows would otherwise read another way reach the file system as
// written: a device name is a file's name, a trailing dot is kept.
TEST(Names, AreTakenAsWritten) {
  TempDrives drives;
  FileSystem& fs = drives.fs();
  // The temporary folder's removal cannot reach these names.
  struct Removal {
    FileSystem& fs;
    ~Removal() {
      (void)fs.DeleteFile("H:\\NUL");
      (void)fs.DeleteFile("H:\\b.");
    }
  } removal{fs};
  drives.WriteFile("C:\\a.txt", "a");
  ASSERT_TRUE(fs.CopyFile("C:\\a.txt", "H:\\NUL").ok());
  ASSERT_TRUE(fs.WriteWholeFile("H:\\b.", "b").ok());
  EXPECT_EQ(fs.ReadWholeFile("H:\\nul").value(), "a");
  EXPECT_EQ(fs.ReadWholeFile("H:\\b.").value(), "b");
  EXPECT_FALSE(fs.FileExists("H:\\b"));
  EXPECT_EQ(Listed(fs, "H:\\"), (Names{"NUL", "b."}));
  // Gone again through the same names.
  EXPECT_TRUE(fs.DeleteFile("H:\\NUL").ok());
  EXPECT_TRUE(fs.DeleteFile("H:\\b.").ok());
  EXPECT_TRUE(Listed(fs, "H:\\").empty());
}

}  // namespace
}  // namespace twindir::platform

// Names reach Windows through the wide-character calls with code page 932
// converted explicitly: a name code page 932 cannot hold is left out of a
// listing, never shown as a similar name (`café.txt` as `cafe.txt`, which
// names another file), and paths longer than the classic 260 characters
// work like any other. Names are taken as written.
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

TEST(Names, WithoutAnExactCodePage932FormAreLeftOut) {
  TempDrives drives;
  // é has no code page 932 form; Windows' table has none for U+301C (it
  // has U+FF5E), nor for U+00A5 (it has U+FFE5).
  for (const char* name : {"caf\xC3\xA9.txt",
                           "a\xE3\x80\x9C"
                           "b.txt",
                           "\xC2\xA5.txt", "cafe.txt", "ソ表.txt", "\xEF\xBD\x9E.txt"}) {
    drives.WriteFile(std::string("C:\\") + name, name);
  }
  EXPECT_EQ(Listed(drives.fs(), "C:\\"), (Names{"cafe.txt", Sjis("～.txt"), Sjis("ソ表.txt")}));
  EXPECT_EQ(drives.fs().ReadWholeFile("C:\\cafe.txt").value(), "cafe.txt");
  EXPECT_EQ(drives.fs().ReadWholeFile(Sjis("C:\\～.txt")).value(), "\xEF\xBD\x9E.txt");
  EXPECT_EQ(drives.fs()
                .ReadWholeFile("C:\\a\x81\x60"
                               "b.txt")
                .error(),
            Error::NotFound);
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

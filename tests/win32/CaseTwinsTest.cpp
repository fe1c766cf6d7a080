// Names another system made that differ in letter case alone, as Wine shows
// them from a Linux folder: each exact name is its own file, and a name
// that matches both only without regard to case names neither.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tests/support/TempDrives.h"
#include "tests/win32/NativeFiles.h"

namespace twindir::platform {
namespace {

using test_support::TempDrives;

// Each test starts with C:\Two.txt and C:\TWO.txt, and folders C:\Dir and C:\DIR, each with its
// own a.txt holding different contents, plus H:\new.txt.
class CaseTwins : public ::testing::Test {
 protected:
  void SetUp() override {
    drives_.WriteFile("C:\\Two.txt", "Two");
    drives_.MakeFolder("C:\\Dir");
    drives_.WriteFile("C:\\Dir\\a.txt", "in Dir");
    drives_.WriteFile("H:\\new.txt", "new");
    // The twins are made only after the plain names exist, and C:\DIR must exist before its a.txt,
    // which the short-circuit order ensures. If any twin cannot be made, the tests are skipped,
    // not failed.
    if (!test_support::WriteCaseTwin(drives_, "C:\\TWO.txt", "TWO") ||
        !test_support::MakeCaseTwinFolder(drives_, "C:\\DIR") ||
        !test_support::WriteCaseTwin(drives_, "C:\\DIR\\a.txt", "in DIR")) {
      GTEST_SKIP() << "no other system's names here: names here ignore letter case";
    }
  }

  TempDrives drives_;
};

TEST_F(CaseTwins, FilesAreFoundByTheirExactNamesAlone) {
  FileSystem& fs = drives_.fs();
  EXPECT_EQ(fs.ReadWholeFile("C:\\TWO.txt").value(), "TWO");
  EXPECT_EQ(fs.ReadWholeFile("C:\\Two.txt").value(), "Two");
  // two.txt matches both twins only when case is ignored, so it names neither.
  EXPECT_EQ(fs.ReadWholeFile("C:\\two.txt").error(), Error::NotFound);
  EXPECT_EQ(fs.ReadableFileTime("C:\\tWO.TXT").error(), Error::NotFound);
  EXPECT_FALSE(fs.FileExists("C:\\tWO.TXT"));
  EXPECT_TRUE(fs.FileExists("C:\\TWO.txt"));

  // Neither is replaced, deleted or copied in the other's place.
  EXPECT_EQ(fs.CopyFile("H:\\new.txt", "C:\\two.txt").error(), Error::NotFound);
  // Writes through a non-exact name fail rather than landing on either twin; the direct reads
  // below confirm both were left untouched.
  EXPECT_EQ(fs.WriteWholeFile("C:\\two.txt", "x").error(), Error::NotFound);
  EXPECT_EQ(fs.DeleteFile("C:\\two.txt").error(), Error::NotFound);
  EXPECT_EQ(fs.CopyFile("C:\\two.txt", "H:\\x.txt").error(), Error::NotFound);
  EXPECT_EQ(drives_.ReadFile("C:\\Two.txt"), "Two");
  EXPECT_EQ(drives_.ReadFile("C:\\TWO.txt"), "TWO");
  EXPECT_FALSE(drives_.Exists("H:\\x.txt"));
}

TEST_F(CaseTwins, FoldersAreFoundByTheirExactNamesAlone) {
  FileSystem& fs = drives_.fs();
  EXPECT_EQ(fs.ReadWholeFile("C:\\DIR\\a.txt").value(), "in DIR");
  // A.TXT differs from a.txt only in case, but the exact folder Dir holds only one match, so it is
  // found.
  EXPECT_EQ(fs.ReadWholeFile("C:\\Dir\\A.TXT").value(), "in Dir");
  EXPECT_EQ(fs.ReadWholeFile("C:\\dir\\a.txt").error(), Error::NotFound);
  // dir matches both Dir and DIR, so neither counts as the folder.
  EXPECT_FALSE(fs.DirectoryExists("C:\\dir"));
  EXPECT_EQ(fs.ListDirectory("C:\\dir").error(), Error::NotFound);
  EXPECT_EQ(fs.CopyFile("H:\\new.txt", "C:\\dir\\new.txt").error(), Error::NotFound);
  // The native listings show the failed copy into C:\dir left nothing in either folder.
  EXPECT_EQ(drives_.NativeNames("C:\\Dir"), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(drives_.NativeNames("C:\\DIR"), std::vector<std::string>{"a.txt"});
}

TEST_F(CaseTwins, AListingShowsBoth) {
  const Result<std::vector<DirEntry>> listed = drives_.fs().ListDirectory("C:\\");
  ASSERT_TRUE(listed.ok());
  std::vector<std::string> names;
  for (const DirEntry& entry : listed.value()) names.push_back(entry.name);
  std::sort(names.begin(), names.end());
  // The sort is byte order, so uppercase comes first: "DIR" before "Dir", because 'I' is 0x49 and
  // 'i' is 0x69.
  EXPECT_EQ(names, (std::vector<std::string>{"DIR", "Dir", "TWO.txt", "Two.txt"}));
}

}  // namespace
}  // namespace twindir::platform

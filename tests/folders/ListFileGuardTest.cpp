/*
 * Checks that a ListFileGuard set up with the startup paths hides the list file
 * H:\TWINDIR\TWINDIR.DAT, and its twin at the same path on C:, from folder listings, and refuses
 * to copy onto, out of or delete either one. SetUp builds both drives, writes the files and calls
 * Guard before each test, so every call in the tests goes through the guarded file system.
 * Matching ignores letter case and doubled backslashes, while a file of the same name in another
 * folder passes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/FolderListing.h"
#include "folders/ListFileGuard.h"
#include "platform/NameOrder.h"
#include "tests/support/TempDrives.h"

namespace twindir::folders {
namespace {

using Lines = std::vector<std::string>;

// The program started from H:\TWINDIR with home (C:) registered at its root
// and the medium's root beside it: the list file and its twin on C: are in
// folders that commands list, copy into and delete from.
class ListFileGuardTest : public ::testing::Test {
 protected:
  test_support::TempDrives drives_{{.letters = "CH", .current_directory = "H:\\TWINDIR"}};
  ListFileGuard guard_{drives_.fs()};
  platform::NameOrder order_{"ja"};

  void SetUp() override {
    for (const char* folder : {"H:\\TWINDIR", "C:\\TWINDIR", "C:\\Other"})
      drives_.MakeFolder(folder);
    drives_.WriteFile("H:\\TWINDIR\\TWINDIR.DAT", "C:\\TWINDIR\r\n");
    drives_.WriteFile("H:\\TWINDIR\\a.txt", "a");
    drives_.WriteFile("C:\\TWINDIR\\twindir.dat", "older copy");
    drives_.WriteFile("C:\\TWINDIR\\b.txt", "b");
    drives_.WriteFile("C:\\Other\\TWINDIR.DAT", "not the list file");
    // From H:\TWINDIR this gives the list file path H:\TWINDIR\TWINDIR.DAT.
    guard_.Guard(StartupPathsFor("H:\\TWINDIR"));
  }
};

TEST_F(ListFileGuardTest, TheListFileAndItsTwinAreNeverListed) {
  EXPECT_EQ(engine::ListFolderFiles(guard_, order_, "H:\\TWINDIR"), (Lines{"a.txt"}));
  // A trailing backslash on the folder still finds the twin in it.
  EXPECT_EQ(engine::ListFolderFiles(guard_, order_, "C:\\TWINDIR\\"), (Lines{"b.txt"}));
  EXPECT_EQ(engine::ListFolderFiles(guard_, order_, "C:\\Other"), (Lines{"TWINDIR.DAT"}));
}

TEST_F(ListFileGuardTest, TheListFileIsNeitherCopiedNorDeleted) {
  struct Case {
    const char* source;
    const char* target;
  };
  // The third target differs from the list file only by letter case and doubled backslashes and is
  // still refused; the fourth shows copying the list file out is refused too.
  for (const Case& c : std::to_array<Case>({
           {"C:\\TWINDIR\\twindir.dat", "H:\\TWINDIR\\TWINDIR.DAT"},
           {"H:\\TWINDIR\\TWINDIR.DAT", "C:\\TWINDIR\\twindir.dat"},
           {"C:\\Other\\TWINDIR.DAT", "h:\\\\TWINDIR\\\\twindir.DAT"},
           {"H:\\TWINDIR\\TWINDIR.DAT", "C:\\Other\\copy.dat"},
       })) {
    SCOPED_TRACE(std::string(c.source) + " -> " + c.target);
    EXPECT_EQ(guard_.CopyFile(c.source, c.target).error(), platform::Error::AccessDenied);
  }
  EXPECT_EQ(guard_.DeleteFile("H:\\TWINDIR\\TWINDIR.DAT").error(), platform::Error::AccessDenied);
  // Refused under the upper-case spelling although the twin was written as twindir.dat.
  EXPECT_EQ(guard_.DeleteFile("C:\\TWINDIR\\TWINDIR.DAT").error(), platform::Error::AccessDenied);
  EXPECT_EQ(drives_.ReadFile("H:\\TWINDIR\\TWINDIR.DAT"), "C:\\TWINDIR\r\n");
  EXPECT_EQ(drives_.ReadFile("C:\\TWINDIR\\twindir.dat"), "older copy");

  // Other files pass.
  EXPECT_TRUE(guard_.CopyFile("C:\\TWINDIR\\b.txt", "H:\\TWINDIR\\b.txt").ok());
  // A TWINDIR.DAT outside the guarded folders copies freely.
  EXPECT_TRUE(guard_.CopyFile("C:\\Other\\TWINDIR.DAT", "H:\\Other.dat").ok());
  EXPECT_TRUE(guard_.DeleteFile("H:\\TWINDIR\\a.txt").ok());
}

}  // namespace
}  // namespace twindir::folders

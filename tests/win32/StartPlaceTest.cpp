// What a Windows program finds when it starts: every drive letter is the
// real drive, unless TWINDIR_DRIVES maps letters to folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/StartPlace.h"
#include "platform/Utf8Paths.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDrives.h"

namespace twindir::platform {
namespace {

using test_support::ScopedEnv;
using test_support::TempDrives;

TEST(StartPlace, EveryLetterIsItsRealDriveByDefault) {
  const ScopedEnv no_map("TWINDIR_DRIVES", nullptr);
  const DriveMap drives = UserDriveMap(NativeCurrentDirectory());
  ASSERT_EQ(drives.Drives().size(), 26u);
  EXPECT_EQ(*drives.Root('C'), "C:\\");
  EXPECT_EQ(*drives.Root('z'), "Z:\\");

  // A file in the temporary folder, by its own drive and path.
  const TempDrives temp;
  const std::string native = temp.Native("C:\\a.txt");
  std::ofstream(PathFromUtf8(native)) << "a";
  const std::optional<std::string> path = drives.ToDriveForm(native);
  ASSERT_TRUE(path.has_value()) << native;
  const std::optional<std::string> here = drives.ToDriveForm(NativeCurrentDirectory());
  ASSERT_TRUE(here.has_value());
  const std::unique_ptr<FileSystem> fs = OpenFileSystem(drives, *here);
  EXPECT_EQ(fs->CurrentDirectory(), *here);
  EXPECT_TRUE(fs->FileExists(*path));
  EXPECT_EQ(fs->ReadWholeFile(*path).value(), "a");
  EXPECT_TRUE(fs->FreeBytes(path->substr(0, 3)).ok());
  EXPECT_FALSE(UserFolder(drives).empty());  // the documents folder, on its drive
}

TEST(StartPlace, TwindirDrivesMapsLettersToFolders) {
  const ScopedEnv map("TWINDIR_DRIVES", "C=Z:\\tmp;H=Z:/srv/backup/");
  const DriveMap drives = UserDriveMap(NativeCurrentDirectory());
  ASSERT_EQ(drives.Drives().size(), 2u);
  EXPECT_EQ(*drives.Root('C'), "Z:\\tmp");
  EXPECT_EQ(*drives.Root('H'), "Z:\\srv\\backup");
  EXPECT_EQ(drives.ToDriveForm("z:\\SRV\\backup\\Sync"), "H:\\Sync");
}

}  // namespace
}  // namespace twindir::platform

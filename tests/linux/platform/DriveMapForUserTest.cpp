// The default drive map of a Linux user: home, the root, and the mount
// point of the medium the program starts from.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/DriveMap.h"
#include "tests/support/ScopedEnv.h"

namespace twindir::platform {
namespace {

using test_support::ScopedEnv;

TEST(DriveMap, ForUserDefaults) {
  ScopedEnv no_map("TWINDIR_DRIVES", nullptr);
  const DriveMap under_home = DriveMap::ForUser("/root", "/root");
  ASSERT_NE(under_home.Root('C'), nullptr);
  EXPECT_EQ(*under_home.Root('C'), "/root");
  ASSERT_NE(under_home.Root('Z'), nullptr);
  EXPECT_EQ(*under_home.Root('Z'), "/");
  EXPECT_EQ(under_home.Drives().size(), 2u);

  // A start directory on a file system of its own gets D:, at its mount point.
  struct stat shm {};
  struct stat root {};
  if (stat("/dev/shm", &shm) != 0 || stat("/dev", &root) != 0 || shm.st_dev == root.st_dev) {
    GTEST_SKIP() << "no separately mounted /dev/shm";
  }
  const std::string start = "/dev/shm/twindir-drivemap-test";
  mkdir(start.c_str(), 0777);
  const DriveMap on_medium = DriveMap::ForUser("/root", start);
  rmdir(start.c_str());
  ASSERT_NE(on_medium.Root('D'), nullptr);
  EXPECT_EQ(*on_medium.Root('D'), "/dev/shm");
  EXPECT_EQ(on_medium.ToDriveForm(start), "D:\\twindir-drivemap-test");
}

// A medium mounted below home (/dev/shm below a home of /dev) is a drive of
// its own, not a folder of C:; a folder on home's own file system is not.
TEST(DriveMap, ForUserMediumMountedUnderHome) {
  ScopedEnv no_map("TWINDIR_DRIVES", nullptr);
  struct stat shm {};
  struct stat dev {};
  struct stat root {};
  if (stat("/dev/shm", &shm) != 0 || stat("/dev", &dev) != 0 || stat("/", &root) != 0 ||
      shm.st_dev == dev.st_dev || dev.st_dev == root.st_dev) {
    GTEST_SKIP() << "no separately mounted /dev and /dev/shm";
  }
  const std::string start = "/dev/shm/twindir-under-home-test";
  mkdir(start.c_str(), 0777);
  const DriveMap medium_under_home = DriveMap::ForUser("/dev", start);
  rmdir(start.c_str());
  ASSERT_NE(medium_under_home.Root('D'), nullptr);
  EXPECT_EQ(*medium_under_home.Root('D'), "/dev/shm");
  EXPECT_EQ(medium_under_home.ToDriveForm(start), "D:\\twindir-under-home-test");
  EXPECT_EQ(medium_under_home.ToDriveForm("/dev/null"), "C:\\null");

  EXPECT_EQ(DriveMap::ForUser("/dev", "/dev").Drives().size(), 2u);
}

TEST(DriveMap, ForUserTakesTheVariableWhole) {
  ScopedEnv map_text("TWINDIR_DRIVES", "H=/media/me/MO;c=/srv/me");
  const DriveMap map = DriveMap::ForUser("/root", "/root");
  EXPECT_EQ(map.Drives().size(), 2u);
  ASSERT_NE(map.Root('C'), nullptr);
  EXPECT_EQ(*map.Root('C'), "/srv/me");
  EXPECT_EQ(map.Root('Z'), nullptr);
}

}  // namespace
}  // namespace twindir::platform

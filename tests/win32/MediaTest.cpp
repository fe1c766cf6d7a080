// Media that Wine's drives cannot be, played through the Win32 call seam:
// another medium put in the drive, and a medium that keeps coarse times.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Utf8Paths.h"
#include "platform/windows/WindowsFileSystem.h"
#include "tests/support/TempDrives.h"
#include "tests/win32/FaultyWin32Calls.h"

namespace twindir::platform {
namespace {

using test_support::FaultyWin32Calls;
using test_support::TempDrives;

constexpr FileTime kSecond = 10'000'000;
constexpr FileTime kOdd = 127'395'363'091'234'567;  // not on a 2-second step

class Media : public ::testing::Test {
 protected:
  Media()
      : drives_({}, [this](const DriveMap& map, const std::string& current_directory) {
          return std::make_unique<WindowsFileSystem>(map, current_directory, &calls_);
        }) {
    drives_.WriteFile("C:\\a.txt", "a", kOdd);
    drives_.MakeFolder("H:\\Mydir");
    drives_.WriteFile("H:\\Mydir\\b.txt", "b");
  }

  FaultyWin32Calls calls_;
  TempDrives drives_;
};

// The volume's serial number is what tells the medium: with another in
// the drive, nothing is read, written or created there until it is back.
TEST_F(Media, AnotherMediumInTheDriveIsAGoneDrive) {
  FileSystem& fs = drives_.fs();
  calls_.ReportVolume(0x12345678);
  EXPECT_EQ(fs.CopyFile("C:\\a.txt", "H:\\Mydir\\a.txt").error(), Error::DriveGone);
  EXPECT_EQ(fs.WriteWholeFile("H:\\TWINDIR.DAT", "x").error(), Error::DriveGone);
  EXPECT_EQ(fs.CreateDirectory("H:\\New").error(), Error::DriveGone);
  EXPECT_EQ(fs.ForceDirectories("H:\\New\\Deeper").error(), Error::DriveGone);
  EXPECT_EQ(fs.DeleteFile("H:\\Mydir\\b.txt").error(), Error::DriveGone);
  EXPECT_EQ(fs.ListDirectory("H:\\Mydir").error(), Error::DriveGone);
  EXPECT_EQ(fs.ReadableFileTime("H:\\Mydir\\b.txt").error(), Error::DriveGone);
  EXPECT_EQ(fs.FreeBytes("H:\\").error(), Error::DriveGone);
  EXPECT_EQ(fs.Flush("H:\\").error(), Error::DriveGone);
  EXPECT_EQ(drives_.NativeNames("H:\\"), std::vector<std::string>{"Mydir"});
  EXPECT_EQ(drives_.NativeNames("H:\\Mydir"), std::vector<std::string>{"b.txt"});

  calls_.ReportVolume(std::nullopt);
  EXPECT_TRUE(fs.CopyFile("C:\\a.txt", "H:\\Mydir\\a.txt").ok());
  EXPECT_TRUE(fs.Flush("H:\\").ok());
}

// A copy to a medium that keeps 2-second times gets the source's time
// rounded up; the source, unchanged, is given the stored time, so that the
// pair compares equal and is not copied again at the next run.
TEST_F(Media, ACopyOntoCoarseTimesComparesEqualAtOnce) {
  const std::wstring h_root = L"\\\\?\\" + PathFromUtf8(drives_.Root('H')).wstring();
  calls_.KeepCoarseTimes(h_root, 2 * kSecond);
  FileSystem& fs = drives_.fs();
  ASSERT_TRUE(fs.CopyFile("C:\\a.txt", "H:\\Mydir\\a.txt").ok());
  const FileTime stored = fs.ReadableFileTime("H:\\Mydir\\a.txt").value();
  EXPECT_EQ(stored % (2 * kSecond), 0);
  EXPECT_GT(stored, kOdd);
  EXPECT_EQ(fs.ReadableFileTime("C:\\a.txt").value(), stored);
  EXPECT_EQ(drives_.ReadFile("C:\\a.txt"), "a");
}

}  // namespace
}  // namespace twindir::platform

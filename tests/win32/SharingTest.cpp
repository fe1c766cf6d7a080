// Files other programs hold open: a file held open for writing is not read
// (its contents may be half written) nor replaced (InUse), and a file held
// open without delete sharing is not replaced or deleted; each leaves
// everything as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "tests/support/TempDrives.h"
#include "tests/win32/NativeFiles.h"

namespace twindir::platform {
namespace {

using test_support::HeldFile;
using test_support::TempDrives;
using Names = std::vector<std::string>;

constexpr FileTime kOld = 127'395'363'090'000'000;
constexpr FileTime kNew = kOld + 12'345'677;

class Sharing : public ::testing::Test {
 protected:
  Sharing() {
    drives_.WriteFile("C:\\a.txt", "new", kNew);
    drives_.WriteFile("H:\\a.txt", "old", kOld);
  }

  void ExpectTargetUntouched(const char* why) {
    EXPECT_EQ(drives_.ReadFile("H:\\a.txt"), "old") << why;
    EXPECT_EQ(drives_.ReadTime("H:\\a.txt"), kOld) << why;
    EXPECT_EQ(drives_.NativeNames("H:\\"), Names{"a.txt"}) << why;
  }

  TempDrives drives_;
};

TEST_F(Sharing, AFileHeldOpenForWritingIsNotRead) {
  FileSystem& fs = drives_.fs();
  {
    const HeldFile editor(drives_, "C:\\a.txt", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    EXPECT_EQ(fs.ReadableFileTime("C:\\a.txt").error(), Error::AccessDenied);
    EXPECT_EQ(fs.OpenFolderFiles("C:\\")->ReadableFileTime("a.txt").error(), Error::AccessDenied);
    EXPECT_EQ(fs.ReadWholeFile("C:\\a.txt").error(), Error::AccessDenied);
    EXPECT_EQ(fs.CopyFile("C:\\a.txt", "H:\\a.txt").error(), Error::AccessDenied);
    ExpectTargetUntouched("a source held open for writing");
    EXPECT_TRUE(fs.FileExists("C:\\a.txt"));  // there, only not readable
  }
  EXPECT_EQ(fs.ReadableFileTime("C:\\a.txt").value(), kNew);
}

TEST_F(Sharing, AFileHeldOpenForReadingIsRead) {
  const HeldFile viewer(drives_, "C:\\a.txt", GENERIC_READ, FILE_SHARE_READ);
  FileSystem& fs = drives_.fs();
  EXPECT_EQ(fs.ReadableFileTime("C:\\a.txt").value(), kNew);
  EXPECT_EQ(fs.ReadWholeFile("C:\\a.txt").value(), "new");
  ASSERT_TRUE(fs.CopyFile("C:\\a.txt", "H:\\a.txt").ok());
  EXPECT_EQ(drives_.ReadFile("H:\\a.txt"), "new");
}

// A target another program writes, or keeps everybody else from reading,
// is in use: its later writes would go to a file no longer there. However
// freely it shares the file, the copy leaves it alone.
TEST_F(Sharing, ATargetHeldOpenForWritingIsInUse) {
  struct Holder {
    const char* what;
    DWORD access;
    DWORD share;
  };
  const Holder holders[] = {
      {"an editor", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ},
      {"a writer sharing everything", GENERIC_WRITE,
       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE},
      {"a reader sharing nothing", GENERIC_READ, 0},
  };
  FileSystem& fs = drives_.fs();
  for (const Holder& holder : holders) {
    {
      const HeldFile held(drives_, "H:\\a.txt", holder.access, holder.share);
      EXPECT_EQ(fs.CopyFile("C:\\a.txt", "H:\\a.txt").error(), Error::InUse) << holder.what;
    }
    ExpectTargetUntouched(holder.what);
    EXPECT_TRUE(fs.CopyFile("C:\\a.txt", "H:\\a.txt").ok()) << holder.what << " gone";
    drives_.WriteFile("H:\\a.txt", "old", kOld);
  }
}

// A reader that shares reading and writing but not deleting keeps the file
// from being replaced or deleted by anybody; it writes nothing, and the
// failure is the system's refusal.
TEST_F(Sharing, ATargetHeldOpenIsNeitherReplacedNorDeleted) {
  FileSystem& fs = drives_.fs();
  const HeldFile viewer(drives_, "H:\\a.txt", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
  EXPECT_EQ(fs.CopyFile("C:\\a.txt", "H:\\a.txt").error(), Error::AccessDenied);
  ExpectTargetUntouched("a copy over it");
  EXPECT_EQ(fs.WriteWholeFile("H:\\a.txt", "written").error(), Error::AccessDenied);
  ExpectTargetUntouched("a write over it");
  EXPECT_EQ(fs.DeleteFile("H:\\a.txt").error(), Error::AccessDenied);
  ExpectTargetUntouched("its deletion");
}

}  // namespace
}  // namespace twindir::platform

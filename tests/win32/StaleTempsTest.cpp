// Temporary files that ended runs left behind (a run killed or a medium
// pulled during a copy) go when their folder is next listed or written
// into, on either side; one of a running copy stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/windows/WinApi.h"
#include "tests/support/TempDrives.h"

namespace twindir::platform {
namespace {

using test_support::TempDrives;
using Names = std::vector<std::string>;

constexpr FileTime kOld = 127'395'363'090'000'000;
constexpr FileTime kNew = kOld + 12'345'677;

// A process of this test's own program, made suspended: running until it
// is ended. Its handle is kept, so that its id is not given to another.
class ChildProcess {
 public:
  ChildProcess() {
    wchar_t program[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    EXPECT_TRUE(length > 0 && length < MAX_PATH);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring command = L"child";
    EXPECT_TRUE(CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED,
                               nullptr, nullptr, &startup, &process_));
  }
  ~ChildProcess() {
    End();
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void End() {
    TerminateProcess(process_.hProcess, 0);
    WaitForSingleObject(process_.hProcess, INFINITE);
  }
  // The name its copies give their temporary files.
  [[nodiscard]] std::string TempName() const {
    return ".twindir-" + std::to_string(process_.dwProcessId) + "-3.tmp";
  }

 private:
  PROCESS_INFORMATION process_{};
};

class StaleTemps : public ::testing::Test {
 protected:
  StaleTemps() {
    ended_.End();
    for (const char* folder : {"C:\\Mydir\\", "H:\\Mydir\\", "H:\\Listed\\"}) {
      drives_.MakeFolder(folder);
      drives_.WriteFile(folder + ended_.TempName(), "46 MB of a killed copy");
      drives_.WriteFile(folder + running_.TempName(), "a copy going on");
    }
    drives_.WriteFile("C:\\Mydir\\a.txt", "new", kNew);
    drives_.WriteFile("H:\\Mydir\\a.txt", "old", kOld);
  }

  ChildProcess ended_;
  ChildProcess running_;
  TempDrives drives_;
};

TEST_F(StaleTemps, ACopyRemovesThoseOfTheFolderItWritesInto) {
  FileSystem& fs = drives_.fs();
  ASSERT_TRUE(fs.CopyFile("C:\\Mydir\\a.txt", "H:\\Mydir\\a.txt").ok());
  ASSERT_TRUE(fs.CopyFile("H:\\Mydir\\a.txt", "C:\\Mydir\\back.txt").ok());
  const std::string running = running_.TempName();
  EXPECT_EQ(drives_.NativeNames("H:\\Mydir"), (Names{running, "a.txt"}));
  EXPECT_EQ(drives_.NativeNames("C:\\Mydir"), (Names{running, "a.txt", "back.txt"}));
  EXPECT_EQ(drives_.NativeNames("H:\\Listed").size(), 2u) << "a folder nobody looked at";
}

TEST_F(StaleTemps, AListingRemovesThoseOfItsFolder) {
  ASSERT_TRUE(drives_.fs().ListDirectory("H:\\Listed").ok());
  EXPECT_EQ(drives_.NativeNames("H:\\Listed"), Names{running_.TempName()});
}

// One left after the folder was swept in a command goes at the next one.
TEST_F(StaleTemps, EachCommandLooksAgain) {
  FileSystem& fs = drives_.fs();
  ASSERT_TRUE(fs.CopyFile("C:\\Mydir\\a.txt", "H:\\Mydir\\a.txt").ok());
  ChildProcess killed;
  killed.End();
  drives_.WriteFile("H:\\Mydir\\" + killed.TempName(), "left meanwhile");
  ASSERT_TRUE(fs.Flush("H:\\").ok());
  drives_.WriteFile("C:\\Mydir\\a.txt", "newer", kNew + 1);
  ASSERT_TRUE(fs.CopyFile("C:\\Mydir\\a.txt", "H:\\Mydir\\a.txt").ok());
  EXPECT_EQ(drives_.NativeNames("H:\\Mydir"), (Names{running_.TempName(), "a.txt"}));
}

}  // namespace
}  // namespace twindir::platform

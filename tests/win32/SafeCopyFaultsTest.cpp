// The copy and the whole-file write under a failure of each Win32 call they
// make, one at a time: the target is the old file or the whole new one,
// with its time, no temporary file is left, and the outcome says which.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows/WindowsFileSystem.h"
#include "tests/support/TempDrives.h"
#include "tests/win32/FaultyWin32Calls.h"

namespace twindir::platform {
namespace {

using test_support::Call;
using test_support::CallName;
using test_support::FaultyWin32Calls;
using test_support::Sjis;
using test_support::TempDrives;
using Names = std::vector<std::string>;

constexpr FileTime kOld = 127'395'363'090'000'000;  // 2004-09-13 08:05:09 UTC
constexpr FileTime kNew = kOld + 12'345'677;

constexpr auto kAllCalls = [] {
  std::array<Call, static_cast<std::size_t>(Call::kCount)> calls{};
  for (std::size_t i = 0; i < calls.size(); ++i) calls[i] = static_cast<Call>(i);
  return calls;
}();

class SafeWrites : public ::testing::Test {
 protected:
  SafeWrites()
      : drives_({}, [this](const DriveMap& map, const std::string& current_directory) {
          return std::make_unique<WindowsFileSystem>(map, current_directory, &calls_);
        }) {
    drives_.MakeFolder("C:\\Mydir");
    drives_.MakeFolder("H:\\Mydir");
    drives_.WriteFile("C:\\Mydir\\ソ.txt", kNewContents, kNew);
  }

  // The target as it was before each try: old, or not there.
  void ResetTarget(bool exists) {
    for (const std::string& name : drives_.NativeNames("H:\\Mydir"))
      drives_.Remove("H:\\Mydir\\" + name);
    if (exists) drives_.WriteFile("H:\\Mydir\\ソ.txt", "old", kOld);
  }

  // The target is the old file, or the new one whole with the source's
  // time, as the outcome says; nothing else is in its folder.
  void ExpectOldOrNew(const Status& outcome, bool existed, const std::string& why,
                      FileTime new_time) {
    const Names names = drives_.NativeNames("H:\\Mydir");
    if (outcome.ok()) {
      ASSERT_EQ(names, Names{"ソ.txt"}) << why;
      EXPECT_EQ(drives_.ReadFile("H:\\Mydir\\ソ.txt"), kNewContents) << why;
      if (new_time != 0) {
        EXPECT_EQ(drives_.ReadTime("H:\\Mydir\\ソ.txt"), new_time) << why;
      }
    } else if (existed) {
      ASSERT_EQ(names, Names{"ソ.txt"}) << why << ": a temporary file was left";
      EXPECT_EQ(drives_.ReadFile("H:\\Mydir\\ソ.txt"), "old") << why;
      EXPECT_EQ(drives_.ReadTime("H:\\Mydir\\ソ.txt"), kOld) << why;
    } else {
      EXPECT_TRUE(names.empty()) << why << ": a file was left";
    }
  }

  // Fails each call the command makes, one at a time, for an existing and
  // a missing target; the command's successful run gives the calls.
  template <typename Command>
  void FailEachCall(Command command, FileTime new_time) {
    for (const bool existed : {true, false}) {
      calls_.Heal();
      ResetTarget(existed);
      calls_.ResetCounts();
      ASSERT_TRUE(command().ok());
      std::array<int, kAllCalls.size()> made{};
      for (const Call call : kAllCalls) made[static_cast<std::size_t>(call)] = calls_.Count(call);
      for (const Call call : kAllCalls) {
        for (int nth = 1; nth <= made[static_cast<std::size_t>(call)]; ++nth) {
          ResetTarget(existed);
          calls_.ResetCounts();
          calls_.FailNth(call, nth, ERROR_WRITE_FAULT);
          const Status outcome = command();
          calls_.Heal();
          const std::string why = std::string(CallName(call)) + " #" + std::to_string(nth) +
                                  (existed ? " over an old target" : " to a new target");
          ExpectOldOrNew(outcome, existed, why, new_time);
          EXPECT_EQ(drives_.ReadFile("C:\\Mydir\\ソ.txt"), kNewContents) << why;
        }
      }
    }
  }

  const std::string kNewContents = std::string(3 << 20, 'n');  // several reads and writes
  FaultyWin32Calls calls_;
  TempDrives drives_;
};

TEST_F(SafeWrites, ACopyLeavesTheOldTargetOrTheWholeNewOne) {
  FailEachCall(
      [&] { return drives_.fs().CopyFile(Sjis("C:\\Mydir\\ソ.txt"), Sjis("H:\\Mydir\\ソ.txt")); },
      kNew);
}

TEST_F(SafeWrites, AWholeFileWriteLeavesTheOldFileOrTheWholeNewOne) {
  FailEachCall([&] { return drives_.fs().WriteWholeFile(Sjis("H:\\Mydir\\ソ.txt"), kNewContents); },
               0);
}

// What the outcome says about the failures that matter to the user.
TEST_F(SafeWrites, ReportsWhatFailed) {
  struct Row {
    Call call;
    int nth;
    DWORD error;
    Error expected;
  };
  const auto rows = std::to_array<Row>({
      {Call::Write, 1, ERROR_DISK_FULL, Error::NoSpace},
      {Call::Write, 2, ERROR_HANDLE_DISK_FULL, Error::NoSpace},
      {Call::Read, 2, ERROR_READ_FAULT, Error::Io},
      {Call::Flush, 1, ERROR_WRITE_FAULT, Error::Io},
      {Call::Move, 1, ERROR_ACCESS_DENIED, Error::AccessDenied},
      {Call::Move, 1, ERROR_SHARING_VIOLATION, Error::AccessDenied},
      {Call::SetBasicInfo, 1, ERROR_ACCESS_DENIED, Error::AccessDenied},
      {Call::Flush, 1, ERROR_NOT_READY, Error::DriveGone},
  });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    ResetTarget(true);
    calls_.ResetCounts();
    calls_.FailNth(rows[i].call, rows[i].nth, rows[i].error);
    const Status outcome =
        drives_.fs().CopyFile(Sjis("C:\\Mydir\\ソ.txt"), Sjis("H:\\Mydir\\ソ.txt"));
    EXPECT_GE(calls_.Count(rows[i].call), rows[i].nth) << "row " << i << ": not reached";
    calls_.Heal();
    EXPECT_EQ(outcome.error(), rows[i].expected) << "row " << i;
    ExpectOldOrNew(outcome, true, "row " + std::to_string(i), kNew);
  }
}

}  // namespace
}  // namespace twindir::platform

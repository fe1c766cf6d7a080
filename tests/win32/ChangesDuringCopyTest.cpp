// What other programs do to a copy's target while the copy is made, done
// through the Win32 call seam at fixed points of the copy: a save, a
// replacement, a removal or a new file made meanwhile is kept and the copy
// abandoned (Changed); a target opened for writing meanwhile is not
// replaced (InUse). Nothing of the copy is left behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/windows/WindowsFileSystem.h"
#include "tests/support/TempDrives.h"
#include "tests/win32/FaultyWin32Calls.h"
#include "tests/win32/NativeFiles.h"

namespace twindir::platform {
namespace {

using test_support::Call;
using test_support::CallName;
using test_support::FaultyWin32Calls;
using test_support::HeldFile;
using test_support::TempDrives;
using test_support::WidePath;
using Names = std::vector<std::string>;

constexpr FileTime kOld = 127'395'363'090'000'000;
constexpr FileTime kNew = kOld + 12'345'677;
constexpr FileTime kSaved = kNew + 50'000'000;

constexpr const char* kSource = "C:\\Mydir\\a.txt";
constexpr const char* kTarget = "H:\\Mydir\\a.txt";

// Points of a copy after its target was found: the copying begun, and the
// copy complete just before it would take the target's place.
struct Moment {
  Call call;
  int nth;
};
constexpr Moment kMoments[] = {{Call::Read, 1}, {Call::Flush, 1}};

class ChangesDuringCopy : public ::testing::Test {
 protected:
  ChangesDuringCopy()
      : drives_({}, [this](const DriveMap& map, const std::string& current_directory) {
          return std::make_unique<WindowsFileSystem>(map, current_directory, &calls_);
        }) {
    drives_.MakeFolder("C:\\Mydir");
    drives_.MakeFolder("H:\\Mydir");
    drives_.WriteFile(kSource, "new contents", kNew);
  }

  void ResetTarget(bool exists) {
    for (const std::string& name : drives_.NativeNames("H:\\Mydir"))
      drives_.Remove("H:\\Mydir\\" + name);
    if (exists) drives_.WriteFile(kTarget, "old", kOld);
  }

  // Copies with change done at moment; the outcome.
  Status CopyWith(Moment moment, std::function<void()> change) {
    calls_.ResetCounts();
    calls_.DoBeforeNth(moment.call, moment.nth, std::move(change));
    const Status outcome = drives_.fs().CopyFile(kSource, kTarget);
    calls_.Heal();
    return outcome;
  }

  // The folder holds what the other program left (the target with these
  // contents and time, or nothing) and nothing of the copy.
  void ExpectLeftAsChanged(const std::optional<std::string>& contents, FileTime time,
                           const std::string& why) {
    EXPECT_EQ(drives_.ReadFile(kSource), "new contents") << why;
    if (!contents) {
      EXPECT_EQ(drives_.NativeNames("H:\\Mydir"), Names{}) << why;
      return;
    }
    ASSERT_EQ(drives_.NativeNames("H:\\Mydir"), Names{"a.txt"}) << why;
    EXPECT_EQ(drives_.ReadFile(kTarget), *contents) << why;
    EXPECT_EQ(drives_.ReadTime(kTarget), time) << why;
  }

  FaultyWin32Calls calls_;
  TempDrives drives_;
};

TEST_F(ChangesDuringCopy, AChangedTargetIsKeptAndTheCopyAbandoned) {
  // Another program's save by a new file put in the target's place, with
  // the old one's size and time: only the file's identity tells it.
  const auto replace_with_look_alike = [&] {
    drives_.WriteFile("H:\\Mydir\\other", "dlo", kOld);
    ASSERT_TRUE(MoveFileExW(WidePath(drives_, "H:\\Mydir\\other").c_str(),
                            WidePath(drives_, kTarget).c_str(), MOVEFILE_REPLACE_EXISTING));
  };
  struct Row {
    const char* what;
    bool existed;
    std::function<void()> change;
    std::optional<std::string> left;
    FileTime left_time;
  };
  const Row rows[] = {
      {"saved in its place", true, [&] { drives_.WriteFile(kTarget, "saved meanwhile", kSaved); },
       "saved meanwhile", kSaved},
      {"saved with the same size", true, [&] { drives_.WriteFile(kTarget, "odd", kSaved); }, "odd",
       kSaved},
      {"replaced by a look-alike", true, replace_with_look_alike, "dlo", kOld},
      {"removed", true, [&] { drives_.Remove(kTarget); }, std::nullopt, 0},
      {"created", false, [&] { drives_.WriteFile(kTarget, "saved meanwhile", kSaved); },
       "saved meanwhile", kSaved},
  };
  for (const Row& row : rows) {
    for (const Moment moment : kMoments) {
      const std::string why = std::string(row.what) + " before " + CallName(moment.call) + " #" +
                              std::to_string(moment.nth);
      ResetTarget(row.existed);
      EXPECT_EQ(CopyWith(moment, row.change).error(), Error::Changed) << why;
      ExpectLeftAsChanged(row.left, row.left_time, why);
    }
  }
}

TEST_F(ChangesDuringCopy, ATargetOpenedForWritingMeanwhileIsNotReplaced) {
  for (const Moment moment : kMoments) {
    const std::string why = std::string("opened before ") + CallName(moment.call);
    ResetTarget(true);
    std::unique_ptr<HeldFile> editor;
    const Status outcome = CopyWith(moment, [&] {
      editor = std::make_unique<HeldFile>(drives_, kTarget, GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
    });
    EXPECT_EQ(outcome.error(), Error::InUse) << why;
    editor.reset();
    ExpectLeftAsChanged("old", kOld, why);
  }
}

}  // namespace
}  // namespace twindir::platform

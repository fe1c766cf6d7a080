// A save made by the user while the update run copies the backup version
// over it: the copy is abandoned, the save kept, the row marked failed.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/EngineTexts.h"
#include "tests/engine/UpdateOfOnePair.h"
#include "tests/linux/support/FaultySyscalls.h"
#include "tests/linux/support/LinuxDrives.h"

namespace twindir::engine {
namespace {

constexpr platform::FileTime kT0 = 127'395'363'090'000'000;
constexpr platform::FileTime kSecond = 10'000'000;

// Runs save once, between the comparison and the rename of the first copy:
// when the copy sets its temporary file's time.
class SaveDuringCopy : public test_support::FaultySyscalls {
 public:
  std::function<void()> save;
  int FutimeNs(int fd, const timespec times[2]) override {
    if (save) std::exchange(save, nullptr)();
    return FaultySyscalls::FutimeNs(fd, times);
  }
};

TEST(SaveDuringCopy, TheSaveIsKeptAndTheRowMarkedFailed) {
  SaveDuringCopy sys;
  test_support::LinuxDrives drives(
      {.letters = "CH", .current_directory = "H:\\", .syscalls = &sys});
  drives.MakeFolder("C:\\D");
  drives.MakeFolder("H:\\D");
  drives.WriteFile("H:\\D\\big.txt", "backup version", kT0 + kSecond);
  drives.WriteFile("C:\\D\\big.txt", "hard-disk version", kT0);
  sys.save = [&] { drives.WriteFile("C:\\D\\big.txt", "the user's new save", kT0 + 9 * kSecond); };

  const UpdateReport report = testing::RunUpdateOfOnePair(drives.fs()).report;

  EXPECT_EQ(drives.ReadFile("C:\\D\\big.txt"), "the user's new save");
  EXPECT_EQ(report.copied, 0);
  EXPECT_EQ(report.failed, 1);
  ASSERT_FALSE(report.rows.empty());
  EXPECT_EQ(report.rows[0], (ReportRow{"big.txt", std::string(texts::CopyFailedMark), "C:\\D"}));
  EXPECT_EQ(report.rows[1].name, std::string(texts::NoFilesUpdatedRow));
  EXPECT_EQ(drives.NativeNames("C:\\D"), std::vector<std::string>{"big.txt"});
}

}  // namespace
}  // namespace twindir::engine

// A hard-disk file another program is writing (open for writing, or locked
// as office programs lock the files they have open) is a twin that cannot
// be opened: the update run does not replace it and lists it with the sole
// files in the backup.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>

#include "platform/linux/FileInUse.h"
#include "tests/engine/UpdateOfOnePair.h"
#include "tests/linux/support/LinuxDrives.h"

namespace twindir::engine {
namespace {

constexpr platform::FileTime kT0 = 127'395'363'090'000'000;
constexpr platform::FileTime kSecond = 10'000'000;

// A child process that opens path as told and waits until it is killed.
class Holder {
 public:
  enum class Hold { OpenForWriting, Flock, OpenForReading };
  Holder(const std::string& path, Hold hold) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    pid_ = fork();
    if (pid_ == 0) {
      const int fd = open(path.c_str(), hold == Hold::OpenForWriting ? O_WRONLY : O_RDONLY);
      if (fd >= 0 && hold == Hold::Flock) (void)flock(fd, LOCK_SH);
      (void)!write(ready[1], "x", 1);
      for (;;) pause();
    }
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
  }
  ~Holder() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
};

TEST(FileInUse, AFileAnotherProgramWritesIsNotReplacedAndListedAsSole) {
  struct Case {
    const char* what;
    Holder::Hold hold;
    bool in_use;
  };
  for (const Case& c : std::to_array<Case>({
           {"open for writing", Holder::Hold::OpenForWriting, true},
           {"locked", Holder::Hold::Flock, true},
           {"open for reading only", Holder::Hold::OpenForReading, false},
       })) {
    SCOPED_TRACE(c.what);
    test_support::LinuxDrives drives;
    drives.MakeFolder("C:\\D");
    drives.MakeFolder("H:\\D");
    drives.WriteFile("H:\\D\\doc.txt", "backup version", kT0 + kSecond);
    drives.WriteFile("C:\\D\\doc.txt", "being edited", kT0);
    const Holder holder(drives.Native("C:\\D\\doc.txt"), c.hold);

    const testing::OnePairRun run = testing::RunUpdateOfOnePair(drives.fs());

    EXPECT_EQ(drives.ReadFile("C:\\D\\doc.txt"), c.in_use ? "being edited" : "backup version");
    EXPECT_EQ(run.report.copied, c.in_use ? 0 : 1);
    EXPECT_EQ(run.report.failed, 0);
    EXPECT_EQ(run.sole,
              c.in_use ? std::vector<std::string>{"C:\\D\\doc.txt"} : std::vector<std::string>{});
  }
}

// Where no lease can be taken (another owner's file, a file system without
// leases), the descriptors of the user's processes tell whether one writes
// the file; this process's own descriptors do not count.
TEST(FileInUse, WithoutALeaseTheProcessesDescriptorsTell) {
  struct Case {
    const char* what;
    Holder::Hold hold;
    bool writing;
  };
  for (const Case& c : std::to_array<Case>({
           {"open for writing", Holder::Hold::OpenForWriting, true},
           {"open for reading only", Holder::Hold::OpenForReading, false},
           {"locked through a descriptor for reading", Holder::Hold::Flock, false},
       })) {
    SCOPED_TRACE(c.what);
    test_support::LinuxDrives drives;
    drives.WriteFile("C:\\doc.txt", "text", kT0);
    const std::string path = drives.Native("C:\\doc.txt");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_FALSE(platform::OpenForWritingByAnotherProcess(st)) << "before anybody opened it";
    {
      const Holder holder(path, c.hold);
      EXPECT_EQ(platform::OpenForWritingByAnotherProcess(st), c.writing);
    }
    const int own = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(own, 0);
    EXPECT_FALSE(platform::OpenForWritingByAnotherProcess(st)) << "this process writing it";
    close(own);
  }
}

}  // namespace
}  // namespace twindir::engine

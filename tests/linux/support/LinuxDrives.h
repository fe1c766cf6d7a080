#pragma once
// Temporary drives with the Linux file services over them, whose system
// calls may go through a seam that fails on cue, and the kernel's own
// nanosecond times.

#include <time.h>

#include <string>
#include <string_view>

#include "platform/linux/Syscalls.h"
#include "tests/support/TempDrives.h"

namespace twindir::test_support {

class LinuxDrives : public TempDrives {
 public:
  struct Options {
    std::string letters = "CH";
    std::string current_directory = "H:\\";  // code page 932, as CurrentDirectory() reports it
    platform::Syscalls* syscalls = nullptr;  // the kernel when null
  };

  LinuxDrives() : LinuxDrives(Options{}) {}
  explicit LinuxDrives(Options options);

  using TempDrives::SetTime;
  using TempDrives::WriteFile;
  void WriteFile(std::string_view path, std::string_view contents, timespec mtime);
  // The time of path itself, a link's own time for a link.
  void SetTime(std::string_view path, timespec mtime);
  timespec ReadTimespec(std::string_view path) const;
};

}  // namespace twindir::test_support

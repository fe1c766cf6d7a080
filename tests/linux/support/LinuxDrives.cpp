/*
 * Builds temporary drives whose file services are LinuxFileSystem, using the seam given in the
 * options or the kernel when none is given. It also sets and reads nanosecond modification times
 * directly on the native paths. A failing native call throws with errno's text, so a setup that
 * goes wrong stops the test.
 */
#include "tests/linux/support/LinuxDrives.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/linux/LinuxFileSystem.h"

namespace twindir::test_support {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path) {
  throw std::runtime_error(what + " " + path + ": " + std::strerror(errno));
}

}  // namespace

LinuxDrives::LinuxDrives(Options options)
    : TempDrives({options.letters, options.current_directory},
                 [sys = options.syscalls](const platform::DriveMap& drives,
                                          const std::string& current_directory) {
                   // The lambda captures only the seam pointer, so the seam must outlive every
                   // file system the drives create.
                   return std::make_unique<platform::LinuxFileSystem>(
                       drives, current_directory, sys ? *sys : platform::Syscalls::Kernel());
                 }) {}

void LinuxDrives::WriteFile(std::string_view path, std::string_view contents, timespec mtime) {
  // The contents are written before the time is set, since writing afterwards would change the
  // time again.
  WriteFile(path, contents);
  SetTime(path, mtime);
}

void LinuxDrives::SetTime(std::string_view path, timespec mtime) {
  const std::string native = Native(path);
  // Access and modification times both get mtime; AT_SYMLINK_NOFOLLOW sets a link's own time, not
  // its target's.
  const timespec times[2] = {mtime, mtime};
  if (utimensat(AT_FDCWD, native.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
    Fail("utimensat", native);
}

timespec LinuxDrives::ReadTimespec(std::string_view path) const {
  const std::string native = Native(path);
  struct stat st {};
  // lstat reads a link itself, which matches how SetTime sets it.
  if (lstat(native.c_str(), &st) != 0) Fail("lstat", native);
  return st.st_mtim;
}

}  // namespace twindir::test_support

/*
 * Decides whether a process other than this one is writing a file that is about to be replaced.
 * HeldByAnotherProcess first looks for a lock on the file's device and inode in /proc/locks. It
 * then tries a read lease, and only when no lease can be taken does it scan the descriptors of
 * every process of the effective user. No state is kept between calls, so each call reads /proc
 * afresh.
 */
#include "platform/linux/FileInUse.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace twindir::platform {

namespace {

// A line of /proc/locks: "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF",
// waiting locks with "->" after the number.
bool Locked(const struct stat& st, pid_t self) {
  // The "e" mode opens the file close-on-exec; an unreadable /proc/locks counts as no lock.
  FILE* locks = std::fopen("/proc/locks", "re");
  if (!locks) return false;
  char line[256];
  bool found = false;
  while (!found && std::fgets(line, sizeof line, locks)) {
    char kind[16];
    char mode[16];
    char access[16];
    int pid = 0;
    unsigned major_number = 0;
    unsigned minor_number = 0;
    unsigned long inode = 0;
    const char* text = line;
    // A waiting lock puts "->" after its number, so parsing starts after the arrow, otherwise
    // after the first colon.
    if (const char* arrow = std::strstr(line, "->"))
      text = arrow + 2;
    else if (const char* colon = std::strchr(line, ':'))
      text = colon + 1;
    // Lines that do not yield all seven fields are skipped; the device is given as hexadecimal
    // major:minor.
    if (std::sscanf(text, "%15s %15s %15s %d %x:%x:%lu", kind, mode, access, &pid, &major_number,
                    &minor_number, &inode) == 7) {
      // This process's own locks never count.
      found = pid != self && inode == st.st_ino && major_number == major(st.st_dev) &&
              minor_number == minor(st.st_dev);
    }
  }
  std::fclose(locks);
  return found;
}

// Whether descriptor fd of process pid (its /proc folder open as proc_fd)
// is open for writing: the flags line of its fdinfo.
bool OpenForWriting(int proc_fd, const char* fd) {
  const std::string info = std::string("fdinfo/") + fd;
  const int file = openat(proc_fd, info.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return false;
  char text[512];
  const ssize_t got = read(file, text, sizeof text - 1);
  close(file);
  if (got <= 0) return false;
  text[got] = '\0';
  const char* flags = std::strstr(text, "flags:");
  if (!flags) return false;
  // The flags field is octal: "flags: 0100001" gives access mode 1, write-only, so the answer is
  // true.
  const long value = std::strtol(flags + 6, nullptr, 8);
  return (value & O_ACCMODE) != O_RDONLY;
}

}  // namespace

bool OpenForWritingByAnotherProcess(const struct stat& st) {
  const pid_t self = getpid();
  DIR* proc = opendir("/proc");
  if (!proc) return false;
  const uid_t uid = geteuid();
  bool found = false;
  while (!found) {
    const dirent* entry = readdir(proc);
    if (!entry) break;
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    // Only all-digit names are processes, and this process is skipped.
    if (*end != '\0' || pid <= 0 || pid == self) continue;
    const int proc_fd = openat(dirfd(proc), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (proc_fd < 0) continue;
    struct stat owner {};
    // Only folders owned by the effective user are scanned.
    if (fstat(proc_fd, &owner) == 0 && owner.st_uid == uid) {
      const int fds_fd = openat(proc_fd, "fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      DIR* fds = fds_fd >= 0 ? fdopendir(fds_fd) : nullptr;
      while (fds && !found) {
        const dirent* fd = readdir(fds);
        if (!fd) break;
        // Skips "." and "..".
        if (fd->d_name[0] == '.') continue;
        struct stat open_file {};
        // Without AT_SYMLINK_NOFOLLOW, the descriptor's link is followed to the open file, whose
        // device and inode are compared.
        found = fstatat(dirfd(fds), fd->d_name, &open_file, 0) == 0 &&
                open_file.st_ino == st.st_ino && open_file.st_dev == st.st_dev &&
                OpenForWriting(proc_fd, fd->d_name);
      }
      // closedir also closes fds_fd, which is closed directly only when fdopendir failed.
      if (fds) {
        closedir(fds);
      } else if (fds_fd >= 0) {
        close(fds_fd);
      }
    }
    close(proc_fd);
  }
  closedir(proc);
  return found;
}

namespace {

// A read lease is granted only while no process has the file open for
// writing: the cheap question, where this process may take leases on the
// file (its owner's). Unknown where leases cannot be taken.
enum class Answer { Yes, No, Unknown };
Answer OpenForWritingByLease(int dir_fd, const char* name) {
  const int fd = openat(dir_fd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return Answer::Unknown;
  Answer answer = Answer::No;
  // A granted lease shows that no one has the file open for writing, and it is released at once.
  if (fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
    (void)fcntl(fd, F_SETLEASE, F_UNLCK);
  } else {
    // EAGAIN signals a conflicting writer; any other failure leaves the answer unknown.
    answer = errno == EAGAIN ? Answer::Yes : Answer::Unknown;
  }
  close(fd);
  return answer;
}

}  // namespace

bool HeldByAnotherProcess(int dir_fd, const char* name, const struct stat& st) {
  const pid_t self = getpid();
  if (Locked(st, self)) return true;
  switch (OpenForWritingByLease(dir_fd, name)) {
    case Answer::Yes:
      return true;
    case Answer::No:
      return false;
    case Answer::Unknown:
      break;
  }
  // The lease could not answer, so the slower descriptor scan decides.
  return OpenForWritingByAnotherProcess(st);
}

}  // namespace twindir::platform

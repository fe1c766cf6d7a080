#pragma once
// Whether another process is writing a file: holds a lock on it (flock,
// fcntl, open file description locks, as office programs hold on the files
// they have open) or has it open for writing. Such a file is not replaced:
// the other program's later writes would go to a file no longer there.
// Asked only for a file about to be replaced, as it reads /proc.

#include <sys/stat.h>

namespace twindir::platform {

// The file name in the open folder dir_fd, of status st. Locks come from
// /proc/locks. Whether it is open for writing is asked with a read lease,
// which the kernel grants only while nobody has the file open for writing;
// where no lease can be taken (another owner's file, a file system without
// leases) the descriptors of this user's processes are looked through.
[[nodiscard]] bool HeldByAnotherProcess(int dir_fd, const char* name, const struct stat& st);

// The descriptor scan alone: whether a process of this user other than this
// one has the file of status st open for writing.
[[nodiscard]] bool OpenForWritingByAnotherProcess(const struct stat& st);

}  // namespace twindir::platform

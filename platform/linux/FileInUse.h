#pragma once
// Whether another process is writing a file: holds a lock on it (flock,
// fcntl, open file description locks, as office programs hold on the files
// they have open) or has it open for writing. Such a file is not replaced:
// the other program's later writes would go to a file no longer there.
// Asked only for a file about to be replaced, as it reads /proc.

#include <sys/stat.h>

namespace twindir::platform {

// st is the file's status (its device and inode). Processes of other users
// are not looked at (their descriptors cannot be read), nor this process.
[[nodiscard]] bool HeldByAnotherProcess(const struct stat& st);

}  // namespace twindir::platform

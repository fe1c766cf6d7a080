/*
 * Each method passes its arguments unchanged to the C library call of the same kind and returns
 * that call's result, so errno is left as that call set it and callers test for -1 exactly as they
 * would with the kernel. A derived class that overrides some methods still reaches the rest here.
 */
#include "platform/linux/Syscalls.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>

namespace twindir::platform {

int Syscalls::OpenAt(int dir_fd, const char* path, int flags, mode_t mode) {
  return openat(dir_fd, path, flags, mode);
}
int Syscalls::Close(int fd) { return close(fd); }
ssize_t Syscalls::Read(int fd, void* buffer, std::size_t size) { return read(fd, buffer, size); }
ssize_t Syscalls::Write(int fd, const void* buffer, std::size_t size) {
  return write(fd, buffer, size);
}
// Null offsets make the kernel read and advance the file offsets of both descriptors, as read and
// write would, so a caller can switch to those midway; flags must be 0.
ssize_t Syscalls::CopyFileRange(int from_fd, int to_fd, std::size_t size) {
  return copy_file_range(from_fd, nullptr, to_fd, nullptr, size, 0);
}
ssize_t Syscalls::GetDents(int dir_fd, void* buffer, std::size_t size) {
  return getdents64(dir_fd, buffer, size);
}
int Syscalls::FStat(int fd, struct stat* st) { return fstat(fd, st); }
int Syscalls::FStatAt(int dir_fd, const char* path, struct stat* st, int flags) {
  return fstatat(dir_fd, path, st, flags);
}
ssize_t Syscalls::ReadLinkAt(int dir_fd, const char* path, char* buffer, std::size_t size) {
  return readlinkat(dir_fd, path, buffer, size);
}
int Syscalls::FAccessAt(int dir_fd, const char* path, int mode, int flags) {
  return faccessat(dir_fd, path, mode, flags);
}
int Syscalls::MkdirAt(int dir_fd, const char* path, mode_t mode) {
  return mkdirat(dir_fd, path, mode);
}
int Syscalls::UnlinkAt(int dir_fd, const char* path, int flags) {
  return unlinkat(dir_fd, path, flags);
}
int Syscalls::RenameAt(int from_dir_fd, const char* from, int to_dir_fd, const char* to) {
  return renameat(from_dir_fd, from, to_dir_fd, to);
}
int Syscalls::FutimeNs(int fd, const struct timespec times[2]) { return futimens(fd, times); }
int Syscalls::FChmod(int fd, mode_t mode) { return fchmod(fd, mode); }
int Syscalls::FChown(int fd, uid_t owner, gid_t group) { return fchown(fd, owner, group); }
int Syscalls::FSync(int fd) { return fsync(fd); }
int Syscalls::SyncFs(int fd) { return syncfs(fd); }
int Syscalls::StatVfs(const char* path, struct statvfs* st) { return statvfs(path, st); }
int Syscalls::FStatFs(int fd, struct statfs* st) { return fstatfs(fd, st); }

// A function-local static: built once on the first call, even when threads race to it, and the
// same object for every caller after.
Syscalls& Syscalls::Kernel() {
  static Syscalls kernel;
  return kernel;
}

}  // namespace twindir::platform

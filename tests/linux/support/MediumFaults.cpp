/*
 * Simulates a drive medium that can be pulled, fill up or have one path broken, built on
 * FaultySyscalls. Each wrapper turns its descriptor or directory-relative path into a native path
 * through open_, which OpenAt fills and Close empties, then asks Strikes whether the call should
 * fail before passing it down. Only calls on paths below root_ count toward strike_at_. When a
 * pulled medium strikes, files written since their last FSync or SyncFs lose their contents. The
 * durability calls keep track of which files those are without reaching the disk.
 */
#include "tests/linux/support/MediumFaults.h"

#include <fcntl.h>
#include <ftw.h>
#include <unistd.h>

#include <cerrno>

namespace twindir::test_support {

namespace {

// Below("/t/c/x", "/t/c") holds but Below("/t/cx", "/t/c") does not; the separator check keeps out
// a sibling whose name merely starts the same, and an empty folder matches nothing.
bool Below(const std::string& path, const std::string& folder) {
  return !folder.empty() && path.starts_with(folder) &&
         (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

void MediumFaults::Pull(int nth, int error) {
  mode_ = Mode::Pulled;
  // Unlike FaultySyscalls's one-shot failure, this is a threshold: with 10 drive calls made, nth 3
  // strikes the 13th drive call and every one after it.
  strike_at_ = calls_on_drive_ + nth;
  error_ = error;
}

void MediumFaults::Fill(int nth) {
  mode_ = Mode::Full;
  strike_at_ = calls_on_drive_ + nth;
  // A full medium fails with ENOSPC, and Strikes lets it fail only those calls that need room.
  error_ = ENOSPC;
}

// The exact native path fails on its next `times` calls, for the kind `only` or for any kind when
// only is Call::kCount; Strikes checks this before the drive counter, so these calls do not
// advance it.
void MediumFaults::Break(std::string native_path, int error, int times, Call only) {
  broken_ = std::move(native_path);
  broken_error_ = error;
  broken_times_ = times;
  broken_call_ = only;
}

void MediumFaults::Restore() {
  mode_ = Mode::None;
  data_lost_ = false;
  denied_.clear();
  broken_.clear();
  // calls_on_drive_ and strike_at_ are kept, but with mode None nothing strikes; Heal also disarms
  // the failures armed in FaultySyscalls.
  Heal();
}

std::string MediumFaults::PathAt(int dir_fd, const char* path) const {
  // Absolute paths and paths relative to AT_FDCWD are used as given; any other path is joined to
  // the one recorded for dir_fd, and a descriptor not opened through OpenAt contributes an empty
  // prefix.
  if (path[0] == '/' || dir_fd == AT_FDCWD) return path;
  return PathOf(dir_fd) + "/" + path;
}

std::string MediumFaults::PathOf(int fd) const {
  const auto found = open_.find(fd);
  return found == open_.end() ? std::string() : found->second;
}

void MediumFaults::Written(int fd) {
  struct stat st {};
  // Files are recorded by inode, so a file that has been renamed is still found when its data is
  // lost; only files below root_ are recorded.
  if (Below(PathOf(fd), root_) && FaultySyscalls::FStat(fd, &st) == 0) unflushed_.insert(st.st_ino);
}

void MediumFaults::LoseUnflushedData() {
  // The nftw callback can capture nothing, so it reaches the set through this static pointer.
  static std::set<ino_t>* lost = nullptr;  // nftw takes no context
  lost = &unflushed_;
  nftw(
      root_.c_str(),
      [](const char* path, const struct stat* st, int type, FTW*) {
        // With FTW_PHYS a link is visited as itself, so only regular files that were written and
        // not flushed are emptied; no link target is.
        if (type == FTW_F && S_ISREG(st->st_mode) && lost->count(st->st_ino) != 0)
          (void)truncate(path, 0);
        return 0;
      },
      16, FTW_PHYS);
  unflushed_.clear();
  // data_lost_ makes the loss happen once, on the first strike, until Restore clears it.
  data_lost_ = true;
}

bool MediumFaults::Strikes(Call call, const std::string& path, Room room, Access access) {
  // A broken path is checked first, then a denied path, and only then the drive counter.
  if (!broken_.empty() && path == broken_ && broken_times_ > 0 &&
      (broken_call_ == Call::kCount || broken_call_ == call)) {
    --broken_times_;
    errno = broken_error_;
    return true;
  }
  // Denial applies only to calls marked Access::Checked, which are opens and access checks, and
  // always fails with EACCES.
  if (access == Access::Checked && !denied_.empty() && path == denied_) {
    errno = EACCES;
    return true;
  }
  if (!Below(path, root_)) return false;
  ++calls_on_drive_;
  if (mode_ == Mode::None || calls_on_drive_ < strike_at_) return false;
  // A full medium still lets through every call that needs no room.
  if (mode_ == Mode::Full && room == Room::NotNeeded) return false;
  if (mode_ == Mode::Pulled && !data_lost_) LoseUnflushedData();
  errno = error_;
  return true;
}

int MediumFaults::OpenAt(int dir_fd, const char* path, int flags, mode_t mode) {
  const std::string full = PathAt(dir_fd, path);
  // An open needs room only when it may create the file.
  if (Strikes(Call::OpenAt, full, (flags & O_CREAT) ? Room::Needed : Room::NotNeeded,
              Access::Checked))
    return -1;
  const int fd = FaultySyscalls::OpenAt(dir_fd, path, flags, mode);
  // Recording the native path lets later calls on this descriptor be matched against root_ and the
  // broken path.
  if (fd >= 0) open_[fd] = full;
  return fd;
}

// A descriptor is released whatever close says, as the kernel's close does;
// on a pulled medium it reports the lost data.
int MediumFaults::Close(int fd) {
  const bool fails = Strikes(Call::Close, PathOf(fd), Room::NotNeeded);
  // errno is saved before the real close, which may change it, so a struck close still reports the
  // simulated error.
  const int error = errno;
  open_.erase(fd);
  const int result = FaultySyscalls::Close(fd);
  if (fails) {
    errno = error;
    return -1;
  }
  return result;
}

ssize_t MediumFaults::Read(int fd, void* buffer, std::size_t size) {
  return Strikes(Call::Read, PathOf(fd), Room::NotNeeded) ? -1
                                                          : FaultySyscalls::Read(fd, buffer, size);
}
ssize_t MediumFaults::Write(int fd, const void* buffer, std::size_t size) {
  if (Strikes(Call::Write, PathOf(fd), Room::Needed)) return -1;
  const ssize_t written = FaultySyscalls::Write(fd, buffer, size);
  if (written > 0) Written(fd);
  return written;
}
ssize_t MediumFaults::CopyFileRange(int from_fd, int to_fd, std::size_t size) {
  // The source is checked as a read and the destination as needing room; cross_device_ yields
  // EXDEV only after both checks pass.
  if (Strikes(Call::CopyFileRange, PathOf(from_fd), Room::NotNeeded) ||
      Strikes(Call::CopyFileRange, PathOf(to_fd), Room::Needed))
    return -1;
  if (cross_device_) {
    errno = EXDEV;
    return -1;
  }
  const ssize_t copied = FaultySyscalls::CopyFileRange(from_fd, to_fd, size);
  if (copied > 0) Written(to_fd);
  return copied;
}
ssize_t MediumFaults::GetDents(int dir_fd, void* buffer, std::size_t size) {
  return Strikes(Call::GetDents, PathOf(dir_fd), Room::NotNeeded)
             ? -1
             : FaultySyscalls::GetDents(dir_fd, buffer, size);
}
int MediumFaults::FStat(int fd, struct stat* st) {
  return Strikes(Call::FStat, PathOf(fd), Room::NotNeeded) ? -1 : FaultySyscalls::FStat(fd, st);
}
int MediumFaults::FStatAt(int dir_fd, const char* path, struct stat* st, int flags) {
  return Strikes(Call::FStatAt, PathAt(dir_fd, path), Room::NotNeeded)
             ? -1
             : FaultySyscalls::FStatAt(dir_fd, path, st, flags);
}
int MediumFaults::FAccessAt(int dir_fd, const char* path, int mode, int flags) {
  return Strikes(Call::FAccessAt, PathAt(dir_fd, path), Room::NotNeeded, Access::Checked)
             ? -1
             : FaultySyscalls::FAccessAt(dir_fd, path, mode, flags);
}
int MediumFaults::MkdirAt(int dir_fd, const char* path, mode_t mode) {
  return Strikes(Call::MkdirAt, PathAt(dir_fd, path), Room::Needed)
             ? -1
             : FaultySyscalls::MkdirAt(dir_fd, path, mode);
}
int MediumFaults::UnlinkAt(int dir_fd, const char* path, int flags) {
  return Strikes(Call::UnlinkAt, PathAt(dir_fd, path), Room::NotNeeded)
             ? -1
             : FaultySyscalls::UnlinkAt(dir_fd, path, flags);
}
int MediumFaults::RenameAt(int from_dir_fd, const char* from, int to_dir_fd, const char* to) {
  if (Strikes(Call::RenameAt, PathAt(from_dir_fd, from), Room::NotNeeded) ||
      Strikes(Call::RenameAt, PathAt(to_dir_fd, to), Room::NotNeeded)) {
    return -1;
  }
  return FaultySyscalls::RenameAt(from_dir_fd, from, to_dir_fd, to);
}
int MediumFaults::FutimeNs(int fd, const struct timespec times[2]) {
  return Strikes(Call::FutimeNs, PathOf(fd), Room::NotNeeded) ? -1
                                                              : FaultySyscalls::FutimeNs(fd, times);
}

// The durability calls are counted and fail on cue, but never reach the
// disk: syncfs waits for every dirty page of the file system the temporary
// folder is on, thousands of times over a matrix. The kernel is handed an
// invalid descriptor, which it refuses at once; that refusal is success.
int MediumFaults::FSync(int fd) {
  if (Strikes(Call::FSync, PathOf(fd), Room::NotNeeded)) return -1;
  struct stat st {};
  // A synced file is no longer at risk of losing its data, so it leaves the unflushed set.
  if (FaultySyscalls::FStat(fd, &st) == 0) unflushed_.erase(st.st_ino);
  return FaultySyscalls::FSync(-1) == 0 || errno == EBADF ? 0 : -1;
}
int MediumFaults::SyncFs(int fd) {
  if (Strikes(Call::SyncFs, PathOf(fd), Room::NotNeeded)) return -1;
  // A sync on a descriptor below root_ marks every written file on the drive as flushed.
  if (Below(PathOf(fd), root_)) unflushed_.clear();
  return FaultySyscalls::SyncFs(-1) == 0 || errno == EBADF ? 0 : -1;
}
int MediumFaults::StatVfs(const char* path, struct statvfs* st) {
  return Strikes(Call::StatVfs, path, Room::NotNeeded) ? -1 : FaultySyscalls::StatVfs(path, st);
}

ssize_t MediumFaults::ReadLinkAt(int dir_fd, const char* path, char* buffer, std::size_t size) {
  // ReadLinkAt and FStatFs have no Call kind of their own and pass kCount, so only a Break that
  // covers every kind matches them; they call Syscalls directly, which bypasses FaultySyscalls and
  // its counts.
  return Strikes(Call::kCount, PathAt(dir_fd, path), Room::NotNeeded)
             ? -1
             : Syscalls::ReadLinkAt(dir_fd, path, buffer, size);
}
int MediumFaults::FStatFs(int fd, struct statfs* st) {
  return Strikes(Call::kCount, PathOf(fd), Room::NotNeeded) ? -1 : Syscalls::FStatFs(fd, st);
}

}  // namespace twindir::test_support

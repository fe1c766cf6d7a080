#include "platform/linux/LinuxFileSystem.h"

#include <unistd.h>

#include "platform/NativeName.h"
#include "platform/SharedForms.h"
#include "platform/linux/DirectoryReader.h"
#include "platform/linux/LinuxFileSystemImpl.h"
#include "platform/linux/NativeTime.h"
#include "platform/linux/TempFile.h"
#include "platform/linux/UniqueFd.h"

namespace twindir::platform {

LinuxFileSystem::LinuxFileSystem(DriveMap drives, std::string current_directory, Syscalls& sys)
    : impl_(std::make_unique<Impl>(drives, std::move(current_directory), sys)) {}

LinuxFileSystem::~LinuxFileSystem() = default;

std::string LinuxFileSystem::CurrentDirectory() { return impl_->current_directory; }

bool LinuxFileSystem::FileExists(std::string_view path) {
  const Drive* drive = nullptr;
  struct stat st {};
  return impl_->Locate(path, impl_->native, drive, st, Impl::Links::DoNotFollow).ok() &&
         S_ISREG(st.st_mode);
}

bool LinuxFileSystem::DirectoryExists(std::string_view path) {
  const Drive* drive = nullptr;
  struct stat st {};
  return impl_->Locate(path, impl_->native, drive, st, Impl::Links::Follow).ok() &&
         S_ISDIR(st.st_mode);
}

Status LinuxFileSystem::CreateDirectory(std::string_view path) {
  Impl::Place place(impl_->sys);
  if (Status s = impl_->LocateTarget(path, impl_->native, place); !s.ok()) return s;
  if (place.exists) return Error::AlreadyExists;
  if (impl_->sys.MkdirAt(place.dir.get(), place.name, 0777) != 0) return ErrorFromErrno(errno);
  return {};
}

Status LinuxFileSystem::ForceDirectories(std::string_view path) {
  std::string& native = impl_->native;
  const Drive* drive = nullptr;
  if (Status s = impl_->paths.ToNative(path, native, drive); !s.ok()) return s;
  if (impl_->paths.IsGone(*drive)) return Error::DriveGone;
  struct stat st {};
  if (impl_->sys.FStatAt(AT_FDCWD, native.c_str(), &st, 0) != 0) {
    if (errno != ENOENT) return ErrorFromErrno(errno);
    if (Status s = impl_->paths.FindCaseless(*drive, native, Missing::RestMayBeMissing); !s.ok())
      return s;
    const Result<int> created =
        OpenDriveFolder(impl_->sys, *drive, native, FolderWalk::CreateMissing);
    if (!created.ok()) return created.error();
    impl_->sys.Close(created.value());
    return {};
  }
  return S_ISDIR(st.st_mode) ? Status() : Error::NotADirectory;
}

// A look at the file's status and a permission check: the same outcomes as
// opening it, with one system call less, and no device or FIFO is ever
// opened.
Result<FileTime> LinuxFileSystem::ReadableFileTime(std::string_view path) {
  const Drive* drive = nullptr;
  struct stat st {};
  if (Status s = impl_->Locate(path, impl_->native, drive, st, Impl::Links::DoNotFollow); !s.ok()) {
    return s.error();
  }
  if (!S_ISREG(st.st_mode)) return Error::NotAFile;
  if (Status s = impl_->CheckReadable(*drive, AT_FDCWD, impl_->native.c_str(), st, false);
      !s.ok()) {
    return s.error();
  }
  return FileTimeFromTimespec(st.st_mtim);
}

Result<std::vector<DirEntry>> LinuxFileSystem::ListDirectory(std::string_view folder) {
  Impl& impl = *impl_;
  const Drive* drive = nullptr;
  if (Status s = impl.paths.ToNative(folder, impl.native, drive); !s.ok()) return s.error();
  Result<int> fd = OpenDriveFolder(impl.sys, *drive, impl.native, FolderWalk::Existing);
  if (fd.error() == Error::NotFound) {
    if (Status s = impl.paths.FindCaseless(*drive, impl.native, Missing::Fail); !s.ok())
      return s.error();
    fd = OpenDriveFolder(impl.sys, *drive, impl.native, FolderWalk::Existing);
  }
  if (!fd.ok()) return fd.error();
  UniqueFd dir(impl.sys, fd.value());

  std::vector<DirEntry> entries;
  std::vector<std::string> stale;
  bool respelled = false;  // only a respelled name can share its form with another
  const int failed = ForEachEntry(
      impl.sys, dir.get(), impl.dents, [&](std::string_view native_name, unsigned char type) {
        if (IsStaleTempName(native_name)) stale.emplace_back(native_name);
        DirEntry entry;
        switch (AppendNameForm(native_name, entry.name)) {
          case NameForm::None:
            entry.name = NameForDisplay(native_name);
            entry.problem = NameProblem::NoForm;
            break;
          case NameForm::Respelled:
            respelled = true;
            break;
          case NameForm::Exact:
            break;
        }
        if (type == DT_UNKNOWN) {  // file systems that do not fill in the type
          struct stat st {};
          const std::string entry_name(native_name);
          if (impl.sys.FStatAt(dir.get(), entry_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return;  // gone meanwhile
          type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_LNK;
        }
        entry.directory = type == DT_DIR;
        entry.hidden = native_name.front() == '.';
        entry.system = type != DT_DIR && type != DT_REG;
        entries.push_back(std::move(entry));
      });
  // A folder that was opened and cannot be read is no missing folder, even
  // where the medium says ENOENT as it goes.
  if (failed) {
    if (impl.paths.IsGone(*drive)) return Error::DriveGone;
    return failed == ENOENT ? Error::Io : ErrorFromErrno(failed);
  }
  if (respelled) MarkSharedForms(entries);
  // What a copy could not remove from a medium pulled under it goes at the
  // next listing of its folder; a copy into it in this command need not
  // look again.
  impl.RemoveTemps(dir.get(), stale);
  (void)impl.MarkSwept(dir.get());
  return entries;
}

Status LinuxFileSystem::DeleteFile(std::string_view path) {
  Impl::Place place(impl_->sys);
  if (Status s = impl_->LocateTarget(path, impl_->native, place); !s.ok()) return s;
  if (!place.exists) return Error::NotFound;
  if (Status s = Impl::CheckReplaceable(place.st); !s.ok()) return s;
  if (impl_->sys.UnlinkAt(place.dir.get(), place.name, 0) != 0) return ErrorFromErrno(errno);
  return {};
}

Result<std::uint64_t> LinuxFileSystem::FreeBytes(std::string_view root) {
  const Drive* drive = nullptr;
  if (Status s = impl_->paths.ToNative(root, impl_->native, drive); !s.ok()) return s.error();
  if (impl_->paths.IsGone(*drive)) return Error::DriveGone;
  struct statvfs st {};
  if (impl_->sys.StatVfs(drive->root.c_str(), &st) != 0) return ErrorFromErrno(errno);
  return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
}

// Each copy's data was written through before its rename; one syncfs per
// command makes the renames and the folders' entries durable at once.
Status LinuxFileSystem::Flush(std::string_view path) {
  impl_->swept_folders.clear();  // the command ends: the next one sweeps again
  const Drive* drive = nullptr;
  if (Status s = impl_->paths.ToNative(path, impl_->native, drive); !s.ok()) return s;
  if (impl_->paths.IsGone(*drive)) return Error::DriveGone;
  UniqueFd root(impl_->sys, impl_->sys.OpenAt(AT_FDCWD, drive->root.c_str(), kOpenFolder, 0));
  if (!root.valid()) return ErrorFromErrno(errno);
  if (impl_->sys.SyncFs(root.get()) != 0) return ErrorFromErrno(errno);
  return {};
}

}  // namespace twindir::platform

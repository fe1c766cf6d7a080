#include "platform/windows/WindowsFileSystem.h"

#include <utility>

#include "platform/SharedForms.h"
#include "platform/windows/NativeNameWin32.h"
#include "platform/windows/TempFile.h"
#include "platform/windows/WindowsFileSystemImpl.h"

namespace twindir::platform {

WindowsFileSystem::WindowsFileSystem(DriveMap drives, std::string current_directory,
                                     Win32Calls* calls)
    : impl_(std::make_unique<Impl>(drives, std::move(current_directory),
                                   calls ? *calls : Win32Calls::System())) {}

WindowsFileSystem::~WindowsFileSystem() = default;

std::string WindowsFileSystem::CurrentDirectory() { return impl_->current_directory; }

bool WindowsFileSystem::FileExists(std::string_view path) {
  Impl::Found found(impl_->calls);
  return impl_->Look(path, Impl::Links::DoNotFollow, found).ok() && IsRegularFile(found.info);
}

bool WindowsFileSystem::DirectoryExists(std::string_view path) {
  Impl::Found found(impl_->calls);
  return impl_->Look(path, Impl::Links::Follow, found).ok() &&
         (found.info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

Status WindowsFileSystem::CreateDirectory(std::string_view path) {
  Impl::Place place(impl_->calls);
  if (Status s = impl_->LocateTarget(path, place); !s.ok()) return s;
  if (place.exists) return Error::AlreadyExists;
  if (!impl_->calls.MakeDirectory(place.path.c_str())) return ErrorFromWin32(GetLastError());
  return {};
}

// The folders are looked at from the root down, each found by its form
// where the system does not find it as asked; the first missing one is
// created in a folder found under the drive's root, the rest each in the
// one created before it.
Status WindowsFileSystem::ForceDirectories(std::string_view path) {
  Impl& impl = *impl_;
  Impl::Found found(impl.calls);
  if (Status s = impl.paths.ToNative(path, impl.native, found.drive); !s.ok()) return s;
  Drive& drive = *found.drive;
  if (impl.paths.IsGone(drive)) return Error::DriveGone;
  const std::wstring native = impl.native;
  std::wstring folder = drive.root;  // the folders found so far, as the disk spells them
  bool creating = false;
  std::size_t end = drive.root.size();
  while (end < native.size()) {
    const std::size_t start = end + 1;
    end = std::min(native.find(L'\\', start), native.size());
    const std::wstring parent = folder;
    if (folder.back() != L'\\') folder.push_back(L'\\');
    folder.append(native, start, end - start);
    if (!creating) {
      const Status looked =
          impl.OpenNative(folder, FILE_READ_ATTRIBUTES, kShareAll, FILE_FLAG_BACKUP_SEMANTICS,
                          Contents::NotTouched, found);
      if (looked.ok()) {
        if (!(found.info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return Error::NotADirectory;
        continue;
      }
      if (looked.error() != Error::NotFound || found.handle.valid()) return looked;
      std::wstring checked = parent;
      if (Status s = impl.OpenNative(checked, FILE_READ_ATTRIBUTES, kShareAll,
                                     FILE_FLAG_BACKUP_SEMANTICS, Contents::Touched, found);
          !s.ok()) {
        return s;
      }
      creating = true;
    }
    if (!impl.calls.MakeDirectory(folder.c_str()) && GetLastError() != ERROR_ALREADY_EXISTS)
      return ErrorFromWin32(GetLastError());
  }
  return {};
}

// Opened as its contents would be read, so that a file another program
// holds open for writing gives no time.
Result<FileTime> WindowsFileSystem::ReadableFileTime(std::string_view path) {
  Impl::Found found(impl_->calls);
  if (Status s = impl_->OpenForReading(path, Contents::NotTouched, found); !s.ok())
    return s.error();
  return FileTimeOf(found.info.ftLastWriteTime);
}

// Every entry is listed, under its form; one without a form for display
// only (NoForm), and where a name was respelled, those sharing a form as
// Ambiguous. Directory, hidden and system are the entries' own attributes; a link or
// junction is no folder to go into: it is listed as a system entry.
Result<std::vector<DirEntry>> WindowsFileSystem::ListDirectory(std::string_view folder) {
  Impl& impl = *impl_;
  Impl::Found found(impl.calls);
  if (Status s = impl.paths.ToNative(folder, impl.native, found.drive); !s.ok()) return s.error();
  if (impl.paths.IsGone(*found.drive)) return Error::DriveGone;
  if (Status s = impl.OpenNative(impl.native, FILE_READ_ATTRIBUTES, kShareAll,
                                 FILE_FLAG_BACKUP_SEMANTICS, Contents::Touched, found);
      !s.ok()) {
    return s.error();
  }
  if (!(found.info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return Error::NotADirectory;
  std::wstring pattern = impl.paths.final_path();  // the folder that was checked
  if (pattern.back() != L'\\') pattern.push_back(L'\\');
  const std::size_t folder_size = pattern.size();
  pattern.push_back(L'*');

  std::vector<DirEntry> entries;
  std::vector<std::wstring> stale;
  WIN32_FIND_DATAW data{};
  const HANDLE find = impl.calls.FindFirst(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES) return entries;
    return impl.paths.IsGone(*found.drive) ? Error::DriveGone : ErrorFromWin32(error);
  }
  bool respelled = false;  // only a respelled name can share its form with another
  do {
    const std::wstring_view native_name = data.cFileName;
    if (native_name == L"." || native_name == L"..") continue;
    const DWORD attributes = data.dwFileAttributes;
    // Wine shows a Unix symbolic link to a folder as a reparse point
    // without a tag.
    const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                      (data.dwReserved0 == 0 || IsReparseTagNameSurrogate(data.dwReserved0));
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY) && IsStaleTempName(native_name))
      stale.emplace_back(native_name);
    DirEntry entry;
    NameForm kind = NameForm::None;
    if (!AppendWideNameForm(native_name, entry.name, kind)) {
      entry.name = WideNameForDisplay(native_name);
      entry.problem = NameProblem::NoForm;
    }
    respelled = respelled || kind == NameForm::Respelled;
    entry.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) && !link;
    entry.hidden = (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
    entry.system = (attributes & FILE_ATTRIBUTE_SYSTEM) || link;
    entries.push_back(std::move(entry));
  } while (impl.calls.FindNext(find, &data));
  const DWORD error = GetLastError();
  impl.calls.FindEnd(find);
  // A folder that was opened and cannot be read to its end is no missing
  // folder, even where the medium says so as it goes.
  if (error != ERROR_NO_MORE_FILES)
    return impl.paths.IsGone(*found.drive) ? Error::DriveGone : Error::Io;
  if (respelled) MarkSharedForms(entries);
  // What a copy could not remove from a medium pulled under it goes at the
  // next listing of its folder; a copy into it in this command need not
  // look again.
  pattern.resize(folder_size);
  impl.RemoveTemps(std::move(pattern), stale);
  (void)impl.MarkSwept(found.info);
  return entries;
}

void WindowsFileSystem::Impl::RemoveTemps(std::wstring folder,
                                          const std::vector<std::wstring>& names) {
  if (folder.back() != L'\\') folder.push_back(L'\\');
  const std::size_t folder_size = folder.size();
  for (const std::wstring& temp : names) {
    folder.resize(folder_size);
    folder.append(temp);
    (void)calls.Delete(folder.c_str());
  }
}

void WindowsFileSystem::Impl::SweepStaleTemps(const Place& place) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!calls.FileInformation(place.folder.get(), &info) || !MarkSwept(info)) return;
  std::wstring pattern = place.folder_path;
  if (pattern.back() != L'\\') pattern.push_back(L'\\');
  pattern.push_back(L'*');
  WIN32_FIND_DATAW data{};
  const HANDLE find = calls.FindFirst(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  std::vector<std::wstring> stale;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && IsStaleTempName(data.cFileName))
      stale.emplace_back(data.cFileName);
  } while (calls.FindNext(find, &data));
  calls.FindEnd(find);
  RemoveTemps(place.folder_path, stale);
}

Status WindowsFileSystem::DeleteFile(std::string_view path) {
  Impl::Place place(impl_->calls);
  if (Status s = impl_->LocateTarget(path, place); !s.ok()) return s;
  if (!place.exists) return Error::NotFound;
  if (Status s = Impl::CheckReplaceable(place.info); !s.ok()) return s;
  if (!impl_->calls.Delete(place.path.c_str())) return ErrorFromWin32(GetLastError());
  return {};
}

Result<std::uint64_t> WindowsFileSystem::FreeBytes(std::string_view root) {
  Drive* drive = nullptr;
  if (Status s = impl_->paths.ToNative(root, impl_->native, drive); !s.ok()) return s.error();
  if (impl_->paths.IsGone(*drive)) return Error::DriveGone;
  ULARGE_INTEGER free{};
  if (!impl_->calls.FreeSpace(drive->plain_root.c_str(), &free))
    return ErrorFromWin32(GetLastError());
  return static_cast<std::uint64_t>(free.QuadPart);
}

// Every file written was flushed to its medium before it took its name, and
// its move written through: what a command wrote is durable already.
// Flushing a whole volume would need administrator rights.
Status WindowsFileSystem::Flush(std::string_view path) {
  impl_->swept_folders.clear();  // the command ends: the next one sweeps again
  Drive* drive = nullptr;
  if (Status s = impl_->paths.ToNative(path, impl_->native, drive); !s.ok()) return s;
  if (impl_->paths.IsGone(*drive)) return Error::DriveGone;
  return {};
}

}  // namespace twindir::platform

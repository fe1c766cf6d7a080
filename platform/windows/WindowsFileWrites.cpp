// Reading and writing whole files, and the copy that never destroys data.
#include <cstdlib>

#include "platform/windows/TempFile.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsFileSystemImpl.h"

namespace twindir::platform {

namespace {

constexpr FileTime kUnitsPerSecond = 10'000'000;
// The coarsest time steps that file systems in use keep (FAT: 2 s).
constexpr FileTime kCoarsestStep = 2 * kUnitsPerSecond;

// The file has not been written to since first was taken.
bool Unchanged(const BY_HANDLE_FILE_INFORMATION& first, const BY_HANDLE_FILE_INFORMATION& now) {
  return first.nFileIndexHigh == now.nFileIndexHigh && first.nFileIndexLow == now.nFileIndexLow &&
         SizeOf(first) == SizeOf(now) &&
         FileTimeOf(first.ftLastWriteTime) == FileTimeOf(now.ftLastWriteTime);
}

bool SameFile(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
  return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
         a.nFileIndexLow == b.nFileIndexLow;
}

// Sets the last-write time of the file at path (its attributes alone are
// opened, which no other program's sharing forbids).
bool SetTimeOf(Win32Calls& calls, const std::wstring& path, FileTime time) {
  UniqueHandle file(calls, calls.Open(path.c_str(), FILE_WRITE_ATTRIBUTES, kShareAll, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT));
  const FILETIME filetime = ToFiletime(time);
  return file.valid() && calls.SetBasicInfo(file.get(), &filetime, 0);
}

// Makes the target's stored time one that the next comparison finds equal
// to the source's, where the target's file system did not store the
// source's time as given.
//
// A file system with coarser times than the source's (FAT keeps 2 s, which
// Windows rounds up; exFAT 10 ms) stores another time, and an exact
// comparison would copy the pair again at every run. The source, unchanged
// since the copy, is then given the target's stored time, so the pair
// compares equal at once and the contents are never copied back. Where the
// source's time cannot be set (a read-only medium), the target is set to
// the source's time rounded up to 2 s, which every such file system holds
// exactly: the pair then copies back once and compares equal from then on.
void SettleTargetTime(Win32Calls& calls, HANDLE source, const BY_HANDLE_FILE_INFORMATION& copied,
                      const std::wstring& source_path, const std::wstring& target_path) {
  UniqueHandle target(calls, calls.Open(target_path.c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT));
  BY_HANDLE_FILE_INFORMATION stored{};
  if (!target.valid() || !calls.FileInformation(target.get(), &stored)) return;
  target.Reset(INVALID_HANDLE_VALUE);
  const FileTime source_time = FileTimeOf(copied.ftLastWriteTime);
  const FileTime stored_time = FileTimeOf(stored.ftLastWriteTime);
  if (stored_time == source_time || std::llabs(stored_time - source_time) > kCoarsestStep) return;
  BY_HANDLE_FILE_INFORMATION now{};
  if (!calls.FileInformation(source, &now) || !Unchanged(copied, now))
    return;  // written since: it is newer anyway
  if (SetTimeOf(calls, source_path, stored_time)) return;
  FileTime rounded_up = source_time + kCoarsestStep - 1;
  rounded_up -= rounded_up % kCoarsestStep;
  (void)SetTimeOf(calls, target_path, rounded_up);
}

// The target may be replaced now: no other program holds it open for
// writing or keeps others from reading it (the open that shares reading
// alone fails: InUse), and it is still the file found when the copy
// started, with the same size and last-write time. A save, replacement or
// removal made meanwhile is kept: Changed.
Status CheckTargetAsFound(Win32Calls& calls, WindowsPaths& paths, Drive& drive,
                          const std::wstring& path, const BY_HANDLE_FILE_INFORMATION& found) {
  UniqueHandle file(calls, calls.Open(path.c_str(), GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) return Error::InUse;
    const Error failed = paths.OpenFailed(drive, error);
    return failed == Error::NotFound ? Error::Changed : failed;
  }
  BY_HANDLE_FILE_INFORMATION now{};
  if (!calls.FileInformation(file.get(), &now)) return ErrorFromWin32(GetLastError());
  if (!SameFile(found, now) || !Unchanged(found, now)) return Error::Changed;
  return {};
}

// The attributes that a replaced file keeps of its own.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The attributes of a written file: a replaced file keeps its own (target
// holds them), a new one takes the source's read-only attribute alone (as
// the system's own copy does; hidden or system would hide it from the next
// listing). Either is marked for backup programs as changed, as the system
// marks every file written.
DWORD AttributesOfWritten(bool replaced, DWORD target, DWORD source) {
  return (replaced ? target & kKeptAttributes : source & FILE_ATTRIBUTE_READONLY) |
         FILE_ATTRIBUTE_ARCHIVE;
}

// Whether two different native spellings have one code page 932 form.
bool SameForm(std::wstring_view a, std::wstring_view b) {
  if (a == b) return false;
  std::string a_form;
  std::string b_form;
  NameForm kind = NameForm::None;
  return AppendWideNameForm(a, a_form, kind) && AppendWideNameForm(b, b_form, kind) &&
         a_form == b_form;
}

}  // namespace

Status WindowsFileSystem::CopyFile(std::string_view source, std::string_view target) {
  Impl& impl = *impl_;
  Impl::Found from(impl.calls);
  if (Status s = impl.OpenForReading(source, Contents::Touched, from); !s.ok()) return s;
  const std::wstring source_path = impl.native;
  const std::wstring& source_final = impl.paths.final_path();
  const std::wstring source_name = source_final.substr(source_final.rfind(L'\\') + 1);

  Impl::Place place(impl.calls);
  if (Status s = impl.LocateTarget(target, place); !s.ok()) return s;
  impl.SweepStaleTemps(place);
  if (place.exists) {
    if (!IsRegularFile(place.info)) return Error::NotAFile;
    if (SameFile(place.info, from.info)) return Error::SameFile;
    if (Status s = Impl::CheckReplaceable(place.info); !s.ok()) return s;
    // A target in use is left alone before a byte is copied.
    if (Status s = CheckTargetAsFound(impl.calls, impl.paths, *place.drive, place.path, place.info);
        !s.ok())
      return s;
  } else {
    // A new file takes the source's own spelling where the target's name is
    // its form, so that a name keeps its code points through the medium.
    const std::size_t name_start = place.path.rfind(L'\\') + 1;
    if (SameForm(source_name, std::wstring_view(place.path).substr(name_start))) {
      place.path.resize(name_start);
      place.path.append(source_name);
    }
  }

  TempFile temp(impl.calls, place.folder_path);
  if (!temp.status().ok()) return temp.status();
  if (impl.copy_buffer.empty()) impl.copy_buffer.resize(1 << 20);
  std::uint64_t copied = 0;
  for (;;) {
    DWORD got = 0;
    if (!impl.calls.Read(from.handle.get(), impl.copy_buffer.data(),
                         static_cast<DWORD>(impl.copy_buffer.size()), &got)) {
      return ErrorFromWin32(GetLastError());
    }
    if (got == 0) break;
    if (Status s =
            WriteAll(impl.calls, temp.handle(), std::string_view(impl.copy_buffer.data(), got));
        !s.ok()) {
      return s;
    }
    copied += got;
  }
  BY_HANDLE_FILE_INFORMATION after{};
  if (!impl.calls.FileInformation(from.handle.get(), &after)) return ErrorFromWin32(GetLastError());
  if (!Unchanged(from.info, after) || copied != SizeOf(from.info)) {
    return Error::Io;  // written to while being copied: the copy would be neither the old nor the
                       // new file
  }
  // The data reaches the medium before the move can: a medium pulled at any
  // moment leaves the old file or the whole new one.
  if (Status s = temp.Finish(&from.info.ftLastWriteTime,
                             AttributesOfWritten(place.exists, place.info.dwFileAttributes,
                                                 from.info.dwFileAttributes));
      !s.ok())
    return s;
  // A target saved, replaced or removed since it was found is kept. A new
  // target takes its name only where nothing has taken it meanwhile.
  if (place.exists) {
    if (Status s = CheckTargetAsFound(impl.calls, impl.paths, *place.drive, place.path, place.info);
        !s.ok())
      return s;
  }
  const Status moved = temp.CommitAs(
      place.path, place.exists ? TempFile::Replace::Existing : TempFile::Replace::Nothing);
  if (moved.error() == Error::AlreadyExists) return Error::Changed;
  if (!moved.ok()) return moved;
  SettleTargetTime(impl.calls, from.handle.get(), from.info, source_path, place.path);
  return {};
}

Result<std::string> WindowsFileSystem::ReadWholeFile(std::string_view path) {
  Impl& impl = *impl_;
  Impl::Found found(impl.calls);
  if (Status s = impl.OpenForReading(path, Contents::Touched, found); !s.ok()) return s.error();
  std::string contents;
  contents.resize(SizeOf(found.info) + 1);  // one more, to see the end in one pass
  std::size_t size = 0;
  for (;;) {
    if (size == contents.size()) contents.resize(contents.size() * 2);
    DWORD got = 0;
    const auto wanted = static_cast<DWORD>(std::min<std::size_t>(contents.size() - size, 1u << 30));
    if (!impl.calls.Read(found.handle.get(), contents.data() + size, wanted, &got))
      return ErrorFromWin32(GetLastError());
    if (got == 0) break;
    size += got;
  }
  contents.resize(size);
  return contents;
}

// The new contents reach the medium before they replace the old ones, and
// the move is written through: a crash leaves one whole file or the other.
Status WindowsFileSystem::WriteWholeFile(std::string_view path, std::string_view bytes) {
  Impl& impl = *impl_;
  Impl::Place place(impl.calls);
  if (Status s = impl.LocateTarget(path, place); !s.ok()) return s;
  if (place.exists) {
    if (Status s = Impl::CheckReplaceable(place.info); !s.ok()) return s;
  }
  TempFile temp(impl.calls, place.folder_path);
  if (!temp.status().ok()) return temp.status();
  if (Status s = WriteAll(impl.calls, temp.handle(), bytes); !s.ok()) return s;
  if (Status s =
          temp.Finish(nullptr, AttributesOfWritten(place.exists, place.info.dwFileAttributes, 0));
      !s.ok())
    return s;
  return temp.CommitAs(place.path, TempFile::Replace::Existing);
}

}  // namespace twindir::platform

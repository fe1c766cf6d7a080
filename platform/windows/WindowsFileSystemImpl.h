#pragma once
// The state and the shared steps of WindowsFileSystem, for its source files.

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/windows/NativeNameWin32.h"
#include "platform/windows/UniqueHandle.h"
#include "platform/windows/WindowsFileSystem.h"
#include "platform/windows/WindowsPaths.h"

namespace twindir::platform {

// Looks at a file or folder without reading it and without keeping anybody
// else from anything.
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

[[nodiscard]] inline bool IsDirectory(const BY_HANDLE_FILE_INFORMATION& info) {
  return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

// A file with contents of its own: no folder, link, junction or device.
[[nodiscard]] inline bool IsRegularFile(const BY_HANDLE_FILE_INFORMATION& info) {
  return (info.dwFileAttributes &
          (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) == 0;
}

[[nodiscard]] inline FileTime FileTimeOf(const FILETIME& time) {
  return static_cast<FileTime>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) |
                               time.dwLowDateTime);
}

[[nodiscard]] inline FILETIME ToFiletime(FileTime time) {
  const auto bits = static_cast<std::uint64_t>(time);
  return {static_cast<DWORD>(bits & 0xFFFFFFFF), static_cast<DWORD>(bits >> 32)};
}

[[nodiscard]] inline std::uint64_t SizeOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
}

struct WindowsFileSystem::Impl {
  Impl(const DriveMap& map, std::string current, Win32Calls& win32)
      : calls(win32), paths(map, win32), current_directory(std::move(current)) {}

  Win32Calls& calls;
  WindowsPaths paths;
  std::string current_directory;
  std::wstring native;  // the path of the call, reused
  std::vector<char> copy_buffer;
  // The folders listed or written into since the last flush (the end of a
  // command), by volume serial number and file index, each swept of stale
  // temporary files once.
  std::set<std::pair<DWORD, std::uint64_t>> swept_folders;

  // Records the folder of info as swept in this command: false where it
  // was already.
  bool MarkSwept(const BY_HANDLE_FILE_INFORMATION& info) {
    const std::uint64_t index =
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return swept_folders.emplace(info.dwVolumeSerialNumber, index).second;
  }

  // Removes the temporary files named in the native folder path that
  // IsStaleTempName found stale.
  void RemoveTemps(std::wstring folder, const std::vector<std::wstring>& names);

  // An existing file or folder, open.
  struct Found {
    explicit Found(Win32Calls& win32) : handle(win32) {}
    UniqueHandle handle;
    BY_HANDLE_FILE_INFORMATION info{};
    Drive* drive = nullptr;
  };

  // Opens what the native path on found.drive names, as CreateFileW opens it
  // with access, share and flags, and checks it (WindowsPaths::CheckOpened).
  // A path the system does not find is looked for by the forms of its
  // names, and rewritten to the names found.
  Status OpenNative(std::wstring& path, DWORD access, DWORD share, DWORD flags, Contents contents,
                    Found& found) {
    found.handle.Reset(calls.Open(path.c_str(), access, share, OPEN_EXISTING, flags));
    if (!found.handle.valid()) {
      const DWORD error = GetLastError();
      if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND)
        return paths.OpenFailed(*found.drive, error);
      std::wstring spelled = path;
      const Status looked = paths.FindByForm(*found.drive, spelled);
      if (looked.error() == Error::Ambiguous) return looked;
      if (!looked.ok() || spelled == path) return paths.OpenFailed(*found.drive, error);
      path.swap(spelled);
      found.handle.Reset(calls.Open(path.c_str(), access, share, OPEN_EXISTING, flags));
      if (!found.handle.valid()) return paths.OpenFailed(*found.drive, GetLastError());
    }
    if (!calls.FileInformation(found.handle.get(), &found.info))
      return ErrorFromWin32(GetLastError());
    return paths.CheckOpened(*found.drive, found.handle.get(), found.info, path, contents);
  }

  // Looks at an existing path, links followed or not.
  enum class Links { Follow, DoNotFollow };
  Status Look(std::string_view path, Links links, Found& found) {
    if (Status s = paths.ToNative(path, native, found.drive); !s.ok()) return s;
    const DWORD flags = FILE_FLAG_BACKUP_SEMANTICS |
                        (links == Links::DoNotFollow ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
    return OpenNative(native, FILE_READ_ATTRIBUTES, kShareAll, flags, Contents::NotTouched, found);
  }

  // Opens an existing regular file for reading, sharing it for reading
  // alone: a file that another program holds open for writing is refused
  // (AccessDenied), as one that is being written is no copy of anything.
  // A link is not followed.
  Status OpenForReading(std::string_view path, Contents contents, Found& found) {
    if (Status s = paths.ToNative(path, native, found.drive); !s.ok()) return s;
    const Status opened =
        OpenNative(native, GENERIC_READ, FILE_SHARE_READ,
                   FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, contents, found);
    if (opened.ok()) return IsRegularFile(found.info) ? Status() : Error::NotAFile;
    // A folder cannot be opened so: it is no file rather than a denied one.
    if (opened.error() == Error::AccessDenied && !found.handle.valid()) {
      Found look(calls);
      look.drive = found.drive;
      if (OpenNative(native, FILE_READ_ATTRIBUTES, kShareAll,
                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                     Contents::NotTouched, look)
              .ok() &&
          !IsRegularFile(look.info)) {
        return Error::NotAFile;
      }
    }
    return opened;
  }

  // The place of a file about to be written or deleted.
  struct Place {
    explicit Place(Win32Calls& win32) : folder(win32) {}
    // Held open without delete sharing: nobody renames or removes the
    // folder (or a folder above it) while the file is written in it.
    UniqueHandle folder;
    std::wstring folder_path;  // native
    std::wstring path;         // native; the name as the disk spells it where the file exists
    Drive* drive = nullptr;
    bool exists = false;
    BY_HANDLE_FILE_INFORMATION info{};  // the file's, when it exists (links not followed)
  };

  // Finds the place of a file about to be written: its folder must exist
  // under the drive's root, the file may not. Nothing is written on a gone
  // drive.
  Status LocateTarget(std::string_view path, Place& place) {
    if (Status s = paths.ToNative(path, place.path, place.drive); !s.ok()) return s;
    Drive& drive = *place.drive;
    if (paths.IsGone(drive)) return Error::DriveGone;
    if (place.path.size() <= drive.root.size()) return Error::BadPath;  // a drive root is no file
    place.folder_path.assign(place.path, 0, std::max(place.path.rfind(L'\\'), drive.root.size()));
    place.folder.Reset(calls.Open(place.folder_path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS));
    if (!place.folder.valid()) {
      const DWORD error = GetLastError();
      std::wstring spelled = place.folder_path;
      if (error != ERROR_PATH_NOT_FOUND && error != ERROR_FILE_NOT_FOUND) {
        return paths.OpenFailed(drive, error);
      }
      if (Status s = paths.FindByForm(drive, spelled); !s.ok() || spelled == place.folder_path)
        return s.error() == Error::Ambiguous ? s : paths.OpenFailed(drive, error);
      place.path.replace(0, place.folder_path.size(), spelled);
      place.folder_path.swap(spelled);
      place.folder.Reset(calls.Open(place.folder_path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS));
      if (!place.folder.valid()) return paths.OpenFailed(drive, GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION folder_info{};
    if (!calls.FileInformation(place.folder.get(), &folder_info))
      return ErrorFromWin32(GetLastError());
    if (!IsDirectory(folder_info)) return Error::NotADirectory;
    if (Status s = paths.CheckOpened(drive, place.folder.get(), folder_info, place.folder_path,
                                     Contents::Touched);
        !s.ok()) {
      return s;
    }
    Found file(calls);
    file.drive = &drive;
    const Status looked = OpenNative(place.path, FILE_READ_ATTRIBUTES, kShareAll,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT,
                                     Contents::NotTouched, file);
    if (!looked.ok()) {
      // Missing is fine; a name the system matched ambiguously is not.
      return looked.error() == Error::NotFound && !file.handle.valid() ? Status() : looked;
    }
    place.exists = true;
    place.info = file.info;
    // The name as the disk spells it, where the system matched it in
    // another case (not where a link led to another name).
    const std::wstring& found = paths.final_path();
    const std::wstring_view found_name = std::wstring_view(found).substr(found.rfind(L'\\') + 1);
    const std::size_t name_start = place.path.rfind(L'\\') + 1;
    if (WideCaselessEqual(std::wstring_view(place.path).substr(name_start), found_name)) {
      place.path.resize(name_start);
      place.path.append(found_name);
    }
    return {};
  }

  // Removes the temporary files that ended runs left in place's folder (a
  // run killed or a medium pulled during a copy), once a command: the
  // update run never lists a hard-disk folder, so a copy into it is where
  // they are seen. Nothing here can fail the copy.
  void SweepStaleTemps(const Place& place);

  // Whether the existing file of place may be replaced or deleted: a
  // regular file (never a link or junction, which would be written
  // through) that is not read-only.
  static Status CheckReplaceable(const BY_HANDLE_FILE_INFORMATION& info) {
    if (!IsRegularFile(info)) return Error::NotAFile;
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return Error::AccessDenied;
    return {};
  }
};

}  // namespace twindir::platform

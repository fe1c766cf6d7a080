// The start-up place of a Windows process: its current directory, the
// user's documents folder, and the Win32 file services.

#include "platform/StartPlace.h"

#include "platform/windows/WinApi.h"
// After windows.h:
#include <shlobj.h>

#include "platform/windows/WideText.h"
#include "platform/windows/WindowsFileSystem.h"

namespace twindir::platform {

namespace {

// The user's documents folder, or empty when the system names none.
std::string DocumentsFolder() {
  wchar_t* path = nullptr;
  std::string folder;
  if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Documents, 0, nullptr, &path)))
    folder = Utf8FromWide(path);
  CoTaskMemFree(path);
  return folder;
}

}  // namespace

std::string NativeCurrentDirectory() {
  std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
  const DWORD length = GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
  directory.resize(length < directory.size() ? length : 0);
  return Utf8FromWide(directory);
}

DriveMap UserDriveMap(const std::string& native_start_directory) {
  return DriveMap::ForUser(DocumentsFolder(), native_start_directory);
}

std::string UserFolder(const DriveMap& drives) { return drives.UserFolder(DocumentsFolder()); }

// A drive without a medium answers at once instead of asking the user to
// insert one: the program decides what a missing medium means.
std::unique_ptr<FileSystem> OpenFileSystem(DriveMap drives, std::string current_directory) {
  SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  return std::make_unique<WindowsFileSystem>(std::move(drives), std::move(current_directory));
}

}  // namespace twindir::platform

#include "platform/windows/Win32Calls.h"

namespace twindir::platform {

HANDLE Win32Calls::Open(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                        DWORD flags) {
  return ::CreateFileW(path, access, share, nullptr, disposition, flags, nullptr);
}

BOOL Win32Calls::Close(HANDLE handle) { return ::CloseHandle(handle); }

BOOL Win32Calls::Read(HANDLE file, void* buffer, DWORD size, DWORD* read) {
  return ::ReadFile(file, buffer, size, read, nullptr);
}

BOOL Win32Calls::Write(HANDLE file, const void* buffer, DWORD size, DWORD* written) {
  return ::WriteFile(file, buffer, size, written, nullptr);
}

BOOL Win32Calls::FileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION* info) {
  return ::GetFileInformationByHandle(file, info);
}

DWORD Win32Calls::FinalPath(HANDLE file, wchar_t* path, DWORD size) {
  return ::GetFinalPathNameByHandleW(file, path, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
}

BOOL Win32Calls::SetBasicInfo(HANDLE file, const FILETIME* last_write, DWORD attributes) {
  FILE_BASIC_INFO info{};  // zero times stay as they are
  if (last_write) {
    info.LastWriteTime.LowPart = last_write->dwLowDateTime;
    info.LastWriteTime.HighPart = static_cast<LONG>(last_write->dwHighDateTime);
  }
  info.FileAttributes = attributes;
  return ::SetFileInformationByHandle(file, FileBasicInfo, &info, sizeof info);
}

BOOL Win32Calls::Flush(HANDLE file) { return ::FlushFileBuffers(file); }

BOOL Win32Calls::Move(const wchar_t* from, const wchar_t* to, DWORD flags) {
  return ::MoveFileExW(from, to, flags);
}

BOOL Win32Calls::Delete(const wchar_t* path) { return ::DeleteFileW(path); }

BOOL Win32Calls::MakeDirectory(const wchar_t* path) { return ::CreateDirectoryW(path, nullptr); }

HANDLE Win32Calls::FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW* data) {
  return ::FindFirstFileExW(pattern, FindExInfoBasic, data, FindExSearchNameMatch, nullptr,
                            FIND_FIRST_EX_LARGE_FETCH);
}

BOOL Win32Calls::FindNext(HANDLE find, WIN32_FIND_DATAW* data) {
  return ::FindNextFileW(find, data);
}

BOOL Win32Calls::FindEnd(HANDLE find) { return ::FindClose(find); }

BOOL Win32Calls::FreeSpace(const wchar_t* root, ULARGE_INTEGER* free_to_caller) {
  return ::GetDiskFreeSpaceExW(root, free_to_caller, nullptr, nullptr);
}

Win32Calls& Win32Calls::System() {
  static Win32Calls system;
  return system;
}

}  // namespace twindir::platform

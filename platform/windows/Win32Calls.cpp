#include "platform/windows/Win32Calls.h"

#include <winternl.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

// The name of the file object in drive form, where the system names it so
// (`\??\C:\...`, as Wine does); 0 with ERROR_MORE_DATA otherwise. The
// native call is looked up at run time in ntdll, which every process has
// loaded: the program imports nothing from it.
DWORD ObjectPath(HANDLE file, wchar_t* path, DWORD size) {
  using QueryObject = NTSTATUS(NTAPI*)(HANDLE, OBJECT_INFORMATION_CLASS, PVOID, ULONG, PULONG);
  using StatusToError = ULONG(NTAPI*)(NTSTATUS);
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  const auto query_object = reinterpret_cast<QueryObject>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQueryObject")));
  const auto status_to_error = reinterpret_cast<StatusToError>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlNtStatusToDosError")));
  // When either export is missing, the same ERROR_MORE_DATA the first call gave is reported, so
  // the caller sees no new kind of failure.
  if (!query_object || !status_to_error) {
    SetLastError(ERROR_MORE_DATA);
    return 0;
  }
  // This is more room than any UNICODE_STRING can fill, because its Length counts bytes in 16
  // bits, so the query never fails for lack of space.
  std::vector<char> buffer(sizeof(OBJECT_NAME_INFORMATION) + 65536 * sizeof(wchar_t));
  ULONG returned = 0;
  const NTSTATUS status = query_object(file, ObjectNameInformation, buffer.data(),
                                       static_cast<ULONG>(buffer.size()), &returned);
  // A negative NTSTATUS is a failure; it is turned into the matching Win32 code for GetLastError.
  if (status < 0) {
    SetLastError(status_to_error(status));
    return 0;
  }
  const auto* info = reinterpret_cast<const OBJECT_NAME_INFORMATION*>(buffer.data());
  // Name.Length counts bytes, not characters.
  const std::wstring_view name(info->Name.Buffer, info->Name.Length / sizeof(wchar_t));
  constexpr std::wstring_view kNtDrivePrefix = L"\\??\\";
  if (!name.starts_with(kNtDrivePrefix) || name.size() < 6 || name[5] != L':') {
    SetLastError(ERROR_MORE_DATA);
    return 0;
  }
  const std::wstring drive_form = L"\\\\?\\" + std::wstring(name.substr(kNtDrivePrefix.size()));
  // This mirrors GetFinalPathNameByHandleW. A buffer too small returns the size needed with the
  // terminator, so 8 characters into size 8 returns 9. Success returns the length without it.
  if (drive_form.size() >= size) return static_cast<DWORD>(drive_form.size() + 1);
  std::copy(drive_form.begin(), drive_form.end(), path);
  path[drive_form.size()] = L'\0';
  return static_cast<DWORD>(drive_form.size());
}

}  // namespace

// Wine answers ERROR_MORE_DATA for every path longer than 260 characters,
// however large the buffer (it asks for the object's name with a buffer of
// that size); the object's name itself is the path.
DWORD Win32Calls::FinalPath(HANDLE file, wchar_t* path, DWORD size) {
  const DWORD length =
      ::GetFinalPathNameByHandleW(file, path, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  // Success, or a too-small buffer with its needed size, returns as is; only a zero with
  // ERROR_MORE_DATA tries the object name.
  if (length != 0 || GetLastError() != ERROR_MORE_DATA) return length;
  return ObjectPath(file, path, size);
}

BOOL Win32Calls::SetBasicInfo(HANDLE file, const FILETIME* last_write, DWORD attributes) {
  FILE_BASIC_INFO info{};  // zero times stay as they are
  if (last_write) {
    // The FILETIME halves go into a LARGE_INTEGER, whose HighPart is signed.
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
  // FindExInfoBasic leaves the short 8.3 name empty.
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
  // This is built on the first call, with initialization that C++ makes thread-safe, and lives
  // until the program exits.
  static Win32Calls system;
  return system;
}

}  // namespace twindir::platform

// File times through the Win32 calls, which keep them as FILETIME: the
// standard library of the Windows build keeps whole seconds alone.

#include "platform/NativeFileTime.h"

#include "platform/windows/WinApi.h"

namespace twindir::platform {

namespace {

std::error_code LastError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

}  // namespace

// On failure error is set and 0 returned; on success the two 32-bit halves of the last-write
// FILETIME are joined, high half first, into one 100-nanosecond count.
FileTime NativeLastWriteTime(const std::filesystem::path& path, std::error_code& error) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    error = LastError();
    return 0;
  }
  error.clear();
  return static_cast<FileTime>(
      (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
      data.ftLastWriteTime.dwLowDateTime);
}

std::error_code SetNativeLastWriteTime(const std::filesystem::path& path, FileTime time) {
  // Only the right to change attributes is asked, with every sharing mode, so a file open
  // elsewhere can still be stamped; FILE_FLAG_BACKUP_SEMANTICS lets the same call open a folder.
  const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return LastError();
  const auto bits = static_cast<std::uint64_t>(time);
  const FILETIME last_write{static_cast<DWORD>(bits & 0xFFFFFFFF), static_cast<DWORD>(bits >> 32)};
  // Null creation and access times leave those two unchanged.
  const bool set = SetFileTime(file, nullptr, nullptr, &last_write);
  const std::error_code error = set ? std::error_code() : LastError();
  CloseHandle(file);
  return error;
}

}  // namespace twindir::platform

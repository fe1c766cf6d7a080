/*
 * Gives tests a native view of temporary drives: the UTF-16 native path of a drive path, a file
 * handle held open as another program would hold it, and files or folders made beside a name that
 * differs only in letter case. The case twins go through Wine's Unix name space. Both twin makers
 * return false wherever Wine's name lookup is absent.
 */
#include "tests/win32/NativeFiles.h"

#include <stdexcept>

#include "platform/Utf8Paths.h"

namespace twindir::test_support {

namespace {

// Wine's Unix file name of a native path, as a path of its Unix name space
// (`\\?\unix\tmp\x`), or empty where Windows has no such names.
std::wstring UnixNameSpacePath(const std::wstring& native) {
  using UnixFileName = char* (*)(const wchar_t*);
  // The export is looked up at run time, so the same binary runs on Windows itself, where it is
  // absent and the pointer is null.
  const auto unix_file_name = reinterpret_cast<UnixFileName>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
  if (!unix_file_name) return {};
  const std::size_t slash = native.rfind(L'\\');
  // Only the folder is translated. The file's own name is appended as given, so no case-blind
  // lookup can resolve it to an existing twin.
  char* folder = unix_file_name(native.substr(0, slash).c_str());
  if (!folder) return {};
  const std::wstring wide_folder = platform::PathFromUtf8(folder).wstring();
  // The returned buffer is on the process heap and is freed once it has been converted to UTF-16.
  HeapFree(GetProcessHeap(), 0, folder);
  std::wstring path = L"\\\\?\\unix" + wide_folder + native.substr(slash);
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  return path;
}

}  // namespace

std::wstring WidePath(const TempDrives& drives, std::string_view path) {
  return platform::PathFromUtf8(drives.Native(path)).wstring();
}

HeldFile::HeldFile(const TempDrives& drives, std::string_view path, DWORD access, DWORD share)
    : handle_(CreateFileW(WidePath(drives, path).c_str(), access, share, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {
  // Throws rather than leave a test thinking it holds a file it never opened. OPEN_EXISTING means
  // holding never creates the file.
  if (!valid()) throw std::runtime_error("cannot hold " + std::string(path));
}

HeldFile::~HeldFile() { CloseHandle(handle_); }

bool WriteCaseTwin(const TempDrives& drives, std::string_view path, std::string_view contents) {
  const std::wstring twin = UnixNameSpacePath(WidePath(drives, path));
  if (twin.empty()) return false;
  // CREATE_NEW fails if a file of exactly that name is already there, and then the result is
  // false.
  const HANDLE file = CreateFileW(twin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // True only when WriteFile succeeds and every byte was written. The handle is closed either way.
  const bool wrote =
      WriteFile(file, contents.data(), static_cast<DWORD>(contents.size()), &written, nullptr) &&
      written == contents.size();
  CloseHandle(file);
  return wrote;
}

bool MakeCaseTwinFolder(const TempDrives& drives, std::string_view path) {
  const std::wstring twin = UnixNameSpacePath(WidePath(drives, path));
  // The short-circuit means CreateDirectoryW is never called with an empty path.
  return !twin.empty() && CreateDirectoryW(twin.c_str(), nullptr);
}

}  // namespace twindir::test_support

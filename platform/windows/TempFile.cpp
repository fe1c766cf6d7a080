/*
 * Creates a hidden temporary file in a folder under a per-process name, which the caller writes,
 * stamps with Finish and moves to its target with CommitAs. Until CommitAs succeeds, the
 * destructor closes the handle and deletes the file, first clearing a read-only attribute that
 * Finish set. IsStaleTempName reads the same name pattern back.
 */
#include "platform/windows/TempFile.h"

#include <algorithm>
#include <atomic>
#include <cwchar>

#include "platform/windows/WinApi.h"
#include "platform/windows/WindowsPaths.h"

namespace twindir::platform {

namespace {

std::atomic<unsigned> temp_serial{0};

bool IsRunning(DWORD process_id) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  // ERROR_INVALID_PARAMETER means no process has that id; any other failure, such as a denied
  // access, counts as running.
  if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;  // no such process
  DWORD exit_code = 0;
  // A process whose exit code cannot be read is also taken as running, so its file is kept.
  const bool running = !GetExitCodeProcess(process, &exit_code) || exit_code == STILL_ACTIVE;
  CloseHandle(process);
  return running;
}

}  // namespace

std::wstring NextTempName() {
  wchar_t name[64];
  std::swprintf(name, 64, L".twindir-%lu-%u.tmp", GetCurrentProcessId(), temp_serial++);
  return name;
}

TempFile::TempFile(Win32Calls& calls, const std::wstring& folder) : calls_(calls), file_(calls) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = folder;
    if (path_.back() != L'\\') path_.push_back(L'\\');
    path_.append(NextTempName());
    // Share mode 0 keeps others out while the handle is held; ERROR_FILE_EXISTS from CREATE_NEW
    // means the name is taken, and the next serial is tried.
    file_.Reset(calls_.Open(path_.c_str(), GENERIC_WRITE, 0, CREATE_NEW,
                            FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_SEQUENTIAL_SCAN));
    if (file_.valid() || GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (!file_.valid()) status_ = ErrorFromWin32(GetLastError());
}

// A read-only file cannot be deleted: its attribute goes first.
TempFile::~TempFile() {
  // Closed first: opened with no sharing, the handle would block both the reopen below and the
  // delete.
  file_.Reset(INVALID_HANDLE_VALUE);
  if (!status_.ok() || committed_) return;
  if (read_only_) {
    UniqueHandle file(calls_, calls_.Open(path_.c_str(), FILE_WRITE_ATTRIBUTES, 0, OPEN_EXISTING,
                                          FILE_FLAG_OPEN_REPARSE_POINT));
    if (file.valid()) (void)calls_.SetBasicInfo(file.get(), nullptr, FILE_ATTRIBUTE_NORMAL);
  }
  calls_.Delete(path_.c_str());
}

Status TempFile::Finish(const FILETIME* last_write, DWORD attributes) {
  if (!calls_.SetBasicInfo(file_.get(), last_write, attributes))
    return ErrorFromWin32(GetLastError());
  // Remembered so that the destructor can lift the attribute if the commit never happens.
  read_only_ = (attributes & FILE_ATTRIBUTE_READONLY) != 0;
  if (!calls_.Flush(file_.get())) return ErrorFromWin32(GetLastError());
  if (!file_.Close()) return ErrorFromWin32(GetLastError());
  return {};
}

Status TempFile::CommitAs(const std::wstring& target, Replace replace) {
  const DWORD flags =
      MOVEFILE_WRITE_THROUGH | (replace == Replace::Existing ? MOVEFILE_REPLACE_EXISTING : 0);
  if (!calls_.Move(path_.c_str(), target.c_str(), flags)) return ErrorFromWin32(GetLastError());
  committed_ = true;
  return {};
}

Status WriteAll(Win32Calls& calls, HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    // Chunks of at most 1 GiB fit the DWORD length that the write takes.
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    DWORD written = 0;
    if (!calls.Write(file, bytes.data(), chunk, &written)) return ErrorFromWin32(GetLastError());
    if (written == 0) return Error::Io;
    bytes.remove_prefix(written);
  }
  return {};
}

bool IsStaleTempName(std::wstring_view name) {
  if (!name.starts_with(L".twindir-")) return false;  // every listed name comes here
  unsigned long process_id = 0;
  unsigned serial = 0;
  int length = 0;
  const std::wstring text(name);
  if (std::swscanf(text.c_str(), L".twindir-%lu-%u.tmp%n", &process_id, &serial, &length) != 2 ||
      length != static_cast<int>(text.size()) || process_id == 0) {
    return false;
  }
  if (process_id == GetCurrentProcessId()) return true;
  return !IsRunning(static_cast<DWORD>(process_id));
}

}  // namespace twindir::platform

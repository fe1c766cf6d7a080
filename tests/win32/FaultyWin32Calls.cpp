/*
 * Wraps every Win32Calls method with a per-kind counter: Fails counts the call, runs an action
 * queued by DoBeforeNth just before it, and reports failure when the count reaches the point
 * FailNth armed. A failing call returns that kind's failure value without reaching Windows, except
 * Close and FindEnd, which still release their handle. FileInformation can report another volume
 * serial, and SetBasicInfo can round times up under one folder. Both kinds of point are set
 * relative to the current count; ResetCounts shifts them to a count of zero, and Heal clears them.
 */
#include "tests/win32/FaultyWin32Calls.h"

#include <cstdint>
#include <utility>

namespace twindir::test_support {

const char* CallName(Call call) {
  // Indexed by the enumerator's value, so the order must follow Call's; for example Call::Flush,
  // value 7, names "Flush".
  static constexpr std::array<const char*, static_cast<std::size_t>(Call::kCount)> kNames = {
      "Open",          "Close",        "Read",     "Write",   "FileInformation",
      "FinalPath",     "SetBasicInfo", "Flush",    "Move",    "Delete",
      "MakeDirectory", "FindFirst",    "FindNext", "FindEnd", "FreeSpace"};
  return kNames[static_cast<std::size_t>(call)];
}

// Relative to calls already made: with count 4 and nth 2, fail_at becomes 6, the second call from
// now. Each kind holds only one pending failure, so a second FailNth replaces the first; nth 0
// never fires, since Fails counts before it compares.
void FaultyWin32Calls::FailNth(Call call, int nth, DWORD error) {
  State& s = states_[static_cast<std::size_t>(call)];
  s.fail_at = s.count + nth;
  s.error = error;
}

void FaultyWin32Calls::DoBeforeNth(Call call, int nth, std::function<void()> action) {
  State& s = states_[static_cast<std::size_t>(call)];
  s.act_at = s.count + nth;
  s.action = std::move(action);
}

// Counts are kept, so later FailNth or DoBeforeNth calls still count from the calls already made.
void FaultyWin32Calls::Heal() {
  for (State& s : states_) {
    s.fail_at = 0;
    s.act_at = 0;
    s.action = nullptr;
  }
}

void FaultyWin32Calls::ResetCounts() {
  for (State& s : states_) {
    // Keeps pending points the same distance away: count 5 and fail_at 7 become count 0 and
    // fail_at 2. Points already reached or passed become 0, never.
    s.fail_at = s.fail_at > s.count ? s.fail_at - s.count : 0;
    s.act_at = s.act_at > s.count ? s.act_at - s.count : 0;
    s.count = 0;
  }
}

bool FaultyWin32Calls::Fails(Call call) {
  State& s = states_[static_cast<std::size_t>(call)];
  // Counting first makes the count 1-based, matching nth; the action runs even when this same call
  // then fails.
  if (++s.count == s.act_at) {
    s.act_at = 0;
    // Both are cleared before the action runs, so an action that itself goes through this seam
    // cannot run again.
    std::exchange(s.action, nullptr)();
  }
  if (s.count != s.fail_at) return false;
  // The platform code reads this error just as it would one from Windows.
  SetLastError(s.error);
  return true;
}

HANDLE FaultyWin32Calls::Open(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
                              DWORD flags) {
  if (Fails(Call::Open)) return INVALID_HANDLE_VALUE;
  return Win32Calls::Open(path, access, share, disposition, flags);
}

// A handle is gone after CloseHandle whatever it answers: the failure is
// reported, the handle closed.
BOOL FaultyWin32Calls::Close(HANDLE handle) {
  // Asked first, and the last error saved, because the real CloseHandle may overwrite it; the
  // handle is closed either way.
  const bool fails = Fails(Call::Close);
  const DWORD error = GetLastError();
  const BOOL closed = Win32Calls::Close(handle);
  if (!fails) return closed;
  SetLastError(error);
  return FALSE;
}

BOOL FaultyWin32Calls::Read(HANDLE file, void* buffer, DWORD size, DWORD* read) {
  if (Fails(Call::Read)) return FALSE;
  return Win32Calls::Read(file, buffer, size, read);
}

BOOL FaultyWin32Calls::Write(HANDLE file, const void* buffer, DWORD size, DWORD* written) {
  if (Fails(Call::Write)) return FALSE;
  return Win32Calls::Write(file, buffer, size, written);
}

BOOL FaultyWin32Calls::FileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION* info) {
  if (Fails(Call::FileInformation)) return FALSE;
  const BOOL got = Win32Calls::FileInformation(file, info);
  // Only a successful answer is altered, so files and folders look as if they were on another
  // medium.
  if (got && volume_) info->dwVolumeSerialNumber = *volume_;
  return got;
}

DWORD FaultyWin32Calls::FinalPath(HANDLE file, wchar_t* path, DWORD size) {
  if (Fails(Call::FinalPath)) return 0;
  return Win32Calls::FinalPath(file, path, size);
}

BOOL FaultyWin32Calls::SetBasicInfo(HANDLE file, const FILETIME* last_write, DWORD attributes) {
  if (Fails(Call::SetBasicInfo)) return FALSE;
  std::wstring path(32768, L'\0');
  path.resize(Win32Calls::FinalPath(file, path.data(), static_cast<DWORD>(path.size())));
  if (!last_write || coarse_step_ == 0 || !path.starts_with(coarse_folder_))
    return Win32Calls::SetBasicInfo(file, last_write, attributes);
  auto time = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(last_write->dwHighDateTime) << 32) | last_write->dwLowDateTime);
  // Rounds up to the step: 127'395'363'091'234'567 with a step of 20'000'000 becomes
  // 127'395'363'100'000'000. Attributes pass through unchanged.
  time = (time + coarse_step_ - 1) / coarse_step_ * coarse_step_;
  const FILETIME coarse{static_cast<DWORD>(time & 0xFFFFFFFF), static_cast<DWORD>(time >> 32)};
  return Win32Calls::SetBasicInfo(file, &coarse, attributes);
}

BOOL FaultyWin32Calls::Flush(HANDLE file) {
  if (Fails(Call::Flush)) return FALSE;
  return Win32Calls::Flush(file);
}

BOOL FaultyWin32Calls::Move(const wchar_t* from, const wchar_t* to, DWORD flags) {
  if (Fails(Call::Move)) return FALSE;
  return Win32Calls::Move(from, to, flags);
}

BOOL FaultyWin32Calls::Delete(const wchar_t* path) {
  if (Fails(Call::Delete)) return FALSE;
  return Win32Calls::Delete(path);
}

BOOL FaultyWin32Calls::MakeDirectory(const wchar_t* path) {
  if (Fails(Call::MakeDirectory)) return FALSE;
  return Win32Calls::MakeDirectory(path);
}

HANDLE FaultyWin32Calls::FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW* data) {
  if (Fails(Call::FindFirst)) return INVALID_HANDLE_VALUE;
  return Win32Calls::FindFirst(pattern, data);
}

BOOL FaultyWin32Calls::FindNext(HANDLE find, WIN32_FIND_DATAW* data) {
  if (Fails(Call::FindNext)) return FALSE;
  return Win32Calls::FindNext(find, data);
}

// Same as Close: the find handle is ended even when failure is reported.
BOOL FaultyWin32Calls::FindEnd(HANDLE find) {
  const bool fails = Fails(Call::FindEnd);
  const DWORD error = GetLastError();
  const BOOL ended = Win32Calls::FindEnd(find);
  if (!fails) return ended;
  SetLastError(error);
  return FALSE;
}

BOOL FaultyWin32Calls::FreeSpace(const wchar_t* root, ULARGE_INTEGER* free_to_caller) {
  if (Fails(Call::FreeSpace)) return FALSE;
  return Win32Calls::FreeSpace(root, free_to_caller);
}

}  // namespace twindir::test_support

#pragma once
// Win32 calls that fail on cue: the nth call of a kind fails with a chosen
// error; all others reach Windows. Counts the calls of each kind, so that a
// test can fail each call a command makes in turn. Can also play a medium
// that Wine's drives are not: another medium in the drive, or one that
// keeps coarse times.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/windows/Win32Calls.h"

namespace twindir::test_support {

enum class Call {
  Open,
  Close,
  Read,
  Write,
  FileInformation,
  FinalPath,
  SetBasicInfo,
  Flush,
  Move,
  Delete,
  MakeDirectory,
  FindFirst,
  FindNext,
  FindEnd,
  FreeSpace,
  kCount
};

const char* CallName(Call call);

class FaultyWin32Calls : public platform::Win32Calls {
 public:
  // The nth call of the kind from now on (1 is the next one) fails with error.
  void FailNth(Call call, int nth, DWORD error);
  // Another program's doing, just before the nth call of the kind from now
  // on reaches Windows (or fails): it happens once.
  void DoBeforeNth(Call call, int nth, std::function<void()> action);
  void Heal();  // no more failures, nothing more done

  // Every file and folder from now on is on the volume of that serial
  // number, as after a change of medium; nullopt: the real one.
  void ReportVolume(std::optional<DWORD> serial) { volume_ = serial; }
  // Times set on files whose final path starts with folder are kept
  // rounded up to a multiple of step (100 ns units), as Windows keeps
  // them on FAT (2 s).
  void KeepCoarseTimes(std::wstring folder, std::int64_t step) {
    coarse_folder_ = std::move(folder);
    coarse_step_ = step;
  }
  [[nodiscard]] int Count(Call call) const { return state(call).count; }
  void ResetCounts();

  HANDLE Open(const wchar_t* path, DWORD access, DWORD share, DWORD disposition,
              DWORD flags) override;
  BOOL Close(HANDLE handle) override;
  BOOL Read(HANDLE file, void* buffer, DWORD size, DWORD* read) override;
  BOOL Write(HANDLE file, const void* buffer, DWORD size, DWORD* written) override;
  BOOL FileInformation(HANDLE file, BY_HANDLE_FILE_INFORMATION* info) override;
  DWORD FinalPath(HANDLE file, wchar_t* path, DWORD size) override;
  BOOL SetBasicInfo(HANDLE file, const FILETIME* last_write, DWORD attributes) override;
  BOOL Flush(HANDLE file) override;
  BOOL Move(const wchar_t* from, const wchar_t* to, DWORD flags) override;
  BOOL Delete(const wchar_t* path) override;
  BOOL MakeDirectory(const wchar_t* path) override;
  HANDLE FindFirst(const wchar_t* pattern, WIN32_FIND_DATAW* data) override;
  BOOL FindNext(HANDLE find, WIN32_FIND_DATAW* data) override;
  BOOL FindEnd(HANDLE find) override;
  BOOL FreeSpace(const wchar_t* root, ULARGE_INTEGER* free_to_caller) override;

 private:
  struct State {
    int count = 0;
    int fail_at = 0;  // the count at which the call fails; 0: never
    DWORD error = 0;
    int act_at = 0;  // the count before which action is done; 0: never
    std::function<void()> action;
  };
  [[nodiscard]] const State& state(Call call) const {
    return states_[static_cast<std::size_t>(call)];
  }
  // Counts the call and does what is due before it; true, with the error
  // set, when this one fails.
  bool Fails(Call call);

  std::array<State, static_cast<std::size_t>(Call::kCount)> states_{};
  std::optional<DWORD> volume_;
  std::wstring coarse_folder_;
  std::int64_t coarse_step_ = 0;
};

}  // namespace twindir::test_support

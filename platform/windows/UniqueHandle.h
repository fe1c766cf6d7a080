#pragma once
// A file or folder handle closed through the calls that opened it.

#include "platform/windows/Win32Calls.h"

namespace twindir::platform {

class UniqueHandle {
 public:
  UniqueHandle(Win32Calls& calls, HANDLE handle) : calls_(calls), handle_(handle) {}
  explicit UniqueHandle(Win32Calls& calls) : UniqueHandle(calls, INVALID_HANDLE_VALUE) {}
  ~UniqueHandle() { Reset(INVALID_HANDLE_VALUE); }
  UniqueHandle(const UniqueHandle&) = delete;
  UniqueHandle& operator=(const UniqueHandle&) = delete;

  [[nodiscard]] HANDLE get() const { return handle_; }
  [[nodiscard]] bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Reset(HANDLE handle) {
    if (valid()) calls_.Close(handle_);
    handle_ = handle;
  }
  // Closes the handle and says whether closing succeeded (a late write
  // error can show here).
  [[nodiscard]] bool Close() {
    const bool closed = calls_.Close(handle_) != 0;
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  Win32Calls& calls_;
  HANDLE handle_;
};

}  // namespace twindir::platform

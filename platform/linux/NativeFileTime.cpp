// File times through std::filesystem, which keeps nanoseconds on Linux.

#include "platform/NativeFileTime.h"

#include "platform/FileClock.h"

namespace twindir::platform {

// Gives 0 when the time cannot be read and leaves the reason in error, so callers must test error
// rather than the value.
FileTime NativeLastWriteTime(const std::filesystem::path& path, std::error_code& error) {
  const std::filesystem::file_time_type time = std::filesystem::last_write_time(path, error);
  return error ? 0 : FromFileClock(time);
}

std::error_code SetNativeLastWriteTime(const std::filesystem::path& path, FileTime time) {
  std::error_code error;
  // This overload reports failure through error instead of throwing.
  std::filesystem::last_write_time(path, ToFileClock(time), error);
  return error;
}

}  // namespace twindir::platform

#pragma once
// FileTime against UTC calendar fields and against the standard library's
// file clock, for code that sets and reads file times through
// std::filesystem on any system.

#include <filesystem>

#include "platform/FileSystem.h"

namespace twindir::platform {

// A date and time of day by its calendar fields.
struct DateTime {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int nanosecond = 0;
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The nanoseconds below a whole 100 are dropped: a FileTime holds no less.
// The fields read as UTC.
[[nodiscard]] FileTime FileTimeFromUtc(const DateTime& time);
[[nodiscard]] DateTime UtcFromFileTime(FileTime time);

[[nodiscard]] std::filesystem::file_time_type ToFileClock(FileTime time);
[[nodiscard]] FileTime FromFileClock(std::filesystem::file_time_type time);

}  // namespace twindir::platform

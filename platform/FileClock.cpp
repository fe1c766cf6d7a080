/*
 * Converts FileTime counts of 100 ns since 1601 to and from calendar fields and std::filesystem's
 * file clock, always by way of a system_clock time point in 100 ns units. ToSys and FromSys shift
 * between the 1601 origin and system_clock's own, and every public function goes through them.
 */
#include "platform/FileClock.h"

#include <chrono>

namespace twindir::platform {
namespace {

using namespace std::chrono;
using Units = duration<std::int64_t, std::ratio<1, 10'000'000>>;  // a FileTime's unit
using SysUnits = time_point<system_clock, Units>;
using SysNanoseconds = time_point<system_clock, nanoseconds>;

// The 1601 origin as a day count on system_clock; it lies before system_clock's 1970 origin, so
// its count is negative.
constexpr sys_days kFileTimeEpoch{year{1601} / January / 1};

SysUnits ToSys(FileTime time) { return SysUnits{kFileTimeEpoch.time_since_epoch()} + Units{time}; }

FileTime FromSys(SysUnits time) { return (time - SysUnits{kFileTimeEpoch}).count(); }

}  // namespace

FileTime FileTimeFromUtc(const DateTime& time) {
  const sys_days date{year{time.year} / month{static_cast<unsigned>(time.month)} /
                      day{static_cast<unsigned>(time.day)}};
  // The fields down to seconds convert exactly, while the nanoseconds are truncated to 100 ns
  // units: 123456789 ns adds 1234567 units.
  const SysUnits point =
      time_point_cast<Units>(SysUnits{date.time_since_epoch()} + hours{time.hour} +
                             minutes{time.minute} + seconds{time.second}) +
      duration_cast<Units>(nanoseconds{time.nanosecond});
  return FromSys(point);
}

DateTime UtcFromFileTime(FileTime time) {
  const SysUnits point = ToSys(time);
  // floor, not truncation, so a time before 1970 still falls on its own day and leaves hh_mm_ss a
  // non-negative time of day.
  const sys_days date = floor<days>(point);
  const year_month_day ymd{date};
  const hh_mm_ss clock{point - date};
  return {static_cast<int>(ymd.year()),
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())),
          static_cast<int>(clock.hours().count()),
          static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count()),
          static_cast<int>(duration_cast<nanoseconds>(clock.subseconds()).count())};
}

std::filesystem::file_time_type ToFileClock(FileTime time) {
  // Going through nanoseconds limits the times to what a 64-bit nanosecond count around 1970
  // holds, roughly the years 1678 to 2262.
  const SysNanoseconds point = time_point_cast<nanoseconds>(ToSys(time));
  return time_point_cast<std::filesystem::file_time_type::duration>(
      std::filesystem::file_time_type::clock::from_sys(point));
}

FileTime FromFileClock(std::filesystem::file_time_type time) {
  const SysNanoseconds point = time_point_cast<nanoseconds>(
      std::filesystem::file_time_type::clock::to_sys(time_point_cast<nanoseconds>(time)));
  // floor rounds down to whole 100 ns also before 1970: -150 ns becomes -2 units, not -1.
  return FromSys(floor<Units>(point));
}

}  // namespace twindir::platform

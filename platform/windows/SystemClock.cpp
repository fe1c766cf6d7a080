// The local time as Windows keeps it.

#include "platform/SystemClock.h"

#include "platform/windows/WinApi.h"

namespace twindir::platform {

LocalTime SystemClock::Now() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace twindir::platform

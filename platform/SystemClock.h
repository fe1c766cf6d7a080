#pragma once
// The computer's local time, as the system the program runs on keeps it.

#include "platform/Clock.h"

namespace twindir::platform {

class SystemClock : public Clock {
 public:
  LocalTime Now() override;
};

}  // namespace twindir::platform

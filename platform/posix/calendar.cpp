// calendar.cpp: the local calendar time, the same on every host (tests move only the monotonic clock).
#include "platform/platform.h"

#include <time.h>

void Sys_ReadLocalTime(std::time_t* when, std::tm* local) {
  *when = time(nullptr);
  *local = std::tm{};
  localtime_r(when, local);
}

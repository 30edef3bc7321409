// calendar.cpp: the local calendar time, the same on every host (tests move only the monotonic clock).
#include "platform/platform.h"

#include <time.h>

void Sys_ReadLocalTime(SysLocalTime* out) {
  const time_t now = time(nullptr);
  tm local{};
  localtime_r(&now, &local);
  out->secondsSinceEpoch = int64_t(now);
  out->year = local.tm_year + 1900;
  out->month = local.tm_mon + 1;
  out->day = local.tm_mday;
  out->weekday = local.tm_wday;
  out->yearDay = local.tm_yday;
  out->hour = local.tm_hour;
  out->minute = local.tm_min;
  out->second = local.tm_sec;
}

// clock.cpp: the performance counter, the millisecond timer and sleeping, over the monotonic clock.
#include "platform/platform.h"

#include <errno.h>
#include <time.h>

namespace {

int64_t MonotonicNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

}  // namespace

bool Sys_QueryCounterFrequency(int64_t* ticksPerSecond) {
  // Microsecond ticks: fine enough for the engine, and counter x 1000 stays far inside 64 bits.
  *ticksPerSecond = 1000000;
  return true;
}

int64_t Sys_ReadCounter() { return MonotonicNs() / 1000; }

uint32_t Sys_ReadTimerMs() { return uint32_t(MonotonicNs() / 1000000); }

void Sys_SleepUntilCounter(int64_t counter) {
  // Counter ticks are microseconds of the monotonic clock (Sys_ReadCounter).
  timespec at{time_t(counter / 1000000), long(counter % 1000000) * 1000};
  if (counter < 0) return;
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}

void Sys_SleepMs(uint32_t ms) {
  timespec ts{time_t(ms / 1000), long(ms % 1000) * 1000000};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

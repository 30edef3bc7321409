// clock.cpp: the headless host's clock: the monotonic clock plus the time a test has moved it on.
#include "platform/headless/headless.h"

#include <errno.h>
#include <time.h>

#include <atomic>

namespace {

// Microseconds added to the monotonic clock; any thread may read the clock.
std::atomic<int64_t> gOffsetUs{0};

int64_t MonotonicUs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return int64_t(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

}  // namespace

void Headless_AdvanceClockMs(uint32_t ms) { gOffsetUs += int64_t(ms) * 1000; }

bool Sys_QueryCounterFrequency(int64_t* ticksPerSecond) {
  *ticksPerSecond = 1000000;  // microseconds, as on the real host
  return true;
}

int64_t Sys_ReadCounter() { return MonotonicUs() + gOffsetUs; }

uint32_t Sys_ReadTimerMs() { return uint32_t(Sys_ReadCounter() / 1000); }

void Sys_SleepUntilCounter(int64_t counter) {
  // The monotonic moment the moved clock reads `counter`; a later advance does not cut the sleep.
  const int64_t at = counter - gOffsetUs;
  if (at <= MonotonicUs()) return;
  timespec ts{time_t(at / 1000000), long(at % 1000000) * 1000};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

void Sys_SleepMs(uint32_t ms) {
  timespec ts{time_t(ms / 1000), long(ms % 1000) * 1000000};
  while (nanosleep(&ts, &ts) != 0) {
  }
}

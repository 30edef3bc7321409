// audio.cpp: the headless host's sound device: the mixer with nothing pulling it but the tests.
#include <atomic>

#include "platform/platform.h"
#include "platform/sound/mixer.h"

namespace {

std::atomic<bool> gFailNextOpen{false};

}  // namespace

bool SndDev_Open() {
  if (gFailNextOpen.exchange(false)) return false;
  if (!SndMix_IsOn()) SndMix_Begin();
  return true;
}

void SndDev_Close() { SndMix_End(); }

bool SndDev_IsOpen() { return SndMix_IsOn(); }

bool SndDev_HasOutput() { return false; }

void SndDev_FailNextOpenForTests() { gFailNextOpen = true; }

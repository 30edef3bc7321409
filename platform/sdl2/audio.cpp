// audio.cpp: the SDL2 audio device that plays the software mix; it only asks the mixer for blocks.
//
// The device always mixes at 44,100 Hz stereo 16-bit and lets SDL convert to whatever the hardware
// takes, so the engine never needs the slower rate meant for emulated drivers. SDL's dummy driver is
// not taken for an emulated device but for no device: nothing is opened, the mixer runs unpulled, and
// the game stays silent (tests pull the mix themselves). A failed audio start-up is silent in the same
// way. Only the test hook makes SndDev_Open itself fail.
#include <SDL.h>

#include <atomic>
#include <cstring>

#include "platform/platform.h"
#include "platform/sound/mixer.h"

namespace {

SDL_AudioDeviceID gDevice;          // 0 while nothing plays the mix
bool gAudioSubsystem;               // SDL_InitSubSystem(SDL_INIT_AUDIO) succeeded
std::atomic<bool> gFailNextOpen{false};

// SDL's audio thread: the next block of the mix, straight into SDL's buffer.
void FeedDevice(void*, Uint8* stream, int len) {
  SndDev_Mix(reinterpret_cast<int16_t*>(stream), uint32_t(len) / (2 * sizeof(int16_t)));
}

}  // namespace

bool SndDev_Open() {
  if (gFailNextOpen.exchange(false)) return false;
  if (SndMix_IsOn()) return true;
  SndMix_Begin();
  // The first KSound comes before any window, so the audio subsystem is started on its own.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return true;
  gAudioSubsystem = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  if (!driver || std::strcmp(driver, "dummy") == 0) return true;
  SDL_AudioSpec want;
  SDL_zero(want);
  want.freq = int(kSndMixRate);
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms per block
  want.callback = FeedDevice;
  SDL_AudioSpec have;
  gDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (gDevice != 0) SDL_PauseAudioDevice(gDevice, 0);
  return true;
}

void SndDev_Close() {
  if (gDevice != 0) {
    SDL_CloseAudioDevice(gDevice);  // waits for the audio thread to leave FeedDevice
    gDevice = 0;
  }
  if (gAudioSubsystem) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gAudioSubsystem = false;
  }
  SndMix_End();
}

bool SndDev_IsOpen() { return SndMix_IsOn(); }

bool SndDev_HasOutput() { return gDevice != 0; }

void SndDev_FailNextOpenForTests() { gFailNextOpen = true; }

// sound_fuzz.cpp: libFuzzer target for the sound loaders: the WAV chunk search, the whole WAV load and
// the Ogg Vorbis sample and stream paths, on arbitrary bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/sound.h"

namespace {

// Bytes to a file of the given extension; the loaders read files only.
std::string WriteInput(const char* extension, const uint8_t* data, size_t size) {
  std::string path = "/tmp/varnholm-sound-fuzz-" + std::to_string(getpid()) + extension;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    if (size) std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  return path;
}

void IgnoreAlert(const char*, const char*) {}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static KSound* sound = [] {
    Sys_SetAlertRecorderForTests(IgnoreAlert);
    return new KSound;  // lives for the whole run: the device stays open
  }();
  if (size == 0 || size > (1u << 20)) return 0;
  // The first byte picks the path, the rest is the file.
  const uint8_t mode = data[0] % 3;
  ++data;
  --size;
  if (mode == 0) {
    if (size && sound->BufferMemoryImage(data, uint32_t(size))) sound->LocateWaveChunks();
    std::string wav = WriteInput(".wav", data, size);
    if (sound->ReadSampleFile(wav.c_str(), 100, 0, 2)) sound->PlayNextVoice();
  } else if (mode == 1) {
    std::string ogg = WriteInput(".ogg", data, size);
    if (sound->ReadSampleFile(ogg.c_str(), 100, 0, 1)) sound->PlayNextVoice();
  } else {
    std::string ogg = WriteInput(".ogg", data, size);
    if (sound->OpenOggStream(ogg.c_str())) {
      sound->BeginStreaming(0);  // the thread starts and halts with the next load
      sound->RefillHalfFromOgg(0);
      sound->RefillHalfFromOgg(1);
    }
  }
  int16_t mix[2 * 256];
  SndDev_Mix(mix, 256);
  return 0;
}

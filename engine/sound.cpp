// sound.cpp: KSound's device, decibel tables, global levels, construction and the samples.
//
//   Device and tables       OpenSoundDevice, BuildDecibelTables, SetGlobalLevels
//   Object life             constructor, destructor, ReleaseResources, State
//   Voice buffers           MakeVoiceBuffer, SilenceBuffer, RecoverLostBuffers
//   Loading                 ReadSampleFile, BufferWholeFile, LocateWaveChunks, DecodeOggSample
//   Playing                 PlayNextVoice, ApplyVolume, ApplyBalance, ChangePlaybackRate
// The music stream is in sound_stream.cpp.
#include "engine/sound.h"

#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

int32_t KSound::liveCount;
bool KSound::device;
int32_t KSound::volumeTable[101];
int32_t KSound::balanceTable[201];
std::atomic<int32_t> KSound::sampleLevel{100};
std::atomic<int32_t> KSound::musicLevel{100};

namespace {

constexpr uint32_t kMemorySlack = 1024;           // zero bytes kept after a file read into memory
constexpr uint32_t kOggScratchBytes = 16384;
constexpr uint64_t kMaxSampleBytes = 0x0FFFFFFF;  // the largest voice buffer the device makes

// Four bytes of the image as they lie in the file (little-endian).
uint32_t ReadFileOrder32(const uint8_t* image, uint32_t size, uint32_t at) {
  uint8_t b[4] = {0, 0, 0, 0};  // bytes past the image read as zero
  for (uint32_t k = 0; k < 4; ++k)
    if (at + k < size) b[k] = image[at + k];
  uint32_t v;
  std::memcpy(&v, b, 4);
  return v;
}

}  // namespace

// ---- Device and tables -----------------------------------------------------------------------------

void KSound::BuildDecibelTables() {
  volumeTable[0] = -10000;
  for (int i = 1; i <= 100; ++i) {
    double db = -100.0 * std::log(i * 0.01) / std::log(0.92);
    int32_t v = int32_t(db);  // toward zero
    volumeTable[i] = v < -10000 ? -10000 : v;
  }
  balanceTable[0] = -10000;
  balanceTable[200] = 10000;
  for (int i = 1; i <= 100; ++i) {
    double db = -100.0 * std::log(i * 0.01) / std::log(0.954999);
    int32_t b = int32_t(db);
    if (b < -10000) b = -10000;
    if (b > 10000) b = 10000;
    balanceTable[i] = b;
    balanceTable[200 - i] = -b;
  }
}

void KSound::OpenSoundDevice() {
  BuildDecibelTables();
  // There is no window to bind the device to: the mix goes to the default output whatever is in front.
  device = SndDev_Open();
}

void KSound::SetGlobalLevels(int32_t music, int32_t sample) {
  if (music >= 0) musicLevel = music;
  if (sample >= 0) sampleLevel = sample;
}

uint32_t KSound::ToHostOrder32(uint32_t value) {
  if constexpr (std::endian::native == std::endian::big)
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
  return value;
}

// ---- Object life -----------------------------------------------------------------------------------

KSound::KSound()
    : voiceCount(1),
      volume(80),
      loop(0),
      isMusic(0),
      currentVoice(0),
      format(nullptr),
      waveFormat{},
      pcmData(nullptr),
      pcmSize(0),
      streamFormat{},
      decoder(nullptr),
      decoderOpen(0),
      voices{},
      notify(nullptr),
      startEvent(nullptr),
      middleEvent(nullptr),
      streamThread(nullptr),
      stopRequested(0),
      threadReady(0),
      streamEnded(0),
      silentRefills(0),
      memoryPos(0),
      memorySize(0),
      memoryData(nullptr) {
  ++liveCount;
  if (!device) OpenSoundDevice();  // the first object opens it; later ones retry while it fails
}

KSound::~KSound() {
  --liveCount;
  HaltStreamThread();
  ReleaseResources();
  if (liveCount == 0 && device) {
    SndDev_Close();
    device = false;
  }
}

void KSound::ReleaseVoice(int voice) {
  if (!voices[voice]) return;
  SndBuf_Stop(voices[voice]);
  SndBuf_Release(voices[voice]);
  voices[voice] = nullptr;
}

void KSound::ReleaseResources() {
  SndNotify_Release(notify);
  notify = nullptr;
  for (int i = 0; i < kMaxVoices; ++i) ReleaseVoice(i);
  if (decoder) SndOgg_Clear(decoder);
  decoder = nullptr;
  std::free(memoryData);
  memoryData = nullptr;
  pcmData = nullptr;
  pcmSize = 0;
  memoryPos = 0;
  memorySize = 0;
  decoderOpen = 0;
  format = nullptr;
}

KSoundState KSound::State() const {
  if (!voices[0]) return KSoundState::Empty;
  if (!isMusic) return KSoundState::SampleReady;
  if (streamEnded) return KSoundState::StreamEnded;
  if (streamThread && SndBuf_IsPlaying(voices[0])) return KSoundState::Streaming;
  return KSoundState::StreamReady;
}

// ---- Voice buffers ---------------------------------------------------------------------------------

bool KSound::MakeVoiceBuffer(int voice, uint32_t bytes, bool withNotify) {
  if (!device || !format) return false;
  ReleaseVoice(voice);
  voices[voice] = SndBuf_Create(format, bytes, withNotify);
  if (!voices[voice]) return false;
  SndBuf_SetPosition(voices[voice], 1);
  SilenceBuffer(voices[voice], bytes);
  return true;
}

void KSound::SilenceBuffer(SndBuffer* voice, uint32_t bytes) {
  if (!voice) return;
  (void)bytes;  // always the whole buffer
  const uint32_t size = SndBuf_Size(voice);
  if (void* p = SndBuf_Lock(voice, 0, size)) {
    std::memset(p, 0, size);
    SndBuf_Unlock(voice, p);
  }
  SndBuf_SetPosition(voice, 1);
}

void KSound::RecoverLostBuffers() {
  for (int i = 0; i < kMaxVoices && voices[i]; ++i)
    if (!SndBuf_Restore(voices[i])) return;
  int failed = -1;
  {
    // A stream's refill may hold its half locked: take turns with it.
    std::lock_guard<std::recursive_mutex> hold(lock);
    for (int i = 0; i < kMaxVoices && voices[i]; ++i) {
      const uint32_t size = SndBuf_Size(voices[i]);
      void* p = SndBuf_Lock(voices[i], 0, size);
      if (!p) {
        failed = i;
        break;
      }
      if (pcmData) std::memcpy(p, pcmData, pcmSize < size ? pcmSize : size);
      SndBuf_Unlock(voices[i], p);
    }
  }
  if (failed >= 0) {
    HaltStreamThread();  // the thread must not outlive the buffer it refills
    ReleaseVoice(failed);
    ReleaseResources();
  }
}

// Fills every voice with the PCM. A buffer that cannot be made fails the load, releasing everything
// when releaseOnBufferFailure (else the voices made so far keep the sound); a failed lock releases all.
bool KSound::FillVoicesFromPcm(bool releaseOnBufferFailure) {
  for (int v = 0; v < voiceCount; ++v) {
    if (!MakeVoiceBuffer(v, pcmSize, false)) {
      if (releaseOnBufferFailure) ReleaseResources();
      return false;
    }
    void* p = SndBuf_Lock(voices[v], 0, pcmSize);
    if (!p) {
      ReleaseVoice(v);
      ReleaseResources();
      return false;
    }
    std::memcpy(p, pcmData, pcmSize);
    SndBuf_Unlock(voices[v], p);
  }
  ApplyBalance(0);
  return true;
}

// ---- Loading ---------------------------------------------------------------------------------------

bool KSound::ReadSampleFile(const char* fileName, int32_t newVolume, uint8_t newLoop, int16_t voiceArg) {
  isMusic = 0;
  currentVoice = 0;
  HaltStreamThread();
  ReleaseResources();
  loop = newLoop == 1 ? 1 : 0;
  volume = newVolume;  // clamped when applied
  voiceCount = voiceArg < 1 ? 1 : voiceArg > kMaxVoices ? kMaxVoices : voiceArg;
  if (!fileName) return false;
  if (std::strstr(fileName, ".ogg")) return DecodeOggSample(fileName);
  if (BufferWholeFile(fileName) == 0) return false;
  if (LocateWaveChunks() <= 0) {
    ReleaseResources();
    return false;
  }
  return FillVoicesFromPcm(true);
}

uint32_t KSound::BufferWholeFile(const char* fileName) {
  FILE* f = Sys_OpenFile(fileName, "rb");
  if (!f) return 0;
  long size = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (size <= 0 || uint64_t(size) > UINT32_MAX - kMemorySlack || std::fseek(f, 0, SEEK_SET) != 0) {
    std::fclose(f);
    return 0;
  }
  std::free(memoryData);
  memoryData = static_cast<uint8_t*>(std::calloc(size_t(size) + kMemorySlack, 1));
  memoryPos = 0;
  memorySize = 0;
  if (!memoryData) {
    std::fclose(f);
    return 0;
  }
  size_t got = std::fread(memoryData, 1, size_t(size), f);
  std::fclose(f);
  if (got == 0) {
    std::free(memoryData);
    memoryData = nullptr;
    return 0;
  }
  memorySize = uint32_t(got);  // a file that shrank while read keeps what was read
  return memorySize;
}

bool KSound::BufferMemoryImage(const uint8_t* image, uint32_t size) {
  if (!image || size == 0 || size > UINT32_MAX - kMemorySlack) return false;
  std::free(memoryData);
  memoryData = static_cast<uint8_t*>(std::calloc(size_t(size) + kMemorySlack, 1));
  memoryPos = 0;
  memorySize = 0;
  if (!memoryData) return false;
  std::memcpy(memoryData, image, size);
  memorySize = size;
  return true;
}

int32_t KSound::LocateWaveChunks() {
  format = nullptr;
  pcmData = nullptr;
  pcmSize = 0;
  const uint8_t* image = memoryData;
  const uint32_t size = memorySize;
  if (!image || size < 6) return -1;
  // Every byte position, not chunk by chunk: the first "fmt " and the first "data" anywhere count.
  for (uint32_t p = 0; p <= size - 6; ++p) {
    if (!format && std::memcmp(image + p, "fmt ", 4) == 0) {
      uint8_t record[sizeof(SndFormat)] = {};  // bytes past the image read as zero
      for (uint32_t k = 0; k < sizeof record && uint64_t(p) + 8 + k < size; ++k) record[k] = image[p + 8 + k];
      waveFormat.formatTag = uint16_t(record[0] | record[1] << 8);
      waveFormat.channels = uint16_t(record[2] | record[3] << 8);
      waveFormat.samplesPerSec = ToHostOrder32(ReadFileOrder32(record, sizeof record, 4));
      waveFormat.avgBytesPerSec = ToHostOrder32(ReadFileOrder32(record, sizeof record, 8));
      waveFormat.blockAlign = uint16_t(record[12] | record[13] << 8);
      waveFormat.bitsPerSample = uint16_t(record[14] | record[15] << 8);
      format = &waveFormat;
    }
    if (std::memcmp(image + p, "data", 4) == 0) {
      const uint32_t claimed = ToHostOrder32(ReadFileOrder32(image, size, p + 4));
      const uint32_t start = p + 8 <= size ? p + 8 : size;
      const uint32_t present = size - start;
      pcmData = image + start;
      pcmSize = claimed < present ? claimed : present;
      if (pcmSize > uint32_t(INT32_MAX)) pcmSize = uint32_t(INT32_MAX);
      return int32_t(pcmSize);
    }
  }
  return -1;
}

bool KSound::DecodeOggSample(const char* fileName) {
  ReleaseResources();
  // First pass: learn the decoded size.
  FILE* f = Sys_OpenFile(fileName, "rb");
  if (!f) return false;
  SndOgg* d = SndOgg_OpenFile(f);
  if (!d) {
    std::fclose(f);  // the decoder did not take the file
    return false;
  }
  char* scratch = static_cast<char*>(std::malloc(kOggScratchBytes));
  uint64_t total = 0;
  if (scratch) {
    long got;
    while ((got = SndOgg_Read(d, scratch, int(kOggScratchBytes))) > 0 && total <= kMaxSampleBytes)
      total += uint64_t(got);
  }
  std::free(scratch);
  SndOgg_Clear(d);  // closes the file
  if (total == 0 || total > kMaxSampleBytes) return false;
  pcmSize = uint32_t(total);

  // Second pass: decode into a buffer of exactly that size.
  f = Sys_OpenFile(fileName, "rb");
  if (!f) {
    ReleaseResources();
    return false;
  }
  d = SndOgg_OpenFile(f);
  if (!d) {
    std::fclose(f);
    ReleaseResources();
    return false;
  }
  int channels = 0;
  long rate = 0;
  if (!SndOgg_Info(d, &channels, &rate) || channels < 1 || channels > 255 || rate < 1 || rate > INT32_MAX) {
    SndOgg_Clear(d);
    ReleaseResources();
    return false;
  }
  waveFormat.formatTag = 1;
  waveFormat.channels = uint16_t(channels);
  waveFormat.samplesPerSec = uint32_t(rate);
  waveFormat.avgBytesPerSec = uint32_t(2ull * uint64_t(channels) * uint64_t(rate));
  waveFormat.blockAlign = uint16_t(2 * channels);
  waveFormat.bitsPerSample = 16;
  format = &waveFormat;
  memoryData = static_cast<uint8_t*>(std::calloc(pcmSize, 1));
  if (!memoryData) {
    SndOgg_Clear(d);
    ReleaseResources();
    return false;
  }
  memorySize = pcmSize;
  pcmData = memoryData;
  uint32_t written = 0;
  while (written < pcmSize) {
    long got = SndOgg_Read(d, reinterpret_cast<char*>(memoryData) + written, int(pcmSize - written));
    if (got <= 0) break;
    written += uint32_t(got);
  }
  SndOgg_Clear(d);
  if (written == 0) {
    ReleaseResources();
    return false;
  }
  return FillVoicesFromPcm(false);
}

// ---- Playing ---------------------------------------------------------------------------------------

void KSound::PlayNextVoice() {
  if (!voices[0]) return;
  ++currentVoice;
  if (currentVoice >= voiceCount) currentVoice = 0;
  SndBuffer* v = voices[currentVoice];
  if (!v) return;  // an Ogg load that failed part-way keeps only its first voices
  SndBuf_SetPosition(v, 0);
  ApplyVolume(volume);
  if (SndBuf_Play(v, loop == 1) == SndResult::BufferLost) RecoverLostBuffers();
}

void KSound::ApplyVolume(int32_t newVolume) {
  const int32_t v = newVolume < 0 ? 0 : newVolume > 100 ? 100 : newVolume;
  volume = v;
  const int64_t level = isMusic == 1 ? musicLevel.load() : sampleLevel.load();
  int64_t index = int64_t(v) * level / 100;
  if (index < 0) index = 0;
  if (index > 99) index = 99;  // full volume at level 100 plays at -12, never at 0
  for (int i = 0; i < kMaxVoices && voices[i]; ++i) SndBuf_SetVolume(voices[i], volumeTable[index]);
}

void KSound::ApplyBalance(int32_t pan) {
  if (pan < -100) pan = -100;
  if (pan > 100) pan = 100;
  for (int i = 0; i < kMaxVoices && voices[i]; ++i) SndBuf_SetPan(voices[i], balanceTable[pan + 100]);
}

void KSound::ChangePlaybackRate(int32_t hz) {
  if (currentVoice < 0 || currentVoice >= kMaxVoices || !voices[currentVoice]) return;
  SndBuf_SetFrequency(voices[currentVoice], hz < 1 ? 0 : hz);
}

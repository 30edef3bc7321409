// mixer.cpp: the sound device's secondary buffers and the software mixer over them (portable, no SDL).
//
//   Buffers: creation and release, lock/unlock, play/stop, position, volume, pan, rate, lost memory
//   Notifications: registered positions and the events they signal
//   Mixing: SndDev_Mix, resampling every playing buffer to 44,100 Hz stereo
//
// One mutex guards every buffer and the list of them: the engine's main thread, a KSound stream
// thread and the audio device's thread all come through here. A lock hands out a private copy of
// the range, so the bytes the mix reads are only ever written under the mutex.
#include "platform/sound/mixer.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "platform/platform.h"

// Keeps sound buffers on one linked list and adds those that are playing into the device's output.
// The mixer has to be switched on before a buffer can be created; a new buffer is linked under
// gMixLock, filled through lock and unlock, then started. Volume, pan, rate and position calls
// just store state in the buffer, and the next mix call picks it up, moving the play position and
// signalling registered events on the way. Switching the mixer off frees the buffers still linked,
// so pointers to them must not be used afterwards.
struct SndNotify {
  SndBuffer* buffer;
};

struct SndBuffer {
  SndFormat format;
  uint8_t* data;       // size bytes, malloc'd
  uint32_t size;
  uint32_t frames;     // whole frames in data
  // Stays below frames << 32, because SndBuf_SetPosition and the wrap in MixBuffer keep it there;
  // ReadSample does no bounds check and relies on that.
  uint64_t position;   // play position in frames, 32.32 fixed point
  bool playing;
  bool looped;
  bool lost;
  bool restoreFails;
  bool withNotify;
  int32_t volume;      // hundredths of a decibel
  int32_t pan;
  uint32_t frequency;  // Hz; 0 = the format's own
  // The one outstanding lock: a private copy of the range, written back by SndBuf_Unlock.
  uint8_t* lockCopy;
  uint32_t lockCapacity;
  uint32_t lockOffset;
  uint32_t lockBytes;
  bool locked;
  // Lives inside the buffer, so a SndNotify pointer dies with its buffer and is not freed on its
  // own.
  SndNotify notify;
  bool notifyOut;      // the interface has been handed out
  SndNotifyPosition positions[kSndMaxNotifyPositions];
  int positionCount;
  SndBuffer* next;
};

namespace {

std::mutex gMixLock;
SndBuffer* gBuffers;  // every live buffer, newest first
bool gMixOn;

// The largest blockAlign accepted is 4 (16-bit stereo), so the smallest buffer still holds one
// whole frame.
constexpr uint32_t kMinBufferBytes = 4;
constexpr uint32_t kMaxBufferBytes = 0x0FFFFFFF;
constexpr int32_t kMinFrequency = 100;
constexpr int32_t kMaxFrequency = 200000;

bool IsFormatMixable(const SndFormat& f) {
  if (f.formatTag != 1) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  // ReadSample steps by blockAlign but finds a channel from the sample width, so the two must
  // agree: 2 channels * 16 bits / 8 = 4.
  if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
  return f.samplesPerSec >= uint32_t(kMinFrequency) && f.samplesPerSec <= uint32_t(kMaxFrequency);
}

// One channel of frame i as a float in -1..1.
float ReadSample(const SndBuffer* b, uint32_t frame, int channel) {
  const uint8_t* p = b->data + size_t(frame) * b->format.blockAlign;
  // 8-bit samples are unsigned around 128: 0 gives -1, 128 gives 0, 255 gives about 0.99.
  if (b->format.bitsPerSample == 8) return (float(p[channel]) - 128.0f) * (1.0f / 128.0f);
  // Built from two bytes, low byte first, so the result does not depend on the host's byte order
  // or on alignment.
  int16_t v = int16_t(uint16_t(p[2 * channel]) | uint16_t(p[2 * channel + 1]) << 8);
  return float(v) * (1.0f / 32768.0f);
}

// hundredths of a decibel -> amplitude factor; the bottom of the scale is true silence.
float DecibelsToGain(int32_t hundredthsDb) {
  if (hundredthsDb <= kSndVolumeSilent) return 0.0f;
  // 2000 units are a factor of ten: -600 gives about 0.5, -2000 gives 0.1.
  return std::pow(10.0f, float(hundredthsDb) / 2000.0f);
}

void UnlinkBuffer(SndBuffer* buffer) {
  for (SndBuffer** link = &gBuffers; *link; link = &(*link)->next) {
    if (*link == buffer) {
      *link = buffer->next;
      return;
    }
  }
}

// Does not touch the list: a linked buffer must be taken off it first, or the mix would walk into
// freed memory.
void FreeBuffer(SndBuffer* buffer) {
  std::free(buffer->data);
  std::free(buffer->lockCopy);
  delete buffer;
}

}  // namespace

// ---- Buffers ---------------------------------------------------------------------------------------

void SndMix_Begin() {
  std::lock_guard<std::mutex> hold(gMixLock);
  gMixOn = true;
}

void SndMix_End() {
  std::lock_guard<std::mutex> hold(gMixLock);
  gMixOn = false;
  while (gBuffers) {
    SndBuffer* b = gBuffers;
    gBuffers = b->next;
    FreeBuffer(b);
  }
}

bool SndMix_IsOn() {
  std::lock_guard<std::mutex> hold(gMixLock);
  return gMixOn;
}

SndBuffer* SndBuf_Create(const SndFormat* format, uint32_t bytes, bool withNotify) {
  if (!format || !IsFormatMixable(*format)) return nullptr;
  if (bytes < kMinBufferBytes || bytes > kMaxBufferBytes) return nullptr;
  // The braces zero every field: stopped, volume 0 (gain 1), centred, the format's own rate,
  // nothing locked.
  SndBuffer* b = new (std::nothrow) SndBuffer{};
  if (!b) return nullptr;
  b->data = static_cast<uint8_t*>(std::calloc(bytes, 1));
  if (!b->data) {
    delete b;
    return nullptr;
  }
  b->format = *format;
  b->size = bytes;
  b->frames = bytes / format->blockAlign;
  b->withNotify = withNotify;
  b->notify.buffer = b;
  // The memory is allocated before the mutex is taken, so the mix does not wait for it. Testing
  // gMixOn and linking under one hold means SndMix_End cannot run in between and leave a buffer
  // behind.
  std::lock_guard<std::mutex> hold(gMixLock);
  if (!gMixOn) {
    FreeBuffer(b);
    return nullptr;
  }
  b->next = gBuffers;
  gBuffers = b;
  return b;
}

void SndBuf_Release(SndBuffer* buffer) {
  if (!buffer) return;
  std::lock_guard<std::mutex> hold(gMixLock);
  UnlinkBuffer(buffer);
  FreeBuffer(buffer);
}

// Needs no mutex: size is set before the buffer is linked and does not change later.
uint32_t SndBuf_Size(const SndBuffer* buffer) { return buffer ? buffer->size : 0; }

void* SndBuf_Lock(SndBuffer* buffer, uint32_t offset, uint32_t bytes) {
  if (!buffer) return nullptr;
  std::lock_guard<std::mutex> hold(gMixLock);
  if (buffer->lost || buffer->locked || bytes == 0) return nullptr;
  // Written as a subtraction so that offset + bytes cannot overflow. With size 1000 and offset
  // 900, 100 bytes pass and 101 are refused.
  if (offset > buffer->size || bytes > buffer->size - offset) return nullptr;
  if (buffer->lockCapacity < bytes) {
    // If realloc fails, the old copy and its capacity stay valid for a later, smaller lock.
    uint8_t* grown = static_cast<uint8_t*>(std::realloc(buffer->lockCopy, bytes));
    if (!grown) return nullptr;
    buffer->lockCopy = grown;
    buffer->lockCapacity = bytes;
  }
  // Unlock writes the whole range back, so the copy starts with the current bytes; those the
  // caller leaves alone keep their values.
  std::memcpy(buffer->lockCopy, buffer->data + offset, bytes);
  buffer->lockOffset = offset;
  buffer->lockBytes = bytes;
  buffer->locked = true;
  return buffer->lockCopy;
}

void SndBuf_Unlock(SndBuffer* buffer, void* locked) {
  if (!buffer) return;
  std::lock_guard<std::mutex> hold(gMixLock);
  // A pointer other than the one handed out changes nothing, and the lock stays outstanding.
  if (!buffer->locked || locked != buffer->lockCopy) return;
  buffer->locked = false;
  // Memory lost while locked: the written bytes go nowhere, as with real lost buffer memory.
  if (!buffer->lost) std::memcpy(buffer->data + buffer->lockOffset, buffer->lockCopy, buffer->lockBytes);
  // A whole-sample lock can be large; do not keep such a copy for the buffer's lifetime.
  if (buffer->lockCapacity > 65536) {
    std::free(buffer->lockCopy);
    buffer->lockCopy = nullptr;
    buffer->lockCapacity = 0;
  }
}

// Starts from the stored position without rewinding, so Play after Stop resumes. On a buffer
// already playing it changes just the loop flag.
SndResult SndBuf_Play(SndBuffer* buffer, bool looped) {
  if (!buffer) return SndResult::Failed;
  std::lock_guard<std::mutex> hold(gMixLock);
  if (buffer->lost) return SndResult::BufferLost;
  buffer->playing = true;
  buffer->looped = looped;
  return SndResult::Ok;
}

void SndBuf_Stop(SndBuffer* buffer) {
  if (!buffer) return;
  std::lock_guard<std::mutex> hold(gMixLock);
  buffer->playing = false;
}

bool SndBuf_IsPlaying(const SndBuffer* buffer) {
  if (!buffer) return false;
  std::lock_guard<std::mutex> hold(gMixLock);
  return buffer->playing;
}

bool SndBuf_IsLooping(const SndBuffer* buffer) {
  if (!buffer) return false;
  std::lock_guard<std::mutex> hold(gMixLock);
  return buffer->playing && buffer->looped;
}

uint32_t SndBuf_GetPosition(const SndBuffer* buffer) {
  if (!buffer) return 0;
  std::lock_guard<std::mutex> hold(gMixLock);
  // Drops the fraction of a frame: position 5.75 in 16-bit stereo reports byte 20.
  return uint32_t(buffer->position >> 32) * buffer->format.blockAlign;
}

bool SndBuf_SetPosition(SndBuffer* buffer, uint32_t bytes) {
  if (!buffer) return false;
  std::lock_guard<std::mutex> hold(gMixLock);
  if (bytes >= buffer->size) return false;
  uint32_t frame = bytes / buffer->format.blockAlign;
  // An offset in an incomplete last frame goes to the start: with 10 bytes of 16-bit stereo there
  // are 2 frames, and byte 9 gives frame 2, which becomes 0.
  if (frame >= buffer->frames) frame = 0;
  buffer->position = uint64_t(frame) << 32;
  return true;
}

bool SndBuf_SetVolume(SndBuffer* buffer, int32_t hundredthsDb) {
  if (!buffer || hundredthsDb < kSndVolumeSilent || hundredthsDb > 0) return false;
  std::lock_guard<std::mutex> hold(gMixLock);
  buffer->volume = hundredthsDb;
  return true;
}

int32_t SndBuf_GetVolume(const SndBuffer* buffer) {
  if (!buffer) return kSndVolumeSilent;
  std::lock_guard<std::mutex> hold(gMixLock);
  return buffer->volume;
}

bool SndBuf_SetPan(SndBuffer* buffer, int32_t hundredthsDb) {
  if (!buffer || hundredthsDb < kSndPanLeft || hundredthsDb > kSndPanRight) return false;
  std::lock_guard<std::mutex> hold(gMixLock);
  buffer->pan = hundredthsDb;
  return true;
}

int32_t SndBuf_GetPan(const SndBuffer* buffer) {
  if (!buffer) return 0;
  std::lock_guard<std::mutex> hold(gMixLock);
  return buffer->pan;
}

// Zero and negative values go back to the format's own rate; 1 to 99 and anything above 200000 are
// refused and leave the rate as it was.
bool SndBuf_SetFrequency(SndBuffer* buffer, int32_t hz) {
  if (!buffer) return false;
  if (hz > 0 && (hz < kMinFrequency || hz > kMaxFrequency)) return false;
  std::lock_guard<std::mutex> hold(gMixLock);
  buffer->frequency = hz > 0 ? uint32_t(hz) : 0;
  return true;
}

uint32_t SndBuf_GetFrequency(const SndBuffer* buffer) {
  if (!buffer) return 0;
  std::lock_guard<std::mutex> hold(gMixLock);
  return buffer->frequency ? buffer->frequency : buffer->format.samplesPerSec;
}

// A buffer that is not lost counts as restored and keeps its data. A lost one comes back zeroed
// and stopped, so the caller must fill it and play it again.
bool SndBuf_Restore(SndBuffer* buffer) {
  if (!buffer) return false;
  std::lock_guard<std::mutex> hold(gMixLock);
  if (!buffer->lost) return true;
  if (buffer->restoreFails) return false;
  std::memset(buffer->data, 0, buffer->size);
  buffer->lost = false;
  return true;
}

bool SndBuf_IsLost(const SndBuffer* buffer) {
  if (!buffer) return false;
  std::lock_guard<std::mutex> hold(gMixLock);
  return buffer->lost;
}

void SndBuf_SimulateLossForTests(SndBuffer* buffer, bool restoreFails) {
  if (!buffer) return;
  std::lock_guard<std::mutex> hold(gMixLock);
  buffer->lost = true;
  buffer->restoreFails = restoreFails;
  buffer->playing = false;
}

// ---- Notifications ---------------------------------------------------------------------------------

SndNotify* SndBuf_QueryNotify(SndBuffer* buffer) {
  if (!buffer) return nullptr;
  std::lock_guard<std::mutex> hold(gMixLock);
  if (!buffer->withNotify || buffer->notifyOut) return nullptr;
  buffer->notifyOut = true;
  return &buffer->notify;
}

bool SndNotify_SetPositions(SndNotify* notify, const SndNotifyPosition* positions, int count) {
  if (!notify || count < 0 || count > kSndMaxNotifyPositions || (count > 0 && !positions)) return false;
  SndBuffer* b = notify->buffer;
  std::lock_guard<std::mutex> hold(gMixLock);
  if (b->playing) return false;
  // All entries are checked before any is copied, so one bad entry leaves the earlier set in
  // force. A count of 0 clears the set.
  for (int i = 0; i < count; ++i)
    if (positions[i].offset >= b->size || !positions[i].event) return false;
  for (int i = 0; i < count; ++i) b->positions[i] = positions[i];
  b->positionCount = count;
  return true;
}

void SndNotify_Release(SndNotify* notify) {
  if (!notify) return;
  std::lock_guard<std::mutex> hold(gMixLock);
  notify->buffer->positionCount = 0;
  notify->buffer->notifyOut = false;
}

// ---- Mixing ----------------------------------------------------------------------------------------

namespace {

// Signals every position passed on the way from frame `from` to frame `to` (to < from: wrapped).
void SignalPassedPositions(const SndBuffer* b, uint32_t from, uint32_t to) {
  const uint32_t fromByte = from * b->format.blockAlign;
  const uint32_t toByte = to * b->format.blockAlign;
  for (int i = 0; i < b->positionCount; ++i) {
    const uint32_t at = b->positions[i].offset;
    // The start is excluded and the end included, so a position is not signalled twice by
    // adjoining steps. In 16-bit stereo, frame 10 to 12 covers bytes 41 to 48. After a wrap, from
    // 90 to 2, it is anything above 360 or up to 8; offset 0 is signalled only this way.
    bool passed = from <= to ? (at > fromByte && at <= toByte) : (at > fromByte || at <= toByte);
    // Runs with gMixLock held: a woken thread that calls into a buffer waits until the mix call
    // ends.
    if (passed) Event_Signal(b->positions[i].event);
  }
}

// Adds `frames` frames of one playing buffer into acc (interleaved stereo floats), with linear
// interpolation between source frames.
void MixBuffer(SndBuffer* b, float* acc, uint32_t frames) {
  if (b->frames == 0) {
    b->playing = false;
    return;
  }
  const uint32_t rate = b->frequency ? b->frequency : b->format.samplesPerSec;
  // Source frames per output frame in 32.32: a 22050 Hz buffer moves half a frame each time,
  // 0x80000000.
  const uint64_t step = (uint64_t(rate) << 32) / kSndMixRate;
  const uint64_t end = uint64_t(b->frames) << 32;
  float gainL = DecibelsToGain(b->volume);
  float gainR = gainL;
  // Pan only attenuates the far side: pan 2000 leaves the right gain alone and multiplies the left
  // by 0.1.
  if (b->pan > 0) gainL *= DecibelsToGain(-b->pan);
  if (b->pan < 0) gainR *= DecibelsToGain(b->pan);
  const bool stereo = b->format.channels == 2;
  const bool notify = b->positionCount > 0;

  for (uint32_t n = 0; n < frames; ++n) {
    const uint32_t i = uint32_t(b->position >> 32);
    const float t = float(uint32_t(b->position)) * (1.0f / 4294967296.0f);
    uint32_t j = i + 1;
    bool haveNext = true;
    if (j >= b->frames) {
      j = 0;
      // A looping buffer blends its last frame into frame 0; a one-shot blends it towards zero.
      haveNext = b->looped;
    }
    float l0 = ReadSample(b, i, 0);
    float r0 = stereo ? ReadSample(b, i, 1) : l0;
    float l1 = haveNext ? ReadSample(b, j, 0) : 0.0f;
    float r1 = haveNext ? (stereo ? ReadSample(b, j, 1) : l1) : 0.0f;
    acc[2 * n] += (l0 + (l1 - l0) * t) * gainL;
    acc[2 * n + 1] += (r0 + (r1 - r0) * t) * gainR;

    uint64_t next = b->position + step;
    if (next >= end) {
      if (!b->looped) {
        if (notify) SignalPassedPositions(b, i, b->frames - 1);
        b->playing = false;
        b->position = 0;
        return;
      }
      // The remainder keeps the overshoot, so loops do not drift: in 100 frames, 99.5 plus a step
      // of 1 lands on 0.5, not 0.
      next %= end;
    }
    if (notify && uint32_t(next >> 32) != i) SignalPassedPositions(b, i, uint32_t(next >> 32));
    b->position = next;
  }
}

}  // namespace

// Fills all of out, with zeros when the mixer is off or nothing plays. It works in chunks to keep
// acc small on the stack (1200 frames go as 512, 512 and 176), but holds the mutex throughout.
void SndDev_Mix(int16_t* out, uint32_t frames) {
  constexpr uint32_t kChunk = 512;
  float acc[2 * kChunk];
  std::lock_guard<std::mutex> hold(gMixLock);
  while (frames > 0) {
    const uint32_t n = frames < kChunk ? frames : kChunk;
    std::memset(acc, 0, sizeof(float) * 2 * n);
    if (gMixOn) {
      for (SndBuffer* b = gBuffers; b; b = b->next)
        if (b->playing && !b->lost) MixBuffer(b, acc, n);
    }
    for (uint32_t k = 0; k < 2 * n; ++k) {
      float v = acc[k] * 32768.0f;
      // The sum of several buffers can pass full scale, and converting a float outside the int16_t
      // range is undefined, so it is clamped first. Even a lone 1.0 becomes 32768 and needs it.
      if (v > 32767.0f) v = 32767.0f;
      if (v < -32768.0f) v = -32768.0f;
      out[k] = int16_t(v);
    }
    out += 2 * n;
    frames -= n;
  }
}

// sound_stream.cpp: KSound's music stream: the memory file, the 32768-byte ring and its stream thread.
//
//   Memory file     ReadFromMemoryFile, SeekInMemoryFile, CloseMemoryFile, TellMemoryFile
//   Opening         OpenOggStream
//   Playing         BeginStreaming, EndStreaming, LaunchStreamThread, HaltStreamThread
//   Stream thread   StreamThreadMain, RefillHalfFromOgg
//
// Threads: everything here runs on the main thread except StreamThreadMain and what it calls
// (RefillHalfFromOgg, ApplyVolume, and EndStreaming at the end of a piece played once). The decoder
// and every refill run under `lock`; the flags are atomic; HaltStreamThread (main thread only) is the
// one place that waits for the thread.
#include <climits>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <thread>

#include "engine/sound.h"
#include "engine/system.h"

// ---- Memory file -----------------------------------------------------------------------------------

size_t KSound::ReadFromMemoryFile(void* buffer, size_t size, size_t count, void* source) {
  KSound* s = static_cast<KSound*>(source);
  if (!s || !buffer || size == 0 || s->memoryPos >= s->memorySize) return 0;
  const size_t wanted = count > SIZE_MAX / size ? SIZE_MAX : size * count;
  const size_t left = s->memorySize - s->memoryPos;
  const size_t n = wanted < left ? wanted : left;
  std::memcpy(buffer, s->memoryData + s->memoryPos, n);
  s->memoryPos += uint32_t(n);
  // Whole items delivered, as fread counts them: the decoder asks with size 1, so this is the byte
  // count, and a short read at the end of the data says how short it was.
  return n / size;
}

int KSound::SeekInMemoryFile(void* source, int64_t offset, int origin) {
  KSound* s = static_cast<KSound*>(source);
  if (!s) return -1;
  const int64_t off = int32_t(offset);  // offsets are taken as 32-bit values
  int64_t pos;
  switch (origin) {
    case 0: pos = off; break;
    case 1: pos = int64_t(s->memoryPos) + off; break;
    case 2: pos = int64_t(s->memorySize) + off; break;
    default: pos = s->memorySize; break;
  }
  if (pos < 0 || pos > int64_t(s->memorySize)) pos = s->memorySize;
  s->memoryPos = uint32_t(pos);
  return 0;
}

int KSound::CloseMemoryFile(void*) { return 0; }  // the memory goes with the KSound's resources

long KSound::TellMemoryFile(void* source) {
  const KSound* s = static_cast<const KSound*>(source);
  return s ? long(s->memoryPos) : -1;
}

// ---- Opening ---------------------------------------------------------------------------------------

namespace {

// The alert's text with the file named as the game names its data files (snd\music1.ogg): the
// program's folder left out, a file elsewhere named in full.
const char* NameUndetectedOgg(const char* fileName, char* text, size_t textSize) {
  const char* folder = KSystem::AppFolder();
  const size_t length = std::strlen(folder);
  const char* shown = fileName;
  if (length > 0 && std::strncmp(fileName, folder, length) == 0 && fileName[length] == '\\')
    shown = fileName + length + 1;
  std::snprintf(text, textSize, "error could not detect ogg file %s", shown);
  return text;
}

}  // namespace

bool KSound::OpenOggStream(const char* fileName) {
  isMusic = 1;
  HaltStreamThread();  // before anything the old thread uses is released
  ReleaseResources();
  if (!fileName || BufferWholeFile(fileName) == 0) return false;
  const SndOggCallbacks callbacks = {ReadFromMemoryFile, SeekInMemoryFile, CloseMemoryFile, TellMemoryFile};
  decoder = SndOgg_OpenCallbacks(this, &callbacks);
  int channels = 0;
  long rate = 0;
  char text[320];
  if (!SndOgg_Info(decoder, &channels, &rate)) {
    SndOgg_Clear(decoder);
    decoder = nullptr;
    KSystem::ShowAlert("error", NameUndetectedOgg(fileName, text, sizeof text));
    return false;
  }
  // Out-of-range values make a format the device refuses, so the buffer below fails.
  streamFormat.formatTag = 1;
  streamFormat.channels = uint16_t(channels > 0 && channels <= 255 ? channels : 0);
  streamFormat.samplesPerSec = uint32_t(rate > 0 && rate <= INT32_MAX ? rate : 0);
  streamFormat.avgBytesPerSec = uint32_t(2ull * streamFormat.channels * streamFormat.samplesPerSec);
  streamFormat.blockAlign = uint16_t(2 * streamFormat.channels);
  streamFormat.bitsPerSample = 16;
  format = &streamFormat;
  decoderOpen = 1;
  if (!MakeVoiceBuffer(0, kStreamBufferBytes, true)) return false;
  streamEnded = 0;
  SndOgg_TimeSeek(decoder, 0.0);
  SndBuf_SetPosition(voices[0], 1);
  ApplyBalance(0);
  return true;
}

// ---- Playing ---------------------------------------------------------------------------------------

void KSound::BeginStreaming(uint8_t newLoop) {
  HaltStreamThread();
  if (!voices[0] || isMusic != 1 || !decoderOpen) return;  // no stream buffer
  SndOgg_TimeSeek(decoder, 0.0);
  SndBuf_Stop(voices[0]);
  SndBuf_SetPosition(voices[0], 0);
  // Set before the thread starts, so that its first refill already sees this piece's settings.
  streamEnded = 0;
  silentRefills = 0;
  loop = newLoop == 1 ? 1 : 0;
  LaunchStreamThread();
  // The ring always plays looped; whether the music loops is the refills' business. Nothing is decoded
  // yet: the first refill comes with the first event, after up to one buffer of silence.
  if (SndBuf_Play(voices[0], true) == SndResult::BufferLost) {
    RecoverLostBuffers();
    // Restored memory needs no refill of its own (the thread writes every half as play goes on),
    // but the music only goes on if the ring plays: start it once more.
    if (voices[0]) SndBuf_Play(voices[0], true);
  }
  ApplyVolume(volume);
  stopRequested = 0;
}

void KSound::EndStreaming() {
  std::lock_guard<std::recursive_mutex> hold(lock);
  // Only a stream buffer: a sample's first voice is left alone.
  if (!voices[0] || isMusic != 1 || !decoderOpen) return;
  SndBuf_Stop(voices[0]);
  SilenceBuffer(voices[0], kStreamBufferBytes);
  SndOgg_TimeSeek(decoder, 0.0);
  SndBuf_SetPosition(voices[0], 1);
}

bool KSound::LaunchStreamThread() {
  threadReady = 0;
  if (!voices[0]) return false;
  SndBuf_Stop(voices[0]);  // positions can only be registered on a stopped buffer
  streamThread = Thread_Start(StreamThreadMain, this, ThreadPriority::AboveNormal);
  if (!streamThread) return false;
  while (!threadReady) std::this_thread::yield();
  return true;
}

void KSound::HaltStreamThread() {
  threadReady = 0;
  stopRequested = 1;
  // The stream buffer falls silent before the wait for the thread, also when a sample load has
  // already marked the object as no longer music.
  if (voices[0] && decoderOpen) {
    SndBuf_Stop(voices[0]);
    SndBuf_SetPosition(voices[0], 1);
  }
  if (streamThread) {
    // Seen within one turn (two 50 ms waits); a refill in progress stops decoding at once.
    Thread_Join(streamThread);
    streamThread = nullptr;
    SndNotify_Release(notify);  // unregisters the events before they are closed
    notify = nullptr;
    Event_Destroy(startEvent);
    Event_Destroy(middleEvent);
    startEvent = nullptr;
    middleEvent = nullptr;
  }
  std::this_thread::yield();
}

// ---- Stream thread ---------------------------------------------------------------------------------

void KSound::StreamThreadMain(void* self) {
  KSound* s = static_cast<KSound*>(self);
  int32_t appliedLevel = -1;  // so that the first turn applies the level
  s->notify = SndBuf_QueryNotify(s->voices[0]);
  s->startEvent = Event_Create();
  s->middleEvent = Event_Create();
  bool registered = false;
  if (s->notify && s->startEvent && s->middleEvent) {
    const SndNotifyPosition positions[2] = {{0, s->startEvent}, {kStreamHalfBytes, s->middleEvent}};
    registered = SndNotify_SetPositions(s->notify, positions, 2);
  }
  if (!registered) {
    // The buffer plays on as it is, without refills; HaltStreamThread frees what was made.
    s->threadReady = 1;
    return;
  }
  s->stopRequested = 0;
  s->threadReady = 1;
  for (;;) {
    const int32_t level = musicLevel;
    if (level != appliedLevel) {
      s->ApplyVolume(s->volume);
      appliedLevel = level;
    }
    if (Event_Wait(s->startEvent, 50)) {  // play wrapped to 0: half 1 has just been heard
      s->RefillHalfFromOgg(1);
      std::this_thread::yield();
    }
    if (Event_Wait(s->middleEvent, 50)) {  // play reached 16384: half 0 has just been heard
      s->RefillHalfFromOgg(0);
      std::this_thread::yield();
    }
    if (!s->voices[0] || s->stopRequested) return;
    std::this_thread::yield();
  }
}

void KSound::RefillHalfFromOgg(int half) {
  std::lock_guard<std::recursive_mutex> hold(lock);
  SndBuffer* v = voices[0];
  if (!v) return;
  char* out = static_cast<char*>(SndBuf_Lock(v, uint32_t(half) * kStreamHalfBytes, kStreamHalfBytes));
  if (!out) {
    SndBuf_Restore(v);  // this half is skipped this time
    return;
  }
  std::memset(out, 0, kStreamHalfBytes);
  if (streamEnded) {
    if (silentRefills < 2) ++silentRefills;
  } else {
    uint32_t written = 0;
    long got = 0;
    while (written < kStreamHalfBytes && !stopRequested) {
      got = decoder ? SndOgg_Read(decoder, out + written, int(kStreamHalfBytes - written)) : -1;
      if (got > 0) {
        written += uint32_t(got);
        continue;
      }
      // End of the data or a decoding error: the rest of this half stays silent.
      if (loop == 1) {
        SndOgg_TimeSeek(decoder, 0.0);
        streamEnded = 0;
      } else {
        streamEnded = 1;
        silentRefills = 0;
      }
      break;
    }
    if (got < 0) std::memset(out, 0, kStreamHalfBytes);
  }
  SndBuf_Unlock(v, out);
  // A piece played once ends when both halves have gone silent, so that its last notes, written in
  // the refill that met the end, are heard before the buffer stops.
  if (streamEnded && silentRefills >= 2) EndStreaming();
}

// sound.h: KSound, one sound effect played round robin over 1..9 voices, or one streamed Ogg Vorbis piece.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "platform/platform.h"

// What a KSound holds, read from its fields.
enum class KSoundState : uint8_t {
  Empty,        // no voice buffer: new, after a failed load, after a failed recovery
  SampleReady,  // a sample loaded into its voices
  StreamReady,  // a stream opened (or ended by EndStreaming): buffer silent and stopped
  Streaming,    // the stream thread runs and the buffer plays
  StreamEnded   // a piece played once reached its end: buffer stopped and silent, thread idle
};

// Samples are loaded and played on the main thread. A stream has one thread of its own that refills
// its ring buffer; the two threads share the object through the atomic flags and the re-entrant
// `lock`. The first live KSound opens the sound device, the last one closes it. File names are handed
// to the host's file opener as they are (resolve them against the program's folder first). Owns its
// buffers, decoder, thread and memory, so it is not copyable.
class KSound {
 public:
  static constexpr int kMaxVoices = 9;
  static constexpr uint32_t kStreamBufferBytes = 32768;  // the ring: two halves of 16384
  static constexpr uint32_t kStreamHalfBytes = 16384;

  KSound();
  ~KSound();
  KSound(const KSound&) = delete;
  KSound& operator=(const KSound&) = delete;

  // ---- samples (sound.cpp) ----
  // Loads an Ogg Vorbis file (any name containing ".ogg") or a WAV file into `voices` (1..9) voice
  // buffers; loop 1 plays it looped. False, leaving the object empty, on a missing, empty, unreadable
  // or undecodable file, a format the device cannot take, or no device.
  bool ReadSampleFile(const char* fileName, int32_t volume, uint8_t loop, int16_t voices);
  // Plays the next voice round robin from its start, at the current volume. Nothing when empty.
  void PlayNextVoice();
  // Stores volume clamped to 0..100 and sets it, scaled by the global level, on every voice.
  void ApplyVolume(int32_t volume);
  // Pan -100 (left) .. 100 (right) on every voice.
  void ApplyBalance(int32_t pan);
  // Playback rate of the voice played last, in Hz; below 1 restores the recorded rate.
  void ChangePlaybackRate(int32_t hz);
  // Global levels (0 and up; 100 is as recorded). A negative value leaves that level as it is.
  static void SetGlobalLevels(int32_t musicLevel, int32_t sampleLevel);

  // ---- music stream (sound_stream.cpp) ----
  // Reads a whole Ogg Vorbis file into memory and makes the stream buffer; does not play. False when
  // the file cannot be read or held, holds no Ogg Vorbis stream (after the alert "error could not
  // detect ogg file"), or the buffer cannot be made.
  bool OpenOggStream(const char* fileName);
  // (Re)starts the opened piece from its beginning with a new stream thread; loop 1 plays it forever.
  void BeginStreaming(uint8_t loop);
  // Stops and silences the stream and rewinds it; the thread idles on until halted.
  void EndStreaming();
  // Decodes the next 16384 bytes into half 0 or 1 of the ring. The stream thread's work, under the
  // object's lock; the benchmark times it from its own thread while the stream idles.
  void RefillHalfFromOgg(int half);

  // ---- the memory file: vorbisfile's read, seek, close and tell over `memoryData`; source = KSound ----
  static size_t ReadFromMemoryFile(void* buffer, size_t size, size_t count, void* source);
  static int SeekInMemoryFile(void* source, int64_t offset, int origin);
  static int CloseMemoryFile(void* source);
  static long TellMemoryFile(void* source);

  // ---- what the object holds (tests, and the game's own checks) ----
  KSoundState State() const;
  int16_t VoiceCount() const { return voiceCount; }
  int32_t Volume() const { return volume; }
  int32_t CurrentVoice() const { return currentVoice; }
  SndBuffer* Voice(int index) const { return index >= 0 && index < kMaxVoices ? voices[index] : nullptr; }
  const SndFormat* Format() const { return format; }
  const uint8_t* PcmData() const { return pcmData; }
  uint32_t PcmSize() const { return pcmSize; }
  bool StreamEnded() const { return streamEnded != 0; }
  // Loads an image into the memory file as if read from a file (tests and fuzzing); false when empty
  // or there is no memory.
  bool BufferMemoryImage(const uint8_t* image, uint32_t size);
  // Finds the "fmt " and "data" chunks of the WAV image in the memory file: pcmData, pcmSize and
  // format. Returns pcmSize, or -1 when the image is shorter than 6 bytes or has no "data".
  int32_t LocateWaveChunks();

  static int32_t VolumeTableEntry(int index) { return volumeTable[index]; }  // index 0..100
  static int32_t BalanceTableEntry(int index) { return balanceTable[index]; }  // index 0..200 = pan + 100
  static int32_t SampleLevel() { return sampleLevel; }
  static int32_t MusicLevel() { return musicLevel; }
  static int32_t LiveCount() { return liveCount; }
  static bool DeviceOpen() { return device; }

 private:
  static void OpenSoundDevice();
  static void BuildDecibelTables();
  bool MakeVoiceBuffer(int voice, uint32_t bytes, bool withNotify);
  void SilenceBuffer(SndBuffer* voice, uint32_t bytes);
  void RecoverLostBuffers();
  void ReleaseResources();
  void ReleaseVoice(int voice);
  bool FillVoicesFromPcm(bool releaseOnBufferFailure);
  bool DecodeOggSample(const char* fileName);
  uint32_t BufferWholeFile(const char* fileName);
  static uint32_t ToHostOrder32(uint32_t value);

  void HaltStreamThread();
  bool LaunchStreamThread();
  static void StreamThreadMain(void* self);

  int16_t voiceCount;
  std::atomic<int32_t> volume;  // read whole by the stream thread
  std::atomic<int32_t> loop;    // written by BeginStreaming while the new thread runs
  uint8_t isMusic;
  int32_t currentVoice;
  const SndFormat* format;   // &waveFormat or &streamFormat; null when none is known
  SndFormat waveFormat;      // a WAV's "fmt " record copied out of the image, or an Ogg sample's format
  const uint8_t* pcmData;    // into memoryData; kept so that lost voices can be refilled
  uint32_t pcmSize;
  SndFormat streamFormat;
  SndOgg* decoder;
  uint8_t decoderOpen;
  SndBuffer* voices[kMaxVoices];
  SndNotify* notify;
  PlatEvent* startEvent;     // signalled when play reaches offset 0
  PlatEvent* middleEvent;    // signalled when play reaches offset 16384
  PlatThread* streamThread;
  std::atomic<uint8_t> stopRequested;
  std::atomic<uint8_t> threadReady;
  std::atomic<uint8_t> streamEnded;
  uint8_t silentRefills;     // refills written as silence since the end of a piece played once
  uint32_t memoryPos;
  uint32_t memorySize;
  uint8_t* memoryData;       // memorySize bytes plus 1024 zero bytes of slack
  // Serialises the decoder and the refills against EndStreaming; re-entrant because a refill ends a
  // piece played once through EndStreaming.
  std::recursive_mutex lock;

  static int32_t liveCount;
  static bool device;  // the sound device is open
  static int32_t volumeTable[101];
  static int32_t balanceTable[201];
  static std::atomic<int32_t> sampleLevel;
  static std::atomic<int32_t> musicLevel;
};

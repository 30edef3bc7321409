// system.h: KSystem, the engine's small operating-system services (static functions only).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>

// One part of a file that KSystem::WriteFileWhole writes: size bytes from data.
struct KFileBlock {
  const void* data;
  size_t size;
};

// Why KSystem::WriteFileWhole failed: the file's folder is missing (or a part of its path is no
// folder), closed to us, on a read-only disk, the name is a folder, or anything else (a full disk).
enum class KWriteError : uint8_t { None, NoFolder, NoAccess, ReadOnlyDisk, IsFolder, Other };

class KSystem {
 public:
  KSystem() = delete;

  static void LocateAppFolder();
  // Full name of a data file relative to the program's folder, in the one shared result buffer:
  // the next call overwrites it.
  static char* ResolveAppPath(const char* name);
  // Opens a data file relative to the program's folder as a binary stream in the fopen mode given
  // ("rb", "wb"); null when it does not open or is no regular file (a folder, a FIFO or a device is
  // refused at once, never waited on). The caller closes it.
  static FILE* OpenAppFile(const char* name, const char* mode);
  // Deletes a data file relative to the program's folder. False when it could not be deleted (or was
  // not there).
  static bool RemoveAppFile(const char* name);
  static void ShowAlert(const char* caption, const char* text);
  // Waits that many milliseconds; with pump 1, one window message is handled on each turn.
  static void BusyWait(int32_t milliseconds, uint8_t pump);
  static int32_t ReadCalendarYear();
  // The calendar time of now and its local broken-down form, as the C library's localtime gives it.
  static void ReadLocalTime(std::time_t* when, std::tm* local);
  static void ProbePerformanceCounter();
  // Milliseconds; only differences of two readings (in 32-bit arithmetic) mean anything.
  static uint32_t ReadClockMs();
  // Sleeps until ReadClockMs reaches clockMs, in one absolute sleep; at once when the reading is
  // already there or past it (a target up to 2^31 ms behind counts as past).
  static void SleepUntilClockMs(uint32_t clockMs);
  static intptr_t OpenInShell(const char* target, uint8_t maximised);
  // Writes a file (a resolved name) whole from its blocks in order, so that no moment leaves a part
  // of it: a temporary file beside it, every write, the flush and the close checked, then renamed
  // over it. False on any failure, and then the file keeps its old bytes (or is not created); error,
  // when not null, tells why (None after a success).
  static bool WriteFileWhole(const char* fileName, const KFileBlock* blocks, int32_t count,
                             KWriteError* error = nullptr);
  static bool WriteFileWhole(const char* fileName, const void* data, size_t size, KWriteError* error = nullptr);
  static int16_t ToHostOrder16(int16_t value);

  // The folder of the running program, Windows-style, without a trailing backslash.
  static const char* AppFolder() { return appFolder; }

 private:
  static char appFolder[260];
  static char pathBuffer[260];
  static int64_t counterFrequency;
  static bool hasPerformanceCounter;
};

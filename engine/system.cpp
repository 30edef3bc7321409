// system.cpp: KSystem: the program's folder and its data files, the clock, alerts, waits and the shell.
#include "engine/system.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/display.h"
#include "platform/platform.h"

char KSystem::appFolder[260];
char KSystem::pathBuffer[260];
int64_t KSystem::counterFrequency;
bool KSystem::hasPerformanceCounter;

void KSystem::LocateAppFolder() {
  appFolder[0] = 0;
  if (Sys_GetProgramFileName(appFolder, sizeof appFolder)) {
    // Cut at the last backslash; index 0 is never examined.
    for (size_t i = std::strlen(appFolder); i >= 2; --i) {
      if (appFolder[i - 1] == '\\') {
        appFolder[i - 1] = 0;
        break;
      }
    }
  }
  ProbePerformanceCounter();
}

char* KSystem::ResolveAppPath(const char* name) {
  pathBuffer[0] = 0;
  if (appFolder[0] == 0) LocateAppFolder();
  if (!name) name = "";
  if (name[0] == '\\' || name[0] == ':' || name[0] == '/') ++name;
  // "%s" or "%s\\%s", cut at 259 characters; the open that follows then fails in the caller's way.
  size_t length = 0;
  auto append = [&length](const char* text) {
    while (*text && length < sizeof pathBuffer - 1) pathBuffer[length++] = *text++;
  };
  if (name[0] != 0 && name[1] == ':') {
    append(name);
  } else {
    append(appFolder);
    append("\\");
    append(name);
  }
  pathBuffer[length] = 0;
  for (char* p = pathBuffer; *p; ++p)
    if (*p == '/') *p = '\\';
  return pathBuffer;
}

FILE* KSystem::OpenAppFile(const char* name, const char* mode) {
  return Sys_OpenFile(ResolveAppPath(name), mode);
}

bool KSystem::RemoveAppFile(const char* name) { return Sys_RemoveFile(ResolveAppPath(name)); }

void KSystem::ShowAlert(const char* caption, const char* text) { Sys_ShowAlert(caption, text); }

void KSystem::BusyWait(int32_t milliseconds, uint8_t pump) {
  uint32_t t0 = ReadClockMs();
  int32_t elapsed = int32_t(ReadClockMs() - t0);
  if (elapsed < 0) return;
  for (;;) {
    if (pump == 1) KDisplay::PumpOneMessage();
    if (elapsed >= milliseconds) return;
    // Instead of burning a core: without messages to handle, one sleep to the end; with them, 1 ms
    // steps through all but the last millisecond.
    if (pump != 1)
      SleepUntilClockMs(t0 + uint32_t(milliseconds));
    else if (milliseconds - elapsed > 1)
      Sys_SleepMs(1);
    elapsed = int32_t(ReadClockMs() - t0);
    if (elapsed < 0) return;
  }
}

int32_t KSystem::ReadCalendarYear() {
  std::time_t now;
  std::tm local;
  ReadLocalTime(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y\n", &local);  // the fixed 24-character form
  size_t len = std::strlen(text);
  return len >= 5 ? std::atoi(text + len - 5) : 0;
}

void KSystem::ReadLocalTime(std::time_t* when, std::tm* local) { Sys_ReadLocalTime(when, local); }

void KSystem::ProbePerformanceCounter() {
  counterFrequency = 0;
  hasPerformanceCounter = Sys_QueryCounterFrequency(&counterFrequency) && counterFrequency > 0;
}

uint32_t KSystem::ReadClockMs() {
  if (counterFrequency == 0 && !hasPerformanceCounter) ProbePerformanceCounter();
  if (hasPerformanceCounter) return uint32_t(Sys_ReadCounter() * 1000 / counterFrequency);
  return Sys_ReadTimerMs();
}

void KSystem::SleepUntilClockMs(uint32_t clockMs) {
  if (counterFrequency == 0 && !hasPerformanceCounter) ProbePerformanceCounter();
  if (!hasPerformanceCounter) {
    const int32_t ahead = int32_t(clockMs - Sys_ReadTimerMs());
    if (ahead > 0) Sys_SleepMs(uint32_t(ahead));
    return;
  }
  // The reading is the low 32 bits of counter x 1000 / frequency: widen the target to the whole
  // count, then sleep to the first counter value that reads it.
  const int64_t nowMs = Sys_ReadCounter() * 1000 / counterFrequency;
  const int32_t ahead = int32_t(clockMs - uint32_t(nowMs));
  if (ahead <= 0) return;
  const int64_t targetMs = nowMs + ahead;
  Sys_SleepUntilCounter((targetMs * counterFrequency + 999) / 1000);
}

intptr_t KSystem::OpenInShell(const char* target, uint8_t maximised) {
  return Sys_OpenInShell(target, maximised == 1);
}

bool KSystem::WriteFileWhole(const char* fileName, const KFileBlock* blocks, int32_t count, KWriteError* error) {
  if (error) *error = KWriteError::Other;
  if (!fileName || count < 0 || (count > 0 && !blocks)) return false;
  std::vector<SysFileBlock> parts(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) parts[size_t(i)] = {blocks[i].data, blocks[i].size};
  SysWriteError cause = SysWriteError::Other;
  const bool written = Sys_WriteFileWhole(fileName, parts.data(), count, &cause);
  if (error) {
    switch (cause) {
      case SysWriteError::None: *error = KWriteError::None; break;
      case SysWriteError::NoFolder: *error = KWriteError::NoFolder; break;
      case SysWriteError::NoAccess: *error = KWriteError::NoAccess; break;
      case SysWriteError::ReadOnlyDisk: *error = KWriteError::ReadOnlyDisk; break;
      case SysWriteError::IsFolder: *error = KWriteError::IsFolder; break;
      case SysWriteError::Other: *error = KWriteError::Other; break;
    }
  }
  return written;
}

bool KSystem::WriteFileWhole(const char* fileName, const void* data, size_t size, KWriteError* error) {
  const KFileBlock block{data, size};
  return WriteFileWhole(fileName, &block, 1, error);
}

int16_t KSystem::ToHostOrder16(int16_t value) {
  // The data files are little-endian; so is every host this game builds for.
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "big-endian hosts would swap here");
  return value;
}

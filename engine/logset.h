// logset.h: KLogSet, the engine's four log streams, and the one global log set.
#pragma once

#include <cstdint>
#include <cstdio>

class KLogSet {
 public:
  // Mode 1 opens "infos.log", "errors.log", "fatals.log" and "debug.log" in the working folder; any
  // other mode opens nothing.
  explicit KLogSet(int32_t mode);
  ~KLogSet();
  KLogSet(const KLogSet&) = delete;
  KLogSet& operator=(const KLogSet&) = delete;

  uint8_t infoEnabled;
  FILE* infoStream;
  uint8_t errorEnabled;
  FILE* errorStream;
  uint8_t fatalEnabled;
  FILE* fatalStream;
  uint8_t debugEnabled;
  FILE* debugStream;
  int32_t mode;
};

// Built before main in mode 2: no log file is ever opened.
extern KLogSet gLogSet;

// logset.cpp: KLogSet and the global gLogSet (mode 2: no files).
#include "engine/logset.h"

#include <initializer_list>

KLogSet gLogSet(2);

KLogSet::KLogSet(int32_t logMode)
    : infoEnabled(0), infoStream(nullptr), errorEnabled(1), errorStream(nullptr), fatalEnabled(1),
      fatalStream(nullptr), debugEnabled(1), debugStream(nullptr), mode(logMode) {
  if (mode != 1) return;
  // Bare names on purpose: the logs land in the working folder, emptied at every start.
  infoStream = std::fopen("infos.log", "w");
  errorStream = std::fopen("errors.log", "w");
  fatalStream = std::fopen("fatals.log", "w");
  debugStream = std::fopen("debug.log", "w");
}

KLogSet::~KLogSet() {
  if (mode != 1) return;
  for (FILE* stream : {infoStream, errorStream, fatalStream, debugStream})
    if (stream) std::fclose(stream);
}

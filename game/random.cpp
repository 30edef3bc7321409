// random.cpp: the one process-wide random generator every game function draws from.
#include "game/game.h"

uint32_t gRandomState;

namespace {
uint32_t (*sClock)() = nullptr;  // null: the engine's millisecond clock
}

void SeedRandom(uint32_t seed) { gRandomState = seed; }

void SeedRandomFromClock() { SeedRandom(sClock ? sClock() : KSystem::ReadClockMs()); }

int16_t DrawRandom() {
  gRandomState = gRandomState * 214013u + 2531011u;  // unsigned: wraps modulo 2^32
  return int16_t((gRandomState >> 16) & 0x7FFF);
}

void SetRandomClockForTests(uint32_t (*clock)()) { sClock = clock; }

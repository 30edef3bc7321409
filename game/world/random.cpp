// random.cpp: the one process-wide random generator every game function draws from.
#include "game/game.h"

uint32_t gRandomState;  // the generator's state s; DrawRandom (game.h) advances it

namespace {
uint32_t (*sClock)() = nullptr;  // null: the engine's millisecond clock
}

void SeedRandom(uint32_t seed) { gRandomState = seed; }

void SeedRandomFromClock() { SeedRandom(sClock ? sClock() : KSystem::ReadClockMs()); }

void SetRandomClockForTests(uint32_t (*clock)()) { sClock = clock; }

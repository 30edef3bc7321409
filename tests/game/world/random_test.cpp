// random_test.cpp: the one generator's sequence and its clock seeding.
#include <gtest/gtest.h>

#include "game/game.h"

namespace {

uint32_t FixedClock() { return 123456; }

TEST(Random, SequenceOfTheLinearCongruence) {
  // s = s * 214013 + 2531011, draw (s >> 16) & 0x7FFF: the well-known sequence of seed 1.
  SeedRandom(1);
  const int16_t expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
  for (int16_t e : expected) EXPECT_EQ(DrawRandom(), e);

  SeedRandom(0xFFFFFFFFu);  // the state wraps modulo 2^32
  EXPECT_EQ(DrawRandom(), int16_t(((0xFFFFFFFFu * 214013u + 2531011u) >> 16) & 0x7FFF));
  for (int i = 0; i < 100000; ++i) {
    int16_t d = DrawRandom();
    ASSERT_GE(d, 0);
    ASSERT_LE(d, 0x7FFF);
  }
}

TEST(Random, ClockSeedingUsesTheTestClock) {
  SetRandomClockForTests(FixedClock);
  SeedRandomFromClock();
  EXPECT_EQ(gRandomState, 123456u);
  SetRandomClockForTests(nullptr);
}

}  // namespace

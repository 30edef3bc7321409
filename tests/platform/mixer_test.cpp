// mixer_test.cpp: the sound device's buffers and the software mixer, pulled directly without a device.
// Host: sdl2
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "platform/platform.h"

namespace {

// Drives the software mixer by hand and checks the samples it returns. Each test makes buffers,
// fills them through a lock and unlock, plays them, then pulls a chosen number of frames, so play
// positions and position events can be checked to the exact frame. The buffers belong to the open
// device, which the fixture opens before each test and closes after it. Output is 16-bit stereo at
// 44100 frames a second, and the expected positions and resampled values rest on that rate.
SndFormat Pcm(uint16_t channels, uint16_t bits, uint32_t rate) {
  uint16_t align = uint16_t(channels * bits / 8);
  return SndFormat{1, channels, rate, rate * align, align, bits};
}

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(SndDev_Open()); }
  void TearDown() override { SndDev_Close(); }

  // A looped mono 16-bit buffer holding one constant value.
  SndBuffer* MakeConstant(int16_t value, uint32_t frames = 4410, uint32_t rate = 44100) {
    // A mono 16-bit frame is 2 bytes, hence frames * 2; the default 4410 frames last a tenth of a
    // second at 44100.
    SndFormat f = Pcm(1, 16, rate);
    SndBuffer* b = SndBuf_Create(&f, frames * 2, false);
    if (!b) return nullptr;
    auto* p = static_cast<int16_t*>(SndBuf_Lock(b, 0, frames * 2));
    for (uint32_t i = 0; i < frames; ++i) p[i] = value;
    SndBuf_Unlock(b, p);
    return b;
  }

  // Left and right alternate in the result, so frame i sits at out[2 * i] and out[2 * i + 1];
  // out[60] and out[61] are both sides of frame 30.
  std::vector<int16_t> Pull(uint32_t frames) {
    std::vector<int16_t> out(2 * frames);
    SndDev_Mix(out.data(), frames);
    return out;
  }
};

// Both ends of the rate range are tried from each side: 100 and 200000 are taken, 99 and 200001
// refused. The refused entries check format tag, sample width, channel count, block alignment,
// rate and buffer size.
TEST_F(Mixer, TakesOnlyThePcmLayoutsItCanMix) {
  struct Case {
    SndFormat format;
    uint32_t bytes;
    bool made;
  } cases[] = {
      {Pcm(1, 16, 44100), 4410, true},
      {Pcm(2, 16, 22050), 4410, true},
      {Pcm(1, 8, 11025), 4410, true},
      {Pcm(2, 16, 100), 4, true},                           // smallest buffer and rate
      {Pcm(2, 16, 200000), 4, true},
      {{3, 1, 44100, 176400, 4, 32}, 4410, false},            // IEEE float
      {Pcm(1, 24, 44100), 4410, false},
      {Pcm(3, 16, 44100), 4410, false},
      {Pcm(0, 16, 44100), 4410, false},
      {{1, 2, 44100, 176400, 2, 16}, 4410, false},            // block alignment does not match
      {Pcm(1, 16, 99), 4410, false},
      {Pcm(1, 16, 200001), 4410, false},
      {Pcm(1, 16, 44100), 3, false},
      {Pcm(1, 16, 44100), 0x10000000, false},
  };
  for (const Case& c : cases) {
    SndBuffer* b = SndBuf_Create(&c.format, c.bytes, false);
    EXPECT_EQ(b != nullptr, c.made) << "tag " << c.format.formatTag << " ch " << c.format.channels << " bits "
                                    << c.format.bitsPerSample << " rate " << c.format.samplesPerSec << " bytes "
                                    << c.bytes;
    // For the refused formats b is null here, so the release has to accept null.
    SndBuf_Release(b);
  }
  EXPECT_EQ(SndBuf_Create(nullptr, 4410, false), nullptr);
}

TEST_F(Mixer, ClosedDeviceMakesNoBuffersAndMixesSilence) {
  SndBuffer* b = MakeConstant(8000);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(SndBuf_Play(b, true), SndResult::Ok);
  // The close has freed b, so nothing below may touch or release it.
  SndDev_Close();  // frees what is left over
  EXPECT_FALSE(SndDev_IsOpen());
  SndFormat f = Pcm(1, 16, 44100);
  EXPECT_EQ(SndBuf_Create(&f, 100, false), nullptr);
  std::vector<int16_t> out = Pull(256);
  for (int16_t s : out) ASSERT_EQ(s, 0);
  // Puts back the state SetUp left, so that TearDown closes an open device.
  ASSERT_TRUE(SndDev_Open());
}

// The gain is 10^(value / 2000): -600 gives 10^-0.3 = 0.501 and -2000 gives 0.1. Volume and pan
// multiply, so volume -600 with pan -2000 leaves 0.501 on the left and 0.501 * 0.1 = 0.0501 on the
// right.
TEST_F(Mixer, VolumeAndPanAttenuateInHundredthsOfADecibel) {
  struct Case {
    int32_t volume, pan;
    double left, right;  // expected gain on each side
  } cases[] = {
      {0, 0, 1.0, 1.0},
      {-600, 0, 0.501, 0.501},
      {-2000, 0, 0.1, 0.1},
      {-10000, 0, 0.0, 0.0},  // the bottom is silence, not -100 dB
      {0, 600, 0.501, 1.0},   // pan right attenuates the left side
      {0, -600, 1.0, 0.501},
      {0, 10000, 0.0, 1.0},
      {0, -10000, 1.0, 0.0},
      {-600, -2000, 0.501, 0.0501},
  };
  SndBuffer* b = MakeConstant(16000);
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(SndBuf_Play(b, true), SndResult::Ok);
  for (const Case& c : cases) {
    ASSERT_TRUE(SndBuf_SetVolume(b, c.volume));
    ASSERT_TRUE(SndBuf_SetPan(b, c.pan));
    std::vector<int16_t> out = Pull(64);
    // The tolerance of 20 absorbs the rounded gains in the table: 16000 * 0.501 is 8016, while the
    // exact gain gives about 8019.
    EXPECT_NEAR(out[60], 16000 * c.left, 20) << c.volume << "/" << c.pan;
    EXPECT_NEAR(out[61], 16000 * c.right, 20) << c.volume << "/" << c.pan;
  }
  EXPECT_FALSE(SndBuf_SetVolume(b, 1));
  EXPECT_FALSE(SndBuf_SetVolume(b, -10001));
  EXPECT_FALSE(SndBuf_SetPan(b, 10001));
  // A refused value changes nothing: the pan is still that of the last case.
  EXPECT_EQ(SndBuf_GetPan(b), -2000);
  SndBuf_Release(b);
}

TEST_F(Mixer, StereoChannelsStayOnTheirSidesAndEightBitIsCentredOn128) {
  SndFormat stereo = Pcm(2, 16, 44100);
  SndBuffer* s = SndBuf_Create(&stereo, 400, false);
  auto* p = static_cast<int16_t*>(SndBuf_Lock(s, 0, 400));
  for (int i = 0; i < 100; ++i) {
    p[2 * i] = 1000;
    p[2 * i + 1] = -3000;
  }
  SndBuf_Unlock(s, p);
  SndFormat eight = Pcm(1, 8, 44100);
  SndBuffer* e = SndBuf_Create(&eight, 100, false);
  auto* q = static_cast<uint8_t*>(SndBuf_Lock(e, 0, 100));
  std::memset(q, 192, 100);  // +64/128 = half scale
  SndBuf_Unlock(e, q);
  SndBuf_Play(s, true);
  std::vector<int16_t> out = Pull(16);
  EXPECT_EQ(out[20], 1000);
  EXPECT_EQ(out[21], -3000);
  // Without this stop the stereo buffer would be summed into the next pull.
  SndBuf_Stop(s);
  SndBuf_Play(e, true);
  out = Pull(16);
  // (192 - 128) / 128 is half of 32768, so 16384, and a mono buffer sounds equally on both sides.
  EXPECT_EQ(out[20], 16384);
  EXPECT_EQ(out[21], 16384);
  SndBuf_Release(s);
  SndBuf_Release(e);
}

// Source frames consumed are mixedFrames * rate / 44100, where a set frequency replaces the
// buffer's own rate: 4410 * 15000 / 44100 = 1500.
TEST_F(Mixer, ResamplesAtTheBufferRate) {
  struct Case {
    uint32_t ownRate;
    int32_t setHz;          // 0: leave it
    uint32_t mixedFrames;
    uint32_t expectedFrame; // source frames consumed
  } cases[] = {
      {44100, 0, 4410, 4410},
      {22050, 0, 4410, 2205},
      {44100, 15000, 4410, 1500},
      {11025, 44100, 441, 441},
      {48000, 0, 441, 480},
  };
  for (const Case& c : cases) {
    // 20000 frames are more than any case consumes; a buffer played once that reached its end
    // would go back to position 0 and spoil the check.
    SndBuffer* b = MakeConstant(100, 20000, c.ownRate);
    ASSERT_NE(b, nullptr);
    if (c.setHz) {
      ASSERT_TRUE(SndBuf_SetFrequency(b, c.setHz));
    }
    SndBuf_Play(b, false);
    Pull(c.mixedFrames);
    // Positions are in bytes, so halving gives mono 16-bit frames.
    EXPECT_NEAR(double(SndBuf_GetPosition(b)) / 2, c.expectedFrame, 1) << c.ownRate << " " << c.setHz;
    SndBuf_Release(b);
  }
  SndBuffer* b = MakeConstant(100, 100, 22050);
  EXPECT_TRUE(SndBuf_SetFrequency(b, 15000));
  EXPECT_EQ(SndBuf_GetFrequency(b), 15000u);
  EXPECT_TRUE(SndBuf_SetFrequency(b, 0));  // 0 or less: the buffer's own rate
  EXPECT_EQ(SndBuf_GetFrequency(b), 22050u);
  EXPECT_TRUE(SndBuf_SetFrequency(b, -5));
  EXPECT_EQ(SndBuf_GetFrequency(b), 22050u);
  EXPECT_FALSE(SndBuf_SetFrequency(b, 99));
  EXPECT_FALSE(SndBuf_SetFrequency(b, 200001));
  SndBuf_Release(b);
}

TEST_F(Mixer, InterpolatesBetweenSourceFrames) {
  SndFormat f = Pcm(1, 16, 22050);
  SndBuffer* b = SndBuf_Create(&f, 8, false);
  auto* p = static_cast<int16_t*>(SndBuf_Lock(b, 0, 8));
  p[0] = 0;
  p[1] = 1000;
  p[2] = 3000;
  p[3] = 3000;
  SndBuf_Unlock(b, p);
  SndBuf_Play(b, false);
  std::vector<int16_t> out = Pull(8);
  // At 22050 each output frame moves half a source frame, so every second value is a midpoint: 500
  // lies between 0 and 1000. The last one lies halfway between 3000 and the silence after the end.
  const int expected[] = {0, 500, 1000, 2000, 3000, 3000, 3000, 1500};  // the end fades to silence
  for (int i = 0; i < 8; ++i) EXPECT_NEAR(out[2 * i], expected[i], 1) << i;
  EXPECT_FALSE(SndBuf_IsPlaying(b));
  SndBuf_Release(b);
}

TEST_F(Mixer, PlayedOnceStopsAtTheEndAndGoesBackToTheStart) {
  SndBuffer* b = MakeConstant(5000, 100);
  // Byte 40 is frame 20, which leaves 80 of the 100 frames to play.
  SndBuf_SetPosition(b, 40);
  ASSERT_EQ(SndBuf_Play(b, false), SndResult::Ok);
  std::vector<int16_t> out = Pull(200);
  EXPECT_EQ(out[0], 5000);
  EXPECT_EQ(out[2 * 79], 5000);     // frames 20..99 are heard
  EXPECT_EQ(out[2 * 81], 0);
  EXPECT_FALSE(SndBuf_IsPlaying(b));
  EXPECT_EQ(SndBuf_GetPosition(b), 0u);
  EXPECT_FALSE(SndBuf_SetPosition(b, 200));  // beyond the end
  EXPECT_TRUE(SndBuf_SetPosition(b, 3));     // rounded down to a frame
  EXPECT_EQ(SndBuf_GetPosition(b), 2u);
  SndBuf_Release(b);
}

TEST_F(Mixer, LoopedPlayWrapsAndStopKeepsThePosition) {
  SndBuffer* b = MakeConstant(5000, 100);
  SndBuf_Play(b, true);
  std::vector<int16_t> out = Pull(250);
  EXPECT_EQ(out[2 * 249], 5000);
  EXPECT_TRUE(SndBuf_IsLooping(b));
  // 250 mod 100 is frame 50, at 2 bytes each byte 100.
  EXPECT_EQ(SndBuf_GetPosition(b), 100u);  // 250 frames into a ring of 100
  SndBuf_Stop(b);
  EXPECT_EQ(SndBuf_GetPosition(b), 100u);
  out = Pull(10);
  EXPECT_EQ(out[0], 0);
  SndBuf_Release(b);
}

TEST_F(Mixer, SumsBuffersAndClipsAtFullScale) {
  SndBuffer* a = MakeConstant(30000);
  SndBuffer* b = MakeConstant(30000);
  SndBuffer* c = MakeConstant(-30000);
  SndBuf_Play(a, true);
  SndBuf_Play(b, true);
  std::vector<int16_t> out = Pull(8);
  EXPECT_EQ(out[4], 32767);
  SndBuf_Play(c, true);
  out = Pull(8);
  // Clipping comes after the whole sum: 30000 + 30000 - 30000 is 30000, whereas clipping after
  // each addition would give 32767 - 30000 = 2767.
  EXPECT_EQ(out[4], 30000);
  SndBuf_Release(a);
  SndBuf_Release(b);
  SndBuf_Release(c);
}

TEST_F(Mixer, LocksHandOutACopyThatTheMixHearsAtUnlock) {
  SndBuffer* b = MakeConstant(1000, 100);
  SndBuf_Play(b, true);
  auto* p = static_cast<int16_t*>(SndBuf_Lock(b, 0, 200));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[10], 1000);  // the current contents
  EXPECT_EQ(SndBuf_Lock(b, 0, 2), nullptr);  // one lock at a time
  for (int i = 0; i < 100; ++i) p[i] = 2000;
  EXPECT_EQ(Pull(4)[0], 1000);
  SndBuf_Unlock(b, p);
  EXPECT_EQ(Pull(4)[0], 2000);
  struct Range {
    uint32_t offset, bytes;
  } bad[] = {{0, 201}, {200, 1}, {150, 60}, {0, 0}, {0xFFFFFFFF, 2}};
  for (const Range& r : bad) EXPECT_EQ(SndBuf_Lock(b, r.offset, r.bytes), nullptr) << r.offset << "+" << r.bytes;
  SndBuf_Release(b);
}

TEST_F(Mixer, LostMemoryIsSilentRefusedAndRestoredZeroed) {
  SndBuffer* b = MakeConstant(7000, 100);
  SndBuf_Play(b, true);
  // With false the loss can be restored; with true, as further down, the restore fails and the
  // buffer stays lost.
  SndBuf_SimulateLossForTests(b, false);
  EXPECT_TRUE(SndBuf_IsLost(b));
  EXPECT_FALSE(SndBuf_IsPlaying(b));
  EXPECT_EQ(SndBuf_Play(b, true), SndResult::BufferLost);
  EXPECT_EQ(SndBuf_Lock(b, 0, 200), nullptr);
  EXPECT_EQ(Pull(4)[0], 0);
  EXPECT_TRUE(SndBuf_Restore(b));
  EXPECT_EQ(SndBuf_Play(b, true), SndResult::Ok);
  EXPECT_EQ(Pull(4)[0], 0);  // restored memory holds nothing until refilled
  auto* p = static_cast<int16_t*>(SndBuf_Lock(b, 0, 200));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p[0], 0);
  SndBuf_Unlock(b, p);

  SndBuf_SimulateLossForTests(b, true);
  EXPECT_FALSE(SndBuf_Restore(b));
  EXPECT_TRUE(SndBuf_IsLost(b));
  SndBuf_Release(b);
}

TEST_F(Mixer, PositionEventsFireWhenPlayPassesTheirOffsets) {
  SndFormat f = Pcm(2, 16, 44100);
  // Stereo 16-bit frames take 4 bytes, so the ring holds 8192 frames and offset 16384 is reached
  // after 4096 of them.
  SndBuffer* b = SndBuf_Create(&f, 32768, true);
  ASSERT_NE(b, nullptr);
  PlatEvent* start = Event_Create();
  PlatEvent* middle = Event_Create();
  SndNotify* n = SndBuf_QueryNotify(b);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(SndBuf_QueryNotify(b), nullptr);  // one interface at a time
  const SndNotifyPosition at[2] = {{0, start}, {16384, middle}};
  ASSERT_TRUE(SndNotify_SetPositions(n, at, 2));
  SndBuf_SetPosition(b, 0);
  SndBuf_Play(b, true);
  EXPECT_FALSE(SndNotify_SetPositions(n, at, 2));  // not while playing
  Pull(4095);  // up to byte 16380
  EXPECT_FALSE(Event_Wait(start, 0));  // starting at offset 0 does not pass it
  EXPECT_FALSE(Event_Wait(middle, 0));
  Pull(1);
  EXPECT_TRUE(Event_Wait(middle, 0));
  Pull(4095);
  EXPECT_FALSE(Event_Wait(start, 0));
  Pull(1);  // wraps to 0
  EXPECT_TRUE(Event_Wait(start, 0));
  // The successful wait above used up the signal, so middle stays unset until play passes its
  // offset again.
  EXPECT_FALSE(Event_Wait(middle, 0));

  SndNotify_Release(n);  // unregisters: no event after its owner closes it
  // One full turn of the ring passes both offsets.
  Pull(8192);
  EXPECT_FALSE(Event_Wait(start, 0));
  EXPECT_FALSE(Event_Wait(middle, 0));

  // Positions are refused during play, so the buffer has to stop first for the refusals below to
  // come from the bad entries themselves.
  SndBuf_Stop(b);
  n = SndBuf_QueryNotify(b);
  ASSERT_NE(n, nullptr);
  // Valid offsets end at 32767; the buffer size itself is already outside.
  const SndNotifyPosition beyond[1] = {{32768, start}};
  EXPECT_FALSE(SndNotify_SetPositions(n, beyond, 1));
  const SndNotifyPosition noEvent[1] = {{0, nullptr}};
  EXPECT_FALSE(SndNotify_SetPositions(n, noEvent, 1));
  SndNotify_Release(n);

  SndFormat g = Pcm(1, 16, 44100);
  SndBuffer* plain = SndBuf_Create(&g, 100, false);
  EXPECT_EQ(SndBuf_QueryNotify(plain), nullptr);  // made without notifications
  SndBuf_Release(plain);
  SndBuf_Release(b);
  Event_Destroy(start);
  Event_Destroy(middle);
}

// Uses no fixture, since SetUp would open the device before the failure could be arranged.
TEST(MixerDevice, FailedOpenIsReportedOnceAndTheNextOpenWorks) {
  SndDev_FailNextOpenForTests();
  EXPECT_FALSE(SndDev_Open());
  EXPECT_FALSE(SndDev_IsOpen());
  EXPECT_TRUE(SndDev_Open());
  EXPECT_FALSE(SndDev_HasOutput());  // the tests run on SDL's dummy driver: nothing pulls but us
  SndDev_Close();
}

}  // namespace

// sound_test.cpp: KSound's decibel tables, levels, voices, WAV and Ogg Vorbis samples, device life.
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/engine/sound_fixtures.h"
#include "tests/platform/special_files.h"

namespace {

using namespace soundtest;

// Exercises KSound from outside: the tests write small sound files or build memory images, load
// them, then read the results back from the voices' buffers and from mixed output. The two global
// levels and the device are static state shared by all KSound objects, so the fixture resets the
// levels around each test and gives it one fresh object. A load leaves voice 0 current, and a play
// moves on to the next voice before starting it, which is why the first play of a multi-voice
// sample lands on voice 1. The device test does without the fixture, because it must start with no
// living object.
class SoundSample : public ::testing::Test {
 protected:
  void SetUp() override {
    KSound::SetGlobalLevels(100, 100);
    sound = std::make_unique<KSound>();
    // A fatal failure in SetUp keeps the test body from running, so no test tries to load without
    // a device.
    ASSERT_TRUE(KSound::DeviceOpen());
    // 2205 mono frames at 22,050 Hz last 100 ms and take 4410 bytes; the expected positions and
    // sizes in the playback tests follow from this.
    tone = SineTone16(1, 22050, 2205, 441.0, 0.5);
    wavPath = WriteTempFile("tone.wav", MakeWav(Pcm16(1, 22050), tone));
  }
  void TearDown() override {
    // Destroying the only object closes the device, so the next test opens it afresh.
    sound.reset();
    // The levels outlive the object; a test that lowered them would otherwise change what later
    // tests hear.
    KSound::SetGlobalLevels(100, 100);
  }

  std::unique_ptr<KSound> sound;
  Bytes tone;
  std::string wavPath;
};

TEST_F(SoundSample, DecibelTablesHoldTheirTellingRows) {
  // Entries are hundredths of a decibel, so volume 80 maps to -2.67 dB, and -10000 is the floor
  // used for silence.
  const int32_t volumeRows[][2] = {{0, -10000}, {1, -5523}, {10, -2761}, {50, -831},
                                   {80, -267},  {92, -100}, {99, -12},   {100, 0}};
  for (const auto& r : volumeRows) EXPECT_EQ(KSound::VolumeTableEntry(r[0]), r[1]) << "volume " << r[0];
  // The index runs from 0 to 200 with the centre at 100, and these rows mirror around it with the
  // sign turned: 50 gives -1505 and 150 gives 1505. Both ends stay at the limit for two entries.
  const int32_t balanceRows[][2] = {{0, -10000}, {1, -10000}, {2, -8496},  {10, -5000}, {50, -1505}, {99, -21},
                                    {100, 0},    {101, 21},   {150, 1505}, {190, 5000}, {199, 10000}, {200, 10000}};
  for (const auto& r : balanceRows) EXPECT_EQ(KSound::BalanceTableEntry(r[0]), r[1]) << "balance index " << r[0];
  // Starts at 1 because each step reads the entry below; a louder setting must never map to a
  // quieter one.
  for (int i = 1; i <= 100; ++i) EXPECT_LE(KSound::VolumeTableEntry(i - 1), KSound::VolumeTableEntry(i)) << i;
}

// The stored volume is the request limited to 0..100; the table index is that volume times the
// sample level over 100, at most 99. So 80 at level 120 stores 80 and reads entry 96, while 100 at
// 100 reads entry 99, which is -12 and not 0.
TEST_F(SoundSample, VolumeIsScaledByTheSampleLevelAndCappedAtIndex99) {
  ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 0, 2));
  struct Case {
    int32_t volume, level;
    int32_t stored, hundredthsDb;
  } cases[] = {
      {100, 100, 100, -12},  {100, 120, 100, -12}, {80, 100, 80, -267}, {100, 0, 100, -10000},
      {50, 0, 50, -10000},   {150, 100, 100, -12}, {-5, 100, 0, -10000}, {50, 50, 50, KSound::VolumeTableEntry(25)},
      {80, 120, 80, KSound::VolumeTableEntry(96)},
  };
  for (const Case& c : cases) {
    // The -1 leaves the music level alone, so only the sample level varies between cases.
    KSound::SetGlobalLevels(-1, c.level);
    sound->ApplyVolume(c.volume);
    EXPECT_EQ(sound->Volume(), c.stored) << c.volume << " at " << c.level;
    // A volume change must reach both voices, not just the current one.
    for (int v = 0; v < 2; ++v)
      EXPECT_EQ(SndBuf_GetVolume(sound->Voice(v)), c.hundredthsDb) << c.volume << " at " << c.level << " voice " << v;
  }
}

TEST_F(SoundSample, GlobalLevelsChangeOnlyWhatIsNotNegativeAndReachTheNextPlay) {
  KSound::SetGlobalLevels(70, 60);
  KSound::SetGlobalLevels(-1, 50);
  EXPECT_EQ(KSound::MusicLevel(), 70);
  EXPECT_EQ(KSound::SampleLevel(), 50);
  // Zero is a real level and is taken; only negative values mean "leave as it is", so -7 keeps the
  // 50.
  KSound::SetGlobalLevels(0, -7);
  EXPECT_EQ(KSound::MusicLevel(), 0);
  EXPECT_EQ(KSound::SampleLevel(), 50);

  KSound::SetGlobalLevels(100, 100);
  ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 0, 1));
  sound->PlayNextVoice();
  EXPECT_EQ(SndBuf_GetVolume(sound->Voice(0)), -12);
  KSound::SetGlobalLevels(-1, 50);
  EXPECT_EQ(SndBuf_GetVolume(sound->Voice(0)), -12);  // not before the next play
  // A play applies the sample level anew: 100 at level 50 gives index 50.
  sound->PlayNextVoice();
  EXPECT_EQ(SndBuf_GetVolume(sound->Voice(0)), KSound::VolumeTableEntry(50));
}

TEST_F(SoundSample, PlaysItsVoicesRoundRobin) {
  ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 0, 3));
  EXPECT_EQ(sound->CurrentVoice(), 0);
  const int expected[] = {1, 2, 0, 1};
  for (int v : expected) {
    sound->PlayNextVoice();
    EXPECT_EQ(sound->CurrentVoice(), v);
    EXPECT_TRUE(SndBuf_IsPlaying(sound->Voice(v)));
    EXPECT_EQ(SndBuf_GetPosition(sound->Voice(v)), 0u);  // from its start
  }
  // Loading again over three voices starts over at voice 0, and with a single voice the step to
  // the next one wraps back to 0 each time.
  ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 0, 1));
  for (int i = 0; i < 3; ++i) {
    sound->PlayNextVoice();
    EXPECT_EQ(sound->CurrentVoice(), 0);
  }
}

TEST_F(SoundSample, VoicesArgumentIsLimitedToOneToNine) {
  const int16_t cases[][2] = {{0, 1}, {-3, 1}, {1, 1}, {4, 4}, {9, 9}, {12, 9}};
  for (const auto& c : cases) {
    ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 0, c[0])) << c[0];
    EXPECT_EQ(sound->VoiceCount(), c[1]);
    // Slots past the count must read as null, so this walks all slots and not just the ones in
    // use.
    for (int v = 0; v < KSound::kMaxVoices; ++v) EXPECT_EQ(sound->Voice(v) != nullptr, v < c[1]) << c[0] << " " << v;
  }
}

// One KSound object goes through all cases in turn. A refused file must therefore also drop the
// sample loaded before it: missing.wav follows good.wav and has to end Empty with a PCM size of 0.
TEST_F(SoundSample, LoadsWavFilesAndFailsSilentlyOnBadOnes) {
  const Bytes pcm = SineTone16(1, 22050, 100, 441.0, 0.5);
  Bytes noFmt;
  PutTag(noFmt, "RIFF");
  PutLe32(noFmt, 0);
  PutTag(noFmt, "WAVE");
  // 100 mono 16-bit frames make 200 bytes, so the size stated here is true and only the format
  // chunk is lacking.
  PutDataChunk(noFmt, pcm, 200);
  // Same bytes with the format chunk added behind the data; a format that comes after the data
  // does not count.
  Bytes dataFirst = noFmt;
  PutFmtChunk(dataFirst, Pcm16(1, 22050));
  // Has no RIFF header and still loads, since the loader searches for chunks. The claimed
  // 1,000,000 bytes are cut to the 200 present.
  Bytes overclaim;
  PutFmtChunk(overclaim, Pcm16(1, 22050));
  PutDataChunk(overclaim, pcm, 1000000);
  Bytes zeroData;
  PutFmtChunk(zeroData, Pcm16(1, 22050));
  PutDataChunk(zeroData, {}, 0);
  Bytes chunkAtEnd;
  PutFmtChunk(chunkAtEnd, Pcm16(1, 22050));
  PutTag(chunkAtEnd, "data");
  PutLe16(chunkAtEnd, 200);  // the size field itself is cut short
  Bytes garbage;
  // A fixed formula instead of random numbers, so a failure repeats with the same bytes.
  for (int i = 0; i < 3000; ++i) garbage.push_back(uint8_t(i * 37 + 11));
  // Both formats are consistent in themselves (22050 * 4 = 88200, 22050 * 3 = 66150), so the
  // refusal is due to the sample type and not to a broken header.
  const SndFormat float32 = {3, 1, 22050, 88200, 4, 32};
  const SndFormat bits24 = {1, 1, 22050, 66150, 3, 24};
  const Bytes wav = MakeWav(Pcm16(1, 22050), pcm);
  // A plain PCM WAV header takes 44 bytes, so 30 bytes end inside it.
  const Bytes truncatedHeader(wav.begin(), wav.begin() + 30);

  struct Case {
    const char* name;
    Bytes bytes;
    bool write;
    bool loads;
    uint32_t pcmSize;
  } cases[] = {
      {"good.wav", wav, true, true, 200},
      {"missing.wav", {}, false, false, 0},
      {"empty.wav", {}, true, false, 0},
      {"riff.wav", Bytes{'R', 'I', 'F', 'F'}, true, false, 0},
      {"header.wav", truncatedHeader, true, false, 0},
      {"nofmt.wav", noFmt, true, false, 0},
      {"datafirst.wav", dataFirst, true, false, 0},
      {"overclaim.wav", overclaim, true, true, 200},  // the bytes present
      {"zerodata.wav", zeroData, true, false, 0},
      {"cut.wav", chunkAtEnd, true, false, 0},
      {"garbage.wav", garbage, true, false, 0},
      {"float.wav", MakeWav(float32, Bytes(400, 0)), true, false, 0},
      {"bits24.wav", MakeWav(bits24, Bytes(300, 0)), true, false, 0},
      {"tone.ogg.wav", wav, true, false, 0},  // ".ogg" anywhere in the name means Ogg Vorbis
  };
  for (const Case& c : cases) {
    // The missing file is never written; only its path is put together.
    std::string path = c.write ? WriteTempFile(c.name, c.bytes) : std::string(VARNHOLM_TEST_TMP) + "/" + c.name;
    EXPECT_EQ(sound->ReadSampleFile(path.c_str(), 100, 0, 2), c.loads) << c.name;
    EXPECT_EQ(sound->State(), c.loads ? KSoundState::SampleReady : KSoundState::Empty) << c.name;
    EXPECT_EQ(sound->PcmSize(), c.pcmSize) << c.name;
    if (!c.loads) {
      sound->PlayNextVoice();  // nothing to play, nothing to crash
      sound->ChangePlaybackRate(15000);
      sound->ApplyBalance(50);
      sound->ApplyVolume(150);
      EXPECT_EQ(sound->Volume(), 100);
    }
  }
}

TEST_F(SoundSample, ChunkSearchLooksAtEveryBytePosition) {
  struct Case {
    const char* what;
    Bytes image;
    int32_t found;
    int pcmOffset;  // of pcmData in the image; -1: none
  } cases[] = {
      {"too short", Bytes{'d', 'a', 't', 'a', 1}, -1, -1},
      {"no data", [] { Bytes b; PutFmtChunk(b, Pcm16(1, 8000)); return b; }(), -1, -1},
      {"unaligned data", [] {
         // The format chunk takes 24 bytes, the stray byte makes 25, and the data tag and size end
         // at 33, where the PCM starts.
         Bytes b;
         PutFmtChunk(b, Pcm16(1, 8000));
         b.push_back('x');  // no chunk walk would find what follows
         PutDataChunk(b, Bytes(10, 0x5A), 10);
         return b;
       }(), 10, 33},
      {"first data wins, even inside another chunk", [] {
         // The inner tag sits at 32 and its PCM at 40, so the byte compared must be 'a' from
         // "abcd" and not the 0x5A of the real chunk behind it.
         Bytes b;
         PutFmtChunk(b, Pcm16(1, 8000));
         PutTag(b, "LIST");
         PutLe32(b, 12);
         PutTag(b, "data");
         PutLe32(b, 4);
         PutTag(b, "abcd");
         PutDataChunk(b, Bytes(10, 0x5A), 10);
         return b;
       }(), 4, 40},
      {"data at the last position examined", [] {
         // The tag starts at byte 24 of 30, leaving two bytes of the size field. The chunk is
         // found but its length comes out as 0, not 50.
         Bytes b;
         PutFmtChunk(b, Pcm16(1, 8000));
         PutTag(b, "data");
         PutLe16(b, 50);
         return b;
       }(), 0, 30},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(sound->BufferMemoryImage(c.image.data(), uint32_t(c.image.size()))) << c.what;
    EXPECT_EQ(sound->LocateWaveChunks(), c.found) << c.what;
    if (c.pcmOffset < 0) {
      EXPECT_EQ(sound->PcmData(), nullptr) << c.what;
      continue;
    }
    ASSERT_NE(sound->Format(), nullptr) << c.what;
    EXPECT_EQ(sound->Format()->samplesPerSec, 8000u) << c.what;
    // With a length of 0 there is no PCM byte to compare, and offset 30 would lie past the end of
    // the image.
    if (c.found > 0) {
      EXPECT_EQ(sound->PcmData()[0], c.image[size_t(c.pcmOffset)]) << c.what;
    }
  }
}

TEST_F(SoundSample, PlaysThePcmAtTheAppliedVolumeAndLoopsWhenAsked) {
  ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 0, 1));
  EXPECT_EQ(SndBuf_GetPan(sound->Voice(0)), 0);  // loaders centre the pan
  sound->PlayNextVoice();
  // Two values per frame: the mix is stereo at 44,100 Hz, so 8820 frames are 200 ms.
  std::vector<int16_t> out(2 * 8820);
  SndDev_Mix(out.data(), 8820);  // 200 ms: the 100 ms sample at 22,050 Hz, then silence
  // The sample should end at output frame 4410; ten frames on either side are left out so that
  // resampling at the edge cannot upset the checks.
  const std::vector<int16_t> heard(out.begin(), out.begin() + 2 * 4400);
  const std::vector<int16_t> after(out.begin() + 2 * 4420, out.end());
  // -0.12 dB is a factor of 10^(-0.12/20), about 0.9863, so the peak should be near 16,159.
  EXPECT_NEAR(Peak(heard), 0.5 * 32767 * 0.9863, 200);  // -12 hundredths of a dB
  EXPECT_EQ(Peak(after), 0);
  EXPECT_FALSE(SndBuf_IsPlaying(sound->Voice(0)));

  ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 1, 1));
  sound->PlayNextVoice();
  SndDev_Mix(out.data(), 8820);
  EXPECT_TRUE(SndBuf_IsLooping(sound->Voice(0)));
  // The last 400 values are 200 frames, two full periods of the 441 Hz tone, so a looping sample
  // must show a peak there.
  EXPECT_GT(Peak(std::vector<int16_t>(out.end() - 400, out.end())), 8000);
}

TEST_F(SoundSample, PlaybackRateChangesOnlyTheVoicePlayedLast) {
  ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 0, 3));
  sound->PlayNextVoice();  // voice 1
  // Zero and negative rates bring back the sample's own 22,050 Hz; each follows a different rate,
  // so the return shows.
  const int32_t cases[][2] = {{15000, 15000}, {0, 22050}, {44100, 44100}, {-20, 22050}};
  for (const auto& c : cases) {
    sound->ChangePlaybackRate(c[0]);
    EXPECT_EQ(SndBuf_GetFrequency(sound->Voice(1)), uint32_t(c[1])) << c[0];
    EXPECT_EQ(SndBuf_GetFrequency(sound->Voice(0)), 22050u);
    EXPECT_EQ(SndBuf_GetFrequency(sound->Voice(2)), 22050u);
  }
}

TEST_F(SoundSample, LostVoicesAreRestoredAndRefilledAtTheNextPlay) {
  ASSERT_TRUE(sound->ReadSampleFile(wavPath.c_str(), 100, 0, 2));
  SndBuf_SimulateLossForTests(sound->Voice(0), false);
  SndBuf_SimulateLossForTests(sound->Voice(1), false);
  sound->PlayNextVoice();  // voice 1: lost, so restored and refilled, not played
  // Voice 0 was not due to play, yet the one call brought it back as well.
  EXPECT_FALSE(SndBuf_IsLost(sound->Voice(0)));
  EXPECT_FALSE(SndBuf_IsPlaying(sound->Voice(1)));
  for (int v = 0; v < 2; ++v) {
    auto* p = static_cast<const uint8_t*>(SndBuf_Lock(sound->Voice(v), 0, uint32_t(tone.size())));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(std::memcmp(p, tone.data(), tone.size()), 0) << "voice " << v;
    SndBuf_Unlock(sound->Voice(v), const_cast<uint8_t*>(p));
  }
  // The skipped play still moved the current voice to 1, so this one comes round to voice 0.
  sound->PlayNextVoice();
  EXPECT_TRUE(SndBuf_IsPlaying(sound->Voice(0)));

  SndBuf_SimulateLossForTests(sound->Voice(0), true);  // its memory cannot come back
  // The first play takes voice 1, which is intact; the second reaches voice 0, whose restore
  // fails. The voice stays lost and the sample stays loaded.
  sound->PlayNextVoice();
  sound->PlayNextVoice();
  EXPECT_TRUE(SndBuf_IsLost(sound->Voice(0)));
  EXPECT_EQ(sound->State(), KSoundState::SampleReady);
}

TEST_F(SoundSample, LoadsOggVorbisSamplesWholeInTheirOwnFormat) {
  const Bytes mono = EncodeOggTone(1, 22050, 0.5, 441.0, 0.5f);
  if (mono.empty()) GTEST_SKIP() << "no libvorbisenc to make the test sound";
  const Bytes stereo = EncodeOggTone(2, 44100, 0.25, 441.0, 0.5f);
  const Bytes longer = EncodeOggTone(1, 22050, 8.0, 441.0, 0.5f);
  const Bytes cut(longer.begin(), longer.begin() + long(longer.size() * 3 / 4));  // past the headers
  Bytes garbage(4000);
  // Another fixed pattern, with no valid Ogg page to start from.
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 131 + 7);
  struct Case {
    const char* name;
    Bytes bytes;
    bool loads;
    uint16_t channels;
    uint32_t rate;
  } cases[] = {
      {"mono.ogg", mono, true, 1, 22050},
      {"stereo.ogg", stereo, true, 2, 44100},
      {"cut.ogg", cut, true, 1, 22050},  // the pages that are there
      {"empty.ogg", {}, false, 0, 0},
      {"garbage.ogg", garbage, false, 0, 0},
      {"wave.ogg", MakeWav(Pcm16(1, 22050), tone), false, 0, 0},
  };
  // The name picks the decoder: wave.ogg holds a good WAV and is refused all the same.
  for (const Case& c : cases) {
    std::string path = WriteTempFile(c.name, c.bytes);
    EXPECT_EQ(sound->ReadSampleFile(path.c_str(), 100, 0, 2), c.loads) << c.name;
    if (!c.loads) {
      EXPECT_EQ(sound->State(), KSoundState::Empty) << c.name;
      continue;
    }
    ASSERT_NE(sound->Format(), nullptr);
    EXPECT_EQ(sound->Format()->channels, c.channels) << c.name;
    EXPECT_EQ(sound->Format()->samplesPerSec, c.rate) << c.name;
    // Decoded samples are 16-bit, so a frame takes two bytes per channel.
    EXPECT_EQ(sound->Format()->blockAlign, 2 * c.channels) << c.name;
    EXPECT_EQ(SndBuf_Size(sound->Voice(1)), sound->PcmSize()) << c.name;
  }
  // The last case left the object empty, so the mono tone is loaded again.
  ASSERT_TRUE(sound->ReadSampleFile(WriteTempFile("mono.ogg", mono).c_str(), 100, 0, 1));
  // Half a second at 22,050 Hz is 11,025 frames of two bytes each.
  EXPECT_EQ(sound->PcmSize(), 2u * 11025u);  // every encoded frame, decoded once
  sound->PlayNextVoice();
  std::vector<int16_t> out(2 * 4410);
  SndDev_Mix(out.data(), 4410);
  // Vorbis is lossy, hence a much wider tolerance than for the WAV tone.
  EXPECT_NEAR(Peak(out), 0.5 * 32767, 2500);
}

TEST_F(SoundSample, SomethingThatIsNoRegularFileIsRefusedLikeAMissingFile) {
  // The two names take different decoders, and each must turn such a file away.
  for (const char* name : {"special.wav", "special.ogg"})
    for (const special_files::Case& c : special_files::kCases) {
      SCOPED_TRACE(std::string(name) + " as " + c.what);
      const std::string path = std::string(VARNHOLM_TEST_TMP) + "/" + name;
      ASSERT_TRUE(special_files::Make(path, c.kind));
      EXPECT_FALSE(sound->ReadSampleFile(path.c_str(), 100, 0, 2));
      EXPECT_EQ(sound->State(), KSoundState::Empty);
      // The same path serves the next kind, so it must be free again.
      special_files::Remove(path);
    }
}

TEST(SoundDevice, OpensWithTheFirstObjectClosesWithTheLastAndRetriesAfterAFailure) {
  // An object left alive by another test would already hold the device open and spoil the steps
  // below.
  ASSERT_EQ(KSound::LiveCount(), 0);
  // Must come before the first object, whose constructor makes the attempt that is to fail.
  SndDev_FailNextOpenForTests();
  auto first = std::make_unique<KSound>();
  EXPECT_FALSE(KSound::DeviceOpen());
  std::string path = WriteTempFile("device.wav", MakeWav(Pcm16(1, 8000), Bytes(100, 0)));
  EXPECT_FALSE(first->ReadSampleFile(path.c_str(), 100, 0, 1));  // no device: every load fails
  EXPECT_EQ(first->State(), KSoundState::Empty);
  auto second = std::make_unique<KSound>();  // tries again
  EXPECT_TRUE(KSound::DeviceOpen());
  // The object whose own attempt failed can load now, because the device belongs to all objects
  // together.
  EXPECT_TRUE(first->ReadSampleFile(path.c_str(), 100, 0, 1));
  // The first object counts although the device did not open for it.
  EXPECT_EQ(KSound::LiveCount(), 2);
  // The object destroyed first is the older one, so the device must depend on the count and not on
  // who came first.
  first.reset();
  EXPECT_TRUE(SndDev_IsOpen());
  second.reset();
  EXPECT_EQ(KSound::LiveCount(), 0);
  EXPECT_FALSE(KSound::DeviceOpen());
  EXPECT_FALSE(SndDev_IsOpen());
}

}  // namespace

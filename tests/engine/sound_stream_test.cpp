// sound_stream_test.cpp: KSound's streamed music: the memory file, opening, the stream thread's
// refills, the end of a piece, looping, level changes and halting; the mix is pulled at real pace.
#include "engine/sound.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/system.h"
#include "platform/platform.h"
#include "tests/engine/sound_fixtures.h"
#include "tests/platform/special_files.h"

namespace {

using namespace soundtest;

std::vector<std::pair<std::string, std::string>> gAlerts;
void RecordAlert(const char* caption, const char* text) { gAlerts.emplace_back(caption, text); }

constexpr int kLoud = 3000;  // a sample above this is music, not silence or decoder ringing

// First and last frame (of an interleaved stereo block) louder than kLoud; -1, -1 when none is.
std::pair<long, long> LoudSpan(const std::vector<int16_t>& s) {
  long first = -1, last = -1;
  for (size_t i = 0; i < s.size(); ++i) {
    if (std::abs(int(s[i])) > kLoud) {
      if (first < 0) first = long(i / 2);
      last = long(i / 2);
    }
  }
  return {first, last};
}

// Stretches of music separated by at least 20 ms of silence.
int CountBursts(const std::vector<int16_t>& s) {
  int bursts = 0;
  long quietSince = -1000000;
  bool inBurst = false;
  for (size_t i = 0; i < s.size(); i += 2) {
    long f = long(i / 2);
    bool loud = std::abs(int(s[i])) > kLoud;
    if (loud) {
      if (!inBurst && f - quietSince >= 882) ++bursts;
      inBurst = true;
      quietSince = f;
    } else if (inBurst && f - quietSince >= 882) {
      inBurst = false;
    }
  }
  return bursts;
}

class SoundStream : public ::testing::Test {
 protected:
  void SetUp() override {
    gAlerts.clear();
    Sys_SetAlertRecorderForTests(RecordAlert);
    KSound::SetGlobalLevels(100, 100);
    music = std::make_unique<KSound>();
  }
  void TearDown() override {
    music.reset();
    Sys_SetAlertRecorderForTests(nullptr);
    KSound::SetGlobalLevels(100, 100);
  }
  // An Ogg Vorbis tone file at 44,100 Hz stereo; skips the test without an encoder.
  std::string Tone(const char* name, double seconds, double hz = 441.0) {
    Bytes ogg = EncodeOggTone(2, 44100, seconds, hz, 0.5f);
    if (ogg.empty()) return {};
    return WriteTempFile(name, ogg);
  }

  std::unique_ptr<KSound> music;
};

#define NEED(path) \
  if ((path).empty()) GTEST_SKIP() << "no libvorbisenc to make the test sound"

TEST_F(SoundStream, MemoryFileReadsEveryByteThenNothing) {
  Bytes image(100);
  for (int i = 0; i < 100; ++i) image[size_t(i)] = uint8_t(i + 1);
  ASSERT_TRUE(music->BufferMemoryImage(image.data(), 100));
  uint8_t out[64];
  const size_t expected[] = {30, 30, 30, 10, 0, 0};
  size_t total = 0;
  for (size_t want : expected) {
    size_t got = KSound::ReadFromMemoryFile(out, 1, 30, music.get());
    ASSERT_EQ(got, want);
    for (size_t k = 0; k < got; ++k) ASSERT_EQ(out[k], uint8_t(total + k + 1));
    total += got;
  }
  EXPECT_EQ(total, 100u);
  // Items larger than a byte count whole items only.
  KSound::SeekInMemoryFile(music.get(), 95, 0);
  EXPECT_EQ(KSound::ReadFromMemoryFile(out, 2, 10, music.get()), 2u);
  EXPECT_EQ(KSound::CloseMemoryFile(music.get()), 0);
}

TEST_F(SoundStream, MemoryFileSeeksFromStartCurrentAndEnd) {
  Bytes image(100, 7);
  ASSERT_TRUE(music->BufferMemoryImage(image.data(), 100));
  struct Case {
    int64_t offset;
    int origin;
    long expected;  // position after the seek, starting from 10
  } cases[] = {
      {0, 2, 100},   {-10, 2, 90},  {30, 0, 30},   {5, 1, 15},  {-10, 1, 0},
      {101, 0, 100}, {-1, 0, 100},  {-20, 1, 100}, {1, 2, 100}, {0, 7, 100},
      {int64_t(0x100000005), 0, 5},  // offsets count as 32-bit values
  };
  for (const Case& c : cases) {
    KSound::SeekInMemoryFile(music.get(), 10, 0);
    EXPECT_EQ(KSound::SeekInMemoryFile(music.get(), c.offset, c.origin), 0);
    EXPECT_EQ(KSound::TellMemoryFile(music.get()), c.expected) << c.offset << " from " << c.origin;
  }
}

TEST_F(SoundStream, OpeningSomethingElseThanOggVorbisFailsNamingTheFile) {
  const Bytes wavBytes = MakeWav(Pcm16(1, 22050), SineTone16(1, 22050, 2000, 441, 0.5));
  // A data file of the program's folder is named as the game names them; any other file in full.
  char host[512];
  Sys_MapHostPath(KSystem::ResolveAppPath("stream_test_snd\\music.wav"), host, sizeof host);
  std::filesystem::create_directories(std::filesystem::path(host).parent_path());
  WriteBytesFile(host, wavBytes);
  const std::string elsewhere = WriteTempFile("music.wav", wavBytes);
  const struct {
    std::string name, alert;
  } cases[] = {
      {KSystem::ResolveAppPath("stream_test_snd\\music.wav"), "error could not detect ogg file stream_test_snd\\music.wav"},
      {elsewhere, "error could not detect ogg file " + elsewhere},
  };
  for (const auto& c : cases) {
    gAlerts.clear();
    EXPECT_FALSE(music->OpenOggStream(c.name.c_str()));
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_EQ(gAlerts[0].first, "error");
    EXPECT_EQ(gAlerts[0].second, c.alert);
    EXPECT_EQ(music->State(), KSoundState::Empty);
    music->BeginStreaming(1);  // does nothing
    EXPECT_EQ(music->State(), KSoundState::Empty);
  }
  std::filesystem::remove_all(std::filesystem::path(host).parent_path());

  gAlerts.clear();
  const std::string silent[] = {WriteTempFile("empty.ogg", {}), std::string(VARNHOLM_TEST_TMP) + "/missing.ogg"};
  for (const std::string& path : silent) {
    EXPECT_FALSE(music->OpenOggStream(path.c_str())) << path;
    EXPECT_TRUE(gAlerts.empty()) << path;  // missing or empty files fail without a word
  }
  // So does what is no regular file (it would otherwise hang the open or never end).
  const std::string special = std::string(VARNHOLM_TEST_TMP) + "/special.ogg";
  for (const special_files::Case& c : special_files::kCases) {
    ASSERT_TRUE(special_files::Make(special, c.kind)) << c.what;
    EXPECT_FALSE(music->OpenOggStream(special.c_str())) << c.what;
    EXPECT_TRUE(gAlerts.empty()) << c.what;
    EXPECT_EQ(music->State(), KSoundState::Empty) << c.what;
  }
  special_files::Remove(special);
}

TEST_F(SoundStream, EndStreamingLeavesAnythingButAStreamAlone) {
  music->EndStreaming();  // never opened a stream
  EXPECT_EQ(music->State(), KSoundState::Empty);
  const Bytes pcm = SineTone16(1, 22050, 22050, 441, 0.5);
  std::string wav = WriteTempFile("sample.wav", MakeWav(Pcm16(1, 22050), pcm));
  ASSERT_TRUE(music->ReadSampleFile(wav.c_str(), 100, 0, 1));
  music->PlayNextVoice();
  music->EndStreaming();
  EXPECT_TRUE(SndBuf_IsPlaying(music->Voice(0)));
  auto* p = static_cast<const uint8_t*>(SndBuf_Lock(music->Voice(0), 0, uint32_t(pcm.size())));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(std::memcmp(p, pcm.data(), pcm.size()), 0);  // the sample is not silenced
  SndBuf_Unlock(music->Voice(0), const_cast<uint8_t*>(p));
  // Nor does a start make the sample's first voice a stream that plays looped for ever.
  music->BeginStreaming(1);
  EXPECT_EQ(music->State(), KSoundState::SampleReady);
  EXPECT_FALSE(SndBuf_IsLooping(music->Voice(0)));
}

TEST_F(SoundStream, OpensSilentAndStoppedInTheStreamsFormat) {
  std::string path = Tone("open.ogg", 0.5);
  NEED(path);
  ASSERT_TRUE(music->OpenOggStream(path.c_str()));
  EXPECT_EQ(music->State(), KSoundState::StreamReady);
  ASSERT_NE(music->Format(), nullptr);
  EXPECT_EQ(music->Format()->channels, 2);
  EXPECT_EQ(music->Format()->samplesPerSec, 44100u);
  EXPECT_EQ(SndBuf_Size(music->Voice(0)), KSound::kStreamBufferBytes);
  EXPECT_FALSE(SndBuf_IsPlaying(music->Voice(0)));
  EXPECT_EQ(music->PcmData(), nullptr);
  std::vector<int16_t> out(2 * 4410);
  SndDev_Mix(out.data(), 4410);
  EXPECT_EQ(Peak(out), 0);
}

TEST_F(SoundStream, APiecePlayedOnceIsHeardWholeThenEndsAndCanStartAgain) {
  const double seconds = 0.4;
  std::string path = Tone("once.ogg", seconds);
  NEED(path);
  ASSERT_TRUE(music->OpenOggStream(path.c_str()));
  music->ApplyVolume(100);
  for (int round = 0; round < 2; ++round) {
    music->BeginStreaming(0);
    EXPECT_EQ(music->State(), KSoundState::Streaming);
    std::vector<int16_t> heard = PullPaced(1200);  // up to a buffer of silence, the piece, the end
    EXPECT_TRUE(music->StreamEnded()) << "round " << round;
    EXPECT_EQ(music->State(), KSoundState::StreamEnded) << "round " << round;
    EXPECT_FALSE(SndBuf_IsPlaying(music->Voice(0)));
    auto [first, last] = LoudSpan(heard);
    ASSERT_GE(first, 0) << "round " << round;
    // Music begins after the silent first buffer, and its last notes are not cut off.
    EXPECT_GE(first, long(KSound::kStreamBufferBytes / 4) - 512);
    EXPECT_GE(last - first, long(seconds * 44100) - 1500) << "round " << round;
    EXPECT_EQ(CountBursts(heard), 1);
    std::vector<int16_t> after(2 * 4410);
    SndDev_Mix(after.data(), 4410);
    EXPECT_EQ(Peak(after), 0);
  }
}

TEST_F(SoundStream, ALoopingPieceStartsAgainAfterTheSilentRestOfItsHalf) {
  std::string path = Tone("loop.ogg", 0.25);
  NEED(path);
  ASSERT_TRUE(music->OpenOggStream(path.c_str()));
  music->BeginStreaming(1);
  std::vector<int16_t> heard = PullPaced(1500);
  EXPECT_FALSE(music->StreamEnded());
  EXPECT_EQ(music->State(), KSoundState::Streaming);
  EXPECT_GE(CountBursts(heard), 3);
  music->EndStreaming();
  EXPECT_EQ(music->State(), KSoundState::StreamReady);  // stopped and silent, thread idle
  EXPECT_FALSE(music->StreamEnded());
  std::vector<int16_t> after = PullPaced(200);
  EXPECT_EQ(Peak(after), 0);
}

TEST_F(SoundStream, MusicLevelChangesAreHeardWithinATurnOfTheThread) {
  std::string path = Tone("level.ogg", 6.0);
  NEED(path);
  ASSERT_TRUE(music->OpenOggStream(path.c_str()));
  music->ApplyVolume(100);
  music->BeginStreaming(1);
  PullPaced(500);
  auto window = [] {  // the peak over the last 30 ms of 150 ms pulled
    std::vector<int16_t> s = PullPaced(150);
    return Peak(std::vector<int16_t>(s.end() - 2 * 1323, s.end()));
  };
  const int full = window();
  ASSERT_GT(full, 10000);
  EXPECT_EQ(SndBuf_GetVolume(music->Voice(0)), -12);
  KSound::SetGlobalLevels(0, -1);
  EXPECT_EQ(window(), 0);  // level 0: -10000, silence
  EXPECT_EQ(SndBuf_GetVolume(music->Voice(0)), -10000);
  KSound::SetGlobalLevels(50, -1);
  const double expected = std::pow(10.0, (KSound::VolumeTableEntry(50) + 12) / 2000.0);
  EXPECT_NEAR(double(window()) / full, expected, 0.05);
  KSound::SetGlobalLevels(-1, 0);  // the sample level does not touch music
  EXPECT_EQ(SndBuf_GetVolume(music->Voice(0)), KSound::VolumeTableEntry(50));
}

TEST_F(SoundStream, OpeningAnotherPieceOrASampleWhileOnePlaysEndsTheOldThreadFirst) {
  std::string a = Tone("a.ogg", 2.0, 441.0);
  NEED(a);
  std::string b = Tone("b.ogg", 2.0, 882.0);
  ASSERT_TRUE(music->OpenOggStream(a.c_str()));
  music->BeginStreaming(1);
  PullPaced(300);
  ASSERT_TRUE(music->OpenOggStream(b.c_str()));
  EXPECT_EQ(music->State(), KSoundState::StreamReady);
  music->BeginStreaming(1);
  EXPECT_GT(Peak(PullPaced(500)), 10000);

  std::string wav = WriteTempFile("s.wav", MakeWav(Pcm16(1, 22050), SineTone16(1, 22050, 2000, 441, 0.5)));
  ASSERT_TRUE(music->ReadSampleFile(wav.c_str(), 100, 0, 2));
  EXPECT_EQ(music->State(), KSoundState::SampleReady);
  ASSERT_TRUE(music->OpenOggStream(a.c_str()));
  music->BeginStreaming(0);
  EXPECT_EQ(music->State(), KSoundState::Streaming);
  PullPaced(200);
  music.reset();  // the destructor halts a running thread too
  EXPECT_FALSE(SndDev_IsOpen());
}

TEST_F(SoundStream, LostMemoryAtTheStartOfPlayIsRestoredAndTheMusicGoesOn) {
  std::string path = Tone("lost.ogg", 2.0);
  NEED(path);
  ASSERT_TRUE(music->OpenOggStream(path.c_str()));
  SndBuf_SimulateLossForTests(music->Voice(0), false);
  music->BeginStreaming(1);
  EXPECT_FALSE(SndBuf_IsLost(music->Voice(0)));
  EXPECT_EQ(music->State(), KSoundState::Streaming);
  EXPECT_GT(Peak(PullPaced(600)), 10000);
}

}  // namespace

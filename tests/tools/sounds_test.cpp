// The generated effects and music decode as Ogg Vorbis with the rates and lengths the game expects;
// the theme comes to a real ending and the two looping pieces run on across their loop point.
#include "tests/tools/tools_files.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

struct Decoded {
  int channels = 0;
  long rate = 0;
  std::vector<int16_t> samples;  // interleaved
  bool ok = false;               // opened and decoded to its end without an error

  size_t Frames() const { return channels > 0 ? samples.size() / size_t(channels) : 0; }
  double Seconds() const { return rate > 0 ? double(Frames()) / double(rate) : 0; }
  // Root mean square of the samples between two times in seconds.
  double Rms(double from, double to) const {
    auto frame = [&](double s) { return std::min(Frames(), size_t(std::max(0.0, s * double(rate)))); };
    const size_t a = frame(from) * size_t(channels), b = frame(to) * size_t(channels);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(samples[i]) * samples[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0;
  }
};

// Decodes a whole file, as the game's sample loader does.
Decoded Decode(const std::string& file) {
  Decoded d;
  OggVorbis_File vf;
  if (ov_fopen(ProgramFile(file).c_str(), &vf) != 0) return d;
  const vorbis_info* info = ov_info(&vf, -1);
  if (info != nullptr) {
    d.channels = info->channels;
    d.rate = info->rate;
    char buffer[16384];
    int section = 0;
    long n;
    while ((n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0)
      for (long i = 0; i + 1 < n; i += 2) d.samples.push_back(int16_t(uint8_t(buffer[i]) | (uint8_t(buffer[i + 1]) << 8)));
    d.ok = n == 0;
  }
  ov_clear(&vf);
  return d;
}

struct SoundCase {
  const char* file;
  int channels, rate;
  double minSeconds, maxSeconds;
};

// Effects play on one voice, so a new play cuts the last: they stay short. click2 is always played
// at 15,000 Hz, so it is made at that rate. The theme plays once; the other two pieces loop.
const SoundCase kSounds[] = {
    {"snd/click.ogg", 1, 44100, 0.03, 0.12},  {"snd/over.ogg", 1, 44100, 0.02, 0.1},
    {"snd/canc.ogg", 1, 44100, 0.06, 0.2},    {"snd/click2.ogg", 1, 15000, 0.02, 0.08},
    {"snd/save.ogg", 1, 44100, 1.0, 2.2},     {"snd/buu.ogg", 1, 44100, 1.5, 3.2},
    {"snd/goal.ogg", 1, 44100, 2.0, 4.2},     {"snd/shotsave.ogg", 1, 44100, 0.15, 0.4},
    {"snd/theme.ogg", 2, 44100, 90, 180},     {"snd/match.ogg", 2, 44100, 30, 120},
    {"snd/tv.ogg", 2, 44100, 20, 60},
};

TEST(Sounds, DecodeAsOggVorbis) {
  for (const SoundCase& c : kSounds) {
    SCOPED_TRACE(c.file);
    const Decoded d = Decode(c.file);
    ASSERT_TRUE(d.ok) << "does not open or decode";
    EXPECT_EQ(d.channels, c.channels);
    EXPECT_EQ(d.rate, c.rate);
    const double seconds = d.Seconds();
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    int peak = 0;
    for (int16_t s : d.samples) peak = std::max(peak, std::abs(int(s)));
    EXPECT_GT(peak, 3000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
  }
}

// The theme plays once: its last chord dies away to silence at the very end, with no cut-off note
// and no long dead tail after it.
TEST(Music, ThemeRingsOutToItsEnd) {
  const Decoded d = Decode("snd/theme.ogg");
  ASSERT_TRUE(d.ok);
  const double end = d.Seconds(), body = d.Rms(0, end);
  EXPECT_LT(d.Rms(end - 0.05, end), 0.01 * body) << "stops on a sounding note";
  EXPECT_GT(d.Rms(end - 1.5, end - 0.5), 0.02 * body) << "silent for over a second before its end";
  EXPECT_GT(d.Rms(end - 4.0, end - 3.0), d.Rms(end - 1.0, end)) << "the ending does not decay";
}

// A looping piece restarts after a short gap: it neither fades out nor fades in, and the sound just
// before its end is as full as just after its start, so the loop point does not jump.
TEST(Music, LoopsRunOnAcrossTheirLoopPoint) {
  for (const char* file : {"snd/match.ogg", "snd/tv.ogg"}) {
    SCOPED_TRACE(file);
    const Decoded d = Decode(file);
    ASSERT_TRUE(d.ok);
    const double end = d.Seconds(), body = d.Rms(0, end);
    const double head = d.Rms(0.02, 0.5), tail = d.Rms(end - 0.5, end - 0.02);
    EXPECT_GT(head, 0.4 * body) << "fades in";
    EXPECT_GT(tail, 0.4 * body) << "fades out";
    EXPECT_LT(std::max(head, tail) / std::min(head, tail), 2.5) << "the level jumps at the loop point";
    // No step at the seam: both ends come to rest near zero.
    for (int c = 0; c < d.channels; ++c) {
      EXPECT_LT(std::abs(int(d.samples[size_t(c)])), 2000);
      EXPECT_LT(std::abs(int(d.samples[d.samples.size() - size_t(d.channels) + size_t(c)])), 2000);
    }
  }
}

}  // namespace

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
    {"snd/theme.ogg", 2, 44100, 90, 180},     {"snd/match.ogg", 2, 44100, 60, 90},
    {"snd/tv.ogg", 2, 44100, 60, 90},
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

// A looping piece comes round without a seam. The music stream restarts it at the beginning of the
// next 4096-frame half of its buffer, so a piece one frame short of whole halves loops after a
// single silent frame. Played round, its end runs into its beginning: no fade at either end (the 2 ms
// at the loop point keep the level of the milliseconds just beside them, where a fade over 10 ms
// would bring them down to a tenth) and no step larger than the piece's own sample-to-sample steps.
TEST(Music, LoopsComeRoundWithoutASeam) {
  for (const char* file : {"snd/match.ogg", "snd/tv.ogg"}) {
    SCOPED_TRACE(file);
    const Decoded d = Decode(file);
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(d.channels, 2);
    EXPECT_EQ(d.Frames() % 4096, 4095u) << "the stream would leave a silent gap at the loop point";
    const double end = d.Seconds(), body = d.Rms(0, end), ms = 0.001;
    EXPECT_GT(d.Rms(0, 50 * ms), 0.3 * body) << "fades in";
    EXPECT_GT(d.Rms(end - 50 * ms, end), 0.3 * body) << "fades out";
    EXPECT_GT(d.Rms(end - 2 * ms, end), 0.3 * d.Rms(end - 10 * ms, end - 8 * ms)) << "its last milliseconds fade out";
    EXPECT_GT(d.Rms(0, 2 * ms), 0.3 * d.Rms(8 * ms, 10 * ms)) << "its first milliseconds fade in";
    std::vector<int> steps;
    for (size_t i = 2; i < d.samples.size(); ++i) steps.push_back(std::abs(d.samples[i] - d.samples[i - 2]));
    std::sort(steps.begin(), steps.end());
    const int usual = steps[steps.size() * 999 / 1000];
    for (int c = 0; c < 2; ++c)
      EXPECT_LE(std::abs(d.samples[size_t(c)] - d.samples[d.samples.size() - 2 + size_t(c)]), usual) << "a step";
  }
}

// The match music plays over the stadium: a crowd bed that never drops out, so that no second of the
// loop is much quieter than the piece as a whole.
TEST(Music, MatchMusicRunsOverACrowdBed) {
  const Decoded d = Decode("snd/match.ogg");
  ASSERT_TRUE(d.ok);
  const double body = d.Rms(0, d.Seconds());
  for (double t = 0; t + 1 <= d.Seconds(); t += 1) EXPECT_GT(d.Rms(t, t + 1), 0.35 * body) << "at " << t << " s";
}

}  // namespace

// The generated effects and music decode as Ogg Vorbis with the rates and lengths the game expects.
#include "tests/tools/tools_files.h"

#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cstdlib>

namespace {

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
    OggVorbis_File vf;
    ASSERT_EQ(ov_fopen(ProgramFile(c.file).c_str(), &vf), 0);
    const vorbis_info* info = ov_info(&vf, -1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->channels, c.channels);
    EXPECT_EQ(info->rate, c.rate);
    // Decode it all, as the game's sample loader does, and look for sound and for clipping.
    char buffer[16384];
    long total = 0;
    int peak = 0, section = 0;
    long n;
    while ((n = ov_read(&vf, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
      for (long i = 0; i + 1 < n; i += 2) {
        const int s = int(int16_t(uint8_t(buffer[i]) | (uint8_t(buffer[i + 1]) << 8)));
        peak = std::max(peak, std::abs(s));
      }
      total += n;
    }
    EXPECT_EQ(n, 0) << "a decoding error";
    const double seconds = double(total) / (2.0 * c.channels * c.rate);
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    EXPECT_GT(peak, 3000) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    ov_clear(&vf);
  }
}

}  // namespace

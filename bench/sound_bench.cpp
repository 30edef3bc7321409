// sound_bench.cpp: the cost of mixing a second of audio (eight sample voices and one music stream)
// and of one 16384-byte refill of the music ring.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/sound.h"
#include "tests/engine/sound_fixtures.h"

namespace {

using namespace soundtest;

std::string BenchFile(const char* name, const Bytes& bytes) {
  return WriteBytesFile("/tmp/varnholm-sound-bench-" + std::to_string(getpid()) + "-" + name, bytes);
}

// Eight effects (three of them at other rates, so that resampling is paid for) and the match music.
void BM_MixOneSecondEightVoicesAndMusic(benchmark::State& state) {
  Bytes ogg = EncodeOggTone(2, 44100, 20.0, 441.0, 0.4f);
  if (ogg.empty()) {
    state.SkipWithError("no libvorbisenc to make the music");
    return;
  }
  std::string musicPath = BenchFile("music.ogg", ogg);
  std::vector<std::unique_ptr<KSound>> effects;
  const uint32_t rates[] = {22050, 44100, 11025, 22050, 44100, 48000, 22050, 44100};
  std::vector<std::string> paths;
  for (int i = 0; i < 8; ++i) {
    std::string path = BenchFile(("fx" + std::to_string(i) + ".wav").c_str(),
                                 MakeWav(Pcm16(1, rates[i]), SineTone16(1, int(rates[i]), int(rates[i]), 300 + 50 * i, 0.1)));
    paths.push_back(path);
    effects.push_back(std::make_unique<KSound>());
    effects.back()->ReadSampleFile(path.c_str(), 100, 1, 1);
    effects.back()->PlayNextVoice();
  }
  KSound music;
  music.OpenOggStream(musicPath.c_str());
  music.BeginStreaming(1);
  std::vector<int16_t> out(2 * kSndMixRate);
  for (auto _ : state) {
    SndDev_Mix(out.data(), kSndMixRate);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["x_realtime"] =
      benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);  // seconds mixed per second
  music.EndStreaming();
  for (const std::string& p : paths) unlink(p.c_str());
  unlink(musicPath.c_str());
}
BENCHMARK(BM_MixOneSecondEightVoicesAndMusic)->Unit(benchmark::kMillisecond);

void BM_RefillOneHalf(benchmark::State& state) {
  Bytes ogg = EncodeOggTone(2, 44100, 30.0, 441.0, 0.4f);
  if (ogg.empty()) {
    state.SkipWithError("no libvorbisenc to make the music");
    return;
  }
  std::string path = BenchFile("refill.ogg", ogg);
  KSound music;
  if (!music.OpenOggStream(path.c_str())) {
    state.SkipWithError("the music does not open");
    return;
  }
  // Started and ended at once: the thread idles, and the refills below loop through the piece.
  music.BeginStreaming(1);
  music.EndStreaming();
  int half = 0;
  for (auto _ : state) {
    music.RefillHalfFromOgg(half);
    half ^= 1;
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * KSound::kStreamHalfBytes);
  unlink(path.c_str());
}
BENCHMARK(BM_RefillOneHalf)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// savegame_bench.cpp: one save of a slot (603,219 bytes written whole, flushed to the disk and
// renamed over the old file) and one load (the file read, validated and copied into the records).
#include <benchmark/benchmark.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "bench/bench_world.h"
#include "game/game.h"

namespace {

// A started career over the program folder's data files (beside this program's folder), saved into
// "bench_save" here. False without the data files.
bool StartCareer() {
  static const bool ready = [] {
    if (!bench_world::LoadProgramData()) return false;
    ::mkdir((bench_world::BenchFolder() + "/bench_save").c_str(), 0777);
    SetSavegameFolderForTests("bench_save");
    bench_world::StartCareerInWeakestTeam(2024, 0);
    return WriteSaveSlot(0);
  }();
  return ready;
}

void BM_SaveSlot(benchmark::State& state) {
  if (!StartCareer()) return state.SkipWithError("no data files beside the program");
  for (auto _ : state) benchmark::DoNotOptimize(WriteSaveSlot(0));
  state.SetBytesProcessed(int64_t(state.iterations()) * kSavegameFileSize);
}
BENCHMARK(BM_SaveSlot)->Unit(benchmark::kMillisecond);

void BM_LoadSlot(benchmark::State& state) {
  if (!StartCareer()) return state.SkipWithError("no data files beside the program");
  for (auto _ : state)
    if (!ReadSaveSlot(0)) return state.SkipWithError("the saved slot did not load");
  state.SetBytesProcessed(int64_t(state.iterations()) * kSavegameFileSize);
}
BENCHMARK(BM_LoadSlot)->Unit(benchmark::kMillisecond);

// The validation and the copy alone, from a file already in memory.
void BM_LoadFromMemory(benchmark::State& state) {
  if (!StartCareer()) return state.SkipWithError("no data files beside the program");
  std::vector<uint8_t> image(kSavegameFileSize);
  BuildSavegameImage(image.data());
  for (auto _ : state)
    if (!LoadSavegameImage(image.data(), image.size())) return state.SkipWithError("the image did not load");
}
BENCHMARK(BM_LoadFromMemory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// ini_bench.cpp: reading the data files through the INI reader: the start-up read of the teams file and
// the 17 name files, a look-up of every section of a file of 6,008 sections, and the same behind a
// 5 MB line at the head of the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/inifile.h"
#include "game/game.h"

namespace {

std::string gDir;      // scratch folder of this run
std::string gDataDir;  // the built program's data folder, beside the bench folder

void IgnoreAlert(const char*, const char*) {}

// A name file of `sections` sections "1".."n" with one key "N" each, after `headBytes` bytes of one
// line that holds no section.
std::string WriteNameFile(const char* name, int sections, size_t headBytes) {
  std::string text;
  if (headBytes > 0) text.append(headBytes, 'x').append("\r\n");
  for (int s = 1; s <= sections; ++s) text += "[" + std::to_string(s) + "]\r\nN=Name" + std::to_string(s) + "\r\n";
  std::string path = gDir + "/" + name;
  FILE* f = std::fopen(path.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  return path;
}

// Loads the file and reads key "N" of every section, as the name pools are filled.
void LookUpEverySection(benchmark::State& state, const std::string& path, int sections) {
  KIniFile ini;
  char value[20];
  for (auto _ : state) {
    ini.ReadIntoMemory(path.c_str());
    for (int s = 1; s <= sections; ++s) {
      char section[16];
      std::snprintf(section, sizeof section, "%d", s);
      ini.LookUpString(section, "N", value, int32_t(sizeof value));
    }
    benchmark::DoNotOptimize(value);
  }
}

void BM_LoadTeamsAndNamePools(benchmark::State& state) {
  Sys_SetAlertRecorderForTests(IgnoreAlert);
  for (auto _ : state) benchmark::DoNotOptimize(LoadTeamsAndNamePoolsFrom(gDataDir.c_str()));
}
BENCHMARK(BM_LoadTeamsAndNamePools)->Unit(benchmark::kMillisecond);

void BM_LookUp6008Sections(benchmark::State& state) {
  static const std::string path = WriteNameFile("plain.ini", 6008, 0);
  LookUpEverySection(state, path, 6008);
}
BENCHMARK(BM_LookUp6008Sections)->Unit(benchmark::kMillisecond);

void BM_LookUp6008SectionsBehindA5MbLine(benchmark::State& state) {
  static const std::string path = WriteNameFile("longhead.ini", 6008, 5 << 20);
  LookUpEverySection(state, path, 6008);
}
BENCHMARK(BM_LookUp6008SectionsBehindA5MbLine)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  KSystem::LocateAppFolder();
  gDataDir = KSystem::AppFolder();
  for (char& c : gDataDir)
    if (c == '\\') c = '/';
  gDataDir += "/../varnholm/data";
  char dir[] = "/tmp/ini_bench.XXXXXX";
  if (!mkdtemp(dir)) return 1;
  gDir = dir;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::system(("rm -rf '" + gDir + "'").c_str());
  return 0;
}

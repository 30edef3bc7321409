// graphic_bench.cpp: picture import (decode + upload) of 1024x1024 JPEG and PNG files, one typical
// frame (full-screen background, 30 blended sprites, 40 lines of text) and a popup's word-wrapped
// text, laid out and drawn. Needs an X display: run it as
//   tests/with-xvfb.sh build/bench/graphic_bench
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/bitmapfont.h"
#include "engine/display.h"
#include "engine/graphic.h"
#include "platform/platform.h"
#include "tables/font_glyphs.h"

namespace {

std::string gDir;         // scratch folder of this run
std::string gProgramDir;  // the built program folder, beside the bench folder

// A 1024x1024 picture with detail everywhere (so the codecs have real work), saved in a format.
std::string MakePicture(const char* name, ImgType type, int w, int h) {
  std::vector<uint8_t> bgra(static_cast<size_t>(w) * h * 4);
  uint32_t s = 12345;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      s = s * 214013 + 2531011;
      uint8_t* p = &bgra[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(x ^ y);
      p[1] = static_cast<uint8_t>((x * y) >> 4);
      p[2] = static_cast<uint8_t>(((s >> 16) & 0x3F) + (y >> 2));
      p[3] = 255;
    }
  ImgImage* image = Img_CreateFromBgra(bgra.data(), w, h, w * 4, true);
  const std::string path = gDir + "/" + name;
  Img_Save(image, path.c_str(), type);
  Img_Free(image);
  return path;
}

void ImportLoop(benchmark::State& state, const std::string& path) {
  KGraphic picture;
  std::vector<char> name(path.size() + 1);
  for (auto _ : state) {
    std::snprintf(name.data(), name.size(), "%s", path.c_str());
    picture.ImportPicture(name.data(), 1, 1);
    glFinish();
  }
  state.counters["w"] = picture.PictureWidth();
}

void BM_ImportJpeg1024(benchmark::State& state) {
  static const std::string path = MakePicture("big.jpg", ImgType::Jpeg, 1024, 1024);
  ImportLoop(state, path);
}
BENCHMARK(BM_ImportJpeg1024)->Unit(benchmark::kMillisecond);

void BM_ImportPng1024(benchmark::State& state) {
  static const std::string path = MakePicture("big.png", ImgType::Png, 1024, 1024);
  ImportLoop(state, path);
}
BENCHMARK(BM_ImportPng1024)->Unit(benchmark::kMillisecond);

void BM_DecodeOnlyJpeg1024(benchmark::State& state) {
  static const std::string path = MakePicture("big.jpg", ImgType::Jpeg, 1024, 1024);
  for (auto _ : state) Img_Free(Img_LoadFile(path.c_str(), ImgType::Jpeg));
}
BENCHMARK(BM_DecodeOnlyJpeg1024)->Unit(benchmark::kMillisecond);

void BM_DecodeOnlyPng1024(benchmark::State& state) {
  static const std::string path = MakePicture("big.png", ImgType::Png, 1024, 1024);
  for (auto _ : state) Img_Free(Img_LoadFile(path.c_str(), ImgType::Png));
}
BENCHMARK(BM_DecodeOnlyPng1024)->Unit(benchmark::kMillisecond);

// One game frame: clear, background, 30 blended sprites, 40 lines of small-font text, finished.
void BM_TypicalFrame(benchmark::State& state) {
  KGraphic background, sprite;
  std::string b = MakePicture("background.jpg", ImgType::Jpeg, 640, 480);
  std::string s = MakePicture("sprite.png", ImgType::Png, 32, 32);
  background.ImportPicture(b.data(), 1, 1);
  sprite.ImportPicture(s.data(), 1, 1);
  KBitmapFont font((gProgramDir + "/gfx/fonts.png").c_str(), kSmallFontGlyphs);
  for (auto _ : state) {
    KGraphic::ApplyViewTransform(0, 0, 0, 1, 1);
    background.PaintRegion(0, 0, 640, 480, 0, 0, 0, 0);
    for (int i = 0; i < 30; ++i)
      sprite.PaintRegionBlended(0, 0, 32, 32, static_cast<int16_t>(20 * i), static_cast<int16_t>(15 * i), 0, 0);
    for (int line = 0; line < 40; ++line)
      font.PrintLeft("Rossi M. 23 saves, 4 goals, rating 7.5", 10, 10 + 11 * line, 0);
    glFinish();
  }
}
BENCHMARK(BM_TypicalFrame)->Unit(benchmark::kMillisecond);

// A popup's text at its longest (formatted into 255 characters), wrapped as the popup box wraps it:
// small font, x 170 to 465, spacing 0, line gap 3.
const char* PopupText() {
  static const char text[] =
    "It seems that this is the first time you're playing the game. Remember that you get quick "
    "hints in every screen in the red upper-bar. For more detailed help press F1 in every screen.\n"
    "Click mouse to close this window. Choose your training in this screen. W";
  static_assert(sizeof text == 256, "255 characters and the terminator");
  return text;
}

// The layout alone: each line's length and width, as PrintWrapped finds them every frame.
void BM_LayOutPopupText(benchmark::State& state) {
  KBitmapFont font((gProgramDir + "/gfx/fonts.png").c_str(), kSmallFontGlyphs);
  const char* text = PopupText();
  const int32_t len = static_cast<int32_t>(std::strlen(text));
  int lines = 0;
  for (auto _ : state) {
    lines = 0;
    for (int32_t offset = 0; offset < len; ++lines) {
      const int32_t n = font.FitLineLength(text + offset, 465 - 170, 0);
      benchmark::DoNotOptimize(font.MeasurePrefixWidth(text + offset, 0, n));
      offset += n + 1;
    }
  }
  state.counters["lines"] = lines;
  state.counters["chars"] = len;
}
BENCHMARK(BM_LayOutPopupText)->Unit(benchmark::kMicrosecond);

// What a frame with the popup open pays for its text: layout and the glyph draws.
void BM_WrapPopupText(benchmark::State& state) {
  KBitmapFont font((gProgramDir + "/gfx/fonts.png").c_str(), kSmallFontGlyphs);
  const char* text = PopupText();
  for (auto _ : state) {
    KGraphic::ApplyViewTransform(0, 0, 0, 1, 1);
    font.PrintWrapped(text, 170, 465, 210, KTextAlign::Left, 0, 3);
    glFinish();
  }
}
BENCHMARK(BM_WrapPopupText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  char exe[PATH_MAX] = {};
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  std::string self = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string(".");
  self = self.substr(0, self.rfind('/'));
  gProgramDir = self.substr(0, self.rfind('/')) + "/varnholm";
  char dir[] = "/tmp/graphic_bench.XXXXXX";
  if (!mkdtemp(dir)) return 1;
  gDir = dir;

  KDisplay* display = new KDisplay;
  if (!display->BuildWindow(640, 480, -1, 1, "graphic bench")) {
    std::fprintf(stderr, "graphic_bench: no window (run it under tests/with-xvfb.sh)\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete display;
  std::system(("rm -rf '" + gDir + "'").c_str());
  return 0;
}

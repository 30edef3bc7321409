// graphic_fixture.h: a 640x480 window with or without rectangle textures, and test pictures written
// as PNG files, for the KGraphic tests on either host.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display.h"
#include "engine/graphic.h"
#include "platform/platform.h"

namespace graphic_fixture {

constexpr int kScreenW = 640, kScreenH = 480;

inline std::string TmpPath(const std::string& name) { return std::string(VARNHOLM_TEST_TMP) + "/" + name; }

struct Rgba {
  int r, g, b, a;
};

// Writes a w x h PNG whose pixel colours come from fn(x, y) (top row y = 0).
template <typename Fn>
std::string MakePicture(const std::string& name, int w, int h, Fn fn) {
  std::vector<uint8_t> bgra(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgba c = fn(x, y);
      uint8_t* p = &bgra[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<uint8_t>(c.b), p[1] = static_cast<uint8_t>(c.g), p[2] = static_cast<uint8_t>(c.r);
      p[3] = static_cast<uint8_t>(c.a);
    }
  ImgImage* image = Img_CreateFromBgra(bgra.data(), w, h, w * 4, true);
  const std::string path = TmpPath(name);
  EXPECT_TRUE(Img_Save(image, path.c_str(), ImgType::Png));
  Img_Free(image);
  return path;
}

// A 20 x 20 picture in four opaque quadrants: red top-left, green top-right, blue bottom-left, white
// bottom-right.
inline Rgba Quadrant(int x, int y) {
  if (y < 10) return x < 10 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
  return x < 10 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255};
}

class Graphic : public ::testing::Test {
 protected:
  // Opens the 640x480 window, with or without rectangle textures offered.
  void Open(bool rectTextures) {
    delete display;
    GLimp_HideRectTexturesForTests(!rectTextures);
    display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(kScreenW, kScreenH, -1, 1, "graphic test"));
    NewFrame();
  }
  void SetUp() override { Open(true); }
  void TearDown() override {
    delete display;
    display = nullptr;
    GLimp_HideRectTexturesForTests(false);
  }
  // Black frame, reset view.
  static void NewFrame() {
    KGraphic::ChooseClearColor(0, 0, 0, 1);
    KGraphic::ApplyViewTransform(0, 0, 0, 1, 1);
  }
  static KGraphic* Load(const std::string& path) {
    KGraphic* g = new KGraphic;
    std::vector<char> name(path.begin(), path.end());
    name.push_back(0);
    EXPECT_TRUE(g->ImportPicture(name.data(), 1, 1));
    return g;
  }
  KDisplay* display = nullptr;
};

// A half-transparent white picture blended over dark grey, imported from PNG or JPEG with each pair of
// flags: the internal format follows the flags, a PNG keeps its alpha only with keepAlpha, a JPEG is
// opaque whatever keepAlpha says, and the destination-alpha factors add the picture to what lies there.
}  // namespace graphic_fixture

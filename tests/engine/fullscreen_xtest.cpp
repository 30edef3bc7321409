// fullscreen_xtest.cpp: the 640x480 frame in full screen on screens of three sizes: where it lands,
// how its pixels are scaled, and the pointer mapped back into client pixels. The pixels are read back
// from the X screen itself.
// Xvfb screens: 1024x768 1280x960 1920x1080
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/display.h"
#include "engine/graphic.h"
#include "platform/platform.h"

// Last: X's macros (None, Status...) clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// What each test screen must show: the frame's rectangle on it and how its pixels come out.
struct Screen {
  int width, height;
  int frameX, frameY, frameWidth, frameHeight;
  bool pixelExact;    // a whole multiple: every screen pixel is one frame pixel
  bool nearestFirst;  // a whole multiple of 2 or more is reached by nearest-neighbour before the smooth step
};
constexpr Screen kScreens[] = {
    {1024, 768, 0, 0, 1024, 768, false, false},      // 1.6 times: one smooth step
    {1280, 960, 0, 0, 1280, 960, true, false},       // twice
    {1920, 1080, 240, 0, 1440, 1080, false, true},   // twice, then smoothly to 2.25 times; bars left and right
};

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

std::string TmpPath(const std::string& name) { return std::string(VARNHOLM_TEST_TMP) + "/" + name; }

// A 640x480 picture from fn(x, y), imported as the game imports its pictures.
template <typename Fn>
KGraphic* MakeFramePicture(const std::string& name, Fn fn) {
  std::vector<uint8_t> bgra(640 * 480 * 4);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      Rgb c = fn(x, y);
      uint8_t* p = &bgra[(size_t(y) * 640 + x) * 4];
      p[0] = uint8_t(c.b), p[1] = uint8_t(c.g), p[2] = uint8_t(c.r), p[3] = 255;
    }
  ImgImage* image = Img_CreateFromBgra(bgra.data(), 640, 480, 640 * 4, true);
  std::string path = TmpPath(name);
  EXPECT_TRUE(Img_Save(image, path.c_str(), ImgType::Png));
  Img_Free(image);
  KGraphic* picture = new KGraphic;
  std::vector<char> file(path.begin(), path.end());
  file.push_back(0);
  EXPECT_TRUE(picture->ImportPicture(file.data(), 1, 1));
  return picture;
}

// The whole X screen as it is shown.
class ScreenPixels {
 public:
  ScreenPixels() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    Window root = DefaultRootWindow(display);
    XWindowAttributes a;
    XGetWindowAttributes(display, root, &a);
    width_ = a.width;
    height_ = a.height;
    XImage* image = XGetImage(display, root, 0, 0, unsigned(width_), unsigned(height_), AllPlanes, ZPixmap);
    pixels_.resize(size_t(width_) * height_);
    for (int y = 0; image && y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        unsigned long p = XGetPixel(image, x, y);
        pixels_[size_t(y) * width_ + x] = {int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255)};
      }
    if (image) XDestroyImage(image);
    XCloseDisplay(display);
  }
  Rgb At(int x, int y) const { return pixels_.at(size_t(y) * width_ + x); }
  int Grey(int x, int y) const { return (At(x, y).r + At(x, y).g + At(x, y).b) / 3; }

 private:
  int width_ = 0, height_ = 0;
  std::vector<Rgb> pixels_;
};

class FullScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    int w = 0, h = 0;
    Win_ScreenSize(&w, &h);
    for (const Screen& s : kScreens)
      if (s.width == w && s.height == h) screen = &s;
    ASSERT_NE(screen, nullptr) << "no expectations for a " << w << "x" << h << " screen";
    display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(640, 480, 16, 0, "Varnholm"));
    ASSERT_TRUE(KDisplay::IsFullscreen());
  }
  void TearDown() override { delete display; }

  // Draws the picture over the whole frame and shows it (a few times, so that the screen has it).
  static void Show(KGraphic* picture) {
    for (int i = 0; i < 3; ++i) {
      KGraphic::ChooseClearColor(0, 0, 0, 1);
      KGraphic::ApplyViewTransform(0, 0, 0, 1, 1);
      picture->PaintRegion(0, 0, 640, 480, 0, 0, 0, 0);
      KDisplay::PresentFrame(0, 1);
    }
    SDL_Delay(50);
  }
  bool InFrame(int x, int y) const {
    return x >= screen->frameX && x < screen->frameX + screen->frameWidth && y >= screen->frameY &&
           y < screen->frameY + screen->frameHeight;
  }

  const Screen* screen = nullptr;
  KDisplay* display = nullptr;
};

TEST_F(FullScreen, FrameFillsTheScreenWithItsAspectKept) {
  EXPECT_EQ(screen->frameWidth * 3, screen->frameHeight * 4);
  EXPECT_TRUE(screen->frameWidth == screen->width || screen->frameHeight == screen->height);
  KGraphic* white = MakeFramePicture("white.png", [](int, int) { return Rgb{255, 255, 255}; });
  Show(white);
  ScreenPixels shown;
  int wrong = 0;
  for (int y = 0; y < screen->height; ++y)
    for (int x = 0; x < screen->width; ++x) {
      Rgb want = InFrame(x, y) ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
      if (!(shown.At(x, y) == want) && ++wrong <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " is " << shown.At(x, y).r << "," << shown.At(x, y).g
                      << "," << shown.At(x, y).b;
    }
  EXPECT_EQ(wrong, 0);
  delete white;
}

TEST_F(FullScreen, PixelsAreWholeMultiplesThenOneSmoothStep) {
  if (screen->pixelExact) {
    // Every screen pixel is the frame pixel under it, exactly.
    auto pattern = [](int x, int y) { return Rgb{(x * 37 + y * 11) & 255, (x ^ y) & 255, (x / 3 + y / 5) * 29 & 255}; };
    KGraphic* picture = MakeFramePicture("pattern.png", pattern);
    Show(picture);
    ScreenPixels shown;
    const int k = screen->frameWidth / 640;
    int wrong = 0;
    for (int y = 0; y < screen->frameHeight; ++y)
      for (int x = 0; x < screen->frameWidth; ++x)
        if (!(shown.At(screen->frameX + x, screen->frameY + y) == pattern(x / k, y / k)) && ++wrong <= 5)
          ADD_FAILURE() << "screen pixel " << x << "," << y << " is not frame pixel " << x / k << "," << y / k;
    EXPECT_EQ(wrong, 0);
    delete picture;
    return;
  }
  // One-pixel white lines on black, seven frame pixels apart: vertical ones in the upper half,
  // horizontal ones in the lower half. Scaled by a fraction with nearest-neighbour alone, lines would
  // come out one pixel wider or narrower by turns; here every line has the same weight, with grey at
  // its edges.
  KGraphic* lines = MakeFramePicture("lines.png", [](int x, int y) {
    bool on = y < 240 ? x % 7 == 3 : y % 7 == 3;
    return on ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
  });
  Show(lines);
  ScreenPixels shown;
  const double scale = screen->frameWidth / 640.0;
  const int reach = int(scale * 3);  // half the gap between two lines, in screen pixels
  struct Line {
    const char* direction;
    int first, last;  // the frame pixels across which lines lie
    int along;        // the frame row (or column) the profile is taken on
  };
  for (const Line& l : {Line{"vertical", 0, 640, 120}, Line{"horizontal", 240, 480, 320}}) {
    bool vertical = l.direction[0] == 'v';
    double least = 1e9, most = 0;
    bool grey = false;
    for (int c = l.first + 3; c + 3 < l.last; ++c) {  // lines with both neighbours' gaps in the frame
      if (c % 7 != 3) continue;
      // The screen pixels around the line's centre, across it, on one screen row (or column).
      int centre = int((c + 0.5) * scale);
      int other = int((l.along + 0.5) * scale);
      double weight = 0;
      int peak = 0;
      for (int d = -reach; d <= reach; ++d) {
        int x = screen->frameX + (vertical ? centre + d : other);
        int y = screen->frameY + (vertical ? other : centre + d);
        int v = shown.Grey(x, y);
        weight += v / 255.0;
        if (v > peak) peak = v;
        if (v > 16 && v < 240) grey = true;
      }
      if (weight < least) least = weight;
      if (weight > most) most = weight;
      // Nearest-neighbour first: the whole multiple keeps each line solid white at its core.
      if (screen->nearestFirst) {
        EXPECT_GE(peak, 250) << l.direction << " line " << c;
      }
    }
    EXPECT_GT(least, scale * 0.85) << l.direction;
    EXPECT_LT(most, scale * 1.15) << l.direction;
    EXPECT_TRUE(grey) << l.direction << " lines have no smooth edges";
  }
  delete lines;
}

TEST_F(FullScreen, PointerMapsBackToClientPixels) {
  const int left = screen->frameX, top = screen->frameY;
  const int right = left + screen->frameWidth - 1, bottom = top + screen->frameHeight - 1;
  struct Point {
    int screenX, screenY, clientX, clientY;
  } points[] = {
      {left, top, 0, 0},
      {right, top, 639, 0},
      {left, bottom, 0, 479},
      {right, bottom, 639, 479},
      {left + screen->frameWidth / 2, top + screen->frameHeight / 2, 320, 240},
  };
  std::vector<Point> all(std::begin(points), std::end(points));
  if (left > 0) {  // the bars lie outside the client area
    all.push_back({left - 1, 540, -1, 240});
    all.push_back({right + 1, 540, 640, 240});
  }
  for (const Point& p : all) {
    std::string move = "xdotool mousemove " + std::to_string(p.screenX) + " " + std::to_string(p.screenY);
    ASSERT_EQ(std::system(move.c_str()), 0);
    int x = 0, y = 0;
    for (int i = 0; i < 100; ++i) {  // until the move has come through
      x = KControls::ReadPointerX();
      y = KControls::ReadPointerY();
      if (x == p.clientX && y == p.clientY) break;
      SDL_Delay(10);
    }
    EXPECT_EQ(x, p.clientX) << "screen " << p.screenX << "," << p.screenY;
    EXPECT_EQ(y, p.clientY) << "screen " << p.screenX << "," << p.screenY;
  }
}

}  // namespace

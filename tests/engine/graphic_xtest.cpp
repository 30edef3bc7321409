// graphic_xtest.cpp: KGraphic on a real X display (Xvfb, Mesa): the internal formats and alpha, a
// texture name the driver hands out again, every blit read back from the back buffer, the state rules,
// the 2D view and screenshots in every format. (Texture sizes, the decoder choice, texture deletion
// and the capture's texture are checked on the headless host in graphic_test.cpp.)
#include "engine/graphic.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/display.h"
#include "platform/platform.h"
#include "tests/engine/graphic_fixture.h"

namespace {

using namespace graphic_fixture;

// Mesa hands a deleted texture's name out again only when asked to (other drivers do it always): the
// binding cache must be right either way, so these tests run with names reused.
const bool kNamesReused = setenv("force_gl_names_reuse", "true", 0) == 0;

// The back buffer's pixel at screen x, y (top-left origin).
Rgba ScreenPixel(int x, int y) {
  uint8_t p[4];
  glReadPixels(x, kScreenH - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> ReadScreen() {
  std::vector<uint8_t> p(kScreenW * kScreenH * 4);
  glReadPixels(0, 0, kScreenW, kScreenH, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
  return p;
}

void ExpectColor(Rgba got, Rgba want, int tolerance = 1) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST_F(Graphic, AlphaFollowsTheFileTheFlagsAndTheBlendFactors) {
  const auto halfWhite = [](int, int) { return Rgba{255, 255, 255, 128}; };
  const std::string png = MakePicture("half.png", 8, 8, halfWhite);
  std::vector<uint8_t> bgra(8 * 8 * 4, 255);
  ImgImage* jpegImage = Img_CreateFromBgra(bgra.data(), 8, 8, 8 * 4, true);
  const std::string jpeg = TmpPath("white.jpg");
  ASSERT_TRUE(Img_Save(jpegImage, jpeg.c_str(), ImgType::Jpeg));
  Img_Free(jpegImage);
  const Rgba over{153, 153, 153, 255}, added{179, 179, 179, 255}, opaque{255, 255, 255, 255};
  struct Case {
    const std::string* file;
    uint8_t highQuality, keepAlpha, alphaOver;
    GLint internal;
    Rgba want;
  } cases[] = {
      {&png, 1, 1, 1, GL_RGBA8, over},      {&png, 0, 1, 1, GL_RGBA, over},
      {&png, 1, 0, 1, GL_RGB8, opaque},     {&png, 0, 0, 1, GL_RGB, opaque},
      {&jpeg, 1, 1, 1, GL_RGBA8, opaque},   {&png, 1, 1, 0, GL_RGBA8, added},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(*c.file + " hq " + std::to_string(c.highQuality) + " alpha " + std::to_string(c.keepAlpha) +
                 " over " + std::to_string(c.alphaOver));
    NewFrame();
    KGraphic::PaintFilledRect(0, 0, 100, 100, 0.2f, 0.2f, 0.2f, 1);
    KGraphic g;
    std::vector<char> name(c.file->begin(), c.file->end());
    name.push_back(0);
    ASSERT_TRUE(g.ImportPicture(name.data(), c.highQuality, c.keepAlpha));
    GLint internal = 0;
    glGetTexLevelParameteriv(g.TextureTarget(), 0, GL_TEXTURE_INTERNAL_FORMAT, &internal);
    EXPECT_EQ(internal, c.internal);
    g.SelectBlendFactors(c.alphaOver);
    g.PaintRegionBlended(0, 0, 8, 8, 10, 10, 0, 0);
    ExpectColor(ScreenPixel(14, 14), c.want, 3);
  }
}

// OpenGL hands a deleted texture's name out again. A capture that gets the name of the picture just
// deleted while bound must still bind its own texture before filling it, or the screen lands in no
// texture of its own and is lost once another picture has been drawn.
TEST_F(Graphic, ATextureDeletedWhileBoundIsNotTakenForBound) {
  KGraphic* quad = Load(MakePicture("quad.png", 20, 20, Quadrant));
  NewFrame();
  KGraphic::PaintFilledRect(0, 0, 40, 40, 0, 0, 1, 1);
  quad->PaintRegion(0, 0, 20, 20, 600, 440, 0, 0);
  const uint32_t deleted = quad->TextureName();
  delete quad;
  KGraphic shot;
  ASSERT_TRUE(shot.CaptureBackBuffer());
  EXPECT_EQ(shot.TextureName(), deleted) << "the driver gave the name out again, as the case needs";
  KGraphic* white = Load(MakePicture("white.png", 4, 4, [](int, int) { return Rgba{255, 255, 255, 255}; }));
  NewFrame();
  white->PaintRegion(0, 0, 4, 4, 300, 300, 0, 0);
  shot.PaintRegion(0, 0, kScreenW, kScreenH, 0, 0, 0, 0);
  ExpectColor(ScreenPixel(10, 10), {0, 0, 255, 255});
  ExpectColor(ScreenPixel(100, 100), {0, 0, 0, 255});
  delete white;
}

// The 20x20 quadrant picture at 100, 50, sampled in the middle of each quadrant on the screen.
TEST_F(Graphic, BlitsLandOnTheirRowsAndMirror) {
  const Rgba R{255, 0, 0, 255}, G{0, 255, 0, 255}, B{0, 0, 255, 255}, W{255, 255, 255, 255};
  struct Case {
    const char* name;
    int kind;  // 0 plain, 1 blended, 2 transformed (angle 0, zoom 1, alpha 1), 3 transformed 180 degrees
    uint8_t mx, my;
    Rgba tl, tr, bl, br;
  } cases[] = {
      {"plain", 0, 0, 0, R, G, B, W},
      {"mirror x", 0, 1, 0, G, R, W, B},
      {"mirror y", 0, 0, 1, B, W, R, G},
      {"mirror both", 0, 1, 1, W, B, G, R},
      {"other flag values draw as mirror y", 0, 2, 7, B, W, R, G},
      {"blended", 1, 0, 0, R, G, B, W},
      {"transformed at rest", 2, 0, 0, R, G, B, W},
      {"transformed 180 degrees", 3, 0, 0, W, B, G, R},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool rect : {false, true}) {
      Open(rect);
      KGraphic* g = Load(MakePicture("quad.png", 20, 20, Quadrant));
      if (c.kind == 0) g->PaintRegion(0, 0, 20, 20, 100, 50, c.mx, c.my);
      if (c.kind == 1) g->PaintRegionBlended(0, 0, 20, 20, 100, 50, c.mx, c.my);
      if (c.kind == 2) g->PaintRegionTransformed(0, 0, 20, 20, 100, 50, 0, 1, 1, c.mx, c.my);
      if (c.kind == 3) g->PaintRegionTransformed(0, 0, 20, 20, 100, 50, 180, 1, 1, c.mx, c.my);
      ExpectColor(ScreenPixel(105, 55), c.tl);
      ExpectColor(ScreenPixel(114, 55), c.tr);
      ExpectColor(ScreenPixel(105, 64), c.bl);
      ExpectColor(ScreenPixel(114, 64), c.br);
      // Exactly rows 50..69 and columns 100..119.
      ExpectColor(ScreenPixel(100, 50), c.tl);
      ExpectColor(ScreenPixel(119, 69), c.br);
      for (auto [x, y] : {std::pair{99, 60}, {120, 60}, {110, 49}, {110, 70}}) ExpectColor(ScreenPixel(x, y), {0, 0, 0, 0});
      delete g;
    }
  }
}

TEST_F(Graphic, StretchedBlitFillsItsDestination) {
  KGraphic* g = Load(MakePicture("quad.png", 20, 20, Quadrant));
  g->PaintRegionStretched(0, 0, 20, 20, 200, 100, 240, 180);  // 2x wide, 4x high
  ExpectColor(ScreenPixel(200, 100), {255, 0, 0, 255});
  ExpectColor(ScreenPixel(239, 100), {0, 255, 0, 255});
  ExpectColor(ScreenPixel(200, 179), {0, 0, 255, 255});
  ExpectColor(ScreenPixel(239, 179), {255, 255, 255, 255});
  ExpectColor(ScreenPixel(240, 140), {0, 0, 0, 0});
  ExpectColor(ScreenPixel(220, 180), {0, 0, 0, 0});
  delete g;
}

TEST_F(Graphic, TransformedBlitZoomsFadesAndResetsTheColour) {
  KGraphic* white = Load(MakePicture("white.png", 20, 20, [](int, int) { return Rgba{255, 255, 255, 255}; }));
  // Zoom 2 about the centre of the destination (110, 60): 90..129 by 40..79.
  white->PaintRegionTransformed(0, 0, 20, 20, 100, 50, 0, 2, 1, 0, 0);
  ExpectColor(ScreenPixel(90, 40), {255, 255, 255, 255});
  ExpectColor(ScreenPixel(129, 79), {255, 255, 255, 255});
  ExpectColor(ScreenPixel(89, 60), {0, 0, 0, 0});
  ExpectColor(ScreenPixel(130, 60), {0, 0, 0, 0});

  // Alpha 0.5 draws half strength; the next plain blit is at full strength again.
  NewFrame();
  white->PaintRegionTransformed(0, 0, 20, 20, 300, 50, 0, 1, 0.5f, 0, 0);
  ExpectColor(ScreenPixel(310, 60), {128, 128, 128, 255}, 2);
  white->PaintRegion(0, 0, 20, 20, 400, 50, 0, 0);
  ExpectColor(ScreenPixel(410, 60), {255, 255, 255, 255});

  // Zoom 0 and alpha <= 0 draw nothing and leave a tint in force; alpha 1 also keeps it while drawing.
  NewFrame();
  KGraphic::ChooseTint(1, 0, 0, 1);
  white->PaintRegionTransformed(0, 0, 20, 20, 100, 200, 0, 0, 1, 0, 0);
  white->PaintRegionTransformed(0, 0, 20, 20, 130, 200, 0, 1, -0.5f, 0, 0);
  ExpectColor(ScreenPixel(110, 210), {0, 0, 0, 0});
  ExpectColor(ScreenPixel(140, 210), {0, 0, 0, 0});
  white->PaintRegion(0, 0, 20, 20, 160, 200, 0, 0);
  ExpectColor(ScreenPixel(170, 210), {255, 0, 0, 255});   // the tint still holds
  white->PaintRegionTransformed(0, 0, 20, 20, 190, 200, 0, 1, 1, 0, 0);
  ExpectColor(ScreenPixel(200, 210), {255, 0, 0, 255});   // drawn tinted...
  white->PaintRegion(0, 0, 20, 20, 220, 200, 0, 0);
  ExpectColor(ScreenPixel(230, 210), {255, 255, 255, 255});  // ...and white afterwards
  delete white;
}

TEST_F(Graphic, FilledRectsAndLinesFollowTheStateRules) {
  struct Case {
    float a;
    Rgba want;  // blue over red
  } cases[] = {{1.0f, {0, 0, 255, 255}}, {0.99f, {3, 0, 252, 255}}, {0.5f, {128, 0, 128, 255}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    NewFrame();
    KGraphic::PaintFilledRect(10, 10, 50, 50, 1, 0, 0, 1);
    KGraphic::PaintFilledRect(20, 20, 40, 40, 0, 0, 1, c.a);
    ExpectColor(ScreenPixel(30, 30), c.want, 2);
    ExpectColor(ScreenPixel(15, 15), {255, 0, 0, 255});
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f);
  }
  // The rectangle covers x1..x2-1 and y1..y2-1; a line runs between its two points.
  ExpectColor(ScreenPixel(49, 49), {255, 0, 0, 255});
  ExpectColor(ScreenPixel(50, 30), {0, 0, 0, 0});
  KGraphic::PaintSegment(100.5f, 300.5f, 200.5f, 300.5f, 0, 1, 0, 1);
  ExpectColor(ScreenPixel(150, 300), {0, 255, 0, 255});
  ExpectColor(ScreenPixel(150, 302), {0, 0, 0, 0});
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

TEST_F(Graphic, TheBindingCacheRebindsAfterAFilledRect) {
  KGraphic* quad = Load(MakePicture("quad.png", 20, 20, Quadrant));
  quad->PaintRegion(0, 0, 20, 20, 0, 0, 0, 0);
  EXPECT_EQ(KGraphic::BoundTexture(), quad->TextureName());
  KGraphic::PaintFilledRect(100, 100, 110, 110, 0, 1, 1, 1);
  EXPECT_EQ(KGraphic::BoundTexture(), KGraphic::kNothingBound);
  quad->PaintRegion(0, 0, 20, 20, 200, 200, 0, 0);
  ExpectColor(ScreenPixel(205, 205), {255, 0, 0, 255});  // textured again, not a flat colour
  ExpectColor(ScreenPixel(214, 214), {255, 255, 255, 255});
  KGraphic::PaintSegment(0, 400, 10, 400, 1, 1, 1, 1);
  EXPECT_EQ(KGraphic::BoundTexture(), KGraphic::kNothingBound);
  KGraphic::ResetView();
  EXPECT_EQ(KGraphic::BoundTexture(), KGraphic::kNothingBound);
  delete quad;
}

TEST_F(Graphic, TheViewTranslatesRotatesAndZoomsAboutTheCentre) {
  struct Case {
    const char* name;
    float tx, ty, angle, zoom;
    int x, y;   // the top-left screen pixel of where the pixel at 330, 240 (10 right of the centre) lands
    int lit;    // how many pixels it covers
  } cases[] = {
      {"identity", 0, 0, 0, 1, 330, 240, 1},
      {"zoom 2 doubles the distance from the centre", 0, 0, 0, 2, 340, 240, 4},
      {"positive ty moves up", 0, 25, 0, 1, 330, 215, 1},
      {"tx moves right", 15, 0, 0, 1, 345, 240, 1},
      {"90 degrees turns counter-clockwise", 0, 0, 90, 1, 320, 229, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewFrame();
    KGraphic::ApplyViewTransform(c.tx, c.ty, c.angle, c.zoom, 0);
    KGraphic::PaintFilledRect(330, 240, 331, 241, 1, 1, 1, 1);
    ExpectColor(ScreenPixel(c.x, c.y), {255, 255, 255, 255});
    ExpectColor(ScreenPixel(c.x - 1, c.y), {0, 0, 0, 0});
    ExpectColor(ScreenPixel(c.x, c.y - 1), {0, 0, 0, 0});
    const std::vector<uint8_t> frame = ReadScreen();
    int lit = 0;
    for (size_t i = 0; i < frame.size(); i += 4) lit += frame[i] > 128;
    EXPECT_EQ(lit, c.lit);
  }
}

TEST_F(Graphic, ScreenshotsAreUprightScaledAndLeaveTheFrameAlone) {
  // A frame with a distinct colour in each quadrant.
  auto drawFrame = [] {
    NewFrame();
    KGraphic::PaintFilledRect(0, 0, 320, 240, 1, 0, 0, 1);
    KGraphic::PaintFilledRect(320, 0, 640, 240, 0, 1, 0, 1);
    KGraphic::PaintFilledRect(0, 240, 320, 480, 0, 0, 1, 1);
    KGraphic::PaintFilledRect(320, 240, 640, 480, 1, 1, 0, 1);
  };
  struct Format {
    KShotFormat format;
    const char* ext;
    ImgType type;
    int tolerance;
  } formats[] = {{KShotFormat::Bmp, "bmp", ImgType::Bmp, 0},
                 {KShotFormat::Jpeg, "jpg", ImgType::Jpeg, 12},
                 {KShotFormat::Targa, "tga", ImgType::Targa, 0},
                 {KShotFormat::Png, "png", ImgType::Png, 0}};
  struct Size {
    int w, h, fileW, fileH;
  } sizes[] = {{0, 0, 640, 480}, {640, 480, 640, 480}, {320, 240, 320, 240}};
  for (bool rect : {false, true}) {
    Open(rect);
    for (const Format& f : formats)
      for (const Size& s : sizes) {
        SCOPED_TRACE(std::string(f.ext) + " " + std::to_string(s.w) + (rect ? " rect" : " 2d"));
        drawFrame();
        const std::vector<uint8_t> before = ReadScreen();
        const std::string path = TmpPath("shot." + std::string(f.ext));
        std::remove(path.c_str());
        EXPECT_TRUE(KGraphic::WriteScreenImage(path.c_str(), f.format, s.w, s.h));
        EXPECT_TRUE(ReadScreen() == before);  // the frame to be presented is as it was drawn
        ImgImage* image = Img_LoadFile(path.c_str(), f.type);
        ASSERT_EQ(Img_Width(image), s.fileW);
        ASSERT_EQ(Img_Height(image), s.fileH);
        uint8_t p[4];
        const int qx = s.fileW / 4, qy = s.fileH / 4;
        const struct {
          int x, y;
          Rgba want;
        } probes[] = {{qx, qy, {255, 0, 0, 255}},
                      {3 * qx, qy, {0, 255, 0, 255}},
                      {qx, 3 * qy, {0, 0, 255, 255}},
                      {3 * qx, 3 * qy, {255, 255, 0, 255}}};
        for (const auto& probe : probes) {
          Img_GetPixel(image, probe.x, s.fileH - 1 - probe.y, p);  // file top row = screen top row
          ExpectColor({p[0], p[1], p[2], p[3]}, probe.want, f.tolerance);
        }
        Img_Free(image);
      }
  }
  // A format outside the four writes nothing and still succeeds.
  const std::string none = TmpPath("shot.none");
  std::remove(none.c_str());
  EXPECT_TRUE(KGraphic::WriteScreenImage(none.c_str(), static_cast<KShotFormat>(7), 0, 0));
  EXPECT_EQ(std::fopen(none.c_str(), "rb"), nullptr);
  // An unwritable file is not a failure either.
  EXPECT_TRUE(KGraphic::WriteScreenImage(TmpPath("no/such/dir/shot.png").c_str(), KShotFormat::Png, 0, 0));
}

}  // namespace

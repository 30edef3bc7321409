// graphic_test.cpp: KGraphic on the headless host: texture sizes with and without rectangle textures,
// the decoder chosen by the file's name, an import or a capture again replacing its texture, and the
// alert of a picture made before the screen size is known.
#include "engine/graphic.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/engine/graphic_fixture.h"

namespace {

using namespace graphic_fixture;

TEST_F(Graphic, TextureSizesFollowTheRectangleTextureRule) {
  struct Case {
    int w, h;
    bool rect;
    uint32_t target;
    float tw, th;
  } cases[] = {
      {640, 480, false, KGraphic::kTexture2D, 1024, 1024},
      {640, 480, true, KGraphic::kTextureRectangle, 640, 480},
      {256, 256, false, KGraphic::kTexture2D, 256, 256},
      {256, 256, true, KGraphic::kTexture2D, 256, 256},
      {2, 2, false, KGraphic::kTexture2D, 4, 4},
      {2, 2, true, KGraphic::kTextureRectangle, 2, 2},
      {20, 20, false, KGraphic::kTexture2D, 32, 32},
      {4, 4, true, KGraphic::kTexture2D, 4, 4},
      {5, 3, false, KGraphic::kTexture2D, 8, 8},
      {0, 0, false, KGraphic::kTexture2D, 4, 4},         // missing file: an empty picture
      {0, 0, true, KGraphic::kTextureRectangle, 0, 0},
      // A strip at the size cap pads to the largest square a picture may be; one beyond the cap does
      // not decode at all (the imaging kit's own test).
      {4096, 1, false, KGraphic::kTexture2D, 4096, 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.rect ? " rect" : " 2d"));
    Open(c.rect);
    ASSERT_EQ(KDisplay::SupportsRectTextures(), c.rect);
    const std::string path = c.w > 0 ? MakePicture("size.png", c.w, c.h, Quadrant) : TmpPath("missing.png");
    KGraphic* g = Load(path);
    const bool refused = c.tw < c.w;
    EXPECT_EQ(g->PictureWidth(), refused ? 0 : c.w);
    EXPECT_EQ(g->PictureHeight(), refused ? 0 : c.h);
    EXPECT_EQ(g->TextureTarget(), c.target);
    EXPECT_EQ(g->TextureWidth(), c.tw);
    EXPECT_EQ(g->TextureHeight(), c.th);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    delete g;
  }
}

TEST_F(Graphic, ImportChoosesTheDecoderByNameAndLowerCasesIt) {
  ASSERT_EQ(std::system(("mkdir -p " + TmpPath("Pics.JPG.d")).c_str()), 0);
  MakePicture("Pics.JPG.d/Ball.PNG", 6, 4, Quadrant);
  std::string upper = TmpPath("PICS.JPG.D/BALL.PNG");
  std::vector<char> name(upper.begin(), upper.end());
  name.push_back(0);
  KGraphic g;
  EXPECT_TRUE(g.ImportPicture(name.data(), 1, 1));
  EXPECT_EQ(g.PictureWidth(), 6);
  EXPECT_EQ(g.PictureHeight(), 4);
  EXPECT_STREQ(name.data() + std::strlen(VARNHOLM_TEST_TMP), "/pics.jpg.d/ball.png");

  // An extension anywhere in the name counts: a missing file, but a known type, so an empty picture.
  char inside[] = "gfx\\ball.tga.gif";
  EXPECT_TRUE(g.ImportPicture(inside, 1, 1));
  EXPECT_EQ(g.PictureWidth(), 0);
  EXPECT_NE(g.TextureName(), 0u);

  // No known extension: false and empty, no texture made.
  char unknown[] = "gfx\\ball.gif";
  EXPECT_FALSE(g.ImportPicture(unknown, 1, 1));
  EXPECT_EQ(g.PictureWidth(), 0);
  EXPECT_EQ(g.TextureName(), 0u);
}

TEST_F(Graphic, ImportingAgainDeletesTheOldTexture) {
  const std::string path = MakePicture("again.png", 8, 8, Quadrant);
  KGraphic* g = Load(path);
  const uint32_t first = g->TextureName();
  std::vector<char> name(path.begin(), path.end());
  name.push_back(0);
  KGraphic other;  // takes any name the first import would otherwise keep
  other.ImportPicture(name.data(), 1, 1);
  ASSERT_TRUE(g->ImportPicture(name.data(), 1, 1));
  EXPECT_TRUE(g->TextureName() == first || !glIsTexture(first));
  delete g;
}

TEST_F(Graphic, ConstructionBeforeTheScreenSizeAlerts) {
  static std::vector<std::string> alerts;
  alerts.clear();
  Sys_SetAlertRecorderForTests([](const char* caption, const char* text) {
    alerts.push_back(std::string(caption) + "|" + text);
  });
  KGraphic::SetScreenSize(0, 0, 0);
  delete new KGraphic;
  KGraphic::SetScreenSize(kScreenW, kScreenH, -1);
  delete new KGraphic;
  Sys_SetAlertRecorderForTests(nullptr);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "Screen Dimensions not specified, you will not see anything|KGraphic::SetScreenSize Not Called!");
}

// The captured screen takes a rectangle texture whenever there are any, even for a square screen
// whose side is a power of two; without them the square of an import.
TEST_F(Graphic, CaptureTakesAScreenSizedTexture) {
  struct Case {
    int w, h;
    bool rect;
    uint32_t target;
    float tw, th;
  } cases[] = {{640, 480, false, KGraphic::kTexture2D, 1024, 1024},
               {640, 480, true, KGraphic::kTextureRectangle, 640, 480},
               {256, 256, false, KGraphic::kTexture2D, 256, 256},
               {256, 256, true, KGraphic::kTextureRectangle, 256, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + (c.rect ? " rect" : " 2d"));
    Open(c.rect);
    KGraphic::SetScreenSize(static_cast<int16_t>(c.w), static_cast<int16_t>(c.h), 32);
    KGraphic shot;
    EXPECT_TRUE(shot.CaptureBackBuffer());
    EXPECT_EQ(shot.TextureTarget(), c.target);
    EXPECT_EQ(shot.TextureWidth(), c.tw);
    EXPECT_EQ(shot.TextureHeight(), c.th);
    EXPECT_EQ(shot.PictureWidth(), c.w);
    EXPECT_EQ(shot.PictureHeight(), c.h);
    // Capturing again replaces the texture instead of keeping the first one alive beside it.
    const uint32_t first = shot.TextureName();
    EXPECT_TRUE(shot.CaptureBackBuffer());
    EXPECT_TRUE(shot.TextureName() == first || !glIsTexture(first));
    KGraphic::SetScreenSize(kScreenW, kScreenH, 32);
  }
}

}  // namespace

// namefield_xtest.cpp: the keeper's name on the nationality page, drawn with the real big font over
// the real page picture: the widest name the field takes and its cursor stay inside the name plate.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "tables/font_glyphs.h"
#include "tests/game/display_fixture.h"
#include "tests/game/screens_fixture.h"

namespace {

namespace fs = std::filesystem;
namespace sf = screens_fixture;

// The name plate of the generated page picture on the screen, rim included: x 270..613, y 131..160.
constexpr int kPlateLeft = 270, kPlateTop = 131, kPlateRight = 613, kPlateBottom = 160;

using sf::ProgramFile;

// Shift+W held down for every call of the field; the wait for a release lets nothing go, so every
// call takes one more W (the field's own one-keystroke rule is tested without a window).
bool gTyping = false;
bool HoldShiftW(KKeyId key) { return gTyping && (key == KKeyId::W || key == KKeyId::LeftShift); }
void NoWait(KKeyId) {}

class NameField : public sf::GameWindowSuite {
 protected:
  static void SetUpTestSuite() {
    GameWindowSuite::SetUpTestSuite();
    gBigFont = new KBitmapFont(KSystem::ResolveAppPath(ProgramFile("gfx/font.png").c_str()), kBigFontGlyphs);
    ASSERT_TRUE(LoadPictureIntoSlot(2, ProgramFile("gfx/select.jpg").c_str(), 0));
  }
  static void TearDownTestSuite() {
    SetTextEntryKeysForTests(nullptr, nullptr);
    delete gBigFont;
    gBigFont = nullptr;
    GameWindowSuite::TearDownTestSuite();
  }
  void SetUp() override {
    SetTextEntryKeysForTests(HoldShiftW, NoWait);
    gCurrentScreen = int16_t(ScreenId::NewCareer);
    gSubScreen = 2;
    gHotspotCount = 10;
    gHoveredHotspot = 0;
    std::memset(&gCareer, 0, sizeof gCareer);
    gCareer.leagueIndex = -1;
    std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Goalkeeper Name");
    gTextCursor = 0;
  }
  // One frame of the page with the cursor shown, the keys as gTyping says.
  static void DrawPage(bool typing) {
    gTyping = typing;
    gBlinkOn = 1;
    gBlinkTimer = KSystem::ReadClockMs();
    sf::BeginFrame();
    DrawNationalityChoice();
    gTyping = false;
  }
};

TEST_F(NameField, TheWidestNameAndItsCursorStayInsideThePlate) {
  // The plate's right end and the frame beyond it with a short name: what must not change.
  DrawPage(true);
  ASSERT_STREQ(gCareer.name, "W");
  DrawPage(false);
  sf::Rgba beside[640 - kPlateRight][kPlateBottom - kPlateTop + 1];
  for (int x = kPlateRight; x < 640; ++x)
    for (int y = kPlateTop; y <= kPlateBottom; ++y) beside[x - kPlateRight][y - kPlateTop] = sf::ReadPixel(x, y);

  for (int key = 0; key < 30; ++key) DrawPage(true);
  const std::string name = gCareer.name;
  const int32_t width = gBigFont->MeasureWidth(gCareer.name, 0);
  const int32_t oneMore = gBigFont->MeasureWidth("W", 0);
  EXPECT_LT(name.size(), 24u) << "the width, not the 24 characters, ends a name of W's";
  EXPECT_EQ(name, std::string(name.size(), 'W'));
  // The cursor box runs from x 275 + width for 10 pixels: inside the rim, and one more W would not be.
  EXPECT_LE(275 + width + 10, kPlateRight) << name;
  EXPECT_GT(275 + width + oneMore + 10, kPlateRight) << name;

  DrawPage(false);
  int changed = 0;
  for (int x = kPlateRight; x < 640; ++x)
    for (int y = kPlateTop; y <= kPlateBottom; ++y) {
      sf::Rgba was = beside[x - kPlateRight][y - kPlateTop], now = sf::ReadPixel(x, y);
      if (was.r != now.r || was.g != now.g || was.b != now.b) ++changed;
    }
  EXPECT_EQ(changed, 0) << "pixels of the rim or beyond it changed under the name";
  // The cursor shows in white, whole, at the name's end.
  for (int x = 275 + width; x < 275 + width + 10; ++x) {
    sf::Rgba p = sf::ReadPixel(x, 146);
    EXPECT_TRUE(p.r > 240 && p.g > 240 && p.b > 240) << "x " << x;
  }
  EXPECT_GT(275 + width, kPlateLeft);
}

}  // namespace

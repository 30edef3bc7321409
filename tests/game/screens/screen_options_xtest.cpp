// screen_options_xtest.cpp: the options screen as drawn, with the game's own pictures and font: the
// volume bars' lengths, the lit settings, the hovered label in yellow and the selected row's blink.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/game.h"
#include "tests/game/display_fixture.h"
#include "tests/game/career_fixture.h"

namespace {

using screens_fixture::ReadPixel;
using screens_fixture::Rgba;

class OptionsDrawing : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = screens_fixture::OpenGameWindow({{3, "main.jpg"}});
    ASSERT_NE(window, nullptr);
  }
  static void TearDownTestSuite() { screens_fixture::CloseGameWindow(window); }
  void SetUp() override {
    ASSERT_GT(gPictureSlots[3].picture->PictureWidth(), 0) << "gfx/main.jpg did not load";
    SetPreferenceDefaults();
    gPrefs.windowed = 1;
    gPrefs.musicVolume = gPrefs.soundVolume = 100;
    gPopupId = 0;
    gCurrentScreen = int16_t(ScreenId::Options);
    EnterScreen();
    screens_fixture::MovePointer(630, 470);  // on nothing
  }
  // One frame of the screen, as the main loop draws it.
  static void DrawFrame() {
    screens_fixture::BeginFrame();
    DrawCurrentScreen();
  }
  static bool IsRed(Rgba p) { return p.r > 180 && p.g < 70 && p.b < 70; }
  static bool IsYellow(Rgba p) { return p.r > 180 && p.g > 180 && p.b < 90; }
  // Pixels of a rectangle that pass a test.
  template <typename Test>
  static int Count(int left, int top, int right, int bottom, Test test) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += test(ReadPixel(x, y));
    return n;
  }
  static int Brightness(int left, int top, int right, int bottom) {
    int sum = 0, n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x, ++n) {
        Rgba p = ReadPixel(x, y);
        sum += p.r + p.g + p.b;
      }
    return n ? sum / n : 0;
  }

  career_fixture::ScratchSaves saves_;
  static KDisplay* window;
};
KDisplay* OptionsDrawing::window;

TEST_F(OptionsDrawing, VolumeBarsGrowWithTheVolumeUpTo120) {
  const struct {
    int16_t volume;
    int lastRed;  // 496 + volume / 1.33, truncated
  } cases[] = {{0, 496}, {60, 541}, {120, 586}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    gPrefs.musicVolume = c.volume;
    gPrefs.soundVolume = int16_t(120 - c.volume);
    DrawFrame();
    EXPECT_TRUE(IsRed(ReadPixel(c.lastRed - 1, 243)));
    EXPECT_FALSE(IsRed(ReadPixel(c.lastRed + 2, 243)));
    EXPECT_EQ(Count(495, 240, 600, 246, IsRed) / 6, c.lastRed - 495) << "music";
    EXPECT_EQ(Count(495, 280, 600, 286, IsRed) / 6, 586 - c.lastRed + 496 - 495) << "sound";
  }
}

TEST_F(OptionsDrawing, SettingsShowLitAsTheyStand) {
  // The unlit look of a box is the screen's own background; its lit image is brighter.
  struct Box {
    int x, y;
  };
  const Box fullScreen{466, 299}, arcade{466, 329}, difficulty[3] = {{473, 392}, {528, 392}, {581, 392}};
  auto lit = [](Box b) { return Brightness(b.x, b.y, b.x + 26, b.y + 28); };
  gPrefs.windowed = 1;
  gPrefs.arcadeSaves = 0;
  gPrefs.difficulty = 0;
  DrawFrame();
  int windowedLook = lit(fullScreen), strategicLook = lit(arcade);
  int easy[3] = {lit(difficulty[0]), lit(difficulty[1]), lit(difficulty[2])};
  gPrefs.windowed = 0;
  gPrefs.arcadeSaves = 1;
  gPrefs.difficulty = 2;
  DrawFrame();
  EXPECT_GT(lit(fullScreen), windowedLook + 20) << "full screen shows lit";
  EXPECT_GT(lit(arcade), strategicLook + 20) << "arcade saves show lit";
  int hard[3] = {lit(difficulty[0]), lit(difficulty[1]), lit(difficulty[2])};
  EXPECT_GT(easy[0], hard[0] + 20);
  EXPECT_EQ(easy[1], hard[1]) << "Medium is lit in neither";
  EXPECT_GT(hard[2], easy[2] + 20);
}

TEST_F(OptionsDrawing, TheHoveredLabelIsYellowAndTheSelectedRowBlinks) {
  auto row = [](int slot) { return 34 * slot + 80; };
  screens_fixture::MovePointer(300, row(3) + 10);
  DrawFrame();
  EXPECT_EQ(gHoveredSlot, 3);
  EXPECT_GT(Count(145, row(3), 410, row(3) + 30, IsYellow), 50);
  EXPECT_EQ(Count(145, row(2), 410, row(2) + 30, IsYellow), 0);
  EXPECT_EQ(Count(145, row(4), 410, row(4) + 30, IsYellow), 0);

  // The selected row is filled cyan every other 500 ms; the shared blink flips once more than 500 ms
  // have passed since it last did.
  screens_fixture::MovePointer(630, 470);
  gSelection = 6;
  auto cyan = [&] {
    Rgba p = ReadPixel(150, row(6) + 28);
    return p.g > p.r + 40 && p.b > p.r + 40;
  };
  bool shown[3];
  for (bool& s : shown) {
    gBlinkTimer = KSystem::ReadClockMs() - 501;
    DrawFrame();
    s = cyan();
  }
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);
  gBlinkTimer = KSystem::ReadClockMs();
  DrawFrame();
  EXPECT_EQ(cyan(), shown[2]) << "no flip within 500 ms";
  EXPECT_FALSE(Count(137, row(5), 415, row(5) + 30, [](Rgba p) { return p.g > p.r + 40 && p.b > p.r + 40; }))
      << "only the selected row";
}

}  // namespace

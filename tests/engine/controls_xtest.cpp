// controls_xtest.cpp: key ids through the keyboard layout, on a real X display whose layout is
// switched while the window is open (setxkbmap), with real key presses (xdotool).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/controls.h"
#include "engine/display.h"
#include "engine/system.h"
#include "game/game.h"

namespace {

// Whether the key reads as held (or, with held false, as up) within a second, read once a frame (a
// press reads as held through the frame that first reads it, up to the frame's message).
bool ReadsWithinASecond(KKeyId key, bool held) {
  for (int waited = 0; waited < 1000; waited += 10) {
    if (KControls::IsKeyHeld(key) == held) return true;
    KDisplay::PumpOneMessage();
    SDL_Delay(10);
  }
  return KControls::IsKeyHeld(key) == held;
}

void SwitchLayout(const char* layout) {
  ASSERT_EQ(std::system(("setxkbmap " + std::string(layout)).c_str()), 0) << layout;
  SDL_Delay(100);  // the new keymap reaches the game through its X connection
}

// A key pressed by what it types (xdotool finds the key that carries the symbol in the layout in
// force, with Shift where the symbol needs it) answers for the id of what it types and for no id of
// the key that sits in its place on a US keyboard.
TEST(KeyboardLayout, KeyIdsAreTheKeysLabelledSo) {
  ASSERT_EQ(std::system("command -v xdotool >/dev/null && command -v setxkbmap >/dev/null"), 0)
      << "xdotool and setxkbmap are needed";
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(640, 480, 16, 1, "Varnholm"));
  struct Case {
    const char* layout;
    const char* symbol;  // as xdotool names it
    KKeyId id;           // answers while it is down
    KKeyId usKey;        // the id of the US key in that place: up (Count when the same)
  } cases[] = {
      {"de", "z", KKeyId::Z, KKeyId::Y},
      {"de", "y", KKeyId::Y, KKeyId::Z},
      {"de", "minus", KKeyId::Minus, KKeyId::Slash},
      {"de", "plus", KKeyId::Equals, KKeyId::RightBracket},
      {"de", "period", KKeyId::Period, KKeyId::Count},
      {"fr", "a", KKeyId::A, KKeyId::Q},
      {"fr", "q", KKeyId::Q, KKeyId::A},
      {"fr", "z", KKeyId::Z, KKeyId::W},
      {"fr", "w", KKeyId::W, KKeyId::Z},
      {"fr", "m", KKeyId::M, KKeyId::Semicolon},
      {"fr", "comma", KKeyId::Comma, KKeyId::M},
      {"fr", "period", KKeyId::Period, KKeyId::Comma},  // the shifted symbol of the key right of ','
      {"fr", "1", KKeyId::Digit1, KKeyId::Count},       // the digits are shifted too
      {"fr", "Escape", KKeyId::Escape, KKeyId::Count},  // the keys a layout does not move
      {"fr", "F12", KKeyId::F12, KKeyId::Count},
      {"fr", "BackSpace", KKeyId::Backspace, KKeyId::Count},
      {"us", "a", KKeyId::A, KKeyId::Count},
      {"us", "z", KKeyId::Z, KKeyId::Count},
      {"us", "semicolon", KKeyId::Semicolon, KKeyId::Count},
      {"us", "period", KKeyId::Period, KKeyId::Count},
      {"de", "z", KKeyId::Z, KKeyId::Y},  // back to German while the window is still open
  };
  const char* layout = "";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " " + c.symbol);
    if (std::string(layout) != c.layout) SwitchLayout(layout = c.layout);
    ASSERT_EQ(std::system(("xdotool keydown " + std::string(c.symbol)).c_str()), 0);
    EXPECT_TRUE(ReadsWithinASecond(c.id, true));
    if (c.usKey != KKeyId::Count) {
      EXPECT_FALSE(KControls::IsKeyHeld(c.usKey));
    }
    ASSERT_EQ(std::system(("xdotool keyup " + std::string(c.symbol)).c_str()), 0);
    EXPECT_TRUE(ReadsWithinASecond(c.id, false));
  }
  SwitchLayout("us");
  delete display;
}

// Real quick input from the X server: `xdotool click` and `xdotool key` send the press and the
// release back to back, both before the next frame looks. Each must be held in exactly one frame.
class QuickInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::system("command -v xdotool >/dev/null"), 0) << "xdotool is needed";
    display_ = new KDisplay;
    ASSERT_TRUE(display_->BuildWindow(640, 480, 16, 1, "Varnholm"));
    KDisplay::PresentFrame(1, 1);
    ASSERT_EQ(std::system("xdotool search --onlyvisible --name '^Varnholm$' mousemove --window %1 320 240"), 0);
    for (int i = 0; i < 100 && KControls::ReadPointerX() != 320; ++i) Frame();
    ASSERT_EQ(KControls::ReadPointerX(), 320);
  }
  void TearDown() override { delete display_; }

  // One frame: its input read, then its window message taken, about 10 ms apart.
  static void Frame() {
    KDisplay::PumpOneMessage();
    SDL_Delay(10);
  }
  // The frames within 300 ms in which the reading holds.
  template <typename Read>
  static int FramesHeld(Read read) {
    int held = 0;
    for (uint32_t t0 = KSystem::ReadClockMs(); KSystem::ReadClockMs() - t0 < 300;) {
      if (read()) ++held;
      Frame();
    }
    return held;
  }

  KDisplay* display_ = nullptr;
};

TEST_F(QuickInput, EachClickAndTapIsHeldInOneFrame) {
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(std::system("xdotool click 1"), 0);
    EXPECT_EQ(FramesHeld([] { return KControls::IsLeftButtonHeld(); }), 1);
    ASSERT_EQ(std::system("xdotool key F1"), 0);
    EXPECT_EQ(FramesHeld([] { return KControls::IsKeyHeld(KKeyId::F1); }), 1);
  }
}

TEST_F(QuickInput, TheButtonReleaseWaitEndsAtOnceAfterAQuickClick) {
  ASSERT_EQ(std::system("xdotool click 1"), 0);
  bool seen = false;
  for (int i = 0; i < 30 && !seen; ++i) {
    seen = KControls::IsLeftButtonHeld();
    if (!seen) Frame();
  }
  ASSERT_TRUE(seen);
  uint32_t t0 = KSystem::ReadClockMs();
  EXPECT_TRUE(WaitForButtonRelease());
  EXPECT_LT(KSystem::ReadClockMs() - t0, 100u);
  EXPECT_FALSE(KControls::IsLeftButtonHeld());
}

}  // namespace

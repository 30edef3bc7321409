// controls_test.cpp: the key map and the way key ids reach the host's keys.
// Host: sdl2
#include "engine/controls.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "engine/display.h"
#include "engine/system.h"
#include "game/game.h"
#include "platform/platform.h"

namespace {

TEST(KeyMap, RowsAreInIdOrderWithTheirVirtualKeys) {
  for (int i = 0; i < kKeyMapSize; ++i) {
    EXPECT_EQ(gKeyMap[i].keyId, uint32_t(i));
    EXPECT_EQ(gKeyMap[i].unused, 0);
  }
  struct Row {
    KKeyId id;
    uint16_t vk;
  } rows[] = {
      {KKeyId::Left, 0x25},      {KKeyId::Down, 0x28},      {KKeyId::Right, 0x27},
      {KKeyId::Space, 0x20},     {KKeyId::LeftShift, 0xA0}, {KKeyId::RightShift, 0xA1},
      {KKeyId::Enter, 0x0D},     {KKeyId::RightControl, 0xA3}, {KKeyId::LeftControl, 0xA2},
      {KKeyId::F1, 0x70},        {KKeyId::F4, 0x73},        {KKeyId::F12, 0x7B},
      {KKeyId::Backspace, 0x08}, {KKeyId::Escape, 0x1B},    {KKeyId::A, 0x41},
      {KKeyId::Z, 0x5A},         {KKeyId::Digit0, 0x30},    {KKeyId::Numpad9, 0x69},
      {KKeyId::NumpadSubtract, 0x6D}, {KKeyId::Alt, 0x12},  {KKeyId::Period, 0xBE},
      {KKeyId::Grave, 0xC0},     {KKeyId::LeftBracket, 0xDB}, {KKeyId::Apostrophe, 0xDE},
  };
  for (const Row& r : rows) EXPECT_EQ(gKeyMap[uint32_t(r.id)].virtualKey, r.vk) << uint32_t(r.id);
  // The ids the game names by number.
  EXPECT_EQ(uint32_t(KKeyId::Space), 4u);
  EXPECT_EQ(uint32_t(KKeyId::F1), 10u);
  EXPECT_EQ(uint32_t(KKeyId::Backspace), 22u);
  EXPECT_EQ(uint32_t(KKeyId::A), 25u);
  EXPECT_EQ(uint32_t(KKeyId::Period), 86u);
}

TEST(KeyMap, ShiftAndControlFoldOntoOneKeyEach) {
  // Through the layout and back: the two Shift ids answer for either Shift key, likewise Control.
  auto folded = [](KKeyId id) {
    return In_ScanCodeToVirtualKey(In_VirtualKeyToScanCode(gKeyMap[uint32_t(id)].virtualKey));
  };
  EXPECT_EQ(folded(KKeyId::LeftShift), 0x10);
  EXPECT_EQ(folded(KKeyId::RightShift), 0x10);
  EXPECT_EQ(folded(KKeyId::LeftControl), 0x11);
  EXPECT_EQ(folded(KKeyId::RightControl), 0x11);
  // Every other key comes back as itself.
  for (int i = 0; i < kKeyMapSize; ++i) {
    uint16_t vk = gKeyMap[i].virtualKey;
    if (vk >= 0xA0 && vk <= 0xA3) continue;
    EXPECT_EQ(folded(KKeyId(i)), vk) << "key id " << i;
  }
}

TEST(Cursor, EachCallMakesAtLeastOneStep) {
  // From shown (count 0): conceal goes to -1; reveal to 0; a second reveal to 1.
  KControls::ConcealCursor();
  EXPECT_EQ(Cur_ShowCursor(true), 0);
  EXPECT_EQ(Cur_ShowCursor(false), -1);
  KControls::RevealCursor();
  EXPECT_EQ(Cur_ShowCursor(false), -1);  // reveal had left it at 0
  KControls::RevealCursor();
  KControls::RevealCursor();
  EXPECT_EQ(Cur_ShowCursor(false), 0);  // two reveals from -1 gave 1
  KControls::ConcealCursor();
  EXPECT_EQ(Cur_ShowCursor(true), 0);  // one step down from 0 hid it at -1
}

TEST(Keys, AwaitKeyUpReturnsAtOnceForAKeyThatIsUp) {
  KControls::AwaitKeyUp(KKeyId::Escape);
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::Escape));
}

// Quick presses, fed to the platform as SDL events like those the window system's input turns into:
// a press and its release that both come between two frames leave SDL's key state up, and only the
// latch can tell the game of them.
class QuickPress : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
  void SetUp() override { KControls::AttachToWindow(); }

  static void Push(SDL_Scancode scan, bool down, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scan;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  static void Tap(SDL_Scancode scan) {
    Push(scan, true);
    Push(scan, false);
  }
  // The frame's end: its window message taken.
  static void EndFrame() { KDisplay::PumpOneMessage(); }
};

TEST_F(QuickPress, ReadsAsHeldThroughTheFrameThatReadsItAndUpAfter) {
  struct Case {
    SDL_Scancode scan;
    std::initializer_list<KKeyId> ids;  // the ids that answer for it
  } cases[] = {
      {SDL_SCANCODE_F1, {KKeyId::F1}},
      {SDL_SCANCODE_A, {KKeyId::A}},
      {SDL_SCANCODE_SPACE, {KKeyId::Space}},
      {SDL_SCANCODE_RETURN, {KKeyId::Enter}},
      {SDL_SCANCODE_LSHIFT, {KKeyId::LeftShift, KKeyId::RightShift}},
      {SDL_SCANCODE_RCTRL, {KKeyId::LeftControl, KKeyId::RightControl}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetScancodeName(c.scan));
    Tap(c.scan);
    EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::Escape));  // another key: nothing
    for (KKeyId id : c.ids) EXPECT_TRUE(KControls::IsKeyHeld(id));
    // Later in the same frame, after the input has been looked at again: still held, as a frame that
    // reads a key in its drawing and again in its logic must see one state.
    Sys_SleepMs(3);
    for (KKeyId id : c.ids) EXPECT_TRUE(KControls::IsKeyHeld(id));
    EndFrame();
    for (KKeyId id : c.ids) EXPECT_FALSE(KControls::IsKeyHeld(id));
    EndFrame();
    for (KKeyId id : c.ids) EXPECT_FALSE(KControls::IsKeyHeld(id));
  }
}

TEST_F(QuickPress, AwaitingTheReleaseEndsItAtOnce) {
  Tap(SDL_SCANCODE_F1);
  ASSERT_TRUE(KControls::IsKeyHeld(KKeyId::F1));
  uint32_t t0 = KSystem::ReadClockMs();
  KControls::AwaitKeyUp(KKeyId::F1);
  EXPECT_LT(KSystem::ReadClockMs() - t0, 100u);
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::F1));  // the frame's own reading is over too
}

TEST_F(QuickPress, WaitsForTheFrameThatReadsItButNotForAScreenThatNeverDoes) {
  // A tap after this frame has read its key is for the next frame.
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::F1));
  Tap(SDL_SCANCODE_F1);
  EndFrame();
  EXPECT_TRUE(KControls::IsKeyHeld(KKeyId::F1));
  EndFrame();
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::F1));
  // While the game reads no input at all (standing still in the background), a press waits.
  Tap(SDL_SCANCODE_B);
  EndFrame();
  EndFrame();
  EndFrame();
  EXPECT_TRUE(KControls::IsKeyHeld(KKeyId::B));
  EndFrame();
  // Unread through whole frames that read other keys: the screen does not look at that key, and a
  // later one must not get it (a letter typed on another page must not reach the name field).
  Tap(SDL_SCANCODE_B);
  for (int frame = 0; frame < 2; ++frame) {
    EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::F1));
    EndFrame();
  }
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::B));
}

TEST_F(QuickPress, APressDuringAnotherKeysWaitIsKeptForItsOwnPoll) {
  // Typing fast, the next key goes down before the last one is up: the field waits for every letter's
  // release, and the one pressed meanwhile must still be typed in the next frame.
  Tap(SDL_SCANCODE_A);
  ASSERT_TRUE(KControls::IsKeyHeld(KKeyId::A));
  Tap(SDL_SCANCODE_N);
  KControls::AwaitKeyUp(KKeyId::A);
  KControls::AwaitKeyUp(KKeyId::N);
  EndFrame();
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::A));
  EXPECT_TRUE(KControls::IsKeyHeld(KKeyId::N));
}

TEST_F(QuickPress, RepeatsAndAResetAreNoPress) {
  Push(SDL_SCANCODE_F1, true, true);
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::F1));
  Tap(SDL_SCANCODE_F1);
  KControls::AttachToWindow();  // a new window starts with every key up
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::F1));
}

TEST_F(QuickPress, QuickLettersAndAShiftChordReachTheNameField) {
  // xdotool types "H" as Shift down, h down, h up, Shift up, all at once.
  char name[25] = "Goalkeeper Name";
  gTextCursor = 0;
  SetTextEntryKeysForTests(nullptr, nullptr);
  Push(SDL_SCANCODE_LSHIFT, true);
  Tap(SDL_SCANCODE_H);
  Push(SDL_SCANCODE_LSHIFT, false);
  EXPECT_FALSE(EditTextField(name, nullptr, 400, 24));
  EndFrame();
  for (SDL_Scancode scan : {SDL_SCANCODE_A, SDL_SCANCODE_N, SDL_SCANCODE_S, SDL_SCANCODE_PERIOD}) {
    Tap(scan);
    EXPECT_FALSE(EditTextField(name, nullptr, 400, 24));
    EXPECT_FALSE(EditTextField(name, nullptr, 400, 24));  // one keystroke per press
    EndFrame();
  }
  EXPECT_STREQ(name, "Hans.");
  Tap(SDL_SCANCODE_RETURN);
  EXPECT_TRUE(EditTextField(name, nullptr, 400, 24));
  EndFrame();
  EXPECT_FALSE(EditTextField(name, nullptr, 400, 24));
}

}  // namespace

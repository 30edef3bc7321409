// controls_test.cpp: the key map and the way key ids reach the host's keys.
// Host: sdl2
#include "engine/controls.h"

#include <gtest/gtest.h>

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

}  // namespace

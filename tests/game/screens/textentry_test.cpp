// textentry_test.cpp: the name field: which key wins, the fresh field's clearing, Shift, Backspace,
// Enter, the character and width limits, and the waits for the keys' release.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "tables/font_glyphs.h"

namespace {

// A keyboard the test holds keys on; a wait for a key's release lets it go, as the player would.
std::set<KKeyId> gHeld;
std::vector<KKeyId> gAwaited;

bool FakeIsKeyHeld(KKeyId key) { return gHeld.count(key) > 0; }
void FakeAwaitKeyUp(KKeyId key) {
  gAwaited.push_back(key);
  gHeld.erase(key);
}

class TextEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KGraphic::SetScreenSize(640, 480, 16);
    font_ = new KBitmapFont(nullptr, kBigFontGlyphs);  // no picture file: the widths come from the table
    SetTextEntryKeysForTests(FakeIsKeyHeld, FakeAwaitKeyUp);
    gHeld.clear();
    gAwaited.clear();
    std::memset(name_, 0, sizeof name_);
    gTextCursor = 0;
  }
  void TearDown() override {
    SetTextEntryKeysForTests(nullptr, nullptr);
    delete font_;
  }

  // One call with these keys down, on the page's limits unless given.
  bool Press(std::set<KKeyId> keys, int16_t maxWidth = 400, int16_t maxChars = 24) {
    gHeld = std::move(keys);
    gAwaited.clear();
    return EditTextField(name_, font_, maxWidth, maxChars);
  }
  void SetText(const char* text, int16_t cursor) {
    std::memset(name_, 0, sizeof name_);
    std::snprintf(name_, sizeof name_, "%s", text);
    gTextCursor = cursor;
  }
  // Types a letter n times, each as its own press.
  void TypeRepeated(KKeyId key, int n, int16_t maxWidth = 400) {
    for (int i = 0; i < n; ++i) Press({key}, maxWidth);
  }

  KBitmapFont* font_ = nullptr;
  char name_[28];  // the career record's name field
};

TEST_F(TextEntryTest, OneKeystrokeByCase) {
  struct Case {
    const char* what;
    const char* before;
    int16_t cursor;
    std::set<KKeyId> keys;
    const char* after;
    int16_t cursorAfter;
    bool enter;
  } cases[] = {
      {"first key replaces the default name", "Goalkeeper Name", 0, {KKeyId::B}, "b", 1, false},
      {"Shift makes a capital", "Goalkeeper Name", 0, {KKeyId::LeftShift, KKeyId::B}, "B", 1, false},
      {"right Shift too", "ab", 2, {KKeyId::RightShift, KKeyId::C}, "abC", 3, false},
      {"Shift with Space is a space", "ab", 2, {KKeyId::LeftShift, KKeyId::Space}, "ab ", 3, false},
      {"Period", "ab", 2, {KKeyId::Period}, "ab.", 3, false},
      {"Backspace", "abc", 3, {KKeyId::Backspace}, "ab", 2, false},
      {"Backspace first after Enter empties it", "Bob", 0, {KKeyId::Backspace}, "", 0, false},
      {"Backspace on empty stays at 0", "", 0, {KKeyId::Backspace}, "", 0, false},
      {"Enter keeps the name, resets the cursor", "Bob", 3, {KKeyId::Enter}, "Bob", 0, true},
      {"Enter on a fresh field clears nothing", "Goalkeeper Name", 0, {KKeyId::Enter}, "Goalkeeper Name", 0,
       true},
      {"later letter wins", "", 0, {KKeyId::A, KKeyId::Z}, "z", 1, false},
      {"Space over letters", "a", 1, {KKeyId::Z, KKeyId::Space}, "a ", 2, false},
      {"Backspace over Enter", "ab", 2, {KKeyId::Enter, KKeyId::Backspace}, "a", 1, false},
      {"Period over Backspace", "ab", 2, {KKeyId::Backspace, KKeyId::Period}, "ab.", 3, false},
      {"a digit is not taken", "ab", 2, {KKeyId::Digit1}, "ab", 2, false},
      {"Shift alone is not taken", "ab", 2, {KKeyId::LeftShift}, "ab", 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetText(c.before, c.cursor);
    EXPECT_EQ(Press(c.keys), c.enter);
    EXPECT_STREQ(name_, c.after);
    EXPECT_EQ(gTextCursor, c.cursorAfter);
  }
}

TEST_F(TextEntryTest, FreshFieldClearsExactlyItsOwnBytes) {
  std::memset(name_, 'X', sizeof name_);
  name_[15] = 0;
  gTextCursor = 0;
  Press({KKeyId::Q});
  EXPECT_EQ(name_[0], 'q');
  for (int i = 1; i <= 24; ++i) EXPECT_EQ(name_[i], 0) << i;
  EXPECT_EQ(name_[25], 'X') << "maxChars + 1 bytes are cleared, no more";
}

TEST_F(TextEntryTest, HeldKeyActsOnceAndEveryKeyIsAwaited) {
  SetText("", 0);
  Press({KKeyId::K});
  EXPECT_STREQ(name_, "k");
  EXPECT_TRUE(gHeld.empty()) << "the call returns only once the key is up";
  // A to Z, then Space, Backspace, Enter, Period.
  ASSERT_EQ(gAwaited.size(), 30u);
  EXPECT_EQ(gAwaited.front(), KKeyId::A);
  EXPECT_EQ(gAwaited[25], KKeyId::Z);
  EXPECT_EQ(std::vector<KKeyId>(gAwaited.begin() + 26, gAwaited.end()),
            (std::vector<KKeyId>{KKeyId::Space, KKeyId::Backspace, KKeyId::Enter, KKeyId::Period}));

  // Enter waits only for itself; no key at all waits for nothing.
  Press({KKeyId::Enter});
  EXPECT_EQ(gAwaited, std::vector<KKeyId>{KKeyId::Enter});
  EXPECT_FALSE(Press({}));
  EXPECT_TRUE(gAwaited.empty());
}

TEST_F(TextEntryTest, TwentyFourCharactersAtMost) {
  TypeRepeated(KKeyId::I, 24);
  EXPECT_EQ(std::string(name_), std::string(24, 'i'));
  EXPECT_EQ(gTextCursor, 24);
  Press({KKeyId::I});
  EXPECT_EQ(std::strlen(name_), 24u);
  EXPECT_EQ(gTextCursor, 24);
  // Backspace still works at the limit.
  Press({KKeyId::Backspace});
  EXPECT_EQ(std::strlen(name_), 23u);
  EXPECT_EQ(gTextCursor, 23);
}

TEST_F(TextEntryTest, TextStaysNarrowerThanTheWidthLimit) {
  // 22 capital W measure 396 pixels in the big font; a 23rd would reach 414, an i 401.
  for (int i = 0; i < 22; ++i) Press({KKeyId::LeftShift, KKeyId::W});
  ASSERT_EQ(font_->MeasureWidth(name_, 0), 396);
  for (KKeyId key : {KKeyId::W, KKeyId::I}) {
    Press({KKeyId::LeftShift, key});
    EXPECT_EQ(std::string(name_), std::string(22, 'W'));
    EXPECT_EQ(gTextCursor, 22);
  }

  // Reaching the limit exactly is already too wide: a, a (22) and i (27) against 27.
  SetText("", 0);
  TypeRepeated(KKeyId::A, 2, 27);
  Press({KKeyId::I}, 27);
  EXPECT_STREQ(name_, "aa");
  EXPECT_EQ(gTextCursor, 2);
  Press({KKeyId::I}, 28);
  EXPECT_STREQ(name_, "aai");
  EXPECT_EQ(gTextCursor, 3);
}

TEST_F(TextEntryTest, AfterEnterTheNextKeyStartsANewName) {
  SetText("", 0);
  TypeRepeated(KKeyId::O, 3);
  EXPECT_TRUE(Press({KKeyId::Enter}));
  EXPECT_STREQ(name_, "ooo");
  Press({KKeyId::LeftShift, KKeyId::P});
  EXPECT_STREQ(name_, "P");
  EXPECT_EQ(gTextCursor, 1);
}

}  // namespace

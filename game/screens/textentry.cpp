// textentry.cpp: the one text-entry field of the game (the keeper's name): one polled keystroke per
// call, with the release of every accepted key awaited before the call returns.
#include <cstring>

#include "game/game.h"

int16_t gTextCursor;

namespace {

bool (*gIsKeyHeld)(KKeyId) = KControls::IsKeyHeld;
void (*gAwaitKeyUp)(KKeyId) = KControls::AwaitKeyUp;

// The keys the field takes, in the order they are tested: the last one found down wins.
struct EntryKey {
  KKeyId key;
  char character;  // 0 for Enter and Backspace
};

constexpr EntryKey kLetterKeys[] = {
    {KKeyId::A, 'a'}, {KKeyId::B, 'b'}, {KKeyId::C, 'c'}, {KKeyId::D, 'd'}, {KKeyId::E, 'e'},
    {KKeyId::F, 'f'}, {KKeyId::G, 'g'}, {KKeyId::H, 'h'}, {KKeyId::I, 'i'}, {KKeyId::J, 'j'},
    {KKeyId::K, 'k'}, {KKeyId::L, 'l'}, {KKeyId::M, 'm'}, {KKeyId::N, 'n'}, {KKeyId::O, 'o'},
    {KKeyId::P, 'p'}, {KKeyId::Q, 'q'}, {KKeyId::R, 'r'}, {KKeyId::S, 's'}, {KKeyId::T, 't'},
    {KKeyId::U, 'u'}, {KKeyId::V, 'v'}, {KKeyId::W, 'w'}, {KKeyId::X, 'x'}, {KKeyId::Y, 'y'},
    {KKeyId::Z, 'z'},
};
static_assert(sizeof kLetterKeys / sizeof kLetterKeys[0] == 26, "one row per letter");

constexpr EntryKey kOtherKeys[] = {
    {KKeyId::Space, ' '},
    {KKeyId::Enter, 0},
    {KKeyId::Backspace, 0},
    {KKeyId::Period, '.'},
};

// The released keys the field waits for, in this order.
constexpr KKeyId kReleaseOrder[] = {KKeyId::Space, KKeyId::Backspace, KKeyId::Enter, KKeyId::Period};

// Width of the text in the field's font with spacing 0; an empty text (or no font) is 0 wide.
int32_t TextWidth(const char* text, const KBitmapFont* font) {
  if (!font) return 0;
  int32_t width = font->MeasureWidth(text, 0);
  return width < 0 ? 0 : width;
}

}  // namespace

void SetTextEntryKeysForTests(bool (*isKeyHeld)(KKeyId), void (*awaitKeyUp)(KKeyId)) {
  gIsKeyHeld = isKeyHeld ? isKeyHeld : KControls::IsKeyHeld;
  gAwaitKeyUp = awaitKeyUp ? awaitKeyUp : KControls::AwaitKeyUp;
}

bool EditTextField(char* buffer, KBitmapFont* font, int16_t maxWidth, int16_t maxChars) {
  if (!buffer || maxChars < 0) return false;

  const EntryKey* found = nullptr;
  for (const EntryKey& k : kLetterKeys)
    if (gIsKeyHeld(k.key)) found = &k;
  for (const EntryKey& k : kOtherKeys)
    if (gIsKeyHeld(k.key)) found = &k;
  if (!found) return false;

  // The cursor only ever stands within the text it has built; a stray value is brought back.
  if (gTextCursor < 0) gTextCursor = 0;
  if (gTextCursor > maxChars) gTextCursor = maxChars;

  // A fresh field: the first key replaces the whole text shown.
  if (gTextCursor == 0 && found->key != KKeyId::Enter) std::memset(buffer, 0, size_t(maxChars) + 1);

  if (found->key == KKeyId::Enter) {
    gAwaitKeyUp(KKeyId::Enter);
    gTextCursor = 0;
    return true;
  }

  if (found->key == KKeyId::Backspace) {
    if (gTextCursor > 0) --gTextCursor;
    buffer[gTextCursor] = 0;
  } else {
    char c = found->character;
    if (c >= 'a' && c <= 'z' && (gIsKeyHeld(KKeyId::RightShift) || gIsKeyHeld(KKeyId::LeftShift)))
      c = char(c - 'a' + 'A');
    if (gTextCursor < maxChars && TextWidth(buffer, font) < maxWidth) {
      buffer[gTextCursor] = c;
      buffer[gTextCursor + 1] = 0;  // within the maxChars + 1 bytes: the text stays terminated
    }
    if (gTextCursor < maxChars) ++gTextCursor;
    // A character that makes the text reach the width limit is taken back.
    if (gTextCursor > 0 && TextWidth(buffer, font) >= maxWidth) {
      --gTextCursor;
      buffer[gTextCursor] = 0;
    }
  }

  // One keystroke per press: the frame stands still until the keys are up.
  for (const EntryKey& k : kLetterKeys) gAwaitKeyUp(k.key);
  for (KKeyId key : kReleaseOrder) gAwaitKeyUp(key);
  return false;
}

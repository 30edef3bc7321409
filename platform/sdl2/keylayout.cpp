// keylayout.cpp: the character keys (letters, digits, punctuation) through the current keyboard
// layout, so that the virtual key of a character is the key that carries that character.
//
// The desktop the game was made for names these keys by what they type: its 'Z' is the key labelled Z
// wherever a German or a French layout puts it. SDL keeps key state by physical position, so for
// each character we look for the position whose unshifted symbol is that character, else the one
// whose shifted symbol is (the digits and the full stop of a French layout), in the layout in force
// now. A character that no key carries keeps its US position, unless a character of the layout
// already stands there. The table is built again whenever SDL reports a new keymap.
#include <X11/XKBlib.h>

#include <atomic>
#include <cstring>

#include "platform/sdl2/sdl_window.h"

namespace {

// The character keys: virtual key, the character it stands for, its key on a US layout.
struct CharacterKey {
  uint16_t virtualKey;
  char character;
  SDL_Scancode usPosition;
};
constexpr CharacterKey kCharacterKeys[] = {
    {0x30, '0', SDL_SCANCODE_0}, {0x31, '1', SDL_SCANCODE_1}, {0x32, '2', SDL_SCANCODE_2},
    {0x33, '3', SDL_SCANCODE_3}, {0x34, '4', SDL_SCANCODE_4}, {0x35, '5', SDL_SCANCODE_5},
    {0x36, '6', SDL_SCANCODE_6}, {0x37, '7', SDL_SCANCODE_7}, {0x38, '8', SDL_SCANCODE_8},
    {0x39, '9', SDL_SCANCODE_9},
    {0x41, 'a', SDL_SCANCODE_A}, {0x42, 'b', SDL_SCANCODE_B}, {0x43, 'c', SDL_SCANCODE_C},
    {0x44, 'd', SDL_SCANCODE_D}, {0x45, 'e', SDL_SCANCODE_E}, {0x46, 'f', SDL_SCANCODE_F},
    {0x47, 'g', SDL_SCANCODE_G}, {0x48, 'h', SDL_SCANCODE_H}, {0x49, 'i', SDL_SCANCODE_I},
    {0x4A, 'j', SDL_SCANCODE_J}, {0x4B, 'k', SDL_SCANCODE_K}, {0x4C, 'l', SDL_SCANCODE_L},
    {0x4D, 'm', SDL_SCANCODE_M}, {0x4E, 'n', SDL_SCANCODE_N}, {0x4F, 'o', SDL_SCANCODE_O},
    {0x50, 'p', SDL_SCANCODE_P}, {0x51, 'q', SDL_SCANCODE_Q}, {0x52, 'r', SDL_SCANCODE_R},
    {0x53, 's', SDL_SCANCODE_S}, {0x54, 't', SDL_SCANCODE_T}, {0x55, 'u', SDL_SCANCODE_U},
    {0x56, 'v', SDL_SCANCODE_V}, {0x57, 'w', SDL_SCANCODE_W}, {0x58, 'x', SDL_SCANCODE_X},
    {0x59, 'y', SDL_SCANCODE_Y}, {0x5A, 'z', SDL_SCANCODE_Z},
    {0xBA, ';', SDL_SCANCODE_SEMICOLON},
    {0xBB, '+', SDL_SCANCODE_EQUALS},  // the plus key of any layout (shifted on a US one)
    {0xBC, ',', SDL_SCANCODE_COMMA},
    {0xBD, '-', SDL_SCANCODE_MINUS},
    {0xBE, '.', SDL_SCANCODE_PERIOD},
    {0xBF, '/', SDL_SCANCODE_SLASH},
    {0xC0, '`', SDL_SCANCODE_GRAVE},
    {0xDB, '[', SDL_SCANCODE_LEFTBRACKET},
    {0xDC, '\\', SDL_SCANCODE_BACKSLASH},
    {0xDD, ']', SDL_SCANCODE_RIGHTBRACKET},
    {0xDE, '\'', SDL_SCANCODE_APOSTROPHE},
};

static_assert(sizeof kCharacterKeys / sizeof kCharacterKeys[0] == 10 + 26 + 11, "digits, letters, punctuation");

// The positions a layout puts characters on: the main block, by the X keyboard's key names.
struct Position {
  char name[5];
  SDL_Scancode scancode;
};
constexpr Position kPositions[] = {
    {"TLDE", SDL_SCANCODE_GRAVE},        {"AE01", SDL_SCANCODE_1},
    {"AE02", SDL_SCANCODE_2},            {"AE03", SDL_SCANCODE_3},
    {"AE04", SDL_SCANCODE_4},            {"AE05", SDL_SCANCODE_5},
    {"AE06", SDL_SCANCODE_6},            {"AE07", SDL_SCANCODE_7},
    {"AE08", SDL_SCANCODE_8},            {"AE09", SDL_SCANCODE_9},
    {"AE10", SDL_SCANCODE_0},            {"AE11", SDL_SCANCODE_MINUS},
    {"AE12", SDL_SCANCODE_EQUALS},       {"AD01", SDL_SCANCODE_Q},
    {"AD02", SDL_SCANCODE_W},            {"AD03", SDL_SCANCODE_E},
    {"AD04", SDL_SCANCODE_R},            {"AD05", SDL_SCANCODE_T},
    {"AD06", SDL_SCANCODE_Y},            {"AD07", SDL_SCANCODE_U},
    {"AD08", SDL_SCANCODE_I},            {"AD09", SDL_SCANCODE_O},
    {"AD10", SDL_SCANCODE_P},            {"AD11", SDL_SCANCODE_LEFTBRACKET},
    {"AD12", SDL_SCANCODE_RIGHTBRACKET}, {"AC01", SDL_SCANCODE_A},
    {"AC02", SDL_SCANCODE_S},            {"AC03", SDL_SCANCODE_D},
    {"AC04", SDL_SCANCODE_F},            {"AC05", SDL_SCANCODE_G},
    {"AC06", SDL_SCANCODE_H},            {"AC07", SDL_SCANCODE_J},
    {"AC08", SDL_SCANCODE_K},            {"AC09", SDL_SCANCODE_L},
    {"AC10", SDL_SCANCODE_SEMICOLON},    {"AC11", SDL_SCANCODE_APOSTROPHE},
    {"BKSL", SDL_SCANCODE_BACKSLASH},    {"AB01", SDL_SCANCODE_Z},
    {"AB02", SDL_SCANCODE_X},            {"AB03", SDL_SCANCODE_C},
    {"AB04", SDL_SCANCODE_V},            {"AB05", SDL_SCANCODE_B},
    {"AB06", SDL_SCANCODE_N},            {"AB07", SDL_SCANCODE_M},
    {"AB08", SDL_SCANCODE_COMMA},        {"AB09", SDL_SCANCODE_PERIOD},
    {"AB10", SDL_SCANCODE_SLASH},        {"LSGT", SDL_SCANCODE_NONUSBACKSLASH},
};
constexpr int kPositionCount = int(sizeof kPositions / sizeof kPositions[0]);

// What the layout types on each position: unshifted and shifted, 0 for anything but printable ASCII.
struct Symbols {
  char plain[kPositionCount];
  char shifted[kPositionCount];
};

SDL_Scancode gLayoutKey[256];  // by virtual key: the key of its character now; unknown for the others
std::atomic<bool> gStale{true};  // set by SDL's event watch, on whichever thread pumps the events
SDL_Window* gBuiltFor = nullptr;

int WatchKeymap(void*, SDL_Event* event) {
  if (event->type == SDL_KEYMAPCHANGED) gStale = true;
  return 0;
}

char AsciiOf(KeySym symbol) { return symbol >= 0x20 && symbol <= 0x7E ? char(symbol) : 0; }

// The X keyboard's own description: both levels of the group in force.
bool ReadXSymbols(Display* display, Symbols* out) {
  XkbStateRec state;
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return false;
  XkbDescPtr keyboard = XkbGetMap(display, XkbAllClientInfoMask, XkbUseCoreKbd);
  if (!keyboard) return false;
  bool named = XkbGetNames(display, XkbKeyNamesMask, keyboard) == Success && keyboard->names &&
               keyboard->names->keys;
  for (int code = keyboard->min_key_code; named && code <= keyboard->max_key_code; ++code) {
    const char* name = keyboard->names->keys[code].name;
    int p = 0;
    while (p < kPositionCount && std::strncmp(kPositions[p].name, name, XkbKeyNameLength) != 0) ++p;
    int groups = XkbKeyNumGroups(keyboard, code);
    if (p == kPositionCount || groups == 0) continue;
    int group = state.group % groups;
    out->plain[p] = AsciiOf(XkbKeySymEntry(keyboard, code, 0, group));
    if (XkbKeyGroupWidth(keyboard, code, group) > 1)
      out->shifted[p] = AsciiOf(XkbKeySymEntry(keyboard, code, 1, group));
  }
  XkbFreeKeyboard(keyboard, 0, True);
  return named;
}

// Without an X keyboard: SDL's own unshifted keymap.
void ReadSdlSymbols(Symbols* out) {
  for (int p = 0; p < kPositionCount; ++p) {
    SDL_Keycode key = SDL_GetKeyFromScancode(kPositions[p].scancode);
    out->plain[p] = key >= 0x20 && key <= 0x7E ? char(key) : 0;
  }
}

int FindPosition(const char* symbols, char character) {
  for (int p = 0; p < kPositionCount; ++p)
    if (symbols[p] == character) return p;
  return -1;
}

void Rebuild() {
  Symbols symbols{};
  Display* display = PlatSdl_XDisplay();
  if (!display || !ReadXSymbols(display, &symbols)) {
    symbols = Symbols{};
    ReadSdlSymbols(&symbols);
  }
  for (SDL_Scancode& key : gLayoutKey) key = SDL_SCANCODE_UNKNOWN;
  bool carried[SDL_NUM_SCANCODES] = {};
  bool placed[sizeof kCharacterKeys / sizeof kCharacterKeys[0]] = {};
  for (size_t k = 0; k < sizeof kCharacterKeys / sizeof kCharacterKeys[0]; ++k) {
    const CharacterKey& c = kCharacterKeys[k];
    int p = FindPosition(symbols.plain, c.character);
    if (p < 0) p = FindPosition(symbols.shifted, c.character);
    if (p < 0) continue;
    gLayoutKey[c.virtualKey] = kPositions[p].scancode;
    carried[kPositions[p].scancode] = placed[k] = true;
  }
  for (size_t k = 0; k < sizeof kCharacterKeys / sizeof kCharacterKeys[0]; ++k) {
    const CharacterKey& c = kCharacterKeys[k];
    if (!placed[k] && !carried[c.usPosition]) gLayoutKey[c.virtualKey] = c.usPosition;
  }
}

// The virtual keys of kCharacterKeys.
bool IsCharacterKey(uint16_t vk) {
  return (vk >= 0x30 && vk <= 0x39) || (vk >= 0x41 && vk <= 0x5A) || (vk >= 0xBA && vk <= 0xC0) ||
         (vk >= 0xDB && vk <= 0xDE);
}

}  // namespace

bool PlatSdl_ScanCodeThroughLayout(uint16_t virtualKey, SDL_Scancode* scancode) {
  if (!IsCharacterKey(virtualKey)) return false;
  // A new window may be on another display connection; SDL's keymap events are watched from then on.
  if (gBuiltFor != PlatSdl_Window()) {
    gBuiltFor = PlatSdl_Window();
    SDL_DelEventWatch(WatchKeymap, nullptr);
    SDL_AddEventWatch(WatchKeymap, nullptr);
    gStale = true;
  }
  if (gStale) {
    gStale = false;
    Rebuild();
  }
  *scancode = gLayoutKey[virtualKey];
  return true;
}

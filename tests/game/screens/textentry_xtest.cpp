// textentry_xtest.cpp: the name field typed on German, French and US keyboards, with the layout
// switched while the window stays open (setxkbmap) and real key presses (xdotool): it types what the
// keys are labelled.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"

namespace {

// One press and release of the key that types the symbol, as a player makes it; the field takes the
// keystroke in whichever call sees the key down, and that call returns once the key is up again.
// False when the field took nothing within two seconds.
bool Type(char* name, const std::string& symbol) {
  std::string before = name;
  std::string press = "xdotool keydown " + symbol + " sleep 0.1 keyup " + symbol + " &";
  if (std::system(press.c_str()) != 0) return false;
  for (uint32_t t0 = KSystem::ReadClockMs(); KSystem::ReadClockMs() - t0 < 2000;) {
    EditTextField(name, nullptr, 400, 20);
    if (name != before) return true;
    KSystem::BusyWait(5, 1);  // the page's frames take their window messages
  }
  return false;
}

TEST(NameField, TypesWhatTheKeysAreLabelled) {
  ASSERT_EQ(std::system("command -v xdotool >/dev/null && command -v setxkbmap >/dev/null"), 0)
      << "xdotool and setxkbmap are needed";
  KDisplay* display = new KDisplay;
  ASSERT_TRUE(display->BuildWindow(640, 480, 16, 1, "Varnholm"));
  struct Case {
    const char* layout;
    std::vector<std::string> symbols;  // as xdotool names them; capitals with Shift
    const char* name;
  } cases[] = {
      {"de", {"Z", "y", "x", "period"}, "Zyx."},
      {"fr", {"A", "z", "q", "w", "m", "period"}, "Azqwm."},
      {"us", {"H", "a", "n", "s", "space", "Z", "period"}, "Hans Z."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    ASSERT_EQ(std::system(("setxkbmap " + std::string(c.layout)).c_str()), 0);
    char name[21] = "Goalkeeper Name";
    gTextCursor = 0;
    for (const std::string& symbol : c.symbols) EXPECT_TRUE(Type(name, symbol)) << symbol;
    EXPECT_STREQ(name, c.name);
  }
  delete display;
}

}  // namespace

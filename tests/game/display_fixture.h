// display_fixture.h: what the tests that run on the X display add to screens_fixture.h: pixel reads
// of the back buffer, and the real pointer and left button of the display (XTest, through xdotool).
#pragma once

#include <GL/gl.h>
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "tests/game/screens_fixture.h"

namespace screens_fixture {

// The colour at screen pixel (x, y) of the back buffer (y counted from the top).
inline Rgba ReadPixel(int x, int y) {
  uint8_t p[4] = {};
  glReadBuffer(GL_BACK);
  glReadPixels(x, KDisplay::WindowHeight() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
  return {p[0], p[1], p[2], p[3]};
}

// The real pointer, moved inside the game window.
inline void MovePointer(int x, int y) {
  SDL_WarpMouseInWindow(SDL_GL_GetCurrentWindow(), x, y);
  SDL_PumpEvents();
}

// The host keeps the button's state from the window system's input events, so the tests pump them
// while they wait for a change, as the game's frames do.
inline void AwaitLeftButton(bool held) {
  for (int i = 0; i < 200; ++i) {
    SDL_PumpEvents();
    if (KControls::IsLeftButtonHeld() == held) return;
    SDL_Delay(5);
  }
}

// Presses the real left button (XTest, through xdotool) and lets it go after releaseAfterMs in the
// background, so that a wait for the release inside the game returns.
inline void PressLeftButton(int releaseAfterMs) {
  std::system("xdotool mousedown 1");
  AwaitLeftButton(true);
  std::string release = "(sleep " + std::to_string(releaseAfterMs / 1000.0) + "; xdotool mouseup 1) &";
  std::system(release.c_str());
}

inline void AwaitLeftButtonUp() { AwaitLeftButton(false); }

// Presses the real left button as above and asks the game window to close while it is held: the
// click's wait for the release sees the close first.
inline void PressLeftButtonAndCloseWindow(int releaseAfterMs) {
  PressLeftButton(releaseAfterMs);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
  SDL_PushEvent(&close);
}

}  // namespace screens_fixture

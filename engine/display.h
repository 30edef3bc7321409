// display.h: KDisplay, the one window: display mode, OpenGL context, per-frame present, quit flag.
#pragma once

#include <cstdint>

#include "platform/platform.h"

// All state is class-wide; an object only brackets the window's life (construct, BuildWindow, delete).
class KDisplay {
 public:
  KDisplay();
  ~KDisplay();
  KDisplay(const KDisplay&) = delete;
  KDisplay& operator=(const KDisplay&) = delete;

  // Builds the display mode, the window and the OpenGL context. False when the window cannot be made
  // or the context cannot be set up (after the alerts).
  bool BuildWindow(int16_t width, int16_t height, int16_t colorBits, uint8_t windowed, const char* title);
  // Shows the finished frame: swap, one window message, the frame limiter, and with waitWhileInactive
  // a wait while another window is in front.
  static void PresentFrame(uint8_t waitWhileInactive, uint8_t resetView);
  void SwitchScreenMode(uint8_t fullscreen);
  static bool ApplyDisplayMode(int16_t width, int16_t height, int16_t colorBits);
  static void RestoreDesktopMode();
  // The window procedure: what one message does.
  static intptr_t HandleWindowMessage(WinMessage message);
  // Handles at most one waiting window message; never blocks.
  static void PumpOneMessage();
  static bool HasQuitRequest();
  static void SignalQuit();
  void ChangeCaption(const char* text);
  static bool IsForeground();
  static bool SupportsRectTextures();
  bool AttachGlContext(int16_t colorBits);
  static int PickPixelFormat(int16_t colorBits);
  static void InitPerspectiveView(int width, int height);
  static void LoadPerspectiveFrustum(double fovy, double aspect, double zNear, double zFar);

  // Milliseconds the presents have waited while another window was in front since the last call (the
  // count then starts again from 0). Timers that must stand still while the game waits add it to their
  // stamps.
  static uint32_t TakeInactiveWaitMs();

  static bool IsFullscreen() { return isFullscreen != 0; }
  static int16_t WindowWidth() { return windowWidth; }
  static int16_t WindowHeight() { return windowHeight; }

  static constexpr uint32_t minFramePeriodMs = 14;  // the shortest time between two presents

 private:
  static void SpinUntilFramePeriod();

  static int16_t windowWidth;
  static int16_t windowHeight;
  static int16_t colorBits;
  static bool window;         // the window exists
  static bool glContext;      // the rendering context exists
  static uint8_t isFullscreen;
  static uint8_t quitPending;
  static uint8_t hasSwapControl;
  static bool (*swapIntervalProc)(int interval);
  static uint8_t hasRectTextures;
  static uint32_t lastPresentMs;
  static uint32_t inactiveWaitMs;  // waited behind another window, not yet taken
  static bool inInactiveWait;      // a present is waiting: a present inside it (a paint) adds nothing
};

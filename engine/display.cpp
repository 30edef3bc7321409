// display.cpp: KDisplay: building the window and its OpenGL context, presenting frames, the window
// procedure and the quit flag.
#include "engine/display.h"

#include <GL/gl.h>

#include <cmath>
#include <cstring>

#include "engine/controls.h"
#include "engine/graphic.h"
#include "engine/system.h"

// Keeps one window with its OpenGL context alive and paces the frames shown in it. BuildWindow
// sets the display mode, creates the window, attaches the context, reads the extensions and
// presents a first frame. After that PresentFrame swaps, handles a message and holds the frame
// period, so the window procedure runs from inside presents. The procedure can itself call
// PresentFrame on a paint, which makes the two mutually recursive. The state is static, so the
// window, context and quit flags are shared by the static calls and by whichever object builds or
// destroys the window.
int16_t KDisplay::windowWidth;
int16_t KDisplay::windowHeight;
int16_t KDisplay::colorBits;
bool KDisplay::window;
bool KDisplay::glContext;
uint8_t KDisplay::isFullscreen;
uint8_t KDisplay::quitPending;
uint8_t KDisplay::hasSwapControl;
bool (*KDisplay::swapIntervalProc)(int interval);
uint8_t KDisplay::hasRectTextures;
uint32_t KDisplay::lastPresentMs;
uint32_t KDisplay::inactiveWaitMs;
bool KDisplay::inInactiveWait;

KDisplay::KDisplay() {
  isFullscreen = 0;
  quitPending = 0;
  KSystem::ProbePerformanceCounter();
}

// Tears down in reverse order of building: the context goes before the window it draws to, and
// each flag is cleared so that a second teardown skips the step. The quit flag ends up set, so a
// loop polling HasQuitRequest stops once the window is gone.
KDisplay::~KDisplay() {
  KControls::RevealCursor();
  if (glContext) GLimp_DeleteContext();
  glContext = false;
  if (window) Win_Destroy();
  window = false;
  hasSwapControl = 0;
  swapIntervalProc = nullptr;
  RestoreDesktopMode();
  quitPending = 1;
}

bool KDisplay::BuildWindow(int16_t width, int16_t height, int16_t bits, uint8_t windowed, const char* title) {
  windowWidth = width;
  windowHeight = height;
  colorBits = bits;
  KGraphic::SetScreenSize(width, height, bits);

  if (windowed == 0) {
    isFullscreen = 1;
    ApplyDisplayMode(width, height, bits);
  } else {
    isFullscreen = 0;
    // A windowed game keeps the desktop's size and changes only the colour depth; bits of -1
    // leaves the mode untouched.
    if (bits != -1) ApplyDisplayMode(-1, -1, bits);
  }

  int screenWidth = 0, screenHeight = 0;
  Win_ScreenSize(&screenWidth, &screenHeight);
  int outerWidth = width, outerHeight = height;
  if (!isFullscreen) Win_OuterSize(width, height, &outerWidth, &outerHeight);
  // Centres the outer frame, not the client area: a 646x505 frame on a 1024x768 screen goes to x =
  // 189, y = 131.
  int x = isFullscreen ? 0 : (screenWidth - outerWidth) / 2;
  int y = isFullscreen ? 0 : (screenHeight - outerHeight) / 2;
  if (!Win_Create(title, width, height, isFullscreen != 0, x, y)) return false;
  window = true;

  Win_SetCaption(title);
  Win_Show();
  // The frame is known only now that the window manager has framed the window: centre the outer
  // size.
  if (!isFullscreen) {
    int framedWidth = width, framedHeight = height;
    Win_OuterSize(width, height, &framedWidth, &framedHeight);
    if (framedWidth != outerWidth || framedHeight != outerHeight)
      Win_MoveTo((screenWidth - framedWidth) / 2, (screenHeight - framedHeight) / 2);
  }
  KControls::AttachToWindow();

  // A failed attach does not stop the build: the remaining steps run, those that draw check
  // glContext, and the failure is returned at the end.
  bool attached = AttachGlContext(bits);

  const char* extensions = GLimp_ExtensionString();
  hasSwapControl = std::strstr(extensions, "GL_EXT_swap_control") != nullptr;
  hasRectTextures = std::strstr(extensions, "GL_EXT_texture_rectangle") != nullptr ||
                    std::strstr(extensions, "GL_NV_texture_rectangle") != nullptr;
  swapIntervalProc = nullptr;
  if (hasSwapControl)
    swapIntervalProc = reinterpret_cast<bool (*)(int)>(GLimp_GetProcAddress("wglSwapIntervalEXT"));

  // Repeated because the first call ran before the context was made, and its GL settings belong to
  // a context. It must also follow the extension test, since the filtering it selects covers
  // rectangle textures only when they are supported.
  KGraphic::SetScreenSize(width, height, bits);
  KControls::AttachToWindow();
  KSystem::LocateAppFolder();

  if (glContext) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_LIGHTING);
  }
  PresentFrame(1, 1);

  if (glContext) {
    InitPerspectiveView(width, height);
    glViewport(0, 0, width, height);
    KGraphic::ResetView();
  }
  return attached;
}

int KDisplay::PickPixelFormat(int16_t bits) {
  // The colour bits of the request are the low byte of colorBits: -1 asks for 255.
  int requested = bits & 0xFF;
  // Two attempts that differ only in the second argument; a result of 0 or less counts as failure,
  // and the alert appears only after both fail.
  int format = GLimp_ChoosePixelFormat(requested, true);
  if (format > 0) return format;
  format = GLimp_ChoosePixelFormat(requested, false);
  if (format > 0) return format;
  KSystem::ShowAlert("Could not initialize openGL", "Please install your video drivers");
  return 0;
}

bool KDisplay::AttachGlContext(int16_t bits) {
  if (PickPixelFormat(bits) == 0) {
    KSystem::ShowAlert("Could not select fixel format", "OpenGl error : video drivers probably missing.");
    return false;
  }
  if (!GLimp_CreateContext()) {
    KSystem::ShowAlert("Could not create openGL Context", "OpenGl error");
    return false;
  }
  // Set as soon as the context exists, and taken back below if it cannot be made current, so the
  // destructor does not delete it twice.
  glContext = true;
  if (!GLimp_MakeCurrent()) {
    KSystem::ShowAlert("Could not make  openGL Context", "OpenGl error");
    GLimp_DeleteContext();
    glContext = false;
    return false;
  }
  return true;
}

void KDisplay::SpinUntilFramePeriod() {
  // Keeps the 14 ms between presents: one sleep to the moment the clock reaches the next frame; the
  // clock is checked again in case the sleep ends early.
  for (;;) {
    // Unsigned subtraction survives the clock's wrap: from 0xFFFFFFFA to 4 gives 10 ms. With a
    // last present at 1000 and the clock at 1005, the sleep runs to 1014.
    uint32_t since = KSystem::ReadClockMs() - lastPresentMs;
    if (since >= minFramePeriodMs) return;
    KSystem::SleepUntilClockMs(lastPresentMs + minFramePeriodMs);
  }
}

void KDisplay::PresentFrame(uint8_t waitWhileInactive, uint8_t resetView) {
  uint32_t t0 = KSystem::ReadClockMs();
  if (hasSwapControl && swapIntervalProc) swapIntervalProc(1);
  if (glContext) GLimp_SwapBuffers();
  if (resetView == 1 && glContext) KGraphic::ResetView();
  PumpOneMessage();
  // t0 was read before the swap, but the limiter reads the clock afresh, so time blocked in the
  // swap counts towards the period: last present 1000, t0 1010, swap done at 1017 means no sleep.
  if (t0 - lastPresentMs <= minFramePeriodMs) SpinUntilFramePeriod();
  lastPresentMs = KSystem::ReadClockMs();

  if (waitWhileInactive && window && !Win_IsForeground()) {
    // The whole game stands still until the window is in front again or gone, or until the game is
    // asked to close: a close from the taskbar or a termination signal must not wait for the player
    // to bring the window to the front first.
    bool outermost = !inInactiveWait;
    inInactiveWait = true;
    uint32_t waitStart = KSystem::ReadClockMs();
    while (Win_Exists() && !Win_IsForeground() && !quitPending) {
      WinMessage message = Win_TakeMessage(true);
      if (message != WinMessage::Quit) HandleWindowMessage(message);
    }
    if (outermost) {
      // Only the outermost wait adds its time. If a paint starts a nested present that waits 3000
      // ms within a 5000 ms wait, the total grows by 5000, not 8000.
      inactiveWaitMs += KSystem::ReadClockMs() - waitStart;
      inInactiveWait = false;
    }
  }
}

uint32_t KDisplay::TakeInactiveWaitMs() {
  uint32_t waited = inactiveWaitMs;
  inactiveWaitMs = 0;
  return waited;
}

void KDisplay::SwitchScreenMode(uint8_t fullscreen) {
  if (fullscreen == 0 && isFullscreen == 1 && window) {
    // The desktop mode comes back first, so that the screen size read next, and the centring based
    // on it, are the desktop's.
    RestoreDesktopMode();
    int screenWidth = 0, screenHeight = 0, outerWidth = 0, outerHeight = 0;
    Win_ScreenSize(&screenWidth, &screenHeight);
    Win_OuterSize(windowWidth, windowHeight, &outerWidth, &outerHeight);
    Win_SetFullscreen(false, (screenWidth - outerWidth) / 2, (screenHeight - outerHeight) / 2);
    isFullscreen = 0;
  } else if (fullscreen == 1 && isFullscreen == 0 && window) {
    ApplyDisplayMode(windowWidth, windowHeight, colorBits);
    Win_SetFullscreen(true, 0, 0);
    isFullscreen = 1;
  }
}

bool KDisplay::ApplyDisplayMode(int16_t width, int16_t height, int16_t bits) {
  if (width >= 1 && height >= 1) {
    // Asks for 75 Hz first and retries with 0 if that mode is refused.
    if (Disp_ChangeMode(width, height, bits, 75)) return true;
    return Disp_ChangeMode(width, height, bits, 0);
  }
  if (Disp_ChangeMode(-1, -1, bits, -1)) return true;  // -1: keep the current refresh rate
  return Disp_ChangeMode(-1, -1, bits, 0);
}

void KDisplay::RestoreDesktopMode() { Disp_RestoreDesktop(); }

intptr_t KDisplay::HandleWindowMessage(WinMessage message) {
  switch (message) {
    case WinMessage::Close:
    case WinMessage::Destroy:
      quitPending = 1;
      return 0;
    case WinMessage::Paint:
      if (Win_IsForeground()) return 0;
      PresentFrame(1, 1);
      return 0;
    case WinMessage::Activate:
      // Pairs with Deactivate, which gives the desktop its mode back and minimises. The window
      // flag keeps messages that arrive during creation from changing the mode.
      if (isFullscreen && window) ApplyDisplayMode(windowWidth, windowHeight, colorBits);
      return 0;
    case WinMessage::Deactivate:
      if (isFullscreen && window) {
        RestoreDesktopMode();
        Win_Minimise();
      }
      return 0;
    default:
      return 0;
  }
}

void KDisplay::PumpOneMessage() {
  WinMessage message = Win_TakeMessage(false);
  if (message != WinMessage::None) HandleWindowMessage(message);
}

bool KDisplay::HasQuitRequest() { return quitPending != 0; }

void KDisplay::SignalQuit() {
  // Set directly because HandleWindowMessage ignores a Quit message; posting alone would not raise
  // the flag.
  quitPending = 1;
  Win_PostQuit();
}

void KDisplay::ChangeCaption(const char* text) { Win_SetCaption(text); }

bool KDisplay::IsForeground() { return Win_IsForeground(); }

bool KDisplay::SupportsRectTextures() { return hasRectTextures != 0; }

void KDisplay::InitPerspectiveView(int width, int height) {
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  LoadPerspectiveFrustum(45.0, double(width) / double(height), 0.1, 100.0);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glShadeModel(GL_SMOOTH);
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
}

void KDisplay::LoadPerspectiveFrustum(double fovy, double aspect, double zNear, double zFar) {
  // Half the view angle gives the near plane's half height: 45 degrees at 0.1 gives top = 0.0414,
  // and a 640x480 window gives right = 0.0552. A height of 0 must not reach the aspect division in
  // the caller.
  double top = zNear * std::tan(fovy / 2.0 * M_PI / 180.0);
  double right = top * aspect;
  glFrustum(-right, right, -top, top, zNear, zFar);
}

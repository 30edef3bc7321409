// window.cpp: the headless host's window, display modes, OpenGL context and cursor: sizes and flags
// only, nothing on any screen.
#include <cstring>

#include "platform/headless/headless.h"

namespace {

// The screen a window would be centred on: the size the display tests' virtual screens have.
constexpr int kScreenWidth = 1024, kScreenHeight = 768;

bool gWindow = false;
bool gFullscreen = false;
bool gForeground = false;
bool gContext = false;
bool gCurrent = false;
bool gHideRectTextures = false;
GLimpFault gInjectedFault = GLimpFault::None;
uint32_t gSwaps = 0;
int gCursorCount = 0;  // shown while 0 or more, as a fresh desktop program starts

bool SetSwapInterval(int) { return true; }

}  // namespace

bool Win_Create(const char*, int clientWidth, int clientHeight, bool fullscreen, int, int) {
  if (gWindow || clientWidth < 1 || clientHeight < 1) return false;
  gWindow = true;
  gFullscreen = fullscreen;
  gForeground = false;
  gSwaps = 0;
  return true;
}

void Win_Destroy() {
  GLimp_DeleteContext();
  gWindow = false;
  gForeground = false;
}

bool Win_Exists() { return gWindow; }

void Win_Show() {
  if (gWindow) gForeground = true;  // a new window comes to the front
}

void Win_MoveTo(int, int) {}

void Win_SetCaption(const char*) {}

bool Win_IsForeground() { return gWindow && gForeground; }

void Headless_SetForeground(bool foreground) { gForeground = foreground; }

void Win_SetFullscreen(bool fullscreen, int, int) {
  if (gWindow) gFullscreen = fullscreen;
}

void Win_Minimise() { gForeground = false; }

void Win_OuterSize(int clientWidth, int clientHeight, int* outerWidth, int* outerHeight) {
  *outerWidth = clientWidth;  // no window manager, no frame
  *outerHeight = clientHeight;
}

void Win_ScreenSize(int* width, int* height) {
  *width = kScreenWidth;
  *height = kScreenHeight;
}

// As the real host on a 24-bit desktop: only its own depth is granted, and full screen scales the frame
// instead of switching modes, so any size is granted at the desktop's rate (none is listed at another).
bool Disp_ChangeMode(int width, int height, int colorBits, int refreshHz) {
  if (width < 1 || height < 1) return colorBits == 24;
  return refreshHz <= 0;
}

void Disp_RestoreDesktop() {}

int GLimp_ChoosePixelFormat(int, bool) {
  return gWindow && gInjectedFault != GLimpFault::PixelFormat ? 1 : 0;
}

bool GLimp_CreateContext() {
  if (!gWindow || gInjectedFault == GLimpFault::CreateContext) return false;
  gContext = true;
  return true;
}

bool GLimp_MakeCurrent() {
  if (!gWindow || !gContext || gInjectedFault == GLimpFault::MakeCurrent) return false;
  gCurrent = true;
  return true;
}

void GLimp_DeleteContext() {
  gContext = false;
  gCurrent = false;
}

void GLimp_SwapBuffers() {
  if (gWindow && gCurrent) ++gSwaps;
}

uint32_t Headless_PresentedFrames() { return gSwaps; }

void* GLimp_GetProcAddress(const char* name) {
  if (!gContext) return nullptr;
  if (std::strcmp(name, "wglSwapIntervalEXT") == 0) return reinterpret_cast<void*>(&SetSwapInterval);
  return nullptr;
}

bool GLimp_SetSwapInterval(int) { return gContext; }

const char* GLimp_ExtensionString() {
  if (!gContext) return "";
  // What the real host reports under Mesa, so that pictures take the same texture paths.
  return gHideRectTextures ? "GL_EXT_swap_control " : "GL_EXT_swap_control GL_EXT_texture_rectangle ";
}

void GLimp_InjectFaultForTests(GLimpFault fault) { gInjectedFault = fault; }

void GLimp_HideRectTexturesForTests(bool hide) { gHideRectTextures = hide; }

int Cur_ShowCursor(bool show) {
  gCursorCount += show ? 1 : -1;
  return gCursorCount;
}

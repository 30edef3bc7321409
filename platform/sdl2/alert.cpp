// alert.cpp: modal alert boxes (SDL message boxes) and the desktop's opener.
#include "platform/common/alert.h"
#include "platform/platform.h"
#include "platform/sdl2/sdl_window.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

void PlatAlert_Show(const char* caption, const char* text) {
  // The end-to-end tests run the real program; its alerts go to a file they name instead of a box
  // that nobody would close.
  if (const char* log = std::getenv("VARNHOLM_ALERT_LOG"); log && *log) {
    if (FILE* f = std::fopen(log, "ab")) {
      std::fprintf(f, "%s\t%s\n", caption ? caption : "", text ? text : "");
      std::fclose(f);
    }
    return;
  }
  // The box belongs to the window in front: ours when it has the focus, else none.
  SDL_Window* owner = Win_IsForeground() ? PlatSdl_Window() : nullptr;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption ? caption : "", text ? text : "", owner) != 0)
    std::fprintf(stderr, "%s: %s\n", caption ? caption : "", text ? text : "");  // no box can be shown
}

intptr_t Sys_OpenInShell(const char* target, bool /*maximised*/) {
  // xdg-open gets the target as one argument of its own: no shell ever parses it. The desktop's
  // opener decides how its window shows.
  if (!target || !*target) return 2;  // "file not found", as the shell reports an empty target
  // Openers started before and finished since are collected here, so none lingers as a zombie.
  static std::vector<pid_t> started;
  std::erase_if(started, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
  pid_t pid;
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(target), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return 31;  // no opener
  started.push_back(pid);
  return 42;  // started: the opener reports its own failures to the user
}

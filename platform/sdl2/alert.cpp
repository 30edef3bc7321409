// alert.cpp: modal alert boxes (SDL message boxes) and the desktop's opener.
#include "platform/platform.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

extern char** environ;

namespace {

AlertRecorder gAlertRecorder = nullptr;

}  // namespace

void Sys_SetAlertRecorderForTests(AlertRecorder recorder) { gAlertRecorder = recorder; }

void Sys_ShowAlert(const char* caption, const char* text) {
  if (gAlertRecorder) {
    gAlertRecorder(caption, text);
    return;
  }
  // The end-to-end tests run the real program; its alerts go to a file they name instead of a box
  // that nobody would close.
  if (const char* log = std::getenv("VARNHOLM_ALERT_LOG"); log && *log) {
    if (FILE* f = std::fopen(log, "ab")) {
      std::fprintf(f, "%s\t%s\n", caption ? caption : "", text ? text : "");
      std::fclose(f);
    }
    return;
  }
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption ? caption : "", text ? text : "", nullptr);
}

intptr_t Sys_OpenInShell(const char* target, bool /*maximised*/) {
  // xdg-open gets the target as one argument of its own: no shell ever parses it. The desktop's
  // opener decides how its window shows.
  if (!target || !*target) return 2;  // "file not found", as the shell reports an empty target
  pid_t pid;
  char* const argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(target), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return 31;  // no opener
  return 42;  // started: the opener reports its own failures to the user
}

// alert.cpp: the headless host's alerts and desktop opener: both recorded, nothing shown or started.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/common/alert.h"
#include "platform/headless/headless.h"

namespace {

std::vector<HeadlessAlert> gAlerts;
std::vector<std::string> gShellOpens;

}  // namespace

void PlatAlert_Show(const char* caption, const char* text) {
  gAlerts.push_back({caption ? caption : "", text ? text : ""});
  // A test that does not look at its alerts still shows them in its output.
  std::fprintf(stderr, "alert: %s: %s\n", caption ? caption : "", text ? text : "");
}

std::vector<HeadlessAlert> Headless_TakeAlerts() { return std::exchange(gAlerts, {}); }

intptr_t Sys_OpenInShell(const char* target, bool /*maximised*/) {
  if (!target || !*target) return 2;  // "file not found", as the real host reports an empty target
  gShellOpens.emplace_back(target);
  return 42;
}

std::vector<std::string> Headless_TakeShellOpens() { return std::exchange(gShellOpens, {}); }

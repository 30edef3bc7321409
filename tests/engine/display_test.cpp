// display_test.cpp: KDisplay where there is no display at all.
// Host: sdl2
#include "engine/display.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

int gAlerts = 0;

// Without a display the window system falls back to a screen nobody sees, where a window never comes
// to the front: building one must fail at once, as a window that cannot be created, instead of
// waiting in the first present for ever.
TEST(DisplayWithoutAScreen, BuildingTheWindowFailsAtOnceWithoutAnAlert) {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  Sys_SetAlertRecorderForTests([](const char*, const char*) { ++gAlerts; });
  std::atomic<bool> built{false};
  std::thread watchdog([&built] {
    for (int i = 0; i < 100 && !built; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!built) {
      std::fprintf(stderr, "BuildWindow still waits after 10 s\n");
      std::_Exit(1);
    }
  });
  KDisplay* display = new KDisplay;
  EXPECT_FALSE(display->BuildWindow(400, 300, -1, 1, "Varnholm"));
  built = true;
  watchdog.join();
  EXPECT_FALSE(Win_Exists());
  EXPECT_EQ(gAlerts, 0);
  delete display;
  Sys_SetAlertRecorderForTests(nullptr);
}

}  // namespace

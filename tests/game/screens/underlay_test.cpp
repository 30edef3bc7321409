// underlay_test.cpp: what drops the copy of a page's unchanging first layers, so that the next frame
// paints them afresh: a screen entry, a layout file, a hotspot, a picture loaded or freed, other
// layers. On the headless host: the copy's bookkeeping, not its pixels.
#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/game/screens_fixture.h"

namespace {

using screens_fixture::BeginFrame;

using screens_fixture::ProgramFile;

int gPaints = 0, gOtherPaints = 0;
void CountPaint() { ++gPaints; }
void CountOtherPaint() { ++gOtherPaints; }

// Whatever a page's layers are drawn from drops the copy: the next frame paints them again.
TEST(Underlay, WhatTheLayersAreDrawnFromDropsTheCopy) {
  KDisplay* window = new KDisplay;
  ASSERT_TRUE(window->BuildWindow(640, 480, 16, 1, "Varnholm"));
  struct Case {
    const char* what;
    void (*change)();
  } cases[] = {
      {"a screen entry", [] {
         gCurrentScreen = 0;  // no screen: only the common steps
         EnterScreen();
       }},
      {"a layout file", [] {
         gHotspotCount = 4;
         LoadHotspotFile(ProgramFile("data\\GUI2a").c_str());
       }},
      {"a hotspot definition", [] { DefineHotspot(3, 0, 0, 10, 10, 20, 20, 1, 1, 2); }},
      {"a picture loaded", [] { LoadPictureIntoSlot(7, ProgramFile("gfx\\select.jpg").c_str(), 0); }},
      {"a picture freed", [] { FreePictureSlot(7); }},
      {"other layers", [] { DrawUnderlay(CountOtherPaint); }},
  };
  // The cases run in their order: the load comes before the free, which needs a picture to free.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DropUnderlay();
    gPaints = 0;
    BeginFrame();
    DrawUnderlay(CountPaint);
    BeginFrame();
    DrawUnderlay(CountPaint);
    EXPECT_EQ(gPaints, 1) << "the second frame shows the copy";
    c.change();
    gPaints = 0;
    BeginFrame();
    DrawUnderlay(CountPaint);
    EXPECT_EQ(gPaints, 1) << "painted afresh";
  }
  // Freeing an empty slot changes nothing that is drawn and keeps the copy.
  gPaints = 0;
  FreePictureSlot(8);
  DrawUnderlay(CountPaint);
  EXPECT_EQ(gPaints, 0);
  DropUnderlay();
  FreeAllPictureSlots();
  delete window;
}

}  // namespace

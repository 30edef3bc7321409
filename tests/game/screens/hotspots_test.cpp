// hotspots_test.cpp: the point-in-rectangle test, hotspot definition, the layout files read with the
// text-mode rules, the hover rule that picks gHoveredHotspot and says when the hover sound is due,
// and the picture slots a picture loads into (on the headless host's window).
#include <gtest/gtest.h>

#include <cstring>

#include "game/game.h"
#include "tests/game/screens_fixture.h"
#include "tests/platform/special_files.h"

namespace {

using screens_fixture::ScratchName;
using screens_fixture::ScratchPath;
using screens_fixture::Rgba;
using screens_fixture::WriteBytes;

// One layout record as the files hold it: nine little-endian words, then six reserved bytes.
std::vector<uint8_t> Record(std::initializer_list<int16_t> fields, uint8_t reserved = 0) {
  std::vector<uint8_t> bytes;
  for (int16_t f : fields) bytes.insert(bytes.end(), {uint8_t(f & 0xFF), uint8_t((f >> 8) & 0xFF)});
  bytes.resize(24, reserved);
  return bytes;
}

std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

void FillTable(uint8_t byte) { std::memset(gHotspots, byte, sizeof gHotspots); }

TEST(IsPointInRect, BoundsAreIncluded) {
  struct Case {
    float px, py;
    bool inside;
  } cases[] = {
      {10, 20, true},   {110, 20, true},  {10, 70, true},   {110, 70, true}, {60, 45, true},
      {110.5f, 45, false}, {60, 70.5f, false}, {9.5f, 45, false}, {60, 19.5f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsPointInRect(c.px, c.py, 10, 20, 110, 70), c.inside) << c.px << "," << c.py;
}

TEST(DefineHotspot, WritesTheNineFieldsAndLeavesTheReservedBytes) {
  FillTable(0x77);
  DefineHotspot(7, 1, 2, 3, 4, 5, 6, -1, 1, 9);
  const Hotspot& h = gHotspots[7];
  EXPECT_EQ((std::vector<int16_t>{h.srcX, h.srcY, h.width, h.height, h.x, h.y, h.enabled, h.highlight, h.slot}),
            (std::vector<int16_t>{1, 2, 3, 4, 5, 6, -1, 1, 9}));
  for (uint8_t b : h.reserved) EXPECT_EQ(b, 0x77);
  DisableAllHotspots();
  for (const Hotspot& each : gHotspots) EXPECT_EQ(each.enabled, -1);
  EXPECT_EQ(gHotspots[7].slot, 9);  // only the enabled field changes
}

TEST(LoadHotspotFile, ReadsTheCountedRecordsWithTheTextModeRules) {
  std::vector<uint8_t> r0 = Record({0, 0, 0, 0, 0, 0, -1, 0, 0});
  std::vector<uint8_t> r1 = Record({640, 0, 220, 48, 334, 170, 1, 1, 2}, 0x42);
  std::vector<uint8_t> r2 = Record({640, 48, 220, 48, 334, 240, 1, 1, 2});
  std::vector<uint8_t> r3 = Record({640, 96, 220, 48, -300, 310, 1, 1, 2});
  // The byte pair 0x0D 0x0A in the file stands for one 0x0A: a width of 10 written that way.
  std::vector<uint8_t> crlfWidth = Concat({r0, {1, 0, 2, 0, 0x0D, 0x0A, 0}, std::vector<uint8_t>(r1.begin() + 6, r1.end())});
  // A lone 0x0D is a byte of its own (width 13).
  std::vector<uint8_t> loneCr = Concat({r0, Record({1, 2, 13, 0, 0, 0, 1, 1, 2})});
  // A 0x1A ends the data: here in record 1's height; the rest of the table is left as it was.
  std::vector<uint8_t> eof = Concat({r0, {1, 0, 2, 0, 3, 0, 0x1A, 0}, r2});
  struct Case {
    const char* what;
    bool present;
    std::vector<uint8_t> file;
    int16_t count;
    // Expected words of entries 0..4 (srcX, width, x, enabled, slot); 0x7777 = untouched.
    std::vector<std::vector<int16_t>> expected;
  } cases[] = {
      {"missing file keeps the table", false, {}, 4,
       {{0x7777, 0x7777, 0x7777, 0x7777, 0x7777}, {0x7777, 0x7777, 0x7777, 0x7777, 0x7777}}},
      {"the title menu's four records", true, Concat({r0, r1, r2, r3}), 4,
       {{0, 0, 0, -1, 0}, {640, 220, 334, 1, 2}, {640, 220, 334, 1, 2}, {640, 220, -300, 1, 2},
        {0x7777, 0x7777, 0x7777, 0x7777, 0x7777}}},
      {"records beyond the count are not read", true, Concat({r0, r1, r2, r3}), 2,
       {{0, 0, 0, -1, 0}, {640, 220, 334, 1, 2}, {0x7777, 0x7777, 0x7777, 0x7777, 0x7777}}},
      {"a short file fills what it holds", true, Concat({r0, r1, {0x80, 0x02, 0x30}}), 4,
       {{0, 0, 0, -1, 0}, {640, 220, 334, 1, 2}, {640, 0x7777, 0x7777, 0x7777, 0x7777}}},
      {"0x0D 0x0A reads as 0x0A", true, crlfWidth, 2, {{0, 0, 0, -1, 0}, {1, 10, 334, 1, 2}}},
      {"a lone 0x0D stays", true, loneCr, 2, {{0, 0, 0, -1, 0}, {1, 13, 0, 1, 2}}},
      {"0x1A ends the data", true, eof, 4,
       {{0, 0, 0, -1, 0}, {1, 3, 0x7777, 0x7777, 0x7777}, {0x7777, 0x7777, 0x7777, 0x7777, 0x7777}}},
      // A count beyond the table reads no further than its 50 entries.
      {"a count beyond the table", true, Concat({r0, r1}), 300, {{0, 0, 0, -1, 0}, {640, 220, 334, 1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::remove(ScratchPath("layout").c_str());
    if (c.present) WriteBytes(ScratchPath("layout"), c.file);
    FillTable(0x77);
    gHotspotCount = c.count;
    LoadHotspotFile(ScratchName("layout").c_str());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      const Hotspot& h = gHotspots[i];
      EXPECT_EQ((std::vector<int16_t>{h.srcX, h.width, h.x, h.enabled, h.slot}), c.expected[i]) << "entry " << i;
    }
  }
  EXPECT_EQ(gHotspots[kHotspotSlots - 1].srcX, 0x7777);
}

TEST(LoadHotspotFile, SomethingThatIsNoRegularFileKeepsTheTableAsAMissingFileDoes) {
  for (const special_files::Case& c : special_files::kCases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(special_files::Make(ScratchPath("layout"), c.kind));
    FillTable(0x77);
    gHotspotCount = 4;
    LoadHotspotFile(ScratchName("layout").c_str());
    EXPECT_EQ(gHotspots[0].srcX, 0x7777);
    EXPECT_EQ(gHotspots[1].width, 0x7777);
  }
  special_files::Remove(ScratchPath("layout"));
}

TEST(LoadHotspotFile, AnEnabledOfMinusOneIsNeverHovered) {
  WriteBytes(ScratchPath("layout"), Concat({Record({0, 0, 0, 0, 0, 0, -1, 0, 0}),
                                            Record({0, 0, 50, 50, 100, 100, -1, 1, 2}),
                                            Record({0, 0, 50, 50, 100, 100, 1, 1, 2})}));
  gHotspotCount = 3;
  LoadHotspotFile(ScratchName("layout").c_str());
  gHoveredHotspot = 0;
  gPreviousHotspot = -1;
  gMouseX = 120;
  gMouseY = 120;
  UpdateHoveredHotspot();
  EXPECT_EQ(gHoveredHotspot, 2);  // record 1 overlaps it with a lower id, but is off
}

// The layout files the program ships, read through the same rules: the title menu's three buttons and
// the skill page's sixteen controls, on and lit from the select picture, with entry 0 off.
TEST(LoadHotspotFile, TheShippedLayoutsGiveTheirPagesButtons) {
  std::string program = VARNHOLM_PROGRAM_DIR;
  std::string data = "..\\" + program.substr(program.rfind('/') + 1) + "\\data\\";
  struct Case {
    const char* file;
    int16_t count;
  } cases[] = {{"GUI2a", 4}, {"GUI2b", 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    FillTable(0x77);
    gHotspotCount = c.count;
    LoadHotspotFile((data + c.file).c_str());
    EXPECT_LT(gHotspots[0].enabled, 0);
    for (int id = 1; id < c.count; ++id) {
      EXPECT_GE(gHotspots[id].enabled, 0) << id;
      EXPECT_EQ(gHotspots[id].highlight, 1) << id;
      EXPECT_EQ(gHotspots[id].slot, 2) << id;
      EXPECT_GT(gHotspots[id].width, 0) << id;
    }
    EXPECT_EQ(gHotspots[c.count].srcX, 0x7777);  // nothing read past the count
  }
}

// The hover rule over a sequence of pointer positions, starting right after a screen entry.
TEST(HoverRule, PicksTheLowestOnHotspotAndSoundsOnlyOnAnotherOne) {
  DisableAllHotspots();
  DefineHotspot(1, 0, 0, 20, 20, 0, 0, -1, 1, 0);      // off
  DefineHotspot(2, 0, 0, 20, 20, 100, 100, 1, 1, 0);
  DefineHotspot(3, 0, 0, 20, 20, 200, 100, 1, 1, 0);
  DefineHotspot(4, 0, 0, 40, 40, 200, 100, 1, 0, 0);   // overlaps 3, which wins
  DefineHotspot(5, 0, 0, 20, 20, 300, 100, 1, 1, 0);   // beyond the count
  gHotspotCount = 5;
  gHoveredHotspot = 0;
  gPreviousHotspot = -1;
  struct Step {
    int16_t x, y;
    int16_t hovered;
    bool sound;
  } steps[] = {
      {5, 5, 0, false},        // hotspot 1 is off
      {110, 110, 2, true},     // the first one after an entry always sounds
      {120, 120, 2, false},    // its own corner, edges included
      {500, 500, 0, false},    // empty space
      {110, 110, 2, false},    // back onto the one hovered last: no sound
      {210, 110, 3, true},     // another one
      {235, 135, 4, true},     // only hotspot 4 there
      {205, 105, 3, true},     // both: the lower id
      {310, 110, 0, false},    // outside the count
  };
  for (const Step& s : steps) {
    gMouseX = s.x;
    gMouseY = s.y;
    bool sound = UpdateHoveredHotspot();
    EXPECT_EQ(gHoveredHotspot, s.hovered) << s.x << "," << s.y;
    EXPECT_EQ(sound, s.sound) << s.x << "," << s.y;
  }
}

TEST(PopupClosing, AClickClosesTheOpenPopupAndEndsTheFirstRun) {
  struct Case {
    int16_t popup;
    uint8_t click;
    uint8_t firstRunDone;
    bool closed;
    int16_t popupAfter;
    uint8_t firstRunDoneAfter;
  } cases[] = {
      {3, 1, 0, true, 0, 1},
      {9, 1, 1, true, 0, 1},
      {5, 0, 0, false, 5, 0},  // the button is up: the popup stays, the screen's logic runs
      {0, 1, 0, false, 0, 0},  // no popup: the click belongs to the screen
  };
  for (const Case& c : cases) {
    gPopupId = c.popup;
    gLeftClick = c.click;
    gPrefs.firstRunDone = c.firstRunDone;
    EXPECT_EQ(CloseOpenPopupOnClick(), c.closed);
    EXPECT_EQ(gPopupId, c.popupAfter);
    EXPECT_EQ(gPrefs.firstRunDone, c.firstRunDoneAfter);
  }
}

class PictureSlots : public screens_fixture::GameWindowSuite {
 protected:
  static void SetUpTestSuite() {
    GameWindowSuite::SetUpTestSuite();
    // 64 x 32, as the slot's sizes show it.
    screens_fixture::WriteTarga(ScratchPath("slot.tga"), 64, 32, [](int, int) { return Rgba{255, 0, 0, 255}; });
  }
  void SetUp() override { FreeAllPictureSlots(); }
};

TEST_F(PictureSlots, LoadingFillsOnlyAFreeSlot) {
  EXPECT_FALSE(LoadPictureIntoSlot(3, ScratchName("slot.xyz").c_str(), 0));  // no known extension
  EXPECT_EQ(gPictureSlots[3].picture, nullptr);

  EXPECT_TRUE(LoadPictureIntoSlot(4, ScratchName("missing.png").c_str(), 0));  // an empty picture
  ASSERT_NE(gPictureSlots[4].picture, nullptr);
  EXPECT_EQ(gPictureSlots[4].width, 0);

  ASSERT_TRUE(LoadPictureIntoSlot(8, ScratchName("slot.tga").c_str(), 100));
  KGraphic* first = gPictureSlots[8].picture;
  const PictureSlot& s = gPictureSlots[8];
  EXPECT_EQ((std::vector<int16_t>{s.width, s.height, s.frameWidth, s.frameHeight}),
            (std::vector<int16_t>{64, 32, 64, 32}));
  EXPECT_FALSE(LoadPictureIntoSlot(8, ScratchName("missing.png").c_str(), 0));
  EXPECT_EQ(gPictureSlots[8].picture, first);
  EXPECT_EQ(gPictureSlots[8].width, 64);

  FreeAllPictureSlots();
  for (const PictureSlot& each : gPictureSlots) EXPECT_EQ(each.picture, nullptr);
}

}  // namespace

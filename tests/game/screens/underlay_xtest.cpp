// underlay_xtest.cpp: the pages that show their unchanging first layers from a copy of the frame draw
// the same pixels from the copy as when they painted the layers (the skill page and the launcher, with
// the program's own pictures, layout and fonts; what drops the copy is checked in underlay_test.cpp).
// The screens of a career (the main screen with and without a popup, the options, the training, the
// statistics, the contract, the report, the season end, the career end) are driven with the real
// pointer and button, every frame checked against the same frame painted afresh; whole matches with
// arcade and with strategic saves are played twice from the same world, with the copy and painting
// every frame afresh, and give the same frames.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/display_fixture.h"
#include "tables/font_glyphs.h"
#include "tests/game/career_world.h"
#include "tests/game/match_world.h"

namespace {

using screens_fixture::BeginFrame;

using screens_fixture::ProgramFile;

// The whole back buffer, bottom row first.
std::vector<uint8_t> ReadFrame() {
  const int w = KDisplay::WindowWidth(), h = KDisplay::WindowHeight();
  std::vector<uint8_t> pixels(size_t(w) * h * 4);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

// The pixels where two frames differ, and the first of them.
std::string CompareFrames(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  const int w = KDisplay::WindowWidth(), h = KDisplay::WindowHeight();
  int differing = 0;
  std::string first;
  for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
    if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) {
      if (differing++ == 0)
        first = " first at (" + std::to_string(i / 4 % w) + ", " + std::to_string(h - 1 - int(i / 4 / w)) + ")";
    }
  return std::to_string(differing) + " pixels differ" + first;
}

using screens_fixture::CreateProgramFonts;
using screens_fixture::DeleteProgramFonts;

// Two frames of a page: the first paints its layers and keeps the copy, the second shows the copy.
void ExpectTheCopyDrawsThePaintedFrame(void (*draw)()) {
  DropUnderlay();
  BeginFrame();
  draw();
  std::vector<uint8_t> painted = ReadFrame();
  ASSERT_TRUE(HoldsUnderlay());
  BeginFrame();
  draw();
  std::vector<uint8_t> copied = ReadFrame();
  EXPECT_TRUE(HoldsUnderlay());
  EXPECT_EQ(CompareFrames(painted, copied), "0 pixels differ");
}

TEST(Underlay, TheSkillPageFromItsCopyIsTheFrameItPainted) {
  KDisplay* window = new KDisplay;
  ASSERT_TRUE(window->BuildWindow(640, 480, 16, 1, "Varnholm"));
  KGraphic::ChooseClearColor(0, 0, 0, 1.0f);
  CreateProgramFonts();
  ASSERT_TRUE(LoadPictureIntoSlot(2, ProgramFile("gfx\\select.jpg").c_str(), 0));
  ASSERT_GT(gPictureSlots[2].picture->PictureWidth(), 0);
  gHotspotCount = 17;
  LoadHotspotFile(ProgramFile("data\\GUI2b").c_str());
  ASSERT_GT(gHotspots[14].width, 0) << "no skill-page layout read";
  gCareer = CareerRecord{};
  gCareer.handling = 40, gCareer.reflexes = 35, gCareer.jumping = 30, gCareer.charisma = 25;
  gCareer.face = 3;
  gFreeSkillPoints = 12;
  // With a help text open and a button lit over the copy.
  gMatchSpeed = 2;
  gHoveredHotspot = 6;
  ExpectTheCopyDrawsThePaintedFrame(DrawSkillAllocation);
  gMatchSpeed = 0;
  gHoveredHotspot = 0;
  FreeAllPictureSlots();
  DeleteProgramFonts();
  delete window;
}

TEST(Underlay, TheLauncherFromItsCopyIsTheFrameItPainted) {
  KDisplay* window = new KDisplay;
  ASSERT_TRUE(window->BuildWindow(400, 300, -1, 1, "Varnholm"));
  CreateProgramFonts();
  gCurrentScreen = int16_t(ScreenId::Launcher);
  EnterScreen();
  // The entry's "gfx\launcher.png" is not in the test's folder; the program's own stands in for it.
  FreePictureSlot(0);
  ASSERT_TRUE(LoadPictureIntoSlot(0, ProgramFile("gfx\\launcher.png").c_str(), 0));
  ASSERT_GT(gPictureSlots[0].picture->PictureWidth(), 0);
  SetPreferenceDefaults();
  gPrefs.windowed = 0;  // the full-screen box ticked over the copy
  gHoveredHotspot = 5;
  ExpectTheCopyDrawsThePaintedFrame(DrawLauncherScreen);
  gHoveredHotspot = 0;
  FreeAllPictureSlots();
  DeleteProgramFonts();
  delete window;
}

// ---- The screens of a career -------------------------------------------------------------------

namespace cw = career_world;
namespace mw = match_world;
using screens_fixture::MovePointer;
using screens_fixture::PressLeftButton;

// The program's picture of each slot the career's screens draw from (the entries find them there).
constexpr struct {
  int16_t slot;
  const char* file;
} kCareerPictures[] = {
    {3, "gfx\\main.jpg"},   {4, "gfx\\gface1.jpg"},  {5, "gfx\\main2.jpg"},   {6, "gfx\\match.jpg"},
    {7, "gfx\\gloves.png"}, {8, "gfx\\ball.png"},    {9, "gfx\\tv.jpg"},      {10, "gfx\\office.jpg"},
    {12, "gfx\\endofcareer.jpg"},
};

uint32_t FixedSeedClock() { return 4242; }

class CareerScreens : public screens_fixture::GameWindowSuite {
 protected:
  static void SetUpTestSuite() {
    GameWindowSuite::SetUpTestSuite();
    KGraphic::ChooseClearColor(0, 0, 0, 1.0f);
    CreateProgramFonts();
  }
  static void TearDownTestSuite() {
    DropUnderlay();
    DeleteProgramFonts();
    GameWindowSuite::TearDownTestSuite();
  }
  void SetUp() override {
    if (!cw::LoadProgramWorld()) GTEST_SKIP() << "no generated data in " << VARNHOLM_PROGRAM_DIR;
    SortNationTeamsByFame(0);
    cw::StartCareerIn(gSortedList[2], 2718);
    SetRandomClockForTests(FixedSeedClock);
    std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Tom Keeper");
    gCareer.face = 1;
    gCareer.condition = 100;
    gCareer.coachConsideration = 7;
    SetPreferenceDefaults();
    gPopupId = 0;
    KeepUnderlaysForTests(true);
  }
  void TearDown() override {
    KeepUnderlaysForTests(true);
    SetRandomClockForTests(nullptr);
    SetMatchClockForTests(nullptr, nullptr);
  }

  // The screen entered with the program's pictures in its slots.
  static void Enter(ScreenId screen) {
    for (const auto& p : kCareerPictures)
      if (!gPictureSlots[p.slot].picture) LoadPictureIntoSlot(p.slot, ProgramFile(p.file).c_str(), 0);
    gCurrentScreen = int16_t(screen);
    EnterScreen();
    for (const auto& p : kCareerPictures)  // those the entry freed, for the screens that follow
      if (!gPictureSlots[p.slot].picture) LoadPictureIntoSlot(p.slot, ProgramFile(p.file).c_str(), 0);
  }

  // One frame as the game's loop draws it, then the same frame painted afresh, compared; then the
  // frame's logic with the real pointer and button. True when the game's frame came from the copy.
  static bool ExpectTheFrameAsPainted(const std::string& what) {
    uint32_t paints = UnderlayPaintsForTests();
    BeginFrame();
    DrawCurrentScreen();
    std::vector<uint8_t> kept = ReadFrame();
    bool fromCopy = UnderlayPaintsForTests() == paints;
    KeepUnderlaysForTests(false);
    BeginFrame();
    DrawCurrentScreen();
    std::vector<uint8_t> fresh = ReadFrame();
    KeepUnderlaysForTests(true);
    EXPECT_EQ(CompareFrames(fresh, kept), "0 pixels differ") << what << (fromCopy ? ", from the copy" : ", painted");
    UpdateCurrentScreen();
    return fromCopy;
  }

  // A step of a screen: the pointer moved, a click or none, the blink's phase; then three frames:
  // the one whose logic takes the click, the one that shows what it changed, and one more.
  struct Step {
    int16_t x, y;
    bool click;
    uint8_t blink;
  };
  // The frames of the steps on the current screen; counts those drawn from the copy.
  static int PlaySteps(const char* screen, std::initializer_list<Step> steps) {
    int fromCopy = 0, n = 0;
    for (const Step& s : steps) {
      MovePointer(s.x, s.y);
      if (s.click) PressLeftButton(120);
      for (int frame = 0; frame < 3; ++frame) {
        // The blink holds its phase over the frames compared.
        gBlinkOn = s.blink;
        gBlinkTimer = KSystem::ReadClockMs();
        fromCopy += ExpectTheFrameAsPainted(std::string(screen) + ", step " + std::to_string(n) + ", frame " +
                                            std::to_string(frame));
        if (s.click && frame == 0) screens_fixture::AwaitLeftButtonUp();
      }
      ++n;
    }
    return fromCopy;
  }
};

TEST_F(CareerScreens, EachScreenFromItsCopyIsTheFramePaintedAfresh) {
  // The main screen with the first run's tutorial, closed by a click; a button lit with its help.
  gPrefs.firstRunDone = 0;
  Enter(ScreenId::Main);
  ASSERT_EQ(gPopupId, int16_t(PopupId::Tutorial));
  EXPECT_GT(PlaySteps("main", {{620, 470, false, 0}, {200, 150, true, 0}, {551, 116, false, 0}, {560, 120, false, 1},
                               {620, 470, false, 0}}),
            5);
  EXPECT_EQ(gPopupId, 0);

  // The options: a slot hovered, selected (its blink on and off), the music louder, a button lit.
  Enter(ScreenId::Options);
  EXPECT_GT(PlaySteps("options", {{620, 470, false, 0}, {275, 162, false, 0}, {275, 196, true, 1},
                                  {275, 196, false, 0}, {275, 196, false, 1}, {599, 243, true, 0},
                                  {540, 42, false, 0}}),
            6);

  // The training: a slot chosen, the list under the pointer, a training put into the slot.
  gCareer.trainingPoints = 30;
  Enter(ScreenId::Training);
  EXPECT_GT(PlaySteps("training", {{620, 470, false, 1}, {96, 190, true, 0}, {100, 243, false, 1},
                                   {100, 262, true, 1}, {100, 300, false, 0}, {620, 470, false, 1}}),
            5);

  // The statistics: each of the six views, a page turned.
  Enter(ScreenId::Stats);
  EXPECT_GT(PlaySteps("statistics", {{620, 470, false, 0}, {582, 229, true, 0}, {371, 150, true, 0},
                                     {462, 329, true, 0}, {371, 150, true, 0}, {582, 329, true, 0},
                                     {462, 429, true, 0}, {371, 150, true, 0}, {582, 429, true, 0},
                                     {462, 229, true, 0}}),
            9);

  // The contract: an attitude chosen where the pointer stands; the coach talk with its rows under the
  // pointer, one of them bought where the pointer stands; back to the contract.
  gCareer.attitudeLockWeeks = 0;
  gCareer.coachConsideration = 1;
  gCareer.prestigePoints = 300;
  Enter(ScreenId::Contract);
  EXPECT_GT(PlaySteps("contract", {{620, 470, false, 0}, {100, 357, false, 0}, {100, 357, true, 0},
                                   {572, 428, true, 0}, {100, 290, false, 0}, {100, 290, true, 0},
                                   {100, 330, false, 0}, {432, 428, true, 0}, {432, 428, false, 0}}),
            8);
  EXPECT_EQ(gCareer.attitude, 1) << "the attitude was chosen";
  EXPECT_LT(gCareer.prestigePoints, 300) << "the talk was bought";

  // The report in both of its phases, the text and the headline.
  AdvanceLeagueDay();
  Enter(ScreenId::MatchReport);
  EXPECT_GT(PlaySteps("report", {{620, 470, false, 0}, {620, 470, false, 1}, {620, 470, false, 0}}), 2);

  // The season end: the summary with its blinking line, a click to the offers, rows under the
  // pointer and one selected, the button lit.
  while (gLeagueDay <= cw::LastDay(gCareer.leagueIndex)) AdvanceLeagueDay();
  gSeasonEndDone = 0;
  Enter(ScreenId::SeasonEnd);
  EXPECT_GT(PlaySteps("season end", {{620, 300, false, 0}, {620, 300, false, 1}, {620, 300, true, 0},
                                     {400, 100, false, 0}, {400, 190, true, 0}, {400, 240, false, 0},
                                     {100, 459, false, 0}}),
            5);

  // The career end.
  Enter(ScreenId::CareerEnd);
  EXPECT_GT(PlaySteps("career end", {{620, 470, false, 0}, {300, 200, false, 0}}), 2);
}

// A whole match at the slow speed on the test clock, frames `stepMs` apart: the kick-off, the
// saves (their hint and result closed by a click a few frames on; a strategic save takes the middle
// style), half time (again at the slow speed) to full time. The hash of every frame, and the number
// of frames drawn from the copy.
struct MatchFrames {
  std::vector<uint64_t> hashes;
  std::vector<std::string> states;  // minute, score and save phase of each frame
  int fromCopy = 0;
};

uint64_t Hash(const std::vector<uint8_t>& pixels) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t b : pixels) h = (h ^ b) * 1099511628211ull;
  return h;
}

MatchFrames PlayMatch(uint32_t stepMs) {
  MatchFrames played;
  auto click = [](int16_t hovered) {
    gHoveredHotspot = hovered;
    gLeftClick = 1;
    UpdateMatchScreenOnInput();
    gLeftClick = 0;
  };
  int sameSave = 0;
  for (int frame = 0; frame < 4000 && gCurrentScreen == int16_t(ScreenId::Match); ++frame) {
    mw::gNow += stepMs;
    uint32_t paints = UnderlayPaintsForTests();
    BeginFrame();
    DrawCurrentScreen();
    played.fromCopy += UnderlayPaintsForTests() == paints;
    played.hashes.push_back(Hash(ReadFrame()));
    played.states.push_back("minute " + std::to_string(gSubScreen) + ", " + std::to_string(gHomeScore) + "-" +
                            std::to_string(gAwayScore) + ", shot " + std::to_string(gPendingShot) + " phase " +
                            std::to_string(gSavePhase));
    // The player's part, a few frames after each thing that waits for him.
    const bool waits = gPendingShot > 0 && (gPrefs.arcadeSaves ? gSavePhase == 0 || gSavePhase == 4 : gSavePhase != 0);
    sameSave = waits ? sameSave + 1 : 0;
    if (frame == 3 || (gMatchSpeed == int16_t(MatchSpeed::Stopped) && gMatchHalf < int16_t(MatchHalf::FullTime))) {
      click(int16_t(MatchSpeed::Slow));
    } else if (sameSave == 4) {
      if (!gPrefs.arcadeSaves && gSavePhase == 1) {
        gMouseX = 300;  // the middle style's row
        gMouseY = 240;
        gLeftClick = 1;
        UpdateMatchScreenOnInput();
        gLeftClick = 0;
      } else {
        click(0);
      }
      sameSave = 0;
    } else if (gMatchHalf == int16_t(MatchHalf::FullTime) && frame % 8 == 0) {
      click(1);  // continue: the report
    }
    gHoveredHotspot = gPendingShot > 0 ? gHoveredHotspot : int16_t(MatchSpeed::Fast);  // lit over the copy
  }
  return played;
}

TEST_F(CareerScreens, AMatchFromItsCopyIsTheMatchPaintedAfresh) {
  for (uint8_t arcade : {1, 0}) {
    SCOPED_TRACE(arcade ? "arcade saves" : "strategic saves");
    SetPreferenceDefaults();
    gPrefs.arcadeSaves = arcade;
    gPrefs.firstRunDone = 1;
    SetMatchClockForTests(mw::TestClock, mw::TakeTestWait);
    cw::WorldCopy world;
    world.Take();
    MatchFrames runs[2];
    for (bool keep : {true, false}) {
      world.Restore();
      KeepUnderlaysForTests(keep);
      mw::gNow = 600000;
      // The gloves follow the real pointer: the same place, its motion taken, for both matches.
      MovePointer(400, 300);
      for (int i = 0; i < 20; ++i) KDisplay::PumpOneMessage();
      gSavePointerX = gSavePointerY = 0;  // the gloves' angle comes from the last save's pointer
      gBlinkOn = 0;
      std::memset(gTextBuffer, 0, sizeof gTextBuffer);
      Enter(ScreenId::Match);
      ASSERT_EQ(gCurrentScreen, int16_t(ScreenId::Match));
      runs[keep ? 0 : 1] = PlayMatch(207);
      EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::MatchReport)) << "the match was played to its report";
    }
    KeepUnderlaysForTests(true);
    world.Restore();
    const MatchFrames &kept = runs[0], &fresh = runs[1];
    ASSERT_EQ(kept.hashes.size(), fresh.hashes.size());
    ASSERT_EQ(kept.states, fresh.states) << "the same match both times";
    size_t differing = 0, first = 0;
    for (size_t i = 0; i < kept.hashes.size(); ++i)
      if (kept.hashes[i] != fresh.hashes[i] && differing++ == 0) first = i;
    EXPECT_EQ(differing, 0u) << "first at frame " << first << " of " << kept.hashes.size() << ", "
                             << kept.states[first];
    // A minute a third of the frames: most frames come from the copy, and each minute rebuilds it.
    EXPECT_GT(kept.fromCopy, int(kept.hashes.size()) / 2);
    EXPECT_LT(kept.fromCopy, int(kept.hashes.size()) - 90);
    EXPECT_EQ(fresh.fromCopy, 0);
  }
}

}  // namespace

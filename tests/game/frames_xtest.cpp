// frames_xtest.cpp: every screen as a player sees it, drawn by its own Draw function over a world of a
// fixed seed with the program's pictures, layouts and fonts, the pointer at a fixed place and the
// blinking parts shown, and compared pixel for pixel with its reviewed frame in tests/game/frames.
// A deliberate change of the look rewrites the frames in the same commit:
//   VARNHOLM_UPDATE_FRAMES=1 ctest --test-dir build -R game_frames_xtest
// A frame that differs says how many pixels differ and writes the frame drawn and a picture of the
// difference (differing pixels red over the faded reference) to the test's scratch folder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/career_world.h"
#include "tests/game/display_fixture.h"
#include "tests/game/match_world.h"
#include "tests/game/screens_fixture.h"
#include "tests/game/world_files.h"
#include "tests/png_files.h"

namespace {

namespace mw = match_world;
using screens_fixture::BeginFrame;

constexpr uint32_t kSeed = 4242;

using screens_fixture::ProgramFile;

std::string ReferencePath(const std::string& name) {
  return std::string(VARNHOLM_SOURCE_DIR) + "/tests/game/frames/" + name + ".png";
}
std::string ScratchPath(const std::string& name) { return std::string(VARNHOLM_TEST_TMP) + "/" + name; }

bool Updating() {
  const char* update = std::getenv("VARNHOLM_UPDATE_FRAMES");
  return update && std::strcmp(update, "1") == 0;
}

// A frame as RGB, top row first.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

Picture ReadBackBuffer() {
  Picture p;
  p.width = KDisplay::WindowWidth();
  p.height = KDisplay::WindowHeight();
  std::vector<uint8_t> up(size_t(p.width) * p.height * 3);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, p.width, p.height, GL_RGB, GL_UNSIGNED_BYTE, up.data());
  p.rgb.resize(up.size());
  const size_t row = size_t(p.width) * 3;
  for (int y = 0; y < p.height; ++y) std::memcpy(&p.rgb[y * row], &up[(p.height - 1 - y) * row], row);
  return p;
}

bool WritePng(const std::string& path, const Picture& p) {
  return png_files::WritePng(path, PNG_FORMAT_RGB, p.width, p.height, p.rgb.data());
}

bool ReadPng(const std::string& path, Picture& p) {
  return png_files::ReadPng(path, PNG_FORMAT_RGB, p.width, p.height, p.rgb);
}

// The back buffer against the reference frame of that name (or, when updating, into it).
void ExpectFrame(const std::string& name) {
  const Picture drawn = ReadBackBuffer();
  const std::string reference = ReferencePath(name);
  if (Updating()) {
    std::filesystem::create_directories(std::filesystem::path(reference).parent_path());
    EXPECT_TRUE(WritePng(reference, drawn)) << reference;
    return;
  }
  Picture want;
  const std::string drawnPath = ScratchPath(name + ".png");
  if (!ReadPng(reference, want)) {
    WritePng(drawnPath, drawn);
    ADD_FAILURE() << name << ": no reference frame " << reference << " (drawn: " << drawnPath
                  << "); VARNHOLM_UPDATE_FRAMES=1 writes it";
    return;
  }
  if (want.width != drawn.width || want.height != drawn.height) {
    WritePng(drawnPath, drawn);
    ADD_FAILURE() << name << ": drawn " << drawn.width << "x" << drawn.height << ", reference " << want.width << "x"
                  << want.height;
    return;
  }
  Picture diff = want;
  int differing = 0, firstX = -1, firstY = -1;
  for (int i = 0; i < drawn.width * drawn.height; ++i) {
    uint8_t* d = &diff.rgb[size_t(i) * 3];
    if (std::memcmp(&drawn.rgb[size_t(i) * 3], &want.rgb[size_t(i) * 3], 3) != 0) {
      if (differing++ == 0) firstX = i % drawn.width, firstY = i / drawn.width;
      d[0] = 255, d[1] = 0, d[2] = 0;
    } else {
      for (int c = 0; c < 3; ++c) d[c] = uint8_t(d[c] / 4);
    }
  }
  if (differing == 0) return;
  const std::string diffPath = ScratchPath(name + "-diff.png");
  WritePng(drawnPath, drawn);
  WritePng(diffPath, diff);
  ADD_FAILURE() << name << ": " << differing << " of " << drawn.width * drawn.height
                << " pixels differ from the reference, the first at (" << firstX << ", " << firstY
                << "); drawn: " << drawnPath << ", difference: " << diffPath
                << " (a deliberate change of the look: VARNHOLM_UPDATE_FRAMES=1)";
}

using screens_fixture::CreateProgramFonts;
using screens_fixture::DeleteProgramFonts;

// The pointer, real and as the frame's input sees it, and the hotspot under it.
void PointAt(int x, int y) {
  screens_fixture::MovePointer(x, y);
  gMouseX = int16_t(x);
  gMouseY = int16_t(y);
  UpdateHoveredHotspot();
}

// One frame of the current screen with its blinking parts on (the blink's half second has just
// begun).
void DrawFrame() {
  gBlinkTimer = gCurrentScreen == int16_t(ScreenId::Match) || gCurrentScreen == int16_t(ScreenId::MatchReport)
                    ? ReadMatchClockMs()
                    : KSystem::ReadClockMs();
  gBlinkOn = 1;
  BeginFrame();
  DrawCurrentScreen();
  EXPECT_EQ(gBlinkOn, 1) << "the frame took longer than the blink's half second: its blinking parts are off";
}

// The frame of the current screen with the pointer at (x, y), against the reference frame of that name.
void ExpectFrameAt(int x, int y, const std::string& name) {
  PointAt(x, y);
  DrawFrame();
  ExpectFrame(name);
}

// The program's picture into a slot, in place of the empty one that an entry's load of the name the
// test's folder does not hold left there.
bool LoadProgramPicture(int16_t slot, const std::string& file, int transparency) {
  if (gPictureSlots[slot].picture && gPictureSlots[slot].width == 0) FreePictureSlot(slot);
  if (gPictureSlots[slot].picture) return true;
  return LoadPictureIntoSlot(slot, ProgramFile(file).c_str(), int16_t(transparency));
}

// The pictures of the screens from the main screen on, into the slots their entries fill (an entry
// keeps a picture it finds).
void LoadGamePictures() {
  const struct {
    int16_t slot;
    const char* file;
    int transparency;
  } pictures[] = {{3, "gfx\\main.jpg", 0},    {5, "gfx\\main2.jpg", 0},  {6, "gfx\\match.jpg", 0},
                  {7, "gfx\\gloves.png", 0},  {8, "gfx\\ball.png", 100}, {9, "gfx\\tv.jpg", 0},
                  {10, "gfx\\office.jpg", 0}, {12, "gfx\\endofcareer.jpg", 0}};
  for (const auto& p : pictures) LoadProgramPicture(p.slot, p.file, p.transparency);
  if (gCareer.face > 0) LoadProgramPicture(4, "gfx\\gface" + std::to_string(gCareer.face) + ".jpg", 0);
}

void Enter(ScreenId screen) {
  LoadGamePictures();
  gCurrentScreen = int16_t(screen);
  EnterScreen();
  LoadGamePictures();  // in place of the empty pictures the entry's own loads left
}

class Frames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(career_world::LoadProgramWorld()) << "the generated data files are needed";
    Sys_SetAlertRecorderForTests(world_files::RecordAlert);
    SetMatchClockForTests(mw::TestClock, mw::TakeTestWait);
    mw::gNow = 500000;
    SetPreferenceDefaults();
    gPrefs.firstRunDone = 1;
    gPopupId = 0;
  }
  void TearDown() override {
    FreeAllPictureSlots();
    DeleteProgramFonts();
    delete window;
    window = nullptr;
    SetMatchClockForTests(nullptr, nullptr);
    SetRandomClockForTests(nullptr);
    Sys_SetAlertRecorderForTests(nullptr);
  }
  void OpenWindow(int width, int height, int depth) {
    window = new KDisplay;
    ASSERT_TRUE(window->BuildWindow(width, height, depth, 1, "Varnholm"));
    CreateProgramFonts();
  }
  // The world of the seed, the user's keeper first keeper of the weakest first-division team of FRANCE.
  static void StartCareer() {
    SeedRandom(kSeed);
    StartNewCareer();  // the seed's world, to find the team in; the career starts it afresh
    SortNationTeamsByFame(2);
    career_world::StartCareerIn(gSortedList[0], kSeed);
    std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Hans Keeper");
    gCareer.face = 3;
    gCareer.handling = 60, gCareer.reflexes = 55, gCareer.jumping = 45, gCareer.charisma = 30;
    gCareer.trainingPoints = 4;
    gCareer.prestigePoints = 120;
    // Six weeks into the season, so that the tables, the scorers and the results have something.
    for (int week = 0; week < 6; ++week) AdvanceLeagueDay();
    ComputeWorldRanking();
  }

  KDisplay* window = nullptr;
};

TEST_F(Frames, TheLauncher) {
  OpenWindow(400, 300, -1);
  gCurrentScreen = int16_t(ScreenId::Launcher);
  EnterScreen();
  ASSERT_TRUE(LoadProgramPicture(0, "gfx\\launcher.png", 0));
  gPrefs.windowed = 0;  // the full-screen box ticked
  ExpectFrameAt(390, 290, "launcher");
}

TEST_F(Frames, TheTitleMenuAndTheNewCareerPages) {
  OpenWindow(640, 480, 16);
  gCurrentScreen = int16_t(ScreenId::NewCareer);
  EnterScreen();
  ASSERT_TRUE(LoadProgramPicture(1, "gfx\\logo.tga", 0));
  ASSERT_TRUE(LoadProgramPicture(2, "gfx\\select.jpg", 0));
  gHotspotCount = 4;
  LoadHotspotFile(ProgramFile("data\\GUI2a").c_str());
  gSubScreen = 0;
  const Hotspot& newCareer = gHotspots[1];
  ExpectFrameAt(newCareer.x + newCareer.width / 2, newCareer.y + newCareer.height / 2, "title-menu");

  // The skill page with a help text open and a plus button hovered.
  SeedRandom(kSeed);
  StartNewCareer();
  gSubScreen = 1;
  gHotspotCount = 17;
  LoadHotspotFile(ProgramFile("data\\GUI2b").c_str());
  ASSERT_GT(gHotspots[14].width, 0) << "no skill-page layout read";
  gCareer.handling = 40, gCareer.reflexes = 35, gCareer.jumping = 30, gCareer.charisma = 25;
  gCareer.face = 3;
  gFreeSkillPoints = 12;
  gMatchSpeed = 2;
  const Hotspot& plus = gHotspots[6];
  ExpectFrameAt(plus.x + plus.width / 2, plus.y + plus.height / 2, "skill-page");
  gMatchSpeed = 0;

  // On to the nationality page as the continue button goes there, ENGLAND chosen and its second
  // weakest team, the pointer on the team list.
  gFreeSkillPoints = 0;
  gHoveredHotspot = 16;
  gLeftClick = 1;
  UpdateNewCareerScreenAt(KSystem::ReadClockMs());
  gLeftClick = 0;
  ASSERT_EQ(gSubScreen, 2);
  gMouseX = gMouseY = 0;  // off the team list while the nation is clicked
  gHoveredHotspot = 4;
  gLeftClick = 1;
  UpdateNewCareerScreenAt(KSystem::ReadClockMs());
  gLeftClick = 0;
  ASSERT_EQ(gCareer.leagueIndex, 3);
  gCareer.teamId = gSortedList[1];
  PointAt(500, 250);
  UpdateNewCareerScreenAt(KSystem::ReadClockMs());
  DrawFrame();
  ExpectFrame("nationality-page");
}

TEST_F(Frames, TheScreensOfACareer) {
  OpenWindow(640, 480, 16);
  StartCareer();

  Enter(ScreenId::Main);
  const Hotspot& nextMatch = gHotspots[1];
  ExpectFrameAt(nextMatch.x + nextMatch.width / 2, nextMatch.y + nextMatch.height / 2, "main");

  gPopupId = int16_t(PopupId::Tutorial);
  ExpectFrameAt(600, 20, "main-popup");
  gPopupId = 0;

  Enter(ScreenId::Training);
  ExpectFrameAt(100, 250, "training");
  // A plan that spends the 34 points, and the friendly match's picture from its two halves; then one
  // with Rest and Weights in it, the pointer over Rest (which has no picture).
  const TrainingType plan[] = {TrainingType::FriendlyMatch, TrainingType::ShootPractice, TrainingType::Running,
                               TrainingType::TeamTalk};
  std::copy(std::begin(plan), std::end(plan), gTrainingPlan);
  ExpectFrameAt(100, 320, "training-plan");
  gTrainingPlan[0] = TrainingType::Rest;
  gTrainingPlan[4] = TrainingType::Weights;
  ExpectFrameAt(100, 225, "training-rest");
  std::fill(std::begin(gTrainingPlan), std::end(gTrainingPlan), TrainingType::None);

  Enter(ScreenId::Contract);
  ExpectFrameAt(170, 200, "contract");
  gSubScreen = 1;  // the coach-talk tab
  ExpectFrameAt(170, 300, "contract-coach");

  Enter(ScreenId::Stats);
  const struct {
    const char* name;
    int16_t button;  // 2..7: the views 1..6
  } views[] = {{"stats-career", 2},    {"stats-ranking", 3},    {"stats-tables", 4},
               {"stats-scorers", 5},   {"stats-league-day", 6}, {"stats-team", 7}};
  for (const auto& v : views) {
    SCOPED_TRACE(v.name);
    gHoveredHotspot = v.button;
    gLeftClick = 1;
    StatsScreenLogic();
    gLeftClick = 0;
    ExpectFrameAt(200, 300, v.name);
  }

  // The slot labels come from an empty save folder of the test's own (a label holds its save's date).
  std::filesystem::remove_all(screens_fixture::ScratchPath("save"));
  std::filesystem::create_directories(screens_fixture::ScratchPath("save"));
  static const std::string saves = screens_fixture::ScratchName("save");  // kept by the game
  SetSavegameFolderForTests(saves.c_str());
  Enter(ScreenId::Options);
  ExpectFrameAt(300, 150, "options");
  SetSavegameFolderForTests(nullptr);
}

TEST_F(Frames, TheMatchAndWhatFollowsIt) {
  OpenWindow(640, 480, 16);
  StartCareer();
  SetRandomClockForTests([] { return uint32_t(777); });
  gPrefs.arcadeSaves = 1;
  Enter(ScreenId::Match);
  ExpectFrameAt(320, 300, "match-before-kickoff");

  // A strategic save of a corner header: the three styles offered, then the result panel of the
  // second style.
  gPrefs.arcadeSaves = 0;
  const int16_t opponents = int16_t(1 - UserMatchSide());
  gShooter = gLineups[opponents][9].player;
  gShooterSide = opponents;
  gPendingShot = int16_t(ShotType::CornerHeader);
  gSavePhase = 0;
  gSaveDifficulty = 0;
  gMatchSpeed = int16_t(MatchSpeed::Slow);
  gSubScreen = 20;
  mw::gNow += 14;
  DrawFrame();
  ASSERT_EQ(gSavePhase, 1);
  PointAt(300, 240);
  gLeftClick = 0;
  UpdateMatchScreenOnInput();
  ASSERT_EQ(gHoveredHotspot, 7);
  mw::gNow += 14;
  DrawFrame();
  ExpectFrame("match-save-styles");
  gLeftClick = 1;
  UpdateMatchScreenOnInput();
  gLeftClick = 0;
  ASSERT_EQ(gSavePhase, 2);
  gHoveredHotspot = 0;
  mw::gNow += 14;
  DrawFrame();
  ExpectFrame("match-save-result");
  gHoveredHotspot = 0;
  gLeftClick = 1;
  UpdateMatchScreenOnInput();
  gLeftClick = 0;
  ASSERT_EQ(gPendingShot, 0);

  // Full time: the result panel over the pitch.
  gMatchHalf = int16_t(MatchHalf::FullTime);
  gHomeScore = 2;
  gAwayScore = 1;
  gSubScreen = 90;
  DrawFrame();
  ExpectFrame("match-full-time");
  SetRandomClockForTests(nullptr);

  Enter(ScreenId::MatchReport);
  ExpectFrameAt(320, 300, "match-report");

  Enter(ScreenId::SeasonEnd);
  ExpectFrameAt(320, 300, "season-end");

  Enter(ScreenId::CareerEnd);
  ExpectFrameAt(320, 300, "career-end");
}

}  // namespace

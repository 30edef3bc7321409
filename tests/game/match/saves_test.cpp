// saves_test.cpp: the arcade and strategic saves without a window, seeded and on a test clock: the
// arcade shot's draws above and below difficulty 70, the gloves' angle, speed and moves by time at any
// frame rate, the flight and the after-flight, the outcome by distance at 27 and 28 with its thump,
// the clicks and speed buttons during a save, and each saving style against the game difficulty.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/input_driver.h"
#include "tests/game/match_world.h"

namespace {

namespace mw = match_world;
using mw::Want;

class SavesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mw::UseTestClockAndPreferences(100000);
    mw::BuildTwoTeams(true);
    SetUpMatch();
    gMatchSpeed = int16_t(MatchSpeed::Slow);
    gSubScreen = 30;
    gPhaseTimer = mw::gNow;
    gBlinkTimer = mw::gNow;
    gCareer.handling = gCareer.reflexes = gCareer.jumping = 0;
    gSavePointerX = gSavePointerY = 0;
  }
  void TearDown() override { SetMatchClockForTests(nullptr, nullptr); }

  // A shot of the away side at the user's goal, as the minute events leave it.
  static void Shoot(ShotType type, int16_t skill = 40) {
    gShooter = gAwayLineup[4].player;
    gShooterSide = 1;
    gPlayers[gShooter].shooting = skill;
    gPlayers[gShooter].heading = skill;
    gPendingShot = int16_t(type);
    gSavePhase = 0;
    gSaveDifficulty = 0;
    gArcadeDistance = 0;
  }

  // One frame of the match screen's save: the timers held over a wait, then the save with the pointer
  // at x, y.
  static void ArcadeFrame(uint32_t ms, int16_t x, int16_t y) {
    mw::gNow += ms;
    HoldMatchTimersOverWaits();
    RunArcadeSaveWithPointer(x, y);
  }

  // The ball in a phase of the flight: its counter, zoom, opacity, place and target; the last ball step
  // now.
  static void PutBall(int16_t phase, int16_t flight, float scale, float alpha, int16_t x, int16_t y, int16_t targetX,
                      int16_t targetY) {
    gSavePhase = phase;
    gBallFlight = flight;
    gBallScale = scale;
    gBallAlpha = alpha;
    gBallX = x;
    gBallY = y;
    gBallTargetX = targetX;
    gBallTargetY = targetY;
    gPhaseTimer = mw::gNow;
  }

  // A click as the match's logic sees it, with the hotspot under the pointer.
  static void Click(int16_t hovered, int16_t x = 600, int16_t y = 60) {
    input_driver::Click(UpdateMatchScreenOnInput, hovered, x, y);
  }
};

// ---- The arcade shot ------------------------------------------------------------------------------

TEST_F(SavesTest, TheArcadeShotDrawsItsDifficultyThenItsPathAboveAndBelow70) {
  const struct {
    const char* what;
    ShotType type;
    int16_t skill;
    std::vector<Want> draws;  // the difficulty's draw first, then the path's
    int16_t difficulty, flight;
    bool wide;                // the hard shots' path (above 70)
    bool left;                // ...starting on the left after a draw above 3
  } cases[] = {
      {"70 takes the middle path", ShotType::LongShot, 60, {{49, 40, 40}}, 70, 50, false, false},
      {"71 starts on the right", ShotType::Counterattack, 62, {{49, 40, 40}, {50, 0, 49}, {6, 0, 3}}, 71, 30, true,
       false},
      {"71 moves left on a draw above 3", ShotType::SideAttack, 62, {{49, 40, 40}, {50, 0, 49}, {6, 4, 5}}, 71, 30,
       true, true},
      {"a penalty of skill 0 still has 45", ShotType::Penalty, 0, {{49, 0, 0}}, 45, 20, false, false},
      {"a header of heading 100 is clamped to 99", ShotType::CornerHeader, 100, {{49, 48, 48}, {50, 0, 49}, {6, 0, 3}},
       99, 20, true, false},
      {"a free kick of skill 0 is raised to 10", ShotType::FreeKick, 0, {{49, 3, 3}}, 10, 40, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t seed = mw::FindSeed(c.draws);
    ASSERT_NE(seed, 0u);
    Shoot(c.type, c.skill);
    SeedRandom(seed);
    WorkOutArcadeShot();
    EXPECT_EQ(gSaveDifficulty, c.difficulty);
    EXPECT_EQ(gBallFlight, c.flight);
    EXPECT_EQ(gBallScale, 5.0f);
    EXPECT_EQ(gBallAlpha, 0.0f);
    mw::Draws d{seed};
    d.Next();  // the difficulty's
    int16_t x, y, tx, ty;
    if (c.wide) {
      x = int16_t(d.Next() % 50 + 310);
      if (d.Next() % 6 > 3) x = int16_t(d.Next() % 50 + 30);
      y = int16_t(d.Next() % 145 + 55);
      tx = int16_t(d.Next() % 270 + 30);
      ty = int16_t(d.Next() % 105 + 75);
    } else {
      x = int16_t(d.Next() % 250 + 80);
      y = int16_t(d.Next() % 145 + 55);
      tx = int16_t(d.Next() % 140 + 120);
      ty = int16_t(d.Next() % 105 + 75);
    }
    EXPECT_EQ(gBallX, x);
    EXPECT_EQ(gBallY, y);
    EXPECT_EQ(gBallTargetX, tx);
    EXPECT_EQ(gBallTargetY, ty);
    EXPECT_EQ(gRandomState, d.state) << "no other draw";
    if (c.wide) {
      EXPECT_EQ(c.left, gBallX < 80);
      EXPECT_EQ(!c.left, gBallX >= 310);
    }
  }
}

TEST_F(SavesTest, TheHintPhaseWorksTheShotOutOnceAndHoldsTheGlovesAtTheirStart) {
  Shoot(ShotType::FreeKick);
  SeedRandom(5);
  ArcadeFrame(14, 10, 10);
  int16_t difficulty = gSaveDifficulty;
  uint32_t state = gRandomState;
  EXPECT_GE(difficulty, 10);
  EXPECT_EQ(mw::StateAfter(5, 5), state) << "the difficulty's draw and four for the middle path";
  gGlovesX = 3;
  for (int frame = 0; frame < 100; ++frame) ArcadeFrame(14, 10, 10);
  EXPECT_EQ(gRandomState, state);
  EXPECT_EQ(gSaveDifficulty, difficulty);
  EXPECT_EQ(gSavePhase, 0) << "only a click starts the save";
  EXPECT_EQ(gGlovesX, 320);
  EXPECT_EQ(gGlovesY, 280);
}

// ---- The gloves -----------------------------------------------------------------------------------

TEST_F(SavesTest, TheGlovesTurnWithThePointerAsSeenFromTheirCentre) {
  const struct {
    int16_t x, y;
    float degrees;
  } cases[] = {
      {420, 290, 90.04f},   // right: acos(0)
      {320, 190, 179.9f},   // above: 6.28 - acos(-1), dx is not above 0
      {220, 290, 269.95f},  // left
      {320, 390, 360.0f},   // below: 6.28 - acos(1)
      {320, 290, 269.95f},  // on the centre: r taken as 1
      {420, 390, 45.02f},
  };
  for (const auto& c : cases) EXPECT_NEAR(GlovesAngle(c.x, c.y), c.degrees, 0.05f) << c.x << "," << c.y;
}

TEST_F(SavesTest, TheGlovesStepGrowsWithTheSumOfThreeSkills) {
  const struct {
    int16_t handling, reflexes, jumping;
    int16_t placing, flying;
  } cases[] = {{0, 0, 0, 1, 1}, {100, 100, 100, 5, 5}, {30, 30, 9, 1, 1}, {30, 30, 10, 2, 1},
               {50, 50, 49, 3, 2}, {50, 50, 50, 3, 3}};
  for (const auto& c : cases) {
    gCareer.handling = c.handling;
    gCareer.reflexes = c.reflexes;
    gCareer.jumping = c.jumping;
    gCareer.charisma = 100;  // no part of it
    int sum = c.handling + c.reflexes + c.jumping;
    EXPECT_EQ(GlovesStep(1), c.placing) << sum;
    EXPECT_EQ(GlovesStep(2), c.flying) << sum;
  }
}

// The gloves at the end of the 1.5 s and 250 ms into the flight, for frames of the given lengths
// (repeated), from the click's release at the stamp; the pointer far left, so that they never reach it.
struct GlovesRun {
  int16_t xAtFlight = 0, xLater = 0;
  uint32_t flightAfter = 0;  // ms from the release
};

TEST_F(SavesTest, TheGlovesMakeTheSameMovesAtAnyFrameRate) {
  const std::vector<std::vector<uint32_t>> frameRates = {{14}, {50}, {33}, {5, 50, 17, 14, 90, 3}};
  gCareer.handling = 50;
  gCareer.reflexes = 50;
  gCareer.jumping = 40;  // 140: 3 px a move while placing, 2 in the flight
  std::vector<GlovesRun> runs;
  for (const auto& frames : frameRates) {
    Shoot(ShotType::LongShot, 10);
    gPrefs.difficulty = 1;
    SeedRandom(77);
    ArcadeFrame(14, 0, 0);
    Click(0);
    ASSERT_EQ(gSavePhase, 1);
    uint32_t release = mw::gNow;
    EXPECT_EQ(gPhaseTimer, release);
    GlovesRun run;
    for (size_t i = 0; gSavePhase == 1; ++i) {
      ArcadeFrame(frames[i % frames.size()], -30000, 280);
      ASSERT_LT(i, 2000u);
    }
    run.xAtFlight = gGlovesX;
    run.flightAfter = mw::gNow - release;
    // On to 1750 ms after the release, the last frame ending there.
    while (mw::gNow - release < 1750) {
      uint32_t left = 1750 - (mw::gNow - release);
      ArcadeFrame(left < 14 ? left : 14, -30000, 280);
    }
    ASSERT_EQ(gSavePhase, 2) << "still in flight";
    run.xLater = gGlovesX;
    EXPECT_EQ(gGlovesY, 280);
    runs.push_back(run);
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE("frames of " + std::to_string(frameRates[i][0]) + " ms");
    // 1500 / 14: 107 moves of 3 px; then 18 moves of 2 px by 1750 ms.
    EXPECT_EQ(runs[i].xAtFlight, 320 - 107 * 3);
    EXPECT_EQ(runs[i].xLater, 320 - 107 * 3 - 18 * 2);
    EXPECT_GT(runs[i].flightAfter, 1500u);
    EXPECT_LE(runs[i].flightAfter, 1500u + 90u) << "the flight starts in the first frame after the 1.5 s";
  }
}

TEST_F(SavesTest, AWaitBehindAnotherWindowNeitherMovesTheGlovesNorEndsTheirTime) {
  Shoot(ShotType::LongShot, 10);
  ArcadeFrame(14, 0, 0);
  Click(0);
  for (int frame = 0; frame < 50; ++frame) ArcadeFrame(14, -30000, 280);  // 700 ms: 50 moves of 1 px
  EXPECT_EQ(gGlovesX, 270);
  mw::gWaited = 5000;
  ArcadeFrame(5014, -30000, 280);
  EXPECT_EQ(gSavePhase, 1);
  EXPECT_EQ(gGlovesX, 269) << "one move for the frame's 14 ms of play";
  for (int frame = 0; frame < 56; ++frame) ArcadeFrame(14, -30000, 280);
  EXPECT_EQ(gSavePhase, 1) << "1498 ms of play";
  ArcadeFrame(14, -30000, 280);
  EXPECT_EQ(gSavePhase, 2);
  EXPECT_EQ(gGlovesX, 320 - 107);
}

// ---- The flight and after it ----------------------------------------------------------------------

TEST_F(SavesTest, TheFlightAndTheAfterFlightLastTheirSteps) {
  const struct {
    const char* what;
    Difficulty difficulty;
    ShotType type;
    int16_t skill;  // the Save Difficulty follows from it and the draw
    std::vector<Want> draws;
    int flightSteps;
    int16_t landedAt;  // the flight counter at the end of the flight
    bool caught;       // the gloves put on the ball's way
  } cases[] = {
      {"Easy, free kick at 50 or below", Difficulty::Easy, ShotType::FreeKick, 0, {{49, 20, 20}}, 36, 4, true},
      {"Easy, long shot at 50 or below", Difficulty::Easy, ShotType::LongShot, 0, {{49, 20, 20}}, 46, 4, false},
      {"Easy, counterattack above 50", Difficulty::Easy, ShotType::Counterattack, 20, {{49, 45, 45}}, 24, -18, true},
      {"Medium, long shot at 50 or below", Difficulty::Medium, ShotType::LongShot, 0, {{49, 20, 20}}, 23, 4, false},
      {"Medium, penalty", Difficulty::Medium, ShotType::Penalty, 0, {{49, 10, 10}}, 22, -46, true},
      {"Hard, penalty above 50", Difficulty::Hard, ShotType::Penalty, 20, {{49, 10, 10}}, 21, -64, false},
      {"a difficulty beyond Hard flies as Hard", Difficulty(5), ShotType::Penalty, 20, {{49, 10, 10}}, 21, -64, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t seed = mw::FindSeed(c.draws);
    ASSERT_NE(seed, 0u);
    gPrefs.difficulty = int16_t(c.difficulty);
    Shoot(c.type, c.skill);
    SeedRandom(seed);
    ArcadeFrame(14, 0, 0);
    Click(0);
    while (gSavePhase == 1) ArcadeFrame(60, 320, 280);
    // Frames of 60 ms: one ball step each. The pointer keeps the gloves on the ball or away from it.
    int steps = 0;
    while (gSavePhase == 2) {
      int16_t px = c.caught ? int16_t(gBallX + 115) : 0, py = c.caught ? int16_t(gBallY + 120) : 0;
      gGlovesX = px;  // the gloves are where the user put them
      gGlovesY = py;
      ArcadeFrame(60, px, py);
      ++steps;
      ASSERT_LT(steps, 200);
    }
    EXPECT_EQ(steps, c.flightSteps);
    EXPECT_EQ(gBallFlight, c.landedAt);
    EXPECT_EQ(gBallScale, 1.0f);
    EXPECT_EQ(gBallAlpha, 1.0f);
    ASSERT_EQ(gSavePhase, 3);
    EXPECT_EQ(gArcadeDistance < 28, c.caught);
    // After it: one step per 14 ms once 50 ms have passed, whatever the frames, until the counter
    // passes 50; the outcome in the frame after.
    int16_t distance = gArcadeDistance;
    uint32_t landed = mw::gNow;
    int afterSteps = 51 - c.landedAt;
    while (gSavePhase == 3) {
      ArcadeFrame(50, 0, 0);
      ASSERT_LT(mw::gNow - landed, 10000u);
    }
    EXPECT_EQ(gBallFlight, 51);
    EXPECT_EQ(gArcadeDistance, distance) << "frozen after the flight";
    uint32_t lastStep = 51 + 14 * uint32_t(afterSteps - 1);
    EXPECT_GE(mw::gNow - landed, lastStep);
    EXPECT_LE(mw::gNow - landed, lastStep + 100) << "the outcome within two frames of the last step";
    EXPECT_EQ(gSavePhase, 4);
    EXPECT_EQ(gAwayScore, c.caught ? 0 : 1);
    EXPECT_EQ(gCareer.seasons[0].saves, c.caught ? 1 : 0);
    gAwayScore = 0;
    gCareer.seasons[0].saves = 0;
  }
}

TEST_F(SavesTest, ABallStepWaitsMoreThan50LessAThirdOfTheSaveDifficulty) {
  const struct {
    int16_t difficulty;
    uint32_t wait;  // no step after this many ms, one a millisecond later
  } cases[] = {{99, 17}, {71, 27}, {51, 33}, {10, 47}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.difficulty);
    gSaveDifficulty = c.difficulty;
    PutBall(2, 30, 5.0f, 0.0f, 100, 100, 100, 100);  // on its target: a step draws nothing
    gGlovesTimer = mw::gNow;
    ArcadeFrame(c.wait, 0, 0);
    EXPECT_EQ(gBallFlight, 30);
    EXPECT_EQ(gBallScale, 5.0f);
    ArcadeFrame(1, 0, 0);
    EXPECT_LT(gBallFlight, 30);
    EXPECT_EQ(gPhaseTimer, mw::gNow);
  }
}

TEST_F(SavesTest, ACaughtBallBouncesBackAndAMissedOneFliesOn) {
  Shoot(ShotType::LongShot);
  PutBall(3, 49, 1.0f, 1.0f, 100, 150, 100, 160);
  gArcadeDistance = 10;
  gGlovesTimer = mw::gNow + 37;
  ArcadeFrame(50, 0, 0);
  EXPECT_EQ(gBallFlight, 49) << "no step before 50 ms";
  ArcadeFrame(15, 0, 0);  // 65 ms: two steps, then the counter stands above 50
  EXPECT_EQ(gBallFlight, 51);
  EXPECT_EQ(gBallX, 98) << "away from its target, which is not right of it";
  EXPECT_EQ(gBallY, 152) << "towards its target below";
  EXPECT_FLOAT_EQ(gBallScale, 1.04f);
  EXPECT_FLOAT_EQ(gBallAlpha, 0.96f);

  Shoot(ShotType::LongShot);
  PutBall(3, 40, 1.0f, 1.0f, 100, 199, 100, 160);
  gArcadeDistance = 28;
  gGlovesTimer = mw::gNow + 37;
  ArcadeFrame(51 + 14 * 4, 0, 0);
  EXPECT_EQ(gBallFlight, 45);
  EXPECT_EQ(gBallY, 200) << "it drops to the net's line and no further";
}

// The distance at the end of the flight decides, and the thump goes with it: the gloves' last move in
// the landing frame counts for both.
TEST_F(SavesTest, TheOutcomeAndTheThumpGoByOneDistanceAt27And28) {
  KSound::SetGlobalLevels(100, 100);
  auto thump = std::make_unique<KSound>();
  std::string file = std::string(VARNHOLM_PROGRAM_DIR) + "/snd/shotsave.ogg";
  ASSERT_TRUE(thump->ReadSampleFile(file.c_str(), 100, 0, 9));
  gSoundShotSave = thump.get();
  // The ball lands at (100, 100): the gloves meet it with their top-left at (215, 220).
  const struct {
    const char* what;
    int16_t glovesX, pointerX;  // the gloves' last move goes towards the pointer, one pixel
    int16_t distance;
  } cases[] = {
      {"27 is a save", 242, 242, 27},
      {"28 is a goal", 243, 243, 28},
      {"28 before the last move and 27 after it is a save", 243, 0, 27},
      {"27 before the last move and 28 after it is a goal", 242, 400, 28},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Shoot(ShotType::LongShot);
    gSaveDifficulty = 30;
    PutBall(2, 5, 1.1f, 0.95f, 100, 100, 100, 100);
    gGlovesX = c.glovesX;
    gGlovesY = 220;
    gArcadeDistance = int16_t(c.glovesX - 215);
    gGlovesTimer = mw::gNow + 50 - 14;  // one move in the landing frame
    int16_t voice = thump->CurrentVoice();
    ArcadeFrame(50, c.pointerX, 220);
    ASSERT_EQ(gSavePhase, 3) << "the flight ended";
    EXPECT_EQ(gArcadeDistance, c.distance);
    bool save = c.distance <= 27;
    EXPECT_EQ(thump->CurrentVoice() != voice, save) << "the thump";
    while (gSavePhase == 3) ArcadeFrame(14, 0, 0);
    EXPECT_EQ(gAwayScore, save ? 0 : 1);
    EXPECT_EQ(gPrestigeStep, save ? -1 : 2) << "band 1 of 30";
    gAwayScore = 0;
  }
  gSoundShotSave = nullptr;
}

// ---- Clicks and speed buttons during a save --------------------------------------------------------

TEST_F(SavesTest, ArcadeClicksAndSpeedButtonsDuringTheSave) {
  Shoot(ShotType::FreeKick);
  RunMatchClock();
  ASSERT_EQ(gSavePhase, 0);
  // In the hint phase every click starts the save, one on a speed button too: the speed stays.
  for (int16_t hovered : {int16_t(MatchSpeed::Paused), int16_t(MatchSpeed::Instant), int16_t(0)}) {
    SCOPED_TRACE("hovered " + std::to_string(hovered));
    gSavePhase = 0;
    mw::gNow += 14;
    Click(hovered);
    EXPECT_EQ(gSavePhase, 1);
    EXPECT_EQ(gPhaseTimer, mw::gNow);
    EXPECT_EQ(gMatchSpeed, int16_t(MatchSpeed::Slow));
    EXPECT_EQ(gPendingShot, int16_t(ShotType::FreeKick));
  }
  // While the gloves show, a speed button sets the speed and the save goes on; other clicks do nothing.
  Click(int16_t(MatchSpeed::Fast));
  EXPECT_EQ(gMatchSpeed, int16_t(MatchSpeed::Fast));
  Click(0);
  EXPECT_EQ(gSavePhase, 1);
  for (int frame = 0; frame < 1000 && gSavePhase < 4; ++frame) {
    mw::gNow += 14;
    RunMatchClock();
  }
  ASSERT_EQ(gSavePhase, 4);
  EXPECT_EQ(gSubScreen, 30) << "the clock stands during the save";
  // In the result phase every click belongs to the save: it ends it, and the clock goes on.
  Click(int16_t(MatchSpeed::Slow));
  EXPECT_EQ(gPendingShot, 0);
  EXPECT_EQ(gMatchSpeed, int16_t(MatchSpeed::Fast));
  mw::gNow += 14;
  RunMatchClock();
  EXPECT_EQ(gSubScreen, 31);
}

TEST_F(SavesTest, InstantDuringAnArcadeSaveSettlesTheSameShotAndBringsThePointerBack) {
  for (int16_t phase : {1, 2, 3}) {
    SCOPED_TRACE("phase " + std::to_string(phase));
    gCareer.seasons[0].saves = 0;
    gAwayScore = 0;
    Shoot(ShotType::Penalty);
    gMatchSpeed = int16_t(MatchSpeed::Slow);
    RunMatchClock();
    Click(0);
    for (int frame = 0; frame < 400 && gSavePhase < phase; ++frame) {
      mw::gNow += 14;
      RunMatchClock();
    }
    ASSERT_EQ(gSavePhase, phase);
    Click(int16_t(MatchSpeed::Instant));
    EXPECT_EQ(gMatchSpeed, int16_t(MatchSpeed::Instant));
    mw::gNow += 14;
    RunMatchClock();
    EXPECT_EQ(gPendingShot, 0);
    EXPECT_EQ(gSavePhase, 0) << "no gloves: the pointer is drawn again";
    EXPECT_EQ(gAwayScore + gCareer.seasons[0].saves, 1) << "settled once";
  }
}

// ---- The strategic save ---------------------------------------------------------------------------

TEST_F(SavesTest, TheStrategicDifficultyTakesTheKeepersSkillForTheKindOfShot) {
  gCareer.handling = 64;
  gCareer.reflexes = 32;
  gCareer.jumping = 96;
  const struct {
    ShotType type;
    int16_t skill;
    std::vector<Want> draws;
    int16_t difficulty;
  } cases[] = {
      {ShotType::Counterattack, 50, {{40, 10, 10}, {4, 2, 2}}, 60 - 64 / 8},  // Handling
      {ShotType::FreeKick, 50, {{40, 10, 10}, {4, 0, 0}}, 60 - 64 / 6},
      {ShotType::SideAttack, 50, {{40, 10, 10}, {4, 2, 2}}, 60 - 96 / 8},     // Jumping
      {ShotType::LongShot, 50, {{40, 10, 10}, {4, 3, 3}}, 60 - 96 / 9},
      {ShotType::CornerHeader, 50, {{40, 10, 10}, {4, 2, 2}}, 60 - 32 / 8},   // Reflexes, the heading
      {ShotType::Penalty, 50, {{40, 10, 10}, {4, 1, 1}}, 60 - 32 / 7},
      {ShotType::Penalty, 0, {{40, 0, 0}, {4, 0, 0}}, 20},                    // raised to 20
      {ShotType::LongShot, 99, {{40, 39, 39}, {4, 3, 3}}, 99},                // 138 - 10, clamped
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.type)) + " of skill " + std::to_string(c.skill));
    uint32_t seed = mw::FindSeed(c.draws);
    ASSERT_NE(seed, 0u);
    Shoot(c.type, c.skill);
    gPlayers[gShooter].shooting = c.type == ShotType::CornerHeader ? int16_t(0) : c.skill;
    gPrefs.arcadeSaves = 0;
    gHotspotCount = 6;
    SeedRandom(seed);
    RunMatchClock();
    EXPECT_EQ(gSaveDifficulty, c.difficulty);
    EXPECT_EQ(gRandomState, mw::StateAfter(seed, 2));
    EXPECT_EQ(gSavePhase, 1);
    EXPECT_EQ(gHotspotCount, 9) << "the styles join the hover";
  }
  gSaveDifficulty = 20;
  EXPECT_EQ(StyleSaveDifficulty(1), 10);
  EXPECT_EQ(StyleSaveDifficulty(2), 5);
  EXPECT_EQ(StyleSaveDifficulty(3), 5);
  gSaveDifficulty = 99;
  EXPECT_EQ(StyleSaveDifficulty(1), 89);
  EXPECT_EQ(StyleSaveDifficulty(2), 79);
  EXPECT_EQ(StyleSaveDifficulty(3), 69);
}

TEST_F(SavesTest, EachSavingStyleAgainstTheGameDifficulty) {
  const struct {
    const char* what;
    int16_t before, style;
    Difficulty difficulty;
    int r, v;  // the two draws: % 120 and % 8
    bool goal;
    int16_t played;
    const char* text;  // %s is the keeper
  } cases[] = {
      {"Medium: 30 needs r of 38", 40, 1, Difficulty::Medium, 37, 2, true, 30,
       "...he scores with a central shot! %s should have done better on that one!"},
      {"Medium: r 38 saves at 30", 40, 1, Difficulty::Medium, 38, 6, false, 30,
       "...he tries to beat %s with a normal shot but wasn't successful."},
      {"Easy: 30 needs r of 23", 50, 2, Difficulty::Easy, 23, 0, false, 30,
       "...tried to get past %s with a dribbling but wasn't successful."},
      {"Easy: r 22 scores at 30", 60, 3, Difficulty::Easy, 22, 7, true, 30,
       "...he scores with a normal shot! %s didn't impress me much."},
      {"Hard: 5 needs r of 28", 20, 3, Difficulty::Hard, 28, 3, false, 5,
       "...he makes a bad shot and %s has not problem stopping the ball!"},
      {"Hard: r 27 scores at 5", 20, 2, Difficulty::Hard, 27, 3, true, 5,
       "...he makes a bad shot but he scores anyway! Oh, what a mistake by %s!"},
      {"Easy: 7 is always saved", 27, 2, Difficulty::Easy, 0, 0, false, 7,
       "...he makes a bad shot and %s has not problem stopping the ball!"},
      {"exactly 50 keeps the line below", 70, 2, Difficulty::Medium, 0, 4, true, 50,
       "...he scores with a central shot! %s should have done better on that one!"},
      {"51 takes the next", 61, 1, Difficulty::Medium, 0, 5, true, 51,
       "...he scores with a great shot! %s had very few chances to stop it!"},
      {"exactly 75 saved", 95, 2, Difficulty::Medium, 119, 0, false, 75,
       "...he strikes a very accurate shot! But %s manage stop it with incredible reflexes! What a save!"},
      {"76 saved", 86, 1, Difficulty::Medium, 119, 7, false, 76,
       "...Oh fantastic save by %s! How he managed to stop that?!"},
      {"76 scored", 96, 2, Difficulty::Medium, 0, 1, true, 76,
       "...and he scores with a powerful and accurate shot! %s couldn't do anything, really!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    uint32_t seed = mw::FindSeed({{120, c.r, c.r}, {8, c.v, c.v}});
    ASSERT_NE(seed, 0u);
    Shoot(ShotType::FreeKick);
    gPrefs.arcadeSaves = 0;
    gPrefs.difficulty = int16_t(c.difficulty);
    gSaveDifficulty = c.before;
    gSavePhase = 1;
    gHotspotCount = 9;
    gAwayScore = 0;
    SeedRandom(seed);
    ResolveStrategicStyle(c.style);
    EXPECT_EQ(gRandomState, mw::StateAfter(seed, 2));
    EXPECT_EQ(gSaveDifficulty, c.played);
    EXPECT_EQ(gAwayScore, c.goal ? 1 : 0);
    EXPECT_EQ(gPrestigeStep > 0, c.goal);
    char text[160];
    std::snprintf(text, sizeof text, c.text, "Test Keeper");
    EXPECT_STREQ(gTextBuffer, text);
    EXPECT_EQ(gSavePhase, 2);
    EXPECT_EQ(gHotspotCount, 6);
  }
}

TEST_F(SavesTest, TheStyleUnderThePointerIsChosenByItsRow) {
  const struct {
    int16_t x, y, hovered;  // the hotspot the screen machine found, then the row rule
    int16_t style;          // 0: no choice
  } cases[] = {
      {188, 160, 0, 1}, {448, 217, 0, 1}, {300, 218, 0, 2}, {300, 275, 0, 2}, {300, 276, 0, 3}, {300, 328, 0, 3},
      {200, 331, 8, 3},  // below the box, on style 3's lit button
      {187, 200, 0, 0},  // left of the box
      {449, 300, 0, 0},
      {600, 60, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Shoot(ShotType::LongShot);
    gPrefs.arcadeSaves = 0;
    RunMatchClock();
    ASSERT_EQ(gSavePhase, 1);
    int16_t offered = gSaveDifficulty;
    gAwayScore = 0;
    gCareer.seasons[0].saves = 0;
    Click(c.hovered, c.x, c.y);
    if (c.style == 0) {
      EXPECT_EQ(gSavePhase, 1);
      EXPECT_EQ(gMatchSpeed, int16_t(MatchSpeed::Slow));
      continue;
    }
    EXPECT_EQ(gSavePhase, 2);
    EXPECT_EQ(gSaveDifficulty, offered - 10 * c.style < 5 ? 5 : offered - 10 * c.style);
    EXPECT_EQ(gAwayScore + gCareer.seasons[0].saves, 1);
    // The result panel's click ends the save; the clock goes on.
    Click(0);
    EXPECT_EQ(gPendingShot, 0);
    mw::gNow += 621;
    RunMatchClock();
    EXPECT_EQ(gSubScreen, 31);
    gSubScreen = 30;
  }
}

TEST_F(SavesTest, InstantDuringTheStyleChoiceSettlesTheShotAndTakesTheStylesOutOfTheHover) {
  Shoot(ShotType::SideAttack);
  gPrefs.arcadeSaves = 0;
  RunMatchClock();
  ASSERT_EQ(gHotspotCount, 9);
  Click(int16_t(MatchSpeed::Instant), 453, 463);
  EXPECT_EQ(gSavePhase, 1);
  mw::gNow += 14;
  RunMatchClock();
  EXPECT_EQ(gPendingShot, 0);
  EXPECT_EQ(gSavePhase, 0);
  EXPECT_EQ(gHotspotCount, 6);
  EXPECT_STRNE(std::strstr(gTextBuffer, "Prestige Points"), nullptr) << gTextBuffer;
}

}  // namespace

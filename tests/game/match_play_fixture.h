// match_play_fixture.h: whole matches in process on the generated world: a window with the game's
// fonts and pictures, a test clock for the match, a new career in a first-division team, the match
// screen's own frames from the entry to full time, and the shot at the user's goal for the saves.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/input_driver.h"
#include "tests/game/match_world.h"
#include "tests/game/screens_fixture.h"
#include "tests/game/world_files.h"


namespace match_play_fixture {

namespace mw = match_world;
namespace fs = std::filesystem;

inline uint32_t FixedSeedClock() { return 777; }

using screens_fixture::ProgramFile;

// The world tables, to play several matches from the same start.
struct WorldSnapshot {
  CareerRecord career;
  std::vector<PlayerRecord> players{kPlayerCount};
  std::vector<TeamRecord> teams{kTeamSlots};
  std::vector<LeagueRecord> leagues{kLeagueCount};
  int16_t leagueDay, seasonIndex;
  void Take() {
    career = gCareer;
    std::memcpy(players.data(), gPlayers, sizeof gPlayers);
    std::memcpy(teams.data(), gTeams, sizeof gTeams);
    std::memcpy(leagues.data(), gLeagues, sizeof gLeagues);
    leagueDay = gLeagueDay;
    seasonIndex = gSeasonIndex;
  }
  void Restore() const {
    gCareer = career;
    std::memcpy(gPlayers, players.data(), sizeof gPlayers);
    std::memcpy(gTeams, teams.data(), sizeof gTeams);
    std::memcpy(gLeagues, leagues.data(), sizeof gLeagues);
    gLeagueDay = leagueDay;
    gSeasonIndex = seasonIndex;
  }
  bool Same() const {
    return std::memcmp(&career, &gCareer, sizeof gCareer) == 0 &&
           std::memcmp(players.data(), gPlayers, sizeof gPlayers) == 0 &&
           std::memcmp(teams.data(), gTeams, sizeof gTeams) == 0 &&
           std::memcmp(leagues.data(), gLeagues, sizeof gLeagues) == 0 && leagueDay == gLeagueDay;
  }
};

// What one match showed and left.
struct Played {
  int16_t home = 0, away = 0, homeScore = 0, awayScore = 0, userSide = 0;
  std::vector<std::string> commentary;  // every line the screen showed, in order
  std::vector<int16_t> minutes;         // the minute of each of those lines
};

class MatchPlay : public screens_fixture::GameWindowSuite {
 protected:
  static void SetUpTestSuite() {
    GameWindowSuite::SetUpTestSuite();
    screens_fixture::CreateProgramFonts();
    std::string data = std::string(VARNHOLM_PROGRAM_DIR) + "/data";
    loaded = fs::exists(data + "/teams.ini") && LoadTeamsAndNamePoolsFrom(data.c_str());
    SetRandomClockForTests(FixedSeedClock);
  }
  static void TearDownTestSuite() {
    SetRandomClockForTests(nullptr);
    screens_fixture::DeleteProgramFonts();
    GameWindowSuite::TearDownTestSuite();
  }
  void SetUp() override {
    ASSERT_TRUE(loaded) << "the generated data files are needed";
    Sys_SetAlertRecorderForTests(world_files::RecordAlert);
    SetMatchClockForTests(mw::TestClock, mw::TakeTestWait);
    SetPreferenceDefaults();
    gPrefs.arcadeSaves = 1;
    gPopupId = 0;
    mw::gNow = 500000;
  }
  void TearDown() override {
    SetMatchClockForTests(nullptr, nullptr);
    Sys_SetAlertRecorderForTests(nullptr);
  }

  // A new career in the k-th weakest first-division team of GERMANY, as the new-career pages make it.
  static void StartCareer(uint32_t seed, int k = 2) {
    SeedRandom(seed);
    StartNewCareer();
    std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Tom Keeper");
    gCareer.handling = 60;
    gCareer.reflexes = 60;
    gCareer.jumping = 45;
    gCareer.charisma = 0;
    gCareer.leagueIndex = 0;
    SortNationTeamsByFame(0);
    gCareer.teamId = gSortedList[k];
    PutUserKeeperIntoTeam();
    ComputeWorldRanking();
  }

  // The match's pictures from the built program's folder, into their slots before the entry.
  static void LoadMatchPictures() {
    LoadPictureIntoSlot(6, ProgramFile("gfx/match.jpg").c_str(), 0);
    LoadPictureIntoSlot(7, ProgramFile("gfx/gloves.png").c_str(), 0);
    LoadPictureIntoSlot(8, ProgramFile("gfx/ball.png").c_str(), 100);
    LoadPictureIntoSlot(9, ProgramFile("gfx/tv.jpg").c_str(), 0);
  }

  static void EnterMatch() {
    FreePictureSlot(9);
    LoadMatchPictures();
    gCurrentScreen = int16_t(ScreenId::Match);
    EnterScreen();
  }

  // A click on a match button, as the screen's logic sees it.
  static void ClickButton(int16_t id) { input_driver::Click(UpdateMatchScreenOnInput, id); }

  // One frame of the match screen drawn into the back buffer.
  static void Frame(uint32_t stepMs) {
    mw::gNow += stepMs;
    KGraphic::ResetView();
    KGraphic::ApplyViewTransform(0, 0, 0, 1.0f, 1);
    DrawCurrentScreen();
  }

  // The back buffer as a PNG in the test's scratch folder, to look at.
  static void Shot(const std::string& name) {
    const std::string path = std::string(VARNHOLM_TEST_TMP) + "/" + name + ".png";
    KGraphic::WriteScreenImage(path.c_str(), KShotFormat::Png, 640, 480);
  }

  // From the entry to full time at Instant speed, frames stepMs apart; the continue button is left
  // to the caller.
  static Played PlayToFullTime(uint32_t stepMs) {
    Played played;
    EnterMatch();
    played.home = gHomeTeam;
    played.away = gAwayTeam;
    played.userSide = UserMatchSide();
    Frame(stepMs);
    ClickButton(int16_t(MatchSpeed::Instant));
    std::string last = gTextBuffer;
    for (int frame = 0; frame < 200000 && gMatchHalf != int16_t(MatchHalf::FullTime); ++frame) {
      if (gMatchSpeed == int16_t(MatchSpeed::Stopped)) ClickButton(int16_t(MatchSpeed::Instant));  // half time
      Frame(stepMs);
      if (last != gTextBuffer) {
        last = gTextBuffer;
        played.commentary.push_back(last);
        played.minutes.push_back(gSubScreen);
      }
    }
    Frame(stepMs);
    played.homeScore = gHomeScore;
    played.awayScore = gAwayScore;
    return played;
  }

  // The result panel of a save shown for a frame, then the click that ends the save.
  static void ShowResultAndClose() {
    gBlinkOn = 1;
    gBlinkTimer = mw::gNow;
    Frame(14);
    ClickButton(0);
    EXPECT_EQ(gPendingShot, 0);
  }

  static void Continue() {
    ClickButton(1);
    mw::gNow += 14;
  }

  static inline bool loaded = false;
};

// A shot of the opponent's forward at the user's goal, as the minute events leave it, at slow speed.
inline void ShootAtUser(ShotType type) {
  int16_t side = int16_t(1 - UserMatchSide());
  gShooter = gLineups[side][9].player;
  gShooterSide = side;
  gPendingShot = int16_t(type);
  gSavePhase = 0;
  gSaveDifficulty = 0;
  gArcadeDistance = 0;
  gMatchSpeed = int16_t(MatchSpeed::Slow);
  gSubScreen = 20;
}

}  // namespace match_play_fixture

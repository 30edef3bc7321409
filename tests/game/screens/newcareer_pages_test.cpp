// newcareer_pages_test.cpp: the logic of the new-career pages: held skill buttons and their repeat,
// the skills' bounds, faces, reset and continue, the nation and team choice, and the keeper's place in
// his team at the start.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/world_files.h"

namespace {

class NewCareerPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gCurrentScreen = int16_t(ScreenId::NewCareer);
    gSubScreen = 1;
    gHotspotCount = 17;
    gCareer = CareerRecord{};
    gCareer.leagueIndex = -1;
    gFreeSkillPoints = 30;
    gPhaseTimer = 0;
    gRepeatDelay = 300;
    gMatchSpeed = 0;
    gLeftClick = 0;
    gHoveredHotspot = 0;
    gQuitRequested = 0;
    now_ = 100000;
  }

  // One frame with the button held (or not) over a hotspot; the clock moves on by stepMs first.
  void Frame(int16_t hotspot, bool held = true, uint32_t stepMs = 1) {
    now_ += stepMs;
    gHoveredHotspot = hotspot;
    gLeftClick = held ? 1 : 0;
    UpdateNewCareerScreenAt(now_);
  }
  // Holds the button over a hotspot for ms milliseconds, one frame per millisecond; returns the clock
  // times of the steps that changed value().
  template <typename Value>
  std::vector<uint32_t> Hold(int16_t hotspot, uint32_t ms, Value value) {
    std::vector<uint32_t> steps;
    for (uint32_t i = 0; i < ms; ++i) {
      int before = value();
      Frame(hotspot);
      if (value() != before) steps.push_back(now_);
    }
    return steps;
  }

  uint32_t now_ = 0;
};

TEST_F(NewCareerPagesTest, HeldPlusStepsAtOnceThenFasterDownToEvery100Ms) {
  std::vector<uint32_t> steps = Hold(5, 3000, [] { return gCareer.handling; });
  // 21 steps take Handling from 0 to 105; the test lets 100 go one step further.
  ASSERT_EQ(steps.size(), 21u);
  EXPECT_EQ(gCareer.handling, 105);
  EXPECT_EQ(gFreeSkillPoints, 9);
  EXPECT_EQ(steps[0], 100001u) << "the first step comes at once";
  const uint32_t gaps[] = {276, 251, 226, 201, 176, 151, 126, 101, 101, 101};
  for (size_t i = 0; i < std::size(gaps); ++i) EXPECT_EQ(steps[i + 1] - steps[i], gaps[i]) << "gap " << i;

  // Releasing restores the first wait; a press that comes less than 300 ms after the last step
  // waits until more than 300 ms lie behind it.
  Frame(0, false);
  EXPECT_EQ(gRepeatDelay, 300);
  ASSERT_LT(now_ - steps.back(), 300u);
  std::vector<uint32_t> again = Hold(6, 400, [] { return gCareer.reflexes; });
  ASSERT_FALSE(again.empty());
  EXPECT_EQ(again[0], steps.back() + 301);
}

TEST_F(NewCareerPagesTest, SkillBoundsByCase) {
  struct Case {
    const char* what;
    int16_t hotspot;
    int16_t skill, free;
    int16_t skillAfter, freeAfter;
  } cases[] = {
      {"minus from 5 gives 0", 1, 5, 10, 0, 11},
      {"minus at 0 does nothing", 1, 0, 10, 0, 10},
      {"plus from 100 gives 105", 5, 100, 1, 105, 0},
      {"plus at 105 does nothing", 5, 105, 5, 105, 5},
      {"plus without free points does nothing", 5, 50, 0, 50, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int16_t* skills[] = {&gCareer.handling, &gCareer.reflexes, &gCareer.jumping, &gCareer.charisma};
    for (int k = 0; k < 4; ++k) {
      int16_t* skill = skills[k];
      gCareer.handling = gCareer.reflexes = gCareer.jumping = gCareer.charisma = 0;
      *skill = c.skill;
      gFreeSkillPoints = c.free;
      Frame(int16_t(c.hotspot + k), true, 1000);
      EXPECT_EQ(*skill, c.skillAfter) << "skill " << k;
      EXPECT_EQ(gFreeSkillPoints, c.freeAfter) << "skill " << k;
      Frame(0, false);
    }
  }
  // Each button moves only its own skill: Handling, Reflexes, Jumping, Charisma.
  gCareer.handling = gCareer.reflexes = gCareer.jumping = gCareer.charisma = 0;
  gFreeSkillPoints = 30;
  for (int16_t id = 5; id <= 8; ++id) Frame(id, true, 1000);
  Frame(7, true, 1000);
  EXPECT_EQ(gCareer.handling, 5);
  EXPECT_EQ(gCareer.reflexes, 5);
  EXPECT_EQ(gCareer.jumping, 10);
  EXPECT_EQ(gCareer.charisma, 5);
}

TEST_F(NewCareerPagesTest, FacesHelpAndReset) {
  Frame(13, true, 1000);
  EXPECT_EQ(gCareer.face, 9) << "previous from 0 wraps to 9";
  Frame(14, true, 1000);
  EXPECT_EQ(gCareer.face, 0) << "next from 9 wraps to 0";
  Frame(14, true, 1000);
  EXPECT_EQ(gCareer.face, 1);

  for (int16_t id = 9; id <= 12; ++id) {
    Frame(id, true, 1);  // no wait: help shows on the frame of the press
    EXPECT_EQ(gMatchSpeed, id - 8);
  }

  gCareer.handling = 50;
  gCareer.charisma = 25;
  gFreeSkillPoints = 15;
  gCareer.face = 4;
  Frame(15);
  EXPECT_EQ(gCareer.face, 0);
  EXPECT_EQ(gCareer.handling, 0);
  EXPECT_EQ(gCareer.charisma, 0);
  EXPECT_EQ(gFreeSkillPoints, 30);
}

TEST_F(NewCareerPagesTest, ContinueOnlyWithoutFreePoints) {
  gFreeSkillPoints = 5;
  Frame(16);
  EXPECT_EQ(gSubScreen, 1);
  EXPECT_EQ(gHotspotCount, 17);

  gFreeSkillPoints = 0;
  gTextCursor = 7;  // left by an earlier career's typing
  gHotspots[7].enabled = gHotspots[8].enabled = 1;
  gHotspots[7].highlight = gHotspots[8].highlight = 1;
  Frame(16);
  EXPECT_EQ(gSubScreen, 2);
  EXPECT_EQ(gHotspotCount, 10);
  EXPECT_EQ(gTextCursor, 0) << "the name field starts fresh";
  // Flags of nations 1..6 in two columns, 52 pixels apart; BRAZIL and USA never hoverable.
  const int16_t flagX[] = {290, 290, 290, 350, 350, 350};
  const int16_t flagY[] = {165, 217, 269, 165, 217, 269};
  for (int16_t id = 1; id <= 6; ++id) {
    const Hotspot& h = gHotspots[id];
    EXPECT_EQ(h.srcX, 43 * (id - 1));
    EXPECT_EQ(h.srcY, 767);
    EXPECT_EQ(h.width, 43);
    EXPECT_EQ(h.height, 30);
    EXPECT_EQ(h.x, flagX[id - 1]);
    EXPECT_EQ(h.y, flagY[id - 1]);
    EXPECT_EQ(h.enabled, 1);
    EXPECT_EQ(h.highlight, 1);
    EXPECT_EQ(h.slot, 2);
  }
  for (int16_t id : {7, 8}) {
    EXPECT_LT(gHotspots[id].enabled, 0);
    EXPECT_NE(gHotspots[id].highlight, 1);
  }
  EXPECT_EQ(gHotspots[9].x, 271);
  EXPECT_EQ(gHotspots[9].y, 340);
  EXPECT_EQ(gHotspots[9].width, 139);
  EXPECT_EQ(gHotspots[9].enabled, 1);
}

// A small world: nation 1 has five first-division teams and one in the second, nation 2 has five,
// nation 3 (a damaged teams file) only two.
class NationalityPageTest : public NewCareerPagesTest {
 protected:
  void SetUp() override {
    NewCareerPagesTest::SetUp();
    gSubScreen = 2;
    gHotspotCount = 10;
    std::memset(gTeams, 0, sizeof gTeams);
    const struct {
      int16_t fame, nation, division;
    } teams[] = {{50, 1, 1}, {30, 1, 1}, {70, 1, 1}, {30, 1, 1}, {40, 1, 1}, {10, 1, 2},
                 {60, 2, 1}, {20, 2, 1}, {35, 2, 1}, {45, 2, 1}, {55, 2, 1}, {25, 3, 1}, {15, 3, 1}};
    for (int16_t id = 1; id <= 13; ++id) {
      gTeams[id].fame = teams[id - 1].fame;
      gTeams[id].nation = teams[id - 1].nation;
      gTeams[id].division = teams[id - 1].division;
      gTeams[id].squadFlag = 2;
    }
    gTeamCount = 14;
    gMouseX = 0;  // away from the team list
    gMouseY = 0;
  }
  void Point(int16_t x, int16_t y, bool held) {
    gMouseX = x;
    gMouseY = y;
    Frame(0, held);
  }
};

TEST_F(NationalityPageTest, TeamListRowsAndTheirEdges) {
  Point(500, 250, true);
  EXPECT_EQ(gCareer.teamId, 0) << "no nation chosen: the list is empty";

  Frame(1);
  EXPECT_EQ(gCareer.leagueIndex, 0);
  // Weakest first: 4 and 2 (fame 30, the higher id first), 5, 1, 3; team 6 plays in division 2.
  const struct {
    int16_t x, y, team;
  } rows[] = {
      {414, 187, 4}, {607, 216, 4}, {500, 217, 2}, {500, 250, 5}, {500, 275, 1}, {500, 316, 3},
      {500, 317, 0}, {500, 320, 0}, {413, 250, 0}, {608, 250, 0}, {500, 186, 0},
  };
  for (const auto& r : rows) {
    gCareer.teamId = 0;
    Point(r.x, r.y, true);
    EXPECT_EQ(gCareer.teamId, r.team) << r.x << "," << r.y;
  }
  // Hovering alone selects but does not choose.
  gCareer.teamId = 0;
  Point(500, 250, false);
  EXPECT_EQ(gSelection, 5);
  EXPECT_EQ(gCareer.teamId, 0);
}

TEST_F(NationalityPageTest, ANationWithFewerThanFiveTeamsOffersOnlyThose) {
  // The shared list still holds what the world ranking left in it: player ids.
  for (int r = 0; r < 5; ++r) gSortedList[r] = int16_t(5000 + r);
  Frame(3);
  ASSERT_EQ(gCareer.leagueIndex, 2);
  const struct {
    int16_t y, team;
  } rows[] = {{200, 13}, {225, 12}, {250, 0}, {275, 0}, {300, 0}};
  for (const auto& r : rows) {
    gCareer.teamId = 0;
    gSelection = -1;
    Point(500, r.y, true);
    EXPECT_EQ(gCareer.teamId, r.team) << "row at " << r.y;
    EXPECT_EQ(gSelection, r.team ? r.team : -1) << "row at " << r.y;
  }
  // The start button takes only a team the list offers: neither a player id nor another nation's team.
  gMouseX = 0;
  gMouseY = 0;
  for (int16_t wrong : {int16_t(5002), int16_t(3), int16_t(6)}) {
    gCareer.teamId = wrong;
    Frame(9);
    EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::NewCareer)) << wrong;
  }
}

TEST_F(NationalityPageTest, AnotherNationClearsTheChosenTeam) {
  Frame(1);
  Point(500, 200, true);
  ASSERT_EQ(gCareer.teamId, 4);
  Frame(1);  // the same nation again keeps the team
  EXPECT_EQ(gCareer.teamId, 4);
  Frame(2);
  EXPECT_EQ(gCareer.leagueIndex, 1);
  EXPECT_EQ(gCareer.teamId, 0) << "a team of nation 1 must not start a career in nation 2";
  EXPECT_EQ(gSortedList[0], 8);

  // The start button does nothing without a team.
  gMouseX = 0;
  gMouseY = 0;
  Frame(9);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::NewCareer));
  EXPECT_EQ(gSubScreen, 2);
}

TEST(NewCareerStart, UserKeeperTakesTheFirstKeepersPlace) {
  TeamRecord& team = gTeams[7];
  const int16_t squad[3] = {101, 102, 103};
  for (int i = 0; i < 3; ++i) {
    team.squad[i] = squad[i];
    gPlayers[squad[i]].teamId = 7;
    gPlayers[squad[i]].shirt = int16_t(i == 0 ? 1 : i == 1 ? 12 : 22);
    gPlayers[squad[i]].status = i == 0 ? LineupStatus::Playing : LineupStatus::Bench;
  }
  gPlayers[0].status = LineupStatus::NotInSquad;
  gPlayers[0].shirt = 0;
  gCareer.teamId = 7;
  PutUserKeeperIntoTeam();
  EXPECT_EQ(team.squad[0], 0);
  EXPECT_EQ(gPlayers[0].shirt, 1);
  EXPECT_EQ(gPlayers[0].status, LineupStatus::Playing);
  EXPECT_EQ(gPlayers[102].status, LineupStatus::Bench);
  EXPECT_EQ(gPlayers[103].status, LineupStatus::NotInSquad);
  // The replaced keeper keeps his team, shirt and status, outside the squad list.
  EXPECT_EQ(gPlayers[101].teamId, 7);
  EXPECT_EQ(gPlayers[101].shirt, 1);
  EXPECT_EQ(gPlayers[101].status, LineupStatus::Playing);
}

// The title menu and a whole new career over a generated world of the standard teams.
class TitleMenuWorldTest : public NewCareerPagesTest {
 protected:
  static void SetUpTestSuite() {
    std::string folder = std::string(VARNHOLM_TEST_TMP) + "/world";
    std::filesystem::create_directories(folder);
    world_files::WriteWorld(folder, 3);
    loaded_ = LoadTeamsAndNamePoolsFrom(folder.c_str());
  }
  void SetUp() override {
    ASSERT_TRUE(loaded_);
    NewCareerPagesTest::SetUp();
    gSubScreen = 0;
    gHotspotCount = 4;
    gPreviousScreen = 1;
    gMouseX = 0;  // away from every list
    gMouseY = 0;
    // What an earlier career left behind.
    std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Old Keeper");
    gCareer.leagueIndex = 3;
    gCareer.teamId = 70;
    gCareer.handling = 55;
    gFreeSkillPoints = 0;
  }
  static void ExpectFreshCareer() {
    EXPECT_STREQ(gCareer.name, "Goalkeeper Name");
    EXPECT_EQ(gCareer.leagueIndex, -1);
    EXPECT_EQ(gCareer.teamId, 0);
    EXPECT_EQ(gCareer.handling, 0);
    EXPECT_EQ(gFreeSkillPoints, 30);
    EXPECT_TRUE(gTeams[1].squad[0] > 0 && gTeams[1].squad[0] < kPlayerCount) << "no squads generated";
  }
  static bool loaded_;
};
bool TitleMenuWorldTest::loaded_ = false;

TEST_F(TitleMenuWorldTest, NewCareerBuildsTheWorldAndOpensTheSkillPage) {
  Frame(1);
  EXPECT_EQ(gSubScreen, 1);
  EXPECT_EQ(gHotspotCount, 17);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::NewCareer));
  ExpectFreshCareer();
}

TEST_F(TitleMenuWorldTest, ContinueGameBuildsAFreshWorldAndOpensTheSlots) {
  Frame(2);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Options));
  EXPECT_EQ(gPreviousScreen, int16_t(ScreenId::NewCareer)) << "back from the slots leads to the title menu";
  EXPECT_EQ(gHotspotCount, 15);
  EXPECT_EQ(gSelection, -1);
  EXPECT_EQ(gSubScreen, 0);
  ExpectFreshCareer();
}

// New career, skills, face, nation, team, start: the keeper stands in the chosen team of the chosen
// nation, and the main screen is current.
TEST_F(TitleMenuWorldTest, AWholeNewCareerStartsInTheChosenTeam) {
  Frame(1);
  ASSERT_EQ(gSubScreen, 1);
  for (int i = 0; i < 6; ++i) Frame(5, true, 1000);   // Handling 30
  for (int i = 0; i < 24; ++i) Frame(6, true, 1000);  // Reflexes: 21 steps to 105, then no more
  EXPECT_EQ(gCareer.handling, 30);
  EXPECT_EQ(gCareer.reflexes, 105) << "the last step from 100 goes to 105, then the button stops";
  EXPECT_EQ(gFreeSkillPoints, 3);
  for (int i = 0; i < 3; ++i) Frame(8, true, 1000);
  Frame(14, true, 1000);
  Frame(14, true, 1000);
  Frame(16);
  ASSERT_EQ(gSubScreen, 2);
  EXPECT_EQ(gCareer.face, 2);

  Frame(9);  // start without a team: nothing
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::NewCareer));
  Frame(3);  // FRANCE
  ASSERT_EQ(gCareer.leagueIndex, 2);
  gMouseX = 500;
  gMouseY = 225;  // the second row
  Frame(0);
  int16_t team = gCareer.teamId;
  ASSERT_GT(team, 0);
  EXPECT_EQ(team, gSortedList[1]);
  EXPECT_EQ(gTeams[team].nation, 3);
  EXPECT_NE(gTeams[team].division, 2);
  // The rows run from the weakest up.
  for (int r = 0; r < 4; ++r) EXPECT_LE(gTeams[gSortedList[r]].fame, gTeams[gSortedList[r + 1]].fame);

  gMouseX = 0;
  gMouseY = 0;
  int16_t replaced = gTeams[team].squad[0];
  Frame(9);
  EXPECT_EQ(gCurrentScreen, int16_t(ScreenId::Main));
  EXPECT_EQ(gTeams[team].squad[0], 0);
  EXPECT_EQ(gPlayers[0].shirt, 1);
  EXPECT_EQ(gPlayers[0].status, LineupStatus::Playing);
  EXPECT_EQ(gPlayers[gTeams[team].squad[1]].status, LineupStatus::Bench);
  EXPECT_EQ(gPlayers[gTeams[team].squad[2]].status, LineupStatus::NotInSquad);
  EXPECT_EQ(gPlayers[replaced].teamId, team);
}

// F4 runs the title menu's entry again, but on the skill and nationality pages it would load the
// title menu's buttons under the page and leave the player no way on: there it does nothing. The same
// sub-screen numbers on other screens are no page of a new career.
TEST(NewCareerF4, RunsTheEntryAgainOnlyOnTheTitleMenu) {
  const struct {
    ScreenId screen;
    int16_t subScreen;
    bool entersAgain;
  } cases[] = {
      {ScreenId::NewCareer, 0, true},  {ScreenId::NewCareer, 1, false}, {ScreenId::NewCareer, 2, false},
      {ScreenId::Main, 1, true},       {ScreenId::Options, 2, true},
  };
  for (const auto& c : cases) {
    gCurrentScreen = int16_t(c.screen);
    gSubScreen = c.subScreen;
    EXPECT_EQ(F4EntersTheScreenAgain(), c.entersAgain) << "screen " << int(c.screen) << ", page " << c.subScreen;
  }
}

TEST(TitleMenu, QuitRaisesTheQuitFlag) {
  gCurrentScreen = int16_t(ScreenId::NewCareer);
  gSubScreen = 0;
  gQuitRequested = 0;
  gLeftClick = 1;
  gHoveredHotspot = 3;
  UpdateNewCareerScreenAt(1);
  EXPECT_EQ(gQuitRequested, 1);
  gQuitRequested = 0;
  gLeftClick = 0;  // hovering without the button does nothing
  UpdateNewCareerScreenAt(2);
  EXPECT_EQ(gQuitRequested, 0);
}

}  // namespace

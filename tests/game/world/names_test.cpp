// names_test.cpp: reading the teams and name files, refusing data that would break the generation,
// drawing names from the pools and formatting them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "tests/game/world_files.h"

namespace {

namespace wf = world_files;

// Deletes whatever an earlier run or loop round left under this name before creating the folder
// again. The refusal tests reuse one name for every case, so without this a damaged file from one
// case would still be there for the next.
std::string FreshFolder(const std::string& name) {
  std::string folder = std::string(VARNHOLM_TEST_TMP) + "/" + name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Routes the loader's alerts into the list wf::Alerts() so a test can count and search them. The
// list is shared and outlives a test, so it is emptied before the recorder is installed; the
// recorder is taken out again afterwards so that later tests are not recorded.
class NamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wf::Alerts().clear();
    Sys_SetAlertRecorderForTests(wf::RecordAlert);
  }
  void TearDown() override { Sys_SetAlertRecorderForTests(nullptr); }
};

TEST_F(NamesTest, ReadsTeamsCountsAndPools) {
  std::string folder = FreshFolder("world");
  std::vector<wf::Team> teams = wf::StandardTeams();
  // The text has 30 characters, and the loaded name keeps 29 of them, so the final "s" is lost.
  teams[1].name = "A Name Of Exactly Thirty Chars";  // cut to 29
  teams[174].division = 1;                            // the team that never plays, in a first division
  wf::WriteTeams(folder, teams);
  // Each pool file is written with its full count, which makes the position of every entry in the
  // joined arrays predictable for the boundary table below.
  for (const NameFileInfo& f : kNameFiles) wf::WriteNames(folder, f.file, f.count);

  ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str()));
  EXPECT_TRUE(wf::Alerts().empty());
  EXPECT_EQ(gTeamCount, 174);
  EXPECT_STREQ(gTeams[1].name, "A Name Of Exactly Thirty Char");
  EXPECT_STREQ(gTeams[23].name, "Team 23");
  EXPECT_EQ(gTeams[23].fame, teams[23].fame);
  EXPECT_EQ(gTeams[23].nation, 2);
  EXPECT_EQ(gTeams[41].division, 2);
  EXPECT_EQ(gTeams[0].squadFlag, 0);
  for (int t = 1; t <= 174; ++t) EXPECT_EQ(gTeams[t].squadFlag, 2) << t;

  // Home-grown nationality codes by nation.
  const int16_t codes[9] = {0, 2, 7, 14, 10, 3, 12, 1, 34};
  // The nation number indexes the table directly, and entry 0 is only a filler because nations run
  // from 1 to 8. Nation 1 must give code 2, and nation 8 code 34.
  for (int t = 1; t <= 174; ++t) EXPECT_EQ(gTeams[t].nationality, codes[gTeams[t].nation]) << t;

  // 18 first-division teams a nation, 16 in the USA: team 174 is kept out of the count, so the season
  // length agrees with the schedule.
  for (int k = 0; k < 7; ++k) EXPECT_EQ(gLeagues[k].teamCount, 18) << k;
  EXPECT_EQ(gLeagues[7].teamCount, 16);

  // These totals are the sizes of all first-name and all surname files joined together, without
  // the reserved entry 0.
  EXPECT_EQ(gFirstNameCount, 387);
  EXPECT_EQ(gSurnameCount, 5621);
  struct Boundary {
    bool surname;
    int index;
    NamePool pool;
    const char* text;
  };
  // The pools lie one after another and the first real entry is index 1. With 19 Chinese first
  // names at 1 to 19, the first East name lands on 20. Italian name 169 at index 349 puts the
  // first Italian name at 181. A wrong count in any earlier pool shifts every later row. There are
  // no Chinese surnames, so the surnames open with the East pool.
  const Boundary boundaries[] = {
      {false, 1, NamePool::Chinese, "chinese-name1"},   {false, 19, NamePool::Chinese, "chinese-name19"},
      {false, 20, NamePool::East, "east-name1"},        {false, 82, NamePool::English, "english-name1"},
      {false, 139, NamePool::Holland, "holland-name1"}, {false, 349, NamePool::Italian, "italian-name169"},
      {false, 387, NamePool::Spanish, "spanish-name19"}, {true, 1, NamePool::East, "east-surname1"},
      {true, 88, NamePool::English, "english-surname1"},
      {true, 4956, NamePool::Japanese, "japanese-surname1"},
      {true, 5621, NamePool::Spanish, "spanish-surname637"},
  };
  for (const Boundary& b : boundaries) {
    const NameEntry& e = b.surname ? gSurnames[b.index] : gFirstNames[b.index];
    EXPECT_EQ(e.pool, b.pool) << b.index;
    EXPECT_STREQ(e.text, b.text) << b.index;
  }
  // Entry 0 belongs to no pool. The name draw can land on index 0, and this tag is what makes it
  // draw again.
  EXPECT_EQ(gFirstNames[0].pool, NamePool::None);
  EXPECT_EQ(gSurnames[0].pool, NamePool::None);
}

// Each case spoils one thing in an otherwise valid world. The loader must return false and raise
// exactly one alert that points to the culprit.
TEST_F(NamesTest, RefusesDataThatWouldStallTheGeneration) {
  struct Case {
    const char* what;
    // Receives both the folder and the team list: a case either damages a file on disk at once or
    // edits the list, which is written out afterwards.
    void (*spoil)(const std::string& folder, std::vector<wf::Team>& teams);
    // Text that the alert must contain. Depending on the case this is a file, a team number or the
    // name of a nation.
    const char* fileNamed;
  };
  const Case cases[] = {
      {"no teams file", [](const std::string& f, std::vector<wf::Team>&) {
         std::filesystem::remove(f + "/teams.ini");
       }, "data\\teams.ini"},
      {"skill-base team with Fame 1", [](const std::string&, std::vector<wf::Team>& t) { t[5].fame = 1; },
       "team 5"},
      {"skill-base team without Fame", [](const std::string&, std::vector<wf::Team>& t) { t[63].fame = 0; },
       "team 63"},
      {"first division of nation 9", [](const std::string&, std::vector<wf::Team>& t) { t[100].nation = 9; },
       "team 100"},
      {"26 first-division teams", [](const std::string&, std::vector<wf::Team>& t) {
         // All 40 teams from 134 to 173 move to nation 7. Ids 134 to 159 go to the first division,
         // which makes 26, and the other 14 to the second.
         for (int id = 134; id <= 173; ++id) t[id] = {"B", 50, 7, id < 160 ? 1 : 2};
       }, "BRAZIL"},
      {"21 first-division teams", [](const std::string&, std::vector<wf::Team>& t) {
         // Three more teams join the 18 already in the first division, giving 21, one above the
         // largest size accepted.
         for (int id = 19; id <= 21; ++id) t[id].division = 1;
       }, "GERMANY has 21"},
      {"an odd first division", [](const std::string&, std::vector<wf::Team>& t) { t[40].division = 2; },
       "SPAIN has 17"},
      {"empty german first names", [](const std::string& f, std::vector<wf::Team>&) {
         wf::WriteFile(f + "/german-name.ini", "");
       }, "data\\german-name.ini"},
      {"japanese surnames without N keys", [](const std::string& f, std::vector<wf::Team>&) {
         // The section and a key exist, but the key is not N, so the file has to count as one
         // without names.
         wf::WriteFile(f + "/japanese-surname.ini", "[1]\r\nName=x\r\n");
       }, "data\\japanese-surname.ini"},
  };
  for (const Case& c : cases) {
    std::string folder = FreshFolder("bad");
    wf::WriteWorld(folder, 5);
    std::vector<wf::Team> teams = wf::StandardTeams();
    c.spoil(folder, teams);
    // Writing unconditionally would put back the teams file that the first case has just removed,
    // and the loader would then find nothing wrong.
    if (std::filesystem::exists(folder + "/teams.ini")) wf::WriteTeams(folder, teams);
    wf::Alerts().clear();
    EXPECT_FALSE(LoadTeamsAndNamePoolsFrom(folder.c_str())) << c.what;
    // This has to be an ASSERT, because the next line reads the first alert and there must be one.
    ASSERT_EQ(wf::Alerts().size(), 1u) << c.what;
    EXPECT_NE(wf::Alerts()[0].find(c.fileNamed), std::string::npos) << c.what << ": " << wf::Alerts()[0];
  }

  // Names missing from some sections are read as empty names, as the game reads them: no refusal.
  // A first division of 20 teams is the largest accepted.
  std::string folder = FreshFolder("sparse");
  wf::WriteWorld(folder, 1);
  std::vector<wf::Team> twenty = wf::StandardTeams();
  // 18 plus 2 makes 20, which is even and exactly at the limit.
  twenty[19].division = twenty[20].division = 1;
  wf::WriteTeams(folder, twenty);
  wf::Alerts().clear();
  EXPECT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str()));
  EXPECT_TRUE(wf::Alerts().empty());
  // Index 88 is the first English surname, so 89 is the second, which this world of one name per
  // file lacks. The text is empty, yet the entry keeps its English tag and can still be drawn.
  EXPECT_STREQ(gSurnames[89].text, "");
  EXPECT_EQ(gSurnames[89].pool, NamePool::English);
}

TEST_F(NamesTest, RefusesTeamNumbersOutsideTheirFieldsRange) {
  // Each value is written into the standard teams file as it stands; the alert names the file, the
  // team, the key and the value as written, instead of the wrapped 16-bit number it used to become.
  struct Case {
    int team;
    const char* key;
    const char* value;
    // Part of the expected alert, or null when the value must be accepted.
    const char* alert;
  } cases[] = {
      {12, "Fame", "70000", "data\\teams.ini: team 12 (\"Team 12\") has Fame=70000.\n"
                            "Fame must be a whole number from 0 to 32767."},
      {3, "Nation", "4294967297", "data\\teams.ini: team 3 (\"Team 3\") has Nation=4294967297.\n"
                                  "Nation must be a whole number from 1 to 8."},
      {150, "Division", "65537", "data\\teams.ini: team 150 (\"Team 150\") has Division=65537.\n"
                                 "Division must be a whole number from 1 to 2."},
      {5, "Fame", "99999999999999999999", "has Fame=99999999999999999999."},  // the alert said -1
      {70, "Fame", "4294967295", "has Fame=4294967295."},                      // was read as -1
      {80, "Fame", "-3", "has Fame=-3."},
      {174, "Nation", "0", "team 174 (\"Team 174\") has Nation=0."},
      {40, "Nation", "x3", "has Nation=x3."},
      {41, "Division", "3", "has Division=3."},
      {42, "Division", " 2 spare", nullptr},  // blanks, then digits up to the first other character
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    std::string folder = FreshFolder("numbers");
    wf::WriteWorld(folder, 5);
    std::vector<wf::Team> teams = wf::StandardTeams();
    wf::WriteTeams(folder, teams);
    // Replace the key's line in the team's section.
    std::string text;
    // Binary mode keeps the "\r\n" line ends, which the searches below depend on.
    if (FILE* f = std::fopen((folder + "/teams.ini").c_str(), "rb")) {
      for (int ch; (ch = std::fgetc(f)) != EOF;) text.push_back(char(ch));
      std::fclose(f);
    }
    // Finds the section header first and then the key after it, since every team has the same
    // keys. The brackets keep team 5 from matching "[15]". If the header is missing, the outer
    // search starts past the end and also fails, which the ASSERT catches.
    size_t at = text.find(std::string(c.key) + "=", text.find("[" + std::to_string(c.team) + "]\r\n"));
    ASSERT_NE(at, std::string::npos);
    // Replaces the text up to but not including "\r", so the new value may be longer or shorter
    // and the line end survives.
    text.replace(at, text.find('\r', at) - at, std::string(c.key) + "=" + c.value);
    wf::WriteFile(folder + "/teams.ini", text);

    wf::Alerts().clear();
    EXPECT_EQ(LoadTeamsAndNamePoolsFrom(folder.c_str()), c.alert == nullptr);
    if (!c.alert) {
      EXPECT_TRUE(wf::Alerts().empty());
      // The only accepted row is " 2 spare", which must be read as 2.
      EXPECT_EQ(gTeams[c.team].division, 2);
      continue;
    }
    ASSERT_EQ(wf::Alerts().size(), 1u);
    EXPECT_NE(wf::Alerts()[0].find(c.alert), std::string::npos) << wf::Alerts()[0];
  }
}

TEST_F(NamesTest, PicksFromThePoolOfTheNationality) {
  std::string folder = FreshFolder("pick");
  wf::WriteWorld(folder);
  ASSERT_TRUE(LoadTeamsAndNamePoolsFrom(folder.c_str()));

  struct Case {
    int16_t nationality;
    NamePool pool;
  };
  // Codes 0 and 99 check the fallback: they get the English pool.
  const Case cases[] = {
      {26, NamePool::Chinese}, {34, NamePool::English}, {1, NamePool::Spanish},  {2, NamePool::German},
      {3, NamePool::Italian},  {12, NamePool::Holland}, {46, NamePool::Japanese}, {44, NamePool::East},
      {63, NamePool::French},  {62, NamePool::English}, {0, NamePool::English},  {99, NamePool::English},
  };
  SeedRandom(7);
  for (const Case& c : cases) {
    EXPECT_EQ(NamePoolOfNationality(c.nationality), c.pool) << c.nationality;
    for (int round = 0; round < 20; ++round) {
      gPlayers[5].nationality = c.nationality;
      // The state before the pick is kept so that the same draws can be repeated by hand below.
      uint32_t before = gRandomState;
      PickPlayerName(5);
      // Draw by draw: first names over indices 0..387 until one of the pool, then surnames over
      // 0..5621 (none for the chinese pool), and nothing else.
      uint32_t after = gRandomState;
      // The seed is the generator's state itself, so seeding with a saved state resumes the
      // sequence from that point.
      SeedRandom(before);
      int16_t first, surname = -1;
      // The modulus is one more than the number of names, so index 0 can come up; its None tag
      // rejects it.
      do first = int16_t(DrawRandom() % (kFirstNamesRead + 1));
      while (gFirstNames[first].pool != c.pool);
      if (c.pool != NamePool::Chinese) {
        do surname = int16_t(DrawRandom() % (kSurnamesRead + 1));
        while (gSurnames[surname].pool != c.pool);
      }
      EXPECT_EQ(gPlayers[5].firstName, first) << c.nationality;
      EXPECT_EQ(gPlayers[5].surname, surname) << c.nationality;
      // Equal states show that the pick used as many draws as the replay. One extra draw would
      // shift everything random that follows.
      EXPECT_EQ(gRandomState, after) << c.nationality;
      EXPECT_EQ(gFirstNames[gPlayers[5].firstName].pool, c.pool) << c.nationality;
      if (c.pool == NamePool::Chinese) {
        EXPECT_EQ(gPlayers[5].surname, -1);
      } else {
        // Checked with ASSERT because the value indexes the surname pool on the next line.
        ASSERT_GE(gPlayers[5].surname, 1);
        EXPECT_EQ(gSurnames[gPlayers[5].surname].pool, c.pool) << c.nationality;
      }
    }
  }
}

// Zero counts imitate pools that were never read. Without a way out, the draw would repeat for
// ever looking for a tag that no entry has; the pick must settle for index 0 instead.
TEST_F(NamesTest, PickEndsWhenThePoolsWereNeverLoaded) {
  int16_t firstCount = gFirstNameCount, surnameCount = gSurnameCount;
  gFirstNameCount = 0;
  gSurnameCount = 0;
  gPlayers[9].nationality = 2;
  PickPlayerName(9);  // must return: no entry carries the german tag
  EXPECT_EQ(gPlayers[9].firstName, 0);
  // The counts are globals shared with other tests. Only EXPECT is used above, so a failed check
  // cannot skip this restoring.
  gFirstNameCount = firstCount;
  gSurnameCount = surnameCount;
}

// Writes its names straight into the pools at fixed indices, so it needs neither files nor the
// loader.
TEST(FormatPlayerName, SurnameAndInitialOrFirstNameAlone) {
  std::snprintf(gFirstNames[3].text, sizeof gFirstNames[3].text, "%s", "Jonas");
  std::snprintf(gSurnames[40].text, sizeof gSurnames[40].text, "%s", "Brakeland");
  std::snprintf(gFirstNames[4].text, sizeof gFirstNames[4].text, "%s", "Li Wen Bo");
  std::snprintf(gSurnames[41].text, sizeof gSurnames[41].text, "%s", "Oduya");

  gPlayers[7] = PlayerRecord{};
  gPlayers[7].firstName = 3;
  gPlayers[7].surname = 40;
  gPlayers[8] = PlayerRecord{};
  gPlayers[8].firstName = 4;
  // A surname of -1 marks a player known by the first name alone, as the Chinese pool produces.
  gPlayers[8].surname = -1;
  EXPECT_STREQ(FormatPlayerName(7), "Brakeland J.");
  EXPECT_STREQ(FormatPlayerName(8), "Li Wen Bo");

  // One shared buffer: the second call overwrites the first result.
  gPlayers[8].surname = 41;
  char* first = FormatPlayerName(7);
  char* second = FormatPlayerName(8);
  EXPECT_EQ(first, second);
  // The pointer from the first call now shows player 8, so a caller needing two names at once must
  // copy the first before formatting the second.
  EXPECT_STREQ(first, "Oduya L.");

  // Indices from a damaged savegame read as empty names instead of reading outside the pools.
  gPlayers[8].firstName = 31000;
  gPlayers[8].surname = 6000;
  // Both indices lie past the pools' 387 and 5621 names. The empty surname, the space, the missing
  // initial and the full stop leave " .".
  EXPECT_STREQ(FormatPlayerName(8), " .");
}

}  // namespace

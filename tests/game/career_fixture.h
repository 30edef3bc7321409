// career_fixture.h: a started career over a small generated world, and a save folder of the test's
// own, for the tests of the screens and files that need them (the savegame, the options and
// statistics screens).
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "game/game.h"
#include "platform/platform.h"
#include "tests/game/screens_fixture.h"
#include "tests/game/world_files.h"

namespace career_fixture {

// Reads the standard teams and a few names per file from the test's scratch folder (once per run).
inline bool LoadWorld() {
  static bool loaded = [] {
    std::string folder = std::string(VARNHOLM_TEST_TMP) + "/world";
    std::filesystem::create_directories(folder);
    world_files::WriteWorld(folder, 5);
    return LoadTeamsAndNamePoolsFrom(folder.c_str());
  }();
  return loaded;
}

// A new world from the seed and a career in FRANCE's weakest first-division team, some way into its
// third season, with a few values that a fresh career never has.
inline void StartCareer(uint32_t seed) {
  SeedRandom(seed);
  StartNewCareer();
  std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Hans Keeper");
  gCareer.leagueIndex = 2;
  SortNationTeamsByFame(2);
  gCareer.teamId = gSortedList[0];
  gCareer.face = 3;
  PutUserKeeperIntoTeam();
  gCareer.age = 20;
  gSeasonIndex = 2;
  gLeagueDay = 7;
  gUserTeamRelegated = 1;
  gReservedWords[0] = -5, gReservedWords[1] = 300, gReservedWords[2] = 1;
  for (int i = 0; i < kTrainingPlanSize; ++i) gTrainingPlan[i] = TrainingType(i + 1);
  gCareer.seasons[2].saves = 17;
  gTeams[gCareer.teamId].points = 12;
  gPopupId = 0;
  gWeekFlag = 0;
  gNotSelectedWarned = 0;
}

// While it lives: a fresh, empty "save" folder in the test's scratch folder holds the slot files, and
// alerts are recorded (world_files::Alerts) instead of shown.
class ScratchSaves {
 public:
  ScratchSaves() : path_(screens_fixture::ScratchPath("save")), name_(screens_fixture::ScratchName("save")) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    SetSavegameFolderForTests(name_.c_str());
    Sys_SetAlertRecorderForTests(world_files::RecordAlert);
    world_files::Alerts().clear();
  }
  ~ScratchSaves() {
    SetSavegameFolderForTests(nullptr);
    Sys_SetAlertRecorderForTests(nullptr);
  }
  ScratchSaves(const ScratchSaves&) = delete;
  ScratchSaves& operator=(const ScratchSaves&) = delete;

  const std::string& Path() const { return path_; }
  std::string SlotPath(int slot) const { return path_ + "/slot" + std::to_string(slot); }

 private:
  std::string path_;  // host path
  std::string name_;  // the game's name for it, relative to the program's folder
};

}  // namespace career_fixture

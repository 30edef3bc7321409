// slot_files.h: the game's own world and savegame code in the test process, over the data and the
// save folder of a program's copy: slots the program saved are read back with ReadSaveSlot and
// checked against the world's invariants, and slots the test makes are written with WriteSaveSlot for
// the program to load.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/game.h"
#include "tests/game/season_fixture.h"
#include "tests/game/world_files.h"

namespace slot_files {

namespace fs = std::filesystem;

// The game in this process reads the teams and names of the program's copy and its slots in the
// copy's save folder (the game names it relative to the folder of this test program, with
// backslashes); alerts are recorded, not shown. False when the copy's data could not be read.
inline bool UseProgramFolder(const fs::path& folder) {
  Sys_SetAlertRecorderForTests(world_files::RecordAlert);
  static std::string saves;  // the game keeps the pointer
  saves = fs::relative(folder / "save", fs::read_symlink("/proc/self/exe").parent_path()).string();
  for (char& c : saves)
    if (c == '/') c = '\\';
  SetSavegameFolderForTests(saves.c_str());
  return LoadTeamsAndNamePoolsFrom((folder / "data").string().c_str());
}

// What a slot must hold besides the world's invariants.
struct Expected {
  int slot;
  int16_t seasonIndex, leagueDay, age;
};

// Reads the slot into the game of this process and checks it: the world's invariants (whole first
// divisions with their schedules, whole squads with three keepers first, ids in range, the user in
// his team), the tables the sums of the fixtures of the days played, and the season, league day and
// age expected.
inline ::testing::AssertionResult SlotKeepsTheWorld(const Expected& e) {
  if (!ReadSaveSlot(int16_t(e.slot))) return ::testing::AssertionFailure() << "the game does not load the file";
  if (auto world = season_fixture::WorldKeepsItsInvariants(); !world) return world;
  if (auto tables = season_fixture::TablesFollowTheirFixtures(); !tables) return tables;
  if (gSeasonIndex != e.seasonIndex || gLeagueDay != e.leagueDay || gCareer.age != e.age)
    return ::testing::AssertionFailure() << "season " << gSeasonIndex << ", league day " << gLeagueDay << ", age "
                                         << gCareer.age;
  return ::testing::AssertionSuccess();
}

}  // namespace slot_files

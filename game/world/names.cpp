// names.cpp: the teams file, the name pools read from the 17 name files, and players' names.
//
// Index: loading - the refusal of data that would stall the generation - names.
#include <cstdio>
#include <cstdlib>
#include <new>

#include "game/game.h"
#include "tables/name_files.h"

char gNameBuffer[64];

namespace {

// The name files (tables/name_files.h) fill the pools to the loader's fixed counts.
static_assert(CountNamesRead(false) == kFirstNamesRead && CountNamesRead(true) == kSurnamesRead,
              "the name files fill 387 first names and 5621 surnames");
static_assert(kFirstNamesRead < kFirstNameSlots && kSurnamesRead < kSurnameSlots, "pools fit their tables");

// A rejection draw that has not hit its pool after this many draws never will: the pools were not
// loaded. It only guards against a hang; loaded pools always hold every tag.
constexpr int kMaxNameDraws = 1 << 20;

// Skill bases: the team whose id equals a nationality code 1..63 gives that code's players their base.
constexpr int kSkillBaseTeams = 63;
constexpr int16_t kMinSkillBaseFame = 2;       // F/2 and trunc(F/1.5) must stay above 0
constexpr int16_t kMaxSkillBaseFame = 16383;   // 2F must fit 16 bits
constexpr int16_t kMaxFirstDivisionTeams = 20;  // the match looks for the user's fixture in ten slots

// The full name of one data file: under the program's data folder, or under a host folder of a test.
void DataFileName(const char* folder, const char* file, char* out, size_t outSize) {
  if (folder) {
    std::snprintf(out, outSize, "%s/%s", folder, file);
  } else {
    char relative[64];
    std::snprintf(relative, sizeof relative, "data\\%s", file);
    std::snprintf(out, outSize, "%s", KSystem::ResolveAppPath(relative));
  }
}

void RefuseData(const char* text) { KSystem::ShowAlert("Varnholm: damaged data files", text); }

// ---- Loading ------------------------------------------------------------------------------------

// What reading the teams file found: whether it could be read, and the first number outside its
// field's range (team 0: none).
struct TeamsFileRead {
  bool loaded = false;
  int refusedTeam = 0;
  const char* refusedKey = "";
  char refusedValue[64] = {};  // as written, cut to 63 characters
  int32_t min = 0, max = 0;    // the key's range
};

// A whole number as strtoll reads one (blanks, a sign, the digits up to the first other character;
// 0 without digits), except that a number too large for any field stops far beyond the 32-bit range
// instead of wrapping, so that a range check refuses it.
int64_t ParseWholeNumber(const char* text) {
  constexpr int64_t kBeyond = int64_t(1) << 40;
  while (*text == ' ' || (*text >= '\t' && *text <= '\r')) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  int64_t number = 0;
  for (; *text >= '0' && *text <= '9'; ++text)
    if (number < kBeyond) number = number * 10 + (*text - '0');
  if (number > kBeyond) number = kBeyond;
  return negative ? -number : number;
}

// An integer key of a team, read as the INI reader reads integers (blanks, a sign, digits up to the
// first other character; 0 when absent or without digits) but without wrapping into the 16-bit field:
// a value outside min..max is recorded in `read` (the first one only) and stored as 0.
int16_t ReadTeamNumber(KIniFile& ini, int team, const char* section, const char* key, int32_t min, int32_t max,
                       TeamsFileRead& read) {
  char value[256];
  if (!ini.LookUpString(section, key, value, int32_t(sizeof value))) return 0;
  const int64_t number = ParseWholeNumber(value);
  if (number >= min && number <= max) return int16_t(number);
  if (read.refusedTeam == 0) {
    read.refusedTeam = team;
    read.refusedKey = key;
    std::snprintf(read.refusedValue, sizeof read.refusedValue, "%.63s", value);
    read.min = min;
    read.max = max;
  }
  return 0;
}

// Teams 1..174. Not loaded when the file could not be read (the teams are then empty, as the game
// would leave them).
TeamsFileRead ReadTeamsFile(KIniFile& ini, const char* folder) {
  char path[300];
  DataFileName(folder, "teams.ini", path, sizeof path);
  TeamsFileRead read;
  read.loaded = ini.ReadIntoMemory(path);

  for (LeagueRecord& league : gLeagues) league.teamCount = 0;
  for (int t = 1; t <= kTeamsInFile; ++t) {
    TeamRecord& team = gTeams[t];
    team = TeamRecord{};
    char section[16];
    std::snprintf(section, sizeof section, "%d", t);
    ini.LookUpString(section, "Name", team.name, int32_t(sizeof team.name));
    team.fame = ReadTeamNumber(ini, t, section, "Fame", 0, INT16_MAX, read);
    team.nation = ReadTeamNumber(ini, t, section, "Nation", 1, kLeagueCount, read);
    team.division = ReadTeamNumber(ini, t, section, "Division", 1, 2, read);
    // The last team of the file never plays (every team loop stops below gTeamCount), so it is kept
    // out of its nation's count: a file that puts it in a first division would otherwise make the
    // season longer than its schedule. A nation outside 1..8 has no league to count in.
    if (team.division == 1 && t < kTeamsInFile && team.nation >= 1 && team.nation <= kLeagueCount)
      ++gLeagues[team.nation - 1].teamCount;
    team.squadFlag = 2;
    if (team.nation >= 1 && team.nation <= kLeagueCount) team.nationality = kNationNationality[team.nation];
  }
  gTeamCount = kTeamsInFile;
  return read;
}

void ReadNameFiles(KIniFile& ini, const char* folder) {
  int16_t first = 0;
  int16_t last = 0;
  for (const NameFileInfo& f : kNameFiles) {
    char path[300];
    DataFileName(folder, f.file, path, sizeof path);
    ini.ReadIntoMemory(path);  // a missing file leaves empty names of the right tag
    for (int s = 1; s <= f.count; ++s) {
      NameEntry& entry = f.surnames ? gSurnames[++last] : gFirstNames[++first];
      char section[16];
      std::snprintf(section, sizeof section, "%d", s);
      ini.LookUpString(section, "N", entry.text, int32_t(sizeof entry.text));
      entry.pool = f.pool;
    }
  }
  gFirstNameCount = first;
  gSurnameCount = last;
}

// ---- The refusal of data that would stall or break the generation ----------------------------------

bool PoolHasName(const NameEntry* entries, int16_t count, NamePool pool) {
  for (int i = 1; i <= count; ++i)
    if (entries[i].pool == pool && entries[i].text[0] != 0) return true;
  return false;
}

// True when the world can be generated from what was read; otherwise one alert names the file and
// the first problem found.
bool CheckWorldData(const TeamsFileRead& teams) {
  char text[512];
  if (!teams.loaded) {
    RefuseData("data\\teams.ini could not be read (missing or empty).\n"
               "The game needs its 174 teams to build a world.");
    return false;
  }
  if (teams.refusedTeam != 0) {
    std::snprintf(text, sizeof text,
                  "data\\teams.ini: team %d (\"%s\") has %s=%s.\n"
                  "%s must be a whole number from %d to %d.",
                  teams.refusedTeam, gTeams[teams.refusedTeam].name, teams.refusedKey, teams.refusedValue,
                  teams.refusedKey, teams.min, teams.max);
    RefuseData(text);
    return false;
  }
  for (int t = 1; t <= kSkillBaseTeams; ++t) {
    const TeamRecord& team = gTeams[t];
    if (team.fame < kMinSkillBaseFame || team.fame > kMaxSkillBaseFame) {
      std::snprintf(text, sizeof text,
                    "data\\teams.ini: team %d (\"%s\") has Fame %d.\n"
                    "Teams 1 to 63 give the players of their nationality code their skill base and need "
                    "a Fame of %d to %d.",
                    t, team.name, team.fame, kMinSkillBaseFame, kMaxSkillBaseFame);
      RefuseData(text);
      return false;
    }
  }
  for (int t = 1; t < kTeamsInFile; ++t) {
    const TeamRecord& team = gTeams[t];
    if (team.division == 1 && (team.nation < 1 || team.nation > kLeagueCount)) {
      std::snprintf(text, sizeof text,
                    "data\\teams.ini: team %d (\"%s\") plays in division 1 of Nation %d.\n"
                    "Nations are numbered 1 to 8.",
                    t, team.name, team.nation);
      RefuseData(text);
      return false;
    }
  }
  for (int k = 0; k < kLeagueCount; ++k) {
    // Only in an even division does every team play on every league day.
    if (gLeagues[k].teamCount > kMaxFirstDivisionTeams || gLeagues[k].teamCount % 2 != 0) {
      std::snprintf(text, sizeof text,
                    "data\\teams.ini: %s has %d first-division teams.\n"
                    "A first division holds an even number of teams, at most %d.",
                    kNationNames[k + 1], gLeagues[k].teamCount, kMaxFirstDivisionTeams);
      RefuseData(text);
      return false;
    }
  }
  for (const NameFileInfo& f : kNameFiles) {
    bool found = f.surnames ? PoolHasName(gSurnames, gSurnameCount, f.pool)
                            : PoolHasName(gFirstNames, gFirstNameCount, f.pool);
    if (!found) {
      std::snprintf(text, sizeof text,
                    "data\\%s holds no names (missing, empty, or without N= entries in sections 1 to %d).\n"
                    "Every player of its nationalities draws a name from it.",
                    f.file, f.count);
      RefuseData(text);
      return false;
    }
  }
  return true;
}

// draw % n. The pools always hold the loader's fixed counts, so n is nearly always the constant
// `usual`, whose division the compiler turns into a multiplication: the rejection draws of a new world
// (some 400,000) then cost no hardware division. The result is the same either way.
template <int usual>
int16_t DrawIndexBelow(int n) {
  int16_t draw = DrawRandom();
  return int16_t(n == usual ? draw % usual : draw % n);
}

const char* NameText(const NameEntry* entries, int slots, int16_t index) {
  return index >= 0 && index < slots ? entries[index].text : "";
}

}  // namespace

// ---- Public -------------------------------------------------------------------------------------

bool LoadTeamsAndNamePoolsFrom(const char* folder) {
  KIniFile* ini = new (std::nothrow) KIniFile;
  if (!ini) return false;
  TeamsFileRead teams = ReadTeamsFile(*ini, folder);
  ReadNameFiles(*ini, folder);
  delete ini;
  return CheckWorldData(teams);
}

bool LoadTeamsAndNamePools() { return LoadTeamsAndNamePoolsFrom(nullptr); }

NamePool NamePoolOfNationality(int16_t nationality) {
  switch (nationality) {
    case 1: case 4: case 5: case 7: case 24: case 30: case 38: case 43: case 54: case 58: case 59:
      return NamePool::Spanish;
    case 2: case 17: case 33:
      return NamePool::German;
    case 3:
      return NamePool::Italian;
    case 6: case 9: case 13: case 15: case 16: case 22: case 23: case 31: case 44:
      return NamePool::East;
    case 11: case 14: case 20: case 35: case 40: case 56: case 63:
      return NamePool::French;
    case 12:
      return NamePool::Holland;
    case 26:
      return NamePool::Chinese;
    case 46:
      return NamePool::Japanese;
    default:
      return NamePool::English;
  }
}

void PickPlayerName(int16_t player) {
  if (!IsPlayerId(player)) return;
  PlayerRecord& p = gPlayers[player];
  NamePool pool = NamePoolOfNationality(p.nationality);

  int16_t first = 0;
  for (int draws = 0; draws < kMaxNameDraws; ++draws) {
    int16_t i = DrawIndexBelow<kFirstNamesRead + 1>(gFirstNameCount + 1);
    if (gFirstNames[i].pool == pool) {
      first = i;
      break;
    }
  }
  int16_t surname = -1;
  if (pool != NamePool::Chinese) {
    surname = 0;
    for (int draws = 0; draws < kMaxNameDraws; ++draws) {
      int16_t j = DrawIndexBelow<kSurnamesRead + 1>(gSurnameCount + 1);
      if (gSurnames[j].pool == pool) {
        surname = j;
        break;
      }
    }
  }
  p.firstName = first;
  p.surname = surname;
}

char* FormatPlayerName(int16_t player) {
  gNameBuffer[0] = 0;
  if (!IsPlayerId(player)) return gNameBuffer;
  const PlayerRecord& p = gPlayers[player];
  // Indices come from savegames too: one outside its pool reads as an empty name.
  const char* first = NameText(gFirstNames, kFirstNameSlots, p.firstName);
  if (p.surname < 0)
    std::snprintf(gNameBuffer, sizeof gNameBuffer, "%s", first);
  else
    std::snprintf(gNameBuffer, sizeof gNameBuffer, "%s %.1s.", NameText(gSurnames, kSurnameSlots, p.surname),
                  first);
  return gNameBuffer;
}

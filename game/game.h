// game.h: the game's chief header: the world's records and enumerations, the functions of every game
// file grouped under that file, and the globals, each defined once in the file its section names.
//
// Index:
//   1. Records and enumerations (one block per topic; the saved records have their stored layout
//      checked at compile time, since a savegame is these records byte for byte, little-endian)
//   2. Functions, one block per defining file
//   3. Globals, one block per defining file
//
// Numbers are 16-bit signed unless marked u8. Team ids are 1-based (record 0 stays empty); player 0 is
// the user's keeper, players 1..9999 are generated; league index = nation - 1.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/engine.h"

// =================================================================================================
// 1. Records and enumerations
// =================================================================================================

// ---- The world ----------------------------------------------------------------------------------

enum class PlayerRole : int16_t { Goalkeeper = 0, Defender = 1, Midfielder = 2, Forward = 3 };
enum class LineupStatus : int16_t { NotInSquad = 0, Bench = 1, Playing = 2 };
enum class MatchResult : int16_t { DidNotPlay = -1, Loss = 0, Draw = 1, Win = 2 };
// A team's `nation` (league index = value - 1). Only 1..6 can be chosen for a new career.
enum class NationId : int16_t {
  Germany = 1,
  Spain = 2,
  France = 3,
  England = 4,
  Italy = 5,
  Netherland = 6,
  Brazil = 7,
  Usa = 8
};
// The pool tag of a name entry, in the order the name files are read; 0 only in the unused entry 0.
enum class NamePool : int16_t {
  None = 0,
  Chinese = 1,  // first names only: such a player is shown by his first name alone
  East = 2,
  English = 3,
  French = 4,
  German = 5,
  Holland = 6,
  Italian = 7,
  Japanese = 8,
  Spanish = 9
};
// The order of the four career skills.
enum class KeeperSkill : int16_t { Handling = 0, Reflexes = 1, Jumping = 2, Charisma = 3 };

constexpr int kPlayerCount = 10000;      // player 0 = the user's keeper
constexpr int kGeneratedKeepers = 699;   // ids 1..699 are always keepers
constexpr int kTeamSlots = 175;          // record 0 empty, teams 1..174
constexpr int kTeamsInFile = 174;        // the world's loops stop below gTeamCount, so 174 never plays
constexpr int kSquadSize = 22;
constexpr int kLeagueCount = 8;
constexpr int kFixtureDays = 50;         // day 0 unused, days 1..49
constexpr int kFixturesPerDay = 14;
constexpr int kMaxLeagueTeams = 25;      // 2 x 25 - 2 = 48 days fit the 49 usable days
constexpr int kSeasonRows = 25;
constexpr int kFirstNameSlots = 1000;
constexpr int kSurnameSlots = 5700;
constexpr int kFirstNamesRead = 387;     // the loader's fixed counts, whatever the files hold
constexpr int kSurnamesRead = 5621;
constexpr int kSortedListSize = 3000;
constexpr int kLineupSize = 18;          // 0..10 the eleven, 11..16 the bench, 17 empty

// One season of the user's keeper (rows are never cleared by the game).
struct SeasonStatsRow {
  int16_t spareWord;      // never read or written
  int16_t played;         // league matches the user played
  int16_t goalsConceded;
  int16_t saves;
  int16_t rating;         // season rating, kept within 2..10
  int16_t injuries;       // league days with the user's condition below 50
};
static_assert(sizeof(SeasonStatsRow) == 12, "SeasonStatsRow is stored as 12 bytes");

// The user's keeper. Stored whole, 632 bytes.
struct CareerRecord {
  char name[28];               // "Goalkeeper Name" at a new career
  int16_t face;                // face picture 0..9, 0 = none
  int16_t age;                 // years: 18 at a new career
  int16_t spareWord;
  char saveLabel[256];         // label of the slot last saved in: "%s (%s)\n %s"
  int16_t leagueIndex;         // league of the user's team, -1 before a nation is chosen
  int16_t teamId;              // 0 before a team is chosen
  int16_t handling;            // the four skills: multiples of 5 in 0..105 on the skill page
  int16_t reflexes;
  int16_t jumping;
  int16_t charisma;            // lowers the price of coach talks
  int16_t condition;           // 25..100 on league days; below 50 the user does not play
  int16_t prestigePoints;      // never below 0
  int16_t trainingPoints;
  int16_t worldRank;           // 0-based place among all keepers
  int16_t topTenSeasons;       // seasons that ended with worldRank below 10
  SeasonStatsRow seasons[kSeasonRows];  // indexed by gSeasonIndex
  int16_t contractYears;
  int16_t attitude;            // Attitude 0..4
  int16_t attitudeLockWeeks;   // weeks before the attitude may change again
  int16_t jobOffers[5];        // team ids of the season end's offers
  int16_t coachConsideration;  // 1..10; 4 or more (with condition 50 or more) means he plays
  int16_t retirementAge;       // 34..42, drawn at a new career
};
static_assert(sizeof(CareerRecord) == 632, "CareerRecord is stored as 632 bytes");
static_assert(offsetof(CareerRecord, face) == 28 && offsetof(CareerRecord, saveLabel) == 34 &&
                  offsetof(CareerRecord, leagueIndex) == 290 && offsetof(CareerRecord, handling) == 294 &&
                  offsetof(CareerRecord, condition) == 302 && offsetof(CareerRecord, worldRank) == 308 &&
                  offsetof(CareerRecord, seasons) == 312 && offsetof(CareerRecord, contractYears) == 612 &&
                  offsetof(CareerRecord, jobOffers) == 618 &&
                  offsetof(CareerRecord, coachConsideration) == 628 &&
                  offsetof(CareerRecord, retirementAge) == 630,
              "CareerRecord offsets are the savegame's");

// One player of the world. Stored whole, 54 bytes each.
struct PlayerRecord {
  int16_t firstName;      // index into gFirstNames
  int16_t surname;        // index into gSurnames; negative = one name only (the first name)
  int16_t nationality;    // nationality code 1..63 (selects the name pool); player 0: the user's league
  int16_t teamId;         // -1 = without a team
  int16_t generalSkill1;  // the four general skills count only in the strength sum
  int16_t generalSkill2;
  int16_t generalSkill3;
  int16_t generalSkill4;
  int16_t heading;        // the shooter's skill for a corner header
  int16_t defending;
  int16_t shooting;       // the shooter's skill for every other shot
  int16_t midfield;
  int16_t goalkeeping;
  PlayerRole role;
  int16_t prestige;       // a keeper's prestige: orders the world ranking, may fall below 0
  int16_t worldRank;      // 0-based place among all keepers
  int16_t shirt;          // 1..22 from the squad order, some replaced by 23..38
  LineupStatus status;    // for the next match
  int16_t condition;      // at most 100
  int16_t yellowCards;    // this season
  int16_t suspension;     // league matches still to miss
  int16_t spare42;
  int16_t played;         // league matches this season
  int16_t goals;          // this season; for a keeper the goals he conceded
  int16_t spare48;        // zeroed at each season roll-over
  int16_t rating;         // 5 at a season start
  int16_t spare52;        // zeroed at each season roll-over
};
static_assert(sizeof(PlayerRecord) == 54, "PlayerRecord is stored as 54 bytes");
static_assert(offsetof(PlayerRecord, nationality) == 4 && offsetof(PlayerRecord, heading) == 16 &&
                  offsetof(PlayerRecord, goalkeeping) == 24 && offsetof(PlayerRecord, role) == 26 &&
                  offsetof(PlayerRecord, shirt) == 32 && offsetof(PlayerRecord, status) == 34 &&
                  offsetof(PlayerRecord, played) == 44 && offsetof(PlayerRecord, rating) == 50,
              "PlayerRecord offsets are the savegame's");

// One team. Records 0..173 are stored, 102 bytes each.
struct TeamRecord {
  char name[30];          // at most 29 characters
  int16_t squadFlag;      // 2 for every team read from the teams file, 0 in record 0
  int16_t fame;           // drives player strength, goal chances and attraction
  int16_t nation;         // NationId 1..8
  int16_t division;       // 1 first, 2 second; 3 marks a first-division team being relegated
  int16_t nationality;    // the nationality code of its home-grown players
  int16_t spare40;
  int16_t won;            // league figures of this season
  int16_t drawn;
  int16_t lost;
  int16_t goalsFor;
  int16_t goalsAgainst;
  int16_t points;         // 3 a win, 1 a draw
  int16_t squad[kSquadSize];  // [0..2] keepers, [3..9] defenders, [10..16] midfielders, [17..21] forwards
  int16_t spare98[2];
};
static_assert(sizeof(TeamRecord) == 102, "TeamRecord is stored as 102 bytes");
static_assert(offsetof(TeamRecord, squadFlag) == 30 && offsetof(TeamRecord, nationality) == 38 &&
                  offsetof(TeamRecord, won) == 42 && offsetof(TeamRecord, points) == 52 &&
                  offsetof(TeamRecord, squad) == 54 && offsetof(TeamRecord, spare98) == 98,
              "TeamRecord offsets are the savegame's");

// One league day of a first division: fixture k is entry k of the four arrays.
struct FixtureDay {
  int16_t home[kFixturesPerDay];  // team ids
  int16_t away[kFixturesPerDay];
  int16_t homeGoals[kFixturesPerDay];
  int16_t awayGoals[kFixturesPerDay];
};
static_assert(sizeof(FixtureDay) == 112, "FixtureDay is stored as 112 bytes");

// One nation's first division. Stored whole, 5602 bytes each.
struct LeagueRecord {
  FixtureDay days[kFixtureDays];  // indexed by league day 1..49
  int16_t teamCount;              // n, counted when the teams file is read; a season has 2n - 2 days
};
static_assert(sizeof(LeagueRecord) == 5602, "LeagueRecord is stored as 5602 bytes");
static_assert(offsetof(LeagueRecord, teamCount) == 5600, "LeagueRecord offsets are the savegame's");

// One player of the user's match (not saved).
struct MatchLineupEntry {
  int16_t player;          // -1 = no player
  int16_t spare;           // set to 0 by the set-up, never read
  int16_t goals;           // in this match
  int16_t rating;          // 5 at kick-off
  int16_t cards;           // 0 none, 1 booked, 2 two bookings, 3 straight red, 4 booked then straight red
  uint8_t injured;         // 1 = injured in this match
  int16_t exchangedShirt;  // shirt of the player he was exchanged with, 0 = not exchanged
};

// One name of a pool.
struct NameEntry {
  char text[20];  // at most 19 characters
  NamePool pool;  // the file it came from
};

// =================================================================================================
// 2. Functions, by defining file
// =================================================================================================

// ---- random.cpp: the one process-wide generator ------------------------------------------------
// s = s * 214013 + 2531011 (mod 2^32); a draw is (s >> 16) & 0x7FFF. Ranges are taken as draw % n.
void SeedRandom(uint32_t seed);
// Seeds from the millisecond clock (or the clock a test has set).
void SeedRandomFromClock();
// 0..32767.
int16_t DrawRandom();
// Tests: the clock SeedRandomFromClock reads; null restores KSystem::ReadClockMs.
void SetRandomClockForTests(uint32_t (*clock)());

// ---- names.cpp: the teams file and the name pools ------------------------------------------------
// Reads "data\teams.ini" and the 17 name files of the program's data folder. False after an alert
// that names the file and the problem when the data would stall or break the world generation; the
// program must then end without opening a window.
bool LoadTeamsAndNamePools();
// The same from another folder (a host path; tests point it at their own files).
bool LoadTeamsAndNamePoolsFrom(const char* folder);
// The pool a nationality code draws its names from (english for every code not listed, and outside
// 1..63).
NamePool NamePoolOfNationality(int16_t nationality);
// Draws the player's first name and surname from the pool of his nationality.
void PickPlayerName(int16_t player);
// The display name in gNameBuffer: "surname F." or the first name alone. Overwritten by the next call.
char* FormatPlayerName(int16_t player);

// ---- newcareer.cpp: a new career and the world's generation ----------------------------------------
// Resets the career and generates players 1..9999, squads, shirts, first line-ups and all schedules.
void StartNewCareer();
// v/2 + rand()%3 + rand()%v, the %3 draw first; above 100 gives 99. A base below 1 is taken as 1.
int16_t RollPlayerSkill(int16_t base);
// The first-division teams of a league, weakest first, into gSortedList from 0 (count not set).
void SortNationTeamsByFame(int16_t leagueIndex);

// ---- lineup.cpp: line-up choice and strength -----------------------------------------------------
// Reseeds from the clock, then picks the eleven and a bench of six from the team's squad.
void ChooseLineup(int16_t teamId);
// The sum of the player's nine skills (16-bit).
int16_t ComputePlayerStrength(int16_t playerId);
// The strength sum over every player of the team whose status is Playing (16-bit).
int16_t ComputeTeamStrength(int16_t teamId);

// ---- fixtures.cpp: the season's schedule ---------------------------------------------------------
// Writes the double round robin of a league's first division (teams below gTeamCount with division 1).
void GenerateFixtures(int16_t leagueIndex);

// ---- standings.cpp: the exchange sort, league tables, top scorers and the world ranking -----------
// A comparator: true when a ranks below b.
using RankLess = bool (*)(int16_t a, int16_t b);
bool TeamFameLess(int16_t a, int16_t b);
bool TeamStandingLess(int16_t a, int16_t b);
bool TeamGoalsForLessOrEqual(int16_t a, int16_t b);
bool IndexGreater(int16_t a, int16_t b);
bool ScorerGoalsLess(int16_t a, int16_t b);
bool KeeperRankLess(int16_t a, int16_t b);
bool KeeperRankTieLess(int16_t a, int16_t b);
// The one exchange procedure of every list sort: for every i, for every j (both over the whole list),
// L[i] and L[j] are exchanged when less(L[i], L[j]) equals swapWhen.
void ExchangeSort(int16_t* list, int count, RankLess less, bool swapWhen);
// The league's first division, best first, into gSortedList / gSortedCount.
void SortLeagueTable(int16_t leagueIndex);
// The league's first-division outfield players, most goals first, into gSortedList / gSortedCount.
void SortTopScorers(int16_t leagueIndex);
// Every keeper, the user included, best first; writes every keeper's worldRank and the career's.
void ComputeWorldRanking();

// =================================================================================================
// 3. Globals, by defining file
// =================================================================================================

// ---- records.cpp: the world's tables -------------------------------------------------------------
extern CareerRecord gCareer;
extern PlayerRecord gPlayers[kPlayerCount];
extern TeamRecord gTeams[kTeamSlots];
extern int16_t gTeamCount;  // 174 once the teams file is read; team loops run over 0..gTeamCount-1
extern LeagueRecord gLeagues[kLeagueCount];
extern NameEntry gFirstNames[kFirstNameSlots];
extern int16_t gFirstNameCount;  // index of the last first name filled
extern NameEntry gSurnames[kSurnameSlots];
extern int16_t gSurnameCount;    // index of the last surname filled
// The two line-ups of the user's match, home first, so that a side is addressed by its number 0 or 1.
extern MatchLineupEntry gLineups[2][kLineupSize];
extern MatchLineupEntry (&gHomeLineup)[kLineupSize];
extern MatchLineupEntry (&gAwayLineup)[kLineupSize];
extern int16_t gLeagueDay;          // current league day, 1 at a season start
extern int16_t gSeasonIndex;        // from 0; indexes CareerRecord::seasons
extern uint8_t gUserTeamRelegated;  // the user's team finished in the relegation places
extern int16_t gReservedWords[3];   // 0, 0, 1 from a new career; stored and loaded, otherwise unused
extern MatchResult gMatchResult;    // the user's team in its last fixture
// The nations' names as the game shows them, by NationId (entry 0 empty).
extern const char* const kNationNames[kLeagueCount + 1];
// The career skills' names, by KeeperSkill.
extern const char* const kKeeperSkillNames[4];
// The nationality code of a nation's home-grown players, by NationId (entry 0 unused).
extern const int16_t kNationNationality[kLeagueCount + 1];

// ---- names.cpp -----------------------------------------------------------------------------------
extern char gNameBuffer[64];  // FormatPlayerName's one result

// ---- newcareer.cpp -------------------------------------------------------------------------------
extern int16_t gFreeSkillPoints;  // free points of the skill page; 30 after a new career

// ---- random.cpp ----------------------------------------------------------------------------------
extern uint32_t gRandomState;  // the generator's state s

// ---- standings.cpp -------------------------------------------------------------------------------
extern int16_t gSortedList[kSortedListSize];  // shared result of the sorts, the ranking and the line-ups
extern int16_t gSortedCount;                  // length of the list last written by a sort that sets it

// game.h: the game's chief header: the world's records and enumerations, the functions of every game
// file grouped under that file, and the globals, each defined once in the file its section names.
//
// Index:
//   1. Records and enumerations (one block per topic; the saved records have their stored layout
//      checked at compile time, since a savegame is these records byte for byte, little-endian)
//   2. Functions, one block per defining file, the blocks grouped by folder: world/ (the world and
//      its seasons; it draws nothing), the screen machine (game/) and what every screen uses
//      (screens/), the screens in ScreenId order (screens/: each screen's file holds its entry,
//      hotspot rows, quick help, drawing and logic), the match and its saves (match/), the program
//      (game/: the shell and the preferences)
//   3. Globals, one block per defining file
//
// Numbers are 16-bit signed unless marked u8. Team ids are 1-based (record 0 stays empty); player 0 is
// the user's keeper, players 1..9999 are generated; league index = nation - 1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/engine.h"
#include "tables/layout.h"
#include "tables/name_files.h"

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
// NamePool, the pool tag of a name entry, stands with the 17 name files in tables/name_files.h.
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

// What an id may name. Each range has one definition so that a check reads as what it means; a
// check that is stricter or looser than another is so because it asks a different question.
// A player: 0 is the user's keeper, 1..9999 are generated.
constexpr bool IsPlayerId(int id) { return id >= 0 && id < kPlayerCount; }
// A record of gTeams, the empty record 0 included (an index that is safe to read).
constexpr bool IsTeamSlot(int id) { return id >= 0 && id < kTeamSlots; }
// A team of the teams file: 1..174.
constexpr bool IsTeamId(int id) { return id >= 1 && id < kTeamSlots; }
// A team a savegame keeps the record of: 1..173 (a slot file stores records 0..173).
constexpr bool IsStoredTeamId(int id) { return id >= 1 && id < kTeamsInFile; }
// One past the last record the world's team loops visit: gTeamCount, never past the table.
inline int PlayingTeamsEnd();
// A team that plays in the world: 1..PlayingTeamsEnd()-1.
inline bool IsPlayingTeam(int id);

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
static_assert(offsetof(SeasonStatsRow, played) == 2 && offsetof(SeasonStatsRow, goalsConceded) == 4 &&
                  offsetof(SeasonStatsRow, saves) == 6 && offsetof(SeasonStatsRow, rating) == 8 &&
                  offsetof(SeasonStatsRow, injuries) == 10,
              "SeasonStatsRow offsets are the savegame's");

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
static_assert(offsetof(CareerRecord, name) == 0 && offsetof(CareerRecord, face) == 28 &&
                  offsetof(CareerRecord, age) == 30 && offsetof(CareerRecord, spareWord) == 32 &&
                  offsetof(CareerRecord, saveLabel) == 34 && offsetof(CareerRecord, leagueIndex) == 290 &&
                  offsetof(CareerRecord, teamId) == 292 && offsetof(CareerRecord, handling) == 294 &&
                  offsetof(CareerRecord, reflexes) == 296 && offsetof(CareerRecord, jumping) == 298 &&
                  offsetof(CareerRecord, charisma) == 300 && offsetof(CareerRecord, condition) == 302 &&
                  offsetof(CareerRecord, prestigePoints) == 304 &&
                  offsetof(CareerRecord, trainingPoints) == 306 &&
                  offsetof(CareerRecord, worldRank) == 308 && offsetof(CareerRecord, topTenSeasons) == 310 &&
                  offsetof(CareerRecord, seasons) == 312 && offsetof(CareerRecord, contractYears) == 612 &&
                  offsetof(CareerRecord, attitude) == 614 &&
                  offsetof(CareerRecord, attitudeLockWeeks) == 616 &&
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
static_assert(sizeof(PlayerRole) == 2 && sizeof(LineupStatus) == 2, "role and status are stored as i16");
static_assert(sizeof(PlayerRecord) == 54, "PlayerRecord is stored as 54 bytes");
static_assert(offsetof(PlayerRecord, firstName) == 0 && offsetof(PlayerRecord, surname) == 2 &&
                  offsetof(PlayerRecord, nationality) == 4 && offsetof(PlayerRecord, teamId) == 6 &&
                  offsetof(PlayerRecord, generalSkill1) == 8 && offsetof(PlayerRecord, generalSkill2) == 10 &&
                  offsetof(PlayerRecord, generalSkill3) == 12 &&
                  offsetof(PlayerRecord, generalSkill4) == 14 &&
                  offsetof(PlayerRecord, heading) == 16 && offsetof(PlayerRecord, defending) == 18 &&
                  offsetof(PlayerRecord, shooting) == 20 && offsetof(PlayerRecord, midfield) == 22 &&
                  offsetof(PlayerRecord, goalkeeping) == 24 && offsetof(PlayerRecord, role) == 26 &&
                  offsetof(PlayerRecord, prestige) == 28 && offsetof(PlayerRecord, worldRank) == 30 &&
                  offsetof(PlayerRecord, shirt) == 32 && offsetof(PlayerRecord, status) == 34 &&
                  offsetof(PlayerRecord, condition) == 36 && offsetof(PlayerRecord, yellowCards) == 38 &&
                  offsetof(PlayerRecord, suspension) == 40 && offsetof(PlayerRecord, spare42) == 42 &&
                  offsetof(PlayerRecord, played) == 44 && offsetof(PlayerRecord, goals) == 46 &&
                  offsetof(PlayerRecord, spare48) == 48 && offsetof(PlayerRecord, rating) == 50 &&
                  offsetof(PlayerRecord, spare52) == 52,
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
static_assert(offsetof(TeamRecord, name) == 0 && offsetof(TeamRecord, squadFlag) == 30 &&
                  offsetof(TeamRecord, fame) == 32 && offsetof(TeamRecord, nation) == 34 &&
                  offsetof(TeamRecord, division) == 36 && offsetof(TeamRecord, nationality) == 38 &&
                  offsetof(TeamRecord, spare40) == 40 && offsetof(TeamRecord, won) == 42 &&
                  offsetof(TeamRecord, drawn) == 44 && offsetof(TeamRecord, lost) == 46 &&
                  offsetof(TeamRecord, goalsFor) == 48 && offsetof(TeamRecord, goalsAgainst) == 50 &&
                  offsetof(TeamRecord, points) == 52 && offsetof(TeamRecord, squad) == 54 &&
                  offsetof(TeamRecord, spare98) == 98,
              "TeamRecord offsets are the savegame's");

// One league day of a first division: fixture k is entry k of the four arrays.
struct FixtureDay {
  int16_t home[kFixturesPerDay];  // team ids
  int16_t away[kFixturesPerDay];
  int16_t homeGoals[kFixturesPerDay];
  int16_t awayGoals[kFixturesPerDay];
};
static_assert(sizeof(FixtureDay) == 112, "FixtureDay is stored as 112 bytes");
static_assert(offsetof(FixtureDay, away) == 28 && offsetof(FixtureDay, homeGoals) == 56 &&
                  offsetof(FixtureDay, awayGoals) == 84,
              "FixtureDay offsets are the savegame's");

// One nation's first division. Stored whole, 5602 bytes each.
struct LeagueRecord {
  FixtureDay days[kFixtureDays];  // indexed by league day 1..49
  int16_t teamCount;              // n, its first-division teams counted when the teams file is read
                                  // (the file's last team, which never plays, is left out); a season
                                  // has 2n - 2 days
};
static_assert(sizeof(LeagueRecord) == 5602, "LeagueRecord is stored as 5602 bytes");
static_assert(offsetof(LeagueRecord, days) == 0 && offsetof(LeagueRecord, teamCount) == 5600,
              "LeagueRecord offsets are the savegame's");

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

// ---- Screen machine ------------------------------------------------------------------------------

// The values of gCurrentScreen (11 is not used).
enum class ScreenId : int16_t {
  Launcher = 1,     // start-up options, 400x300 window
  NewCareer = 2,    // title menu (gSubScreen 0), skill page (1), nationality, team and name page (2)
  Main = 3,         // the weekly main screen
  Options = 4,      // savegame slots and settings
  Training = 5,     // training plan
  Stats = 6,        // six statistics views
  Contract = 7,     // contract and coach talk
  Match = 8,        // the match
  MatchReport = 9,  // report over the TV picture
  SeasonEnd = 10,   // season summary and offers
  CareerEnd = 12    // end of the career
};

// The modal message boxes; gPopupId holds one (0 = none). The help popups are ScreenId + 7.
enum class PopupId : int16_t {
  None = 0,
  NotEnoughPrestige = 1,
  NotEnoughTraining = 2,
  Tutorial = 3,
  AttitudeLocked = 4,
  UnusedTrainingPoints = 5,
  PrestigeWasted = 6,
  NotSelected = 7,
  BadCondition = 8,
  GameSaved = 9,
  HelpMain = 10,
  HelpOptions = 11,
  HelpTraining = 12,
  HelpStats = 13,
  HelpContract = 14,
  HelpMatch = 15,
  SlightInjury = 16,
  SeriousInjury = 17,
  NewSeason = 18,
  RetirementAdvised = 19,
  LastSeason = 20
};

// The values of gMatchSpeed on the match screen; 1..5 are also the numbers of the buttons that set them.
enum class MatchSpeed : int16_t { Stopped = 0, Paused = 1, Slow = 2, Normal = 3, Fast = 4, Instant = 5 };
// The values of gMatchHalf.
enum class MatchHalf : int16_t { FirstHalf = 0, SecondHalf = 1, FullTime = 2 };
// The values of gPendingShot: the kind of the shot at the user's goal that waits for its save.
enum class ShotType : int16_t {
  None = 0,
  Counterattack = 1,
  FreeKick = 2,
  SideAttack = 3,
  CornerHeader = 4,  // the shooter's heading counts; his shooting for every other kind
  LongShot = 5,
  Penalty = 6
};
// How a pending shot is played: decided afresh in every frame from the speed and the preferences.
enum class SaveMode : int16_t { Arcade = 0, Strategic = 1, Instant = 2 };
constexpr int kMatchFixtureSlots = 10;  // the match finds the user's fixture among the day's first ten
constexpr int kMaxSubstitutions = 3;    // a side's substitutions in one match

// The trainings a plan slot can hold (TrainingType::None: an empty slot). The values are stored in
// the savegame's plan block.
enum class TrainingType : int16_t {
  None = 0,
  ShootPractice = 1,
  Running = 2,
  Weights = 3,
  TeamTalk = 4,
  FriendlyMatch = 5,
  Rest = 6
};
constexpr int kTrainingTypeCount = 7;
constexpr int kTrainingPlanSize = 6;  // slots 0..4 on the screen; 5 is never filled but summed and saved
constexpr int kTrainingSlots = 5;     // the numbered slots the screen fills
// The order of the plan's gains (gTrainingGains): the four skills in KeeperSkill order, then condition.
constexpr int kTrainingGainCount = 5;

// ---- Contract and coach talks --------------------------------------------------------------------

// The career's attitude towards his team, the rows of the contract tab's list.
enum class Attitude : int16_t { LoveTeam = 0, PleasedToStay = 1, Undecided = 2, PreferToMove = 3, WantToMove = 4 };
constexpr int kAttitudeCount = 5;
constexpr int16_t kAttitudeLockWeeks = 4;  // league days before the attitude may change again
// The five coach talks, cheapest first: talk k costs (100 - charisma)/7 + 2k Prestige Points and
// raises the coach consideration by k + 1 (at most to 10).
enum class TalkSize : int16_t { Small = 0, Average = 1, Good = 2, VeryGood = 3, Exceptional = 4 };
constexpr int kTalkCount = 5;
constexpr int16_t kMaxCoachConsideration = 10;

// The statistics screen's views, kept in gSelection while it is open; gSubScreen is the view's page.
enum class StatsView : int16_t {
  Career = 1,        // the keeper's seasons; page: the first season shown, 0..15
  WorldRanking = 2,  // the keepers' ranking; page: the first place shown, 0..480 in steps of 20
  LeagueTables = 3,  // a first division's table; page: the league index 0..7
  TopScorers = 4,    // a first division's scorers; page: the league index 0..7
  LeagueDay = 5,     // the fixtures of a day of the user's league; page: the day 1..2n - 2
  TeamInfo = 6       // a team's squad; page: the team id, Next stops at 150
};

constexpr int kTextBufferSize = 513;  // the commentary, report and summary text: at most 512 characters

constexpr int kSavegameSlots = 10;
constexpr int kSlotLabelSize = 255;  // a label holds at most 254 characters
// A slot file: the career, the leagues, the players, teams 0..173, the season index, the league day,
// the relegation flag, the three reserved words and the training plan, one block after another.
constexpr int kSavegameFileSize = 603219;

// Why ReadSaveSlot refused a slot: no regular file there (the slot is empty), a file of another size
// than kSavegameFileSize, or one whose values would index outside the game's tables.
enum class SlotRefusal : uint8_t { None, NoFile, WrongSize, Damaged };

// The calendar time taken on entering the options screen: the date of the saves made on that visit.
struct SaveTime {
  std::time_t when;
  std::tm local;  // its local broken-down form
};

// ---- Hotspots and picture slots ------------------------------------------------------------------

constexpr int kHotspotSlots = 50;       // ids 1 and up; entry 0 is never hovered
constexpr int kPictureSlotCount = 100;

// A clickable area of the current screen with its lit image. Also the 24-byte record of the layout
// files data\GUI2a and data\GUI2b (little-endian there).
struct Hotspot {
  int16_t srcX;        // lit image's left in the slot's picture
  int16_t srcY;        // lit image's top
  int16_t width;       // of the lit image and of the hot area, pixels
  int16_t height;
  int16_t x;           // hot area's left on the screen, where the lit image is drawn
  int16_t y;
  int16_t enabled;     // negative (-1): off, never hovered or lit; 0 or above (1): on
  int16_t highlight;   // 1: the lit image is drawn while hovered; anything else: never
  int16_t slot;        // picture slot holding the lit image
  uint8_t reserved[6];
};
static_assert(sizeof(Hotspot) == 24, "a hotspot is the layout files' 24-byte record");
static_assert(offsetof(Hotspot, enabled) == 12 && offsetof(Hotspot, slot) == 16 &&
                  offsetof(Hotspot, reserved) == 18,
              "Hotspot offsets are the layout files'");

// One DefineHotspot call of a screen's table: the lit image's source rectangle, its screen corner,
// on/off, lit look and picture slot, as the Hotspot fields of the same names.
struct HotspotRow {
  int16_t id, srcX, srcY, width, height, x, y, enabled, highlight, slot;
};

// A numbered place for a loaded picture; free while picture is null.
struct PictureSlot {
  KGraphic* picture;    // owned by the slot
  int16_t width;        // the picture's size in pixels, taken at load
  int16_t height;
  int16_t frameWidth;   // the cell drawn from the picture's top-left corner; the whole picture at load
  int16_t frameHeight;
};

// ---- Preferences ---------------------------------------------------------------------------------

enum class Difficulty : int16_t { Easy = 0, Medium = 1, Hard = 2 };

// The player's settings, also the file "prefs" byte for byte (i16 fields little-endian there).
struct Preferences {
  int16_t soundVolume;         // sample level 0..120 in steps of 10
  int16_t musicVolume;         // music level 0..120 in steps of 10
  uint8_t reserved4;
  uint8_t windowed;            // 1: the game runs in a window; 0: full screen
  uint8_t changeDisplayDepth;  // the launcher's "16-bit display" box
  uint8_t arcadeSaves;         // 1: arcade saves; 0: strategic saves
  uint8_t firstRunDone;        // 0 until the player has closed a popup
  uint8_t reserved9;
  int16_t difficulty;          // Difficulty 0..2
  uint8_t reserved12[48];      // kept as read
};
static_assert(sizeof(Preferences) == 60, "Preferences is stored as 60 bytes");
static_assert(offsetof(Preferences, windowed) == 5 && offsetof(Preferences, arcadeSaves) == 7 &&
                  offsetof(Preferences, firstRunDone) == 8 && offsetof(Preferences, difficulty) == 10 &&
                  offsetof(Preferences, reserved12) == 12,
              "Preferences offsets are the file's");

// =================================================================================================
// 2. Functions, by defining file
// =================================================================================================

// ======== world/: the world and its seasons (no drawing) ==========================================

// ---- world/random.cpp: the one process-wide generator ------------------------------------------
// s = s * 214013 + 2531011 (mod 2^32); a draw is (s >> 16) & 0x7FFF. Ranges are taken as draw % n.
void SeedRandom(uint32_t seed);
// Seeds from the millisecond clock (or the clock a test has set).
void SeedRandomFromClock();
// 0..32767. Inline, since a new world takes about a million draws; the state is gRandomState.
extern uint32_t gRandomState;
inline int16_t DrawRandom() {
  gRandomState = gRandomState * 214013u + 2531011u;  // unsigned: wraps modulo 2^32
  return int16_t((gRandomState >> 16) & 0x7FFF);
}
// Tests: the clock SeedRandomFromClock reads; null restores KSystem::ReadClockMs.
void SetRandomClockForTests(uint32_t (*clock)());

// ---- world/names.cpp: the teams file and the name pools ----------------------------------------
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

// ---- world/worldgen.cpp: a new career and the world's generation -------------------------------
// Resets the career and generates players 1..9999, squads, shirts, first line-ups and all schedules.
void StartNewCareer();
// v/2 + rand()%3 + rand()%v, the %3 draw first; above 100 gives 99. A base below 1 is taken as 1.
int16_t RollPlayerSkill(int16_t base);
// The first-division teams of a league, weakest first, into gSortedList from 0; returns how many
// (gSortedCount is not set).
int16_t SortNationTeamsByFame(int16_t leagueIndex);

// ---- world/lineup.cpp: line-up choice and strength ---------------------------------------------
// Reseeds from the clock, then picks the eleven and a bench of six from the team's squad.
void ChooseLineup(int16_t teamId);
// The sum of the player's nine skills (16-bit).
int16_t ComputePlayerStrength(int16_t playerId);
// The strength sum over every player of the team whose status is Playing (16-bit).
int16_t ComputeTeamStrength(int16_t teamId);

// ---- world/schedule.cpp: the season's fixture schedule -----------------------------------------
// Writes the double round robin of a league's first division (teams below gTeamCount with division 1).
void GenerateFixtures(int16_t leagueIndex);

// ---- world/results.cpp: the simulated fixtures and their results -------------------------------
// Decides a fixture the user does not play: the score, its scorers, the result, the incidents.
void SimulateFixture(int16_t leagueIndex, int16_t day, int16_t slot);
// Credits goals to members of the team's squad; returns goals, the side's score.
int16_t AssignGoalScorers(int16_t goals, int16_t teamId);
// Enters the fixture's stored goals into the table and the keepers' figures; sets gMatchResult.
void ApplyFixtureResult(int16_t leagueIndex, int16_t day, int16_t slot);
// Every team's strength in one pass over the players: entry t is ComputeTeamStrength(t).
void ComputeAllTeamStrengths(int16_t strengths[kTeamSlots]);
// SimulateFixture with the two line-up strengths already known: the league day takes them for all its
// fixtures at once, since nothing a simulation changes enters them.
void SimulateFixtureOfStrengths(int16_t leagueIndex, int16_t day, int16_t slot, int16_t homeStrength,
                                int16_t awayStrength);

// ---- world/leagueday.cpp: the league day of all eight leagues ----------------------------------
// One week of the world: conditions, bans, line-ups, prestige, ratings, every fixture of the day the
// user does not play himself, then the user's weekly changes; gLeagueDay + 1.
void AdvanceLeagueDay();

// ---- world/standings.cpp: the exchange sort, league tables, top scorers and the world ranking --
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

// ---- world/season.cpp: the season's end and the roll-over into the next ------------------------
constexpr int kJobOfferCount = 5;
// The season-end screen's entry work: contract, summary text, tables, promotion and relegation, the
// final ranking and the offers. Once per season end: a second call before StartNewSeason only ranks
// the keepers again and sets the excerpt's list position (gSubScreen).
void RunSeasonEndWork();
// How many of the league's last table places go down this season end: 3 (4 in ITALY), but never more
// than its nation's second division can send up, nor more than teamCount - 1.
int16_t RelegatedPlaces(int16_t leagueIndex);
// Needs the league's table in gSortedList (SortLeagueTable right before): the last RelegatedPlaces
// places go down, as many second-division teams of the nation come up (lowest ids first).
void PromoteAndRelegate(int16_t leagueIndex);
// Sorts the user's league, works out from that final table whether his team goes down
// (gUserTeamRelegated, set or cleared) and writes the season's newspaper summary into gTextBuffer.
void WriteSeasonSummary();
// Five team ids into the career's jobOffers: first-division teams of nations 1..6 at least as famous
// as his own team while he ranks among the best 150 keepers, at most as famous otherwise.
void DrawJobOffers();
// The terms of offer row 0..4, the same for a row in every season: its coach value into gHoveredSlot
// and its contract years into gFreeSkillPoints; the generator is reseeded from the clock afterwards.
void MakeOfferTerms(int16_t row);
// The user's keeper changes from his team to another (not his own): he takes the new team's first
// keeper's place; its keepers move down a slot and its third leaves for the team he left, whose
// keepers move up a slot. The career's team and league follow him.
void MoveUserToTeam(int16_t teamId);
// Rolls the world over into the next season.
void StartNewSeason();

// ---- world/savegame.cpp: the ten savegame slots ------------------------------------------------
// The ten slot labels into gSlotLabels, then the calendar time into gSaveTime.
void ReadSlotLabels();
// The career's label for the next save: "%s (%s)\n %s" with the keeper's name, his club and the date
// of gSaveTime, at most 254 characters.
void FormatSavegameLabel();
// A calendar time in the C library's asctime form, "Wed Jun 30 21:49:08 1993\n" (bounded by outSize).
void FormatCalendarText(const std::tm& time, char* out, size_t outSize);
// Writes the career and the world into "save\slot%d" whole: the slot's old file stays until the new
// one is complete. False (after its alert: no save folder, a folder in the slot's place, or the disk
// full) when it could not.
bool WriteSaveSlot(int16_t slot);
// Reads "save\slot%d" into the career and the world; false, with the game unchanged, when the file is
// missing (or no regular file), is not 603,219 bytes or holds what would index outside the game's
// tables. When refusal is not null it is set to why (None after a load), and fileSize to the file's
// size in bytes (0 without a file).
bool ReadSaveSlot(int16_t slot, SlotRefusal* refusal = nullptr, int64_t* fileSize = nullptr);
// The alert that tells the player why the slot's file was not loaded (its size, or its damaged data);
// nothing for an empty slot.
void ShowSlotRefusal(int16_t slot, SlotRefusal refusal, int64_t fileSize);
// The same from the bytes of a slot file: validated whole before anything is copied; harmless values
// out of range are brought into it, every text is ended within its field. A load also closes the open
// popup and clears the week's warnings.
bool LoadSavegameImage(const uint8_t* bytes, size_t size);
// The career and the world as a slot file's kSavegameFileSize bytes.
void BuildSavegameImage(uint8_t* out);
// Deletes the slot's file; its label becomes "Empty Savegame Slot" once the file is gone.
void DeleteSavegameSlot(int16_t slot);
// Tests and benchmarks: the folder of the slot files, relative to the program's folder; null restores
// "save".
void SetSavegameFolderForTests(const char* folder);

// ======== The screen machine (game/) and what every screen uses (screens/) ========================

// ---- screens.cpp: the screen machine -----------------------------------------------------------
// Enters gCurrentScreen (callers set it, and gSubScreen or gPreviousScreen where needed, first): hover
// reset, all hotspots off, then the screen's own entry from the screen table.
void EnterScreen();
// The current screen's draw function, then the open popup.
void DrawCurrentScreen();
// The frame's logic: the left button and the pointer, popup closing, hover with its sound, F12, then
// the current screen's logic.
void UpdateCurrentScreen();
// gCurrentScreen = screen, then EnterScreen.
void ChangeScreen(ScreenId screen);
// A screen logic's own read of the frame's input: gLeftClick, gMouseX and gMouseY; while the button is
// up, the held-button wait gRepeatDelay starts afresh (300 ms).
void ReadFrameInput();
// Closes the open popup when the left button is down (gLeftClick), after its release; true when it did.
bool CloseOpenPopupOnClick();
// Finds the hovered hotspot at gMouseX, gMouseY; true when the hover sound is due (a hotspot other
// than the one hovered last).
bool UpdateHoveredHotspot();

// ---- screens/hotspots.cpp: the current screen's clickable areas --------------------------------
void DefineHotspot(int16_t id, int16_t srcX, int16_t srcY, int16_t width, int16_t height, int16_t x, int16_t y,
                   int16_t enabled, int16_t highlight, int16_t slot);
// A screen's table: one DefineHotspot per row, in the rows' order, then gHotspotCount = count (the
// highest id the hover scan sees, plus one).
void DefineHotspots(std::span<const HotspotRow> rows, int16_t count);
// A screen's rows run through the ids 1, 2, 3, ... in order (each table checks it at compile time).
constexpr bool IdsRunFromOne(std::span<const HotspotRow> rows) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rows[i].id != int16_t(i + 1)) return false;
  return true;
}
// A row whose lit image is a region of a picture's layout table, drawn where that region goes.
constexpr HotspotRow HotspotRowOf(int16_t id, const PictureRegion& lit, int16_t enabled, int16_t highlight,
                                  int16_t slot) {
  return {id, lit.left, lit.top, lit.Width(), lit.Height(), lit.x, lit.y, enabled, highlight, slot};
}
// Sets every hotspot's enabled field to -1; the other fields stay.
void DisableAllHotspots();
// Stores the left button in gLeftClick, then draws the hovered hotspot's lit image (opaque) when it is
// on and has highlight 1.
void DrawHoveredHotspot();
// A hotspot's lit image at its place, faded to opacity alpha: the unlit look of a screen's buttons.
void DrawFadedHotspot(int16_t id, float alpha);
// Bounds included.
bool IsPointInRect(float px, float py, float left, float top, float right, float bottom);
// Handles window messages until the left button is up (at least one): one press acts once. False
// when the window was closed meanwhile (the wait ends there): a close wins over the click, and the
// caller drops its action.
bool WaitForButtonRelease();
// Reads gHotspotCount records (set it first) from a layout file into gHotspots from entry 0, with the
// text-mode rules of the files' system: 0x0D 0x0A reads as 0x0A, 0x1A ends the data. A missing file
// leaves the table as it was; a short one fills what it holds.
void LoadHotspotFile(const char* fileName);

// ---- screens/pictureslots.cpp: the screens' loaded pictures ------------------------------------
// Loads a picture (name relative to the program's folder) into a free slot. False for a taken slot
// (which keeps its picture) or a name without a known picture extension; a missing file of a known
// kind gives an empty picture and true. The parameter changes nothing.
bool LoadPictureIntoSlot(int16_t slot, const char* fileName, int16_t parameter);
// Draws the slot's cell at x, y: mode 1 opaque, 2 blended, 3 rotated (degrees), zoomed and faded;
// other modes and free slots draw nothing.
void DrawPictureSlot(int16_t slot, int16_t x, int16_t y, int16_t mode, int16_t angle, float zoom, float alpha);
// Draws a region of a picture's layout table from the slot's picture, opaque, at its screen place
// shifted by dx, dy; a free slot draws nothing.
void PaintSlotRegion(int16_t slot, const PictureRegion& region, int16_t dx = 0, int16_t dy = 0);
// Deletes the slot's picture, if any, and marks it free.
void FreePictureSlot(int16_t slot);
void FreeAllPictureSlots();

// ---- screens/underlay.cpp: a page's unchanging first layers, kept as a copy of the frame -------
// The frame's first draw on a page whose first layers never change while it shows: paint() the first
// time, then the copy of the frame taken right after it (one opaque blit, the same pixels). A screen
// entry, a layout file, a hotspot definition and a picture slot's change drop the copy, and so does
// another paint function; paint must draw the same frame in between. With a state, the copy is also
// painted afresh whenever the state differs from the one it was painted with: the state holds
// everything the layers are drawn from that may change while the page shows.
void DrawUnderlay(void (*paint)(), std::string_view state = {});
void DropUnderlay();
bool HoldsUnderlay();  // a copy is kept (for the tests)
// For the tests: with false, every DrawUnderlay paints its layers and leaves the kept copy alone, the
// frame as painted afresh; and the count of the layers painted so far.
void KeepUnderlaysForTests(bool keep);
uint32_t UnderlayPaintsForTests();
bool KeepsUnderlays();  // true but in such a test
// The bytes of the values a page's layers are drawn from, for DrawUnderlay.
class UnderlayState {
 public:
  template <class T>
  UnderlayState& Add(T value) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>, "plain values only: no padding bytes");
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    return *this;
  }
  UnderlayState& AddText(const char* text) {
    bytes_.append(text ? text : "");
    bytes_.push_back('\0');
    return *this;
  }
  UnderlayState& AddBytes(const void* bytes, size_t size) {
    bytes_.append(static_cast<const char*>(bytes), size);
    return *this;
  }
  std::string_view View() const { return bytes_; }

 private:
  std::string bytes_;
};
// What the screens outside the match draw from besides the world, which only a click changes there:
// the pointer and what it hovers, the page and selection, the open popup, and the count of frames in
// which the button was held. A screen adds what changes by the clock (a blink) if its layers show it.
UnderlayState ScreenUnderlayState();
void CountHeldFrame();  // by UpdateCurrentScreen, for a frame in which the button was held

// ---- screens/popups.cpp: the modal message boxes -----------------------------------------------
constexpr int kPopupTitleChars = 63;   // a popup's title holds at most this many characters...
constexpr int kPopupTextChars = 255;   // ...and its text this many
// The open popup's title and text with their values as they are now (empty for an id outside 1..20).
void FormatPopup(char* title, size_t titleSize, char* text, size_t textSize);
// The shadow, the box and the open popup's texts, over the current screen.
void DrawPopup();

// ---- screens/quickhelp.cpp: the help line of the hovered button --------------------------------
// The screens' tables and their *ScreenQuickHelp (in each screen's own file) use these rules. An area
// of the screen (bounds included) and its text; state, when not kHelpAnyState, is the screen's tab or
// view in which the area counts.
constexpr int16_t kHelpAnyState = -1;
struct HelpArea {
  float left, top, right, bottom;
  int16_t state;
  const char* text;
};
bool IsPointerInHelpArea(const HelpArea& area);
// The line becomes text, its "%d" (if any) filled with value.
void PutQuickHelp(const char* text, int value);
// Each area under the pointer that counts in state puts its text, in order (a later area wins).
void ApplyHelpAreas(std::span<const HelpArea> areas, int16_t state, int value);
// The hovered hotspot's text by id, where the table has one.
void ApplyHelpHotspot(std::span<const char* const> texts, int value);
// The current screen's hint for what lies under the pointer (gMouseX, gMouseY, gHoveredHotspot), in
// a buffer of the function's own that the next call overwrites.
const char* QuickHelpText();
// The hint in the upper bar.
void DrawQuickHelp();

// ---- screens/textentry.cpp: the keeper's name field --------------------------------------------
// Applies at most one keystroke (letters, Shift for capitals, Space, Period, Backspace) to a
// zero-terminated buffer of at least maxChars + 1 bytes, keeping it at most maxChars characters and
// narrower than maxWidth pixels in the font; waits for the keys' release. True when Enter was pressed
// (the field is then fresh again: the next key replaces the whole text).
bool EditTextField(char* buffer, KBitmapFont* font, int16_t maxWidth, int16_t maxChars);
// Tests: where the field reads its keys; null restores KControls::IsKeyHeld and KControls::AwaitKeyUp.
void SetTextEntryKeysForTests(bool (*isKeyHeld)(KKeyId), void (*awaitKeyUp)(KKeyId));

// ======== screens/: the screens, in ScreenId order (the match's own files follow them) ============

// ---- screens/screen_launcher.cpp: screen 1 -----------------------------------------------------
// Clear colour, phase timer, the launcher picture and the five hotspots.
void EnterLauncherScreen();
void DrawLauncherScreen();
// The boxes and the start button; run by UpdateCurrentScreen after the hover step.
void UpdateLauncherScreen();
// The launcher loop's F12: the back buffer into "screenshot.tga" at the window's size.
void WriteLauncherScreenshots();

// ---- screens/screen_newcareer.cpp: screen 2 ----------------------------------------------------
// The theme on the first entry only, the page pictures and the title menu's layout file.
void EnterNewCareerScreen();
// The page of gSubScreen: the title menu (0), the skill page (1) or the nationality page (2).
void DrawNewCareerScreen();
void DrawTitleMenu();
void DrawSkillAllocation();
// Also takes the frame's keystroke for the keeper's name (EditTextField).
void DrawNationalityChoice();
// Reads the left button and the pointer, then runs UpdateNewCareerScreenAt with the clock's time.
void UpdateNewCareerScreen();
// The page's logic on this frame's gLeftClick, gMouseX, gMouseY and gHoveredHotspot at clock time now
// (ms): title-menu buttons, held skill buttons with their repeat, nation and team choice, the start.
void UpdateNewCareerScreenAt(uint32_t now);
// Screen 2 shows the skill or the nationality page: its entry would load the title menu's buttons
// under the page, so F4 must not run it.
bool NewCareerPageShown();
// The start button's squad change: the user's keeper (player 0) takes the first keeper's place of the
// career's team with shirt 1 and plays; the second keeper goes to the bench, the third out of the squad.
void PutUserKeeperIntoTeam();

// ---- screens/screen_main.cpp: screen 3 ---------------------------------------------------------
// Stops the music, the main pictures and the face, the five hotspots, the after-match checks.
void EnterMainScreen();
// The entry's after-match work: the world ranking and the entry popups (tutorial, bad condition,
// retirement, last season, injuries with their draws).
void RunMainScreenEntryChecks();
// The keeper's state, the five buttons faint, the condition bar and label, the quick help.
void DrawMainScreen();
// Reads the left button and the pointer, then runs MainScreenLogic.
void UpdateMainScreen();
// The five buttons on this frame's gLeftClick and gHoveredHotspot; the next-match button's rules in
// their order: career end, the unused-points and not-selected warnings (once a week), the instant
// week, the match (or the season end).
void MainScreenLogic();
// The last league day of the user's league, 2n - 2 for its n first-division teams (0 without a league).
int16_t LastLeagueDayOfUserLeague();
// The word under the condition gauge: "Excellent", "Good", "Average", "Bad" or "Injured".
const char* ConditionLabel(int16_t condition);
// The quick help's line for what lies under the pointer (QuickHelpText runs it).
void MainScreenQuickHelp();

// ---- screens/screen_options.cpp: screen 4 ------------------------------------------------------
// The options picture (and the popup box's, for a visit from the title menu), the fourteen hotspots,
// no slot selected, the slot labels.
void EnterOptionsScreen();
// The slots with their labels, the lit settings, the volume bars, the quick help; sets gHoveredSlot.
void DrawOptionsScreen();
// Reads the left button and the pointer, then runs OptionsScreenLogic.
void UpdateOptionsScreen();
// A slot row or a button on this frame's gLeftClick, gHoveredSlot and gHoveredHotspot: select, load,
// save, delete, back, quit and the settings.
void OptionsScreenLogic();
// The quick help's line for what lies under the pointer (QuickHelpText runs it).
void OptionsScreenQuickHelp();

// ---- screens/screen_training.cpp: screen 5 -----------------------------------------------------
// The four hotspots, the first training slot selected, the points to spend.
void EnterTrainingScreen();
// Evaluates the plan, then draws the slots, the list, the description of the hovered training, the
// value bars with their preview and the quick help.
void DrawTrainingScreen();
// Reads the left button and the pointer, then runs TrainingScreenLogic.
void UpdateTrainingScreen();
// The slot strip, the training list and the four buttons on this frame's gLeftClick, gMouseX, gMouseY
// and gHoveredHotspot; relies on the plan as the frame's drawing evaluated it.
void TrainingScreenLogic();
// gTrainingGains and gTrainingPointsLeft from the plan (the start of every frame's drawing).
void EvaluateTrainingPlan();
// Adds the effect of the training in plan entry slot (0..5) to gTrainingGains.
void AddTrainingEffect(int16_t slot);
// Done: the points left become the Training Points, the gains go into the skills and the condition
// (each kept within 0..100), the plan is emptied. Refused with the not-enough-points popup while the
// points left are below 0; false then.
bool ApplyTrainingPlan();
// The price of a training in Training Points, by TrainingType (0 outside the table).
int16_t TrainingCost(TrainingType type);
// The quick help's line for what lies under the pointer (QuickHelpText runs it).
void TrainingScreenQuickHelp();

// ---- screens/screen_stats.cpp: screen 6 --------------------------------------------------------
// The nine hotspots, the first view on its first page.
void EnterStatsScreen();
// The frame, the view of gSelection on its page gSubScreen, the hovered button, the quick help.
void DrawStatsScreen();
// Reads the left button and the pointer, then runs StatsScreenLogic.
void UpdateStatsScreen();
// Back, the six view buttons and the two arrows on this frame's gLeftClick and gHoveredHotspot.
void StatsScreenLogic();
// The career view's bottom row: played, goals conceded, saves and injuries summed over the seasons
// 0..gSeasonIndex, the rating their mean, truncated.
SeasonStatsRow CareerTotals();
// The quick help's line for what lies under the pointer (QuickHelpText runs it).
void StatsScreenQuickHelp();

// ---- screens/screen_contract.cpp: screen 7 -----------------------------------------------------
// The three hotspots, the contract tab.
void EnterContractScreen();
// The contract tab (contract, attitude list) or the coach-talk tab (opinion, talks, consideration bar).
void DrawContractScreen();
// Reads the left button and the pointer, then runs ContractScreenLogic.
void UpdateContractScreen();
// The attitude list with its lock, the talk list with its prices, the back button and the two tabs on
// this frame's gLeftClick, gMouseX, gMouseY and gHoveredHotspot.
void ContractScreenLogic();
// The price of coach talk k (TalkSize 0..4) at the career's Charisma.
int16_t CoachTalkCost(int16_t talk);
// The quick help's line for what lies under the pointer (QuickHelpText runs it).
void ContractScreenQuickHelp();

// ---- screens/screen_match.cpp: screen 8 --------------------------------------------------------
// The match music, pictures and hotspots, then the set-up (SetUpMatch). A user's team without a
// fixture among the day's first ten plays the week without a match instead.
void EnterMatchScreen();
// The screen with the match clock running in the middle of its drawing.
void DrawMatchScreen();
// One side's line-up (side 0 home, 1 away) with its anchor at x, y: 17 rows, the bench 15 px lower.
void DrawLineupPanel(int16_t side, int16_t x, int16_t y);
// The panel's two card columns for an entry's cards: the bookings, and 1 for a straight red card.
struct CardColumns {
  int16_t bookings, redCard;
};
CardColumns LineupCardColumns(int16_t cards);
// Reads the left button and the pointer, then runs UpdateMatchScreenOnInput.
void UpdateMatchScreen();
// The logic on this frame's gLeftClick and gHoveredHotspot: the save's clicks, then the continue
// button at full time or a speed button.
void UpdateMatchScreenOnInput();
// The continue button's work: the score into the fixture, the table, the league day, the season row,
// then the match report.
void EndMatch();
// The match screen is current and its clock has started: F4 must not set the match up again.
bool MatchHasKickedOff();

// ---- screens/screen_matchreport.cpp: screen 9 --------------------------------------------------
// The TV picture; the relegation mark is cleared.
void EnterMatchReportScreen();
// The TV picture, the skip line and the report's text of this frame.
void DrawMatchReport();
// The report's text of this frame into text: the result, the last league day's verdict (which may
// set gUserTeamRelegated), and while gBlinkOn the headline; also sets gHomeTeam and gAwayTeam.
void WriteMatchReportText(char* text, size_t size);
// A click goes back to the main screen.
void UpdateMatchReportScreen();

// ---- screens/screen_seasonend.cpp: screen 10 ---------------------------------------------------
// The office picture, the summary phase, then the season-end work (RunSeasonEndWork).
void EnterSeasonEndScreen();
// The summary phase (gWeekFlag 0) or the offers phase (1).
void DrawSeasonEndScreen();
// The click into the offers phase, the row under the pointer, a row's selection, keep playing, accept.
void UpdateSeasonEndScreen();
// The final world rank's verdict (worldRank 0-based).
const char* WorldRankVerdict(int16_t worldRank);
// The manager's advice about the user's team, into out (at most size - 1 characters).
void FormatManagerText(char* out, size_t size);
// Relegated, or an expired contract his coach does not renew (consideration below 4).
bool UserMustLeave();
// The playing keeper of each offering team into gOfferKeepers (-1 where none plays); needs the world
// ranking in gSortedList.
void FindOfferKeepers();
// The quick help's line for what lies under the pointer (QuickHelpText runs it).
void SeasonEndScreenQuickHelp();

// ---- screens/screen_careerend.cpp: screen 12 ---------------------------------------------------
// The career-end picture.
void EnterCareerEndScreen();
// The picture and the closing text.
void DrawCareerEndScreen();
// The closing text, judged by the career's top-ten seasons, into out (at most size - 1 characters).
void FormatCareerEndText(char* out, size_t size);
// A click opens the title menu, silently.
void UpdateCareerEndScreen();

// ======== match/: the match minute by minute and the keeper's saves of its shots ==================

// ---- match/match_setup.cpp: the match's set-up and its state -----------------------------------
// The entry without its music, pictures and hotspots: the match state's resets, the fixture, the
// line-ups, the planned chances, the card thresholds and the opening text.
void SetUpMatch();
// The first of the first `slots` fixtures of the day (in the user's league) that the user's team
// plays, or -1; slots beyond the day's fixtures (half the league's teams, at most 14) are not read.
int16_t FindUserFixtureSlot(int16_t day, int16_t slots);
// The user's side in the line-ups: 0 when his team is gHomeTeam, else 1.
int16_t UserMatchSide();

// ---- match/match_clock.cpp: the match minute by minute -----------------------------------------
// The clock's part of a frame: the minute tick with its events and rating drifts, kick-off, half time
// and full time, then the hand-over of a pending shot to the save that the speed and the preferences
// choose. True when the half or the match ended in this frame (its drawing ends there, no save).
bool RunMatchClock();
// The time the game stood still behind another window is added to the match's stamps (the clock's
// gPhaseTimer, the blink's gBlinkTimer, the arcade save's gGlovesTimer), so that nothing runs on over
// it; each frame, first.
void HoldMatchTimersOverWaits();
// Milliseconds of the match's clock (KSystem::ReadClockMs, or the test's).
uint32_t ReadMatchClockMs();
// The milliseconds the game stood still behind another window since the last call.
uint32_t TakeMatchWaitMs();
// Tests: the clock the match reads and the wait behind other windows it is told; null restores
// KSystem::ReadClockMs and KDisplay::TakeInactiveWaitMs.
void SetMatchClockForTests(uint32_t (*clock)(), uint32_t (*takeWait)());

// ---- match/match_events.cpp: the events of a match minute --------------------------------------
// Cards, injuries, substitutions, the user's team's goals and the opponent's shots of one minute.
void RunMatchMinuteEvents();
// A goal of side 0 (home) or 1 (away) by the player: his season's goals, the score, and his entry's
// goals and rating (the first entry of the side that holds him; none when no entry does).
void CreditGoal(int16_t side, int16_t player);

// ---- match/match_save.cpp: the save difficulty, the outcome and the instant save ---------------
// The band k of a Save Difficulty: 0 below 25, 1 for 25..49, 2 for 50..74, 3 from 75.
int16_t SaveBand(int16_t saveDifficulty);
// The pending shot went in: the score, the shooter, the user's rating and Prestige Points (the
// mode's loss), gPrestigeStep and gPrestigeLost; the goal sound.
void ApplyGoalOutcome(SaveMode mode);
// The pending shot was saved: the season's saves, the Prestige Points, the rating; the save sound.
void ApplySaveOutcome();
// The instant save: the shot settled at once against the keeper's skills, one commentary line.
void ResolveInstantSave();
// The result panel of the arcade and strategic saves over the save panel.
void DrawSaveResultPanel(SaveMode mode);
// The top of the label strip's label that the result panel shows for the outcome (gPrestigeStep) and
// the final Save Difficulty; -1 for none.
int16_t SaveResultLabelTop(SaveMode mode, int16_t prestigeStep, int16_t saveDifficulty);
// The pending shot's shooter's skill: his heading for a corner header, his shooting otherwise (0 for
// a shooter who is no player).
int16_t ShooterSkill();
// A source rectangle of the match picture (slot 6) drawn opaque at x, y; nothing without the picture.
void PaintMatchRegion(float left, float top, float right, float bottom, int16_t x, int16_t y);
// The same for a region of the match picture's layout table, at its place.
void PaintMatchRegion(const PictureRegion& region);
// A line of the saves' panels in the small font, centred between x 0 and 640; white, or black.
void PrintCentredSmall(const char* text, int32_t y, bool black);
constexpr int kSaveTextLimit = 129;  // a save's commentary holds at most 128 characters
// The layers of the pending save's panel that stay as they are while its phase lasts: 0 none (no
// save, or at Instant speed, which settles the shot at once, or the hint's first frame, which works
// the shot out); the arcade save's hint (1), shot texts of the gloves and the flight (2), bare panel
// of the after-flight (3) and result (4); the strategic save's style box (5) and result (6).
int16_t SaveStillLayers();
// Those layers over the match, without the blinking line: the match screen keeps them in its copy of
// the frame.
void PaintStillSave();
// The still layers the frame's copy holds (0 none), set by the match screen before the clock runs:
// while the save's phase still has those layers, its frame draws only what moves or blinks over them.
void HoldStillSaveInCopy(int16_t layers);
int16_t StillSaveInCopy();
bool SaveDrawsOverCopy();  // the copy holds the layers of the save's phase now
// The blinking "Press Mouse To Continue" of the hint and the results, while it shows.
void PrintStillSaveBlink();
// Everything PaintStillSave draws from.
void AddStillSaveState(UnderlayState& state);
// PaintStillSave is drawing: the saves' panels leave their blinking line out.
bool PaintingStillSave();

// ---- match/match_arcade.cpp: the arcade save ---------------------------------------------------
// The still layers of the phase over the save panel (the hint, the shot texts, the result), and what
// moves or blinks over them.
void DrawArcadeStillLayers();
void DrawArcadeOverStillLayers();
// The arcade save of the pending shot, every frame while it is played, with the pointer read now.
void RunArcadeSave();
// The same with the pointer at x, y (read in phases 1 and 2 only): the phase's logic on the match's
// clock, then the drawing of the phase the frame ends in.
void RunArcadeSaveWithPointer(int16_t pointerX, int16_t pointerY);
// Its clicks in the match's logic; true when one acted (the frame's logic ends). In phases 0 and 4
// every click belongs to the save, one on a speed button too.
bool UpdateArcadeSaveClicks();
// The shot's Save Difficulty (10..99), its flight counter and the ball's start and target, with their
// draws in order; the ball at zoom 5 and opacity 0.
void WorkOutArcadeShot();
// The gloves' direction in degrees for a pointer at x, y, as seen from (320, 290).
float GlovesAngle(int16_t pointerX, int16_t pointerY);
// The pixels of one move of the gloves (one per 14 ms) in phase 1 or 2, from the keeper's skills.
int16_t GlovesStep(int16_t phase);

// ---- match/match_strategic.cpp: the strategic save ---------------------------------------------
// The still phases' drawing (the style box, the result panel) over the save panel.
void DrawStrategicStillPhase();
// The strategic save of the pending shot, every frame while it is played: on its first frame the Save
// Difficulty, then the style box (the hotspot count raised to 9 for the styles, hotspots 6 to 8) or the
// result panel.
void RunStrategicSave();
// Its clicks in the match's logic (the style under the pointer, its choice, the closing click); true
// when one acted (the frame's logic ends).
bool UpdateStrategicSaveClicks();
// The shot's Save Difficulty, 20..99: the shooter's skill and a draw, less the keeper's skill for the
// kind of shot divided by a second draw.
void WorkOutStrategicDifficulty();
// The Save Difficulty that saving style 1..3 plays the shot at: 10 x style lower, at least 5.
int16_t StyleSaveDifficulty(int16_t style);
// The chosen style decides the shot with one draw against the game difficulty: the outcome, two
// commentary lines (one more draw), the result panel; the hotspot count back to 6.
void ResolveStrategicStyle(int16_t style);

// ======== The program (game/) =====================================================================

// ---- prefs.cpp: the preferences record and its file --------------------------------------------
// Medium difficulty, arcade saves on, every other byte 0.
void SetPreferenceDefaults();
// Reads "prefs" over gPrefs (at most 60 bytes; the defaults stand where the file is missing or
// short), then brings every field into its range.
void ReadPreferencesFile();
// Writes the 60 bytes of gPrefs to "prefs" (created or truncated); a failure is silent.
void WritePreferencesFile();
// The same with another file name relative to the program's folder; false when the file does not
// open (and, for writing, when not all 60 bytes reach it).
bool ReadPreferencesFrom(const char* fileName);
bool WritePreferencesTo(const char* fileName);
// Volumes to 0..120 in steps of 10 (rounded down), flags to 0 or 1, the difficulty to 0..2.
void BringPreferencesIntoRange();

// ---- shell.cpp: the program's life (start-up, the two frame loops, shutdown) -------------------
int WinMain();
// F4 runs the current screen's entry again, except where that would set up again what has begun (a
// match that has kicked off) or strand the player (the new-career pages past the title menu).
bool F4EntersTheScreenAgain();
void LoadSoundEffects();
void FreeSoundEffects();
void LoadPointerPictures();
void FreePointerPictures();
// Plays a sound effect on its next voice; nothing for a missing one.
void PlaySound(KSound* sound);
// Opens a music file (relative to the program's folder) on gMusic and streams it, looping when loop
// is 1; nothing without the music object or when the file does not open as a stream.
void StartMusic(const char* fileName, uint8_t loop);
// Ends the stream of gMusic, if there is one.
void StopMusic();

// =================================================================================================
// 3. Globals, by defining file
// =================================================================================================

// ---- world/records.cpp: the world's tables -----------------------------------------------------
extern CareerRecord gCareer;
extern PlayerRecord gPlayers[kPlayerCount];
extern TeamRecord gTeams[kTeamSlots];
extern int16_t gTeamCount;  // 174 once the teams file is read; team loops run over 0..gTeamCount-1
inline int PlayingTeamsEnd() { return gTeamCount < kTeamSlots ? gTeamCount : kTeamSlots; }
inline bool IsPlayingTeam(int id) { return id >= 1 && id < PlayingTeamsEnd(); }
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

// ---- world/random.cpp: gRandomState, declared above with the inline DrawRandom -----------------

// ---- world/names.cpp ---------------------------------------------------------------------------
extern char gNameBuffer[64];  // FormatPlayerName's one result

// ---- world/worldgen.cpp ------------------------------------------------------------------------
extern int16_t gFreeSkillPoints;  // free points of the skill page; 30 after a new career

// ---- world/standings.cpp -----------------------------------------------------------------------
extern int16_t gSortedList[kSortedListSize];  // shared result of the sorts, the ranking and the line-ups
extern int16_t gSortedCount;                  // length of the list last written by a sort that sets it

// ---- world/leagueday.cpp -----------------------------------------------------------------------
extern uint8_t gUserFixturePlayed;  // the user's fixture of this day was played on the match screen;
                                    // set by the end of the match, cleared by the league day

// ---- world/season.cpp --------------------------------------------------------------------------
extern uint8_t gSeasonEndDone;  // this season end's work was done (F4 on screen 10 does not repeat it);
                                // cleared by StartNewSeason

// ---- world/savegame.cpp ------------------------------------------------------------------------
extern char gSlotLabels[kSavegameSlots][kSlotLabelSize];  // "Empty Savegame Slot" without a usable file
extern SaveTime gSaveTime;

// ---- screens.cpp -------------------------------------------------------------------------------
extern int16_t gCurrentScreen;    // ScreenId; 1 at start-up
extern int16_t gSubScreen;        // the current screen's page (screen 2 page, stats page, contract tab,
                                  // match minute, season-end list position)
extern int16_t gPreviousScreen;   // where the options screen returns (2 or 3); 8 after a match set-up
extern int16_t gSelection;        // the current screen's selected item, -1 none
extern int16_t gPopupId;          // the open PopupId, 0 none
extern int16_t gHoveredHotspot;   // id under the pointer this frame, 0 none
extern int16_t gPreviousHotspot;  // id hovered last, -1 after every entry
extern uint8_t gLeftClick;        // the left button is down in this frame
extern int16_t gMouseX;           // the pointer in this frame, client pixels
extern int16_t gMouseY;
extern uint32_t gBlinkTimer;      // ms stamp of the last flip of the shared blink
extern uint8_t gBlinkOn;
extern char gTextBuffer[kTextBufferSize];  // the one commentary, report or season-summary text
extern int16_t gHoveredSlot;      // options: the slot row under the pointer (-1 none); season end: the
                                  // selected offer's coach value

// ---- screens/hotspots.cpp ----------------------------------------------------------------------
extern Hotspot gHotspots[kHotspotSlots];
extern int16_t gHotspotCount;     // the current screen's highest id + 1; bounds the hover scan

// ---- screens/pictureslots.cpp ------------------------------------------------------------------
extern PictureSlot gPictureSlots[kPictureSlotCount];

// ---- prefs.cpp ---------------------------------------------------------------------------------
extern Preferences gPrefs;

// ---- screens/textentry.cpp ---------------------------------------------------------------------
extern int16_t gTextCursor;   // where the next typed character goes; 0 = fresh (the next key clears)

// ---- screens/screen_newcareer.cpp --------------------------------------------------------------
extern int16_t gRepeatDelay;  // ms a held skill-page button waits before its next step; 300 while up

// ---- screens/screen_main.cpp -------------------------------------------------------------------
extern uint8_t gWeekFlag;  // main screen: the unused-points warning was shown this week; season end:
                           // 0 summary phase, 1 offers phase
extern uint8_t gNotSelectedWarned;  // the not-selected warning was shown this week
extern uint8_t gRetirementWarned;   // the retirement advice was shown in this run (not saved)

// ---- screens/screen_training.cpp ---------------------------------------------------------------
extern TrainingType gTrainingPlan[kTrainingPlanSize];  // kept across weeks and seasons; saved
extern int16_t gTrainingPointsLeft;  // Training Points minus the plan's costs, while the screen is open
extern float gTrainingGains[kTrainingGainCount];  // the plan's gains: Handling, Reflexes, Jumping,
                                                  // Charisma, condition; rebuilt every frame

// ---- screens/screen_seasonend.cpp --------------------------------------------------------------
extern int16_t gOfferKeepers[kJobOfferCount];  // the playing keeper of each offer's team, -1 none

// ---- match/match_setup.cpp: the match state (not saved), first set by the match's entry --------
extern int16_t gHomeTeam;      // the user's fixture; also written by the league day
extern int16_t gAwayTeam;
extern int16_t gMatchSpeed;    // MatchSpeed; on the skill page the skill whose help shows (1..4)
extern int16_t gMatchHalf;     // MatchHalf
extern int16_t gHomeScore;
extern int16_t gAwayScore;
extern int16_t gHomeSubsUsed;  // at most 3 each
extern int16_t gAwaySubsUsed;
extern int16_t gPendingShot;   // ShotType of the shot waiting for its save, 0 none
extern int16_t gSavePhase;     // phase of the current save
extern int16_t gHomeChances;   // planned goal chances: a side's chance is played while its score is lower
extern int16_t gAwayChances;
extern int16_t gHomeCardThreshold;  // a side is booked when rand()%20 exceeds it: home 1..4, away 0..3
extern int16_t gAwayCardThreshold;

// ---- match/match_clock.cpp ---------------------------------------------------------------------
extern int16_t gStoppageTime;  // the current half's stoppage minutes, 0..3

// ---- match/match_events.cpp --------------------------------------------------------------------
extern int16_t gShooter;       // the player id of the pending shot's shooter
extern int16_t gShooterSide;   // the side that took it (0 home, 1 away): the side that scores

// ---- match/match_save.cpp ----------------------------------------------------------------------
extern int16_t gSaveDifficulty;  // the pending shot's Save Difficulty in percent; 0 until worked out
extern int16_t gPrestigeStep;    // the last outcome: a save -k, a goal k + 1 (k its band)
extern int16_t gPrestigeLost;    // the Prestige Points the last goal took (old balance - new)

// ---- match/match_arcade.cpp --------------------------------------------------------------------
extern int16_t gArcadeDistance;  // gloves to ball at the end of the flight; 0 at every new shot
extern int16_t gBallX;           // the ball's place; it is drawn 125 px right of and 130 px below it
extern int16_t gBallY;
extern int16_t gBallTargetX;     // where it flies to, in the same frame of reference
extern int16_t gBallTargetY;
extern int16_t gBallFlight;      // the flight counter: falls during the flight, rises after it
extern float gBallScale;         // the ball's zoom, 5.0 at the start of the flight down to 1.0
extern float gBallAlpha;         // its opacity, 0.0 at the start up to 1.0
extern int16_t gGlovesX;         // the gloves' top-left on the screen, (320, 280) at the start
extern int16_t gGlovesY;
extern float gGlovesAngle;       // their direction in degrees
extern int16_t gSavePointerX;    // the pointer as last read in phase 1 or 2
extern int16_t gSavePointerY;
extern uint32_t gGlovesTimer;    // ms stamp up to which the gloves' moves (after the flight, its
                                 // steps) are made; held over waits like gPhaseTimer

// ---- shell.cpp: the Engine objects every screen shares (null = missing) ------------------------
extern KDisplay* gWindow;
extern KBitmapFont* gSmallFont;              // "gfx\fonts.png"
extern KBitmapFont* gBigFont;                // "gfx\font.png"
extern KGraphic* gPointerPicture;            // no hotspot hovered
extern KGraphic* gHoverPointerPicture;       // a hotspot hovered
extern KGraphic* gPointerShadowPicture;
extern KSound* gSoundClick;                  // every button click
extern KSound* gSoundOver;                   // the pointer moving onto another hotspot
extern KSound* gSoundCancel;                 // never played
extern KSound* gSoundClick2;                 // the skill buttons, at 15000 Hz
extern KSound* gSoundSave;
extern KSound* gSoundBoo;
extern KSound* gSoundGoal;
extern KSound* gSoundShotSave;
extern KSound* gMusic;                       // the one music stream: made on the first title-menu
                                             // entry, never deleted
extern uint32_t gPhaseTimer;                 // ms stamp shared by the screens' timed steps
extern uint8_t gQuitRequested;               // 1 until the launcher's start button; then the quit flag
extern uint8_t gLauncherDone;                // the launcher's start button was pressed

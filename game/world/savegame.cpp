// savegame.cpp: the ten savegame slots "save\slot0".."save\slot9": the file's eleven blocks, saving,
// loading with its validation, the slot labels and deleting a slot.
//
// Index: the file layout - the staging copy and its validation - saving - loading - labels, deleting.
#include <bit>
#include <cstdio>
#include <cstring>

#include "game/game.h"

char gSlotLabels[kSavegameSlots][kSlotLabelSize];
SaveTime gSaveTime;

namespace {

// ---- The file layout ---------------------------------------------------------------------------

// A slot file is the saved globals' bytes one block after another, without a header or padding. The
// records in memory have the stored layout (their offsets are checked in game.h) and the host is
// little-endian like the file, so a block is its global's bytes as they stand.
static_assert(std::endian::native == std::endian::little, "a big-endian host would swap every field here");
static_assert(sizeof(TrainingType) == 2, "a training plan entry is stored as i16");

// Team 174 never plays and is not stored: the file holds records 0..173.
constexpr int kSavegameTeams = kTeamsInFile;

enum Block {
  kCareer, kLeagues, kPlayers, kTeams, kSeason, kDay, kRelegated, kReserved0, kReserved1, kReserved2, kPlan,
  kBlockCount
};
constexpr size_t kBlockSizes[kBlockCount] = {
    sizeof(CareerRecord),                   // career
    kLeagueCount * sizeof(LeagueRecord),    // leagues, by league index
    kPlayerCount * sizeof(PlayerRecord),    // players
    kSavegameTeams * sizeof(TeamRecord),       // teams 0..173
    sizeof(int16_t),                        // season index
    sizeof(int16_t),                        // league day
    sizeof(uint8_t),                        // relegation flag
    sizeof(int16_t),                        // reserved word 0
    sizeof(int16_t),                        // reserved word 1
    sizeof(int16_t),                        // reserved word 2
    kTrainingPlanSize * sizeof(TrainingType),  // training plan
};
constexpr size_t kBlockOffsets[kBlockCount] = {
    0, 632, 45448, 585448, 603196, 603198, 603200, 603201, 603203, 603205, 603207,
};
constexpr bool BlocksFollowEachOther() {
  for (int b = 1; b < kBlockCount; ++b)
    if (kBlockOffsets[b] != kBlockOffsets[b - 1] + kBlockSizes[b - 1]) return false;
  return kBlockOffsets[0] == 0 && kBlockOffsets[kPlan] + kBlockSizes[kPlan] == size_t(kSavegameFileSize);
}
static_assert(BlocksFollowEachOther(), "the eleven blocks follow each other and fill the 603,219 bytes");

// Where the eleven blocks live: in the game's globals, or in the staging copy of a load.
struct BlockPlaces {
  void* at[kBlockCount];
};

BlockPlaces GlobalPlaces() {
  return {{&gCareer, gLeagues, gPlayers, gTeams, &gSeasonIndex, &gLeagueDay, &gUserTeamRelegated, &gReservedWords[0],
           &gReservedWords[1], &gReservedWords[2], gTrainingPlan}};
}

// ---- The staging copy and its validation -------------------------------------------------------

// A load goes through this copy: the file's bytes become records here, are checked and brought into
// range, and only a sound save is copied on into the globals.
struct Staging {
  CareerRecord career;
  LeagueRecord leagues[kLeagueCount];
  PlayerRecord players[kPlayerCount];
  TeamRecord teams[kSavegameTeams];
  int16_t seasonIndex;
  int16_t leagueDay;
  uint8_t relegated;
  int16_t reserved[3];
  TrainingType plan[kTrainingPlanSize];
};
Staging gStaging;  // 600 KB: static, so that a load needs no allocation

BlockPlaces StagingPlaces() {
  Staging& s = gStaging;
  return {{&s.career, s.leagues, s.players, s.teams, &s.seasonIndex, &s.leagueDay, &s.relegated, &s.reserved[0],
           &s.reserved[1], &s.reserved[2], s.plan}};
}

constexpr int kLastSeasonIndex = kSeasonRows - 1;
constexpr int16_t kFirstRetirementAge = 34, kLastRetirementAge = 42;
constexpr int kChoosableLeagues = 6;     // a career plays in the leagues of nations 1..6
constexpr int16_t kMaxFirstDivisionTeams = 20;  // as the teams file is refused beyond (an even count)


// True when nothing in the staged save indexes outside the game's tables, whatever later screens,
// league days and season ends do with it.
bool IsSoundSave(const Staging& s) {
  const CareerRecord& c = s.career;
  if (c.leagueIndex < 0 || c.leagueIndex >= kChoosableLeagues) return false;
  if (!IsStoredTeamId(c.teamId) || s.teams[c.teamId].nation != c.leagueIndex + 1) return false;
  for (int16_t offer : c.jobOffers)
    if (offer < 0 || offer >= kSavegameTeams) return false;  // 0 until the first season end draws them
  if (c.retirementAge < kFirstRetirementAge || c.retirementAge > kLastRetirementAge) return false;
  if (c.age > c.retirementAge) return false;
  // Every season until the retirement age takes one more season row.
  if (s.seasonIndex < 0 || s.seasonIndex + (c.retirementAge - c.age) > kLastSeasonIndex) return false;

  for (const LeagueRecord& league : s.leagues)
    if (league.teamCount < 0 || league.teamCount > kMaxFirstDivisionTeams || league.teamCount % 2 != 0)
      return false;
  // The days of a season are 1..2n - 2; the day after the last one stands until the season ends.
  int16_t lastDay = int16_t(2 * s.leagues[c.leagueIndex].teamCount - 2);
  if (s.leagueDay < 1 || s.leagueDay > lastDay + 1) return false;
  for (const LeagueRecord& league : s.leagues) {
    int days = 2 * league.teamCount - 2;
    for (int d = 1; d <= days; ++d)
      for (int f = 0; f < league.teamCount / 2; ++f)
        if (!IsStoredTeamId(league.days[d].home[f]) || !IsStoredTeamId(league.days[d].away[f])) return false;
  }

  for (const TeamRecord& team : s.teams)
    for (int16_t member : team.squad)
      if (member != -1 && !IsPlayerId(member)) return false;
  for (int t = 1; t < kSavegameTeams; ++t)
    if (s.teams[t].nation < 1 || s.teams[t].nation > kLeagueCount) return false;

  for (const PlayerRecord& p : s.players) {
    if (p.teamId < -1 || p.teamId >= kSavegameTeams) return false;
    if (p.firstName < 0 || p.firstName > kFirstNamesRead) return false;
    if (p.surname > kSurnamesRead) return false;  // negative: the first name alone
    if (p.role < PlayerRole::Goalkeeper || p.role > PlayerRole::Forward) return false;
    if (p.status < LineupStatus::NotInSquad || p.status > LineupStatus::Playing) return false;
  }
  for (TrainingType entry : s.plan)
    if (int(entry) < 0 || int(entry) >= kTrainingTypeCount) return false;
  return true;
}

int16_t Clamp(int16_t value, int16_t low, int16_t high) { return value < low ? low : value > high ? high : value; }

// Values no table is indexed with, brought into their ranges; every text ended within its field.
void BringSaveIntoRange(Staging& s) {
  CareerRecord& c = s.career;
  c.name[sizeof c.name - 1] = 0;
  c.saveLabel[sizeof c.saveLabel - 1] = 0;
  c.coachConsideration = Clamp(c.coachConsideration, 1, kMaxCoachConsideration);
  c.attitude = Clamp(c.attitude, 0, int16_t(kAttitudeCount - 1));
  c.condition = Clamp(c.condition, 0, 100);
  for (PlayerRecord& p : s.players)
    if (p.condition > 100) p.condition = 100;
  for (TeamRecord& team : s.teams) team.name[sizeof team.name - 1] = 0;
}

// ---- Files ---------------------------------------------------------------------------------------

const char* gSavegameFolder = "save";

// "save\slot%d" (or the tests' folder) into out.
void FormatSlotFileName(int16_t slot, char* out, size_t outSize) {
  std::snprintf(out, outSize, "%s\\slot%d", gSavegameFolder, int(slot));
}

bool IsSlot(int16_t slot) { return slot >= 0 && slot < kSavegameSlots; }

uint8_t gFileImage[kSavegameFileSize + 1];  // one byte more: a longer file is seen as such

}  // namespace

// ---- Saving --------------------------------------------------------------------------------------

void BuildSavegameImage(uint8_t* out) {
  BlockPlaces places = GlobalPlaces();
  for (int b = 0; b < kBlockCount; ++b) std::memcpy(out + kBlockOffsets[b], places.at[b], kBlockSizes[b]);
}

void FormatCalendarText(const std::tm& time, char* out, size_t outSize) {
  static const char kDays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int day = time.tm_wday >= 0 && time.tm_wday < 7 ? time.tm_wday : 0;
  int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
  // The C library's asctime form, bounded: "Wed Jun 30 21:49:08 1993\n".
  std::snprintf(out, outSize, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", kDays[day], kMonths[month], time.tm_mday,
                time.tm_hour, time.tm_min, time.tm_sec, 1900 + time.tm_year);
}

void FormatSavegameLabel() {
  char date[64];
  FormatCalendarText(gSaveTime.local, date, sizeof date);
  const char* club = IsStoredTeamId(gCareer.teamId) ? gTeams[gCareer.teamId].name : "";
  std::snprintf(gCareer.saveLabel, kSlotLabelSize, "%.*s (%.*s)\n %s", int(sizeof gCareer.name), gCareer.name,
                int(sizeof gTeams[0].name), club, date);
}

bool WriteSaveSlot(int16_t slot) {
  if (!IsSlot(slot)) return false;
  char name[100];
  FormatSlotFileName(slot, name, sizeof name);
  BlockPlaces places = GlobalPlaces();
  KFileBlock blocks[kBlockCount];
  for (int b = 0; b < kBlockCount; ++b) blocks[b] = {places.at[b], kBlockSizes[b]};
  KWriteError error = KWriteError::Other;
  // Never a part of a save: the old file stays whole until the new one is complete on the disk.
  if (KSystem::WriteFileWhole(KSystem::ResolveAppPath(name), blocks, kBlockCount, &error)) return true;
  // A folder that is missing or closed to us fails the open; a folder in the file's place fails the
  // last step, the rename; anything else is the disk.
  switch (error) {
    case KWriteError::NoFolder:
    case KWriteError::NoAccess:
    case KWriteError::ReadOnlyDisk:
      KSystem::ShowAlert("Can't find save directory", "Please create a 'save' directory in the application folder");
      break;
    case KWriteError::IsFolder: {
      char text[300];
      std::snprintf(text, sizeof text,
                    "Slot %d cannot hold a savegame: %s is a folder, not a file.\n"
                    "The game was not saved.",
                    int(slot), name);
      KSystem::ShowAlert("Can't save the game", text);
      break;
    }
    default:
      KSystem::ShowAlert("Can't save the game",
                         "The savegame could not be written: the disk may be full.\n"
                         "The slot keeps the game it held before.");
      break;
  }
  return false;
}

// ---- Loading -------------------------------------------------------------------------------------

bool LoadSavegameImage(const uint8_t* bytes, size_t size) {
  if (size != size_t(kSavegameFileSize)) return false;
  BlockPlaces staged = StagingPlaces();
  for (int b = 0; b < kBlockCount; ++b) std::memcpy(staged.at[b], bytes + kBlockOffsets[b], kBlockSizes[b]);
  if (!IsSoundSave(gStaging)) return false;
  BringSaveIntoRange(gStaging);

  BlockPlaces globals = GlobalPlaces();
  for (int b = 0; b < kBlockCount; ++b) std::memcpy(globals.at[b], staged.at[b], kBlockSizes[b]);
  // What the file does not hold belongs to the career left behind.
  gPopupId = 0;
  gWeekFlag = 0;
  gNotSelectedWarned = 0;  // the main screen's entry puts up the loaded keeper's face in place of another
  return true;
}

bool ReadSaveSlot(int16_t slot, SlotRefusal* refusal, int64_t* fileSize) {
  SlotRefusal ignoredRefusal;
  int64_t ignoredSize;
  SlotRefusal& why = refusal ? *refusal : ignoredRefusal;
  int64_t& bytes = fileSize ? *fileSize : ignoredSize;
  why = SlotRefusal::NoFile;
  bytes = 0;
  if (!IsSlot(slot)) return false;
  char name[100];
  FormatSlotFileName(slot, name, sizeof name);
  FILE* file = KSystem::OpenAppFile(name, "rb");
  if (!file) return false;
  // The whole size for the refusal's words; the read below stops one byte past a savegame.
  long size = -1;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  std::rewind(file);
  size_t got = std::fread(gFileImage, 1, sizeof gFileImage, file);
  std::fclose(file);
  bytes = size >= 0 ? int64_t(size) : int64_t(got);
  if (got != size_t(kSavegameFileSize)) {
    why = SlotRefusal::WrongSize;
    return false;
  }
  if (!LoadSavegameImage(gFileImage, got)) {
    why = SlotRefusal::Damaged;
    return false;
  }
  why = SlotRefusal::None;
  return true;
}

void ShowSlotRefusal(int16_t slot, SlotRefusal refusal, int64_t fileSize) {
  if (refusal != SlotRefusal::WrongSize && refusal != SlotRefusal::Damaged) return;
  char name[100];
  FormatSlotFileName(slot, name, sizeof name);
  char text[400];
  if (refusal == SlotRefusal::WrongSize)
    std::snprintf(text, sizeof text,
                  "The savegame in slot %d (%s) is %lld bytes long; a savegame is %d bytes.\n"
                  "Nothing was loaded: the game goes on as it was.",
                  int(slot), name, static_cast<long long>(fileSize), kSavegameFileSize);
  else
    std::snprintf(text, sizeof text,
                  "The savegame in slot %d (%s) is damaged: its data does not fit the game's tables.\n"
                  "Nothing was loaded: the game goes on as it was.",
                  int(slot), name);
  KSystem::ShowAlert("Can't load the game", text);
}

// ---- Labels and deleting -------------------------------------------------------------------------

void ReadSlotLabels() {
  for (int16_t slot = 0; slot < kSavegameSlots; ++slot) {
    std::snprintf(gSlotLabels[slot], sizeof gSlotLabels[slot], "%s", "Empty Savegame Slot");
    char name[100];
    FormatSlotFileName(slot, name, sizeof name);
    FILE* file = KSystem::OpenAppFile(name, "rb");
    if (!file) continue;
    CareerRecord saved;
    // Only a whole career record gives a label; a shorter file shows the slot as empty.
    if (std::fread(&saved, 1, sizeof saved, file) == sizeof saved) {
      saved.saveLabel[sizeof saved.saveLabel - 1] = 0;  // the file's text need not be terminated
      std::snprintf(gSlotLabels[slot], sizeof gSlotLabels[slot], "%.254s", saved.saveLabel);
    }
    std::fclose(file);
  }
  KSystem::ReadLocalTime(&gSaveTime.when, &gSaveTime.local);
}

void DeleteSavegameSlot(int16_t slot) {
  if (!IsSlot(slot)) return;
  char name[100];
  FormatSlotFileName(slot, name, sizeof name);
  KSystem::RemoveAppFile(name);  // a failure shows below: the file is still there
  if (FILE* file = KSystem::OpenAppFile(name, "rb")) {
    std::fclose(file);
    return;
  }
  std::snprintf(gSlotLabels[slot], sizeof gSlotLabels[slot], "%s", "Empty Savegame Slot");
}

void SetSavegameFolderForTests(const char* folder) { gSavegameFolder = folder ? folder : "save"; }

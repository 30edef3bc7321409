// savegame_fuzz.cpp: libFuzzer target for the savegame loader: slot files made from a valid save by
// word edits, overlays and size changes (and raw bytes). Any file must give either a whole load that
// indexes only inside the game's tables, or a refusal that leaves the game exactly as it was.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "tests/game/career_fixture.h"

namespace {

std::vector<uint8_t> gBase;  // a valid save of a started career

void IgnoreAlert(const char*, const char*) {}

std::vector<uint8_t> CurrentImage() {
  std::vector<uint8_t> image(kSavegameFileSize);
  BuildSavegameImage(image.data());
  return image;
}

// What a refused load must leave alone besides the saved records.
struct Untouched {
  TeamRecord team174 = gTeams[174];
  int16_t popup = gPopupId;
  uint8_t weekFlag = gWeekFlag;
  bool Same() const {
    return std::memcmp(&team174, &gTeams[174], sizeof team174) == 0 && popup == gPopupId && weekFlag == gWeekFlag;
  }
};

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

bool Ended(const char* text, size_t field) { return strnlen(text, field) < field; }

// Reads everything a loaded world's ids and counts lead to, as the screens, league days and season
// ends do; the sanitizers catch a read outside a table.
void VisitLoadedWorld() {
  volatile int sink = 0;
  const CareerRecord& c = gCareer;
  Require(Ended(c.name, sizeof c.name) && Ended(c.saveLabel, sizeof c.saveLabel));
  sink = sink + gTeams[c.teamId].fame + kNationNames[c.leagueIndex + 1][0];
  const LeagueRecord& own = gLeagues[c.leagueIndex];
  sink = sink + own.days[gLeagueDay].home[0];
  sink = sink + c.seasons[gSeasonIndex + (c.retirementAge - c.age)].played;  // the last season's row
  for (int16_t offer : c.jobOffers) sink = sink + gTeams[offer].fame;
  for (const LeagueRecord& league : gLeagues)
    for (int d = 1; d <= 2 * league.teamCount - 2; ++d)
      for (int f = 0; f < league.teamCount / 2; ++f)
        sink = sink + gTeams[league.days[d].home[f]].points + gTeams[league.days[d].away[f]].points;
  for (int t = 0; t < kTeamsInFile; ++t) {
    Require(Ended(gTeams[t].name, sizeof gTeams[t].name));
    if (t > 0) sink = sink + kNationNames[gTeams[t].nation][0];
    for (int16_t member : gTeams[t].squad)
      if (member != -1) sink = sink + gPlayers[member].condition;
  }
  static const int kPlanCosts[7] = {};
  for (TrainingType entry : gTrainingPlan) sink = sink + kPlanCosts[int(entry)];
  for (int p = 0; p < kPlayerCount; ++p) {
    const PlayerRecord& player = gPlayers[p];
    if (player.teamId >= 0) sink = sink + gTeams[player.teamId].fame;
    sink = sink + gFirstNames[player.firstName].text[0];
    if (player.surname >= 0) sink = sink + gSurnames[player.surname].text[0];
    static const int kByRole[4] = {}, kByStatus[3] = {};
    sink = sink + kByRole[int(player.role)] + kByStatus[int(player.status)];
    Require(player.condition <= 100);
  }
  Require(c.coachConsideration >= 1 && c.coachConsideration <= 10 && c.attitude >= 0 && c.attitude <= 4);
  for (int league = 0; league < kLeagueCount; ++league) SortLeagueTable(int16_t(league));
  (void)sink;
}

uint32_t Read24(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16; }

// Word edits: (offset mod the file's size, little-endian i16) per five bytes.
void ApplyWordEdits(std::vector<uint8_t>& image, const uint8_t* data, size_t size) {
  for (; size >= 5 && !image.empty(); data += 5, size -= 5) {
    size_t at = Read24(data) % image.size();
    image[at] = data[3];
    if (at + 1 < image.size()) image[at + 1] = data[4];
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  Sys_SetAlertRecorderForTests(IgnoreAlert);
  if (!career_fixture::LoadWorld()) __builtin_trap();
  career_fixture::StartCareer(2024);
  gBase = CurrentImage();
  if (!LoadSavegameImage(gBase.data(), gBase.size())) __builtin_trap();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file;
  const uint8_t mode = size ? data[0] % 4 : 0;
  if (size) ++data, --size;
  if (mode == 3) {
    file.assign(data, data + size);  // the bytes are the file
  } else {
    file = gBase;
    if (mode == 1 && size >= 3) {
      // The rest overlays the save from an offset: whole records of raw bytes.
      size_t at = Read24(data) % file.size();
      size_t n = std::min(size - 3, file.size() - at);
      std::memcpy(&file[at], data + 3, n);
    } else {
      if (mode == 2 && size >= 1) {
        file.resize(size_t(kSavegameFileSize + int8_t(data[0])));  // a few bytes short or long
        ++data, --size;
      }
      ApplyWordEdits(file, data, size);
    }
  }

  std::vector<uint8_t> before = CurrentImage();
  Untouched untouched;
  if (!LoadSavegameImage(file.data(), file.size())) {
    Require(CurrentImage() == before && untouched.Same());
    return 0;
  }
  VisitLoadedWorld();
  // A loaded world saves as a file that loads again, to the same world.
  std::vector<uint8_t> again = CurrentImage();
  Require(LoadSavegameImage(again.data(), again.size()) && CurrentImage() == again);
  return 0;
}

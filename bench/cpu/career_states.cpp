// career_states.cpp: what measure.sh needs to reach the screens of a career that clicks alone reach
// slowly: savegame slots made by the game's own code on a program copy's world, and a look at a
// screenshot of the game that tells whether a region of a picture shows where the game draws it.
// Usage: career_states slots PROGRAM-FOLDER
//          slot 7: a new career on its first league day, fit, selected, no Training Points to spend
//          slot 8: the same career with its first season played (the next match opens the season end)
//          slot 9: the last season of a great career played (the next match opens the career end)
//        career_states shows SHOT PICTURE SX SY W H X Y
//          the mean difference (0..255) between the picture's W x H region at SX, SY and the
//          screenshot's at X, Y
//        career_states png SHOT OUT.png   (a screenshot to look at)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "platform/platform.h"
#include "tests/game/hans_career.h"

namespace {

void IgnoreAlert(const char*, const char*) {}

void PlaySeason() {
  while (gLeagueDay <= LastLeagueDayOfUserLeague()) AdvanceLeagueDay();
}

bool Write(const std::filesystem::path& folder, int slot) {
  // Fit, selected and without Training Points to spend: no warning stands before the next match.
  gCareer.condition = 100;
  gCareer.coachConsideration = 7;
  gCareer.trainingPoints = 0;
  FormatSavegameLabel();
  std::vector<uint8_t> image(kSavegameFileSize);
  BuildSavegameImage(image.data());
  std::filesystem::create_directories(folder / "save");
  std::string name = (folder / "save" / ("slot" + std::to_string(slot))).string();
  FILE* f = std::fopen(name.c_str(), "wb");
  if (!f) return false;
  bool whole = std::fwrite(image.data(), 1, image.size(), f) == image.size();
  return std::fclose(f) == 0 && whole;
}

int MakeSlots(const std::filesystem::path& folder) {
  Sys_SetAlertRecorderForTests(IgnoreAlert);
  if (!LoadTeamsAndNamePoolsFrom((folder / "data").string().c_str())) return 1;
  ReadSlotLabels();  // the calendar time of the labels
  hans_career::Start();
  if (!Write(folder, 7)) return 1;
  PlaySeason();
  if (!Write(folder, 8)) return 1;
  hans_career::Start();
  gCareer.age = gCareer.retirementAge;
  gSeasonIndex = int16_t(gCareer.age - 18);
  gCareer.topTenSeasons = 6;
  PlaySeason();
  return Write(folder, 9) ? 0 : 1;
}

int MeanDifference(char** argv) {
  ImgImage* shot = Img_LoadFile(argv[0], ImgType::Jpeg);
  ImgImage* picture = Img_LoadFile(argv[1], ImgType::Jpeg);
  int v[6];
  for (int i = 0; i < 6; ++i) v[i] = std::atoi(argv[2 + i]);
  const int sx = v[0], sy = v[1], w = v[2], h = v[3], x = v[4], y = v[5];
  long sum = 0, n = 0;
  if (shot && picture)
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) {
        uint8_t a[4], b[4];
        if (!Img_GetPixel(shot, x + i, Img_Height(shot) - 1 - (y + j), a) ||
            !Img_GetPixel(picture, sx + i, Img_Height(picture) - 1 - (sy + j), b))
          continue;
        for (int c = 0; c < 3; ++c) sum += std::abs(int(a[c]) - int(b[c]));
        n += 3;
      }
  Img_Free(shot);
  Img_Free(picture);
  std::printf("%ld\n", n ? sum / n : 255);
  return n ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "slots") == 0) return MakeSlots(argv[2]);
  if (argc == 10 && std::strcmp(argv[1], "shows") == 0) return MeanDifference(argv + 2);
  if (argc == 4 && std::strcmp(argv[1], "png") == 0) {
    ImgImage* shot = Img_LoadFile(argv[2], ImgType::Jpeg);
    bool saved = shot && Img_Width(shot) > 0 && Img_Save(shot, argv[3], ImgType::Png);
    Img_Free(shot);
    return saved ? 0 : 1;
  }
  std::fprintf(stderr, "usage: career_states slots FOLDER | shows SHOT PICTURE SX SY W H X Y | png SHOT OUT\n");
  return 2;
}

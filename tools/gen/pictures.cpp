// GeneratePictures: draws every picture of gfx/ except the two font pictures.
#include "tools/gen/gen.h"
#include "tools/gen/pictures.h"

bool GeneratePictures(const std::string& gfxDir) {
  bool ok = true;
  ok = GenerateLauncherPicture(gfxDir) && ok;
  ok = GenerateSelectPicture(gfxDir) && ok;
  ok = GenerateMainPicture(gfxDir) && ok;
  ok = GenerateMain2Picture(gfxDir) && ok;
  ok = GenerateMatchPicture(gfxDir) && ok;
  ok = GenerateSpritePictures(gfxDir) && ok;
  ok = GenerateScenePictures(gfxDir) && ok;
  return ok;
}

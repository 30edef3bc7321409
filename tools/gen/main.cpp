// varnholm-gen: writes every picture, font, sound, music piece and data file of the program folder.
//
// Usage: varnholm-gen PROGRAM_DIR GLYPH_TABLE_CPP TOOLS_DATA_DIR
// Writes PROGRAM_DIR/gfx, snd and data (the folders are made if missing) and the glyph-table source.
// Exit status 0 only when every module succeeded. Same sources, same bytes: no clock, no seeds from
// outside, no timestamps in any file.
#include "tools/gen/gen.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>

// Stands in for the pictures module until it is linked in; the real one overrides this weak default.
__attribute__((weak)) bool GeneratePictures(const std::string&) { return true; }

// The two faces every picture and font is drawn with. Fontconfig quietly offers another face for
// one that is not installed, which would draw other pictures on such a machine: refuse instead.
static bool CheckFontFaces() {
  struct Face {
    const char* family;
    const char* file;  // the file fontconfig must find for it, bold
  };
  const Face faces[] = {{"DejaVu Sans", "DejaVuSans-Bold.ttf"}, {"DejaVu Sans Condensed", "DejaVuSansCondensed-Bold.ttf"}};
  bool ok = true;
  for (const Face& face : faces) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_BOLD);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcChar8* file = nullptr;
    std::string found = "nothing";
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
      found = reinterpret_cast<const char*>(file);
    }
    const std::string want = std::string("/") + face.file;
    if (found.size() < want.size() || found.compare(found.size() - want.size(), want.size(), want) != 0) {
      std::fprintf(stderr, "varnholm-gen: the face %s Bold is missing (fontconfig offers %s); install fonts-dejavu-core and fonts-dejavu-extra\n",
                   face.family, found.c_str());
      ok = false;
    }
    if (match != nullptr) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
  }
  return ok;
}

static bool MakeFolder(const std::string& path) {
  if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
  std::fprintf(stderr, "varnholm-gen: cannot make folder %s\n", path.c_str());
  return false;
}

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: varnholm-gen PROGRAM_DIR GLYPH_TABLE_CPP TOOLS_DATA_DIR\n");
    return 2;
  }
  const std::string programDir = argv[1];
  const std::string tableSource = argv[2];
  const std::string toolsData = argv[3];
  const std::string gfx = programDir + "/gfx", snd = programDir + "/snd", data = programDir + "/data";
  if (!MakeFolder(programDir) || !MakeFolder(gfx) || !MakeFolder(snd) || !MakeFolder(data)) return 1;

  if (!CheckFontFaces()) return 1;
  bool ok = true;
  ok = GenerateFonts(gfx, tableSource) && ok;
  ok = GeneratePictures(gfx) && ok;
  ok = GenerateSounds(snd) && ok;
  ok = GenerateData(data, toolsData) && ok;
  // Cairo's and fontconfig's caches live until released; releasing them keeps leak checks quiet.
  cairo_debug_reset_static_data();
  FcFini();
  if (!ok) std::fprintf(stderr, "varnholm-gen: some files could not be generated\n");
  return ok ? 0 : 1;
}

// The data files of data/: teams.ini, the 17 name files and the hotspot layouts GUI2a and GUI2b.
//
// Index: small helpers (files, the fixed-seed generator) / names: cleaning to the small font's
// letters, picking from the source lists / the name files / teams.ini / the layout files /
// GenerateData.
//
// All text files are single-byte Latin-1 with CR LF line ends, in the form the game's INI reader
// needs: every section carries all of its keys, no value is empty, no value holds '=' or a CR.
#include "tools/gen/gen.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tables/layout_select.h"
#include "tables/name_files.h"

namespace {

// ---------------------------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------------------------

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    std::fprintf(stderr, "varnholm-gen: cannot read %s\n", path.c_str());
    return false;
  }
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  std::fclose(file);
  lines.clear();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.pop_back();
    size_t first = 0;
    while (first < line.size() && (line[first] == ' ' || line[first] == '\t')) ++first;
    line.erase(0, first);
    if (line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);  // a byte-order mark
    if (!line.empty()) lines.push_back(line);
    start = end + 1;
  }
  return true;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    std::fprintf(stderr, "varnholm-gen: cannot write %s\n", path.c_str());
    return false;
  }
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::fprintf(stderr, "varnholm-gen: cannot write %s\n", path.c_str());
  return ok;
}

// A fixed-seed generator of our own, so that the files never depend on a library's rand().
struct Lcg {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  int Below(int n) { return int(Next() % uint32_t(n)); }
};

// ---------------------------------------------------------------------------------------------
// Names: cleaning and picking
// ---------------------------------------------------------------------------------------------

// Latin-1 letters the small font shows beyond ASCII: ü ö ä Ü Ö Ä ñ.
bool IsFontLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xFC || c == 0xF6 || c == 0xE4 ||
         c == 0xDC || c == 0xD6 || c == 0xC4 || c == 0xF1;
}

// One code point to the letters the small font has: kept, transliterated, or "" when it has none.
std::string Transliterate(uint32_t cp) {
  if (cp < 0x80) return std::string(1, char(cp));
  switch (cp) {
    case 0xFC: case 0xF6: case 0xE4: case 0xDC: case 0xD6: case 0xC4: case 0xF1:
      return std::string(1, char(cp));
    case 0xDF: return "ss";
    case 0xE6: return "ae";
    case 0xC6: return "Ae";
    case 0x153: return "oe";
    case 0x152: return "Oe";
    case 0xD1: return "N";
    default: break;
  }
  struct Fold { uint32_t from, to; char letter; };
  static const Fold kFolds[] = {
      {0xC0, 0xC5, 'A'}, {0xC7, 0xC7, 'C'}, {0xC8, 0xCB, 'E'}, {0xCC, 0xCF, 'I'}, {0xD2, 0xD5, 'O'},
      {0xD8, 0xD8, 'O'}, {0xD9, 0xDB, 'U'}, {0xDD, 0xDD, 'Y'}, {0xE0, 0xE3, 'a'}, {0xE5, 0xE5, 'a'},
      {0xE7, 0xE7, 'c'}, {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'}, {0xF2, 0xF5, 'o'}, {0xF8, 0xF8, 'o'},
      {0xF9, 0xFB, 'u'}, {0xFD, 0xFD, 'y'}, {0xFF, 0xFF, 'y'},
  };
  for (const Fold& f : kFolds)
    if (cp >= f.from && cp <= f.to) return std::string(1, f.letter);
  // Latin Extended-A comes in capital/small pairs: even code points are capitals.
  struct Range { uint32_t from, to; char letter; };
  static const Range kExtended[] = {
      {0x100, 0x105, 'a'}, {0x106, 0x10D, 'c'}, {0x10E, 0x111, 'd'}, {0x112, 0x11B, 'e'},
      {0x11C, 0x123, 'g'}, {0x124, 0x127, 'h'}, {0x128, 0x131, 'i'}, {0x134, 0x135, 'j'},
      {0x136, 0x137, 'k'}, {0x139, 0x142, 'l'}, {0x143, 0x148, 'n'}, {0x14C, 0x151, 'o'},
      {0x154, 0x159, 'r'}, {0x15A, 0x161, 's'}, {0x162, 0x167, 't'}, {0x168, 0x173, 'u'},
      {0x174, 0x175, 'w'}, {0x176, 0x178, 'y'}, {0x179, 0x17E, 'z'},
  };
  if (cp == 0x178) return "Y";  // the capital of y with diaeresis breaks the pairing below
  for (const Range& r : kExtended) {
    if (cp >= r.from && cp <= r.to) {
      // A run starts with a capital: in the runs that start on an odd code point, capitals are odd.
      const bool oddCapitals = (r.from & 1u) != 0;
      const bool capital = ((cp & 1u) != 0) == oddCapitals;
      return std::string(1, capital ? char(r.letter - 'a' + 'A') : r.letter);
    }
  }
  return "";
}

// UTF-8 (or plain ASCII) text to the small font's Latin-1 letters; false when a character has no
// stand-in or the text is not valid UTF-8.
bool ToFontText(const std::string& utf8, std::string& out) {
  out.clear();
  for (size_t i = 0; i < utf8.size();) {
    const uint8_t c = uint8_t(utf8[i]);
    uint32_t cp;
    int extra;
    if (c < 0x80) { cp = c; extra = 0; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else return false;
    if (i + size_t(extra) >= utf8.size() && extra > 0) return false;  // cut off inside a character
    for (int k = 1; k <= extra; ++k) {
      const uint8_t d = uint8_t(utf8[i + size_t(k)]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    i += size_t(extra) + 1;
    const std::string t = Transliterate(cp);
    if (t.empty()) return false;
    out += t;
  }
  return true;
}

char Upper(char c) {
  const uint8_t u = uint8_t(c);
  if (c >= 'a' && c <= 'z') return char(c - 'a' + 'A');
  if (u == 0xFC || u == 0xF6 || u == 0xE4 || u == 0xF1) return char(u - 0x20);
  return c;
}
char Lower(char c) {
  const uint8_t u = uint8_t(c);
  if (c >= 'A' && c <= 'Z') return char(c - 'A' + 'a');
  if (u == 0xDC || u == 0xD6 || u == 0xC4 || u == 0xD1) return char(u + 0x20);
  return c;
}

// A name as the game stores it: letters of the small font, apostrophes and hyphens (blanks only
// where allowed), starting with a capital, 2..19 characters. Words written in capitals only are set
// in mixed case; "O brien" becomes "O'Brien".
bool CleanName(const std::string& raw, bool allowBlank, std::string& name) {
  std::string text;
  if (!ToFontText(raw, text)) return false;
  if (text.size() > 2 && (text[0] == 'O' || text[0] == 'D') && text[1] == ' ') {
    text[1] = '\'';
    text[2] = Upper(text[2]);
  }
  bool allCaps = true;
  for (char c : text)
    if (Upper(c) != c) allCaps = false;
  name.clear();
  bool wordStart = true;
  for (char c : text) {
    const uint8_t u = uint8_t(c);
    if (c == ' ' && !allowBlank) return false;
    if (!(IsFontLetter(u) || c == '\'' || c == '-' || c == ' ')) return false;
    if (allCaps && !wordStart) c = Lower(c);
    if (wordStart && (c == '\'' || c == '-' || c == ' ')) return false;  // no empty word
    name += c;
    wordStart = (c == ' ' || c == '-');
  }
  if (name.size() < 2 || name.size() > 19 || wordStart) return false;
  name[0] = Upper(name[0]);
  if (!IsFontLetter(uint8_t(name[0]))) return false;
  return true;
}

std::string Folded(const std::string& s) {
  std::string f;
  for (char c : s) f += Lower(c);
  return f;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  const std::string f = Folded(name);
  for (const std::string& n : names)
    if (Folded(n) == f) return true;
  return false;
}

enum class Pick {
  Leading,  // our own lists and lists by frequency: the first entries
  Spread,   // alphabetical lists: entries evenly spread over the whole list
};

// Names longer than this look cramped in the line-up and ranking columns; longer ones are used only
// when a list has too few short ones.
constexpr size_t kPreferredLength = 12;

// Adds count names from one source list to names (no name twice, ignoring case). lastLetters, when
// given, keeps only names ending in one of them (a list that mixes in names of other languages).
bool PickNames(const std::string& path, Pick pick, bool allowBlank, const char* lastLetters, int count,
               std::vector<std::string>& names) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  std::set<std::string> taken;
  for (const std::string& n : names) taken.insert(Folded(n));
  for (size_t limit : {kPreferredLength, size_t(19)}) {
    std::vector<std::string> candidates;
    std::set<std::string> seen = taken;
    for (const std::string& line : lines) {
      if (line[0] == '#') continue;
      std::string name;
      if (!CleanName(line, allowBlank, name) || name.size() < 3 || name.size() > limit) continue;
      if (lastLetters != nullptr && std::string(lastLetters).find(name.back()) == std::string::npos) continue;
      if (!seen.insert(Folded(name)).second) continue;
      candidates.push_back(name);
    }
    if (candidates.size() < size_t(count)) continue;
    const size_t n = candidates.size();
    for (int i = 0; i < count; ++i) {
      const size_t at = pick == Pick::Leading ? size_t(i) : (size_t(2 * i + 1) * n) / size_t(2 * count);
      names.push_back(candidates[at]);
    }
    return true;
  }
  std::fprintf(stderr, "varnholm-gen: %s holds fewer than %d usable names\n", path.c_str(), count);
  return false;
}

// ---------------------------------------------------------------------------------------------
// The name files
// ---------------------------------------------------------------------------------------------

// One list the names of a file are picked from.
struct NameSource {
  const char* path;  // below tools/data; null: no further source
  Pick pick;
  int count;         // 0: all the file still needs
  const char* lastLetters;
};

// Where the names of one file come from; at most two lists.
struct NameSources {
  bool allowBlank;  // the chinese names are whole display names
  NameSource sources[2];
};

// The sources of the name files, row for row in the order of kNameFiles (tables/name_files.h), which
// also gives each file's count.
constexpr NameSources kNameSources[] = {
    {true, {{"names/chinese-name.txt", Pick::Leading, 0, nullptr}}},       // chinese-name.ini
    {false, {{"names/east-name.txt", Pick::Leading, 0, nullptr}}},         // east-name.ini
    {false, {{"surnames/cz.txt", Pick::Spread, 44, nullptr},                // east-surname.ini
             {"surnames/ru.txt", Pick::Spread, 0, nullptr}}},
    {false, {{"names/english-name.txt", Pick::Leading, 0, nullptr}}},      // english-name.ini
    {false, {{"surnames/uk.txt", Pick::Spread, 0, nullptr}}},              // english-surname.ini
    {false, {{"names/french-name.txt", Pick::Leading, 0, nullptr}}},       // french-name.ini
    {false, {{"surnames/fr.txt", Pick::Spread, 0, nullptr}}},              // french-surname.ini
    {false, {{"names/german-name.txt", Pick::Leading, 0, nullptr}}},       // german-name.ini
    {false, {{"surnames/de.txt", Pick::Spread, 0, nullptr}}},              // german-surname.ini
    {false, {{"names/holland-name.txt", Pick::Leading, 0, nullptr}}},      // holland-name.ini
    {false, {{"surnames/ne.txt", Pick::Spread, 0, nullptr}}},              // holland-surname.ini
    {false, {{"names/italian-name.txt", Pick::Leading, 0, nullptr}}},      // italian-name.ini
    {false, {{"surnames/it.txt", Pick::Spread, 0, "aeio"}}},               // italian-surname.ini
    {false, {{"names/japanese-name.txt", Pick::Leading, 0, nullptr}}},     // japanese-name.ini
    {false, {{"names/japanese-surname.txt", Pick::Leading, 0, nullptr}}},  // japanese-surname.ini
    {false, {{"names/spanish-name.txt", Pick::Leading, 0, nullptr}}},      // spanish-name.ini
    {false, {{"surnames/es.txt", Pick::Leading, 0, nullptr}}},             // spanish-surname.ini (by frequency)
};
static_assert(std::size(kNameSources) == std::size(kNameFiles), "one row of sources per name file");

bool WriteNameFile(const NameFileInfo& file, const NameSources& from, const std::string& dataDir,
                   const std::string& toolsDataDir) {
  std::vector<std::string> names;
  for (const NameSource& source : from.sources) {
    if (!source.path) break;
    const int count = source.count > 0 ? source.count : file.count - int(names.size());
    if (!PickNames(toolsDataDir + "/" + source.path, source.pick, from.allowBlank, source.lastLetters, count,
                   names))
      return false;
  }
  if (names.size() != size_t(file.count)) {
    std::fprintf(stderr, "varnholm-gen: the sources of %s give %zu names, not %d\n", file.file, names.size(),
                 int(file.count));
    return false;
  }
  std::string text;
  char line[64];
  for (size_t i = 0; i < names.size(); ++i) {
    std::snprintf(line, sizeof line, "[%zu]\r\nN=%s\r\n", i + 1, names[i].c_str());
    text += line;
  }
  return WriteBytes(dataDir + "/" + file.file, text);
}

// ---------------------------------------------------------------------------------------------
// teams.ini
// ---------------------------------------------------------------------------------------------

// One nation's block of consecutive team ids: its first division, then its second.
struct NationPlan {
  int firstDivision, secondDivision;
  int firstFameTop, firstFameBottom, secondFameTop, secondFameBottom;
};

// Even first divisions of at most 20 teams; enough second-division teams for three (Italy four)
// to go down and up; the teams with ids 1..63, whose Fame also sets the skills of the players of
// those nationality codes, stay between 40 and 82. The USA block ends with team 174, which the game
// reads but never lets play: it stands in the second division.
const NationPlan kNationPlans[8] = {
    {18, 4, 82, 48, 45, 40},  // GERMANY     ids 1..22
    {18, 4, 80, 48, 45, 40},  // SPAIN       ids 23..44
    {18, 4, 80, 46, 45, 40},  // FRANCE      ids 45..66
    {18, 4, 95, 42, 38, 20},  // ENGLAND     ids 67..88
    {18, 5, 92, 42, 38, 18},  // ITALY       ids 89..111
    {18, 4, 85, 40, 35, 15},  // NETHERLAND  ids 112..133
    {18, 3, 82, 40, 35, 20},  // BRAZIL      ids 134..154
    {16, 4, 70, 35, 30, 12},  // USA         ids 155..174
};
constexpr int kTeamCount = 174;
constexpr size_t kMaxTeamNameLength = 15;  // fits the league table's name column in the small font

struct NameParts {
  std::vector<std::string> stems, endings, forms;
};

std::vector<std::string> SplitWords(const std::string& s, char separator) {
  std::vector<std::string> words;
  std::string word;
  for (char c : s) {
    if (c == separator) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool ReadNameParts(const std::string& path, NameParts parts[8]) {
  std::vector<std::string> lines;
  if (!ReadLines(path, lines)) return false;
  int nation = 0;
  for (const std::string& line : lines) {
    if (line[0] == '#') continue;
    const size_t blank = line.find(' ');
    const std::string key = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : line.substr(blank + 1);
    if (key == "nation") {
      nation = std::atoi(rest.c_str());
      if (nation < 1 || nation > 8) break;
    } else if (nation >= 1 && key == "stems") {
      parts[nation - 1].stems = SplitWords(rest, ' ');
    } else if (nation >= 1 && key == "endings") {
      parts[nation - 1].endings = SplitWords(rest, ' ');
    } else if (nation >= 1 && key == "forms") {
      parts[nation - 1].forms = SplitWords(rest, '|');
    }
  }
  for (int n = 0; n < 8; ++n) {
    if (parts[n].stems.empty() || parts[n].endings.empty() || parts[n].forms.empty()) {
      std::fprintf(stderr, "varnholm-gen: %s: nation %d lacks stems, endings or forms\n", path.c_str(), n + 1);
      return false;
    }
  }
  return true;
}

// Only characters that both fonts draw, since the match screen prints team names in the big font.
bool IsTeamNameText(const std::string& name) {
  if (name.empty() || name.size() > kMaxTeamNameLength) return false;
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == ' ' || c == '-' || c == '\'' || c == '.';
    if (!ok) return false;
  }
  return name.front() != ' ' && name.back() != ' ';
}

std::string FormatTeamName(const std::string& form, const std::string& town) {
  std::string name = form;
  const size_t at = name.find("%s");
  if (at != std::string::npos) name.replace(at, 2, town);
  return name;
}

// count distinct invented club names for one nation, in a fixed order drawn from the parts.
bool MakeTeamNames(const NameParts& parts, int nation, int count, std::vector<std::string>& all,
                   std::vector<std::string>& out) {
  std::vector<std::string> towns;
  for (const std::string& stem : parts.stems)
    for (const std::string& ending : parts.endings)
      if (stem.back() != ending.front()) towns.push_back(stem + ending);  // no "bbb" or "uu" joints
  Lcg rng{uint32_t(0x5EED0000u + uint32_t(nation))};
  for (size_t i = towns.size(); i > 1; --i) std::swap(towns[i - 1], towns[size_t(rng.Below(int(i)))]);
  std::vector<std::string> usedStems;
  for (const std::string& town : towns) {
    if (int(out.size()) == count) break;
    // One town per stem keeps the names of a league distinct at a glance.
    std::string stem;
    for (const std::string& s : parts.stems)
      if (town.compare(0, s.size(), s) == 0 && s.size() > stem.size()) stem = s;
    bool stemUsed = false;
    for (const std::string& s : usedStems) stemUsed = stemUsed || s == stem;
    if (stemUsed && usedStems.size() < parts.stems.size()) continue;
    const int first = rng.Below(int(parts.forms.size()));
    for (size_t k = 0; k < parts.forms.size(); ++k) {
      const std::string name = FormatTeamName(parts.forms[(size_t(first) + k) % parts.forms.size()], town);
      if (!IsTeamNameText(name) || Contains(all, name)) continue;
      out.push_back(name);
      all.push_back(name);
      usedStems.push_back(stem);
      break;
    }
  }
  if (int(out.size()) < count) {
    // Not every stem fits once: allow a second town of a stem.
    for (const std::string& town : towns) {
      if (int(out.size()) == count) break;
      bool townUsed = false;
      for (const std::string& name : out) townUsed = townUsed || name.find(town) != std::string::npos;
      if (townUsed) continue;
      for (const std::string& form : parts.forms) {
        const std::string name = FormatTeamName(form, town);
        if (!IsTeamNameText(name) || Contains(all, name)) continue;
        out.push_back(name);
        all.push_back(name);
        break;
      }
    }
  }
  if (int(out.size()) < count) {
    std::fprintf(stderr, "varnholm-gen: too few team names for nation %d\n", nation);
    return false;
  }
  return true;
}

// Fame falls evenly from top to bottom over a division, with a little fixed-seed jitter.
int FameAt(int index, int size, int top, int bottom, Lcg& rng) {
  const int span = top - bottom;
  const int base = size > 1 ? top - (index * span) / (size - 1) : top;
  int fame = base + rng.Below(5) - 2;
  if (fame > top) fame = top;
  if (fame < bottom) fame = bottom;
  return fame;
}

bool WriteTeams(const std::string& dataDir, const std::string& toolsDataDir) {
  NameParts parts[8];
  if (!ReadNameParts(toolsDataDir + "/team-parts.txt", parts)) return false;
  std::string text;
  std::vector<std::string> all;
  int id = 0;
  char line[96];
  for (int n = 0; n < 8; ++n) {
    const NationPlan& plan = kNationPlans[n];
    const int total = plan.firstDivision + plan.secondDivision;
    std::vector<std::string> names;
    if (!MakeTeamNames(parts[n], n + 1, total, all, names)) return false;
    Lcg rng{uint32_t(0xFA3E0000u + uint32_t(n))};
    for (int k = 0; k < total; ++k) {
      ++id;
      const bool first = k < plan.firstDivision;
      const int fame = first ? FameAt(k, plan.firstDivision, plan.firstFameTop, plan.firstFameBottom, rng)
                             : FameAt(k - plan.firstDivision, plan.secondDivision, plan.secondFameTop,
                                      plan.secondFameBottom, rng);
      std::snprintf(line, sizeof line, "[%d]\r\nName=%s\r\nFame=%d\r\nNation=%d\r\nDivision=%d\r\n", id,
                    names[size_t(k)].c_str(), fame, n + 1, first ? 1 : 2);
      text += line;
    }
  }
  if (id != kTeamCount) {
    std::fprintf(stderr, "varnholm-gen: the nation plans give %d teams, not %d\n", id, kTeamCount);
    return false;
  }
  return WriteBytes(dataDir + "/teams.ini", text);
}

// ---------------------------------------------------------------------------------------------
// The hotspot layout files
// ---------------------------------------------------------------------------------------------

// A record as the game reads it: nine little-endian i16, then six reserved zero bytes. The lit
// images lie in the free areas of gfx/select.jpg (slot 2), where the pictures module draws them.
struct HotspotRecord {
  int16_t srcX, srcY, width, height, x, y, enabled, highlight, slot;
};

// A record whose lit image is a region of the picture's layout table, drawn where that region goes.
constexpr HotspotRecord LitRecord(SelectRegion r) {
  const PictureRegion& lit = kSelectRegions[r];
  return {lit.left, lit.top, lit.Width(), lit.Height(), lit.x, lit.y, 1, 1, 2};
}
constexpr HotspotRecord kUnused = {0, 0, 0, 0, 0, 0, -1, 0, 0};  // record 0 is never used

// The title menu: 1 new career, 2 continue a saved game, 3 quit.
const HotspotRecord kTitleMenu[4] = {
    kUnused, LitRecord(kSelectNewCareerLit), LitRecord(kSelectContinueGameLit), LitRecord(kSelectQuitLit)};

// The skill page: minus 1..4 and plus 5..8 on the skill rows, the skill labels 9..12 (their help),
// the face arrows 13 and 14 under the face, reset 15 and continue 16.
const HotspotRecord kSkillPage[17] = {
    kUnused,
    LitRecord(kSelectHandlingMinusLit), LitRecord(kSelectReflexesMinusLit),
    LitRecord(kSelectJumpingMinusLit),  LitRecord(kSelectCharismaMinusLit),
    LitRecord(kSelectHandlingPlusLit),  LitRecord(kSelectReflexesPlusLit),
    LitRecord(kSelectJumpingPlusLit),   LitRecord(kSelectCharismaPlusLit),
    LitRecord(kSelectHandlingLabelLit), LitRecord(kSelectReflexesLabelLit),
    LitRecord(kSelectJumpingLabelLit),  LitRecord(kSelectCharismaLabelLit),
    LitRecord(kSelectPreviousFaceLit),  LitRecord(kSelectNextFaceLit),
    LitRecord(kSelectResetLit),         LitRecord(kSelectContinueLit),
};

// The game reads these files in text mode: a byte 0x1A would end them early and a pair 0x0D 0x0A
// would shrink to one byte, so neither may occur.
bool WriteLayout(const std::string& path, const HotspotRecord* records, int count) {
  std::string bytes;
  for (int i = 0; i < count; ++i) {
    const HotspotRecord& r = records[i];
    for (int16_t v : {r.srcX, r.srcY, r.width, r.height, r.x, r.y, r.enabled, r.highlight, r.slot}) {
      bytes += char(uint16_t(v) & 0xFF);
      bytes += char(uint16_t(v) >> 8);
    }
    bytes.append(6, '\0');
  }
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == 0x1A || (bytes[i] == 0x0D && i + 1 < bytes.size() && bytes[i + 1] == 0x0A)) {
      std::fprintf(stderr, "varnholm-gen: %s would not read back in text mode (byte %zu)\n", path.c_str(), i);
      return false;
    }
  }
  return WriteBytes(path, bytes);
}

}  // namespace

bool GenerateData(const std::string& dataDir, const std::string& toolsDataDir) {
  bool ok = WriteTeams(dataDir, toolsDataDir);
  for (int k = 0; k < kNameFileCount; ++k)
    ok = WriteNameFile(kNameFiles[k], kNameSources[k], dataDir, toolsDataDir) && ok;
  ok = WriteLayout(dataDir + "/GUI2a", kTitleMenu, 4) && ok;
  ok = WriteLayout(dataDir + "/GUI2b", kSkillPage, 17) && ok;
  return ok;
}

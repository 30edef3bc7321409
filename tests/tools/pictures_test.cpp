// The generated pictures against the rectangle inventory in tools/data/rects_*.txt (format: rects.md),
// whose region lines name the rows of the layout tables.
//
// Each picture of the inventory is decoded from the built program folder's gfx/ and checked for its
// size and for every rectangle: inside the picture, and holding what the screens expect there.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

// libjpeg's header needs size_t and FILE declared before it.
#include <jpeglib.h>
#include <png.h>

#include "tables/layout_launcher.h"
#include "tables/layout_main.h"
#include "tables/layout_main2.h"
#include "tables/layout_match.h"
#include "tables/layout_scenes.h"
#include "tables/layout_select.h"
#include "tests/png_files.h"

namespace {

// A reader that fails hands back a default Image, so a width of 0 is the sign for "did not decode"
// that the tests look for.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // straight alpha, rows top-down
  // Does no bounds check, so the pixel must lie inside the picture; CheckRect runs Inside before
  // it measures. In a picture 8 wide, pixel (2,4) starts at byte (4 * 8 + 2) * 4 = 136.
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
};

// ---------------------------------------------------------------------------------------------
// Decoders (only what the generator writes: RGBA PNG, baseline JPEG, uncompressed 32-bit TGA)
// ---------------------------------------------------------------------------------------------

Image ReadPng(const std::string& path) {
  Image image;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;
  if (!png_files::ReadPng(path, PNG_FORMAT_RGBA, width, height, pixels)) return image;
  image.width = width;
  image.height = height;
  image.rgba = std::move(pixels);
  return image;
}

// libjpeg hands its error handler a pointer to the manager alone. The manager must stay the first
// member, because OnJpegError casts that pointer back to the whole struct to reach the jump
// buffer.
struct JpegError {
  jpeg_error_mgr manager;
  jmp_buf jump;
};

// An error_exit handler must not return to libjpeg, and the library's default one ends the
// process. Jumping back into DecodeJpeg turns a broken picture into an ordinary false result.
void OnJpegError(j_common_ptr info) { longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }

// Decodes into *image; false on a libjpeg error. Nothing set before the setjmp is changed after it.
bool DecodeJpeg(FILE* file, Image* image) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  // Returns 0 when first called and 1 when OnJpegError jumps here. It must come before the first
  // libjpeg call that can fail, or the handler would jump through an unset buffer.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file);
  jpeg_read_header(&info, TRUE);
  // Has to stand between reading the header, which fills in the default colour space, and starting
  // the decoder, which fixes the output. The row buffer below counts on three bytes a pixel.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  // The output size is settled by jpeg_start_decompress, so it is read after that call.
  image->width = int(info.output_width);
  image->height = int(info.output_height);
  image->rgba.resize(size_t(image->width) * size_t(image->height) * 4);
  std::vector<uint8_t> row(size_t(image->width) * 3);
  while (info.output_scanline < info.output_height) {
    // Taken before the read, because jpeg_read_scanlines moves output_scanline on; that movement
    // is also what ends the loop.
    const int y = int(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    jpeg_read_scanlines(&info, rows, 1);
    for (int x = 0; x < image->width; ++x) {
      uint8_t* out = &image->rgba[(size_t(y) * size_t(image->width) + size_t(x)) * 4];
      out[0] = row[size_t(x) * 3];
      out[1] = row[size_t(x) * 3 + 1];
      out[2] = row[size_t(x) * 3 + 2];
      // JPEG carries no transparency, so each pixel counts as solid in the checks.
      out[3] = 255;
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

Image ReadJpeg(const std::string& path) {
  Image image;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return image;
  // A decode that breaks off may already have set the size and filled some rows. Starting over
  // with an empty Image keeps a half-read picture from passing as a whole one.
  if (!DecodeJpeg(file, &image)) image = Image{};
  std::fclose(file);
  return image;
}

Image ReadTga(const std::string& path) {
  Image image;
  std::ifstream in(path, std::ios::binary);
  uint8_t header[18];
  if (!in.read(reinterpret_cast<char*>(header), 18)) return image;
  if (header[2] != 2 || header[16] != 32) return image;  // uncompressed true-colour, 32 bits only
  // The sizes are 16-bit little-endian: the bytes 0x80 0x02 give 128 + 512 = 640.
  const int width = header[12] | header[13] << 8, height = header[14] | header[15] << 8;
  // Bit 5 of the descriptor byte says that the first stored row is the top one; without it the
  // rows run from the bottom up.
  const bool topDown = (header[17] & 0x20) != 0;
  // Byte 0 holds the length of an optional identification field that sits between the header and
  // the pixels.
  in.seekg(18 + header[0]);
  std::vector<uint8_t> bgra(size_t(width) * size_t(height) * 4);
  // The size is stored after this read, so a file cut short gives an empty Image.
  if (!in.read(reinterpret_cast<char*>(bgra.data()), std::streamsize(bgra.size()))) return image;
  image.width = width;
  image.height = height;
  image.rgba.resize(bgra.size());
  for (int y = 0; y < height; ++y) {
    // Turns bottom-up files over: with a height of 4, output row 0 comes from stored row 3.
    const int row = topDown ? y : height - 1 - y;
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &bgra[(size_t(row) * size_t(width) + size_t(x)) * 4];
      uint8_t* out = &image.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
      // The file stores blue, green, red, alpha, so red and blue change places.
      out[0] = p[2];
      out[1] = p[1];
      out[2] = p[0];
      out[3] = p[3];
    }
  }
  return image;
}

Image ReadPicture(const std::string& path) {
  // The length test keeps substr from throwing on a path of fewer than four characters. The match
  // is case-sensitive, and an unknown ending falls through to an empty Image, which the tests
  // report like a missing file.
  const std::string ext = path.size() >= 4 ? path.substr(path.size() - 4) : "";
  if (ext == ".png") return ReadPng(path);
  if (ext == ".jpg") return ReadJpeg(path);
  if (ext == ".tga") return ReadTga(path);
  return Image{};
}

// ---------------------------------------------------------------------------------------------
// The inventory
// ---------------------------------------------------------------------------------------------

// The layout table of each picture that has one (the scenes' pictures share theirs).
std::span<const PictureRegion> LayoutOf(const std::string& file) {
  if (file == "launcher.png") return kLauncherRegions;
  if (file == "main.jpg") return kMainRegions;
  if (file == "main2.jpg") return kMain2Regions;
  if (file == "match.jpg") return kMatchRegions;
  if (file == "select.jpg") return kSelectRegions;
  if (file == "office.jpg" || file == "tv.jpg" || file == "endofcareer.jpg") return kSceneRegions;
  return {};
}

const PictureRegion* FindRegion(const std::string& file, const std::string& name) {
  for (const PictureRegion& r : LayoutOf(file))
    if (name == r.name) return &r;
  return nullptr;
}

struct Rect {
  std::string region;  // the layout row of a region line ("" for a rect line)
  int left = 0, top = 0, right = 0, bottom = 0;
  std::vector<std::string> checks;
  std::string overFile;  // for "over" and "over-in": the picture holding the unlit look ("" = same)
  int overX = -1, overY = -1;
  std::string where;     // inventory file and line, for messages
};

// The size is what the inventory claims, and is compared with what the decoder finds. The file
// name is relative to gfx/.
struct Picture {
  std::string file;
  int width = 0, height = 0;
  std::vector<Rect> rects;
};

// Builds rectangles for the made-up pictures of the last test. The unlit picture's name stays
// empty, so a comparison with an unlit place uses the same picture.
Rect MakeRect(int left, int top, int right, int bottom, std::vector<std::string> checks, int overX = -1,
              int overY = -1) {
  Rect r;
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
  r.checks = std::move(checks);
  r.overX = overX;
  r.overY = overY;
  return r;
}

// Parses one inventory file into pictures; a malformed line is reported in errors.
void ParseInventory(std::istream& in, const std::string& name, std::vector<Picture>& pictures,
                    std::vector<std::string>& errors) {
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = name + ":" + std::to_string(number);
    const size_t hash = line.find('#');
    std::istringstream words(line.substr(0, hash));
    std::string keyword;
    if (!(words >> keyword)) continue;
    if (keyword == "picture") {
      Picture p;
      if (!(words >> p.file >> p.width >> p.height)) errors.push_back(where + ": bad picture line");
      pictures.push_back(p);
      continue;
    }
    if ((keyword != "rect" && keyword != "region") || pictures.empty()) {
      errors.push_back(where + ": expected a picture, rect or region line");
      continue;
    }
    Rect r;
    r.where = where;
    const PictureRegion* region = nullptr;
    if (keyword == "region") {
      if (!(words >> std::quoted(r.region)) || !(region = FindRegion(pictures.back().file, r.region))) {
        errors.push_back(where + ": no region \"" + r.region + "\" in the layout of " + pictures.back().file);
        continue;
      }
      r.left = region->left;
      r.top = region->top;
      r.right = region->right;
      r.bottom = region->bottom;
    } else if (!(words >> r.left >> r.top >> r.right >> r.bottom)) {
      errors.push_back(where + ": bad rectangle");
      continue;
    }
    // The place where the picture `file` shows the region's screen place, inside its region `under`.
    const auto overRegion = [&](const std::string& file) {
      std::string under;
      const PictureRegion* u = nullptr;
      if (!region || !(words >> std::quoted(under)) || !(u = FindRegion(file, under))) {
        errors.push_back(where + ": over-region needs a region line and a region of " + file);
        return;
      }
      r.overX = int(u->PictureX(region->x));
      r.overY = int(u->PictureY(region->y));
    };
    std::string check;
    while (words >> check) {
      if (check == "over") {
        if (!(words >> r.overX >> r.overY)) errors.push_back(where + ": over needs X Y");
      } else if (check == "over-in") {
        if (!(words >> r.overFile >> r.overX >> r.overY)) errors.push_back(where + ": over-in needs FILE X Y");
      } else if (check == "over-region") {
        overRegion(pictures.back().file);
      } else if (check == "over-region-in") {
        if (words >> r.overFile) overRegion(r.overFile);
        else errors.push_back(where + ": over-region-in needs FILE and a region");
      } else if (check == "ink" || check == "opaque" || check == "sprite" || check == "clear-corners" ||
                 check == "covered" ||
                 check == "dark" || check == "light" || check == "mid" || check == "calm") {
        r.checks.push_back(check);
      } else {
        errors.push_back(where + ": unknown check " + check);
      }
    }
    pictures.back().rects.push_back(r);
  }
}

std::vector<Picture> LoadInventory(std::vector<std::string>& errors) {
  const std::string folder = std::string(VARNHOLM_SOURCE_DIR) + "/tools/data";
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name.rfind("rects_", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".txt")
        names.push_back(name);
    }
    closedir(dir);
  }
  // readdir gives entries in no fixed order; sorting keeps the order of messages the same from run
  // to run.
  std::sort(names.begin(), names.end());
  std::vector<Picture> pictures;
  for (const std::string& name : names) {
    std::ifstream in(folder + "/" + name);
    ParseInventory(in, name, pictures, errors);
  }
  // An empty inventory would leave the tests' loops with nothing to check, and they would pass.
  // This also catches a folder that cannot be opened.
  if (names.empty()) errors.push_back("no rects_*.txt in " + folder);
  return pictures;
}

// ---------------------------------------------------------------------------------------------
// The checks
// ---------------------------------------------------------------------------------------------

struct Measure {
  // The extremes start crossed over so that the first visible pixel replaces both. With no visible
  // pixel they stay at 255 and 0, and the means stay 0, which is why several checks ask for
  // visible > 0 first.
  double meanLuma = 0, stdLuma = 0, minLuma = 255, maxLuma = 0;
  double meanRgb[3] = {0, 0, 0};
  // The groups overlap: clear pixels are also faint, and solid ones also visible. Alpha 64 to 127
  // counts in none of them but count.
  int visible = 0, clear = 0, solid = 0, faint = 0, count = 0;
};

// WCAG relative luminance of an sRGB pixel.
double RelativeLuminance(double r, double g, double b) {
  // Undoes the sRGB curve so that the weights apply to linear light. The weights add up to 1:
  // white gives 1, black 0, and a grey of 118 about 0.181.
  auto linear = [](double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// Weighs the stored values without undoing the curve, on a scale of 0 to 255. The brightness
// limits in CheckRect are in these units and do not fit RelativeLuminance, which runs from 0 to 1.
double Luma(const uint8_t* p) { return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]; }

// Reads through At without checking bounds, so the rectangle must have passed Inside.
Measure MeasureRect(const Image& image, int left, int top, int right, int bottom) {
  Measure m;
  double sum = 0, sumSq = 0, rgb[3] = {0, 0, 0};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const uint8_t* p = image.At(x, y);
      ++m.count;
      if (p[3] == 0) ++m.clear;
      if (p[3] == 255) ++m.solid;
      if (p[3] < 64) ++m.faint;
      // Pixels less than half opaque go into the alpha counts above but not into the brightness
      // figures, so colour hidden under transparency cannot sway them.
      if (p[3] < 128) continue;
      const double l = Luma(p);
      for (int k = 0; k < 3; ++k) rgb[k] += p[k];
      ++m.visible;
      sum += l;
      sumSq += l * l;
      m.minLuma = std::min(m.minLuma, l);
      m.maxLuma = std::max(m.maxLuma, l);
    }
  }
  if (m.visible > 0) {
    m.meanLuma = sum / m.visible;
    for (int k = 0; k < 3; ++k) m.meanRgb[k] = rgb[k] / m.visible;
    // For a flat area, rounding can push the difference just below zero. Its square root would be
    // NaN, which fails each comparison, so an even area would not count as calm.
    m.stdLuma = std::sqrt(std::max(0.0, sumSq / m.visible - m.meanLuma * m.meanLuma));
  }
  return m;
}

// Refuses empty and reversed rectangles as well as those that stick out. In an 8 by 8 picture a
// right edge of 8 is allowed and 9 is not.
bool Inside(const Image& image, int left, int top, int right, int bottom) {
  return left >= 0 && top >= 0 && left < right && top < bottom && right <= image.width && bottom <= image.height;
}

// Every failed expectation of one rectangle, as readable sentences; empty when it holds.
std::vector<std::string> CheckRect(const Image& image, const Rect& r, const Image* overImage) {
  std::vector<std::string> failures;
  // Returns at once, because measuring would read outside the pixel buffer.
  if (!Inside(image, r.left, r.top, r.right, r.bottom)) {
    failures.push_back("lies outside the picture");
    return failures;
  }
  const Measure m = MeasureRect(image, r.left, r.top, r.right, r.bottom);
  char text[160];
  for (const std::string& c : r.checks) {
    bool ok = true;
    // Looks at the range and not the mean, so a thin line is enough: four pixels of 250 on black
    // give a range of 250.
    if (c == "ink") ok = m.visible > 0 && m.maxLuma - m.minLuma >= 40;
    if (c == "opaque") ok = m.solid == m.count;
    // Weaker than "opaque": soft edges pass as long as no pixel falls below alpha 64.
    if (c == "covered") ok = m.faint == 0;
    if (c == "dark") ok = m.visible > 0 && m.meanLuma <= 80;
    if (c == "light") ok = m.visible > 0 && m.meanLuma >= 180;
    if (c == "mid") {
      const double l = RelativeLuminance(m.meanRgb[0], m.meanRgb[1], m.meanRgb[2]);
      // Black and white text must both reach a contrast of 4.5 on the mean colour. That leaves a
      // narrow band of luminance, 0.175 to about 0.183; a grey of 118 lies in it, with contrasts
      // of about 4.6 and 4.5.
      ok = m.visible > 0 && (l + 0.05) / 0.05 >= 4.5 && 1.05 / (l + 0.05) >= 4.5;
    }
    // One bright line breaks this: 4 pixels of 250 among 24 otherwise black ones give a deviation
    // of about 93.
    if (c == "calm") ok = m.stdLuma <= 14;
    if (c == "sprite") ok = m.clear > 0 && m.solid > 0;
    if (c == "clear-corners") {
      // The far corners are one pixel in, since right and bottom are exclusive.
      const int corners[4][2] = {{r.left, r.top}, {r.right - 1, r.top}, {r.left, r.bottom - 1},
                                 {r.right - 1, r.bottom - 1}};
      for (const auto& k : corners) ok = ok && image.At(k[0], k[1])[3] == 0;
    }
    if (!ok) {
      std::snprintf(text, sizeof text, "fails '%s' (mean %.0f, sd %.1f, range %.0f..%.0f, %d clear of %d)",
                    c.c_str(), m.meanLuma, m.stdLuma, m.minLuma, m.maxLuma, m.clear, m.count);
      failures.push_back(text);
    }
  }
  if (r.overX >= 0) {
    const int w = r.right - r.left, h = r.bottom - r.top;
    // The pointer is null when the picture named by over-in is missing or does not decode. The
    // unlit area takes its size from the lit one, so it needs its own bounds test.
    if (overImage == nullptr || !Inside(*overImage, r.overX, r.overY, r.overX + w, r.overY + h)) {
      failures.push_back("its unlit place lies outside its picture");
    } else {
      const Measure unlit = MeasureRect(*overImage, r.overX, r.overY, r.overX + w, r.overY + h);
      // The margin of 6 asks for a real difference, not mere rounding. A lit row with half its
      // pixels at 250 has a mean of 125 and passes over a black row; black over black fails, as 0
      // < 0 + 6.
      if (m.meanLuma < unlit.meanLuma + 6) {
        std::snprintf(text, sizeof text, "lit look (mean %.0f) is not brighter than its unlit place (mean %.0f)",
                      m.meanLuma, unlit.meanLuma);
        failures.push_back(text);
      }
    }
  }
  return failures;
}

std::string GfxPath(const std::string& file) { return std::string(VARNHOLM_PROGRAM_DIR) + "/gfx/" + file; }

// ---------------------------------------------------------------------------------------------
// Tests
// ---------------------------------------------------------------------------------------------

TEST(PictureInventory, ParsesAndNamesEveryPictureOnce) {
  std::vector<std::string> errors;
  const std::vector<Picture> pictures = LoadInventory(errors);
  for (const std::string& e : errors) ADD_FAILURE() << e;
  std::vector<std::string> files;
  for (const Picture& p : pictures) {
    EXPECT_FALSE(p.rects.empty()) << p.file << " has no rectangles";
    files.push_back(p.file);
  }
  // Brings equal names next to each other, which is what adjacent_find needs to see a repeat.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(std::adjacent_find(files.begin(), files.end()), files.end()) << "a picture is listed twice";
  // The pointer pictures are opened by lower-cased names, so they must be stored that way.
  for (const char* f : {"pointer.png", "pointer2.png", "pointer_s.tga"})
    EXPECT_NE(std::find(files.begin(), files.end(), f), files.end()) << f;
}

// A region line takes its rectangle from the picture's layout table, and over-region the place where
// another region shows its screen place; a name the table does not have is an error.
TEST(PictureInventory, RegionLinesReadTheLayoutTables) {
  std::istringstream in(
      "picture main.jpg 1024 1024\n"
      "region \"Easy tick\" ink over-region \"options background\"  # a tick over its unlit box\n"
      "region \"Done, lit\" over-region-in main2.jpg \"training background\"\n"
      "region \"Easy, lit\" ink\n"
      "region \"Easy tick\" over-region \"no such region\"\n");
  std::vector<Picture> pictures;
  std::vector<std::string> errors;
  ParseInventory(in, "test", pictures, errors);
  ASSERT_EQ(pictures.size(), 1u);
  ASSERT_GE(pictures[0].rects.size(), 2u);
  const Rect &tick = pictures[0].rects[0], &done = pictures[0].rects[1];
  const PictureRegion &easy = kMainRegions[kMainEasyTick], &options = kMainRegions[kMainOptionsBackground];
  EXPECT_EQ((std::vector<int>{tick.left, tick.top, tick.right, tick.bottom, tick.overX, tick.overY}),
            (std::vector<int>{easy.left, easy.top, easy.right, easy.bottom, int(options.PictureX(easy.x)),
                              int(options.PictureY(easy.y))}));
  EXPECT_EQ(tick.checks, std::vector<std::string>{"ink"});
  const PictureRegion& lit = kMainRegions[kMainDoneLit];
  EXPECT_EQ(done.overFile, "main2.jpg");
  EXPECT_EQ((std::vector<int>{done.left, done.overX, done.overY}),
            (std::vector<int>{lit.left, int(kMain2Regions[kMain2TrainingBackground].PictureX(lit.x)),
                              int(kMain2Regions[kMain2TrainingBackground].PictureY(lit.y))}));
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("test:4"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("test:5"), std::string::npos) << errors[1];
}

TEST(PictureInventory, EveryRectangleHoldsWhatItsScreenExpects) {
  std::vector<std::string> errors;
  const std::vector<Picture> pictures = LoadInventory(errors);
  // The first test lists the errors one by one; here they stop the run, so that a partly parsed
  // inventory is not judged.
  ASSERT_TRUE(errors.empty());
  // A map keeps every decoded picture where it is while more are added.
  std::map<std::string, Image> decoded;
  auto find = [&](const std::string& file) -> const Image* {
    auto it = decoded.find(file);
    // A picture that fails to decode is kept too, as an empty Image, so it is not read again for
    // each rectangle that refers to it.
    if (it == decoded.end()) it = decoded.emplace(file, ReadPicture(GfxPath(file))).first;
    return it->second.width > 0 ? &it->second : nullptr;
  };
  for (const Picture& p : pictures) {
    const Image* image = find(p.file);
    if (image == nullptr) {
      ADD_FAILURE() << p.file << " is missing or does not decode";
      continue;
    }
    // A wrong size does not stop the loop: the rectangles are still checked, against the size the
    // file really has.
    EXPECT_EQ(image->width, p.width) << p.file;
    EXPECT_EQ(image->height, p.height) << p.file;
    for (const Rect& r : p.rects) {
      const Image* over = r.overFile.empty() ? image : find(r.overFile);
      for (const std::string& f : CheckRect(*image, r, over))
        ADD_FAILURE() << r.where << " " << p.file << " (" << r.left << "," << r.top << ")-(" << r.right << ","
                      << r.bottom << ") " << f;
    }
  }
}

// The layout files' records against the inventory and the pages: each record's lit image is an
// inventory rectangle of select.jpg whose unlit place ("over") is what the page shows under the
// record's hot area, in the picture drawn last there; so the inventory's brightness check covers
// every hover.
TEST(PictureInventory, LayoutRecordsLightTheButtonsTheirPagesShow) {
  std::vector<std::string> errors;
  const std::vector<Picture> pictures = LoadInventory(errors);
  ASSERT_TRUE(errors.empty());
  const Picture* select = nullptr;
  for (const Picture& p : pictures)
    if (p.file == "select.jpg") select = &p;
  ASSERT_NE(select, nullptr);

  // Where a page's pictures land: screen rectangle (x, y, w, h) and its source's top-left, in
  // drawing order.
  struct Panel {
    int x, y, w, h, srcX, srcY;
  };
  const auto panel = [](const PictureRegion& r) {
    return Panel{r.x, r.y, r.Width(), r.Height(), r.left, r.top};
  };
  const Panel background = panel(kSelectRegions[kSelectBackground]);
  const Panel skillPanel = panel(kSelectRegions[kSelectSkillPanel]);
  const Panel bottomBar = panel(kSelectRegions[kSelectSkillBottomBar]);
  struct Page {
    const char* file;
    std::vector<Panel> panels;
    int fainted;  // records 1..fainted are drawn faint all the time, so they stay clear of the
                  // pictures drawn after them
  };
  const Page pages[] = {{"data/GUI2a", {background}, 0},
                        {"data/GUI2b", {background, skillPanel, bottomBar}, 14}};
  // The column of the four skill bars, and the help panel that opens over the page.
  // A bar paints one column more than its value (left + 1 + value), so one past its art at the top.
  const PictureRegion& bar = kSelectRegions[kSelectSkillBar];
  const Panel barColumn = {bar.x, bar.y, bar.Width() + 1, 3 * kSelectSkillBarStep + bar.Height(), 0, 0};
  const Panel drawnLater[] = {bottomBar, barColumn, panel(kSelectRegions[kSelectSkillHelpPanel])};

  for (const Page& page : pages) {
    std::ifstream in(std::string(VARNHOLM_PROGRAM_DIR) + "/" + page.file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size() % 24, 0u) << page.file;
    for (size_t at = 24; at + 24 <= bytes.size(); at += 24) {
      int f[9];
      for (int k = 0; k < 9; ++k) f[k] = int16_t(uint8_t(bytes[at + 2 * k]) | (uint8_t(bytes[at + 2 * k + 1]) << 8));
      const int srcX = f[0], srcY = f[1], w = f[2], h = f[3], x = f[4], y = f[5];
      const int id = int(at / 24);
      SCOPED_TRACE(std::string(page.file) + " record " + std::to_string(id));
      const Panel* under = nullptr;
      for (const Panel& p : page.panels) {
        const bool inside = x >= p.x && y >= p.y && x + w <= p.x + p.w && y + h <= p.y + p.h;
        const bool apart = x >= p.x + p.w || p.x >= x + w || y >= p.y + p.h || p.y >= y + h;
        if (inside) under = &p;
        else EXPECT_TRUE(apart) << "straddles the edge of the picture at screen " << p.x << "," << p.y;
      }
      ASSERT_NE(under, nullptr);
      // An image that serves several records (minus and plus) is listed once for each place.
      const int unlitX = x - under->x + under->srcX, unlitY = y - under->y + under->srcY;
      bool found = false;
      for (const Rect& r : select->rects)
        found = found || (r.left == srcX && r.top == srcY && r.right == srcX + w && r.bottom == srcY + h &&
                          r.overFile.empty() && r.overX == unlitX && r.overY == unlitY);
      EXPECT_TRUE(found) << "no inventory rectangle (" << srcX << "," << srcY << ")-(" << srcX + w << ","
                         << srcY + h << ") lit over the unlit look at " << unlitX << "," << unlitY;
      if (id <= page.fainted) {
        for (const Panel& p : drawnLater) {
          const bool apart = x >= p.x + p.w || p.x >= x + w || y >= p.y + p.h || p.y >= y + h;
          EXPECT_TRUE(apart) << "its faint image lies under a picture drawn later, at " << p.x << "," << p.y;
        }
      }
    }
  }
}

// The layout tables against the inventory: every region the generator draws and the screens show has
// a region line, which takes its rectangle from the table, so a region cannot go unchecked.
TEST(PictureInventory, ChecksEveryRegionOfTheLayoutTables) {
  std::vector<std::string> errors;
  const std::vector<Picture> pictures = LoadInventory(errors);
  ASSERT_TRUE(errors.empty());
  std::map<const PictureRegion*, int> lines;
  for (const Picture& p : pictures)
    for (const Rect& r : p.rects)
      if (!r.region.empty()) ++lines[FindRegion(p.file, r.region)];
  const std::span<const PictureRegion> tables[] = {kLauncherRegions, kMainRegions, kMain2Regions,
                                                   kMatchRegions,    kSelectRegions, kSceneRegions};
  for (std::span<const PictureRegion> table : tables)
    for (const PictureRegion& g : table)
      EXPECT_GT(lines[&g], 0) << "region \"" << g.name << "\" has no region line in the inventory";
}

// The buttons the screens draw faint all the time: the lit image at the screen's opacity over the
// unlit look the screen shows there. Label boxes are within the button (left, top, width, height).
struct FaintButton {
  const char* name;
  const char* litFile;
  int litX, litY, w, h;
  // The weight of the lit image in the blend; the unlit one gets the rest.
  double alpha;
  const char* unlitFile;
  int unlitX, unlitY;
  int boxX, boxY, boxW, boxH;
  bool text;  // a label (else a pictogram)
};

// The label box of an icon button of one or two lines, or of a button's whole face.
constexpr int kOneLine = 18, kTwoLines = 30;
// The box spans the button less 6 pixels on each side, and the bottom labelRows rows less the last
// 4. For "next match", 78 by 79 with two lines, it starts at (6,49) and is 66 by 26.
FaintButton Icon(const char* name, const char* litFile, int x, int y, int w, int h, const char* unlitFile, int ux,
                 int uy, int labelRows, double alpha = 0.3) {
  return {name, litFile, x, y, w, h, alpha, unlitFile, ux, uy, 6, h - labelRows, w - 12, labelRows - 4, true};
}
// A button whose label or pictogram lies centred in it, inkW wide and inkH tall.
FaintButton Centred(const char* name, const char* litFile, int x, int y, int w, int h, double alpha,
                    const char* unlitFile, int ux, int uy, int inkW, int inkH, bool text) {
  // Halves are rounded down: "pause", 110 by 33 with ink of 90 by 14, gets its box at (10,9).
  return {name, litFile, x, y, w, h, alpha, unlitFile, ux, uy, (w - inkW) / 2, (h - inkH) / 2, inkW, inkH, text};
}

// The same, for a button of a layout table: its lit image is the region's source, and the unlit look
// is the picture `under` shows at the region's screen place.
FaintButton Icon(const char* name, const char* litFile, const PictureRegion& lit, const char* unlitFile,
                 const PictureRegion& under, int labelRows, double alpha = 0.3) {
  return Icon(name, litFile, lit.left, lit.top, lit.Width(), lit.Height(), unlitFile, int(under.PictureX(lit.x)),
              int(under.PictureY(lit.y)), labelRows, alpha);
}
FaintButton Centred(const char* name, const char* litFile, const PictureRegion& lit, double alpha,
                    const char* unlitFile, const PictureRegion& under, int inkW, int inkH, bool text) {
  return Centred(name, litFile, lit.left, lit.top, lit.Width(), lit.Height(), alpha, unlitFile,
                 int(under.PictureX(lit.x)), int(under.PictureY(lit.y)), inkW, inkH, text);
}

// Every faint button reads on its own, unhovered: its label stands out from the button's face by a
// contrast of 4.5 (a pictogram alone by 3), measured between the bright ink (95th percentile of the
// box's luminance) and the face (its median).
TEST(PictureInventory, FaintButtonsReadOnTheirOwn) {
  const PictureRegion *main = kMainRegions, *main2 = kMain2Regions, *match = kMatchRegions, *select = kSelectRegions;
  const PictureRegion& skills = select[kSelectSkillPanel];
  const FaintButton buttons[] = {
      Icon("next match", "main.jpg", main[kMainNextMatchLit], "main.jpg", main[kMainBackground], kTwoLines),
      Icon("training", "main.jpg", main[kMainTrainingLit], "main.jpg", main[kMainBackground], kOneLine),
      Icon("statistics", "main.jpg", main[kMainStatisticsLit], "main.jpg", main[kMainBackground], kOneLine),
      Icon("contract", "main.jpg", main[kMainContractLit], "main.jpg", main[kMainBackground], kOneLine),
      Icon("options", "main.jpg", main[kMainOptionsLit], "main.jpg", main[kMainBackground], kOneLine),
      Icon("back, options screen", "main.jpg", main[kMainBackLit], "main.jpg", main[kMainOptionsBackground], kOneLine),
      Icon("back, training, statistics, contract", "main.jpg", main[kMainBackLit], "main2.jpg",
           main2[kMain2TrainingBackground], kOneLine),
      Icon("quit", "main.jpg", main[kMainQuitLit], "main.jpg", main[kMainOptionsBackground], kOneLine),
      Centred("load", "main.jpg", main[kMainLoadLit], 0.3, "main.jpg", main[kMainOptionsBackground], 40, 14, true),
      Centred("save", "main.jpg", main[kMainSaveLit], 0.3, "main.jpg", main[kMainOptionsBackground], 40, 14, true),
      Centred("delete", "main.jpg", main[kMainDeleteLit], 0.3, "main.jpg", main[kMainOptionsBackground], 50, 14, true),
      Centred("music minus", "main.jpg", main[kMainMusicDownLit], 0.3, "main.jpg", main[kMainOptionsBackground], 12, 12, false),
      Centred("music plus", "main.jpg", main[kMainMusicUpLit], 0.3, "main.jpg", main[kMainOptionsBackground], 12, 12, false),
      Centred("sound minus", "main.jpg", main[kMainSoundDownLit], 0.3, "main.jpg", main[kMainOptionsBackground], 12, 12, false),
      Centred("sound plus", "main.jpg", main[kMainSoundUpLit], 0.3, "main.jpg", main[kMainOptionsBackground], 12, 12, false),
      Icon("career view", "main.jpg", main[kMainCareerViewLit], "main2.jpg", main2[kMain2StatsBody], kOneLine),
      Icon("world ranking view", "main.jpg", main[kMainWorldRankingViewLit], "main2.jpg", main2[kMain2StatsBody],
           kTwoLines),
      Icon("league tables view", "main.jpg", main[kMainLeagueTablesViewLit], "main2.jpg", main2[kMain2StatsBody],
           kTwoLines),
      Icon("top scorers view", "main2.jpg", main2[kMain2TopScorersLit], "main2.jpg", main2[kMain2StatsBody], kOneLine),
      Icon("league day view", "main2.jpg", main2[kMain2LeagueDayLit], "main2.jpg", main2[kMain2StatsBody], kOneLine),
      Icon("team info view", "main2.jpg", main2[kMain2TeamInfoLit], "main2.jpg", main2[kMain2StatsBody], kOneLine),
      Icon("contract tab", "main2.jpg", main2[kMain2ContractTabLit], "main2.jpg", main2[kMain2ContractRight], kOneLine),
      Icon("coach talk tab", "main2.jpg", main2[kMain2CoachTalkTabLit], "main2.jpg", main2[kMain2ContractRight],
           kOneLine),
      Centred("pause", "match.jpg", match[kMatchPauseLit], 0.2, "match.jpg", match[kMatchBackground], 90, 14, true),
      Centred("slow", "match.jpg", match[kMatchSlowLit], 0.2, "match.jpg", match[kMatchBackground], 12, 16, false),
      Centred("normal", "match.jpg", match[kMatchNormalLit], 0.2, "match.jpg", match[kMatchBackground], 20, 16, false),
      Centred("fast", "match.jpg", match[kMatchFastLit], 0.2, "match.jpg", match[kMatchBackground], 26, 16, false),
      Centred("instant", "match.jpg", match[kMatchInstantLit], 0.2, "match.jpg", match[kMatchBackground], 90, 14, true),
      Centred("handling", "select.jpg", select[kSelectHandlingLabelLit], 0.4, "select.jpg", skills, 60, 12, true),
      Centred("reflexes", "select.jpg", select[kSelectReflexesLabelLit], 0.4, "select.jpg", skills, 60, 12, true),
      Centred("jumping", "select.jpg", select[kSelectJumpingLabelLit], 0.4, "select.jpg", skills, 60, 12, true),
      Centred("charisma", "select.jpg", select[kSelectCharismaLabelLit], 0.4, "select.jpg", skills, 60, 12, true),
      Centred("minus", "select.jpg", select[kSelectHandlingMinusLit], 0.4, "select.jpg", skills, 14, 14, false),
      Centred("plus", "select.jpg", select[kSelectHandlingPlusLit], 0.4, "select.jpg", skills, 14, 14, false),
      Centred("previous face", "select.jpg", select[kSelectPreviousFaceLit], 0.4, "select.jpg",
              select[kSelectBackground], 18, 14, false),
      Centred("next face", "select.jpg", select[kSelectNextFaceLit], 0.4, "select.jpg", select[kSelectBackground],
              18, 14, false),
  };
  std::map<std::string, Image> decoded;
  for (const char* file : {"main.jpg", "main2.jpg", "match.jpg", "select.jpg"}) {
    decoded[file] = ReadPicture(GfxPath(file));
    ASSERT_GT(decoded[file].width, 0) << file;
  }
  for (const FaintButton& b : buttons) {
    SCOPED_TRACE(b.name);
    const Image &lit = decoded[b.litFile], &unlit = decoded[b.unlitFile];
    std::vector<double> luminance;
    for (int y = b.boxY; y < b.boxY + b.boxH; ++y) {
      for (int x = b.boxX; x < b.boxX + b.boxW; ++x) {
        const uint8_t *l = lit.At(b.litX + x, b.litY + y), *u = unlit.At(b.unlitX + x, b.unlitY + y);
        double c[3];
        for (int k = 0; k < 3; ++k) c[k] = b.alpha * l[k] + (1 - b.alpha) * u[k];
        luminance.push_back(RelativeLuminance(c[0], c[1], c[2]));
      }
    }
    std::sort(luminance.begin(), luminance.end());
    const double ink = luminance[luminance.size() * 95 / 100], face = luminance[luminance.size() / 2];
    EXPECT_GE((ink + 0.05) / (face + 0.05), b.text ? 4.5 : 3.0);
  }
}

// The skill bars are cut from strips drawn over the skill panel's four rows at (465, 211 + 27i): a
// strip's rows outside its gauge (rows 4..22) are the panel's own rows there, with the row plates'
// rim lines, so a bar of any length leaves them whole.
TEST(PictureInventory, SkillBarStripsKeepTheRowLines) {
  const Image select = ReadPicture(GfxPath("select.jpg"));
  ASSERT_GT(select.width, 0);
  for (int i = 0; i < 4; ++i) {
    // The strips are 27 rows tall; rows 4 to 22 are left out because the gauge differs from the
    // panel there by design.
    for (int row : {0, 1, 2, 3, 23, 24, 25, 26}) {
      SCOPED_TRACE("bar " + std::to_string(i) + ", row " + std::to_string(row));
      // The panel lies at (254,103) on the screen and at (0,480) in the picture.
      const int stripY = 485 + 27 * i + row, panelY = 480 + 211 - 103 + 27 * i + row, panelX = 465 - 254;
      // For bar 1, row 23, the strip row is 485 + 27 + 23 = 535 and the panel row 588 + 27 + 23 =
      // 638, both in select.jpg.
      double difference = 0;
      for (int x = 0; x < 106; ++x)
        for (int k = 0; k < 3; ++k) difference += std::abs(select.At(451 + x, stripY)[k] - select.At(panelX + x, panelY)[k]);
      // The mean over 106 pixels of three channels. JPEG is lossy, so equal artwork at two places
      // does not decode to equal values, and some difference has to be allowed.
      EXPECT_LT(difference / (106 * 3), 4.0);
    }
  }
}

// The checks themselves, on small made-up pictures: each case must pass or fail as stated, so that a
// blank, misplaced or see-through picture cannot slip through.
TEST(PictureInventory, ChecksTellBlankFromDrawn) {
  Image flat{8, 8, std::vector<uint8_t>(8 * 8 * 4, 0)};
  for (size_t i = 0; i < flat.rgba.size(); i += 4) flat.rgba[i + 3] = 255;  // opaque black
  Image drawn = flat;
  // Puts a near-white line on row 4, columns 2 to 5, and leaves the rest black.
  for (int x = 2; x < 6; ++x) {
    uint8_t* p = &drawn.rgba[(size_t(4) * 8 + size_t(x)) * 4];
    p[0] = p[1] = p[2] = 250;
  }
  Image grey = flat;
  for (size_t i = 0; i < grey.rgba.size(); i += 4) grey.rgba[i] = grey.rgba[i + 1] = grey.rgba[i + 2] = 118;
  // Keeps alpha on row 4 alone, so the picture has both solid and clear pixels and all four
  // corners are clear.
  Image cutout = drawn;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if (y != 4) cutout.rgba[(size_t(y) * 8 + size_t(x)) * 4 + 3] = 0;
  struct Case {
    const char* name;
    const Image* image;
    Rect rect;
    // One failed check makes the whole rectangle fail. Cases that should hold may therefore list
    // several checks, while those that should not list one at most, so it is clear which rule
    // refused them.
    bool holds;
  };
  const Case cases[] = {
      {"flat is blank", &flat, MakeRect(0, 0, 8, 8, {"ink"}), false},
      {"a line is ink", &drawn, MakeRect(0, 0, 8, 8, {"ink"}), true},
      {"outside", &drawn, MakeRect(4, 4, 9, 8, {}), false},
      {"empty rectangle", &drawn, MakeRect(3, 3, 3, 5, {}), false},
      {"flat is dark and calm", &flat, MakeRect(0, 0, 8, 8, {"dark", "calm", "opaque"}), true},
      {"a bright line is not calm", &drawn, MakeRect(0, 3, 8, 6, {"calm"}), false},
      {"black is not light", &flat, MakeRect(0, 0, 8, 8, {"light"}), false},
      {"black is not mid", &flat, MakeRect(0, 0, 8, 8, {"mid"}), false},
      {"a mid grey reads black and white text", &grey, MakeRect(0, 0, 8, 8, {"mid"}), true},
      {"an opaque picture is no sprite", &drawn, MakeRect(0, 0, 8, 8, {"sprite"}), false},
      {"a cut-out is a sprite", &cutout, MakeRect(0, 0, 8, 8, {"sprite", "clear-corners"}), true},
      {"a drawn corner is not clear", &drawn, MakeRect(0, 0, 8, 8, {"clear-corners"}), false},
      {"a cut-out is not opaque", &cutout, MakeRect(0, 0, 8, 8, {"opaque"}), false},
      {"clear pixels are not covered", &cutout, MakeRect(0, 0, 2, 2, {"covered"}), false},
      {"lit over its plate", &drawn, MakeRect(0, 4, 8, 5, {}, 0, 0), true},
      {"lit no brighter than its plate", &flat, MakeRect(0, 4, 8, 5, {}, 0, 0), false},
  };
  for (const Case& c : cases) {
    // The picture also serves as its own unlit picture, as in the inventory when no other file is
    // named.
    const bool holds = CheckRect(*c.image, c.rect, c.image).empty();
    EXPECT_EQ(holds, c.holds) << c.name;
  }
}

}  // namespace

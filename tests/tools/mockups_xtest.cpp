// The screens drawn as the game draws them: the generated pictures and the two fonts at the screens'
// own coordinates, with the longest texts the data can put there. Every frame is written to this
// test's folder (tests/tmp/tools_mockups_xtest/NAME.png in the build tree) to be looked at; the checks
// measure what a frame can tell: texts inside their rows and boxes.
#include <GL/gl.h>
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "engine/bitmapfont.h"
#include "engine/display.h"
#include "engine/graphic.h"
#include "tables/font_glyphs.h"

namespace {

// The window, the read-back buffers and the PNG header all take their size from these two, and the
// coordinates in the tests are written for exactly this size.
constexpr int kW = 640, kH = 480;
const std::string kProgram = VARNHOLM_PROGRAM_DIR;

// ---------------------------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------------------------

struct Frame {
  std::vector<uint8_t> rgba;  // rows top-down
  // Four bytes per pixel and no bounds check, so x has to stay below 640 and y below 480. Pixel
  // (10, 2) starts at byte (2 * 640 + 10) * 4 = 5160.
  const uint8_t* At(int x, int y) const { return &rgba[(size_t(y) * kW + size_t(x)) * 4]; }
  // Brightness with the Rec. 709 weights, which add up to 1: black gives 0 and white 255. Alpha
  // plays no part.
  double Luma(int x, int y) const {
    const uint8_t* p = At(x, y);
    return 0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2];
  }
};

// Reads back what has been drawn in the window so far. OpenGL delivers the bottom row first, so
// row y is copied from row 479 - y to get the top-down order that At and the PNG writer expect. A
// row is 2560 bytes, a multiple of 4, so the default pack alignment adds no padding between rows.
Frame ReadFrame() {
  std::vector<uint8_t> up(size_t(kW) * kH * 4);
  glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  Frame f;
  f.rgba.resize(up.size());
  for (int y = 0; y < kH; ++y)
    std::memcpy(&f.rgba[size_t(y) * kW * 4], &up[size_t(kH - 1 - y) * kW * 4], size_t(kW) * 4);
  // Blending leaves arbitrary alpha values in the window's buffer; without this the PNG could come
  // out partly transparent.
  for (size_t i = 3; i < f.rgba.size(); i += 4) f.rgba[i] = 255;
  return f;
}

// Uses libpng's simplified interface, where a row stride of 0 means tightly packed rows, so rgba
// has to hold exactly 640 * 480 * 4 bytes. A failed write is reported but does not stop the test,
// which can still measure the frame.
void WritePng(const std::string& name, const Frame& f) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kW;
  image.height = kH;
  image.format = PNG_FORMAT_RGBA;
  const std::string path = std::string(VARNHOLM_TEST_TMP) + "/" + name + ".png";
  EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, f.rgba.data(), 0, nullptr)) << path;
}

// The rows between top and bottom (exclusive) that hold text ink between left and right: pixels
// much brighter than the darkest of their row (white text on the dark plates of these screens).
std::vector<int> InkRows(const Frame& f, int left, int top, int right, int bottom) {
  // Filled in ascending order, so callers can take the last entry as the lowest inked row; it is
  // empty when no row has enough contrast.
  std::vector<int> rows;
  for (int y = top; y < bottom; ++y) {
    // The extremes start reversed, so an empty column range gives -255 and no ink. With a plate at
    // 60 and white text at 255 the difference is 195, and the row counts.
    double low = 255, high = 0;
    for (int x = left; x < right; ++x) low = std::min(low, f.Luma(x, y)), high = std::max(high, f.Luma(x, y));
    // Contrast within the row decides, not brightness: a row of one colour across the whole range,
    // such as a separator line or a plain bar, is not ink.
    if (high - low > 90) rows.push_back(y);
  }
  return rows;
}

// ---------------------------------------------------------------------------------------------
// Data: the longest texts the generated files hold
// ---------------------------------------------------------------------------------------------

std::vector<std::string> IniValues(const std::string& file, const std::string& key) {
  // Binary mode keeps the CR of each line, which marks the end of a value below. A file that
  // cannot be opened reads as empty text and gives no values.
  std::ifstream in(kProgram + "/data/" + file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<std::string> values;
  // The leading newline and the equals sign pin the whole key: "N" does not match a line that
  // starts with "Name=". A key on the very first line would not be found, as no newline stands
  // before it.
  for (size_t at = 0; (at = text.find("\n" + key + "=", at)) != std::string::npos; ++at) {
    // Skips the newline, the key and the equals sign. For "\nN=Max\r" with at = 0 and a key of one
    // character, from is 3 and end is 6, which gives "Max". Without a CR, end is npos and the
    // value runs to the end of the text.
    const size_t from = at + key.size() + 2, end = text.find('\r', from);
    values.push_back(text.substr(from, end - from));
  }
  return values;
}

// ---------------------------------------------------------------------------------------------
// The fixture: one game window, the fonts and the pictures
// ---------------------------------------------------------------------------------------------

class Mockups : public ::testing::Test {
 protected:
  // Runs once for the suite, so every test draws with the same window, fonts, pictures and
  // measured texts. The window comes first because everything after it is loaded for drawing
  // there, and a failed ASSERT returns before any of it is loaded.
  static void SetUpTestSuite() {
    display = new KDisplay;
    ASSERT_TRUE(display->BuildWindow(kW, kH, 16, 1, "mock-ups"));
    small = new KBitmapFont((kProgram + "/gfx/fonts.png").c_str(), kSmallFontGlyphs);
    big = new KBitmapFont((kProgram + "/gfx/font.png").c_str(), kBigFontGlyphs);
    for (const char* name : {"select.jpg", "main.jpg", "main2.jpg", "match.jpg", "gface2.jpg", "gloves.png",
                             "ball.png"}) {
      // The map owns the picture until TearDownTestSuite deletes it. Its key is the bare file
      // name, the one that Blit and Faint are given.
      KGraphic* g = new KGraphic;
      std::string path = kProgram + "/gfx/" + name;
      g->ImportPicture(path.data(), 1, 1);
      pictures[name] = g;
    }
    // The widest team name and the widest display names ("%s %.1s." with the widest initial of
    // the pool's first names), as the small font measures them.
    for (const std::string& t : IniValues("teams.ini", "Name"))
      if (small->MeasureWidth(t.c_str(), 0) > small->MeasureWidth(widestTeam.c_str(), 0)) widestTeam = t;
    // Strictly wider, so among equal widths the text found first stays. It needs no capture
    // because small is a static member, but the font has to exist by now.
    auto wider = [](const std::string& a, const std::string& b) {
      return small->MeasureWidth(a.c_str(), 0) > small->MeasureWidth(b.c_str(), 0);
    };
    // Each pool name stands for two files: "east" reads east-name.ini and east-surname.ini.
    for (const char* pool : {"east", "english", "french", "german", "holland", "italian", "japanese", "spanish"}) {
      const std::vector<std::string> firsts = IniValues(std::string(pool) + "-name.ini", "N");
      const std::vector<std::string> surnames = IniValues(std::string(pool) + "-surname.ini", "N");
      // The starting letter is replaced by wider ones only, so a pool without first names would
      // still give a usable initial.
      std::string initial = "A";
      for (const std::string& n : firsts)
        if (wider(n.substr(0, 1), initial)) initial = n.substr(0, 1);
      // The 15-character limit on a keeper's name depends on a surname's length alone, so the
      // widest surname of each length is enough for the search below. That spares trying each
      // first name with each surname.
      std::map<size_t, std::string> widestOfLength;
      for (const std::string& s : surnames) {
        widestNames.push_back(s + " " + initial + ".");
        // The index operator creates an empty string for a new length, hence the test for empty,
        // which lets the first surname of that length in.
        std::string& w = widestOfLength[s.size()];
        if (w.empty() || wider(s, w)) w = s;
      }
      // A keeper called like the players of the world: a first name and a surname of the pools.
      for (const std::string& f : firsts)
        for (const auto& [length, surname] : widestOfLength)
          if (f.size() + 1 + length <= 15 && wider(f + " " + surname, widestKeeper)) widestKeeper = f + " " + surname;
    }
    // Widest first, so the low indexes used by the screens are the hardest cases.
    std::sort(widestNames.begin(), widestNames.end(), [](const std::string& a, const std::string& b) {
      return small->MeasureWidth(a.c_str(), 0) > small->MeasureWidth(b.c_str(), 0);
    });
    // The screens index this list without checking, up to entry 33 on the match screen. Resizing
    // also fills a shorter list up with empty strings, so those indexes exist in any case.
    widestNames.resize(40);
  }
  // Releases in the reverse of the building order: pictures and fonts go while the window they
  // were made for still exists. Clearing the map drops the deleted pointers.
  static void TearDownTestSuite() {
    for (auto& [name, g] : pictures) delete g;
    pictures.clear();
    delete small;
    delete big;
    delete display;
  }
  // Tint and view are shared drawing state, so each test starts from known values instead of
  // whatever the test before it left behind.
  void SetUp() override {
    KGraphic::ChooseClearColor(0, 0, 0, 1);
    KGraphic::ApplyViewTransform(0, 0, 0, 1, 1);
    KGraphic::ChooseTint(1, 1, 1, 1);
  }

  // An opaque blit of the source (l, t)-(r, b) with its top-left at (x, y).
  static void Blit(const char* picture, int l, int t, int r, int b, int x, int y) {
    // Sets full white first, because a tint left from a text would colour the picture. A tint
    // meant for a text therefore has to be chosen after the last Blit before it.
    KGraphic::ChooseTint(1, 1, 1, 1);
    // The name has to be one loaded in SetUpTestSuite; the index operator would insert a null
    // pointer for any other and the call would go through it.
    pictures[picture]->PaintRegion(l, t, r, b, x, y, 0, 0);
  }
  // A faint blit (a hotspot's lit image drawn at an opacity), source given by top-left and size.
  static void Faint(const char* picture, int l, int t, int w, int h, int x, int y, float alpha) {
    // Turns the size into the right and bottom edges that the engine call takes: (150, 830) with
    // 24 by 24 becomes (150, 830)-(174, 854). Blit takes those edges directly, so the two argument
    // lists are not interchangeable.
    pictures[picture]->PaintRegionTransformed(l, t, l + w, t + h, x, y, 0, 1, alpha, 0, 0);
  }
  // Takes two corners, not a corner and a size.
  static void Fill(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
    KGraphic::PaintFilledRect(x1, y1, x2, y2, r, g, b, a);
  }
  static void Tint(float r, float g, float b) { KGraphic::ChooseTint(r, g, b, 1); }
  // Captures and saves without clearing the window, so a test that shoots several frames has to
  // repaint the full 640 by 480 background before each one. The returned copy is for tests that
  // measure the frame.
  static Frame Shoot(const std::string& name) {
    const Frame f = ReadFrame();
    WritePng(name, f);
    return f;
  }

  // Static because SetUpTestSuite and TearDownTestSuite are static and gtest makes a new fixture
  // object for each test.
  static KDisplay* display;
  static KBitmapFont* small;
  static KBitmapFont* big;
  static std::map<std::string, KGraphic*> pictures;
  static std::string widestTeam;
  static std::string widestKeeper;  // the widest keeper's name of at most 15 characters
  static std::vector<std::string> widestNames;  // the 40 widest display names, widest first
};
KDisplay* Mockups::display = nullptr;
KBitmapFont* Mockups::small = nullptr;
KBitmapFont* Mockups::big = nullptr;
std::map<std::string, KGraphic*> Mockups::pictures;
std::string Mockups::widestTeam;
// The search replaces this only by a wider name, so the result is never narrower than the default.
std::string Mockups::widestKeeper = "Goalkeeper Name";
std::vector<std::string> Mockups::widestNames;

const char* const kKeeper = "Goalkeeper Name";  // the name field's default, 15 characters

// ---------------------------------------------------------------------------------------------
// Title menu and the new-career pages (select.jpg)
// ---------------------------------------------------------------------------------------------

TEST_F(Mockups, TitleMenuAndNewCareerPages) {
  // The source rectangle also fixes the drawn size: 640 by 480 fills the window, and the hover
  // picture below is 220 by 48.
  Blit("select.jpg", 0, 0, 640, 480, 0, 0);
  Blit("select.jpg", 640, 0, 860, 48, 334, 170);  // New Career hovered
  Shoot("title");

  // The skill page with the Handling help open and Reflexes' plus hovered.
  const int skills[4] = {30, 105, 0, 55};
  // Covers the title frame completely; the panel and the controls then go on top in drawing order.
  Blit("select.jpg", 0, 0, 640, 480, 0, 0);
  Blit("select.jpg", 0, 480, 379, 766, 254, 103);
  // Four skill rows, 27 pixels apart, at y 213, 240, 267 and 294. The two small buttons use the
  // same source in each row, while the label's source moves down 24 pixels per row.
  for (int i = 0; i < 4; ++i) {
    Faint("select.jpg", 150, 830, 24, 24, 432, 213 + 27 * i, 0.4f);
    Faint("select.jpg", 174, 830, 24, 24, 580, 213 + 27 * i, 0.4f);
    Faint("select.jpg", 0, 830 + 24 * i, 150, 24, 270, 213 + 27 * i, 0.4f);
  }
  Faint("select.jpg", 198, 830, 34, 24, 135, 100, 0.4f);
  Faint("select.jpg", 232, 830, 34, 24, 174, 100, 0.4f);
  // The bar is cut from a wider strip and is one pixel wider than the value: 105 gives 106 pixels,
  // and a skill of 0 still shows one.
  for (int i = 0; i < 4; ++i) Blit("select.jpg", 451, 485 + 27 * i, 452 + skills[i], 512 + 27 * i, 465, 211 + 27 * i);
  Blit("select.jpg", 651, 475, 1012, 540, 262, 393);
  big->PrintNumberCentered(0, 358, 422, 344, 0);
  // Picture number 2 in a row of pictures 73 pixels wide, so the cut runs from 797 to 870.
  Blit("select.jpg", 651 + 73 * 2, 227, 724 + 73 * 2, 313, 135, 9);
  Blit("select.jpg", 379, 597, 633, 857, 0, 208);
  small->PrintCentered("Jumping Skill", 0, 255, 225, 0);
  small->PrintWrapped("This skill is how much your goalkeeper can jump to make his saves. \nIt is useful mostly "
                      "against long range shots, when there is time to think where to jump and reflexes don't "
                      "play a fundamental role in the save. ",
                      30, 220, 250, KTextAlign::Left, 0, 4);
  // The lit state of a control is its faint picture drawn again at full opacity in the same place.
  // Row 1 lies at 213 + 27 = 240, which matches the loop above.
  Blit("select.jpg", 174, 830, 198, 854, 580, 240);
  Shoot("skills");

  // The nationality page: ENGLAND, its widest team chosen, the name being typed.
  Blit("select.jpg", 0, 0, 640, 480, 0, 0);
  Blit("select.jpg", 0, 480, 379, 766, 254, 103);
  Blit("select.jpg", 651, 540, 1011, 610, 262, 390);
  Blit("select.jpg", 651, 616, 1007, 872, 265, 123);
  // The tint has to follow the Blit calls, as each of them sets white again.
  Tint(1, 1, 0);
  small->PrintCentered("NETHERLAND", 414, 609, 168, 0);
  // Five rows, 25 pixels apart. Row 1 carries the widest team on its red bar, from y 220 to 235
  // with the text at 222, and row 3 is the one in yellow.
  for (int r = 0; r < 5; ++r) {
    if (r == 1) Fill(416, 195 + 25 * r, 608, 210 + 25 * r, 0.9f, 0, 0, 0.8f);
    if (r == 3) Tint(1, 1, 0);
    small->PrintCentered(r == 1 ? widestTeam.c_str() : "Sparta Oldehove", 414, 609, 197 + 25 * r, 0);
  }
  small->PrintWrapped("Only the bottom five teams are selectable at start of the game.", 414, 600, 330,
                      KTextAlign::Right, 0, 4);
  // Six pictures in two columns of three: k picks the source by steps of 43, k / 3 the column and
  // k % 3 the row. For k = 4 the source starts at x 172 and lands at (350, 217).
  for (int k = 0; k < 6; ++k)
    Faint("select.jpg", 43 * k, 767, 43, 30, k < 3 ? 290 : 350, 165 + 52 * (k % 3), 0.6f);
  big->PrintLeft(kKeeper, 275, 138, 0);
  // The cursor block, 10 pixels wide, starts where the name ends. It stays in place only if the
  // name is measured with the same font and spacing it was printed with.
  Fill(big->MeasureWidth(kKeeper, 0) + 275, 135, big->MeasureWidth(kKeeper, 0) + 285, 156, 1, 1, 1, 1);
  Blit("select.jpg", 651 + 73 * 2, 227, 724 + 73 * 2, 313, 135, 9);
  Blit("select.jpg", 96, 798, 235, 830, 271, 340);
  Shoot("nationality");
}

// ---------------------------------------------------------------------------------------------
// Main screen and options (main.jpg)
// ---------------------------------------------------------------------------------------------

void DrawQuickHelp(KBitmapFont* font, const char* text) { font->PrintCentered(text, 0, 640, 5, 0); }

TEST_F(Mockups, MainScreen) {
  Blit("main.jpg", 0, 0, 640, 480, 0, 0);
  // Each row lists its values in the order of Faint's parameters: source corner, size, then the
  // place on the screen.
  const int buttons[5][6] = {{723, 0, 78, 79, 512, 77},
                             {640, 0, 83, 84, 440, 166},
                             {801, 0, 91, 91, 386, 263},
                             {892, 0, 100, 98, 352, 368},
                             {727, 91, 91, 91, 5, 28}};
  for (const auto& b : buttons) Faint("main.jpg", b[0], b[1], b[2], b[3], b[4], b[5], 0.3f);
  const int k = 80;
  // The top edges of source and target move up together by two pixels per unit of k, so the lower
  // end stays put. With k = 80 the source runs from 127 to 262 and the target from 199 to 334.
  Blit("main.jpg", 640, 287 - 2 * k, 727, 262, 553, 359 - 2 * k);
  Tint(0, 0, 0);
  small->PrintCentered("Excellent", 540, 620, 418, 0);
  Blit("gface2.jpg", 0, 0, 146, 172, 142, 21);
  char line[256];
  std::snprintf(line, sizeof line, "%s (%d years)", kKeeper, 34);
  small->PrintCentered(line, 10, 315, 307, 0);
  // The widest team makes this the longest line of the block, centred between 10 and 320.
  std::snprintf(line, sizeof line, "Team: %s (%s) ", widestTeam.c_str(), "NETHERLAND");
  small->PrintCentered(line, 10, 320, 335, 0);
  small->PrintLeft("Prestige Points", 30, 389, 0);
  big->PrintNumberCentered(1250, 62, 114, 363, 0);
  small->PrintLeft("Training Points", 185, 389, 0);
  big->PrintNumberCentered(115, 215, 265, 363, 0);
  small->PrintCentered("Goalkeeper World Ranking: 699", 10, 320, 421, 0);
  small->PrintCentered("Current League Day: 34", 10, 320, 450, 0);
  // The third entry of buttons again, now opaque: 801 + 91 = 892 and 0 + 91 = 91 are its far
  // edges. It has to come after the faint pass to show.
  Blit("main.jpg", 801, 0, 892, 91, 386, 263);  // statistics hovered
  DrawQuickHelp(small, "Look at detailed statistics for your career and various competitions.");
  Shoot("main");
}

TEST_F(Mockups, OptionsScreenSaveLabelsStayInTheirRows) {
  // The options background is the lower part of the same picture, source rows 480 to 960.
  Blit("main.jpg", 0, 480, 640, 960, 0, 0);
  const int faint[9][6] = {{728, 189, 160, 32, 460, 26}, {728, 239, 160, 32, 460, 76}, {728, 289, 160, 32, 460, 126},
                           {818, 99, 92, 90, 5, 29},     {911, 98, 96, 97, 3, 349},    {983, 831, 26, 28, 466, 229},
                           {983, 859, 26, 28, 586, 229}, {983, 887, 26, 28, 466, 269}, {983, 915, 26, 28, 586, 269}};
  for (const auto& b : faint) Faint("main.jpg", b[0], b[1], b[2], b[3], b[4], b[5], 0.3f);
  Blit("main.jpg", 983, 719, 1009, 747, 466, 329);  // arcade saves on
  Blit("main.jpg", 983, 775, 1009, 803, 528, 392);  // medium
  // Slot i covers y 34i + 79 to 34i + 113, so slot 2 is the band from 147 to 181. It is painted
  // before the labels to lie behind them.
  Fill(137, 34 * 2 + 79, 415, 34 * 2 + 113, 0, 0.7f, 0.7f, 0.3f);  // slot 2 selected, blink on
  small->PrintCentered("Select a savegame slot below", 117, 434, 40, 0);
  // The longest label: the widest keeper's name of 15 characters with the widest club.
  char label[255];
  // The first line break puts the date on a line of its own. The date ends in a newline as
  // asctime's text does, so the label is drawn with that trailing break as well.
  std::snprintf(label, sizeof label, "%s (%s)\n %s", widestKeeper.c_str(), widestTeam.c_str(),
                "Wed Sep 24 22:48:08 2025\n");
  for (int i = 0; i < 10; ++i) {
    // Slot 0 has no line above it, so ten slots get nine separators.
    if (i >= 1) KGraphic::PaintSegment(137, 34 * i + 79, 415, 34 * i + 79, 0.5f, 0.5f, 0.5f, 1);
    // Every other slot stays blank, so that a label running on shows below it.
    if (i == 4) Tint(1, 1, 0);
    if (i % 2 == 0) small->PrintWrapped(label, 145, 410, 34 * i + 82, KTextAlign::Center, 0, 4);
    KGraphic::ChooseTint(1, 1, 1, 1);
  }
  // A bar grows by one pixel per 1.33 units. The value 100 ends at about 571, and the 120 below at
  // about 586, where the small picture on its right begins.
  Fill(495, 240, 496 + 100 / 1.33f, 246, 1, 0, 0, 1);
  Fill(495, 280, 496 + 120 / 1.33f, 286, 1, 0, 0, 1);
  Blit("main.jpg", 728, 239, 888, 271, 460, 76);  // save hovered
  DrawQuickHelp(small, "First click on a savegame slot on left then here to save the game");
  // Taken after the last drawing call, so the rows measured below are those of the saved PNG.
  const Frame f = Shoot("options");

  // Each label keeps to its two lines inside its slot's row: between the separators at 34i + 79.
  for (int i = 0; i < 10; i += 2) {
    SCOPED_TRACE("slot " + std::to_string(i));
    // Scans the label's slot and the blank one below it, from just under its own separator to just
    // above the one two slots down. The line between the two slots spans the whole scanned width
    // in one colour, so it does not count as ink.
    const std::vector<int> rows = InkRows(f, 145, 34 * i + 80, 411, 34 * i + 79 + 68);
    // Also guards the call to back() below, which needs at least one row.
    ASSERT_FALSE(rows.empty());
    // The text starts at 34i + 82, and the second line follows after a line height of 11 and a gap
    // of 4; 12 more rows are allowed for it. Slot 0 may thus reach row 109, short of the separator
    // at 113, while a third line would start at 112.
    EXPECT_LE(rows.back(), 34 * i + 82 + 11 + 4 + 12) << "more than two lines: it runs into the next slot";
  }
}

// ---------------------------------------------------------------------------------------------
// Training, statistics, contract (main2.jpg with main.jpg's buttons and title pictures)
// ---------------------------------------------------------------------------------------------

TEST_F(Mockups, TrainingScreen) {
  // names, costs, icons, descriptions and effects share one index from 0 to 5, so a change of
  // order has to be made in all five.
  const char* const names[6] = {"Rest", "Shoot Practice", "Running", "Weights", "Team Talk", "Friendly Match"};
  const int costs[6] = {0, 7, 7, 7, 5, 15};
  const int icons[6][2] = {{938, 311}, {888, 211}, {938, 211}, {938, 261}, {888, 261}, {950, 361}};
  const char* const descriptions[6] = {
      "Rest Description\nLet your goalkeeper rest to get back lost physical condition due to a serious injury or "
      "simply because he's fatigued.\n \nCost: 0 Training Points",
      "Shoot Practice Description\nYou take some time trying to stop the powerful shots of your own teammates from "
      "all possible angles and positions.\n \nCost: 7 Training Points",
      "Running Description\nIt consist on running on the field as fast as you can, trying to avoid some obstacles "
      "that are on the way.\n \nCost: 7 Training Points",
      "Weights Description\nBuild your muscles with weight training and innovative gymnastics tools in the "
      "arena.\n \nCost: 7 Training Points",
      "Team Talk Description\nSpend some time with your teammates talking about the next match tactics or simply "
      "having fun.\n \nCost: 5 Training Points",
      "Friendly Match Description\nYou play a friendly training match with the reserves squad. Very good "
      "all-around training type.\n \nCost: 15 Training Points"};
  const char* const effects[6] = {
      "Rest Effects\nIt increases by a great amount the physical conditions, but slightly lower all the other "
      "skills (except Charisma) because your goalkeeper doesn't train on them.",
      "Shoot Practice Effects\nThis type of training greatly improve your Reflexes skill, that is very important "
      "to save shots from close range.",
      "Running Effects\nIt increases by a good amount Jumping skill. That skill is very useful when your "
      "goalkeeper is out of position and need to make a save with a powerful jump.",
      "Weights Effects\nThis training will reinforce your arm muscles, giving you a solid grip and will greatly "
      "improve your Handling skill.",
      "Team Talk Effects\nYour charisma increases and your consideration among your teammates rises.\nYou'll be "
      "also able to incite your teammates during matches and make them play better.",
      "Friendly Match Effects\nThis training improves all your skills: Handling, Reflexes and Jumping by a "
      "moderate amount, Charisma by a small amount."};
  // One frame per training, so that each description, effect text and picture is seen at its real
  // place.
  for (int hovered = 0; hovered < 6; ++hovered) {
    Blit("main2.jpg", 0, 0, 640, 480, 0, 0);
    Faint("main.jpg", 818, 99, 92, 90, 5, 29, 0.3f);
    for (int r = 0; r < 6; ++r) small->PrintLeft(names[r], 55, 224 + 19 * r, 0);
    const char* const values[5] = {"Handling", "Reflexes", "Jumping", "Charisma", "Conditions"};
    for (int v = 0; v < 5; ++v) small->PrintLeft(values[v], 320, 350 + 25 * v, 0);
    // Five slots, each holding an index into the arrays above.
    const int plan[5] = {1, 5, 0, 4, 3};
    for (int e = 0; e < 5; ++e) {
      // The table ends at index 5, so a plan value of 6 takes icon 0 instead; the plan here holds
      // none.
      const int* icon = icons[plan[e] == 6 ? 0 : plan[e]];
      // Icons are 48 pixels square and 50 apart, which leaves a gap of two.
      Blit("main.jpg", icon[0], icon[1], icon[0] + 48, icon[1] + 48, 26 + 50 * e, 167);
    }
    // Each number is drawn twice, first in black two pixels to the right and down, then at its own
    // place. The shadow has to come first or it would cover the number.
    for (int s = 0; s < 5; ++s) {
      Tint(0, 0, 0);
      big->PrintNumberLeft(s + 1, 32 + 50 * s, 172, 0);
      big->PrintNumberLeft(s + 1, 30 + 50 * s, 170, 0);
    }
    for (int r = 0; r < 6; ++r) {
      // Compares with the 12 points named in the texts below: the friendly match at 15 is the one
      // cost left without yellow.
      if (costs[r] <= 12) Tint(1, 1, 0);
      small->PrintNumberCentered(costs[r], 30, 50, 224 + 19 * r, 0);
    }
    Blit("main.jpg", 640, 321, 921, 361, 115, 26);
    small->PrintWrapped("You have 12 Training Points to distribute. First click on one of the numbered boxes, then "
                        "on the training you wish to add. \nLook on right panel for description and effects, then "
                        "click Done to apply the training.",
                        120, 630, 65, KTextAlign::Left, 0, 3);
    small->PrintCentered("Training Points Left: 12", 300, 620, 138, 0);
    small->PrintLeft("Skill name", 320, 327, 0);
    small->PrintLeft("Value", 532, 327, 0);
    small->PrintLeft("Mod.", 582, 327, 0);
    // The description has 80 pixels before the effects start at y 240. With a step of 11 + 1 per
    // line, six lines end at 231; a seventh would start at 232 and run into them.
    small->PrintWrapped(descriptions[hovered], 310, 620, 160, KTextAlign::Left, 0, 1);
    small->PrintWrapped(effects[hovered], 310, 620, 240, KTextAlign::Left, 0, 1);
    // Trainings 1 to 4 have pictures of 250 by 125 stacked in the source, so training 3 is cut
    // from y 691 to 816. Training 0 shows none.
    if (hovered >= 1 && hovered <= 4)
      Blit("main.jpg", 643, 441 + 125 * (hovered - 1), 893, 566 + 125 * (hovered - 1), 25, 335);
    // This picture lies in the source as two halves, one above the other; side by side at x 25 and
    // 150 they fill the same 250 pixels.
    if (hovered == 5) {
      Blit("main.jpg", 894, 441, 1019, 566, 25, 335);
      Blit("main.jpg", 894, 566, 1019, 691, 150, 335);
    }
    // Slot index 2, the "number 3" of the help text, spans x 127 to 174. The fill is translucent
    // and comes after the icons, so it brightens the icon instead of hiding it.
    Fill(27 + 50 * 2, 167, 74 + 50 * 2, 215, 1, 1, 1, 0.3f);
    const int skill[5] = {48, 105, 30, 62, 100};
    for (int v = 0; v < 5; ++v) {
      // One pixel wider than the value, so the longest bar here, 105, ends at x 516 and leaves the
      // value column free.
      Blit("main.jpg", 906, 196, 907 + skill[v], 211, 410, 348 + 25 * v);
      small->PrintNumberRight(skill[v], 570, 349 + 25 * v, 0);
      if (v == 1) Tint(0, 1, 0);
      small->PrintCentered(v == 1 ? "+2" : "0", 582, 620, 349 + 25 * v, 0);
    }
    Blit("main.jpg", 643, 941, 743, 966, 161, 133);  // Done hovered
    DrawQuickHelp(small, "Click here to select the training for the current active slot (number 3)");
    Shoot("training" + std::to_string(hovered));
  }
}

TEST_F(Mockups, StatisticsScreen) {
  // The common background of the three statistics frames. Its first two pieces cover rows 0 to 128
  // and 128 to 480, so calling it again wipes the frame before.
  auto frame = [&] {
    Blit("main2.jpg", 0, 0, 640, 128, 0, 0);
    Blit("main2.jpg", 0, 480, 640, 832, 0, 128);
    Blit("main.jpg", 640, 361, 950, 401, 115, 26);
    Faint("main.jpg", 818, 99, 92, 90, 5, 29, 0.3f);
    Faint("main.jpg", 893, 691, 90, 90, 417, 184, 0.3f);
    Faint("main.jpg", 893, 781, 90, 90, 537, 184, 0.3f);
    Faint("main.jpg", 893, 871, 90, 90, 417, 284, 0.3f);
    Faint("main2.jpg", 0, 832, 90, 90, 537, 284, 0.3f);
    Faint("main2.jpg", 0, 922, 90, 90, 417, 384, 0.3f);
    Faint("main2.jpg", 90, 832, 90, 90, 537, 384, 0.3f);
    small->PrintWrapped("Here you can look at detailed stats about your goalkeeper, the league tables, world "
                        "goalkeeper rankings,and so on.\nJust select from the right menu the stat you wish to look.",
                        120, 630, 65, KTextAlign::Left, 0, 3);
  };
  // World ranking: the widest names and clubs.
  frame();
  small->PrintCentered("Goalkeeper World Rankings", 5, 400, 145, 0);
  small->PrintRight("Pos.", 45, 170, 0);
  small->PrintLeft("GK Name", 50, 170, 0);
  small->PrintRight("Team", 310, 170, 0);
  small->PrintRight("Prestige", 385, 170, 0);
  // Twenty rows, 14 pixels apart: the last has its text at y 456 and its bar ends at 468, still
  // inside the window.
  for (int i = 0; i < 20; ++i) {
    const int y = 190 + 14 * i;
    Fill(15, 189 + 14 * i, 390, 202 + 14 * i, i == 3 ? 0.7f : 0.5f, i == 3 ? 0.7f : 0.5f, i == 3 ? 0.7f : 0.5f, 0.8f);
    Fill(16, 190 + 14 * i, 45, 201 + 14 * i, 0.8f, 0, 0, 0.5f);
    Fill(355, 190 + 14 * i, 388, 201 + 14 * i, 0, 0, 0.8f, 0.5f);
    // Positions 481 to 500 are three digits throughout, the widest numbers that a top 500 can
    // show.
    small->PrintNumberCentered(481 + i, 20, 40, y, 0);
    // Name and club share the 260 pixels between 50 and 310, one growing right and the other left.
    // Row 0 pairs the widest of both, so a collision would show there first.
    small->PrintLeft(widestNames[size_t(i)].c_str(), 50, y, 0);
    small->PrintRight(widestTeam.c_str(), 310, y, 0);
    small->PrintNumberRight(1234 - 7 * i, 385, y, 0);
  }
  Blit("main.jpg", 893, 781, 983, 871, 537, 184);  // world ranking hovered
  DrawQuickHelp(small, "Click here to see world goalkeeper rankings (top 500)");
  Shoot("stats-ranking");

  // League table.
  frame();
  small->PrintCentered("League Tables for NETHERLAND", 5, 400, 145, 0);
  small->PrintRight("Pos.", 45, 165, 0);
  small->PrintLeft("Team Name", 50, 165, 0);
  const char* const heads[6] = {"Wi", "Dr", "Lo", "GF", "GA", "PT"};
  const int headX[6] = {210, 245, 280, 320, 350, 390};
  // Headings and figures are right-aligned at the same x, so a column moves as a whole through
  // headX.
  for (int h = 0; h < 6; ++h) small->PrintRight(heads[h], headX[h], 165, 0);
  // Rows are 12 apart and 11 high, leaving one pixel between them; the last of the 18 ends at y
  // 400.
  for (int i = 0; i < 18; ++i) {
    const int y = 185 + 12 * i;
    const float grey = i == 5 ? 0.7f : 0.5f;
    Fill(19, y, 390, 196 + 12 * i, grey, grey, grey, 0.8f);
    // The first coloured column starts at x 185 and the name at 50. A team name of at most 130
    // pixels in the small font, the limit the data test sets, ends by 180.
    Fill(185, y, 215, 196 + 12 * i, 0, 0.5f, 0, 0.6f);
    Fill(220, y, 250, 196 + 12 * i, 0, 0, 0.5f, 0.6f);
    Fill(255, y, 285, 196 + 12 * i, 0.5f, 0, 0, 0.6f);
    Fill(295, y, 325, 196 + 12 * i, 0.1f, 0.5f, 0.1f, 0.5f);
    Fill(325, y, 355, 196 + 12 * i, 0.5f, 0.1f, 0.1f, 0.5f);
    Fill(365, y, 395, 196 + 12 * i, 0.1f, 0.1f, 0.1f, 0.8f);
    char pos[8];
    std::snprintf(pos, sizeof pos, "%d)", i + 1);
    small->PrintRight(pos, 45, y, 0);
    small->PrintLeft(widestTeam.c_str(), 50, y, 0);
    // A consistent record: 21 wins, 8 draws and 5 losses make 34 games, and 21 * 3 + 8 = 71
    // points.
    const int figures[6] = {21, 8, 5, 77, 40, 71};
    for (int h = 0; h < 6; ++h) small->PrintNumberRight(figures[h], headX[h], y, 0);
  }
  Shoot("stats-table");

  // Team info: a squad of the widest names.
  frame();
  small->PrintCentered(("Team Info for: " + widestTeam).c_str(), 5, 400, 145, 0);
  small->PrintRight("Sh.", 45, 170, 0);
  small->PrintLeft("Name", 50, 170, 0);
  const char* const cols[4] = {"Pl", "Go", "Rt", "Form"};
  const int colX[4] = {240, 280, 320, 380};
  for (int c = 0; c < 4; ++c) small->PrintRight(cols[c], colX[c], 170, 0);
  // Twenty-two rows, 13 apart, so the last bar ends at y 470.
  for (int i = 0; i < 22; ++i) {
    const int y = 185 + 13 * i;
    Fill(20, y, 385, 197 + 13 * i, 0.65f, 0.65f, 0.65f, 0.8f);
    const float role[4][3] = {{0, 0.6f, 0}, {0, 0, 0.6f}, {1, 0.4f, 0}, {0.9f, 0, 0}};
    // Splits the squad by row into the four colours: rows 0 to 2, 3 to 9, 10 to 16 and 17 to 21.
    const int r = i < 3 ? 0 : i < 10 ? 1 : i < 17 ? 2 : 3;
    // Every fourth row, starting with row 3, has no coloured bar and the row before it a fainter
    // one, so the names are seen on all three grounds.
    if (i % 4 != 3) Fill(25, y, 200, 197 + 13 * i, role[r][0], role[r][1], role[r][2], i % 4 == 2 ? 0.4f : 0.8f);
    small->PrintNumberRight(i + 1, 45, y, 0);
    small->PrintLeft(i == 0 ? kKeeper : widestNames[size_t(i)].c_str(), 50, y, 0);
    const int figures[4] = {30, 12, 7, 100};
    for (int c = 0; c < 4; ++c) small->PrintNumberRight(figures[c], colX[c], y, 0);
  }
  Shoot("stats-team");
}

TEST_F(Mockups, ContractScreen) {
  for (int tab = 0; tab < 2; ++tab) {
    // The three pieces tile the window: a top strip of 130 rows, then two halves of 320 by 350
    // side by side. The second pass therefore leaves nothing of the first tab.
    Blit("main2.jpg", 0, 0, 640, 130, 0, 0);
    Blit("main2.jpg", 640, 0, 960, 350, 0, 130);
    Blit("main2.jpg", 640, 350, 960, 700, 320, 130);
    Blit("main.jpg", 640, 401, 924, 435, 115, 26);
    Faint("main.jpg", 818, 99, 92, 90, 5, 29, 0.3f);
    Faint("main2.jpg", 90, 922, 90, 90, 387, 383, 0.3f);
    Faint("main2.jpg", 180, 832, 90, 90, 527, 383, 0.3f);
    small->PrintWrapped("Here you can look at your current contract. Select your attitude towards your team, if you "
                        "want to stay or prefer to move.\nYou can also spend Prestige Points (higher Charisma help "
                        "you use less Prestige Points) to talk with your coach and improve your reputation with "
                        "him, to have more chances to play next match.",
                        120, 630, 65, KTextAlign::Left, 0, 0);
    if (tab == 0) {
      Blit("main2.jpg", 640, 700, 990, 890, 4, 276);
      small->PrintCentered("Your Current Contract Details", 5, 340, 145, 0);
      small->PrintCentered(("Your contract with " + widestTeam).c_str(), 15, 340, 175, 0);
      small->PrintCentered("will expire in 3 years", 15, 340, 190, 0);
      small->PrintCentered("Choose your current attitude", 15, 340, 285, 0);
      const char* const attitudes[5] = {"I love playing in this team", "I am pleased to stay here", "I am undecided",
                                        "I'd prefer to move", "I want to move as soon as possible!"};
      for (int k = 0; k < 5; ++k) {
        KGraphic::ChooseTint(1, 1, 1, 0.8f);
        small->SetOpacity(k == 1 || k == 3 ? 1.0f : 0.8f);
        if (k == 1) Fill(19, 314 + 30 * k, 337, 334 + 30 * k, 0, 0, 0.8f, 0.8f);
        if (k == 3) Fill(19, 314 + 30 * k, 337, 334 + 30 * k, 0, 0.8f, 0, 0.6f);
        small->PrintCentered(attitudes[k], 15, 340, 318 + 30 * k, 0);
      }
      // The font object is shared by all tests, and the loop leaves it at 0.8; without this the
      // texts that follow would be faded.
      small->SetOpacity(1);
      small->PrintWrapped("Select your general attitude clicking below. If you choose to leave, at end of this season "
                          "your manager will look for other teams interested in you.",
                          15, 340, 225, KTextAlign::Left, 0, 1);
    } else {
      small->PrintCentered("Talk with your Coach", 5, 340, 145, 0);
      small->PrintWrapped("The coach doesn't like you very much and that's not a secret. It will be very difficult "
                          "for you to convince him to make you play in the next game.",
                          15, 340, 175, KTextAlign::Left, 0, 2);
      const char* const talks[5] = {"Small", "Average", "Good", "Very Good", "Exceptional"};
      for (int k = 0; k < 5; ++k) {
        // A black frame with the grey field two pixels inside it. Frames are 20 high at a step of
        // 18, so each overlaps the one above by two rows, which touches frame but no field.
        Fill(17, 266 + 18 * k, 342, 286 + 18 * k, 0, 0, 0, 0.8f);
        Fill(19, 268 + 18 * k, 340, 284 + 18 * k, 0.5f, 0.5f, 0.5f, 0.8f);
        if (k == 2) Fill(19, 268 + 18 * k, 340, 284 + 18 * k, 0, 0.8f, 0, 0.6f);
        // These headings and the box at the bottom do not depend on k and are drawn in each pass
        // at the same place. The box's fills come before its text, so the text ends on top
        // although the translucent layers add up.
        small->PrintLeft("P. Points", 33, 250, 0);
        small->PrintLeft("Reputation Improvement", 150, 250, 0);
        char cost[16];
        std::snprintf(cost, sizeof cost, "%d points", 10 + 2 * k);
        small->PrintRight(cost, 95, 270 + 18 * k, 0);
        small->PrintCentered(talks[k], 150, 320, 270 + 18 * k, 0);
        Fill(4, 442, 354, 467, 0, 0, 0, 0.8f);
        Fill(4, 444, 354, 465, 0.4f, 0.6f, 0.8f, 0.5f);
        small->PrintCentered("Prestige Points left to use 1250", 5, 350, 449, 0);
      }
      const int k = 10;
      // The bar is 6 pixels plus 30 per step, 306 for ten steps, and covers x 23 to 329. The
      // numbers below use the same step of 30.
      Blit("main2.jpg", 270, 832, 276 + 30 * k, 904, 23, 363);
      for (int i = 0; i < k; ++i) small->PrintNumberCentered(i + 1, 32 + 30 * i, 55 + 30 * i, 417, 0);
    }
    // Lights the button of the tab shown, at the place where the faint pass drew it: x 527 for tab
    // 0 and x 387 for tab 1.
    Blit("main2.jpg", tab == 0 ? 180 : 90, tab == 0 ? 832 : 922, tab == 0 ? 270 : 180, tab == 0 ? 922 : 1012,
         tab == 0 ? 527 : 387, 383);
    DrawQuickHelp(small, "Click here to talk with your coach and see what he thinks of you.");
    Shoot("contract" + std::to_string(tab));
  }
}

// ---------------------------------------------------------------------------------------------
// Match screen and the saves (match.jpg)
// ---------------------------------------------------------------------------------------------

void DrawLineupPanel(KBitmapFont* small, const std::vector<std::string>& names, int x, int y) {
  // The heading row of one team's panel. names needs at least 17 entries: indexes 0 to 10 are the
  // line-up and 11 to 16 the reserves.
  small->PrintRight("Sh.", x, y, 0);
  small->PrintLeft("Name", x + 5, y, 0);
  for (int i = 0; i < 17; ++i) {
    const int Y = y + 16 * i;
    // Before the first reserve, the heading goes where the row would have been, and y grows by 15
    // so that all later rows move down. With y = 82 the heading stands at 272 and the reserve's
    // bar starts at 286. y is a copy, so the caller's value stays.
    if (i == 11) {
      KGraphic::ChooseTint(1, 1, 1, 1);
      small->PrintCentered("Reserves", x, x + 240, Y + 14, 0);
      y += 15;
    }
    // Computed after the shift above; Y still holds the unshifted place and is right for the
    // heading alone.
    const int Yi = y + 16 * i;
    KGraphic::PaintFilledRect(x - 24, Yi + 13, x + 261, Yi + 28, 0, 0, 0, 1);
    KGraphic::PaintFilledRect(x - 23, Yi + 14, x + 260, Yi + 27, 0.5f, 0.5f, 0.5f, 0.8f);
    const float role[4][3] = {{0, 0.6f, 0}, {0, 0, 0.6f}, {1, 0.4f, 0}, {0.9f, 0, 0}};
    // Colours by place in the list: 0 and 11, then 1 to 4 and 12, then 5 to 8 and 13, and the
    // rest, 9, 10 and 14 to 16, get the last.
    const int r = i == 0 || i == 11 ? 0 : i < 5 || i == 12 ? 1 : i < 9 || i == 13 ? 2 : 3;
    // The box ends at x + 120 and the name starts at x + 5, which leaves 115 pixels, the limit the
    // data test holds display names to. Reserves get a fainter box.
    KGraphic::PaintFilledRect(x + 2, Yi + 14, x + 120, Yi + 27, role[r][0], role[r][1], role[r][2], i < 11 ? 0.6f : 0.3f);
    small->PrintNumberRight(i + 1, x - 1, Yi + 15, 0);
    small->PrintLeft(names[size_t(i)].c_str(), x + 5, Yi + 15, 0);
    // Lowered for the figures alone; it is set back to 1 at the end of the row so that the next
    // number and name, and the caller's texts, are opaque.
    small->SetOpacity(0.8f);
    small->PrintNumberCentered(i == 9 ? 2 : 0, x + 131, x + 140, Yi + 15, 0);
    small->PrintNumberCentered(i == 4 ? 1 : 0, x + 154, x + 161, Yi + 15, 0);
    small->PrintNumberCentered(0, x + 174, x + 184, Yi + 15, 0);
    small->PrintNumberCentered(i < 11 ? 7 : 0, x + 192, x + 210, Yi + 15, 0);
    small->PrintNumberCentered(i == 6 ? 1 : 0, x + 215, x + 230, Yi + 15, 0);
    if (i == 7) small->PrintNumberCentered(14, x + 238, x + 252, Yi + 15, 0);
    small->SetOpacity(1);
  }
}

TEST_F(Mockups, MatchScreen) {
  // Two frames that differ in the minute shown and in the pictures of the lower bar.
  for (int fullTime = 0; fullTime < 2; ++fullTime) {
    Blit("match.jpg", 0, 0, 640, 480, 0, 0);
    const int speed[5][4] = {{640, 110, 142, 0}, {750, 48, 252, 0}, {798, 48, 300, 0}, {846, 48, 348, 0}, {896, 110, 398, 0}};
    // All five sources share the top 0 and the height 33; a row of the table gives the source x,
    // the width and the place on the screen.
    for (const auto& b : speed) Faint("match.jpg", b[0], 0, b[1], 33, b[2], 447, 0.2f);
    big->PrintNumberCentered(2, 0, 40, 20, 0);
    big->PrintNumberCentered(1, 600, 640, 20, 0);
    // Centred in the left half at x 160. At the data test's limit of 240 pixels in the big font a
    // name spans 40 to 280, clear of the goals on its left and the "VS" on its right.
    big->PrintCentered(widestTeam.c_str(), 0, 320, 20, 0);
    big->PrintCentered("Sparta Oldehove", 320, 640, 20, 0);
    big->PrintCentered("VS", 300, 335, 17, 0);
    Faint("match.jpg", 798, 0, 48, 33, 300, 447, 0.5f);  // the current speed blinks
    big->PrintNumberCentered(fullTime ? 90 : 67, 300, 335, 48, 0);
    // Home takes names 0 to 16 and the away side 17 to 33, so no name appears twice; both ranges
    // rely on the list's 40 entries. The copy lets the keeper's name replace the first one.
    std::vector<std::string> home(widestNames.begin(), widestNames.begin() + 17);
    home[0] = kKeeper;
    // A panel reaches from x - 24 to x + 261. At 50 and 351 the two cover 26 to 311 and 327 to
    // 612, so they stay apart.
    DrawLineupPanel(small, home, 50, 82);
    DrawLineupPanel(small, std::vector<std::string>(widestNames.begin() + 17, widestNames.begin() + 34), 351, 82);
    if (fullTime) Blit("match.jpg", 640, 438, 1020, 470, 132, 448);
    // The panels end at y 381 and the lower bar starts at 447. From 400, with 11 + 4 per line,
    // three lines end at 441; a fourth would run into the bar.
    small->PrintWrapped("Corner kick for Sparta Oldehove. The ball floats dangerously in the area and Nakhmanovich W. "
                        "strikes it with a powerful headshot...",
                        25, 605, 400, KTextAlign::Left, 0, 4);
    if (fullTime) Blit("match.jpg", 798, 470, 958, 502, 232, 448);
    else Blit("match.jpg", 896, 0, 1006, 33, 398, 447);
    Shoot(fullTime ? "match-fulltime" : "match");
  }
}

TEST_F(Mockups, Saves) {
  // Rebuilds the match screen with the 400 by 280 save panel at (120, 100) on top. Each phase
  // calls it first, which wipes what the phase before has drawn.
  auto matchUnder = [&] {
    Blit("match.jpg", 0, 0, 640, 480, 0, 0);
    std::vector<std::string> names(widestNames.begin(), widestNames.begin() + 17);
    DrawLineupPanel(small, names, 50, 82);
    DrawLineupPanel(small, names, 351, 82);
    Blit("match.jpg", 0, 480, 400, 760, 120, 100);
  };
  // Arcade, phase 0: the hint with the shot's picture.
  matchUnder();
  Blit("match.jpg", 400, 480, 608, 667, 218, 149);
  small->PrintCentered("Remember that the gloves' speed depends on your", 0, 640, 110, 0);
  small->PrintCentered("skills, if they're high you'll move faster.", 0, 640, 130, 0);
  small->PrintCentered("Press Mouse To Continue", 0, 640, 360, 0);
  // The picture goes inside the frame drawn above: 180 by 135 at (232, 161) leaves 14 pixels on
  // the left and right of the 208 wide frame.
  Blit("match.jpg", 820, 168, 1000, 303, 232, 161);
  Shoot("arcade-hint");
  // Arcade, phase 2: the ball in flight and the gloves.
  matchUnder();
  char line[128];
  // The widest display name gives the longest line the panel has to hold; centred at x 320, it has
  // the 400 pixels from 120 to 520. The buffer is used again for the later phases.
  std::snprintf(line, sizeof line, "%s heading skill %d", widestNames[0].c_str(), 87);
  small->PrintCentered(line, 0, 640, 110, 0);
  small->PrintCentered("Save Difficulty: 93%", 0, 640, 130, 0);
  pictures["gloves.png"]->PaintRegionTransformed(0, 0, 40, 40, 300, 240, -20, 1, 1, 0, 0);
  // Ball and gloves take the transform arguments in Faint's order, with the opacity third: the
  // gloves are opaque and the ball is at 0.7. Its place is written as an offset plus a position,
  // 125 + 180 and 130 + 90, so (305, 220).
  pictures["ball.png"]->PaintRegionTransformed(0, 0, 20, 20, 125 + 180, 130 + 90, 0, 2.5f, 0.7f, 0, 0);
  Shoot("arcade-flight");
  // Strategic, phase 1, style 2 hovered.
  matchUnder();
  Blit("match.jpg", 536, 682, 824, 879, 177, 148);
  small->PrintCentered("Select your saving style for this shot", 0, 640, 130, 0);
  std::snprintf(line, sizeof line, "Opponent: %s shooting skill %d", widestNames[0].c_str(), 87);
  small->PrintCentered(line, 0, 640, 110, 0);
  // Three styles, 60 pixels apart at y 195, 255 and 315, with difficulties of 83, 73 and 63
  // percent. The hovered style 2 is the one not printed in black.
  for (int s = 1; s <= 3; ++s) {
    if (s != 2) Tint(0, 0, 0);
    std::snprintf(line, sizeof line, "Save Difficulty: %d%%", 93 - 10 * s);
    small->PrintLeft(line, 260, 135 + 60 * s, 0);
  }
  // Spans y 222 to 274, beside the text of style 2 at 255.
  Blit("match.jpg", 830, 565, 885, 617, 188, 222);
  Shoot("strategic");
  // The result panel after an arcade save.
  matchUnder();
  // The result panel covers (187, 129) to (455, 356), so the texts at 136, 317 and 331 lie on it
  // while the prompt at 114 stays above it.
  Blit("match.jpg", 0, 760, 268, 987, 187, 129);
  Blit("match.jpg", 608, 562, 830, 592, 210, 283);
  small->PrintCentered("Press Mouse To Continue", 0, 640, 114, 0);
  // Black is chosen again before each line of the panel, so no line depends on the tint that the
  // print before it leaves.
  Tint(0, 0, 0);
  small->PrintCentered("Prestige Points Gained 5", 0, 640, 317, 0);
  Tint(0, 0, 0);
  small->PrintCentered("Actual Prestige Points 1250", 0, 640, 331, 0);
  Tint(0, 0, 0);
  small->PrintCentered("Arcade Save Accuracy 93%", 0, 640, 136, 0);
  Shoot("save-result");
}

// The popup over the main screen: title and a long text inside the box.
TEST_F(Mockups, Popup) {
  Blit("main.jpg", 0, 0, 640, 480, 0, 0);
  // The shadow, five pixels right and down of the box drawn next at (160, 180)-(480, 300). The box
  // covers the rest of it, so it shows along the right and bottom edges.
  Fill(165, 185, 485, 305, 0, 0, 0, 0.4f);
  Blit("main2.jpg", 270, 904, 590, 1024, 160, 180);
  small->PrintCentered("Warning: you have unused Training Points", 0, 640, 188, 0);
  // From y 210 with 11 + 3 per line, six lines end at 291, inside the box's lower edge at 300; a
  // seventh would cross it. Nothing measures this, so a longer text has to be checked in the saved
  // frame.
  small->PrintWrapped("You don't need to use absolutely all the Training Points, however you should try to allocate "
                      "them to improve your manager skills for next match!\nGo to Training Screen to use them.",
                      170, 465, 210, KTextAlign::Left, 0, 3);
  Shoot("popup");
}

}  // namespace

// layout_fit_xtest.cpp: every text a screen prints lies inside a box of the pictures it is drawn over,
// with at least 2 pixels of the box's inside colour around it. Each screen state is drawn twice by its
// real draw functions, once with the game's fonts and once with the same fonts made fully transparent:
// the pixels that differ are the texts' ink, measured with the real fonts where the screens put them.
// The boxes are the rows of the pictures' layout tables, which the generator draws from. The frames
// with the texts are written to this test's folder (tests/tmp/game_layout_fit_xtest/*.png).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/game/display_fixture.h"
#include "tests/game/screens_fixture.h"
#include "tables/layout_launcher.h"
#include "tables/layout_main.h"
#include "tables/layout_main2.h"
#include "tables/layout_match.h"
#include "tables/layout_scenes.h"
#include "tables/layout_select.h"
#include "tests/game/career_world.h"
#include "tests/png_files.h"

namespace {

constexpr int kW = 640, kH = 480;
const std::string kGfx = std::string(VARNHOLM_PROGRAM_DIR) + "/gfx/";

using Frame = std::vector<uint8_t>;  // RGBA rows, top row first

Frame ReadFrame() {
  Frame up(size_t(kW) * kH * 4), f(up.size());
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  for (int y = 0; y < kH; ++y) std::memcpy(&f[size_t(y) * kW * 4], &up[size_t(kH - 1 - y) * kW * 4], size_t(kW) * 4);
  for (size_t i = 3; i < f.size(); i += 4) f[i] = 255;
  return f;
}

void WritePng(const std::string& path, int w, int h, const uint8_t* rgba) {
  EXPECT_TRUE(png_files::WritePng(path, PNG_FORMAT_RGBA, w, h, rgba)) << path;
}

// A copy of a font picture with every pixel clear: the same glyphs and metrics, no ink.
std::string WriteClearCopy(const std::string& file) {
  const std::string from = kGfx + file, to = std::string(VARNHOLM_TEST_TMP) + "/clear-" + file;
  int w = 0, h = 0;
  std::vector<uint8_t> pixels;
  if (!png_files::ReadPng(from, PNG_FORMAT_RGBA, w, h, pixels)) return "";
  for (size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
  WritePng(to, w, h, pixels.data());
  return to;
}

// A box's inside, without its one-pixel rim.
struct Inside {
  const char* name;
  int left, top, right, bottom;  // right and bottom exclusive
};
Inside InsideOf(const PictureBox& b) { return {b.name, b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}; }
// The n-th of a run of equal boxes step pixels apart downwards.
Inside InsideOf(const PictureBox& b, int n, int step) {
  Inside in = InsideOf(b);
  in.top += n * step, in.bottom += n * step;
  return in;
}

constexpr int kMargin = 2;

// The pixels as the rectangles of their clusters (pixels up to 6 apart join), the first few of them.
std::string DescribeSpots(const std::vector<std::pair<int, int>>& pixels) {
  struct Spot {
    int left, top, right, bottom;
  };
  std::vector<Spot> spots;
  for (const auto& pixel : pixels) {
    const int x = pixel.first, y = pixel.second;
    auto near = std::find_if(spots.begin(), spots.end(), [&](const Spot& s) {
      return x >= s.left - 6 && x <= s.right + 6 && y >= s.top - 6 && y <= s.bottom + 6;
    });
    if (near == spots.end()) {
      spots.push_back({x, y, x, y});
      continue;
    }
    near->left = std::min(near->left, x), near->top = std::min(near->top, y);
    near->right = std::max(near->right, x), near->bottom = std::max(near->bottom, y);
  }
  std::string text;
  for (size_t i = 0; i < spots.size() && i < 8; ++i)
    text += "(" + std::to_string(spots[i].left) + "," + std::to_string(spots[i].top) + ")-(" +
            std::to_string(spots[i].right) + "," + std::to_string(spots[i].bottom) + ") ";
  return text;
}

class LayoutFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    window = screens_fixture::OpenGameWindow({});
    ASSERT_NE(window, nullptr);
    delete gSmallFont;
    small = new KBitmapFont((kGfx + "fonts.png").c_str(), kSmallFontGlyphs);
    big = new KBitmapFont((kGfx + "font.png").c_str(), kBigFontGlyphs);
    clearSmall = new KBitmapFont(WriteClearCopy("fonts.png").c_str(), kSmallFontGlyphs);
    clearBig = new KBitmapFont(WriteClearCopy("font.png").c_str(), kBigFontGlyphs);
    gSmallFont = nullptr;
  }
  static void TearDownTestSuite() {
    gSmallFont = small;
    gBigFont = nullptr;
    delete big;
    delete clearSmall;
    delete clearBig;
    screens_fixture::CloseGameWindow(window);
  }
  void SetUp() override {
    ASSERT_TRUE(career_world::LoadProgramWorld());
    career_world::StartCareerIn(LongestNamedTeam(), 11);
    SetRandomClockForTests(nullptr);
    gPopupId = 0;
    gPrefs.firstRunDone = 1;
  }

  // The team of the longest name (in the small font) among the teams that play.
  static int16_t LongestNamedTeam() {
    int16_t best = 1;
    for (int16_t t = 1; t < gTeamCount && t < kTeamSlots; ++t)
      if (small->MeasureWidth(gTeams[t].name, 0) > small->MeasureWidth(gTeams[best].name, 0)) best = t;
    return best;
  }

  // The screens' pictures in their slots, from the program folder (the screens' own loads look for them
  // beside the test program); a slot the entry filled with an empty picture is filled again.
  static void LoadPictures() {
    const std::pair<int16_t, const char*> slots[] = {{2, "select.jpg"}, {3, "main.jpg"},   {4, "gface3.jpg"},
                                                     {5, "main2.jpg"},  {6, "match.jpg"},  {9, "tv.jpg"},
                                                     {10, "office.jpg"}, {12, "endofcareer.jpg"}, {0, "launcher.png"}};
    for (auto [slot, file] : slots) {
      PictureSlot& s = gPictureSlots[slot];
      if (s.picture && s.picture->PictureWidth() > 0) continue;
      delete s.picture;
      std::string path = kGfx + file;
      s.picture = new KGraphic;
      s.picture->ImportPicture(path.data(), 1, 1);
      s.width = s.frameWidth = int16_t(s.picture->PictureWidth());
      s.height = s.frameHeight = int16_t(s.picture->PictureHeight());
    }
  }

  static void Enter(ScreenId screen, int16_t subScreen) {
    gCurrentScreen = int16_t(screen);
    gSubScreen = subScreen;
    LoadPictures();
    EnterScreen();
    LoadPictures();
    screens_fixture::MovePointer(639, 479);
    gMouseX = 639, gMouseY = 479;
  }

  static Frame DrawWith(KBitmapFont* smallFont, KBitmapFont* bigFont, const std::function<void()>& draw) {
    gSmallFont = smallFont;
    gBigFont = bigFont;
    gBlinkTimer = KSystem::ReadClockMs();  // no blink flips between the two frames
    gBlinkOn = blink;
    DropUnderlay();  // a page's kept first layers would show the other frame's texts
    screens_fixture::BeginFrame();
    draw();
    Frame f = ReadFrame();
    gSmallFont = nullptr;
    gBigFont = nullptr;
    return f;
  }

  // Draws the state with and without ink, writes its frame, and checks that every ink pixel has the
  // margin of one of the boxes' insides around it.
  static void ExpectTextsInBoxes(const std::string& state, const std::function<void()>& draw,
                                 const std::vector<Inside>& boxes) {
    SCOPED_TRACE(state);
    const Frame inked = DrawWith(small, big, draw);
    const Frame clear = DrawWith(clearSmall, clearBig, draw);
    WritePng(std::string(VARNHOLM_TEST_TMP) + "/" + state + ".png", kW, kH, inked.data());
    int inkPixels = 0;
    std::vector<std::pair<int, int>> outside;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const uint8_t *a = &inked[(size_t(y) * kW + x) * 4], *b = &clear[(size_t(y) * kW + x) * 4];
        if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 48) continue;
        ++inkPixels;
        const bool fits = std::any_of(boxes.begin(), boxes.end(), [&](const Inside& in) {
          return x - kMargin >= in.left && x + kMargin < in.right && y - kMargin >= in.top && y + kMargin < in.bottom;
        });
        if (!fits) outside.emplace_back(x, y);
      }
    EXPECT_GT(inkPixels, 0) << "no text drawn";
    EXPECT_TRUE(outside.empty()) << "text without a box's inside " << kMargin << " pixels around it at "
                                 << DescribeSpots(outside);
  }

  static KDisplay* window;
  static KBitmapFont *small, *big, *clearSmall, *clearBig;
  static uint8_t blink;  // the shared blink's state in the frames drawn
};
KDisplay* LayoutFit::window;
uint8_t LayoutFit::blink = 1;
KBitmapFont *LayoutFit::small, *LayoutFit::big, *LayoutFit::clearSmall, *LayoutFit::clearBig;

Inside Main2(Main2Box b) { return InsideOf(kMain2Boxes[b]); }

TEST_F(LayoutFit, EveryPopupFitsItsBox) {
  gCareer.attitudeLockWeeks = 4;  // the largest values the popups' formats are filled with
  gCareer.condition = 100;
  LoadPictures();
  for (int16_t id = 1; id <= int16_t(PopupId::LastSeason); ++id) {
    gPopupId = id;
    ExpectTextsInBoxes("popup" + std::to_string(id), DrawPopup, {Main2(kMain2PopupTitleBand), Main2(kMain2PopupPlate)});
  }
  gPopupId = 0;
}

TEST_F(LayoutFit, ContractTabs) {
  const std::vector<Inside> header = {Main2(kMain2HelpBar), Main2(kMain2HelpPlate), Main2(kMain2ContractHeadingPlate)};
  // The contract tab: the plate down to the attitude panel drawn over it, the panel's heading and rows.
  std::vector<Inside> contract = header;
  Inside above = Main2(kMain2ContractPlate);
  above.bottom = kMain2Regions[kMain2AttitudePanel].y + 1;  // the panel's first row shows the plate
  contract.push_back(above);
  contract.push_back(Main2(kMain2AttitudeHeading));
  for (int k = 0; k < kMain2AttitudeRows; ++k)
    contract.push_back(InsideOf(kMain2Boxes[kMain2AttitudeRowPlate], k, kMain2AttitudeRowStep));
  gCareer.contractYears = 10;
  Enter(ScreenId::Contract, 0);
  ExpectTextsInBoxes("contract", DrawContractScreen, contract);
  // The coach talk: everything on the one plate.
  std::vector<Inside> talk = header;
  talk.push_back(Main2(kMain2ContractPlate));
  for (int16_t consideration : {0, 3, 5, 7, 10}) {
    Enter(ScreenId::Contract, 0);
    gSubScreen = 1;
    gCareer.coachConsideration = consideration;
    gCareer.prestigePoints = 9999;
    ExpectTextsInBoxes("coachtalk" + std::to_string(consideration), DrawContractScreen, talk);
  }
}

}  // namespace

namespace {

void ClickStatsButton(int16_t id) {
  gHoveredHotspot = id;
  gLeftClick = 1;
  StatsScreenLogic();
  gHoveredHotspot = 0;
  gLeftClick = 0;
}

TEST_F(LayoutFit, EveryStatisticsViewAndPage) {
  const std::vector<Inside> boxes = {Main2(kMain2HelpBar), Main2(kMain2HelpPlate), Main2(kMain2StatsTitlePlate),
                                     Main2(kMain2StatsRowsPlate)};
  constexpr int16_t kFirstViewButton = 2, kPreviousButton = 8, kNextButton = 9;
  Enter(ScreenId::Stats, 0);
  for (int16_t view = 0; view < 6; ++view) {
    ClickStatsButton(int16_t(kFirstViewButton + view));
    for (int page = 0; page < 200; ++page) {  // back to the view's first page
      const int16_t before = gSubScreen;
      ClickStatsButton(kPreviousButton);
      if (gSubScreen == before) break;
    }
    for (int page = 0; page < 200; ++page) {
      ExpectTextsInBoxes("stats" + std::to_string(view + 1) + "-" + std::to_string(gSubScreen), DrawStatsScreen,
                         boxes);
      const int16_t before = gSubScreen;
      ClickStatsButton(kNextButton);
      if (gSubScreen == before) break;
    }
  }
}

}  // namespace

namespace {

Inside Select(SelectBox b) { return InsideOf(kSelectBoxes[b]); }

void ClickNewCareerButton(int16_t id) {
  gHoveredHotspot = id;
  gLeftClick = 1;
  UpdateNewCareerScreenAt(KSystem::ReadClockMs());
  gHoveredHotspot = 0;
  gLeftClick = 0;
}

TEST_F(LayoutFit, NewCareerPages) {
  Enter(ScreenId::NewCareer, 1);
  gHotspotCount = 17;
  LoadHotspotFile("..\\varnholm\\data\\GUI2b");  // the program folder beside the tests' folder
  gFreeSkillPoints = 30;
  for (int16_t help = 0; help <= 4; ++help) {  // the skill whose help shows, 0 none
    gMatchSpeed = help;
    ExpectTextsInBoxes("skills" + std::to_string(help), DrawNewCareerScreen,
                       {Select(kSelectFreePointsPlate), Select(kSelectHelpTitleBand), Select(kSelectHelpPlate)});
  }
  gMatchSpeed = 0;
  // The nationality page before a nation is chosen and with each nation's list, its first team chosen;
  // the name as wide as the field takes.
  std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "WWWWWWWWWWWWWWWWWWWW");
  const int fieldWidth = kSelectBoxes[kSelectNamePlate].right - 1 - kMargin - kSelectTexts[kSelectNameText].left;
  for (size_t n = std::strlen(gCareer.name); n > 1 && big->MeasureWidth(gCareer.name, 0) > fieldWidth; --n)
    gCareer.name[n - 1] = 0;
  const std::vector<Inside> boxes = {Select(kSelectNamePlate), Select(kSelectTeamListPlate), Select(kSelectNotePlate)};
  gFreeSkillPoints = 0;
  ClickNewCareerButton(16);  // Continue: on to the nationality page
  ASSERT_EQ(gSubScreen, 2);
  gCareer.leagueIndex = -1;
  ExpectTextsInBoxes("nationality", DrawNewCareerScreen, boxes);
  for (int16_t k = 0; k < 6; ++k) {
    ClickNewCareerButton(int16_t(k + 1));  // a flag
    ASSERT_EQ(gCareer.leagueIndex, k);
    gCareer.teamId = gSortedList[0];
    ExpectTextsInBoxes("nationality" + std::to_string(k + 1), DrawNewCareerScreen, boxes);
  }
}

}  // namespace

namespace {

Inside Match(MatchBox b) { return InsideOf(kMatchBoxes[b]); }

// The player whose name the saves print longest.
int16_t LongestNamedPlayer(KBitmapFont* font) {
  int16_t best = 1;
  int width = 0;
  for (int16_t p = 1; p < kPlayerCount; ++p) {
    const int w = font->MeasureWidth(FormatPlayerName(p), 0);
    if (w > width) width = w, best = p;
  }
  return best;
}

TEST_F(LayoutFit, MatchScreen) {
  Enter(ScreenId::Match, 0);
  ASSERT_GT(gHomeTeam, 0) << "no match was set up";
  gMatchSpeed = int16_t(MatchSpeed::Paused);  // the clock stands: the frame only draws
  gHomeScore = 10, gAwayScore = 10, gSubScreen = 90;
  gHomeTeam = gCareer.teamId;  // the longest name on both sides
  gAwayTeam = gCareer.teamId;
  std::snprintf(gTextBuffer, kSaveTextLimit, "%s",
                "Nakhmanovich M. runs down the wing, crosses into the box and the ball flies just wide of the "
                "far post after a deflection.");
  ExpectTextsInBoxes("match", DrawMatchScreen,
                     {Match(kMatchScoreboard), Match(kMatchHomePanel), Match(kMatchAwayPanel),
                      Match(kMatchCommentaryPlate)});
}

TEST_F(LayoutFit, SavePanels) {
  Enter(ScreenId::Match, 0);
  gShooter = LongestNamedPlayer(small);
  gCareer.prestigePoints = 9999;
  gPrestigeLost = 8;
  const std::vector<Inside> panel = {Match(kMatchSaveTopBand), Match(kMatchSaveBottomBand)};
  const std::vector<Inside> result = {Match(kMatchSaveTopBand), Match(kMatchResultTopPlate),
                                      Match(kMatchResultBottomPlate)};
  for (int16_t shot = int16_t(ShotType::Counterattack); shot <= int16_t(ShotType::Penalty); ++shot) {
    gPendingShot = shot;
    const std::string name = std::to_string(shot);
    for (int16_t phase = 0; phase <= 3; ++phase) {  // the hint, aiming, the flight, after it
      gSavePhase = phase;
      gSaveDifficulty = 99;
      gArcadeDistance = 0;
      ExpectTextsInBoxes("arcade" + name + "-" + std::to_string(phase), [] { RunArcadeSaveWithPointer(320, 240); },
                         panel);
    }
    gSavePhase = 1;
    gPrefs.arcadeSaves = 0;
    ExpectTextsInBoxes("strategic" + name, RunStrategicSave,
                       {Match(kMatchSaveTopBand), InsideOf(kMatchBoxes[kMatchStylePlate], 0, kMatchStyleLitStep),
                        InsideOf(kMatchBoxes[kMatchStylePlate], 1, kMatchStyleLitStep),
                        InsideOf(kMatchBoxes[kMatchStylePlate], 2, kMatchStyleLitStep)});
  }
  // The results, a save and a goal in each band of the Save Difficulty.
  for (int16_t goal = 0; goal <= 1; ++goal)
    for (int16_t difficulty : {10, 30, 60, 90}) {
      gPrestigeStep = goal;
      gSaveDifficulty = difficulty;
      const std::string name = std::string(goal ? "goal" : "save") + std::to_string(difficulty);
      gSavePhase = 4;
      ExpectTextsInBoxes("arcade-" + name, [] { RunArcadeSaveWithPointer(320, 240); }, result);
      gSavePhase = 2;
      ExpectTextsInBoxes("strategic-" + name, RunStrategicSave, result);
    }
  gPendingShot = 0;
}

}  // namespace

namespace {

Inside Scene(SceneBox b) { return InsideOf(kSceneBoxes[b]); }

TEST_F(LayoutFit, SeasonEndReportAndCareerEnd) {
  std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Maximilian Wolfenbuettel");
  Enter(ScreenId::SeasonEnd, 0);
  const std::vector<Inside> summary = {Scene(kSceneSummaryHelpBar), Scene(kSceneSummaryPanel)};
  for (int16_t rank : {0, 4, 9, 30, 60, 120, 250, 600}) {
    gCareer.worldRank = rank;
    ExpectTextsInBoxes("summary" + std::to_string(rank), DrawSeasonEndScreen, summary);
  }
  const std::vector<Inside> offers = {Scene(kSceneOffersHelpBar),     Scene(kSceneManagerPanel),
                                      Scene(kSceneManagerPlate),      Scene(kSceneOffersPanel),
                                      Scene(kSceneKeepPlayingButton), Scene(kSceneAcceptOfferButton)};
  gWeekFlag = 1;
  for (int16_t relegated = 0; relegated <= 1; ++relegated)
    for (int16_t coach : {0, 5, 10})
      for (int16_t fame : {0, 60, 200}) {
        gUserTeamRelegated = relegated;
        gCareer.coachConsideration = coach;
        gTeams[gCareer.teamId].fame = fame;
        gCareer.contractYears = coach == 0 ? 0 : 30;
        ExpectTextsInBoxes("offers" + std::to_string(relegated) + "-" + std::to_string(coach) + "-" +
                               std::to_string(fame),
                           DrawSeasonEndScreen, offers);
      }
  gUserTeamRelegated = 0;

  // The report with its headline and between its blinks, after a league day.
  Enter(ScreenId::MatchReport, 0);
  gLeagueDay = 2;
  for (int16_t rank : {0, 9, 99, 600})
    for (uint8_t on : {1, 0}) {
      gCareer.worldRank = rank;
      blink = on;
      ExpectTextsInBoxes("report" + std::to_string(rank) + "-" + std::to_string(on), DrawMatchReport,
                         {Scene(kSceneReportCaption), Scene(kSceneReportStand)});
    }
  blink = 1;

  Enter(ScreenId::CareerEnd, 0);
  for (int16_t age : {30, 34, 40}) {
    gCareer.age = age;
    ExpectTextsInBoxes("careerend" + std::to_string(age), DrawCareerEndScreen, {Scene(kSceneCareerEndBand)});
  }
}

}  // namespace

namespace {

TEST_F(LayoutFit, TrainingWithEachTrainingShown) {
  std::vector<Inside> boxes = {Main2(kMain2HelpBar),           Main2(kMain2HelpPlate),
                               Main2(kMain2TrainingBalancePlate), Main2(kMain2TrainingInfoPanel),
                               Main2(kMain2TrainingListPlate),  Main2(kMain2TrainingValuesPanel)};
  for (int s = 0; s < kMain2TrainingSlots; ++s) {
    Inside slot = InsideOf(kMain2Boxes[kMain2TrainingSlot]);
    slot.left += kMain2TrainingSlotStep * s, slot.right += kMain2TrainingSlotStep * s;
    boxes.push_back(slot);
  }
  Enter(ScreenId::Training, 0);
  const PictureBox& list = kMain2Boxes[kMain2TrainingListPlate];
  for (int row = -1; row < kMain2TrainingRows; ++row) {  // the pointer off the list, then on each row
    if (row >= 0) gMouseX = list.left + 40, gMouseY = list.top + 4 + kMain2TrainingRowStep * row;
    ExpectTextsInBoxes("training" + std::to_string(row + 1), DrawTrainingScreen, boxes);
  }
}

}  // namespace

namespace {

Inside Main(MainBox b) { return InsideOf(kMainBoxes[b]); }

TEST_F(LayoutFit, MainAndOptionsScreens) {
  std::snprintf(gCareer.name, sizeof gCareer.name, "%s", "Maximilian Wolfenbuettel");
  gCareer.age = 40;
  gCareer.prestigePoints = 9999;
  gCareer.trainingPoints = 999;
  Enter(ScreenId::Main, 0);
  gPlayers[0].worldRank = 999;
  const std::vector<Inside> main = {Main(kMainHelpBar),  Main(kMainNamePlate), Main(kMainPrestigePlate),
                                    Main(kMainTrainingPointsPlate), Main(kMainRankPlate), Main(kMainDayPlate),
                                    Main(kMainConditionPlate)};
  for (int16_t condition : {0, 20, 40, 60, 80, 100}) {  // each condition word
    gCareer.condition = condition;
    ExpectTextsInBoxes("main" + std::to_string(condition), DrawMainScreen, main);
  }
  // The options with every slot holding the longest label a save writes.
  Enter(ScreenId::Options, 0);
  gSaveTime.local.tm_mday = 30, gSaveTime.local.tm_hour = 23, gSaveTime.local.tm_year = 8099;
  FormatSavegameLabel();
  for (auto& label : gSlotLabels) std::snprintf(label, sizeof label, "%.254s", gCareer.saveLabel);
  ExpectTextsInBoxes("options", DrawOptionsScreen,
                     {Main(kMainOptionsHelpBar), Main(kMainSlotPanel), Main(kMainSlotPlate)});
}

}  // namespace

namespace {

TEST_F(LayoutFit, LauncherWithEachHelpLine) {
  Enter(ScreenId::Launcher, 0);
  for (int16_t hovered : {0, 1, 3, 5}) {
    gHoveredHotspot = hovered;
    ExpectTextsInBoxes("launcher" + std::to_string(hovered), DrawLauncherScreen,
                       {InsideOf(kLauncherBoxes[kLauncherPanel])});
  }
  gHoveredHotspot = 0;
}

}  // namespace

// screen_newcareer.cpp: screen 2, the title menu and the new-career pages (skills and face; nation,
// team and name): the entry, drawing and logic side by side.
//
// Index: globals; picture helpers; entry and the page dispatch; title menu; skill page; nationality
// page; logic (held-button steps, the three pages' clicks, the start of the career).
#include <algorithm>
#include <cstdio>
#include <new>

#include "game/game.h"
#include "tables/layout_select.h"

int16_t gRepeatDelay = 300;

namespace {

constexpr int16_t kPictureSlot = 2;           // "gfx\select.jpg": every picture of the three pages
constexpr int16_t kFirstRepeatDelayMs = 300;  // a held button's wait before its next step...
constexpr int16_t kRepeatDelayStepMs = 25;    // ...falls by this after each step...
constexpr int16_t kLastRepeatDelayMs = 100;   // ...down to this
constexpr uint32_t kCursorBlinkMs = 500;
constexpr int16_t kSkillStep = 5;             // one free point buys this much of a skill
constexpr int16_t kFreePoints = 30;
constexpr int16_t kNameChars = 24;
constexpr int kTeamRows = 5;                  // the weakest five of the nation's first division

// Sub-screens of screen 2.
constexpr int16_t kTitleMenu = 0;
constexpr int16_t kSkillPage = 1;
constexpr int16_t kNationalityPage = 2;

// Skill-page hotspot ids.
constexpr int16_t kFirstMinus = 1;  // 1..4 minus, 5..8 plus, 9..12 help, by KeeperSkill
constexpr int16_t kFirstPlus = 5;
constexpr int16_t kFirstHelp = 9;
constexpr int16_t kPreviousFace = 13;
constexpr int16_t kNextFace = 14;
constexpr int16_t kResetPage = 15;
constexpr int16_t kContinue = 16;
constexpr int16_t kLastFace = 9;  // faces 0..9, 0 = none

// Nationality-page hotspot ids.
constexpr int16_t kLastNation = 8;  // ids 1..8 choose nation id - 1; 7 and 8 are never hoverable
constexpr int16_t kStartCareer = 9;

// The name field on the nationality page: the dark name plate of "gfx\select.jpg" as it lies on the
// screen (its one-pixel rim included; right and bottom exclusive), the name's place in it and the
// cursor box right of the name.
constexpr const PictureBox& kNameBox = kSelectBoxes[kSelectNamePlate];
constexpr int16_t kNameBoxRim = 1;
constexpr int16_t kNameX = kSelectTexts[kSelectNameText].left, kNameY = kSelectTexts[kSelectNameText].y;
constexpr int16_t kCursorWidth = 10, kCursorTop = 135, kCursorBottom = 156;
// The field keeps its text narrower than this many pixels of the big font: the widest name leaves its
// cursor just inside the plate's rim.
constexpr int16_t kNameWidth = kNameBox.right - kNameBoxRim - kCursorWidth - kNameX + 1;
static_assert(kNameX > kNameBox.left + kNameBoxRim && kCursorTop >= kNameBox.top + kNameBoxRim &&
                  kCursorBottom <= kNameBox.bottom - kNameBoxRim,
              "the name and its cursor start inside the plate");

// The team list's mouse area (bounds included) and its rows.
constexpr float kListLeft = 414, kListTop = 187, kListRight = 607, kListBottom = 320;

struct SkillHelp {
  const char* title;
  const char* text;  // wrapped; a line feed starts a new line
};
const SkillHelp kSkillHelp[4] = {
    {"Handling Skill",
     "This skill reflects the ability of your goalkeeper to stop the shots. \nWith a high handling "
     "he can handle even the most difficult situation and he will rarely drop the ball. "},  // Handling
    {"Reflexes Skill",
     "This skill is essential to any good goalkeeper and together with charisma it doesn't decrease "
     "too much as you get older. \nReflexes are used mostly in saving close shots but they are useful "
     "in general too. "},  // Reflexes
    {"Jumping Skill",
     "This skill is how much your goalkeeper can jump to make his saves. \nIt is useful mostly against "
     "long range shots, when there is time to think where to jump and reflexes don't play a "
     "fundamental role in the save. "},  // Jumping
    {"Charisma Skill",
     "A good charisma improves your relationships and encourages your team mates to play better and "
     "also can bring you more sponsorships offers. \nDon't underestimate that skill because it can "
     "help your goalkeeper in several situations. "},  // Charisma
};

// The colour of the next print only (prints leave the colour white behind them).
void TintNextPrint(float r, float g, float b) { KGraphic::ChooseTint(r, g, b, 1.0f); }

KGraphic* SelectPicture() { return gPictureSlots[kPictureSlot].picture; }

// An opaque blit of the rectangle (left, top)-(right, bottom) of the page picture at x, y.
void PaintPanel(float left, float top, float right, float bottom, int16_t x, int16_t y) {
  if (KGraphic* picture = SelectPicture()) picture->PaintRegion(left, top, right, bottom, x, y, 0, 0);
}
void PaintPanel(SelectRegion r) { PaintSlotRegion(kPictureSlot, kSelectRegions[r]); }

// A hotspot's lit image at its place, faded to opacity alpha (the unlit look of the page's buttons).
void PaintFadedHotspot(int16_t id, float alpha) {
  KGraphic* picture = SelectPicture();
  if (!picture) return;
  const Hotspot& h = gHotspots[id];
  picture->PaintRegionTransformed(h.srcX, h.srcY, float(h.srcX + h.width), float(h.srcY + h.height), h.x, h.y,
                                  0.0f, 1.0f, alpha, 0, 0);
}

// The whole page picture at the top-left corner, and the panel the two new-career pages share.
void PaintBackground(bool withPanel) {
  DrawPictureSlot(kPictureSlot, 0, 0, 1, 0, 1.0f, 1.0f);
  if (withPanel) PaintPanel(kSelectSkillPanel);
}

// The chosen face over the top-left frame; face 0 shows none.
void PaintFace() {
  int16_t f = gCareer.face;
  if (f < 1 || f > kLastFace) return;
  // Faces 1..4 along the top row of thumbnails, 5..9 along the bottom one.
  const PictureRegion& row = kSelectRegions[f <= 4 ? kSelectFaceTopRow : kSelectFaceBottomRow];
  const float along = float(kSelectFaceStep * (f <= 4 ? f - 1 : f - 5));
  PaintPanel(row.left + along, row.top, row.right + along, row.bottom, row.x, row.y);
}

int16_t* SkillField(int index) {
  switch (KeeperSkill(index)) {
    case KeeperSkill::Handling: return &gCareer.handling;
    case KeeperSkill::Reflexes: return &gCareer.reflexes;
    case KeeperSkill::Jumping: return &gCareer.jumping;
    case KeeperSkill::Charisma: return &gCareer.charisma;
  }
  return &gCareer.handling;
}

// The rows of the team list hold teams only once a nation is chosen.
bool NationChosen() { return gCareer.leagueIndex >= 0 && gCareer.leagueIndex < kLeagueCount; }

// The nation last sorted into gSortedList for the team list, and how many teams it has there.
int16_t gListedLeague = -1;
int16_t gListedTeams = 0;

// The team list's rows: the chosen nation's weakest first-division teams, five or fewer when a damaged
// teams file gives it fewer (the sorted list holds an earlier sort's ids beyond them).
int TeamRowsShown() {
  if (!NationChosen() || gListedLeague != gCareer.leagueIndex) return 0;
  return std::min<int>(kTeamRows, gListedTeams);
}

// A team the list offers: the only teams a career may start in.
bool IsOfferedTeam(int16_t team) {
  for (int r = 0; r < TeamRowsShown(); ++r)
    if (gSortedList[r] == team) return true;
  return false;
}

}  // namespace

// ---- Entry and the page dispatch -----------------------------------------------------------------

void EnterNewCareerScreen() {
  // The theme starts once per run; later visits leave the music as it is.
  if (!gMusic) {
    gMusic = new (std::nothrow) KSound;
    StartMusic("snd\\theme.ogg", 0);
  }
  LoadPictureIntoSlot(1, "gfx\\logo.tga", 0);
  LoadPictureIntoSlot(kPictureSlot, "gfx\\select.jpg", 0);
  gHotspotCount = 4;
  char layout[32];
  std::snprintf(layout, sizeof layout, "data\\GUI%da", int(ScreenId::NewCareer));
  LoadHotspotFile(layout);
}

bool NewCareerPageShown() {
  return gCurrentScreen == int16_t(ScreenId::NewCareer) && (gSubScreen == kSkillPage || gSubScreen == kNationalityPage);
}

void DrawNewCareerScreen() {
  if (gSubScreen == kTitleMenu)
    DrawTitleMenu();
  else if (gSubScreen == kSkillPage)
    DrawSkillAllocation();
  else if (gSubScreen == kNationalityPage)
    DrawNationalityChoice();
}

// ---- Title menu ----------------------------------------------------------------------------------

void DrawTitleMenu() {
  PaintBackground(false);
  DrawHoveredHotspot();
}

// ---- Skill page ----------------------------------------------------------------------------------

namespace {

// What never changes on the skill page: the page, its panel and the buttons' faint look (entry 0 of
// the layout is empty and shows nothing).
void PaintSkillUnderlay() {
  PaintBackground(true);
  for (int16_t id = 0; id <= kNextFace; ++id) PaintFadedHotspot(id, 0.4f);
}

}  // namespace

void DrawSkillAllocation() {
  DrawUnderlay(PaintSkillUnderlay);

  // The bars grow one pixel per skill point from their left end.
  const PictureRegion& bar = kSelectRegions[kSelectSkillBar];
  const int16_t* values[] = {&gCareer.handling, &gCareer.reflexes, &gCareer.jumping, &gCareer.charisma};
  for (int i = 0; i < 4; ++i) {
    const int16_t step = int16_t(kSelectSkillBarStep * i);
    PaintPanel(bar.left, float(bar.top + step), float(bar.left + 1 + *values[i]), float(bar.bottom + step), bar.x,
               int16_t(bar.y + step));
  }

  PaintPanel(kSelectSkillBottomBar);
  const TextPlace& points = kSelectTexts[kSelectFreePointsText];
  if (gBigFont) gBigFont->PrintNumberCentered(gFreeSkillPoints, points.left, points.right, points.y, 0);
  PaintFace();

  if (gMatchSpeed >= 1 && gMatchSpeed <= 4) {
    const SkillHelp& help = kSkillHelp[gMatchSpeed - 1];
    PaintPanel(kSelectSkillHelpPanel);
    if (gSmallFont) {
      const TextPlace &title = kSelectTexts[kSelectHelpTitleText], &text = kSelectTexts[kSelectHelpText];
      gSmallFont->PrintCentered(help.title, title.left, title.right, title.y, 0);
      gSmallFont->PrintWrapped(help.text, text.left, text.right, text.y, KTextAlign::Left, 0, 4);
    }
  }
  DrawHoveredHotspot();
}

// ---- Nationality page ----------------------------------------------------------------------------

void DrawNationalityChoice() {
  PaintBackground(true);

  uint32_t now = KSystem::ReadClockMs();
  if (now - gBlinkTimer > kCursorBlinkMs) {
    gBlinkTimer = now;
    gBlinkOn = !gBlinkOn;
  }

  PaintPanel(kSelectNationalityBottomBar);
  PaintPanel(kSelectNationalityPanel);

  if (gSmallFont) {
    const char* title = NationChosen() ? kNationNames[gCareer.leagueIndex + 1] : "SELECT A NATIONALITY";
    TintNextPrint(1, 1, 0);
    const TextPlace &titleAt = kSelectTexts[kSelectTeamListTitle], &row = kSelectTexts[kSelectTeamRowText];
    gSmallFont->PrintCentered(title, titleAt.left, titleAt.right, titleAt.y, 0);

    if (NationChosen()) {
      for (int r = 0; r < TeamRowsShown(); ++r) {
        int16_t t = gSortedList[r];
        if (!IsTeamId(t)) continue;
        // The row under the pointer is yellow once a team is chosen; the chosen row is white on red.
        if (t == gSelection && gCareer.teamId > 0) TintNextPrint(1, 1, 0);
        if (t == gCareer.teamId && gCareer.teamId > 0)
          KGraphic::PaintFilledRect(416, float(195 + 25 * r), 608, float(210 + 25 * r), 0.9f, 0, 0, 0.8f);
        gSmallFont->PrintCentered(gTeams[t].name, row.left, row.right, row.y + 25 * r, 0);
      }
    }
    const TextPlace& note = kSelectTexts[kSelectNoteText];
    gSmallFont->PrintWrapped("Only the bottom five teams are selectable at start of the game.", note.left, note.right,
                             note.y, KTextAlign::Right, 0, 4);
  }

  for (int16_t id = 1; id <= 6; ++id) PaintFadedHotspot(id, 0.6f);

  if (gBlinkOn && gBigFont) {
    int32_t w = gBigFont->MeasureWidth(gCareer.name, 0);
    KGraphic::PaintFilledRect(float(w + kNameX), kCursorTop, float(w + kNameX + kCursorWidth), kCursorBottom, 1, 1,
                              1, 1);
  }

  if (EditTextField(gCareer.name, gBigFont, kNameWidth, kNameChars)) KControls::AwaitKeyUp(KKeyId::Enter);
  if (gBigFont) gBigFont->PrintLeft(gCareer.name, kNameX, kNameY, 0);

  PaintFace();
  DrawHoveredHotspot();
}

// ---- Logic ---------------------------------------------------------------------------------------

namespace {

// A held button acts at once, then after a wait that shortens with every step down to the last one.
// True when this frame makes a step (the step's click has played).
bool TakeHeldButtonStep(uint32_t now) {
  if (now - gPhaseTimer <= uint32_t(gRepeatDelay)) return false;
  gPhaseTimer = now;
  gRepeatDelay = int16_t(gRepeatDelay - kRepeatDelayStepMs);
  if (gRepeatDelay < kLastRepeatDelayMs) gRepeatDelay = kLastRepeatDelayMs;
  PlaySound(gSoundClick2);
  return true;
}

void UpdateTitleMenu() {
  PlaySound(gSoundClick);
  switch (gHoveredHotspot) {
    case 1: {  // new career
      if (!WaitForButtonRelease()) return;
      gSubScreen = kSkillPage;
      gHotspotCount = 17;
      char layout[32];
      std::snprintf(layout, sizeof layout, "data\\GUI%db", int(gCurrentScreen));
      LoadHotspotFile(layout);
      StartNewCareer();
      break;
    }
    case 2:  // continue a saved game: a fresh world, then the savegame slots
      if (!WaitForButtonRelease()) return;
      StartNewCareer();
      gPreviousScreen = int16_t(ScreenId::NewCareer);
      gCurrentScreen = int16_t(ScreenId::Options);
      EnterScreen();
      break;
    case 3:  // quit
      gQuitRequested = 1;
      break;
    default: break;
  }
}

// The nationality page's hotspots: the six choosable flags and the start button; the skill page's
// 7 and 8 (the nations that cannot be chosen) stay but are never hovered.
void DefineNationalityHotspots() {
  for (int16_t k = 0; k < 6; ++k) {
    const PictureRegion& flag = kSelectRegions[kSelectFlagGermany + k];
    DefineHotspot(int16_t(k + 1), flag.left, flag.top, flag.Width(), flag.Height(), flag.x, flag.y, 1, 1, kPictureSlot);
  }
  for (int16_t id = 7; id <= 8; ++id) {
    gHotspots[id].enabled = -1;
    gHotspots[id].highlight = 0;
  }
  const PictureRegion& start = kSelectRegions[kSelectStartLit];
  DefineHotspot(kStartCareer, start.left, start.top, start.Width(), start.Height(), start.x, start.y, 1, 1,
                kPictureSlot);
}

void UpdateSkillPage(uint32_t now) {
  int16_t id = gHoveredHotspot;
  if (id >= kFirstMinus && id < kFirstPlus) {
    int16_t* skill = SkillField(id - kFirstMinus);
    if (*skill > 1 && TakeHeldButtonStep(now)) {
      *skill = int16_t(*skill - kSkillStep);
      ++gFreeSkillPoints;
    }
  } else if (id >= kFirstPlus && id < kFirstHelp) {
    int16_t* skill = SkillField(id - kFirstPlus);
    // The test lets a skill at 100 take one more step, to 105.
    if (gFreeSkillPoints > 0 && *skill < 101 && TakeHeldButtonStep(now)) {
      *skill = int16_t(*skill + kSkillStep);
      --gFreeSkillPoints;
    }
  } else if (id >= kFirstHelp && id < kPreviousFace) {
    gMatchSpeed = int16_t(id - kFirstHelp + 1);  // on this page: the skill whose help shows
  } else if (id == kPreviousFace) {
    if (TakeHeldButtonStep(now)) gCareer.face = gCareer.face <= 0 ? kLastFace : int16_t(gCareer.face - 1);
  } else if (id == kNextFace) {
    if (TakeHeldButtonStep(now)) gCareer.face = gCareer.face >= kLastFace ? 0 : int16_t(gCareer.face + 1);
  } else if (id == kResetPage) {
    gCareer.face = 0;
    gCareer.handling = 0;
    gCareer.reflexes = 0;
    gCareer.jumping = 0;
    gCareer.charisma = 0;
    gFreeSkillPoints = kFreePoints;
  } else if (id == kContinue && gFreeSkillPoints == 0) {
    PlaySound(gSoundClick);
    if (!WaitForButtonRelease()) return;
    DefineNationalityHotspots();
    gHotspotCount = 10;
    gSubScreen = kNationalityPage;
    // The name field starts fresh with this career's default name, whatever an earlier career's
    // typing left in the shared cursor.
    gTextCursor = 0;
  }
}

// The team list: the row under the pointer is the selection; a click chooses it.
void UpdateTeamList() {
  if (!NationChosen()) return;
  if (!IsPointInRect(gMouseX, gMouseY, kListLeft, kListTop, kListRight, kListBottom)) return;
  int row = (gMouseY - 192) / 25;  // truncated toward zero: the pixels above row 0 belong to it
  if (row < 0 || row >= TeamRowsShown()) return;
  gSelection = gSortedList[row];
  if (!gLeftClick) return;
  PlaySound(gSoundClick);
  if (!WaitForButtonRelease()) return;
  gCareer.teamId = gSelection;
}

void UpdateNationalityPage() {
  int16_t id = gHoveredHotspot;
  if (id >= 1 && id <= kLastNation) {
    int16_t league = int16_t(id - 1);
    // A team chosen under another nation would start the career outside its league's fixtures.
    if (league != gCareer.leagueIndex) gCareer.teamId = 0;
    gCareer.leagueIndex = league;
    gListedTeams = SortNationTeamsByFame(league);
    gListedLeague = league;
  } else if (id == kStartCareer && gCareer.teamId > 0 && IsOfferedTeam(gCareer.teamId)) {
    PlaySound(gSoundClick);
    if (!WaitForButtonRelease()) return;
    PutUserKeeperIntoTeam();
    gCurrentScreen = int16_t(ScreenId::Main);
    EnterScreen();
  }
}

}  // namespace

void PutUserKeeperIntoTeam() {
  int16_t t = gCareer.teamId;
  if (!IsTeamId(t)) return;
  TeamRecord& team = gTeams[t];
  // The keeper replaced keeps his team, shirt and status but leaves the squad list.
  team.squad[0] = 0;
  gPlayers[0].shirt = 1;
  gPlayers[0].status = LineupStatus::Playing;
  for (int slot = 1; slot <= 2; ++slot) {
    int16_t p = team.squad[slot];
    if (!IsPlayerId(p)) continue;
    gPlayers[p].status = slot == 1 ? LineupStatus::Bench : LineupStatus::NotInSquad;
  }
}

void UpdateNewCareerScreenAt(uint32_t now) {
  if (!gLeftClick) gRepeatDelay = kFirstRepeatDelayMs;
  if (gSubScreen == kNationalityPage) UpdateTeamList();
  if (gHoveredHotspot <= 0 || !gLeftClick) return;
  if (gSubScreen == kTitleMenu)
    UpdateTitleMenu();
  else if (gSubScreen == kSkillPage)
    UpdateSkillPage(now);
  else if (gSubScreen == kNationalityPage)
    UpdateNationalityPage();
}

void UpdateNewCareerScreen() {
  gLeftClick = KControls::IsLeftButtonHeld() ? 1 : 0;
  gMouseX = KControls::ReadPointerX();
  gMouseY = KControls::ReadPointerY();
  UpdateNewCareerScreenAt(KSystem::ReadClockMs());
}

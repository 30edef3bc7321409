// screen_contract.cpp: screen 7, the contract and the coach talk: the entry, the two tabs' drawing and
// the logic of the attitude list (with its lock) and of the five talks.
#include <cstdio>
#include <iterator>

#include "game/game.h"
#include "tables/layout_main.h"
#include "tables/layout_main2.h"

namespace {

// Runs the two tabs of the contract screen: choosing an attitude towards the team, and paying
// Prestige Points to raise the coach's consideration. The entry defines the buttons and selects
// the contract tab in gSubScreen, which then decides what is drawn, which list takes clicks and
// which help texts apply. ContractScreenLogic puts the list row under the pointer in gSelection
// and writes the player's choices to gCareer, and the drawing reads both back. The entry loads no
// pictures, so slots 3 and 5 must already hold theirs.
constexpr HotspotRow kContractHotspots[] = {
    HotspotRowOf(1, kMainRegions[kMainBackLit], 1, 1, 3),      // back
    HotspotRowOf(2, kMain2Regions[kMain2ContractTabLit], 1, 1, 5),   // contract tab
    HotspotRowOf(3, kMain2Regions[kMain2CoachTalkTabLit], 1, 1, 5),  // coach-talk tab
};
// The ids double as indexes into gHotspots and kContractHotspotTexts, so they must run from 1
// without a gap.
static_assert(std::size(kContractHotspots) == 3 && IdsRunFromOne(kContractHotspots), "contract: ids 1..3");

// These must equal the ids in kContractHotspots: the logic switches on them, and the faded buttons
// are drawn by looping from the first to the last.
constexpr int16_t kBack = 1, kContractTabButton = 2, kTalkTabButton = 3;
// Values of gSubScreen, and also the state column of kContractAreas, which holds them as plain 0
// and 1.
constexpr int16_t kContractTab = 0, kTalkTab = 1;

// By Attitude.
constexpr const char* kAttitudeTexts[] = {
    "I love playing in this team",          // LoveTeam
    "I am pleased to stay here",            // PleasedToStay
    "I am undecided",                       // Undecided
    "I'd prefer to move",                   // PreferToMove
    "I want to move as soon as possible!",  // WantToMove
};
// A clicked row number is stored unchanged as gCareer.attitude, so reordering the texts would
// change what a stored attitude means.
static_assert(std::size(kAttitudeTexts) == kAttitudeCount, "one text for every Attitude");

// By TalkSize.
constexpr const char* kTalkNames[] = {"Small", "Average", "Good", "Very Good", "Exceptional"};
static_assert(std::size(kTalkNames) == kTalkCount, "one name for every TalkSize");

// The coach's opinion, the first row whose consideration bound is not exceeded.
constexpr struct {
  // The bounds must rise from row to row, because CoachOpinion stops at the first one that fits.
  int16_t atMost;
  const char* text;
} kCoachOpinions[] = {
    {2,
     "The coach doesn't like you very much and that's not a secret. It will be very difficult for you to "
     "convince him to make you play in the next game."},
    {4,
     "The coach doesn't like you a lot, however you could still be selected in the starting eleven for next "
     "match."},
    {6,
     "The coach is indifferent about you, you have the same chances as the other goalkeepers to play in the "
     "next match."},
    {8, "The coach likes you, you are almost sure to be the selected goalkeeper for next match."},
    {kMaxCoachConsideration,
     "You are one of the coach's preferred players, you are sure to be the selected goalkeeper for next "
     "match."},
};

// The mouse areas of the two lists (bounds included) and their rows.
constexpr float kAttitudeLeft = 4, kAttitudeTop = 312, kAttitudeRight = 340, kAttitudeBottom = 460;
// The list is 148 pixels high, so the lowest pixel still gives row 148 / 30 = 4 and no range check
// is needed. DrawContractTab has the same step of 30 in its rectangles, and the two must change
// together.
constexpr int16_t kAttitudeRowHeight = 30;
// The area is a little larger than the five rows, both above and below them; the logic deals with
// the extra pixels.
constexpr float kTalkLeft = 4, kTalkTop = 261, kTalkRight = 340, kTalkBottom = 364;
// Row k covers 268 + 18k to 285 + 18k, which begins at the inner rectangle DrawTalkTab paints for
// it.
constexpr int16_t kTalkRowsTop = 268, kTalkRowHeight = 18;
// Talks that would raise a consideration above this are wasted.
constexpr int16_t kWastedAbove = 8;

// A consideration of 5 exceeds the bounds 2 and 4 and stops at 6, the indifferent coach. Negative
// values get the first row.
const char* CoachOpinion() {
  for (const auto& row : kCoachOpinions)
    if (gCareer.coachConsideration <= row.atMost) return row.text;
  // Reached only by a consideration above the last bound, which gets the best opinion too.
  return kCoachOpinions[std::size(kCoachOpinions) - 1].text;
}

// Used where the source rectangle is worked out at run time, as for the consideration bar; fixed
// regions go through PaintSlotRegion. The slot number is not checked here, so callers must pass
// one inside the table.
void PaintSlot(int16_t slot, float sx1, float sy1, float sx2, float sy2, int16_t x, int16_t y) {
  if (KGraphic* picture = gPictureSlots[slot].picture) picture->PaintRegion(sx1, sy1, sx2, sy2, x, y, 0, 0);
}

// The print limits and first row of a text of this screen.
const TextPlace& Place(Main2Text t) { return kMain2Texts[t]; }

void DrawContractTab(KBitmapFont* font) {
  PaintSlotRegion(5, kMain2Regions[kMain2AttitudePanel]);
  // A career without a valid team id shows team 0 instead of reading outside gTeams.
  const TeamRecord& team = gTeams[IsTeamId(gCareer.teamId) ? gCareer.teamId : 0];
  char with[128], expiry[128];
  // The precision stops the read at the end of the name field, so a name that fills it without a
  // terminating zero prints correctly.
  std::snprintf(with, sizeof with, "Your contract with %.*s", int(sizeof team.name), team.name);
  std::snprintf(expiry, sizeof expiry, "will expire in %d years", int(gCareer.contractYears));
  const TextPlace &heading = Place(kMain2ContractHeadingText), &withAt = Place(kMain2ContractWithText),
                  &expiryAt = Place(kMain2ContractExpiryText), &choose = Place(kMain2AttitudeHeadingText);
  font->PrintCentered("Your Current Contract Details", heading.left, heading.right, heading.y, 0);
  font->PrintCentered(with, withAt.left, withAt.right, withAt.y, 0);
  font->PrintCentered(expiry, expiryAt.left, expiryAt.right, expiryAt.y, 0);
  font->PrintCentered("Choose your current attitude", choose.left, choose.right, choose.y, 0);
  const TextPlace& row = Place(kMain2AttitudeRowText);
  for (int k = 0; k < kAttitudeCount; ++k) {
    // A row without a rectangle prints at this colour; a rectangle leaves the colour opaque white.
    KGraphic::ChooseTint(1, 1, 1, 0.8f);
    // Row 2 is painted from 374 to 394. The 10 pixels between two rectangles still belong to a row
    // when clicked.
    float top = float(314 + 30 * k), bottom = float(334 + 30 * k);
    // The current attitude is painted first and the row under the pointer second, so pointing at
    // the current one tints it green over the blue. A gSelection of -1 matches no row.
    if (k == gCareer.attitude) KGraphic::PaintFilledRect(19, top, 337, bottom, 0, 0, 0.8f, 0.8f);
    if (k == gSelection) KGraphic::PaintFilledRect(19, top, 337, bottom, 0, 0.8f, 0, 0.6f);
    font->PrintCentered(kAttitudeTexts[k], row.left, row.right, row.y + kMain2AttitudeRowStep * k, 0);
  }
  const TextPlace& help = Place(kMain2AttitudeHelpText);
  font->PrintWrapped(
      "Select your general attitude clicking below. If you choose to leave, at end of this season your manager "
      "will look for other teams interested in you.",
      help.left, help.right, help.y, KTextAlign::Left, 0, 1);
}

void DrawTalkTab(KBitmapFont* font) {
  const TextPlace &heading = Place(kMain2ContractHeadingText), &opinion = Place(kMain2CoachOpinionText);
  const TextPlace &costHeading = Place(kMain2TalkCostHeading), &gainHeading = Place(kMain2TalkGainHeading);
  font->PrintCentered("Talk with your Coach", heading.left, heading.right, heading.y, 0);
  font->PrintWrapped(CoachOpinion(), opinion.left, opinion.right, opinion.y, KTextAlign::Left, 0, 2);
  for (int k = 0; k < kTalkCount; ++k) {
    // Row 3 has its dark frame from 320 to 340 and its grey field from 322 to 338. Each frame
    // starts 2 pixels before the previous one ends, so neighbouring rows share a border line.
    float top = float(266 + 18 * k);
    KGraphic::PaintFilledRect(17, top, 342, top + 20, 0, 0, 0, 0.8f);
    KGraphic::PaintFilledRect(19, top + 2, 340, top + 18, 0.5f, 0.5f, 0.5f, 0.8f);
    if (k == gSelection) KGraphic::PaintFilledRect(19, top + 2, 340, top + 18, 0, 0.8f, 0, 0.6f);
    font->PrintLeft("P. Points", costHeading.left, costHeading.y, 0);
    font->PrintLeft("Reputation Improvement", gainHeading.left, gainHeading.y, 0);
    char cost[16];
    // The price comes from the same function the logic charges with, so the list shows what a
    // click will take.
    std::snprintf(cost, sizeof cost, "%d points", int(CoachTalkCost(int16_t(k))));
    font->PrintRight(cost, 95, 270 + 18 * k, 0);
    font->PrintCentered(kTalkNames[k], 150, 320, 270 + 18 * k, 0);
    // The points panel is drawn with every row, so its translucent layers build up five times over.
    KGraphic::PaintFilledRect(4, 442, 354, 467, 0, 0, 0, 0.8f);
    KGraphic::PaintFilledRect(4, 444, 354, 465, 0.4f, 0.6f, 0.8f, 0.5f);
    char left[45];
    std::snprintf(left, sizeof left, "Prestige Points left to use %d", int(gCareer.prestigePoints));
    font->PrintCentered(left, 5, 350, 449, 0);
  }

  // The bar's art holds ten segments of 30 pixels after a 6-pixel cap.
  int16_t k = gCareer.coachConsideration;
  // Only the local copy is limited, to keep the bar inside its art; gCareer is left as it is.
  if (k > kMaxCoachConsideration) k = kMaxCoachConsideration;
  if (k < 0) k = 0;
  const PictureRegion& bar = kMain2Regions[kMain2ConsiderationBar];
  // A consideration of 4 shows 6 + 30 * 4 = 126 pixels of the bar, and 0 shows just the cap.
  PaintSlot(5, bar.left, bar.top, float(bar.left + 6 + 30 * k), bar.bottom, bar.x, bar.y);
  // Segment numbers start at 1: for i = 3 a "4" is centred between 122 and 145.
  for (int i = 0; i < k; ++i) font->PrintNumberCentered(i + 1, 32 + 30 * i, 55 + 30 * i, 417, 0);
}

// ---- Quick help (state: the tab in gSubScreen) --------------------------------------------------

constexpr HelpArea kContractAreas[] = {
    {4, 125, 340, 280, 0, "View your contract details here."},
    {4, 281, 340, 479, 0, "Set your attitude towards your current team."},
    {4, 125, 340, 260, 1, "This is a brief description of your coach's consideration."},
    {4, 261, 340, 359, 1, "Spend Prestige Points to talk with your coach to improve your reputation"},
    {4, 360, 340, 479, 1, "This is a graph of the coach consideration, high value means he likes you more"},
};
// Indexed by hotspot id. Entry 0 is null because ids start at 1.
constexpr const char* kContractHotspotTexts[] = {
    nullptr,
    "Click here to go back.",
    "Click here to view your current contract situation",
    "Click here to talk with your coach and see what he thinks of you.",
};

}  // namespace

// Charisma lowers the base price and each larger talk adds 2 points. With charisma 65 the base is
// 35 / 7 = 5, so talk 3 costs 11. The division drops the remainder, so charisma 60 gives the same
// base, and at 100 the smallest talk is free.
int16_t CoachTalkCost(int16_t talk) { return int16_t((100 - gCareer.charisma) / 7 + 2 * talk); }

// ---- Entry ---------------------------------------------------------------------------------------

void EnterContractScreen() {
  // The count is one past the last id, since UpdateHoveredHotspot tests ids below it; passing 3
  // would leave the coach-talk tab dead.
  DefineHotspots(kContractHotspots, 4);
  gSubScreen = kContractTab;
}

// ---- Drawing -------------------------------------------------------------------------------------

namespace {

// Everything but the lit button and the quick help: the clicks and the pointer change it.
void PaintContractUnderlay() {
  // The panels are the background of everything that follows, so they must be painted first.
  for (Main2Region r : {kMain2ContractHeader, kMain2ContractLeft, kMain2ContractRight})
    PaintSlotRegion(5, kMain2Regions[r]);
  PaintSlotRegion(3, kMainRegions[kMainContractTitle]);
  // All three buttons are shown faintly here; DrawHoveredHotspot later paints the one under the
  // pointer at full strength on top.
  for (int16_t id = kBack; id <= kTalkTabButton; ++id) DrawFadedHotspot(id, 0.3f);
  if (KBitmapFont* font = gSmallFont) {
    const TextPlace& help = Place(kMain2HelpText);
    font->PrintWrapped(
        "Here you can look at your current contract. Select your attitude towards your team, if you want to "
        "stay or prefer to move.\nYou can also spend Prestige Points (higher Charisma help you use less "
        "Prestige Points) to talk with your coach and improve your reputation with him, to have more chances "
        "to play next match.",
        help.left, help.right, help.y, KTextAlign::Left, 0, 1);
    // Both tab functions use the font without testing it, so they may only be called inside this
    // check.
    if (gSubScreen == kContractTab)
      DrawContractTab(font);
    else if (gSubScreen == kTalkTab)
      DrawTalkTab(font);
  }
}

}  // namespace

// The lit button and the help line follow the pointer, so they are drawn after the underlay and
// are not part of it.
void DrawContractScreen() {
  // The help line tests its areas against these globals, so they are read again just before
  // drawing.
  gMouseX = KControls::ReadPointerX();
  gMouseY = KControls::ReadPointerY();
  DrawUnderlay(PaintContractUnderlay, ScreenUnderlayState().View());
  DrawHoveredHotspot();
  DrawQuickHelp();
}

// ---- Logic ---------------------------------------------------------------------------------------

void UpdateContractScreen() {
  // The logic takes its input only from globals, so they must be refreshed before it runs.
  ReadFrameInput();
  ContractScreenLogic();
}

// Tries the open tab's list first and the buttons last. A click handled by a list returns at once,
// so one press has one effect.
void ContractScreenLogic() {
  // Cleared on every pass, so a row loses its highlight as soon as the pointer leaves it.
  gSelection = -1;

  if (gSubScreen == kContractTab &&
      IsPointInRect(gMouseX, gMouseY, kAttitudeLeft, kAttitudeTop, kAttitudeRight, kAttitudeBottom)) {
    // At y = 375 this gives (375 - 312) / 30 = 2, the undecided row.
    gSelection = int16_t((gMouseY - int(kAttitudeTop)) / kAttitudeRowHeight);
    if (!gLeftClick) return;
    if (gCareer.attitudeLockWeeks > 0) {
      gPopupId = int16_t(PopupId::AttitudeLocked);
      // Without this wait the same press would still be down in the next frame, and
      // CloseOpenPopupOnClick would close the popup at once.
      WaitForButtonRelease();
      return;
    }
    // Choosing the attitude he already has counts as a change too and starts the lock again.
    PlaySound(gSoundClick);
    // False means a quit request arrived during the wait; the attitude and its lock then stay
    // unchanged.
    if (!WaitForButtonRelease()) return;
    gCareer.attitude = gSelection;
    gCareer.attitudeLockWeeks = kAttitudeLockWeeks;
    return;
  }

  if (gSubScreen == kTalkTab && IsPointInRect(gMouseX, gMouseY, kTalkLeft, kTalkTop, kTalkRight, kTalkBottom)) {
    int row = (gMouseY - kTalkRowsTop) / kTalkRowHeight;  // the pixels above the first row belong to it
    // The lowest pixels of the area, from y = 358, give row 5. They select nothing and fall
    // through to the buttons.
    if (row >= 0 && row < kTalkCount) {
      gSelection = int16_t(row);
      if (gLeftClick) {
        int16_t cost = CoachTalkCost(gSelection);
        // Tested before the price, so a player who is short of points is also told that the talk
        // would be wasted. A consideration of 8 may still be raised, 9 may not.
        if (gCareer.coachConsideration > kWastedAbove) {
          gPopupId = int16_t(PopupId::PrestigeWasted);
          WaitForButtonRelease();
        } else if (gCareer.prestigePoints >= cost) {
          PlaySound(gSoundClick);
          // Points are taken only after the release, so a quit during the press costs nothing.
          if (!WaitForButtonRelease()) return;
          gCareer.prestigePoints = int16_t(gCareer.prestigePoints - cost);
          // Talk k raises the consideration by k + 1, from 1 for Small to 5 for Exceptional. A
          // result over the maximum is cut to it, while the full price is still paid.
          int16_t raised = int16_t(gCareer.coachConsideration + row + 1);
          gCareer.coachConsideration = raised > kMaxCoachConsideration ? kMaxCoachConsideration : raised;
        } else {
          gPopupId = int16_t(PopupId::NotEnoughPrestige);
          WaitForButtonRelease();
        }
        return;
      }
    }
  }

  // Reached when the pointer is outside the open tab's list, or over a talk row without a click.
  if (gHoveredHotspot <= 0 || !gLeftClick) return;
  // The release is awaited before changing screen, so the press cannot act on a button of the main
  // screen.
  if (!WaitForButtonRelease()) return;
  PlaySound(gSoundClick);
  switch (gHoveredHotspot) {
    case kBack: ChangeScreen(ScreenId::Main); break;
    // Switching tabs only changes gSubScreen. The entry is not run again, as it would always
    // return to the contract tab.
    case kContractTabButton: gSubScreen = kContractTab; break;
    case kTalkTabButton: gSubScreen = kTalkTab; break;
    default: break;
  }
}

void ContractScreenQuickHelp() {
  // The areas go first because the last text written stays, which lets a hovered button replace
  // the text of the area.
  ApplyHelpAreas(kContractAreas, gSubScreen, 0);
  ApplyHelpHotspot(kContractHotspotTexts, 0);
}

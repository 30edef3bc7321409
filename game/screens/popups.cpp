// popups.cpp: the modal message boxes shown over any screen: their titles and texts, and the box.
#include <cstdio>
#include <iterator>

#include "game/game.h"
#include "tables/layout_main2.h"

namespace {

// Holds the wording of the popups and paints the open one as a box over the current screen.
// gPopupId picks the row: the screens' logic sets it, DrawCurrentScreen calls DrawPopup after the
// screen's own drawing while it is above zero, and CloseOpenPopupOnClick sets it back to 0.
// DrawPopup paints the shadow and the box, lets FormatPopup fill the row's formats from gCareer,
// and prints the result. Nothing here changes gPopupId or gCareer, so the same popup can be drawn
// for as many frames as it stays open.
struct PopupText {
  const char* title;  // formats: "%d" is filled with the row's value when the popup is drawn
  const char* text;   // a line feed starts a new line
};

// By PopupId, entry 0 (no popup) empty.
constexpr PopupText kPopups[] = {
    {"", ""},  // None
    {"Not enough Prestige Points!",
     "You're trying to do an action that require more Prestige Points than the one you currently have! \n"
     "Please check the Prestige Points cost of the action."},  // NotEnoughPrestige
    {"Not enough Training Points!",
     "You don't have enough Training Points to allocate that type of training.\n"
     "Look on the left of each training type to see its cost."},  // NotEnoughTraining
    {"Tutorial",
     "It seems that this is the first time you're playing the game. Remember that you get quick hints in "
     "every screen in the red upper-bar. For more detailed help press F1 in every screen.\n"
     "Click mouse to close this window."},  // Tutorial
    {"You need to wait %d more week(s)",
     "You can change your attitude towards your actual team once per month. \n"
     "Obviously, no manager want to deal with someone who changes his mind every week!"},  // AttitudeLocked
    {"Warning: you have unused Training Points",
     "You don't need to use absolutely all the Training Points, however you should try to allocate them to "
     "improve your manager skills for next match!\nGo to Training Screen to use them."},  // UnusedTrainingPoints
    {"Don't waste your Prestige Points",
     "There's no need to improve your coach consideration further, he already considers you his best "
     "goalkeeper."},  // PrestigeWasted
    {"You aren't selected",
     "Your coach said that you won't play in next match! Go in Contract Screen, select Coach Talk and use "
     "some Prestige Points to make him change his mind.\n"
     "Otherwise click next match to see a instant result."},  // NotSelected
    {"Bad Physical Conditions",
     "You're too fatigued or injured. If you want to play next match you must have some Rest to regain lost "
     "condition. Go in Training Screen to Rest."},  // BadCondition
    {"Game Saved",
     "You successfully saved the actual game. You may resume it later from the main menu clicking on "
     "Continue Game."},  // GameSaved
    {"The Main Screen",
     "Here you see a brief summary of your goalkeeper, and you can go to the other screens. For example, "
     "check the OPTIONS screen to adjust difficulty or load/save the game."},  // HelpMain
    {"The Options Screen",
     "You can load and save games here or quit the game completely. You can also set the difficulty, "
     "fullscreen/windowed mode and if to use Arcade Save in the game or Strategic one."},  // HelpOptions
    {"The Training Screen",
     "Choose your training in this screen. While your goalkeeper is still young he'll be in good "
     "conditions (unless injured), but later in the game you'll need to use the Rest option often to "
     "regain lost health."},  // HelpTraining
    {"The Stats Screen",
     "You can look at all possible stats in this screen. You can't do any action here, but you can look "
     "at those interesting numbers."},  // HelpStats
    {"The Contract Screen",
     "Set your attitude towards your current team, and see what your coach thinks of you. Usually if you "
     "play well, even if your team loses, the coach will still have faith in you."},  // HelpContract
    {"The Match Screen",
     "Arcade Saves:move your mouse to intercept the ball and make a save.\n"
     "Strategic Saves: you'll choose between 3 different options\n"
     "Instant Speed: choose it to skip the action completely."},  // HelpMatch
    {"Slight Injury",
     "You have reported a slight injury during last match. Your current conditions are %d%%, you need to "
     "use some Rest if you want to play next match.\nGo into training screen for more info."},  // SlightInjury
    {"Serious Injury",
     "You have reported a serious injury during last match! Your current conditions are %d%%, you need to "
     "use some Rest a lot if you want to play next match.\n"
     "Go into training screen for more info."},  // SeriousInjury
    {"Start Of New Season",
     "Here starts another season! Remember that at beginning of each new season all goalkeeper starting "
     "Prestige Point are halved."},  // NewSeason
    {"Retirement!",
     "Even if you would be willing to play for more years, your team medic has suggested you to stop "
     "playing at end of this season. After some thinking, you agree that this is the best "
     "decision."},  // RetirementAdvised
    {"Retirement!",
     "The last Season of your glorious career has arrived! Clicking on next match will show you the "
     "gameover screen, you may look at your statistics before doing that."},  // LastSeason
};
// The table is indexed directly by gPopupId, so a new PopupId needs its row at the same position.
// The check catches a missing or extra row (21 rows for ids 0..20) but not two rows in the wrong
// order.
static_assert(std::size(kPopups) == size_t(PopupId::LastSeason) + 1, "one row for every PopupId 0..20");

}  // namespace

// Fills both buffers for the popup in gPopupId. Each row string is itself the snprintf format, so
// it may hold at most one %d, and a literal percent sign must be written %%. The title's %d always
// receives the attitude lock and the text's %d always the condition: with attitudeLockWeeks at 3,
// AttitudeLocked gives "You need to wait 3 more week(s)".
void FormatPopup(char* title, size_t titleSize, char* text, size_t textSize) {
  // An id outside the table shows the empty box; a click still closes it.
  const PopupText& popup =
      gPopupId > 0 && gPopupId < int16_t(std::size(kPopups)) ? kPopups[gPopupId] : kPopups[0];
  // The formats are this table's own; a row without "%d" leaves its value unused.
  std::snprintf(title, titleSize, popup.title, int(gCareer.attitudeLockWeeks));
  // With a condition of 45 the injury texts read "Your current conditions are 45%, you need to",
  // the %% having become one sign. Output longer than the buffer is cut and still terminated.
  std::snprintf(text, textSize, popup.text, int(gCareer.condition));
}

// Paints from back to front, so the order of the steps matters: shadow, box art, then the words.
// It relies on being called after the screen's own drawing, which would otherwise cover the box.
void DrawPopup() {
  // The region gives both the box's place in the art and its position on the screen, so moving it
  // in the layout table moves the shadow along. The two texts have places of their own and must be
  // moved separately.
  const PictureRegion& box = kMain2Regions[kMain2PopupBox];
  constexpr int16_t kShadow = 5;  // pixels right and down
  // The shadow has the size of the box and is painted first, so once the box lies on it only a
  // strip of 5 pixels stays visible at the right and bottom edges.
  KGraphic::PaintFilledRect(box.x + kShadow, box.y + kShadow, box.x + box.Width() + kShadow,
                            box.y + box.Height() + kShadow, 0, 0, 0, 0.4f);
  // The box art comes from picture slot 5. If that slot is empty PaintSlotRegion paints nothing,
  // and the words then stand on the shadow alone.
  PaintSlotRegion(5, box);
  // The values are read every frame, so the popup shows them as they are now.
  char title[kPopupTitleChars + 1];
  // Both buffers have one character more than their limit for the terminating zero. A row whose
  // filled text is longer than the limit loses its end on the screen, so check the limit when
  // lengthening a text.
  char text[kPopupTextChars + 1];
  FormatPopup(title, sizeof title, text, sizeof text);
  // Without a font the box still appears, just without words, and a click still closes it because
  // closing depends only on gPopupId and the button.
  if (!gSmallFont) return;
  const TextPlace &titleAt = kMain2Texts[kMain2PopupTitleText], &textAt = kMain2Texts[kMain2PopupText];
  gSmallFont->PrintCentered(title, titleAt.left, titleAt.right, titleAt.y, 0);
  gSmallFont->PrintWrapped(text, textAt.left, textAt.right, textAt.y, KTextAlign::Left, 0, 3);
}

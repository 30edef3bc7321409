// saves_arcade_xtest.cpp: a new user's first match at slow speed with arcade saves, played with real
// clicks and pointer motion and read back from screenshots: a shot opens the save's hint, a click
// starts it, the gloves follow the pointer (which the game no longer draws), the result panel comes
// and a click ends the save, after which the clock goes on; every shot of the match is played so, and
// the match ends on the report as an Instant one does.
#include "e2e.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

constexpr Area kSaveLine = {120, 104, 520, 122};     // the save's first line of text (y 110)
constexpr Area kPanelBelowTexts = {122, 152, 518, 378};  // the save panel under its two lines of text
constexpr Area kResultPoints = {190, 312, 450, 342};     // "Prestige Points ...", black
constexpr Area kAccuracy = {190, 131, 450, 146};         // "Arcade Save Accuracy ...", black
constexpr Area kPointerMargin = {6, 302, 20, 326};       // the tip of a pointer at (6, 300), off the panels

// What a screenshot of the match shows.
enum class Seen { Play, Hint, Result, HalfTime, FullTime };

class ArcadeMatch {
 public:
  ArcadeMatch(Program& program, MatchScreens& screens, std::string window)
      : screens_(screens), window_(std::move(window)) {
    match_ = Img_LoadFile((program.Folder() / "gfx" / "match.jpg").c_str(), ImgType::Jpeg);
  }
  ~ArcadeMatch() { Img_Free(match_); }
  bool HasPicture() const { return match_ != nullptr; }

  int Saves() const { return saves_; }

  // One text is read at most: the save's while its panel is up, the commentary otherwise.
  Seen Look(const char* keepAs) {
    if (!screens_.Shoot(keepAs)) return Seen::Play;
    if (ShowsResult()) return Seen::Result;
    if (ShowsPanel()) return Has(screens_.Read(kSaveLine), "remember that the gloves") ? Seen::Hint : Seen::Play;
    std::string commentary = screens_.Read(kCommentary);
    if (Has(commentary, "end of the first half")) return Seen::HalfTime;
    if (Has(commentary, "the match has ended")) return Seen::FullTime;
    return Seen::Play;
  }

  // The save panel over the line-ups: its left strip, which neither the hint nor the result covers.
  bool ShowsPanel() {
    constexpr Area kStrip = {124, 152, 184, 378};
    return DifferenceFrom(screens_.Image(), match_, 0, 480, 120, 100, kStrip).pixels < 600;
  }

  bool ShowsResult() { return SaveResultShown(screens_.Image(), match_) != SaveResult::None; }

  // The first shot in detail, from its hint: the click, the gloves chasing the pointer in two
  // screenshots taken within the 1.5 s, the result and its click, the pointer back, the clock going on.
  void PlayFirstSave() {
    int minute = NumberIn(screens_.Read(kMinute));
    Program::Click(window_, 320, 240);
    auto released = std::chrono::steady_clock::now();
    auto since = [&] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - released);
    };
    // The pointer to the lower left for 0.2 s, then to the upper right until 1.1 s: the gloves' 1.5 s
    // are not over yet at the second picture.
    Program::MovePointer(window_, 6, 300);
    std::this_thread::sleep_until(released + 200ms);
    screens_.PressShotKey();
    auto first = since();
    Program::MovePointer(window_, 600, 150);
    ASSERT_TRUE(screens_.CollectShot("arcade-gloves-left.png"));
    Difference left = DifferenceFrom(screens_.Image(), match_, 0, 480, 120, 100, kPanelBelowTexts);
    Difference pointer = DifferenceFrom(screens_.Image(), match_, 0, 0, 0, 0, kPointerMargin);
    std::this_thread::sleep_until(released + 1100ms);
    screens_.PressShotKey();
    auto second = since();
    ASSERT_TRUE(screens_.CollectShot("arcade-gloves-right.png"));
    Difference right = DifferenceFrom(screens_.Image(), match_, 0, 480, 120, 100, kPanelBelowTexts);
    std::string texts = screens_.Read(kSaveLine) + " / " + screens_.Read({120, 124, 520, 142});

    EXPECT_TRUE(Has(texts, "skill") && Has(texts, "save difficulty")) << texts;
    EXPECT_GT(left.pixels, 300) << "the gloves over the panel";
    EXPECT_GT(right.pixels, 300);
    EXPECT_LT(left.pixels, 4000);
    EXPECT_LT(right.pixels, 4000) << "only the gloves; no ball yet";
    EXPECT_LT(pointer.pixels, 8) << "no pointer while the gloves show";
    // Towards the lower left first, then towards the upper right.
    EXPECT_GT(right.x, left.x + 40) << left.x << "," << left.y << " after " << first.count() << " ms, then " << right.x
                                    << "," << right.y << " after " << second.count() << " ms";
    EXPECT_LT(right.y, left.y - 40) << left.x << "," << left.y << " then " << right.x << "," << right.y;

    bool shown = WaitFor([&] { return Look("arcade-result.png") == Seen::Result; }, 15s);
    ASSERT_TRUE(shown) << "no result panel";
    std::string points = screens_.Read(kResultPoints, false);
    std::string accuracy = screens_.Read(kAccuracy, false);
    EXPECT_TRUE(Has(points, "prestige points") && Has(points, "actual")) << points;
    EXPECT_TRUE(Has(accuracy, "accuracy")) << accuracy;

    EndSave();
    PointAt(window_, 6, 300);
    ASSERT_TRUE(screens_.Shoot("arcade-after.png"));
    EXPECT_GT(DifferenceFrom(screens_.Image(), match_, 0, 0, 0, 0, kPointerMargin).pixels, 20)
        << "the pointer is drawn again";
    EXPECT_TRUE(screens_.AwaitClockAfter(minute, "arcade-clock-on.png")) << "the clock stood at minute " << minute;
    ++saves_;
  }

  // Any later shot: a click starts it, the gloves stay near the middle, a click ends the result.
  void PlaySave() {
    ClickAt(window_, 320, 240);
    bool shown = WaitFor([&] { return Look("arcade-result.png") == Seen::Result; }, 15s);
    ASSERT_TRUE(shown) << "no result panel";
    EndSave();
    ++saves_;
  }

 private:
  // The closing click: repeated when a busy machine's frames missed it.
  void EndSave() { EXPECT_TRUE(screens_.CloseSaveResult(match_, "arcade-closed.png")) << "the result panel stayed"; }

  MatchScreens& screens_;
  std::string window_;
  ImgImage* match_ = nullptr;
  int saves_ = 0;
};

TEST(ArcadeSaves, AWholeMatchAtSlowSpeedWithEveryShotSavedByHandEndsOnTheReport) {
  auto started = std::chrono::steady_clock::now();
  Program program("arcade");
  std::string window = StartNewCareerAsNewUser(program);
  ASSERT_FALSE(window.empty());
  MatchScreens screens(program, window);
  std::string team = screens.ReadUserTeam();
  ASSERT_FALSE(team.empty());
  ASSERT_TRUE(screens.OpenFirstMatch()) << "the match did not open";
  bool atHome = screens.Read({40, 14, 296, 42}) == team;
  ArcadeMatch match(program, screens, window);
  ASSERT_TRUE(match.HasPicture());

  ASSERT_TRUE(screens.StartClock(kSlowX, 0, "arcade-kickoff.png")) << "the clock did not start";
  bool halfTime = false, fullTime = false;
  for (int look = 0; look < 2000 && !fullTime; ++look) {
    switch (match.Look("arcade-play.png")) {
      case Seen::Hint:
        if (match.Saves() == 0)
          match.PlayFirstSave();
        else
          match.PlaySave();
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        break;
      case Seen::HalfTime:
        if (halfTime) break;  // its line stays until the next event's
        halfTime = true;
        ASSERT_TRUE(screens.StartClock(kSlowX, 45, "arcade-second-half.png")) << "the second half did not start";
        break;
      case Seen::FullTime:
        fullTime = true;
        break;
      default:
        std::this_thread::sleep_for(500ms);  // the game waits for nobody now: no need to look at once
        break;
    }
  }
  ASSERT_TRUE(fullTime);
  EXPECT_TRUE(halfTime);
  EXPECT_GE(NumberIn(screens.Read(kMinute)), 90);
  ASSERT_TRUE(screens.EndMatchOnTheReport(atHome, 2));

  // A match without a shot at his goal (about one in ten) leaves the save to the next match, played
  // fast until its first shot.
  if (match.Saves() == 0) {
    ASSERT_TRUE(screens.OpenFirstMatch()) << "the second match did not open";
    screens.StartClock(kFastX, 0, "arcade-kickoff-2.png");
    for (int look = 0; look < 2000 && match.Saves() == 0; ++look) {
      Seen seen = match.Look("arcade-play-2.png");
      if (seen == Seen::Hint) match.PlayFirstSave();
      if (seen == Seen::HalfTime && NumberIn(screens.Read(kMinute)) == 45)
        screens.StartClock(kFastX, 45, "arcade-second-half-2.png");
      ASSERT_NE(seen, Seen::FullTime) << "two matches without a shot at his goal";
    }
  }
  EXPECT_GE(match.Saves(), 1);
  auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started);
  std::printf("arcade saves: %d, %lld s\n", match.Saves(), static_cast<long long>(took.count()));

  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace

// quickinput_xtest.cpp: quick presses (press and release back to back, as xdotool's key and click
// and a touchpad's tap send them) in a new career: letters typed into the name field, F1 taps for
// the main screen's help and clicks on its buttons, none lost.
#include "e2e.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

// The pixels of the area where two screenshots differ.
int PixelsApart(const ImgImage* a, const ImgImage* b, Area area) {
  return DifferenceFrom(a, b, 0, 0, 0, 0, area).pixels;
}

// Screenshots until the condition holds of one, for up to five seconds: the game may take a few
// frames to show what a press did, but a press it lost never shows.
template <typename Condition>
::testing::AssertionResult ShowsWithin(Reader& reader, const char* keepAs, Condition condition) {
  auto end = std::chrono::steady_clock::now() + 5s;
  int shots = 0;
  do {
    if (!reader.Shoot(keepAs)) continue;
    ++shots;
    if (condition(reader.Image())) return ::testing::AssertionSuccess();
  } while (std::chrono::steady_clock::now() < end);
  return ::testing::AssertionFailure() << "not shown in " << shots << " screenshots";
}

// Types the word one quick key per letter, a few frames apart (the field takes one keystroke a frame).
void TypeQuickly(const std::string& word) {
  for (char c : word) {
    ASSERT_TRUE(QuickKey(std::string(1, c)));
    std::this_thread::sleep_for(150ms);
  }
}

TEST(QuickInput, NameLettersHelpTapsAndButtonClicksAreNeverLost) {
  Program program("quickinput");
  std::string window = OpenNameFieldAsNewUser(program);
  ASSERT_FALSE(window.empty());

  // Twenty letters in two words; the field is emptied in between with ten quick Backspaces.
  Reader reader(program);
  constexpr Area kName = {270, 132, 640, 160};
  ASSERT_NO_FATAL_FAILURE(TypeQuickly("goalkeeper"));
  ASSERT_TRUE(reader.Shoot("name-1.png"));
  std::string name = reader.Read(kName.left, kName.top, kName.right, kName.bottom);
  EXPECT_TRUE(Has(name, "goalkeeper")) << name;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(QuickKey("BackSpace"));
    std::this_thread::sleep_for(150ms);
  }
  ASSERT_NO_FATAL_FAILURE(TypeQuickly("netminders"));
  ASSERT_TRUE(reader.Shoot("name-2.png"));
  name = reader.Read(kName.left, kName.top, kName.right, kName.bottom);
  EXPECT_TRUE(Has(name, "netminders")) << name;
  EXPECT_FALSE(Has(name, "goal")) << name;

  ClickAt(window, 340, 356);  // start
  std::this_thread::sleep_for(500ms);
  ClickAt(window, 200, 150);  // closes the tutorial
  PointAt(window, 200, 150);
  ASSERT_TRUE(reader.Shoot("main.png"));
  std::string line = reader.Read(kMainName.left, kMainName.top, kMainName.right, kMainName.bottom);
  EXPECT_TRUE(Has(line, "netminders (18 years)")) << line;
  ImgImage* main = Img_LoadFile((program.Folder() / "main.png").c_str(), ImgType::Png);
  ASSERT_NE(main, nullptr);

  // F1 opens the help over the main screen; a quick click anywhere closes it again.
  const Area popup = kPopupTitle;
  auto helpShown = [&](const ImgImage* shot) { return PixelsApart(shot, main, popup) > 200; };
  auto helpGone = [&](const ImgImage* shot) { return PixelsApart(shot, main, popup) < 20; };
  for (int tap = 0; tap < 20; ++tap) {
    SCOPED_TRACE("F1 tap " + std::to_string(tap));
    ASSERT_TRUE(QuickKey("F1"));
    ASSERT_TRUE(ShowsWithin(reader, "main-help.png", helpShown)) << "the F1 tap was lost";
    ASSERT_TRUE(QuickClick());
    ASSERT_TRUE(ShowsWithin(reader, "main-help-closed.png", helpGone)) << "the click on the help was lost";
  }

  // The training button and the training screen's back button.
  constexpr Area kTrainingTitle = {300, 134, 621, 154};
  auto onTraining = [&](const ImgImage* shot) { return PixelsApart(shot, main, kTrainingTitle) > 200; };
  auto onMain = [&](const ImgImage* shot) { return PixelsApart(shot, main, kTrainingTitle) < 20; };
  for (int click = 0; click < 20; ++click) {
    SCOPED_TRACE("button click " + std::to_string(click));
    ASSERT_TRUE(QuickClickAt(window, 481, 208));
    ASSERT_TRUE(ShowsWithin(reader, "training.png", onTraining)) << "the click on the training button was lost";
    ASSERT_TRUE(QuickClickAt(window, 50, 70));
    ASSERT_TRUE(ShowsWithin(reader, "training-back.png", onMain)) << "the click on back was lost";
    PointAt(window, 200, 150);
  }
  Img_Free(main);

  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
  EXPECT_EQ(program.Alerts(), "");
}

}  // namespace

// newcareer_xtest.cpp: a new user's first career, from the launcher through the title menu, the skill
// page and the nationality page to the main screen, with real clicks and key presses: F4 on the two
// pages leaves them working, and a long name stays inside its plate.
#include <cmath>

#include "e2e.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

// Mean difference per colour channel (0..255) of two pictures over a rectangle of screen pixels.
double MeanDifference(const ImgImage* a, const ImgImage* b, int left, int top, int right, int bottom) {
  double sum = 0;
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      uint8_t pa[4], pb[4];
      Img_GetPixel(a, x, Img_Height(a) - 1 - y, pa);
      Img_GetPixel(b, x, Img_Height(b) - 1 - y, pb);
      for (int c = 0; c < 3; ++c) sum += std::abs(int(pa[c]) - int(pb[c]));
      n += 3;
    }
  return n ? sum / n : 0;
}

// Mean red, green and blue (0..255) of a picture over a rectangle of screen pixels.
struct Colour {
  double r, g, b;
  double Brightness() const { return (r + g + b) / 3; }
};
Colour MeanColour(const ImgImage* a, int left, int top, int right, int bottom) {
  double sum[3] = {};
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) {
      uint8_t p[4];
      Img_GetPixel(a, x, Img_Height(a) - 1 - y, p);
      for (int c = 0; c < 3; ++c) sum[c] += p[c];
      ++n;
    }
  if (!n) return {0, 0, 0};
  return {sum[0] / n, sum[1] / n, sum[2] / n};
}

TEST(NewCareer, FromTheTitleMenuToTheMainScreen) {
  Program program("newcareer");
  program.Start();
  std::string launcher = program.AwaitWindow(400, 300);
  ASSERT_FALSE(launcher.empty()) << "the 400x300 launcher window did not appear";
  ClickAt(launcher, 217, 202);  // "Fullscreen mode" off: the game runs in a window of its own size
  ClickAt(launcher, 199, 272);  // start
  std::string window = program.AwaitWindow(640, 480);
  ASSERT_FALSE(window.empty()) << "the 640x480 game window did not appear";
  std::this_thread::sleep_for(500ms);

  ImgImage* title = TakeScreenshot(program, "title.png");
  ASSERT_NE(title, nullptr);
  ClickAt(window, 440, 194);  // New Career

  // Handling to 30, the other 24 points shared among Reflexes, Jumping and Charisma; the second face.
  SpreadSkillPoints(window);
  ClickAt(window, 191, 112);  // next face
  ClickAt(window, 191, 112);
  ClickAt(window, 300, 225);  // the help of Handling
  PointAt(window, 100, 150);  // the pointer away from the bars and the help

  ImgImage* skillPage = TakeScreenshot(program, "skills.png");
  ASSERT_NE(skillPage, nullptr);
  // A bar is one pixel wider than its skill, from x 465: Handling (30) ends before x 496, Reflexes
  // (40) reaches on to x 505.
  EXPECT_GT(MeanColour(skillPage, 470, 216, 494, 232).Brightness(), 60) << "no Handling bar";
  EXPECT_LT(MeanColour(skillPage, 498, 216, 504, 232).Brightness(),
            MeanColour(skillPage, 498, 243, 504, 259).Brightness() - 30)
      << "Handling is not 30 below Reflexes at 40";
  EXPECT_GT(MeanDifference(title, skillPage, 0, 208, 254, 468), 20) << "the help panel is missing";
  // F4 leaves the page as it is: no title-menu buttons over it, and Continue still leads on.
  Program::Key("F4");
  std::this_thread::sleep_for(300ms);
  ImgImage* skillsAfterF4 = TakeScreenshot(program, "skills-f4.png");
  ASSERT_NE(skillsAfterF4, nullptr);
  EXPECT_LT(MeanDifference(skillPage, skillsAfterF4, 0, 0, 640, 480), 1) << "F4 changed the skill page";
  Img_Free(skillsAfterF4);
  ClickAt(window, 535, 425);  // continue: only now that no free point is left

  ImgImage* nationality = TakeScreenshot(program, "nationality.png");
  ASSERT_NE(nationality, nullptr);
  EXPECT_GT(MeanDifference(title, nationality, 265, 123, 621, 379), 20) << "the nationality page did not open";
  // F4 here too leaves the page alone: the flags still choose a nation and Start still starts.
  Program::Key("F4");

  ClickAt(window, 311, 180);  // GERMANY
  ClickAt(window, 510, 225);  // the second of its five weakest teams
  PointAt(window, 500, 440);  // off the list while typing
  for (const char* key : {"shift+h", "a", "n", "s"}) Program::Key(key);
  std::this_thread::sleep_for(300ms);

  ImgImage* named = TakeScreenshot(program, "named.png");
  ASSERT_NE(named, nullptr);
  // The typed name replaced "Goalkeeper Name": the left of the name field changed, its right end
  // (where only the long default name reached) is empty now.
  EXPECT_GT(MeanDifference(nationality, named, 275, 138, 420, 156), 5) << "the name did not change";
  // The chosen team's row is white on red, the rows around it are not.
  for (int row = 0; row < 5; ++row) {
    Colour c = MeanColour(named, 420, 196 + 25 * row, 440, 209 + 25 * row);
    EXPECT_EQ(c.r > 2 * c.g + 60, row == 1) << "row " << row << ": " << c.r << "," << c.g << "," << c.b;
  }

  // A name of wide letters stops at the name plate: the name and its cursor stay inside it, and
  // nothing right of the plate changes (the plate's rim ends at x 613).
  for (int key = 0; key < 30; ++key) Program::Key("shift+w");
  std::this_thread::sleep_for(300ms);
  ImgImage* longName = TakeScreenshot(program, "long-name.png");
  ASSERT_NE(longName, nullptr);
  EXPECT_GT(MeanDifference(nationality, longName, 540, 138, 590, 156), 5) << "the name did not grow to the plate's end";
  EXPECT_EQ(MeanDifference(nationality, longName, 613, 125, 640, 165), 0) << "the name ran past the plate";
  Img_Free(longName);

  ClickAt(window, 340, 356);  // Start
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(program.Running()) << "the program ended on the start button";
  ImgImage* mainScreen = TakeScreenshot(program, "main.png");
  ASSERT_NE(mainScreen, nullptr);
  EXPECT_GT(MeanDifference(named, mainScreen, 265, 123, 621, 379), 20) << "the nationality page is still shown";
  EXPECT_GT(MeanDifference(title, mainScreen, 265, 123, 621, 379), 20) << "back on the title menu";
  EXPECT_EQ(program.Alerts(), "");
  // F1 opens a help popup only on the career's own screens (3 to 8), and closing a popup marks the
  // first run as done in the preferences written at the end: proof that the main screen is current.
  Program::Key("F1");
  ClickAt(window, 200, 300);

  Img_Free(title);
  Img_Free(skillPage);
  Img_Free(nationality);
  Img_Free(named);
  Img_Free(mainScreen);
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
  std::ifstream prefs(program.Folder() / "prefs", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(prefs)), {});
  ASSERT_EQ(bytes.size(), 60u);
  EXPECT_EQ(bytes[8], 1) << "no help popup opened after the start: the main screen is not current";
}

}  // namespace

// week_xtest.cpp: a new user's first week on the main screen, with real clicks and keys, read back
// from screenshots with tesseract: the main screen with the tutorial, its help, a training plan that
// spends points and raises a skill, a coach talk the points do not pay for, back to the main screen,
// and the next-match button's warning about unspent points.
#include "e2e.h"

namespace {

using namespace e2e;
using namespace std::chrono_literals;

TEST(Week, MainScreenTrainingAndACoachTalk) {
  Program program("week");
  std::string window = StartNewCareerAsNewUser(program);
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(program.Running());

  Reader reader(program);
  PointAt(window, 620, 20);  // away from every area with a hint
  ASSERT_TRUE(reader.Shoot("main.png"));
  std::string name = reader.Read(10, 300, 316, 322);
  std::string team = reader.Read(10, 328, 321, 350);
  std::string day = reader.Read(10, 444, 321, 466);
  std::string popupTitle = reader.Read(160, 184, 480, 204);
  EXPECT_TRUE(Has(name, "hans (18 years)")) << name;
  EXPECT_TRUE(Has(team, "team:") && Has(team, "(germany)")) << team;
  EXPECT_TRUE(Has(day, "current league day: 1")) << day;
  EXPECT_TRUE(Has(popupTitle, "tutorial")) << popupTitle;

  ClickAt(window, 200, 150);  // closes the tutorial, and nothing under it reacts
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("main-closed.png"));
  popupTitle = reader.Read(160, 184, 480, 204);
  EXPECT_FALSE(Has(popupTitle, "tutorial")) << popupTitle;
  std::string hint = reader.Read(0, 0, 640, 22);
  EXPECT_TRUE(Has(hint, "move mouse over the screen")) << hint;

  Program::Key("F1");
  ASSERT_TRUE(reader.Shoot("main-help.png"));
  popupTitle = reader.Read(160, 184, 480, 204);
  EXPECT_TRUE(Has(popupTitle, "the main screen")) << popupTitle;
  ClickAt(window, 200, 150);

  // Training: the first slot takes Weights (7 points), Done applies it: Handling 30 + 1.25 = 31.
  ClickAt(window, 481, 208);
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("training.png"));
  std::string left = reader.Read(300, 134, 621, 154);
  std::string handling = reader.Read(312, 344, 575, 363);
  EXPECT_TRUE(Has(left, "training points left: 50")) << left;
  EXPECT_TRUE(Has(handling, "handling") && Has(handling, "30")) << handling;
  ClickAt(window, 50, 190);   // the first slot
  ClickAt(window, 100, 283);  // Weights
  PointAt(window, 100, 283);
  ASSERT_TRUE(reader.Shoot("training-plan.png"));
  left = reader.Read(300, 134, 621, 154);
  std::string description = reader.Read(308, 156, 624, 232);
  EXPECT_TRUE(Has(left, "training points left: 43")) << left;
  EXPECT_TRUE(Has(description, "muscles with weight training")) << description;
  ClickAt(window, 211, 145);  // Done
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("training-done.png"));
  left = reader.Read(300, 134, 621, 154);
  handling = reader.Read(312, 344, 575, 363);
  EXPECT_TRUE(Has(left, "training points left: 43")) << left;
  EXPECT_TRUE(Has(handling, "handling") && Has(handling, "31")) << handling;
  ClickAt(window, 50, 70);  // back

  // Contract: a new career has no Prestige Points, so even the smallest talk is refused.
  ClickAt(window, 402, 417);
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("contract.png"));
  std::string contract = reader.Read(5, 140, 341, 205);
  EXPECT_TRUE(Has(contract, "your current contract details")) << contract;
  EXPECT_TRUE(Has(contract, "will expire in 3 years")) << contract;
  ClickAt(window, 572, 428);  // the coach-talk tab
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("coach.png"));
  std::string talks = reader.Read(140, 268, 330, 356);  // the talks' names
  EXPECT_TRUE(Has(talks, "small") && Has(talks, "exceptional")) << talks;
  ClickAt(window, 100, 272);  // the small talk
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("coach-refused.png"));
  popupTitle = reader.Read(160, 184, 480, 204);
  EXPECT_TRUE(Has(popupTitle, "not enough prestige points")) << popupTitle;
  ClickAt(window, 200, 150);
  ClickAt(window, 50, 70);  // back

  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("main-again.png"));
  day = reader.Read(10, 444, 321, 466);
  EXPECT_TRUE(Has(day, "current league day: 1")) << day;
  std::string points = reader.Read(166, 356, 316, 402);
  EXPECT_TRUE(Has(points, "43") && Has(points, "training points")) << points;
  popupTitle = reader.Read(160, 184, 480, 204);
  EXPECT_EQ(popupTitle.find("tutorial"), std::string::npos) << "the first run ended with the first closed popup";

  // 43 Training Points unspent: the next-match button warns first.
  ClickAt(window, 551, 116);
  PointAt(window, 620, 20);
  ASSERT_TRUE(reader.Shoot("next-match.png"));
  popupTitle = reader.Read(160, 184, 480, 204);
  EXPECT_TRUE(Has(popupTitle, "warning: you have unused training points")) << popupTitle;

  EXPECT_EQ(program.Alerts(), "");
  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
}

}  // namespace

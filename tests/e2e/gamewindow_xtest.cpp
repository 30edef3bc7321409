// gamewindow_xtest.cpp: a first run as a new player has it: the launcher's options, the start button,
// the title menu in the game window, closing it, and the next start remembering the choice.
#include <cmath>
#include <fstream>
#include <iterator>

#include "e2e.h"
#include "platform/platform.h"

namespace {

using e2e::fs::exists;
using e2e::Program;
using namespace std::chrono_literals;

// A decoded screenshot, RGBA top row first.
struct Shot {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;

  // Mean absolute difference per channel over a rectangle of two shots of one size.
  double DifferenceIn(const Shot& other, int x1, int y1, int x2, int y2) const {
    double sum = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x)
        for (int c = 0; c < 3; ++c) {
          size_t i = (size_t(y) * width + x) * 4 + c;
          sum += std::abs(int(rgba[i]) - int(other.rgba[i]));
        }
    return sum / ((x2 - x1) * (y2 - y1) * 3);
  }
  // How much the picture varies: the mean distance of its pixels from its mean grey.
  double Contrast() const {
    double mean = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) mean += rgba[i] + rgba[i + 1] + rgba[i + 2];
    mean /= double(rgba.size() / 4) * 3;
    double spread = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) spread += std::abs((rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0 - mean);
    return spread / double(rgba.size() / 4);
  }
};

// Presses F12 until the program has written a new "screenshot.jpg", and decodes it.
Shot TakeShot(Program& program) {
  e2e::fs::path file = program.Folder() / "screenshot.jpg";
  e2e::fs::remove(file);
  e2e::fs::remove(program.Folder() / "screenshot.tga");
  EXPECT_TRUE(e2e::WaitFor([&] {
    Program::Key("F12");
    return e2e::WaitFor([&] { return exists(file) && e2e::fs::file_size(file) > 0; }, 500ms);
  }));
  std::this_thread::sleep_for(300ms);  // the launcher rewrites it while F12 is held
  // Kept for a look when a test fails: shot-1.jpg, shot-2.jpg, ... in the test's program folder.
  static int taken = 0;
  e2e::fs::copy_file(file, program.Folder() / ("shot-" + std::to_string(++taken) + ".jpg"),
                     e2e::fs::copy_options::overwrite_existing);
  Shot shot;
  ImgImage* image = Img_LoadFile(file.c_str(), ImgType::Jpeg);
  if (image && Img_Pixels(image)) {
    shot.width = Img_Width(image);
    shot.height = Img_Height(image);
    shot.rgba.assign(Img_Pixels(image), Img_Pixels(image) + size_t(shot.width) * shot.height * 4);
  }
  Img_Free(image);
  return shot;
}

// The check mark of the "Fullscreen mode" box lands at (208, 187), 21x23.
constexpr int kMarkX1 = 208, kMarkY1 = 187, kMarkX2 = 229, kMarkY2 = 210;

TEST(GameWindow, FirstRunThroughTheLauncherIntoAWindowedGameAndBack) {
  Program program("firstrun");
  program.Start();
  std::string launcher = program.AwaitWindow(400, 300);
  ASSERT_FALSE(launcher.empty()) << "the launcher window did not appear";
  ASSERT_TRUE(program.AwaitFrameLoop());

  // A first run: "Fullscreen mode" is ticked. Clicking its box unticks it.
  Program::MovePointer(launcher, 390, 10);
  Shot ticked = TakeShot(program);
  ASSERT_EQ(ticked.width, 400);
  Program::Click(launcher, 217, 202);
  Program::MovePointer(launcher, 390, 10);
  Shot unticked = TakeShot(program);
  ASSERT_EQ(unticked.width, 400);
  EXPECT_GT(ticked.DifferenceIn(unticked, kMarkX1, kMarkY1, kMarkX2, kMarkY2), 20.0) << "the mark did not go";
  EXPECT_LT(ticked.DifferenceIn(unticked, 0, 0, 400, 150), 2.0) << "only the mark should change";

  // The start button opens the 640x480 game window with the title menu.
  Program::Click(launcher, 199, 272);
  std::string game = program.AwaitWindow(640, 480);
  ASSERT_FALSE(game.empty()) << "the 640x480 game window did not appear";
  ASSERT_TRUE(program.AwaitFrameLoop());
  Program::MovePointer(game, 630, 470);
  Shot title = TakeShot(program);
  ASSERT_EQ(title.width, 640);
  ASSERT_EQ(title.height, 480);
  EXPECT_GT(title.Contrast(), 10.0) << "the title menu picture is missing";

  // The first title-menu button (from data/GUI2a) lights under the pointer.
  std::ifstream layout(program.Folder() / "data" / "GUI2a", std::ios::binary);
  std::vector<char> records((std::istreambuf_iterator<char>(layout)), {});
  ASSERT_GE(records.size(), 48u);
  auto field = [&](int record, int index) {
    return int(int16_t(uint8_t(records[record * 24 + index * 2]) | uint8_t(records[record * 24 + index * 2 + 1]) << 8));
  };
  int bx = field(1, 4), by = field(1, 5), bw = field(1, 2), bh = field(1, 3);
  // A frame shows the hover found by the frame before it: shots are taken until one shows the light.
  Program::MovePointer(game, bx + 4, by + 4);
  Shot lit;
  double litDifference = 0;
  for (int attempt = 0; attempt < 5 && litDifference <= 8.0; ++attempt) {
    std::this_thread::sleep_for(200ms);
    lit = TakeShot(program);
    ASSERT_EQ(lit.width, 640);
    litDifference = lit.DifferenceIn(title, bx + bw / 2, by, bx + bw, by + bh);
  }
  EXPECT_GT(litDifference, 8.0) << "the button did not light";

  // Closed as a window manager closes it: the game ends normally and keeps its preferences.
  Program::Close(game);
  EXPECT_EQ(program.AwaitExit(), 0);
  ASSERT_TRUE(exists(program.Folder() / "prefs"));
  EXPECT_EQ(e2e::fs::file_size(program.Folder() / "prefs"), 60u);
  std::ifstream prefs(program.Folder() / "prefs", std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(prefs)), {});
  ASSERT_EQ(bytes.size(), 60u);
  EXPECT_EQ(bytes[5], 1) << "windowed";

  // The next start remembers: the box is unticked.
  program.Start();
  launcher = program.AwaitWindow(400, 300);
  ASSERT_FALSE(launcher.empty());
  ASSERT_TRUE(program.AwaitFrameLoop());
  Program::MovePointer(launcher, 390, 10);
  Shot again = TakeShot(program);
  ASSERT_EQ(again.width, 400);
  EXPECT_LT(again.DifferenceIn(unticked, kMarkX1, kMarkY1, kMarkX2, kMarkY2), 6.0);
  EXPECT_GT(again.DifferenceIn(ticked, kMarkX1, kMarkY1, kMarkX2, kMarkY2), 20.0);
  Program::Key("Escape");
  EXPECT_EQ(program.AwaitExit(), 0);
  EXPECT_EQ(program.Alerts(), "");
}

}  // namespace

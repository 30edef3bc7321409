// badfiles_xtest.cpp: the real program with damaged or missing files beside it still starts, runs its
// launcher and its game window, and ends normally with a whole preferences file.
#include <fstream>
#include <functional>

#include "e2e.h"

namespace {

using e2e::fs::path;
using e2e::Program;
using namespace std::chrono_literals;

void WriteBytes(const path& file, const std::vector<uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Bytes that follow no format, the same on every run.
std::vector<uint8_t> Garbage(size_t size) {
  std::vector<uint8_t> bytes(size);
  uint32_t s = 20261221;
  for (uint8_t& b : bytes) {
    s = s * 1103515245u + 12345u;
    b = uint8_t(s >> 23);
  }
  return bytes;
}

TEST(BadFiles, TheGameStartsRunsAndEndsWithDamagedOrMissingFiles) {
  const struct {
    const char* what;
    std::function<void(const path&)> damage;
  } cases[] = {
      {"empty prefs", [](const path& f) { WriteBytes(f / "prefs", {}); }},
      {"short prefs", [](const path& f) { WriteBytes(f / "prefs", {50, 0, 80}); }},
      {"garbage prefs of 60 bytes", [](const path& f) { WriteBytes(f / "prefs", Garbage(60)); }},
      {"long garbage prefs", [](const path& f) { WriteBytes(f / "prefs", Garbage(4000)); }},
      {"short title-menu layout", [](const path& f) { WriteBytes(f / "data" / "GUI2a", {4, 0, 0, 0, 9}); }},
      {"missing title-menu layout", [](const path& f) { e2e::fs::remove(f / "data" / "GUI2a"); }},
      {"missing pictures", [](const path& f) {
         e2e::fs::remove(f / "gfx" / "launcher.png");
         e2e::fs::remove(f / "gfx" / "select.jpg");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Program program("badfiles");
    c.damage(program.Folder());
    program.Start();
    std::string launcher = program.AwaitWindow(400, 300);
    ASSERT_FALSE(launcher.empty()) << "the launcher window did not appear";
    ASSERT_TRUE(program.AwaitFrameLoop());

    // The start button; the game window comes windowed or full screen, as the file left it.
    Program::Click(launcher, 199, 272);
    std::string game;
    ASSERT_TRUE(e2e::WaitFor([&] {
      for (const std::string& id : Program::Windows()) {
        e2e::Geometry g = Program::GeometryOf(id);
        if (id != launcher && ((g.width == 640 && g.height == 480) || (g.width == 1024 && g.height == 768))) {
          game = id;
          return true;
        }
      }
      return false;
    })) << "the game window did not appear";
    ASSERT_TRUE(program.AwaitFrameLoop()) << "the game window runs no frames";

    Program::Close(game);
    EXPECT_EQ(program.AwaitExit(), 0);
    EXPECT_EQ(e2e::fs::file_size(program.Folder() / "prefs"), 60u);
    EXPECT_EQ(program.Alerts(), "");
  }
}

}  // namespace

// badfiles_xtest.cpp: the real program with damaged or missing files beside it, or with things that
// are no regular file in their place, still starts, runs its launcher and its game window, and ends
// normally with a whole preferences file; its options screen lists such slots as empty and says why a
// damaged slot is not loaded.
#include <sys/stat.h>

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

void MakeFifo(const path& file) {
  e2e::fs::remove_all(file);
  ASSERT_EQ(::mkfifo(file.c_str(), 0666), 0) << file;
}
void MakeFolder(const path& file) {
  e2e::fs::remove_all(file);
  e2e::fs::create_directory(file);
}
void MakeEndlessDevice(const path& file) {
  e2e::fs::remove_all(file);
  e2e::fs::create_symlink("/dev/zero", file);
}

TEST(BadFiles, TheGameStartsRunsAndEndsWithDamagedOrMissingFiles) {
  const struct {
    const char* what;
    std::function<void(const path&)> damage;
    const char* alerts = "";     // what the program says about it
    bool prefsWritten = true;    // false: a folder in its place stays there
  } cases[] = {
      // Files that are no regular file are read as missing: a FIFO would wait for a writer for good,
      // a device never ends.
      {"prefs a FIFO", [](const path& f) { MakeFifo(f / "prefs"); }},
      {"prefs a folder", [](const path& f) { MakeFolder(f / "prefs"); }, "", false},
      {"prefs a link to /dev/zero", [](const path& f) { MakeEndlessDevice(f / "prefs"); }},
      {"the launcher's picture a FIFO", [](const path& f) { MakeFifo(f / "gfx" / "launcher.png"); }},
      {"the title-menu layout a folder", [](const path& f) { MakeFolder(f / "data" / "GUI2a"); }},
      {"the title music a link to /dev/zero", [](const path& f) { MakeEndlessDevice(f / "snd" / "theme.ogg"); }},
      {"the click a FIFO", [](const path& f) { MakeFifo(f / "snd" / "click.ogg"); }},
      {"the small font a FIFO", [](const path& f) { MakeFifo(f / "gfx" / "fonts.png"); }},
      // A damaged piece of music is named.
      {"damaged title music", [](const path& f) { WriteBytes(f / "snd" / "theme.ogg", Garbage(5000)); },
       "error\terror could not detect ogg file snd\\theme.ogg\n"},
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
    const path prefs = program.Folder() / "prefs";
    if (c.prefsWritten) {
      EXPECT_TRUE(e2e::fs::is_regular_file(e2e::fs::symlink_status(prefs)));
      EXPECT_EQ(e2e::fs::file_size(prefs), 60u);
    } else {
      EXPECT_TRUE(e2e::fs::is_directory(prefs));
    }
    EXPECT_EQ(program.Alerts(), c.alerts);
  }
}

// The options screen over slots that are no files, from the title menu's "Continue Game": a FIFO
// (which once held the game before its first frame for good), a folder and a device all show as
// empty slots and load nothing; a slot file cut short shows its label and, when loaded, the alert that
// says what is wrong with it; the close box ends the program.
TEST(BadFiles, TheOptionsScreenListsSlotsThatAreNoFilesAsEmptyAndSaysWhyADamagedOneIsNotLoaded) {
  Program program("badslots");
  const path save = program.Folder() / "save";
  MakeFifo(save / "slot3");
  MakeFolder(save / "slot5");
  MakeEndlessDevice(save / "slot7");
  std::vector<uint8_t> cut(1000, 0);  // a whole career record, label at byte 34, and no more
  const std::string label = "Short Keeper (Club)";
  std::copy(label.begin(), label.end(), cut.begin() + 34);
  WriteBytes(save / "slot4", cut);

  std::string window = e2e::OpenTitleMenuAsNewUser(program);
  ASSERT_FALSE(window.empty());
  e2e::Reader reader(program);
  auto slotRow = [](int slot) { return 34 * slot + 94; };
  auto readSlot = [&](int slot) { return reader.Read(140, 34 * slot + 80, 411, 34 * slot + 113); };
  std::string title;
  for (int attempt = 0; attempt < 3 && !e2e::Has(title, "select a savegame slot"); ++attempt) {
    e2e::ClickAt(window, 444, 264);  // Continue Game
    e2e::WaitFor(
        [&] {
          e2e::PointAt(window, 620, 20);  // on no button and no slot
          if (!reader.Shoot("options.png")) return false;
          title = reader.Read(117, 34, 434, 56);
          return e2e::Has(title, "select a savegame slot");
        },
        5s);
  }
  ASSERT_TRUE(e2e::Has(title, "select a savegame slot")) << "the options screen shows no frame: " << title;
  for (int slot : {3, 5, 7}) EXPECT_TRUE(e2e::Has(readSlot(slot), "empty savegame slot")) << slot;
  EXPECT_TRUE(e2e::HasNearly(readSlot(4), "short keeper (club)")) << readSlot(4);

  // Load: the cut slot says why; a slot that is no file loads nothing and says nothing.
  const std::string refusal =
      "Can't load the game\tThe savegame in slot 4 (save\\slot4) is 1000 bytes long; a savegame is 603219 bytes.\n"
      "Nothing was loaded: the game goes on as it was.\n";
  for (int attempt = 0; attempt < 3 && program.Alerts().empty(); ++attempt) {
    e2e::ClickAt(window, 275, slotRow(4));
    e2e::ClickAt(window, 540, 42);
    e2e::WaitFor([&] { return !program.Alerts().empty(); }, 5s);
  }
  EXPECT_EQ(program.Alerts(), refusal);
  e2e::ClickAt(window, 275, slotRow(3));
  e2e::ClickAt(window, 540, 42);
  ASSERT_TRUE(reader.Shoot("options-after-load.png"));
  EXPECT_TRUE(e2e::Has(reader.Read(117, 34, 434, 56), "select a savegame slot")) << "the screen changed";
  EXPECT_EQ(program.Alerts(), refusal);

  Program::Close(window);
  EXPECT_EQ(program.AwaitExit(), 0);
  struct stat st;
  ASSERT_EQ(::lstat((save / "slot3").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO is left as it was";
}

}  // namespace

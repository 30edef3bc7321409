// name_files.h: the 17 name files of the data folder in the order the game reads them, with the pool
// their names join and the sections read from each; the game's loader, the data generator and the
// tests share this one table.
#pragma once

#include <cstdint>
#include <iterator>

// The pool tag of a name entry, in the order the name files are read; 0 only in the unused entry 0.
enum class NamePool : int16_t {
  None = 0,
  Chinese = 1,  // first names only: such a player is shown by his first name alone
  East = 2,
  English = 3,
  French = 4,
  German = 5,
  Holland = 6,
  Italian = 7,
  Japanese = 8,
  Spanish = 9
};

struct NameFileInfo {
  const char* file;  // under the data folder
  NamePool pool;
  int16_t count;     // sections the game reads, whatever the file holds
  bool surnames;
};

inline constexpr NameFileInfo kNameFiles[] = {
    {"chinese-name.ini", NamePool::Chinese, 19, false},
    {"east-name.ini", NamePool::East, 62, false},
    {"east-surname.ini", NamePool::East, 87, true},
    {"english-name.ini", NamePool::English, 19, false},
    {"english-surname.ini", NamePool::English, 3589, true},
    {"french-name.ini", NamePool::French, 19, false},
    {"french-surname.ini", NamePool::French, 509, true},
    {"german-name.ini", NamePool::German, 19, false},
    {"german-surname.ini", NamePool::German, 462, true},
    {"holland-name.ini", NamePool::Holland, 42, false},
    {"holland-surname.ini", NamePool::Holland, 59, true},
    {"italian-name.ini", NamePool::Italian, 169, false},
    {"italian-surname.ini", NamePool::Italian, 249, true},
    {"japanese-name.ini", NamePool::Japanese, 19, false},
    {"japanese-surname.ini", NamePool::Japanese, 29, true},
    {"spanish-name.ini", NamePool::Spanish, 19, false},
    {"spanish-surname.ini", NamePool::Spanish, 637, true},
};
inline constexpr int kNameFileCount = int(std::size(kNameFiles));
static_assert(kNameFileCount == 17, "seventeen name files");

// The names the files give the first-name or the surname pool.
constexpr int CountNamesRead(bool surnames) {
  int total = 0;
  for (const NameFileInfo& f : kNameFiles)
    if (f.surnames == surnames) total += f.count;
  return total;
}

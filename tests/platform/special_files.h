// special_files.h: things that are no regular file, put where the game expects one of its files: a
// FIFO with no writer (opening it for reading the usual way waits for good), a folder, and a link to
// /dev/zero (a device that never ends).
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace special_files {

enum class Kind { Fifo, Folder, EndlessDevice };

struct Case {
  Kind kind;
  const char* what;
};
inline constexpr Case kCases[] = {
    {Kind::Fifo, "a FIFO"}, {Kind::Folder, "a folder"}, {Kind::EndlessDevice, "a link to /dev/zero"}};

// Puts one at the host path, in place of whatever was there. False when it could not be made.
inline bool Make(const std::string& path, Kind kind) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
  switch (kind) {
    case Kind::Fifo: return ::mkfifo(path.c_str(), 0666) == 0;
    case Kind::Folder: return std::filesystem::create_directory(path, ignored);
    case Kind::EndlessDevice:
      std::filesystem::create_symlink("/dev/zero", path, ignored);
      return !ignored;
  }
  return false;
}

// Takes it away again.
inline void Remove(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace special_files

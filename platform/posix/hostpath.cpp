// hostpath.cpp: Windows-style data-file names to host paths, in one place.
#include "platform/platform.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// lstat looks at the entry itself, so a symbolic link whose target is gone still counts as
// existing and keeps its spelling.
bool PathExists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// Finds an entry of folder whose name equals component ignoring ASCII case. Empty when none does.
std::string FindCaseless(const std::string& folder, const std::string& component) {
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return {};
  std::string found;
  // When several entries differ only in case, the first one readdir returns wins, and that order
  // is up to the file system.
  while (dirent* entry = ::readdir(dir)) {
    if (::strcasecmp(entry->d_name, component.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

bool Sys_GetProgramFileName(char* out, size_t outSize) {
  if (outSize == 0) return false;
  out[0] = 0;
  char buffer[PATH_MAX];
  // readlink adds no terminator, so one byte is held back for the zero written below.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return false;
  buffer[n] = 0;
  for (char* p = buffer; *p; ++p)
    if (*p == '/') *p = '\\';
  snprintf(out, outSize, "%s", buffer);
  return true;
}

// Turns backslashes into slashes, then settles the case one folder at a time, since each lookup
// needs the real spelling of its parent. With data/maps on disk, "Data\MAPS\New.sav" gives
// "data/maps/New.sav": the missing last part keeps the caller's spelling, so a new file can be
// created under it. A null name gives an empty path.
void Sys_MapHostPath(const char* windowsName, char* out, size_t outSize) {
  if (outSize == 0) return;
  std::string name = windowsName ? windowsName : "";
  for (char& c : name)
    if (c == '\\') c = '/';

  // Walk the components; keep each one that exists as spelled, else look for it ignoring case.
  std::string result;
  size_t pos = 0;
  // The walk drops empty components, so the root slash has to go in beforehand or an absolute path
  // would turn relative.
  if (!name.empty() && name[0] == '/') {
    result = "/";
    pos = 1;
  }
  bool matching = true;  // once a component is missing, the rest cannot exist either
  while (pos <= name.size()) {
    size_t slash = name.find('/', pos);
    if (slash == std::string::npos) slash = name.size();
    std::string component = name.substr(pos, slash - pos);
    if (!component.empty()) {
      std::string candidate = result.empty() || result.back() == '/' ? result + component
                                                                     : result + "/" + component;
      // The exact spelling is tried first: it beats an entry differing in case and saves reading
      // the folder.
      if (matching && !PathExists(candidate)) {
        std::string folder = result.empty() ? "." : result;
        std::string match = FindCaseless(folder, component);
        if (!match.empty()) {
          candidate = result.empty() || result.back() == '/' ? result + match : result + "/" + match;
        } else {
          matching = false;
        }
      }
      result = candidate;
    }
    if (slash == name.size()) break;
    pos = slash + 1;
  }
  // The walk also loses a closing slash: "saves\" becomes "saves" and gets its slash back here.
  if (!name.empty() && name.back() == '/' && (result.empty() || result.back() != '/')) result += '/';
  snprintf(out, outSize, "%s", result.c_str());
}

FILE* Sys_OpenFile(const char* windowsName, const char* mode) {
  if (!mode) return nullptr;
  // The fopen mode as open() flags: "r", "w" or "a", then "+" and "b" in any order.
  int flags;
  switch (mode[0]) {
    case 'r': flags = 0; break;
    case 'w': flags = O_CREAT | O_TRUNC; break;
    case 'a': flags = O_CREAT | O_APPEND; break;
    default: return nullptr;
  }
  flags |= std::strchr(mode, '+') ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY;
  char host[PATH_MAX];
  Sys_MapHostPath(windowsName, host, sizeof host);
  // Not blocking for the open alone: a FIFO would otherwise wait here for a writer (or a reader) for
  // good. Whatever it turns out to be, only a regular file is read or written.
  int fd = ::open(host, flags | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  const int status = ::fcntl(fd, F_GETFL);
  if (status == -1 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) == -1) {
    ::close(fd);
    return nullptr;
  }
  FILE* file = ::fdopen(fd, mode);
  if (!file) ::close(fd);
  return file;
}

// On POSIX, remove also deletes an empty directory, and of a symbolic link only the link.
bool Sys_RemoveFile(const char* windowsName) {
  char host[PATH_MAX];
  Sys_MapHostPath(windowsName, host, sizeof host);
  return std::remove(host) == 0;
}

// filewrite.cpp: writing a file whole, so that a kill, a full disk or a failed write at any moment
// leaves either the old file or the new one, never a part of either.
#include "platform/platform.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace {

FileWriteFault gFault = FileWriteFault::None;

// Writes all bytes, going on after short writes. False on an error; with the Write fault, half of
// the bytes go out and then the write fails, as on a disk that fills up.
bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
  const bool failPartWay = gFault == FileWriteFault::Write;
  if (failPartWay) size /= 2;
  while (size > 0) {
    ssize_t n = ::write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    size -= size_t(n);
  }
  return !failPartWay;
}

// The cause of the failed step, from the errno it left.
SysWriteError ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return SysWriteError::NoFolder;
    case EACCES:
    case EPERM: return SysWriteError::NoAccess;
    case EROFS: return SysWriteError::ReadOnlyDisk;
    case EISDIR: return SysWriteError::IsFolder;
    default: return SysWriteError::Other;
  }
}

}  // namespace

bool Sys_WriteFileWhole(const char* windowsName, const SysFileBlock* blocks, int count, SysWriteError* error) {
  SysWriteError ignored;
  SysWriteError& cause = error ? *error : ignored;
  cause = SysWriteError::Other;
  char host[PATH_MAX];
  Sys_MapHostPath(windowsName, host, sizeof host);
  if (host[0] == 0 || count < 0 || (count > 0 && !blocks)) return false;
  const std::string target = host;
  const std::string temporary = target + ".tmp";

  // The new file keeps the old one's permissions (never set-id bits).
  struct stat old;
  const bool replacing = ::stat(target.c_str(), &old) == 0;

  if (gFault == FileWriteFault::Open) return false;
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    cause = ErrorFromErrno(errno);
    return false;
  }
  if (replacing) ::fchmod(fd, old.st_mode & 0777);  // also over a temporary a killed write left behind
  // The first failing step names the cause; an injected fault leaves Other.
  int failure = 0;
  bool written = true;
  for (int i = 0; i < count && written; ++i) {
    errno = 0;
    written = blocks[i].size == 0 || (blocks[i].data && WriteAll(fd, static_cast<const uint8_t*>(blocks[i].data),
                                                                  blocks[i].size));
    if (!written) failure = errno;
  }
  // On the disk before it replaces anything: a disk that is full reports it here at the latest.
  if (written && (gFault == FileWriteFault::Flush || ::fsync(fd) != 0)) {
    written = false;
    failure = gFault == FileWriteFault::Flush ? 0 : errno;
  }
  if (::close(fd) != 0 || gFault == FileWriteFault::Close) {
    if (written) failure = gFault == FileWriteFault::Close ? 0 : errno;
    written = false;
  }
  if (written) {
    if (gFault != FileWriteFault::Rename && ::rename(temporary.c_str(), target.c_str()) == 0) {
      cause = SysWriteError::None;
      return true;
    }
    failure = gFault == FileWriteFault::Rename ? 0 : errno;
  }
  ::unlink(temporary.c_str());
  cause = ErrorFromErrno(failure);
  return false;
}

void Sys_InjectFileWriteFaultForTests(FileWriteFault fault) { gFault = fault; }

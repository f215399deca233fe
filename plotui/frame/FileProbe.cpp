#include "frame/FileProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "win32/paths.h"

namespace {

constexpr int kProbeFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;

// Opens what is there as it is; a folder is no file.
bool OpensExisting(const std::string& path, int mode) {
  const int fd = ::open(path.c_str(), mode | kProbeFlags);
  if (fd < 0) return false;
  struct stat info {};
  const bool isFile = ::fstat(fd, &info) == 0 && !S_ISDIR(info.st_mode);
  ::close(fd);
  return isFile;
}

}  // namespace

bool CanOpenOrCreateFile(CString path) {
  if (path.IsEmpty()) return false;
  const std::string file = vx::win32::ToSystemPath(path.GetString());
  if (OpensExisting(file, O_RDONLY) || OpensExisting(file, O_WRONLY)) return true;
  // Only a file that is not there yet is created, and only that one removed.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | kProbeFlags, 0666);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(file.c_str());
  return true;
}

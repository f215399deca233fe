#include "db/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Utf.h"
#include "sdk/OdResult.h"

namespace vx::sdk {

namespace {

OdString describe(const std::string& path, int error) {
  return OdString(path.c_str()) + L": " + OdString(std::strerror(error));
}

}  // namespace

FileText readWholeFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    throw OdError(error == ENOENT || error == ENOTDIR ? eFileNotFound : eCantOpenFile, describe(path, error));
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
    throw OdError(eCantOpenFile, describe(path, error));
  }
  FileText text;
  // A byte more than the file, so that its end shows without a read into a
  // full buffer.
  text.room(static_cast<size_t>(info.st_size) + 1);
  while (true) {
    char* into = text.room(text.roomSize() ? 1 : 65536);  // more when the file grew
    ssize_t n = ::read(fd, into, text.roomSize());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw OdError(eCantOpenFile, describe(path, errno));
    if (n == 0) break;
    text.append(static_cast<size_t>(n));
  }
  return text;
}

void replaceFile(const std::string& path, std::string_view data) {
  std::string temp = path + ".vxtmp-XXXXXX";
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) throw OdError(eCantOpenFile, describe(path, errno));
  struct stat existing;
  mode_t mode;
  if (::stat(path.c_str(), &existing) == 0) {
    mode = existing.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd, mode);
  size_t done = 0;
  int error = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temp.c_str(), path.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temp.c_str());
    throw OdError(eFileWriteError, describe(path, error));
  }
}

}  // namespace vx::sdk

#include "db/FileIo.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Utf.h"
#include "db/RunTogether.h"
#include "sdk/OdResult.h"

namespace vx::sdk {

namespace {

OdString describe(const std::string& path, int error) {
  return OdString(path.c_str()) + L": " + OdString(std::strerror(error));
}

// Reads [offset, offset + size) of fd into `into`; the bytes read, fewer when
// the file ends sooner. Sets error on failure.
std::size_t readAt(int fd, char* into, std::size_t size, off_t offset, int& error) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::pread(fd, into + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = errno;
      break;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// A large file is read by several threads, a stretch each: each takes the
// page faults of its own stretch of the buffer, which cost as much as the
// copy itself. True when every stretch was read whole.
bool readInStretches(int fd, char* into, std::size_t size, int& error) {
  constexpr std::size_t kStretch = 8 << 20;  // a multiple of the huge page
  const std::size_t count = std::min<std::size_t>((size + kStretch - 1) / kStretch, 8);
  if (count < 2) return readAt(fd, into, size, 0, error) == size;
  const std::size_t each = (size / count + kStretch - 1) / kStretch * kStretch;
  std::vector<int> errors(count, 0);
  std::vector<char> whole(count, 0);
  runTogether(static_cast<unsigned>(count), [&](unsigned i) {
    const std::size_t begin = std::min(size, i * each), length = std::min(size, begin + each) - begin;
    whole[i] = readAt(fd, into + begin, length, static_cast<off_t>(begin), errors[i]) == length;
  });
  for (std::size_t i = 0; i < count; ++i) {
    if (errors[i]) error = errors[i];
    if (!whole[i]) return false;
  }
  return true;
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
  const auto expected = static_cast<std::size_t>(info.st_size);
  char* into = text.room(expected + 1);
  int error = 0;
  if (readInStretches(fd, into, expected, error)) text.append(expected);
  if (error) throw OdError(eCantOpenFile, describe(path, error));
  // On from there; from the start again when the file got shorter while it
  // was read.
  while (true) {
    into = text.room(text.roomSize() ? 1 : 65536);  // more when the file grew
    std::size_t n = readAt(fd, into, text.roomSize(), static_cast<off_t>(text.size()), error);
    if (error) throw OdError(eCantOpenFile, describe(path, error));
    if (n == 0) break;
    text.append(n);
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

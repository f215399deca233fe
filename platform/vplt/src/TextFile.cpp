// Reading whole files and writing files atomically.
#include "TextFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "base/Utf.h"

namespace vx::vplt {

bool readFileUtf8(const OdString& path, std::string& bytes) {
  std::ifstream in(vx::WideToUtf8(path.c_str()), std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  // An empty file inserts nothing and sets failbit on all, not on in, so it still reads as success
  // with empty bytes. On failure bytes keeps its old content.
  all << in.rdbuf();
  if (in.bad()) return false;
  bytes = all.str();
  return true;
}

OdString folderOf(const OdString& path) {
  int cut = std::max(path.reverseFind(L'/'), path.reverseFind(L'\\'));
  return cut < 0 ? OdString() : path.left(cut + 1);
}

OdString fileNameOf(const OdString& path) {
  int cut = std::max(path.reverseFind(L'/'), path.reverseFind(L'\\'));
  // With no separator cut is -1 and the whole path is returned; plots/ returns an empty name,
  // which AtomicFile::open() takes to mean a folder.
  return path.mid(cut + 1);
}

AtomicFile::AtomicFile(const OdString& target) : m_target(target) {
  // Only the path given to the system has its backslashes turned; messages and target() keep the
  // caller's spelling.
  OdString slashed = target;
  slashed.replace(L'\\', L'/');
  m_targetPath = vx::WideToUtf8(slashed.c_str());
}

AtomicFile::~AtomicFile() { discard(); }

namespace {

bool IsBlank(const OdString& text) {
  for (int i = 0; i < text.getLength(); ++i)
    if (text[i] != L' ' && text[i] != L'\t') return false;
  return true;
}

}  // namespace

bool AtomicFile::open() {
  if (m_targetPath.empty()) {
    m_error = L"No output file name was given.";
    return false;
  }
  const OdString name = fileNameOf(m_target);
  if (name.isEmpty()) {
    m_error.format(L"Cannot write \"%s\": it names a folder, not a file.", m_target.c_str());
    return false;
  }
  if (IsBlank(name)) {
    m_error.format(L"Cannot write \"%s\": the file name is blank.", m_target.c_str());
    return false;
  }
  // A file replaced keeps its permissions; a read-only one is not replaced.
  mode_t mode = 0644;
  struct stat existing {};
  if (::stat(m_targetPath.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) {
      m_error.format(L"Cannot write \"%s\": it is a folder.", m_target.c_str());
      return false;
    }
    // No write bit is read-only even for a user the system would let write.
    if ((existing.st_mode & 0222) == 0 || ::access(m_targetPath.c_str(), W_OK) != 0) {
      m_error.format(L"Cannot replace \"%s\": the file is read-only.", m_target.c_str());
      return false;
    }
    // Keeps the permission bits and drops the file type: 0100640 gives 0640.
    mode = existing.st_mode & 07777;
  }
  // Staying in the target's folder keeps the temporary file on the same file system, which
  // rename() needs.
  std::string pattern = m_targetPath + ".partXXXXXX";
  std::string buffer = pattern;
  int fd = mkstemp(buffer.data());
  if (fd < 0) {
    m_error.format(L"Cannot write \"%s\": %hs.", m_target.c_str(), std::strerror(errno));
    return false;
  }
  // mkstemp creates the file private to the user; plot files are ordinary
  // files, or keep the mode of the file they replace.
  fchmod(fd, mode);
  m_file = fdopen(fd, "wb");
  if (!m_file) {
    ::close(fd);
    std::remove(buffer.c_str());
    m_error.format(L"Cannot write \"%s\".", m_target.c_str());
    return false;
  }
  // Set only once the stream exists; the fdopen failure above removes its file itself, and
  // discard() removes the one named here.
  m_tempPath = buffer;
  return true;
}

bool AtomicFile::write(const void* data, size_t size) {
  // After one failed write the rest are refused, so the first error message stays and commit()
  // cannot put a partial file in place.
  if (!m_file || m_failed) return false;
  if (size && std::fwrite(data, 1, size, m_file) != size) {
    m_failed = true;
    m_error.format(L"Writing \"%s\" failed: %hs.", m_target.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

bool AtomicFile::commit() {
  if (!m_file) return false;
  // Buffered data may fail only at the flush or the close, so both results count before the
  // rename. In the next step fclose stands before ok because the stream must be closed even after
  // a failure.
  bool ok = !m_failed && std::fflush(m_file) == 0;
  ok = (std::fclose(m_file) == 0) && ok;
  m_file = nullptr;
  if (ok && std::rename(m_tempPath.c_str(), m_targetPath.c_str()) != 0) {
    m_error.format(L"Cannot replace \"%s\": %hs.", m_target.c_str(), std::strerror(errno));
    ok = false;
  } else if (!ok && m_error.isEmpty()) {
    m_error.format(L"Writing \"%s\" failed.", m_target.c_str());
  }
  if (!ok) std::remove(m_tempPath.c_str());
  m_tempPath.clear();
  return ok;
}

// Leaves the target untouched. After commit() or an earlier discard() both members are cleared, so
// the destructor's call does nothing.
void AtomicFile::discard() {
  if (m_file) {
    std::fclose(m_file);
    m_file = nullptr;
  }
  if (!m_tempPath.empty()) {
    std::remove(m_tempPath.c_str());
    m_tempPath.clear();
  }
}

}  // namespace vx::vplt

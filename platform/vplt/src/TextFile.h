#pragma once
// Whole-file text reading and the temporary-then-rename file writing that the
// engine's files share.
#include <cstdio>
#include <string>

#include "sdk/OdString.h"

namespace vx::vplt {

// The file's bytes as text (UTF-8); false when it cannot be read.
bool readFileUtf8(const OdString& path, std::string& bytes);

// A file written under a temporary name in the target's folder and renamed
// over the target by commit(); destroyed without commit() it removes the
// temporary file, so a failed write leaves nothing behind.
class AtomicFile {
 public:
  explicit AtomicFile(const OdString& target);
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // False with error() when the temporary file cannot be created (a missing
  // or unwritable folder), for a target that names no file (empty, blanks, a
  // folder) and for a read-only file. A file replaced keeps its permissions.
  bool open();
  bool write(const void* data, size_t size);
  bool write(const std::string& text) { return write(text.data(), text.size()); }
  bool commit();
  void discard();
  const OdString& error() const { return m_error; }
  const OdString& target() const { return m_target; }
  std::FILE* stream() const { return m_file; }

 private:
  OdString m_target;
  std::string m_targetPath;
  std::string m_tempPath;
  std::FILE* m_file = nullptr;
  bool m_failed = false;
  OdString m_error;
};

// The folder part of a path (through its last separator), empty for none.
OdString folderOf(const OdString& path);
// The file name part of a path.
OdString fileNameOf(const OdString& path);

}  // namespace vx::vplt

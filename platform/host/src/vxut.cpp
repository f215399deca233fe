/*
 * Formats printf-style text, adds it to one transcript shared by the whole process and hands it to
 * an echo callback if one is set.
 */
#include "host/vxut.h"

#include <cstdarg>

#include "base/WideFormat.h"

namespace {

// A function-local static is built on first use, so printing during static initialisation works.
std::wstring& Transcript() {
  static std::wstring text;
  return text;
}

std::function<void(const std::wstring&)>& Echo() {
  static std::function<void(const std::wstring&)> echo;
  return echo;
}

}  // namespace

int vxutPrintf(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  const std::wstring text = vx::FormatWideV(format, args);
  va_end(args);
  Transcript() += text;
  // Runs after the append, so the callback already finds this text in TranscriptText.
  if (Echo()) Echo()(text);
  return static_cast<int>(text.size());
}

namespace vx::host {

const std::wstring& TranscriptText() { return Transcript(); }
void ClearTranscript() { Transcript().clear(); }
void SetTranscriptEcho(std::function<void(const std::wstring&)> echo) { Echo() = std::move(echo); }

}  // namespace vx::host

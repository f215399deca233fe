/*
 * Turns raw input lines into trimmed wide-character commands.
 */
#include "CommandInput.h"

#include <istream>

#include "base/Utf.h"

void SkipByteOrderMark(std::istream& in) {
  for (const int byte : {0xEF, 0xBB, 0xBF})
    if (in.peek() == byte) in.get();
    else return;
}

bool ReadCommandLine(std::istream& in, std::wstring& command) {
  std::string line;
  if (!std::getline(in, line)) return false;
  const std::wstring text = vx::Utf8ToWide(line);
  const size_t first = text.find_first_not_of(L" \t\r");
  // A blank line gives an empty command and still returns true, so false means only that no line
  // could be read.
  command = first == std::wstring::npos ? std::wstring() : text.substr(first, text.find_last_not_of(L" \t\r") - first + 1);
  return true;
}

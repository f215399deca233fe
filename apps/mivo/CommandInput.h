#pragma once
// The lines of mivo's input as commands: a script's byte-order mark read
// past, each line decoded from UTF-8 and trimmed.
#include <iosfwd>
#include <string>

// Editors write UTF-8 scripts with a byte-order mark; it is no part of the
// first command.
void SkipByteOrderMark(std::istream& in);
// The next line as a command, blanks and a CR trimmed; false at the end of
// the input.
bool ReadCommandLine(std::istream& in, std::wstring& command);

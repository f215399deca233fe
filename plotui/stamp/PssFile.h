#pragma once
// The binary .pss form as bytes, apart from the file.
#include <string>

class VxPlotStampMark;

namespace vx::stamp {

enum class PssForm { Binary, DamagedBinary, Text };

// Binary when the bytes after the version are the marker string, wide or
// narrow; a file that ends inside that header, or too short to hold the
// version and a string's first byte (four bytes or fewer), is a damaged
// binary file; any other file is the text form (so a short text file is
// never taken for a damaged binary one).
PssForm ClassifyPssBytes(const std::string& bytes);
// The record in the binary form, version 4099.
std::string EncodeBinaryForm(const VxPlotStampMark& mark);

}  // namespace vx::stamp

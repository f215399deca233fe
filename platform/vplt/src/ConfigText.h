#pragma once
// The line syntax the .pc3 and .pmp files share (described in PC3Format.cpp):
// a signature line, "key = value" settings, and papers of ten "|"-separated
// fields. Every refused line is kept as "line N: reason".
#include <string>
#include <vector>

#include "sdk/OdString.h"
#include "vplt/Papersize.h"

namespace vx::vplt {

constexpr const wchar_t* kPc3Signature = L"MIVO-PC3 1";
constexpr const wchar_t* kPmpSignature = L"MIVO-PMP 1";

// One setting of a file: its line number, key and value, blanks trimmed.
struct ConfigLine {
  int number;
  std::wstring key;
  std::wstring value;
};

class ConfigParser {
 public:
  std::vector<OdString> errors;

  void refuse(int line, const wchar_t* fmt, ...);
  // The settings of a file that starts with signature; false when the file
  // is not one (empty, binary, another signature or version).
  bool split(const std::string& bytes, const wchar_t* signature, std::vector<ConfigLine>& lines);
  // One paper line; false (with the reason) when refused.
  bool paper(const ConfigLine& line, bool custom, Papersize& out);
  // Adds a custom paper unless it is refused or its number is taken.
  void addCustom(const ConfigLine& line, std::vector<Papersize>& customs);
};

bool parseWholeNumber(const std::wstring& text, long long low, long long high, long long& out);
// A paper in the file's field order.
std::wstring paperFields(const Papersize& paper);
// Writes text as UTF-8 through a temporary file; false with error.
bool writeConfigText(const OdString& path, const std::wstring& text, OdString& error);

}  // namespace vx::vplt

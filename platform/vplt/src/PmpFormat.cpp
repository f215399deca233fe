// The .pmp companion of a configuration: its custom papers, in the line
// syntax of the .pc3 file (see PC3Format.cpp) under the signature
// "MIVO-PMP 1", with "driver" and "custom" lines.
#include "ConfigText.h"
#include "TextFile.h"
#include "base/WideFormat.h"
#include "vplt/PC3File.h"

// Reads and writes the custom papers of a configuration as text. An import is all or nothing:
// lines are gathered into a local list, and the object changes only when the parser has recorded
// no error. Both directions clear m_lastError first and leave the reason for a failed read, parse
// or write there.
bool PC3File::importPMP(const OdString& path) {
  std::string bytes;
  m_lastError = OdString();
  if (!vx::vplt::readFileUtf8(path, bytes)) {
    m_lastError = OdString(L"Cannot read \"") + path + L"\".";
    return false;
  }
  vx::vplt::ConfigParser parser;
  std::vector<vx::vplt::ConfigLine> lines;
  std::vector<Papersize> customs;
  if (parser.split(bytes, vx::vplt::kPmpSignature, lines)) {
    bool driverSeen = false;
    for (const auto& line : lines) {
      if (line.key == L"custom") {
        parser.addCustom(line, customs);
      } else if (line.key == L"driver" && !driverSeen) {
        // A second "driver" line fails this test and is refused below as repeated, while "custom"
        // may occur any number of times. The driver name is checked but not stored.
        driverSeen = true;
        if (!vxplFindDriver(line.value.c_str()))
          parser.refuse(line.number, L"unknown driver \"%s\"", line.value.c_str());
      } else {
        parser.refuse(line.number, L"unknown or repeated setting \"%s\"", line.key.c_str());
      }
    }
  }
  // The first error is the one reported, though the loop goes on through the remaining lines.
  if (!parser.errors.empty()) {
    m_lastError = parser.errors.front();
    return false;
  }
  // The imported list replaces the present papers, it does not add to them; a valid file without
  // "custom" lines leaves none.
  m_customPapers = customs;
  m_pmpFile = path;
  return true;
}

bool PC3File::exPortPMP(const OdString& path) {
  m_lastError = OdString();
  // An empty path fails without a message in m_lastError.
  if (path.isEmpty()) return false;
  std::wstring text = vx::vplt::kPmpSignature;
  text += L"\n";
  text += vx::FormatWide(L"driver = %s\n", m_driverInner.c_str());
  for (const auto& p : m_customPapers) text += L"custom = " + vx::vplt::paperFields(p) + L"\n";
  return vx::vplt::writeConfigText(path, text, m_lastError);
}

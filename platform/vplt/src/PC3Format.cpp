// The .pc3 and .pmp files: UTF-8 text, one setting a line.
//
//   MIVO-PC3 1                 first line: the signature and format version
//   # a comment                comments and blank lines are ignored
//   name = DWG To PDF          device (model) name, required
//   driver = PDF 1.0           a built-in driver name (PlotDrivers.h), required
//   driverstring = ...         the driver text shown to the user
//   description = ...
//   port = FILE:               FILE: a file port; AUTOSPOOL the spooler (an empty
//                              port in memory); anything else a named port
//   plottofile = 1             0 or 1
//   extension = pdf            plot file extension, without the dot
//   pmp = /path/name.pmp       the companion file, may be empty
//   dpi = 300                  rasters: 36 to 2400 dots per inch
//   colordepth = 24            8 (grey) or 24 (colour)
//   quality = 90               0 to 100
//   paper = FIELDS             one paper of the device, in list order
//   custom = FIELDS            one custom paper (number 4097 or more)
//   current = CANONICAL        the current paper, by canonical name
//
// A paper is ten fields separated by "|", blanks around each trimmed:
//   number | canonical name | local name | width | height | left | bottom |
//   right | top | units
// with lengths in whole tenths of a millimetre (pixels for px papers) and
// units "in", "mm" or "px". Without any paper line the driver's stock papers
// are used.
//
// A .pmp file starts with "MIVO-PMP 1" and holds "driver" and "custom" lines.
//
// Keys are lower case. Each setting but paper and custom appears at most once.
// A file with any refused line is refused as a whole; every refused line is
// reported as "line N: reason".
#include <algorithm>
#include <map>
#include <string>

#include "ConfigText.h"
#include "DriverPapers.h"
#include "TextFile.h"
#include "base/WideFormat.h"
#include "vplt/PC3File.h"

class PC3Reader {
 public:
  // Fills config from the text; false with every refused line in errors.
  static bool read(PC3File& config, const std::string& bytes, std::vector<OdString>& errors) {
    vx::vplt::ConfigParser parser;
    std::vector<vx::vplt::ConfigLine> lines;
    bool ok = parser.split(bytes, vx::vplt::kPc3Signature, lines);
    std::map<std::wstring, int> seen;
    std::vector<Papersize> papers, customs;
    int currentLine = 0;
    std::wstring current;
    if (ok) {
      for (const vx::vplt::ConfigLine& line : lines) {
        const std::wstring& v = line.value;
        bool repeatable = line.key == L"paper" || line.key == L"custom";
        if (!repeatable) {
          auto [it, added] = seen.emplace(line.key, line.number);
          if (!added) {
            parser.refuse(line.number, L"\"%s\" is set twice (first on line %d)", line.key.c_str(), it->second);
            continue;
          }
        }
        long long n = 0;
        if (line.key == L"name") {
          if (v.empty()) parser.refuse(line.number, L"the device name is empty");
          config.m_plotName = v.c_str();
        } else if (line.key == L"driver") {
          if (!vxplFindDriver(v.c_str()))
            parser.refuse(line.number, L"unknown driver \"%s\"", v.c_str());
          config.m_driverInner = v.c_str();
        } else if (line.key == L"driverstring") {
          config.m_driverString = v.c_str();
        } else if (line.key == L"description") {
          config.m_description = v.c_str();
        } else if (line.key == L"port") {
          config.m_port = (v == L"AUTOSPOOL" ? std::wstring() : v).c_str();
        } else if (line.key == L"plottofile") {
          if (v != L"0" && v != L"1")
            parser.refuse(line.number, L"plottofile must be 0 or 1, found \"%s\"", v.c_str());
          config.m_plotToFile = v == L"1";
        } else if (line.key == L"extension") {
          if (v.find_first_of(L"./\\") != std::wstring::npos)
            parser.refuse(line.number, L"the extension \"%s\" must be a bare name such as pdf", v.c_str());
          config.m_extension = v.c_str();
        } else if (line.key == L"pmp") {
          config.m_pmpFile = v.c_str();
        } else if (line.key == L"dpi") {
          if (!vx::vplt::parseWholeNumber(v, 36, 2400, n))
            parser.refuse(line.number, L"dpi must be a whole number from 36 to 2400, found \"%s\"", v.c_str());
          config.m_dpi = int32_t(n);
        } else if (line.key == L"colordepth") {
          if (!vx::vplt::parseWholeNumber(v, 8, 24, n) || (n != 8 && n != 24))
            parser.refuse(line.number, L"colordepth must be 8 or 24, found \"%s\"", v.c_str());
          config.m_colorDepth = int32_t(n);
        } else if (line.key == L"quality") {
          if (!vx::vplt::parseWholeNumber(v, 0, 100, n))
            parser.refuse(line.number, L"quality must be a whole number from 0 to 100, found \"%s\"", v.c_str());
          config.m_quality = int32_t(n);
        } else if (line.key == L"paper") {
          Papersize p;
          if (!parser.paper(line, false, p)) continue;
          if (std::any_of(papers.begin(), papers.end(),
                          [&](const Papersize& q) { return q.canonicalName == p.canonicalName; })) {
            parser.refuse(line.number, L"paper \"%s\" is listed twice", p.canonicalName.c_str());
            continue;
          }
          papers.push_back(p);
        } else if (line.key == L"custom") {
          parser.addCustom(line, customs);
        } else if (line.key == L"current") {
          current = v;
          currentLine = line.number;
        } else {
          parser.refuse(line.number, L"unknown setting \"%s\"", line.key.c_str());
        }
      }
      if (!seen.count(L"name")) parser.errors.push_back(L"line 0: no \"name\" line: the device has no name");
      if (!seen.count(L"driver")) parser.errors.push_back(L"line 0: no \"driver\" line: the device has no driver");
    }
    const VxPlDriverInfo* driver = vxplFindDriver(config.m_driverInner);
    if (parser.errors.empty() && driver) {
      if (papers.empty()) papers = vx::vplt::driverPapers(*driver);
      config.m_papers = papers;
      config.m_customPapers = customs;
      if (!current.empty()) {
        if (config.findPaper(current.c_str()) < 0)
          parser.refuse(currentLine, L"the current paper \"%s\" is not one of the papers", current.c_str());
        config.m_currentPaper = current.c_str();
      } else {
        config.m_currentPaper = config.m_papers.front().canonicalName;
      }
      if (config.m_extension.isEmpty()) config.m_extension = driver->extension;
      if (driver->raster && config.m_dpi == 0) config.m_dpi = vx::vplt::kDefaultRasterDpi;
    }
    errors = std::move(parser.errors);
    return errors.empty();
  }
};

class PC3Writer {
 public:
  static std::wstring text(const PC3File& c) {
    std::wstring out = vx::vplt::kPc3Signature;
    out += L"\n# Plotter configuration\n";
    auto put = [&](const wchar_t* key, const OdString& value) {
      out += vx::FormatWide(L"%s = %s\n", key, value.c_str());
    };
    put(L"name", c.m_plotName);
    put(L"driver", c.m_driverInner);
    put(L"driverstring", c.m_driverString);
    put(L"description", c.m_description);
    put(L"port", c.m_port.isEmpty() ? OdString(L"AUTOSPOOL") : c.m_port);
    put(L"plottofile", c.m_plotToFile ? L"1" : L"0");
    put(L"extension", c.m_extension);
    put(L"pmp", c.m_pmpFile);
    if (c.m_dpi > 0) out += vx::FormatWide(L"dpi = %d\n", c.m_dpi);
    out += vx::FormatWide(L"colordepth = %d\nquality = %d\n", c.m_colorDepth, c.m_quality);
    out += L"# number | canonical name | local name | width | height | left | bottom | right | top | units\n";
    for (const auto& p : c.m_papers) out += L"paper = " + vx::vplt::paperFields(p) + L"\n";
    for (const auto& p : c.m_customPapers) out += L"custom = " + vx::vplt::paperFields(p) + L"\n";
    if (!c.m_currentPaper.isEmpty() && c.findPaper(c.m_currentPaper) >= 0) put(L"current", c.m_currentPaper);
    return out;
  }
};

bool PC3File::initPC3(const OdString& path, bool isPc3File) {
  clear();
  if (!isPc3File) {
    m_loadErrors.push_back(OdString(L"no system printer named \"") + path + L"\" on this system");
    return false;
  }
  std::string bytes;
  if (!vx::vplt::readFileUtf8(path, bytes)) {
    m_loadErrors.push_back(OdString(L"cannot read \"") + path + L"\"");
    return false;
  }
  std::vector<OdString> errors;
  if (!PC3Reader::read(*this, bytes, errors)) {
    clear();
    m_loadErrors = std::move(errors);
    return false;
  }
  m_path = path;
  m_loaded = true;
  resetDevmode();
  return true;
}

bool PC3File::savePC3(const OdString& path) {
  m_lastError = OdString();
  if (!m_loaded) {
    m_lastError = L"The configuration holds nothing to save.";
    return false;
  }
  if (!vx::vplt::writeConfigText(path, PC3Writer::text(*this), m_lastError)) return false;
  m_path = path;
  return true;
}

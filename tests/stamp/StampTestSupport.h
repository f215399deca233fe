#pragma once
// Files and records for the plot stamp tests: a fresh platform, bytes in and
// out of files, and a record with every field away from its default.
#include <cstdint>
#include <filesystem>
#include <string>

#include "PlatformFixture.h"
#include "stamp/PlotStampMark.h"

namespace vx::test {

std::string FileBytes(const std::filesystem::path& file);
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);
CString WidePath(const std::filesystem::path& file);
// A DWORD as the file holds it (little-endian).
std::string Dword(uint32_t value);

// Every stored field set, user fields with Chinese names and values.
VxPlotStampMark FullRecord();
// The fields the binary form stores, compared one by one.
void ExpectSameStoredFields(const VxPlotStampMark& expected, const VxPlotStampMark& actual);
// Every field (stored or not) equal to a fresh record's, settingsPath apart.
void ExpectDefaults(const VxPlotStampMark& mark);

class StampTest : public PlatformFixture {
 protected:
  std::filesystem::path file(const std::string& name) const { return temp().path() / name; }
  // Reads `bytes` through a record whose settingsPath names a file holding them.
  bool ReadBytes(VxPlotStampMark& mark, const std::string& bytes, const std::string& name = "in.pss") {
    WriteFileBytes(file(name), bytes);
    mark.settingsPath = WidePath(file(name));
    return mark.ReadPssFile();
  }
};

}  // namespace vx::test

#pragma once
// Writes a database as ASCII DXF text in the order it was read; what did
// not change comes out byte for byte as it went in.
#include <string>

namespace vx::sdk {

struct DatabaseImpl;

std::string writeDxf(const DatabaseImpl& db);

}  // namespace vx::sdk

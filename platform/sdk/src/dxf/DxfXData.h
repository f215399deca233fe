#pragma once
// Value chains from DXF groups and back: extended data of objects and the
// values of header variables.
#include <cstdint>
#include <string_view>

#include "sdk/ResBuf.h"

namespace vx::sdk {

struct DatabaseImpl;

// The groups of [begin, end) as a chain; a point's X, Y and Z groups become
// one element.
OdResBufPtr groupsToChain(std::string_view text, std::uint32_t begin, std::uint32_t end, bool utf8);
// Where the object read at [begin, end) stops: at its next 0 group (the
// entities that follow a POLYLINE or INSERT are kept with it).
std::uint32_t ownEnd(std::string_view text, std::uint32_t begin, std::uint32_t end);
// The extended data (1001 onwards) of the object read at [begin, end).
OdResBufPtr readXData(const DatabaseImpl& db, std::uint32_t begin, std::uint32_t end);

// The part of chain that belongs to app (its 1001 group and values), or
// null.
OdResBufPtr xdataOfApp(const OdResBuf* chain, const OdString& app);
// Replaces, per application, the data in current with the data in update;
// an application in update with no values is removed.
OdResBufPtr mergeXData(const OdResBuf* current, const OdResBuf* update);

}  // namespace vx::sdk

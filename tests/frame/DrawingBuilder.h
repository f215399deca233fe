#pragma once
// Drawings made in memory for the commands under test: a new document of the
// host with lines in model space.
#include "sdk/Ge3d.h"

class OdDbDatabase;

namespace vx::test {

// A new current document; null on failure.
OdDbDatabase* NewCurrentDrawing();
// Appends a line to the drawing's model space.
void AddModelLine(OdDbDatabase* db, const OdGePoint3d& from, const OdGePoint3d& to);

}  // namespace vx::test

#pragma once
// Reads ASCII DXF (R2000 and later) into an empty database.
#include "db/FileText.h"

namespace vx::sdk {

struct DatabaseImpl;

// Takes the text over (objects refer to ranges of it). With requireDrawing
// the text must hold a complete drawing: header, tables with model space,
// blocks, entities and objects with the root dictionary. Throws OdError.
void readDxf(DatabaseImpl& db, FileText text, bool requireDrawing = true);

}  // namespace vx::sdk

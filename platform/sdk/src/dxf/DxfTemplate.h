#pragma once
// The DXF text of a new drawing, which createDatabase reads like a file.
#include <string>

namespace vx::sdk {

// Model space, one layout "Layout1", the standard tables and dictionaries,
// in imperial or metric units.
std::string newDrawingText(bool metric);
// A header alone: a drawing without objects.
std::string emptyDrawingText();

}  // namespace vx::sdk

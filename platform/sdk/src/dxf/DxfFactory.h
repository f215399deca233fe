#pragma once
// Makes the object for a DXF type name met in a given section.
#include <string_view>

#include "sdk/OdString.h"

class OdDbObject;

namespace vx::sdk {

// Each returns a new object with its one reference owned by the caller.
// typeName is the decoded type for the objects kept as they were read.
OdDbObject* newEntity(std::string_view type, const OdString& typeName);
OdDbObject* newObject(std::string_view type, const OdString& typeName);
OdDbObject* newTableRecord(std::string_view table, std::string_view type, const OdString& typeName);

}  // namespace vx::sdk

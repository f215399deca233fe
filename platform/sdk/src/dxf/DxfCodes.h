#pragma once
// What kind of value a DXF group code carries, after the group-code value
// type table of the DXF reference.
namespace vx::sdk {

enum class DxfKind { String, Double, Int16, Int32, Int64, Bool, Handle, Binary };

DxfKind dxfKind(int code);

// Codes whose value is the X of a point: the Y follows as code + 10 and the Z
// as code + 20.
bool isPointCode(int code);

}  // namespace vx::sdk

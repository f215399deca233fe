#pragma once
// How a modelled class maps onto DXF: its subclass markers (group 100), in
// file order, each with the group codes the class reads and regenerates.
// Groups of a subclass that are not listed are kept as read.
#include <span>
#include <string_view>

namespace vx::sdk {

struct DxfSubclass {
  std::string_view marker;
  std::span<const short> codes;
  // Codes of `codes` that are modelled only where they first stand in the
  // subclass; later groups of the same code mean something else and are
  // kept as read.
  std::span<const short> firstOnly = {};

  bool models(int code) const {
    for (short c : codes)
      if (c == code) return true;
    return false;
  }
  bool modelsFirstOnly(int code) const {
    for (short c : firstOnly)
      if (c == code) return true;
    return false;
  }
};

struct DxfClassInfo {
  std::string_view dxfName;  // empty: the object keeps the name it was read with
  std::span<const DxfSubclass> subclasses;
  int handleCode = 5;  // 105 for DIMSTYLE
};

inline constexpr short kEntityCodes[] = {67, 8, 6, 62, 420, 48, 370, 60, 390};
inline constexpr DxfSubclass kAcDbEntity{"AcDbEntity", kEntityCodes};
inline constexpr DxfSubclass kAcDbSymbolTableRecord{"AcDbSymbolTableRecord", {}};

// The subclass to dispatch a group to when an object was written without
// markers: the first that models the code, or -1.
inline int subclassForCode(const DxfClassInfo& info, int code) {
  for (size_t i = 0; i < info.subclasses.size(); ++i)
    if (info.subclasses[i].models(code)) return static_cast<int>(i);
  return -1;
}

// The index of marker at or after `from`, or -1.
inline int findSubclass(const DxfClassInfo& info, std::string_view marker, size_t from) {
  for (size_t i = from; i < info.subclasses.size(); ++i)
    if (info.subclasses[i].marker == marker) return static_cast<int>(i);
  return -1;
}

}  // namespace vx::sdk

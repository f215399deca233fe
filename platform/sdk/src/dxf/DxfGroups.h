#pragma once
// The groups of one entity's text, its followers (VERTEX, ATTRIB, SEQEND)
// included, for the kinds whose groups repeat (vertices, boundary paths,
// knots) and so are read all at once rather than group by group.
#include <cstdint>
#include <string_view>
#include <vector>

#include "dxf/DxfIn.h"
#include "dxf/DxfScanner.h"
#include "sdk/Ge3d.h"

class OdDbObject;

namespace vx::sdk {

class DxfGroups {
 public:
  DxfGroups(std::vector<DxfGroup> groups, DxfReadContext& context) : m_groups(std::move(groups)), m_in(context) {}

  size_t size() const { return m_groups.size(); }
  int code(size_t i) const { return m_groups[i].code; }
  std::string_view raw(size_t i) const { return m_groups[i].value; }
  bool isZero(size_t i, std::string_view type) const { return code(i) == 0 && raw(i) == type; }
  double real(size_t i) const { return at(i).real(); }
  double angle(size_t i) const { return at(i).angle(); }
  int integer(size_t i) const { return at(i).integer(); }
  OdString string(size_t i) const { return at(i).string(); }
  OdString name(size_t i) const { return at(i).name(); }
  // The index of the next 0 group after i, or size().
  size_t nextObject(size_t i) const;
  // Sets the x, y or z of point from a group whose code is base, base+10 or
  // base+20; false when the code is none of them.
  bool point(size_t i, int base, OdGePoint3d& point) const;
  // The group as the reader hands it to a class.
  DxfIn& in(size_t i) const { return at(i); }

 private:
  DxfIn& at(size_t i) const {
    m_in.set(m_groups[i].code, m_groups[i].value);
    return m_in;
  }
  std::vector<DxfGroup> m_groups;
  mutable DxfIn m_in;
};

// Hands the groups [begin, end) of one object to its class as the reader
// does: by subclass marker, or by code when the text has no markers; handles,
// owners, 102 groups and extended data are left out.
void dispatchGroups(OdDbObject* object, const DxfGroups& groups, size_t begin, size_t end);

}  // namespace vx::sdk

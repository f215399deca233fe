/*
 * Steps through a list of groups already scanned, and hands those of one object to its class one
 * at a time.
 */
#include "dxf/DxfGroups.h"

#include "db/DbAccess.h"

namespace vx::sdk {

// The search starts after i, so a 0 group at i itself is not returned.
size_t DxfGroups::nextObject(size_t i) const {
  for (++i; i < m_groups.size(); ++i)
    if (m_groups[i].code == 0) return i;
  return m_groups.size();
}

bool DxfGroups::point(size_t i, int base, OdGePoint3d& p) const {
  int c = code(i);
  if (c == base) p.x = real(i);
  else if (c == base + 10) p.y = real(i);
  else if (c == base + 20) p.z = real(i);
  else return false;
  return true;
}

void dispatchGroups(OdDbObject* object, const DxfGroups& groups, size_t begin, size_t end) {
  const DxfClassInfo& info = DbAccess::dxfClass(object);
  int subclass = -1;
  size_t nextSubclass = 0;
  bool markers = false, in102 = false;
  for (size_t i = begin; i < end; ++i) {
    int code = groups.code(i);
    if (code == 0) continue;
    // Extended data runs to the end of the object, so nothing modelled can follow.
    if (code == 1001) break;
    if (code == 102) {
      in102 = !groups.raw(i).empty() && groups.raw(i)[0] == '{';
      continue;
    }
    if (in102 || code == 5 || code == 330) continue;
    if (code == 100) {
      markers = true;
      subclass = findSubclass(info, groups.raw(i), nextSubclass);
      if (subclass >= 0) nextSubclass = static_cast<size_t>(subclass) + 1;
      continue;
    }
    // Once a marker has been met, groups under an unknown one (-1) are dropped, not looked up by
    // code.
    int k = markers ? subclass : subclassForCode(info, code);
    if (k < 0) continue;
    DbAccess::dxfIn(object, k, groups.in(i));
  }
}

}  // namespace vx::sdk

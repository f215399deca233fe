/*
 * Turns ranges of DXF text into linked value chains and works on extended data, where a 1001 group
 * names an application and the values up to the next 1001 belong to it. Reading clips the range to
 * the object's own groups, then chains everything from the first 1001. Extracting and merging work
 * on copies, so the chains passed in keep their links.
 */
#include "dxf/DxfXData.h"

#include <vector>

#include "db/DatabaseImpl.h"
#include "dxf/DxfCodes.h"
#include "dxf/DxfScanner.h"
#include "dxf/DxfText.h"
#include "dxf/DxfValue.h"

namespace vx::sdk {

namespace {

// Makes one element from groups[i] and moves i past any Y and Z it takes, so the caller's loop
// resumes after the point. g stays bound to the X group meanwhile.
OdResBufPtr toResBuf(const std::vector<DxfGroup>& groups, size_t& i, bool utf8) {
  const DxfGroup& g = groups[i];
  OdResBufPtr rb = OdResBuf::newRb(g.code);
  double real = 0;
  long long integer = 0;
  std::uint64_t handle = 0;
  switch (dxfKind(g.code)) {
    case DxfKind::String:
      rb->setString(decodeDxfString(g.value, utf8));
      break;
    case DxfKind::Binary:
      // The value is kept as text; the std::string supplies the terminator that a string_view
      // lacks.
      rb->setString(OdString(std::string(g.value).c_str()));
      break;
    case DxfKind::Handle:
      parseHandle(g.value, handle);
      rb->setHandle(handle);
      break;
    case DxfKind::Double:
      parseDouble(g.value, real);
      if (isPointCode(g.code)) {
        OdGePoint3d p(real, 0, 0);
        // With X under code 10, Y comes from a 20 right after it and Z from a following 30; a
        // missing one leaves its coordinate 0.
        if (i + 1 < groups.size() && groups[i + 1].code == g.code + 10) parseDouble(groups[++i].value, p.y);
        if (i + 1 < groups.size() && groups[i + 1].code == g.code + 20) parseDouble(groups[++i].value, p.z);
        rb->setPoint3d(p);
      } else {
        rb->setDouble(real);
      }
      break;
    default:
      parseInt(g.value, integer);
      rb->setInt64(integer);
      break;
  }
  return rb;
}

}  // namespace

OdResBufPtr groupsToChain(std::string_view text, std::uint32_t begin, std::uint32_t end, bool utf8) {
  std::vector<DxfGroup> groups;
  DxfScanner scanner(text, begin, end);
  DxfGroup g;
  while (scanner.next(g)) groups.push_back(g);
  OdResBufPtr head;
  // Only points into the chain, to append without walking it; head keeps the elements alive.
  OdResBuf* tail = nullptr;
  for (size_t i = 0; i < groups.size(); ++i) {
    OdResBufPtr rb = toResBuf(groups, i, utf8);
    if (tail) tail = tail->setNext(rb);
    else tail = (head = rb).get();
  }
  return head;
}

std::uint32_t ownEnd(std::string_view text, std::uint32_t begin, std::uint32_t end) {
  DxfScanner scanner(text, begin, end);
  DxfGroup g;
  // The object's own opening group is a 0 group as well, so the search starts after it.
  if (!scanner.next(g)) return end;
  while (scanner.next(g))
    if (g.code == 0) return g.begin;
  return end;
}

OdResBufPtr readXData(const DatabaseImpl& db, std::uint32_t begin, std::uint32_t end) {
  // Without the clip, a polyline with no data of its own would return that of a vertex kept after
  // it.
  end = ownEnd(db.text, begin, end);
  DxfScanner scanner(db.text, begin, end);
  DxfGroup g;
  while (scanner.next(g))
    if (g.code == 1001) return groupsToChain(db.text, g.begin, end, db.utf8);
  return OdResBufPtr();
}

OdResBufPtr xdataOfApp(const OdResBuf* chain, const OdString& app) {
  const OdResBuf* start = nullptr;
  for (const OdResBuf* rb = chain; rb; rb = rb->next().get()) {
    if (rb->restype() == 1001 && rb->getString().iCompare(app) == 0) {
      start = rb;
      break;
    }
  }
  if (!start) return OdResBufPtr();
  OdResBufPtr copy = OdResBuf::copyChain(start);
  for (OdResBuf* rb = copy.get(); rb; rb = rb->next().get()) {
    OdResBufPtr next = rb->next();
    if (next && next->restype() == 1001) {
      rb->setNext(nullptr);
      break;
    }
  }
  return copy;
}

OdResBufPtr mergeXData(const OdResBuf* current, const OdResBuf* update) {
  // Split both into applications, in order.
  struct App {
    OdString name;
    OdResBufPtr data;
  };
  auto split = [](const OdResBuf* chain) {
    std::vector<App> apps;
    // Each search starts at the 1001 element itself and matches at once, so data is not null.
    for (const OdResBuf* rb = chain; rb; rb = rb->next().get())
      if (rb->restype() == 1001) apps.push_back({rb->getString(), xdataOfApp(rb, rb->getString())});
    return apps;
  };
  std::vector<App> result = split(current);
  for (App& app : split(update)) {
    // A lone 1001 element asks for removal. With A and B in current, an update of empty B and
    // filled C leaves A, C: kept applications hold their places and new ones go to the end.
    bool empty = !app.data->next();
    size_t i = 0;
    while (i < result.size() && result[i].name.iCompare(app.name) != 0) ++i;
    if (i < result.size()) {
      if (empty) result.erase(result.begin() + static_cast<std::ptrdiff_t>(i));
      else result[i].data = app.data;
    } else if (!empty) {
      result.push_back(app);
    }
  }
  OdResBufPtr head;
  OdResBuf* tail = nullptr;
  for (App& app : result) {
    if (tail) tail->setNext(app.data);
    else head = app.data;
    tail = app.data->last();
  }
  return head;
}

}  // namespace vx::sdk

// Header variables of OdDbDatabase.
#include <cmath>

#include "db/DbAccess.h"
#include "dxf/DxfScanner.h"
#include "dxf/DxfXData.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbExtents.h"
#include "sdk/DbLayout.h"

namespace {

// ezdxf and other writers leave EXTMIN right of EXTMAX (1e20 and -1e20) for
// "no extents"; a drawing may lack them altogether.
bool validExtents(const OdResBuf* min, const OdResBuf* max) {
  if (!min || !max) return false;
  OdGePoint3d a = min->getPoint3d(), b = max->getPoint3d();
  return a.x <= b.x && a.y <= b.y && std::fabs(a.x) < 1e19 && std::fabs(b.x) < 1e19;
}


// Points of these variables take two groups (no Z) when the drawing lacks them.
bool knownTwoD(const std::string& key) {
  return key == "LIMMIN" || key == "LIMMAX" || key == "PLIMMIN" || key == "PLIMMAX" || key == "SNAPBASE" ||
         key == "SNAPUNIT" || key == "GRIDUNIT" || key == "VIEWCTR";
}

}  // namespace

OdResBufPtr OdDbDatabase::getSysVar(const OdString& name) const {
  std::string key = vx::sdk::headerKey(name.view());
  if (key == "CTAB") {
    auto* layout = vx::sdk::objectAs<OdDbLayout>(currentLayoutId());
    return layout ? OdResBuf::newRb(1, layout->getLayoutName()) : OdResBufPtr();
  }
  if (key == "EXTMIN" || key == "EXTMAX" || key == "PEXTMIN" || key == "PEXTMAX") return extentsVar(key);
  return headerVar(key);
}

// Without valid extents in the header, the extents of model space (or of
// the paper space block) as its entities give them.
OdResBufPtr OdDbDatabase::extentsVar(const std::string& key) const {
  bool paper = key[0] == 'P';
  OdResBufPtr min = headerVar(paper ? "PEXTMIN" : "EXTMIN"), max = headerVar(paper ? "PEXTMAX" : "EXTMAX");
  OdResBufPtr own = key.find("MIN") != std::string::npos ? min : max;
  if (validExtents(min.get(), max.get())) return own;
  OdGePoint2d lowerLeft, upperRight;
  if (!vx::sdk::blockExtents(paper ? getPaperSpaceId() : getModelSpaceId(), lowerLeft, upperRight)) return own;
  const OdGePoint2d& p = key.find("MIN") != std::string::npos ? lowerLeft : upperRight;
  return OdResBuf::newRb(10, OdGePoint3d(p.x, p.y, 0));
}

OdResBufPtr OdDbDatabase::headerVar(const std::string& key) const {
  const vx::sdk::HeaderVar* var = m_impl->findVar(key);
  if (!var) return OdResBufPtr();
  if (var->value) return OdResBuf::copyChain(var->value.get());
  vx::sdk::DxfScanner scanner(m_impl->text, var->begin, var->end);
  vx::sdk::DxfGroup nameGroup;
  if (!scanner.next(nameGroup)) return OdResBufPtr();
  return vx::sdk::groupsToChain(m_impl->text, nameGroup.end, var->end, m_impl->utf8);
}

void OdDbDatabase::setSysVar(const OdString& name, const OdResBuf* value) {
  if (!value) throw OdError(eInvalidInput, L"no value for " + name);
  std::string key = vx::sdk::headerKey(name.view());
  if (key == "CTAB") return setCurrentLayout(value->getString());
  if (key == "TILEMODE") {
    if (value->getInt16() != 0) return setTilemode(true);
    OdDbObjectId paper = getPaperSpaceId();
    auto* block = vx::sdk::objectAs<OdDbBlockTableRecord>(paper);
    if (!block || block->getLayoutId().isNull()) throw OdError(eNotApplicable, L"the drawing has no layout");
    return setCurrentLayout(block->getLayoutId());
  }
  OdResBufPtr current = headerVar(key);
  // The value it has already: nothing changes.
  if (vx::sdk::sameChain(current.get(), value)) return;
  vx::sdk::HeaderVar* var = m_impl->findVar(key);
  if (!var) {
    m_impl->header.emplace_back().name = key;
    var = &m_impl->header.back();
    var->twoD = knownTwoD(key);
  }
  if (!var->baselineKept) {
    var->baseline = current;
    var->baselineKept = true;
  }
  var->value = OdResBuf::copyChain(value);
  var->changed = true;
  // Counted by its baseline, not as a change of the objects.
  vx::sdk::DatabaseImpl::ViewChange counted(*m_impl);
  m_impl->changed();
}

namespace vx::sdk {

bool sameChain(const OdResBuf* a, const OdResBuf* b) {
  for (; a && b; a = a->next().get(), b = b->next().get())
    if (!a->isEqualTo(b)) return false;
  return !a && !b;
}

bool DatabaseImpl::headerChanged() const {
  for (const HeaderVar& var : header)
    if (var.baselineKept && !sameChain(var.baseline.get(), var.value.get())) return true;
  return false;
}

void DatabaseImpl::keepBaselines() {
  for (HeaderVar& var : header) {
    var.baselineKept = false;
    var.baseline.release();
  }
}

}  // namespace vx::sdk

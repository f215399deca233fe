#include "sdk/DbBlockWalk.h"

#include <algorithm>
#include <cmath>

#include "sdk/DbBlockTableRecord.h"
#include "shape/Curves.h"

namespace vx::sdk {

namespace {

// Deeper nesting than this is taken for a reference loop.
constexpr size_t kMaxDepth = 64;
// The instances of one arrayed reference are bounded to this many.
constexpr long kMaxInstances = 10000;

OdGeMatrix2d affine(double a, double b, double c, double d, double tx, double ty) {
  OdGeMatrix2d m;
  m.entry[0][0] = a, m.entry[0][1] = c, m.entry[0][2] = tx;
  m.entry[1][0] = b, m.entry[1][1] = d, m.entry[1][2] = ty;
  return m;
}

}  // namespace

OdGeMatrix2d BlockWalker::referenceTransform(const OdDbBlockReference& ref, const OdGePoint3d& origin, int column,
                                             int row) {
  PlanePlan plane(ref.normal());
  OdGeMatrix2d toPlan = affine(plane.ax.x, plane.ax.y, plane.ay.x, plane.ay.y, 0, 0);
  OdGePoint3d p = ref.position();
  OdGePoint2d at = plane.map(p);
  OdGeVector3d s = ref.scaleFactors();
  double c = std::cos(ref.rotation()), sn = std::sin(ref.rotation());
  double ox = column * ref.columnSpacing(), oy = row * ref.rowSpacing();
  // In the reference's plane: scale about the block's origin, move by the
  // instance's offset, turn, then put at the position.
  OdGeMatrix2d own = affine(c, sn, -sn, c, 0, 0) * affine(1, 0, 0, 1, ox, oy) * affine(s.x, 0, 0, s.y, 0, 0) *
                     affine(1, 0, 0, 1, -origin.x, -origin.y);
  return affine(1, 0, 0, 1, at.x, at.y) * toPlan * own;
}

void BlockWalker::walk(const OdDbObjectId& blockId, const OdGeMatrix2d& xf) {
  OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(blockId.openObject().get());
  if (block.isNull()) return;
  m_stack.push_back(blockId);
  for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) {
    OdSmartPtr<OdDbEntity> entity = it->entity();
    if (entity.isNull() || !wants(*entity)) continue;
    if (const auto* ref = dynamic_cast<const OdDbBlockReference*>(entity.get())) {
      reference(*ref, xf);
      continue;
    }
    // Inside a block, an attribute definition is the template of the
    // references' attributes; constant ones are drawn with the block.
    if (const auto* def = dynamic_cast<const OdDbAttributeDefinition*>(entity.get()))
      if (m_stack.size() > 1 && !def->isConstant()) continue;
    leaf(*entity, xf);
  }
  m_stack.pop_back();
}

void BlockWalker::reference(const OdDbBlockReference& ref, const OdGeMatrix2d& xf) {
  OdDbObjectId blockId = ref.blockTableRecord();
  if (blockId.isNull()) {
    skipped(ref, Skip::kMissingBlock);
  } else if (m_stack.size() >= kMaxDepth || std::find(m_stack.begin(), m_stack.end(), blockId) != m_stack.end()) {
    skipped(ref, Skip::kRecursive);
  } else {
    OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(blockId.openObject().get());
    long columns = std::clamp(ref.columnCount(), 1, int(kMaxInstances));
    long rows = std::clamp(ref.rowCount(), 1, int(kMaxInstances / columns));
    beginReference(ref);
    for (long r = 0; r < rows; ++r)
      for (long c = 0; c < columns; ++c)
        walk(blockId, xf * referenceTransform(ref, block->origin(), int(c), int(r)));
    endReference(ref);
  }
  // Attributes stand where they were placed, outside the block's transform.
  for (const OdDbAttributePtr& attribute : ref.attributes())
    if (wants(*attribute)) leaf(*attribute, xf);
}

}  // namespace vx::sdk

#pragma once
// Walks a block's entities into the blocks they reference (INSERT and
// DIMENSION), handing each drawable entity over with the transformation
// from its block into the walk's coordinates. A block that references
// itself, however deep, is drawn once and reported; a reference to a
// missing block is reported; repetition counts are bounded.
#include <vector>

#include "sdk/DbBlockReference.h"
#include "sdk/GeMatrix2d.h"

namespace vx::sdk {

class BlockWalker {
 public:
  virtual ~BlockWalker() = default;
  // Walks block through xf (its coordinates into the walk's).
  void walk(const OdDbObjectId& block, const OdGeMatrix2d& xf);
  // How a reference places its block's instance (column, row) in the
  // coordinates its own entity lies in.
  static OdGeMatrix2d referenceTransform(const OdDbBlockReference& ref, const OdGePoint3d& blockOrigin, int column,
                                         int row);

 protected:
  // Whether to draw the entity, and for a reference its block and attributes.
  virtual bool wants(const OdDbEntity& entity) { return entity.visibility(); }
  virtual void beginReference(const OdDbBlockReference&) {}
  virtual void endReference(const OdDbBlockReference&) {}
  virtual void leaf(const OdDbEntity& entity, const OdGeMatrix2d& xf) = 0;
  enum class Skip { kRecursive, kMissingBlock };
  virtual void skipped(const OdDbBlockReference&, Skip) {}
  int depth() const { return static_cast<int>(m_stack.size()); }

 private:
  void reference(const OdDbBlockReference& ref, const OdGeMatrix2d& xf);
  std::vector<OdDbObjectId> m_stack;
};

}  // namespace vx::sdk

// Record and id to layout.
#include "LayoutLookup.h"

#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbLayout.h"

namespace vx::vplt {

// out is already filled when the block id is tested at the end, so its contents count only when
// the result is true.
bool resolveLayout(const OdDbObjectId& layoutId, ResolvedLayout& out) {
  if (layoutId.isNull() || !layoutId.database()) return false;
  OdSmartPtr<OdDbLayout> layout = OdDbLayout::cast(layoutId.openObject().get());
  if (layout.isNull()) return false;
  out.db = layoutId.database();
  out.layoutId = layoutId;
  out.blockId = layout->getBlockTableRecordId();
  out.modelSpace = out.blockId == out.db->getModelSpaceId();
  return !out.blockId.isNull();
}

bool resolveRecordLayout(const PlotLayout& record, const PlotLayoutEx* ex, OdDbDatabase* db, ResolvedLayout& out) {
  // An id in ex decides alone: db may be null then, and out.db is the id's own database.
  if (ex && !ex->layoutId.isNull()) return resolveLayout(ex->layoutId, out);
  if (!db) return false;
  OdDbObjectId id;
  bool model = record.plotmodelType || (ex && ex->layoutName.iCompare(L"Model") == 0);
  if (model) {
    // Model space is reached through its block, so the layout's name plays no part.
    OdSmartPtr<OdDbBlockTableRecord> block = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject().get());
    if (block.isNull()) return false;
    id = block->getLayoutId();
  } else if (ex && !ex->layoutName.isEmpty()) {
    id = db->findLayoutNamed(ex->layoutName);
  } else {
    id = db->currentLayoutId();
  }
  // Lookups above may end in a null id; resolveLayout turns that into false.
  return resolveLayout(id, out);
}

}  // namespace vx::vplt

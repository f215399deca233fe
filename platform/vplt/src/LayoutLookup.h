#pragma once
// Finding the layout a record plots, and its block.
#include "frame/PlotLayout.h"
#include "sdk/DbDatabase.h"

namespace vx::vplt {

struct ResolvedLayout {
  OdDbDatabase* db = nullptr;
  OdDbObjectId layoutId;
  OdDbObjectId blockId;  // model space or the layout's paper-space block
  bool modelSpace = false;
};

// The layout of an id; false when it is null or not a layout.
bool resolveLayout(const OdDbObjectId& layoutId, ResolvedLayout& out);

// The layout a record plots: ex's layoutId when set; otherwise in db, model
// space when the record is a model-space one or ex names "Model", the layout
// ex names, else db's current layout.
bool resolveRecordLayout(const PlotLayout& record, const PlotLayoutEx* ex, OdDbDatabase* db, ResolvedLayout& out);

}  // namespace vx::vplt

namespace vx::vplt {

// The plot window of a record (PlotUtility::GetPlotWindows with the drawing
// given).
bool recordPlotWindow(const PlotLayout& record, const PlotLayoutEx* ex, OdDbDatabase* db, OdGePoint2d& lowerLeft,
                      OdGePoint2d& upperRight);

}  // namespace vx::vplt

#pragma once
// What a page setup names in its own drawing, carried into the drawing that
// imports it: the visual style or render preset of its shaded plot and the
// named view it plots.
#include "sdk/DbObjectId.h"
#include "sdk/OdResult.h"
#include "sdk/OdString.h"

class OdDbDatabase;

namespace vx::host::detail {

// `id` (an object of `source`) becomes the target's visual style or render
// preset of the same name, which is added when the target lacks it. A null
// id stays null; an id of neither kind becomes null (eNotThatKindOfClass).
OdResult ImportShadePlotObject(OdDbObjectId& id, OdDbDatabase* source, OdDbDatabase* target);
// The source's view of that name is added to the target when the target has
// none of that name. eOk when the target has the view afterwards (or no view
// is named); eKeyNotFound when the source lacks it too.
OdResult ImportPlotView(const OdString& viewName, OdDbDatabase* source, OdDbDatabase* target);

}  // namespace vx::host::detail

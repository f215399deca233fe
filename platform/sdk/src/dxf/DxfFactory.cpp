#include "dxf/DxfFactory.h"

#include "db/DbAccess.h"
#include "db/GenericObjects.h"
#include "sdk/DbArc.h"
#include "sdk/DbCircle.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbLayerTableRecord.h"
#include "sdk/DbLayout.h"
#include "sdk/DbLine.h"
#include "sdk/DbMentalRayRenderSettings.h"
#include "sdk/DbPolyline.h"
#include "sdk/DbText.h"
#include "sdk/DbViewTableRecord.h"
#include "sdk/DbViewportTableRecord.h"
#include "sdk/DbVisualStyle.h"
#include "sdk/DbViewport.h"

namespace vx::sdk {

OdDbObject* newEntity(std::string_view type, const OdString& typeName) {
  if (type == "LINE") return new OdDbLine;
  if (type == "LWPOLYLINE") return new OdDbPolyline;
  if (type == "CIRCLE") return new OdDbCircle;
  if (type == "ARC") return new OdDbArc;
  if (type == "TEXT") return new OdDbText;
  if (type == "VIEWPORT") return new OdDbViewport;
  return new GenericEntity(typeName);
}

OdDbObject* newObject(std::string_view type, const OdString& typeName) {
  if (type == "DICTIONARY") return new OdDbDictionary;
  if (type == "ACDBDICTIONARYWDFLT") {
    auto* dictionary = new OdDbDictionary;
    DbAccess::setWithDefault(dictionary);
    return dictionary;
  }
  if (type == "LAYOUT") return new OdDbLayout;
  if (type == "PLOTSETTINGS") return new OdDbPlotSettings;
  if (type == "VISUALSTYLE") return new OdDbVisualStyle;
  if (type == "MENTALRAYRENDERSETTINGS") return new OdDbMentalRayRenderSettings;
  return new GenericObject(typeName);
}

OdDbObject* newTableRecord(std::string_view table, std::string_view type, const OdString& typeName) {
  if (type == "BLOCK_RECORD") return new OdDbBlockTableRecord;
  if (type == "LAYER") return new OdDbLayerTableRecord;
  if (type == "VIEW") return new OdDbViewTableRecord;
  if (type == "APPID") return new OdDbRegAppTableRecord;
  if (type == "VPORT") return new OdDbViewportTableRecord;
  return new GenericTableRecord(typeName, GenericTableRecord::infoFor(table));
}

}  // namespace vx::sdk

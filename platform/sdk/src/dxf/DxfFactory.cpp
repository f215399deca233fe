/*
 * Picks the class of a new object from its DXF type name by comparing the name with each known one
 * in turn. The reader calls one of the three functions for each object it meets, by the kind of
 * section it is in, and then fills the object from the groups that follow. A type with no class of
 * its own gets a generic object that carries the decoded type name, so no function here returns
 * null.
 */
#include "dxf/DxfFactory.h"

#include "db/DbAccess.h"
#include "db/GenericObjects.h"
#include "sdk/Db2dPolyline.h"
#include "sdk/DbArc.h"
#include "sdk/DbBlockReference.h"
#include "sdk/DbCircle.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbEllipse.h"
#include "sdk/DbHatch.h"
#include "sdk/DbLayerTableRecord.h"
#include "sdk/DbLayout.h"
#include "sdk/DbLeader.h"
#include "sdk/DbLine.h"
#include "sdk/DbLinetypeTableRecord.h"
#include "sdk/DbMentalRayRenderSettings.h"
#include "sdk/DbMText.h"
#include "sdk/DbPoint.h"
#include "sdk/DbPolyline.h"
#include "sdk/DbRasterImage.h"
#include "sdk/DbSolid.h"
#include "sdk/DbSpline.h"
#include "sdk/DbText.h"
#include "sdk/DbTextStyleTableRecord.h"
#include "sdk/DbViewTableRecord.h"
#include "sdk/DbViewportTableRecord.h"
#include "sdk/DbVisualStyle.h"
#include "sdk/DbViewport.h"
#include "sdk/DbXline.h"

namespace vx::sdk {

// The choice rests on the 0 group's value alone, before any other group of the entity is read. The
// match is exact and case-sensitive: "LINE" gives an OdDbLine, "Line" a GenericEntity.
OdDbObject* newEntity(std::string_view type, const OdString& typeName) {
  if (type == "LINE") return new OdDbLine;
  if (type == "LWPOLYLINE") return new OdDbPolyline;
  if (type == "CIRCLE") return new OdDbCircle;
  if (type == "ARC") return new OdDbArc;
  if (type == "TEXT") return new OdDbText;
  if (type == "VIEWPORT") return new OdDbViewport;
  if (type == "INSERT") return new OdDbBlockReference;
  if (type == "DIMENSION") return new OdDbDimension;
  if (type == "ATTDEF") return new OdDbAttributeDefinition;
  if (type == "MTEXT") return new OdDbMText;
  if (type == "HATCH") return new OdDbHatch;
  if (type == "ELLIPSE") return new OdDbEllipse;
  if (type == "SPLINE") return new OdDbSpline;
  if (type == "SOLID") return new OdDbSolid;
  if (type == "TRACE") return new OdDbTrace;
  if (type == "3DFACE") return new OdDbFace;
  if (type == "POINT") return new OdDbPoint;
  if (type == "POLYLINE") return new OdDb2dPolyline;
  if (type == "LEADER") return new OdDbLeader;
  if (type == "XLINE") return new OdDbXline;
  if (type == "RAY") return new OdDbRay;
  if (type == "IMAGE") return new OdDbRasterImage;
  if (type == "WIPEOUT") return new OdDbWipeout;
  return new GenericEntity(typeName);
}

OdDbObject* newObject(std::string_view type, const OdString& typeName) {
  if (type == "DICTIONARY") return new OdDbDictionary;
  // Shares the class of DICTIONARY; the mark set here, before any group is read, is what tells the
  // two apart.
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

// The record's own type picks the class, not the table it stands in. The table name counts only
// for a record without a class, where it selects the class information the generic record is read
// by.
OdDbObject* newTableRecord(std::string_view table, std::string_view type, const OdString& typeName) {
  if (type == "BLOCK_RECORD") return new OdDbBlockTableRecord;
  if (type == "LAYER") return new OdDbLayerTableRecord;
  if (type == "VIEW") return new OdDbViewTableRecord;
  if (type == "APPID") return new OdDbRegAppTableRecord;
  if (type == "VPORT") return new OdDbViewportTableRecord;
  if (type == "LTYPE") return new OdDbLinetypeTableRecord;
  if (type == "STYLE") return new OdDbTextStyleTableRecord;
  return new GenericTableRecord(typeName, GenericTableRecord::infoFor(table));
}

}  // namespace vx::sdk

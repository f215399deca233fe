/*
 * Makes drawings through the host's document manager and fills them with SDK entities, reporting a
 * missing document or database as a gtest failure of the running test.
 */
#include "DrawingBuilder.h"

#include <gtest/gtest.h>

#include "host/documents.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbLine.h"

namespace vx::test {

OdDbDatabase* NewCurrentDrawing() {
  VxDocument* document = vxDocManagerPtr()->newDocument();
  EXPECT_NE(document, nullptr);
  return document ? document->database() : nullptr;
}

void AddModelLine(OdDbDatabase* db, const OdGePoint3d& from, const OdGePoint3d& to) {
  // A null drawing leaves only this function; the calling test goes on.
  ASSERT_NE(db, nullptr);
  OdSmartPtr<OdDbBlockTableRecord> space = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  OdSmartPtr<OdDbLine> line = OdDbLine::createObject();
  line->setStartPoint(from);
  line->setEndPoint(to);
  space->appendOdDbEntity(line.get());
}

}  // namespace vx::test

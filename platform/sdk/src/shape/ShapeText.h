#pragma once
// The text lines of TEXT, ATTRIB, ATTDEF and MTEXT.
#include "sdk/DbEntityShape.h"
#include "sdk/DbMText.h"
#include "sdk/DbText.h"

namespace vx::sdk {

void textShape(const OdDbText& text, const OdString& string, const TextMetrics& metrics, EntityShape& shape);
void mtextShape(const OdDbMText& mtext, const TextMetrics& metrics, EntityShape& shape);

// The words of MTEXT contents without their formatting codes, paragraphs
// one a line.
OdString mtextPlainText(const OdString& contents);

}  // namespace vx::sdk

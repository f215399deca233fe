/*
 * Records drawing calls as a list that can be examined later. The trait setters change m_state
 * first and then log a call, and each logged call carries a copy of the full state at that moment,
 * so a polygon keeps the color, fill and linetype in force when it was drawn.
 */
#include "sdk/GiDraw.h"

namespace vx::sdk {

void GiRecorder::record(GiCall::Kind kind) {
  GiCall call;
  call.kind = kind;
  call.traits = m_state;
  m_calls.push_back(std::move(call));
}

void GiRecorder::setColor(std::uint16_t colorIndex) {
  m_state.color.setColorIndex(static_cast<std::int16_t>(colorIndex));
  record(GiCall::kSetColor);
}

void GiRecorder::setTrueColor(const OdCmColor& color) {
  m_state.color = color;
  record(GiCall::kSetTrueColor);
}

void GiRecorder::setFillType(OdGiFillType fillType) {
  m_state.fillType = fillType;
  record(GiCall::kSetFillType);
}

void GiRecorder::setLineType(const OdDbObjectId& linetypeId) {
  m_state.linetypeId = linetypeId;
  record(GiCall::kSetLineType);
}

void GiRecorder::setTransparency(const OdCmTransparency& transparency) {
  m_state.transparency = transparency;
  record(GiCall::kSetTransparency);
}

bool GiRecorder::polygon(std::int32_t numVertices, const OdGePoint3d* vertexList) {
  // Bad input is refused before anything is logged; a count of 0 is accepted even with a null
  // list.
  if (numVertices < 0 || (numVertices > 0 && !vertexList)) return false;
  record(GiCall::kPolygon);
  // record() has just appended the call, so back() is this polygon.
  m_calls.back().points.assign(vertexList, vertexList + numVertices);
  return true;
}

std::vector<GiCall> GiRecorder::polygons() const {
  std::vector<GiCall> out;
  for (const GiCall& call : m_calls)
    if (call.kind == GiCall::kPolygon) out.push_back(call);
  return out;
}

}  // namespace vx::sdk

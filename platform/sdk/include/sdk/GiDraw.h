#pragma once
// The drawing interfaces an entity draws itself through. worldDraw gives what
// looks the same in every viewport; an entity that returns false from
// subWorldDraw is then asked once per viewport with a viewport draw, which
// names the viewport. Traits set before a primitive apply to it.
#include <cstdint>
#include <vector>

#include "sdk/CmColor.h"
#include "sdk/CmTransparency.h"
#include "sdk/DbObjectId.h"
#include "sdk/Ge3d.h"

enum OdGiFillType { kOdGiFillAlways = 1, kOdGiFillNever = 2 };

class OdGiSubEntityTraits {
 public:
  virtual ~OdGiSubEntityTraits() = default;
  // A palette colour (1..255; 0 by block, 256 by layer).
  virtual void setColor(std::uint16_t colorIndex) = 0;
  // Any colour, true colours included.
  virtual void setTrueColor(const OdCmColor& color) = 0;
  virtual void setFillType(OdGiFillType fillType) = 0;
  virtual void setLineType(const OdDbObjectId& linetypeId) = 0;
  virtual OdCmTransparency transparency() const = 0;
  virtual void setTransparency(const OdCmTransparency& transparency) = 0;
};

class OdGiGeometry {
 public:
  virtual ~OdGiGeometry() = default;
  // A closed polygon of numVertices points, filled when the fill type says so.
  virtual bool polygon(std::int32_t numVertices, const OdGePoint3d* vertexList) = 0;
};

class OdGiCommonDraw {
 public:
  virtual ~OdGiCommonDraw() = default;
  virtual OdGiGeometry& geometry() const = 0;
  virtual OdGiSubEntityTraits& subEntityTraits() const = 0;
};

class OdGiWorldDraw : public OdGiCommonDraw {};

class OdGiViewportDraw : public OdGiCommonDraw {
 public:
  // The viewport being drawn: a VPORT record in model space, a viewport
  // entity in a paper layout.
  virtual OdDbObjectId viewportObjectId() const = 0;
};

namespace vx::sdk {

// The traits in force at one moment.
struct GiTraitsState {
  OdCmColor color;  // by layer until set
  OdGiFillType fillType = kOdGiFillNever;
  OdDbObjectId linetypeId;
  OdCmTransparency transparency;
};

// One call made on a recording draw, with the traits in force after it.
struct GiCall {
  enum Kind { kSetColor, kSetTrueColor, kSetFillType, kSetLineType, kSetTransparency, kPolygon };
  Kind kind = kPolygon;
  GiTraitsState traits;
  std::vector<OdGePoint3d> points;  // polygon vertices
};

// Keeps every call in order, for code that checks what an entity drew.
class GiRecorder : public OdGiSubEntityTraits, public OdGiGeometry {
 public:
  void setColor(std::uint16_t colorIndex) override;
  void setTrueColor(const OdCmColor& color) override;
  void setFillType(OdGiFillType fillType) override;
  void setLineType(const OdDbObjectId& linetypeId) override;
  OdCmTransparency transparency() const override { return m_state.transparency; }
  void setTransparency(const OdCmTransparency& transparency) override;
  bool polygon(std::int32_t numVertices, const OdGePoint3d* vertexList) override;

  const std::vector<GiCall>& calls() const { return m_calls; }
  // The polygons only, each with its traits.
  std::vector<GiCall> polygons() const;
  const GiTraitsState& state() const { return m_state; }

 private:
  void record(GiCall::Kind kind);
  GiTraitsState m_state;
  std::vector<GiCall> m_calls;
};

class RecordingWorldDraw : public OdGiWorldDraw {
 public:
  OdGiGeometry& geometry() const override { return m_recorder; }
  OdGiSubEntityTraits& subEntityTraits() const override { return m_recorder; }
  const GiRecorder& recorder() const { return m_recorder; }

 private:
  mutable GiRecorder m_recorder;
};

class RecordingViewportDraw : public OdGiViewportDraw {
 public:
  explicit RecordingViewportDraw(const OdDbObjectId& viewportId = OdDbObjectId()) : m_viewportId(viewportId) {}
  OdDbObjectId viewportObjectId() const override { return m_viewportId; }
  OdGiGeometry& geometry() const override { return m_recorder; }
  OdGiSubEntityTraits& subEntityTraits() const override { return m_recorder; }
  const GiRecorder& recorder() const { return m_recorder; }

 private:
  OdDbObjectId m_viewportId;
  mutable GiRecorder m_recorder;
};

}  // namespace vx::sdk

#pragma once
// OdDbEntity: a drawable object in a block (model space, a layout, or a
// block definition). Entity kinds the SDK does not model are OdDbEntity
// objects with their DXF name, kept as read.
#include "sdk/CmColor.h"
#include "sdk/DbObject.h"
#include "sdk/Ge3d.h"

class OdGiViewportDraw;
class OdGiWorldDraw;
namespace vx::sdk {
class DxfGroups;
}

class OdDbEntity : public OdDbObject {
  ODRX_DECLARE_MEMBERS(OdDbEntity)

 public:
  OdDbObjectId blockId() const { return ownerId(); }

  OdString layer() const { return m_layer; }
  OdDbObjectId layerId() const;  // null when the layer is not in the table
  void setLayer(const OdString& name);
  OdCmColor color() const { return m_color; }
  void setColor(const OdCmColor& color);
  std::int16_t colorIndex() const { return m_color.colorIndex(); }
  void setColorIndex(std::int16_t index);
  OdString linetype() const { return m_linetype.isEmpty() ? OdString(L"ByLayer") : m_linetype; }
  void setLinetype(const OdString& name);
  OdDb::LineWeight lineWeight() const { return static_cast<OdDb::LineWeight>(m_lineWeight); }
  void setLineWeight(OdDb::LineWeight weight);
  // The entity's own scale of its linetype's pattern (48).
  double linetypeScale() const { return m_linetypeScale; }
  void setLinetypeScale(double scale);
  // The named plot style: the name of the entity's entry in
  // ACAD_PLOTSTYLENAME, else "ByColor" in a colour-dependent drawing
  // (PSTYLEMODE 1), else "ByLayer".
  OdString plotStyleName() const;
  // Sets a named plot style that exists in ACAD_PLOTSTYLENAME, or "ByLayer";
  // eKeyNotFound otherwise.
  OdResult setPlotStyleName(const OdString& name);
  bool isInPaperSpace() const;
  bool visibility() const { return !m_invisible; }

  // Drawing (sdk/GiDraw.h): subWorldDraw draws what is the same in every
  // viewport and returns false when subViewportDraw is to be asked for each
  // viewport as well. The base draws nothing and needs no viewport draw.
  virtual bool subWorldDraw(OdGiWorldDraw* worldDraw) const;
  virtual void subViewportDraw(OdGiViewportDraw* viewportDraw) const;

 protected:
  OdDbEntity();
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  // Subclass 0 is AcDbEntity; entity classes hand it here.
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;
  // Kinds whose groups repeat (vertices, boundary paths, knots, followers)
  // say so and are handed all their groups, followers included, once the
  // drawing is read. Those groups are kept as read when the entity is written.
  virtual bool readsGroups() const { return false; }
  virtual void dxfInGroups(const vx::sdk::DxfGroups& groups);

 private:
  friend struct vx::sdk::DbAccess;
  // Defaults shared by every entity, so that making one allocates no text.
  static const OdString& layerZero();
  OdString m_layer = layerZero();  // 8
  OdString m_linetype;             // 6 (empty: by layer)
  OdCmColor m_color;               // 62, 420
  double m_linetypeScale = 1;      // 48
  std::int16_t m_lineWeight = OdDb::kLnWtByLayer;  // 370
  bool m_invisible = false;        // 60
  OdDbStub* m_plotStyle = nullptr;  // 390
};

using OdDbEntityPtr = OdSmartPtr<OdDbEntity>;

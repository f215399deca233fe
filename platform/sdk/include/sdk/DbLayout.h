#pragma once
// OdDbLayout: a layout tab, its plot settings and the block that holds its
// entities. Layouts live in the ACAD_LAYOUT dictionary.
#include "sdk/DbPlotSettings.h"
#include "sdk/Ge3d.h"

class OdDbLayout : public OdDbPlotSettings {
  ODRX_DECLARE_MEMBERS(OdDbLayout)
  ODRX_DECLARE_CREATE(OdDbLayout)

 public:
  OdString getLayoutName() const { return m_layoutName; }
  // Renames the layout, and its entry in the layout dictionary.
  void setLayoutName(const OdString& name);
  int getTabOrder() const { return m_tabOrder; }
  void setTabOrder(int order);
  void getLimits(OdGePoint2d& min, OdGePoint2d& max) const;
  void setLimits(const OdGePoint2d& min, const OdGePoint2d& max);
  void getExtents(OdGePoint3d& min, OdGePoint3d& max) const;
  void setExtents(const OdGePoint3d& min, const OdGePoint3d& max);
  OdGePoint3d getInsBase() const { return m_insBase; }
  double elevation() const { return m_elevation; }
  int layoutFlags() const { return m_layoutFlags; }  // 70: 1 PSLTSCALE, 2 LIMCHECK

  OdDbObjectId getBlockTableRecordId() const { return OdDbObjectId(m_blockRecord); }
  // The viewport that was active when the layout was last current (331).
  OdDbObjectId activeViewportId() const { return OdDbObjectId(m_activeViewport); }
  // The viewports of the layout's block, in drawing order; the first is the
  // paper-space viewport itself when the layout has been shown.
  OdDbObjectIdArray getViewportArray() const;

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  void dxfInField(int subclass, vx::sdk::DxfIn& in) override;
  void dxfOutFields(int subclass, vx::sdk::DxfOut& out) const override;

 private:
  friend struct vx::sdk::DbAccess;
  OdString m_layoutName;   // 1
  std::int16_t m_layoutFlags = 1;  // 70
  std::int16_t m_tabOrder = 0;     // 71
  OdGePoint2d m_limMin;            // 10
  OdGePoint2d m_limMax{420, 297};  // 11
  OdGePoint3d m_insBase;           // 12
  OdGePoint3d m_extMin{1e20, 1e20, 1e20};     // 14
  OdGePoint3d m_extMax{-1e20, -1e20, -1e20};  // 15
  double m_elevation = 0;          // 146
  OdGePoint3d m_ucsOrigin;         // 13
  OdGeVector3d m_ucsXAxis{1, 0, 0};  // 16
  OdGeVector3d m_ucsYAxis{0, 1, 0};  // 17
  std::int16_t m_ucsOrthoType = 1;   // 76
  OdDbStub* m_blockRecord = nullptr;     // 330
  OdDbStub* m_activeViewport = nullptr;  // 331
  OdDbStub* m_namedUcs = nullptr;        // 345
  OdDbStub* m_baseUcs = nullptr;         // 346
};

using OdDbLayoutPtr = OdSmartPtr<OdDbLayout>;

#pragma once
// Entities placed by a pixel frame: OdDbRasterImage (DXF IMAGE), plotted as
// its frame, and OdDbWipeout (WIPEOUT), which masks what lies below it.
// The frame is the clip boundary when there is one, else the whole image.
#include <vector>

#include "sdk/DbEntity.h"
#include "sdk/Ge2d.h"

class OdDbRasterImage : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(OdDbRasterImage)
  ODRX_DECLARE_CREATE(OdDbRasterImage)

 public:
  // The frame's corners in world coordinates (plan view).
  std::vector<OdGePoint3d> frame() const;
  bool isFrameShown() const { return m_frameShown; }
  OdString dxfName() const override { return L"IMAGE"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
  bool readsGroups() const override { return true; }
  void dxfInGroups(const vx::sdk::DxfGroups& groups) override;
  bool m_frameShown = true;

 private:
  OdGePoint3d m_origin;
  OdGeVector3d m_u{1, 0, 0}, m_v{0, 1, 0};  // one pixel's edges
  OdGePoint2d m_size{1, 1};                 // pixels
  std::vector<OdGePoint2d> m_clip;           // pixel coordinates
  int m_clipType = 1;                        // 1 rectangle, 2 polygon
};

class OdDbWipeout : public OdDbRasterImage {
  ODRX_DECLARE_MEMBERS(OdDbWipeout)
  ODRX_DECLARE_CREATE(OdDbWipeout)

 public:
  OdString dxfName() const override { return L"WIPEOUT"; }

 protected:
  const vx::sdk::DxfClassInfo& dxfClass() const override;
};

#pragma once
// Picking a plot window: the jig that takes its two corners and the entity
// that shows them while they are picked. A window is a rectangle in display
// coordinates, so in a twisted view its world corners form a turned
// rectangle.
#include <cstdint>

#include "host/jig.h"
#include "sdk/DbEntity.h"
#include "sdk/GiDraw.h"

// The window spanned by c1 and c2 (world): the corners (c1.x, c1.y),
// (c2.x, c1.y), (c2.x, c2.y), (c1.x, c2.y) taken in display coordinates with
// z 0, given back in world coordinates in that order.
void GetPlotWindowCorners(const OdGePoint3d& c1, const OdGePoint3d& c2, OdGePoint3d out[4]);

// Draws, in the current drawing's active viewport only, the window that is
// set now (grey, half transparent, filled) and the window being picked
// (outline). Never added to a drawing.
class CVxPlotWindowEnt : public OdDbEntity {
  ODRX_DECLARE_MEMBERS(CVxPlotWindowEnt)

 public:
  CVxPlotWindowEnt() = default;
  ~CVxPlotWindowEnt() override = default;

  bool subWorldDraw(OdGiWorldDraw* worldDraw) const override;
  void subViewportDraw(OdGiViewportDraw* viewportDraw) const override;

  OdGePoint3d m_currentWindow[4] = {};  // world; all zero when none is shown
  OdGePoint3d m_pickedWindow[4] = {};   // world; set by the jig's sampler
};

class CVxPlotJig : public VxEdJig {
 public:
  CVxPlotJig();
  ~CVxPlotJig() override;

  DragStatus sampler() override;
  bool update() override { return true; }
  OdDbEntity* entity() const override { return m_windowEntity; }

  CVxPlotWindowEnt* windowEntity() const { return m_windowEntity; }
  const OdGePoint3d& firstCorner() const { return m_firstCorner; }
  const OdGePoint3d& secondCorner() const { return m_secondCorner; }
  // 0 while the first corner is picked, 1 for the second.
  void setCornerIndex(int index) { m_cornerIndex = index; }
  int cornerIndex() const { return m_cornerIndex; }

 private:
  CVxPlotWindowEnt* m_windowEntity = nullptr;
  OdGePoint3d m_lastPoint;
  std::int32_t m_cornerIndex = 0;
  OdGePoint3d m_firstCorner;
  OdGePoint3d m_secondCorner;
};

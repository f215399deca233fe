/*
 * Lets the user pick a rectangle that is upright on the screen, whatever the view's twist. The
 * sampler stores each acquired point as the first or second corner and, for the second, writes the
 * outline into the entity, which draws it in the active viewport.
 */
#include "pagesetup/PlotJig.h"

#include "host/coordinates.h"
#include "host/documents.h"
#include "sdk/DbDatabase.h"

namespace {

constexpr short kWorld = 0;
constexpr short kDisplay = 2;
constexpr std::uint8_t kCurrentWindowAlpha = 153;  // 40 % transparent
constexpr std::uint16_t kPickedWindowColor = 7;     // white on dark, black on light

}  // namespace

void GetPlotWindowCorners(const OdGePoint3d& c1, const OdGePoint3d& c2, OdGePoint3d out[4]) {
  const OdGePoint3d d1 = vx::host::TransPoint(c1, kWorld, kDisplay);
  const OdGePoint3d d2 = vx::host::TransPoint(c2, kWorld, kDisplay);
  const OdGePoint3d display[4] = {{d1.x, d1.y, 0}, {d2.x, d1.y, 0}, {d2.x, d2.y, 0}, {d1.x, d2.y, 0}};
  for (int i = 0; i < 4; ++i) out[i] = vx::host::TransPoint(display[i], kDisplay, kWorld);
}

// Returning false asks for the per-viewport draw, where the active viewport can be told apart.
bool CVxPlotWindowEnt::subWorldDraw(OdGiWorldDraw*) const { return false; }

void CVxPlotWindowEnt::subViewportDraw(OdGiViewportDraw* draw) const {
  OdDbDatabase* db = curDatabase();
  if (!draw || !db || draw->viewportObjectId() != db->activeViewportId()) return;
  OdGiSubEntityTraits& traits = draw->subEntityTraits();
  // Equal opposite corners mean there is no window to fill.
  if (!m_currentWindow[0].isEqualTo(m_currentWindow[2])) {
    const OdCmTransparency saved = traits.transparency();
    traits.setTransparency(OdCmTransparency(kCurrentWindowAlpha));
    OdCmColor grey;
    grey.setRGB(128, 128, 128);
    traits.setTrueColor(grey);
    traits.setFillType(kOdGiFillAlways);
    draw->geometry().polygon(4, m_currentWindow);
    // Put back so that the outline below doesn't inherit the fill's transparency.
    traits.setTransparency(saved);
  }
  if (!m_pickedWindow[0].isEqualTo(m_pickedWindow[1])) {
    traits.setColor(kPickedWindowColor);
    traits.setFillType(kOdGiFillNever);
    traits.setLineType(db->getLinetypeContinuousId());
    draw->geometry().polygon(4, m_pickedWindow);
  }
}

CVxPlotJig::CVxPlotJig() : m_windowEntity(new CVxPlotWindowEnt) { vxedSetJigDrawMode(impl(), 3); }

// The jig owns the entity; pointers from entity() and windowEntity() end with it.
CVxPlotJig::~CVxPlotJig() { delete m_windowEntity; }

VxEdJig::DragStatus CVxPlotJig::sampler() {
  setUserInputControls(0x892);
  OdGePoint3d point;
  const DragStatus status = acquirePoint(point, OdGePoint3d(0, 0, 0));
  // Four equal corners make the entity skip the outline, so a cancelled pick leaves none behind.
  if (status != kNormal) {
    const OdGePoint3d origin(0, 0, 0);
    GetPlotWindowCorners(origin, origin, m_windowEntity->m_pickedWindow);
    return status;
  }
  (m_cornerIndex == 0 ? m_firstCorner : m_secondCorner) = point;
  // The corner is already stored here, so an unmoved point skips only the redraw.
  if (point.isEqualTo(m_lastPoint)) return kNoChange;
  m_lastPoint = point;
  if (m_cornerIndex > 0) GetPlotWindowCorners(m_firstCorner, m_secondCorner, m_windowEntity->m_pickedWindow);
  return kNormal;
}

#include "sdk/DbPlotSettings.h"

#include "db/DbAccess.h"
#include "db/PlotSettingsDxf.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"

namespace {
constexpr vx::sdk::DxfSubclass kSubclasses[] = {vx::sdk::kAcDbPlotSettings};
constexpr vx::sdk::DxfClassInfo kInfo{"PLOTSETTINGS", kSubclasses};
}  // namespace

double OdDbPlotSettings::stdScaleValue(StdScaleType type) {
  static const double kScales[] = {
      0,          1.0 / 1536, 1.0 / 768, 1.0 / 384, 1.0 / 192, 1.0 / 128, 1.0 / 96, 1.0 / 64, 1.0 / 48,
      1.0 / 32,   1.0 / 24,   1.0 / 16,  1.0 / 12,  1.0 / 4,   1.0 / 2,   1.0,      1.0,      0.5,
      0.25,       0.2,        0.125,     0.1,       0.0625,    0.05,      1.0 / 30, 0.025,    0.02,
      0.01,       2.0,        4.0,       8.0,       10.0,      100.0,     1000.0,   1.5 / 12};
  int index = static_cast<int>(type);
  if (index < 0 || index >= static_cast<int>(sizeof kScales / sizeof kScales[0])) return 0;
  return kScales[index];
}

const vx::sdk::DxfClassInfo& OdDbPlotSettings::dxfClass() const { return kInfo; }

void OdDbPlotSettings::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass == 0) plotSettingsIn(in);
}

void OdDbPlotSettings::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass == 0) plotSettingsOut(out);
}

void OdDbPlotSettings::plotSettingsIn(vx::sdk::DxfIn& in) {
  switch (in.code()) {
    case 1: m_name = in.string(); break;
    case 2: m_cfgName = in.string(); break;
    case 4: m_mediaName = in.string(); break;
    case 6: m_viewName = in.string(); break;
    case 7: m_styleSheet = in.string(); break;
    case 40: case 41: case 42: case 43: m_margins[in.code() - 40] = in.real(); break;
    case 44: case 45: m_paperSize[in.code() - 44] = in.real(); break;
    case 46: case 47: m_origin[in.code() - 46] = in.real(); break;
    case 48: case 49: m_window[in.code() - 48] = in.real(); break;
    case 140: case 141: m_window[in.code() - 138] = in.real(); break;
    case 142: m_numerator = in.real(); break;
    case 143: m_denominator = in.real(); break;
    case 147: m_stdScale = in.real(); break;
    case 148: case 149: m_imageOrigin[in.code() - 148] = in.real(); break;
    case 70: m_flags = in.integer() & 0xFFFF; break;
    case 72: m_paperUnits = static_cast<std::int16_t>(in.integer()); break;
    case 73: m_rotation = static_cast<std::int16_t>(in.integer()); break;
    case 74: m_plotType = static_cast<std::int16_t>(in.integer()); break;
    case 75: m_stdScaleType = static_cast<std::int16_t>(in.integer()); break;
    case 76: m_shadePlot = static_cast<std::int16_t>(in.integer()); break;
    case 77: m_shadeResLevel = static_cast<std::int16_t>(in.integer()); break;
    case 78: m_shadeDpi = static_cast<std::int16_t>(in.integer()); break;
    case 333: m_shadePlotId = in.ref(); break;
    default: break;
  }
}

void OdDbPlotSettings::plotSettingsOut(vx::sdk::DxfOut& out) const {
  out.string(1, m_name);
  out.string(2, m_cfgName);
  out.string(4, m_mediaName);
  out.string(6, m_viewName);
  for (int i = 0; i < 4; ++i) out.real(40 + i, m_margins[i]);
  out.real(44, m_paperSize[0]);
  out.real(45, m_paperSize[1]);
  out.real(46, m_origin[0]);
  out.real(47, m_origin[1]);
  out.real(48, m_window[0]);
  out.real(49, m_window[1]);
  out.real(140, m_window[2]);
  out.real(141, m_window[3]);
  out.real(142, m_numerator);
  out.real(143, m_denominator);
  out.integer(70, m_flags);
  out.integer(72, m_paperUnits);
  out.integer(73, m_rotation);
  out.integer(74, m_plotType);
  out.string(7, m_styleSheet);
  out.integer(75, m_stdScaleType);
  out.integer(76, m_shadePlot);
  out.integer(77, m_shadeResLevel);
  out.integer(78, m_shadeDpi);
  out.real(147, m_stdScale);
  out.real(148, m_imageOrigin[0]);
  out.real(149, m_imageOrigin[1]);
  out.optionalRef(333, m_shadePlotId);
}

void OdDbPlotSettings::addToPlotSettingsDict(OdDbDatabase* db) {
  if (!db) throw OdError(eNullObjectPointer);
  if (m_name.isEmpty()) throw OdError(eInvalidInput, L"a page setup needs a name");
  OdDbDictionaryPtr dictionary = db->getPlotSettingsDictionaryId(true).safeOpenObject(OdDb::kForWrite);
  dictionary->setAt(m_name, this);
}

void OdDbPlotSettings::copyFrom(const OdRxObject* source) {
  const auto* other = dynamic_cast<const OdDbPlotSettings*>(source);
  if (!other) throw OdError(eNotThatKindOfClass, source ? source->isA() : OdString(L"null"));
  if (other == this) return;
  assertWriteEnabled();
  copyPlotSettings(*other);
}

void OdDbPlotSettings::copyPlotSettings(const OdDbPlotSettings& o) {
  bool model = modelType();  // the space a layout shows does not travel
  m_name = o.m_name;
  m_cfgName = o.m_cfgName;
  m_mediaName = o.m_mediaName;
  m_viewName = o.m_viewName;
  m_styleSheet = o.m_styleSheet;
  std::copy(std::begin(o.m_margins), std::end(o.m_margins), m_margins);
  std::copy(std::begin(o.m_paperSize), std::end(o.m_paperSize), m_paperSize);
  std::copy(std::begin(o.m_origin), std::end(o.m_origin), m_origin);
  std::copy(std::begin(o.m_window), std::end(o.m_window), m_window);
  std::copy(std::begin(o.m_imageOrigin), std::end(o.m_imageOrigin), m_imageOrigin);
  m_numerator = o.m_numerator;
  m_denominator = o.m_denominator;
  m_stdScale = o.m_stdScale;
  m_flags = (o.m_flags & ~kModelType) | (model ? kModelType : 0);
  m_paperUnits = o.m_paperUnits;
  m_rotation = o.m_rotation;
  m_plotType = o.m_plotType;
  m_stdScaleType = o.m_stdScaleType;
  m_shadePlot = o.m_shadePlot;
  m_shadeResLevel = o.m_shadeResLevel;
  m_shadeDpi = o.m_shadeDpi;
  m_shadePlotId = o.database() == database() ? o.m_shadePlotId : nullptr;
}

void OdDbPlotSettings::setFlag(int bit, bool on) {
  assertWriteEnabled();
  m_flags = on ? (m_flags | bit) : (m_flags & ~bit);
}

void OdDbPlotSettings::setPlotLayoutFlags(int flags) {
  assertWriteEnabled();
  m_flags = flags & 0xFFFF;
}

void OdDbPlotSettings::setPlotSettingsName(const OdString& name) {
  assertWriteEnabled();
  m_name = name;
}

void OdDbPlotSettings::setPlotCfgName(const OdString& name) {
  assertWriteEnabled();
  m_cfgName = name;
}

void OdDbPlotSettings::setCanonicalMediaName(const OdString& name) {
  assertWriteEnabled();
  m_mediaName = name;
}

void OdDbPlotSettings::setPlotViewName(const OdString& name) {
  assertWriteEnabled();
  m_viewName = name;
}

void OdDbPlotSettings::setCurrentStyleSheet(const OdString& name) {
  assertWriteEnabled();
  m_styleSheet = name;
}

void OdDbPlotSettings::getPlotPaperMargins(double& left, double& bottom, double& right, double& top) const {
  left = m_margins[0];
  bottom = m_margins[1];
  right = m_margins[2];
  top = m_margins[3];
}

void OdDbPlotSettings::setPlotPaperMargins(double left, double bottom, double right, double top) {
  assertWriteEnabled();
  m_margins[0] = left;
  m_margins[1] = bottom;
  m_margins[2] = right;
  m_margins[3] = top;
}

void OdDbPlotSettings::getPlotPaperSize(double& width, double& height) const {
  width = m_paperSize[0];
  height = m_paperSize[1];
}

void OdDbPlotSettings::setPlotPaperSize(double width, double height) {
  assertWriteEnabled();
  m_paperSize[0] = width;
  m_paperSize[1] = height;
}

void OdDbPlotSettings::getPlotOrigin(double& x, double& y) const {
  x = m_origin[0];
  y = m_origin[1];
}

void OdDbPlotSettings::setPlotOrigin(double x, double y) {
  assertWriteEnabled();
  m_origin[0] = x;
  m_origin[1] = y;
}

void OdDbPlotSettings::getPlotWindowArea(double& xmin, double& ymin, double& xmax, double& ymax) const {
  xmin = m_window[0];
  ymin = m_window[1];
  xmax = m_window[2];
  ymax = m_window[3];
}

void OdDbPlotSettings::setPlotWindowArea(double xmin, double ymin, double xmax, double ymax) {
  assertWriteEnabled();
  m_window[0] = xmin;
  m_window[1] = ymin;
  m_window[2] = xmax;
  m_window[3] = ymax;
}

void OdDbPlotSettings::getCustomPrintScale(double& numerator, double& denominator) const {
  numerator = m_numerator;
  denominator = m_denominator;
}

void OdDbPlotSettings::setCustomPrintScale(double numerator, double denominator) {
  assertWriteEnabled();
  m_numerator = numerator;
  m_denominator = denominator;
}

void OdDbPlotSettings::getPaperImageOrigin(OdGePoint2d& origin) const { origin.set(m_imageOrigin[0], m_imageOrigin[1]); }

void OdDbPlotSettings::setPaperImageOrigin(const OdGePoint2d& origin) {
  assertWriteEnabled();
  m_imageOrigin[0] = origin.x;
  m_imageOrigin[1] = origin.y;
}

void OdDbPlotSettings::setStdScaleType(StdScaleType type) {
  assertWriteEnabled();
  m_stdScaleType = static_cast<std::int16_t>(type);
  if (double value = stdScaleValue(type); value > 0) m_stdScale = value;
}

void OdDbPlotSettings::setStdScale(double scale) {
  assertWriteEnabled();
  m_stdScale = scale;
}

void OdDbPlotSettings::setPlotPaperUnits(PlotPaperUnits units) {
  assertWriteEnabled();
  m_paperUnits = static_cast<std::int16_t>(units);
}

void OdDbPlotSettings::setPlotRotation(PlotRotation rotation) {
  assertWriteEnabled();
  m_rotation = static_cast<std::int16_t>(rotation);
}

void OdDbPlotSettings::setPlotType(PlotType type) {
  assertWriteEnabled();
  m_plotType = static_cast<std::int16_t>(type);
}

void OdDbPlotSettings::setShadePlot(ShadePlotType type) {
  assertWriteEnabled();
  m_shadePlot = static_cast<std::int16_t>(type);
}

void OdDbPlotSettings::setShadePlotResLevel(ShadePlotResLevel level) {
  assertWriteEnabled();
  m_shadeResLevel = static_cast<std::int16_t>(level);
}

void OdDbPlotSettings::setShadePlotCustomDPI(std::int16_t dpi) {
  assertWriteEnabled();
  m_shadeDpi = dpi;
}

void OdDbPlotSettings::setShadePlotId(const OdDbObjectId& id) {
  assertWriteEnabled();
  m_shadePlotId = id;
}

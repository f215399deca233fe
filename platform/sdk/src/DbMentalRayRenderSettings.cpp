/*
 * Moves render settings between DXF groups and members. The codes 1, 90 and 290 each occur several
 * times in the subclass, so a value is identified by its turn among the groups of the same code.
 * Counters in the object track that while reading, and dxfOutFields has to write in the matching
 * order.
 */
#include "sdk/DbMentalRayRenderSettings.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kRenderSettingsCodes[] = {90, 1, 290};
// The renderer's own subclass: written as a marker for a new preset, kept as
// read otherwise.
constexpr vx::sdk::DxfSubclass kSubclasses[] = {{"AcDbRenderSettings", kRenderSettingsCodes},
                                                {"AcDbMentalRayRenderSettings", {}}};
constexpr vx::sdk::DxfClassInfo kInfo{"MENTALRAYRENDERSETTINGS", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbMentalRayRenderSettings::dxfClass() const { return kInfo; }

void OdDbMentalRayRenderSettings::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass != 0) return;
  switch (in.code()) {
    case 1:
      // The first text is the name, the second the environment image, the third the description;
      // further ones are counted but not kept.
      if (m_readTexts == 0) m_name = in.string();
      else if (m_readTexts == 1) m_environmentImage = in.string();
      else if (m_readTexts == 2) m_description = in.string();
      ++m_readTexts;
      break;
    case 90:
      if (m_readInts == 0) m_classVersion = in.integer();
      else if (m_readInts == 1) m_displayIndex = in.integer();
      ++m_readInts;
      break;
    case 290:
      // Only the first four switches are stored; the test keeps a fifth from being written past
      // them.
      if (m_readSwitches < 4) m_switches[m_readSwitches] = in.boolean();
      ++m_readSwitches;
      break;
    default: break;
  }
}

void OdDbMentalRayRenderSettings::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass != 0) return;
  // The class version must go out before the display index: both are 90, and reading takes the
  // first as the version.
  out.integer(90, m_classVersion);
  out.string(1, m_name);
  for (bool on : m_switches) out.integer(290, on ? 1 : 0);
  out.string(1, m_environmentImage);
  out.string(1, m_description);
  out.integer(90, m_displayIndex);
}

void OdDbMentalRayRenderSettings::setName(const OdString& name) {
  assertWriteEnabled();
  m_name = name;
}

void OdDbMentalRayRenderSettings::setDescription(const OdString& description) {
  assertWriteEnabled();
  m_description = description;
}

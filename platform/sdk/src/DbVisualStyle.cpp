/*
 * Reads and writes the description, type and internal-use flag of a visual style. Its DXF class
 * has a single subclass, so its own groups arrive as number 0, not 1 as in the table records. On
 * input the bits in m_read remember whether 70 and 291 have been seen, and only the first of each
 * is stored.
 */
#include "sdk/DbVisualStyle.h"

#include "dxf/DxfClass.h"
#include "dxf/DxfIn.h"
#include "dxf/DxfOut.h"

namespace {
constexpr short kVisualStyleCodes[] = {2, 70, 291};
// The first 70 is the style's type; later 70 groups belong to its property
// records (newer files repeat them), as do later 291 groups.
constexpr short kFirstOnlyCodes[] = {70, 291};
constexpr vx::sdk::DxfSubclass kSubclasses[] = {{"AcDbVisualStyle", kVisualStyleCodes, kFirstOnlyCodes}};
constexpr vx::sdk::DxfClassInfo kInfo{"VISUALSTYLE", kSubclasses};
}  // namespace

const vx::sdk::DxfClassInfo& OdDbVisualStyle::dxfClass() const { return kInfo; }

void OdDbVisualStyle::dxfInField(int subclass, vx::sdk::DxfIn& in) {
  if (subclass != 0) return;
  switch (in.code()) {
    case 2: m_description = in.string(); break;
    case 70:
      // With 70 groups of 4 and then 1, the first sets m_type to 4 and the bit, and the second is
      // skipped.
      if (!(m_read & kTypeRead)) m_type = static_cast<std::int16_t>(in.integer());
      m_read |= kTypeRead;
      break;
    case 291:
      if (!(m_read & kInternalRead)) m_internalOnly = in.boolean();
      m_read |= kInternalRead;
      break;
    default: break;
  }
}

void OdDbVisualStyle::dxfOutFields(int subclass, vx::sdk::DxfOut& out) const {
  if (subclass != 0) return;
  out.string(2, m_description);
  out.integer(70, m_type);
  out.integer(291, m_internalOnly ? 1 : 0);
}

void OdDbVisualStyle::setDescription(const OdString& description) {
  assertWriteEnabled();
  m_description = description;
}

void OdDbVisualStyle::setType(Type type) {
  assertWriteEnabled();
  m_type = static_cast<std::int16_t>(type);
}

void OdDbVisualStyle::setInternalUseOnly(bool internalOnly) {
  assertWriteEnabled();
  m_internalOnly = internalOnly;
}

/*
 * Converts the current group's text to a number, angle or handle, and throws with the line, code
 * and quoted value when it does not parse.
 */
#include "dxf/DxfIn.h"

#include <cmath>
#include <string>

#include "base/Quoted.h"
#include "dxf/DxfValue.h"
#include "sdk/OdResult.h"

namespace vx::sdk {

void DxfIn::bad(const wchar_t* kind) const {
  throw OdError(eDwgObjectImproperlyRead, OdString().format(L"line %d: group %d: %s is not %s", m_context->line(),
                                                            m_code, vx::QuotedText(m_value).c_str(), kind));
}

double DxfIn::real() const {
  double value;
  if (!parseDouble(m_value, value)) bad(L"a number");
  return value;
}

double DxfIn::angle() const { return real() * M_PI / 180.0; }

int DxfIn::integer() const {
  long long value;
  // Both signed and unsigned 32-bit values are accepted; the cast turns 4294967295 into -1.
  if (!parseInt(m_value, value) || value < INT32_MIN || value > UINT32_MAX) bad(L"an integer");
  return static_cast<int>(value);
}

std::uint64_t DxfIn::handle() const {
  std::uint64_t value;
  if (!parseHandle(m_value, value)) bad(L"a handle");
  return value;
}

}  // namespace vx::sdk

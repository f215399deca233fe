/*
 * Appends groups to the caller's string, each as a code line and a value line with the line ending
 * given at construction. The typed writers all start with code() and finish with endLine(), and
 * points, vectors and normals are made up of real() calls, so the layout is decided in one place.
 */
#include "dxf/DxfOut.h"

#include <charconv>
#include <cmath>

#include "db/DbStub.h"
#include "dxf/DxfCodes.h"
#include "dxf/DxfText.h"
#include "dxf/DxfValue.h"
#include "sdk/ResBuf.h"

namespace vx::sdk {

// Pads to three columns: 0 becomes two spaces and "0", 70 one space and "70", while 1001 goes out
// unpadded.
void DxfOut::code(int code) {
  char buffer[12];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, code);
  size_t width = static_cast<size_t>(end - buffer);
  if (width < 3) m_out.append(3 - width, ' ');
  m_out.append(buffer, width);
  endLine();
}

void DxfOut::text(int c, std::string_view value) {
  code(c);
  m_out.append(value);
  endLine();
}

void DxfOut::string(int c, const OdString& value) {
  code(c);
  encodeDxfString(m_out, value.view(), m_utf8);
  endLine();
}

void DxfOut::real(int c, double value) {
  code(c);
  appendDouble(m_out, value);
  endLine();
}

void DxfOut::angle(int c, double radians) {
  double degrees = radians * 180.0 / M_PI;
  double rounded = std::round(degrees * 1e9) / 1e9;  // 90, not 89.99999999999999
  // Nine decimals are kept, so 45.1234567891 goes out as 45.123456789. If the scaling overflows,
  // the comparison fails and the unrounded degrees are written.
  real(c, std::fabs(rounded - degrees) < 1e-9 ? rounded : degrees);
}

void DxfOut::integer(int c, long long value) {
  code(c);
  char buffer[24];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  m_out.append(buffer, static_cast<size_t>(end - buffer));
  endLine();
}

void DxfOut::handle(int c, std::uint64_t value) {
  code(c);
  appendHandle(m_out, value);
  endLine();
}

void DxfOut::ref(int c, const OdDbStub* stub) { handle(c, stub ? stub->handle : 0); }

void DxfOut::point(int c, const OdGePoint3d& p) {
  real(c, p.x);
  real(c + 10, p.y);
  real(c + 20, p.z);
}

void DxfOut::point2d(int c, const OdGePoint2d& p) {
  real(c, p.x);
  real(c + 10, p.y);
}

void DxfOut::vector(int c, const OdGeVector3d& v) { point(c, OdGePoint3d(v.x, v.y, v.z)); }

void DxfOut::normal(const OdGeVector3d& n) {
  // The comparison is exact: a normal even slightly off +Z is written, as groups 210, 220 and 230.
  if (n.x != 0 || n.y != 0 || n.z != 1) vector(210, n);
}

// Each value's group code, not its stored type, decides how it is fetched and written. A null
// chain writes nothing.
void DxfOut::chain(const OdResBuf* rb, bool twoD) {
  for (; rb; rb = rb->next().get()) {
    int c = rb->restype();
    switch (dxfKind(c)) {
      case DxfKind::String:
        string(c, rb->getString());
        break;
      case DxfKind::Binary:
        code(c);  // hexadecimal digits
        for (wchar_t ch : rb->getString().view()) m_out += static_cast<char>(ch);
        endLine();
        break;
      case DxfKind::Double:
        if (isPointCode(c)) {
          OdGePoint3d p = rb->getPoint3d();
          // The Z is dropped here, so a header point read without a 30 group can go back out
          // without one.
          if (twoD) point2d(c, p.convert2d());
          else point(c, p);
        } else {
          real(c, rb->getDouble());
        }
        break;
      case DxfKind::Handle:
        handle(c, rb->getHandle());
        break;
      case DxfKind::Bool:
        integer(c, rb->getBool() ? 1 : 0);
        break;
      // The remaining kinds are written as integers, fetched at 64 bits so that wide values are
      // not cut.
      default:
        integer(c, rb->getInt64());
        break;
    }
  }
}

}  // namespace vx::sdk

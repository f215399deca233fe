#pragma once
// Writes DXF groups: the code right-aligned in three columns, as drawing
// programs write it, then the value, each on its own line.
#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/Ge2d.h"
#include "sdk/Ge3d.h"
#include "sdk/OdString.h"

class OdDbStub;
class OdResBuf;

namespace vx::sdk {

class DxfOut {
 public:
  DxfOut(std::string& out, std::string_view eol, bool utf8) : m_out(out), m_eol(eol), m_utf8(utf8) {}

  void raw(std::string_view bytes) { m_out.append(bytes); }
  void text(int code, std::string_view value);  // written as it is
  void string(int code, const OdString& value);
  void real(int code, double value);
  void angle(int code, double radians);
  void integer(int code, long long value);
  void handle(int code, std::uint64_t value);
  // The stub's handle, "0" for null.
  void ref(int code, const OdDbStub* stub);
  // Written only when there is a stub.
  void optionalRef(int code, const OdDbStub* stub) {
    if (stub) ref(code, stub);
  }
  void point(int code, const OdGePoint3d& p);  // code, code + 10, code + 20
  void point2d(int code, const OdGePoint2d& p);
  void vector(int code, const OdGeVector3d& v);
  // The normal (210) unless it is +Z.
  void normal(const OdGeVector3d& n);
  // A chain of values; points take three groups unless twoD.
  void chain(const OdResBuf* first, bool twoD = false);

  bool utf8() const { return m_utf8; }
  std::string_view eol() const { return m_eol; }

 private:
  void code(int code);
  void endLine() { m_out.append(m_eol); }
  std::string& m_out;
  std::string_view m_eol;
  bool m_utf8;
};

}  // namespace vx::sdk

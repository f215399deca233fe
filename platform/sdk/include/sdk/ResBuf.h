#pragma once
// OdResBuf: a chain of typed values, each tagged with a DXF group code
// (restype). Extended data (xdata) and header variables are passed as
// chains. A point is a single element whose restype is the X code (10,
// 1010, ...); the value kind follows from the code as in DXF: 1000 string,
// 1001 application name, 1070 16-bit integer, 1071 32-bit integer, 1040
// real, 1010 point, 1005 handle, 70 16-bit integer, 10 point, and so on.
#include <cstdint>

#include "sdk/DbHandle.h"
#include "sdk/Ge3d.h"
#include "sdk/RxObject.h"

class OdResBuf;
using OdResBufPtr = OdSmartPtr<OdResBuf>;

class OdResBuf : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdResBuf)

 public:
  ~OdResBuf() override;

  static OdResBufPtr newRb(int restype = 0);
  static OdResBufPtr newRb(int restype, const OdString& value);
  static OdResBufPtr newRb(int restype, const wchar_t* value);
  static OdResBufPtr newRb(int restype, const char* value);
  static OdResBufPtr newRb(int restype, int value);  // 16- or 32-bit by the code
  static OdResBufPtr newRb(int restype, double value);
  static OdResBufPtr newRb(int restype, const OdGePoint3d& value);
  // A copy of the chain starting at first.
  static OdResBufPtr copyChain(const OdResBuf* first);

  int restype() const { return m_restype; }
  void setRestype(int restype) { m_restype = restype; }

  OdString getString() const { return m_string; }
  void setString(const OdString& value) { m_string = value; }
  std::int16_t getInt16() const { return static_cast<std::int16_t>(m_int); }
  void setInt16(std::int16_t value) { m_int = value; }
  std::int32_t getInt32() const { return static_cast<std::int32_t>(m_int); }
  void setInt32(std::int32_t value) { m_int = value; }
  std::int64_t getInt64() const { return m_int; }
  void setInt64(std::int64_t value) { m_int = value; }
  bool getBool() const { return m_int != 0; }
  void setBool(bool value) { m_int = value ? 1 : 0; }
  double getDouble() const { return m_point.x; }
  void setDouble(double value) { m_point.x = value; }
  OdGePoint3d getPoint3d() const { return m_point; }
  void setPoint3d(const OdGePoint3d& value) { m_point = value; }
  // Handles (codes 105, 320-369, 390-399, 1005) keep their hex text too.
  OdDbHandle getHandle() const;
  void setHandle(const OdDbHandle& value);

  OdResBufPtr next() const { return m_next; }
  // Links next after this element and returns it; whatever followed before is
  // dropped from this chain.
  OdResBuf* setNext(OdResBuf* next);
  // The last element of the chain that starts here.
  OdResBuf* last();

  // Compares restype and the value of the kind the code carries.
  bool isEqualTo(const OdResBuf* other) const;

 private:
  int m_restype = 0;
  std::int64_t m_int = 0;
  OdGePoint3d m_point;
  OdString m_string;
  OdResBufPtr m_next;
};

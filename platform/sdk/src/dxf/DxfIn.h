#pragma once
// The group a modelled class is given while its object is read, with the
// conversions the class needs. A value that does not parse as the kind the
// code carries throws OdError(eDwgObjectImproperlyRead).
#include <cstdint>
#include <string_view>

#include "sdk/OdString.h"

class OdDbStub;

namespace vx::sdk {

class DxfReadContext {
 public:
  virtual ~DxfReadContext() = default;
  virtual OdDbStub* stubFor(std::uint64_t handle) = 0;  // null for handle 0
  virtual OdString decode(std::string_view raw) = 0;
  // The same decoded string for the same text: names repeat in thousands of
  // entities and then share one buffer.
  virtual OdString intern(std::string_view raw) = 0;
  virtual int line() const = 0;
};

class DxfIn {
 public:
  explicit DxfIn(DxfReadContext& context) : m_context(&context) {}

  void set(int code, std::string_view value) {
    m_code = code;
    m_value = value;
  }
  int code() const { return m_code; }
  std::string_view raw() const { return m_value; }

  OdString string() const { return m_context->decode(m_value); }
  OdString name() const { return m_context->intern(m_value); }
  double real() const;
  double angle() const;  // degrees in the file, radians here
  int integer() const;
  bool boolean() const { return integer() != 0; }
  std::uint64_t handle() const;
  OdDbStub* ref() const { return m_context->stubFor(handle()); }

 private:
  [[noreturn]] void bad(const wchar_t* kind) const;
  DxfReadContext* m_context;
  int m_code = 0;
  std::string_view m_value;
};

}  // namespace vx::sdk

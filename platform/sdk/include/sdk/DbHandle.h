#pragma once
// OdDbHandle: the 64-bit persistent name of a database object, written in
// DXF as upper-case hexadecimal.
#include <cstdint>

#include "sdk/OdString.h"

class OdDbHandle {
 public:
  OdDbHandle() = default;
  OdDbHandle(std::uint64_t value) : m_value(value) {}
  // Parses hexadecimal text; text that is not a handle gives the null handle.
  explicit OdDbHandle(const OdString& hex);

  operator std::uint64_t() const { return m_value; }
  bool isNull() const { return m_value == 0; }
  OdString ascii() const;  // "1F", "0" for null
  OdDbHandle& operator++() { ++m_value; return *this; }

 private:
  std::uint64_t m_value = 0;
};

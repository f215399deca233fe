#pragma once
// OdGiVariant: a value of one of a few kinds, as the graphics interface
// passes settings around. Reading a number as the other number kind
// converts it; reading a string from a number gives an empty string.
#include "sdk/RxObject.h"

class OdGiVariant : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdGiVariant)
  ODRX_DECLARE_CREATE(OdGiVariant)

 public:
  enum VariantType { kUndefined = 0, kBoolean = 1, kInt = 2, kDouble = 3, kColor = 4, kString = 5, kTable = 6 };

  static OdSmartPtr<OdGiVariant> createObject(int value);
  static OdSmartPtr<OdGiVariant> createObject(double value);
  static OdSmartPtr<OdGiVariant> createObject(const OdString& value);

  VariantType type() const { return m_type; }
  int getInt() const;
  double getDouble() const;
  bool getBool() const;
  OdString getString() const;

  void set(int value);
  void set(double value);
  void set(const OdString& value);
  void set(const wchar_t* value);
  void setBool(bool value);  // not an overload of set: a pointer would pick it
  void clear();

 private:
  VariantType m_type = kUndefined;
  long long m_int = 0;
  double m_double = 0.0;
  OdString m_string;
};

using OdGiVariantPtr = OdSmartPtr<OdGiVariant>;

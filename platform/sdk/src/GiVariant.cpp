/*
 * Holds one int, double, string or boolean value and converts it on reading. The setters go
 * through clear(), so the slots not in use are zero or empty, and the getters lean on that:
 * getInt() on a string gives 0 without a check of its own. Booleans share the integer slot.
 */
#include "sdk/GiVariant.h"

OdGiVariantPtr OdGiVariant::createObject(int value) {
  OdGiVariantPtr v = createObject();
  v->set(value);
  return v;
}

OdGiVariantPtr OdGiVariant::createObject(double value) {
  OdGiVariantPtr v = createObject();
  v->set(value);
  return v;
}

OdGiVariantPtr OdGiVariant::createObject(const OdString& value) {
  OdGiVariantPtr v = createObject();
  v->set(value);
  return v;
}

int OdGiVariant::getInt() const {
  // The fraction is cut off toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (m_type == kDouble) return static_cast<int>(m_double);
  return static_cast<int>(m_int);
}

double OdGiVariant::getDouble() const {
  if (m_type == kDouble) return m_double;
  return static_cast<double>(m_int);
}

bool OdGiVariant::getBool() const { return m_type == kDouble ? m_double != 0.0 : m_int != 0; }

OdString OdGiVariant::getString() const { return m_type == kString ? m_string : OdString(); }

void OdGiVariant::set(int value) {
  // Must come first, since clear() also resets the type.
  clear();
  m_type = kInt;
  m_int = value;
}

void OdGiVariant::set(double value) {
  clear();
  m_type = kDouble;
  m_double = value;
}

void OdGiVariant::set(const OdString& value) {
  clear();
  m_type = kString;
  m_string = value;
}

void OdGiVariant::set(const wchar_t* value) { set(OdString(value)); }

void OdGiVariant::setBool(bool value) {
  clear();
  m_type = kBoolean;
  m_int = value ? 1 : 0;
}

void OdGiVariant::clear() {
  m_type = kUndefined;
  m_int = 0;
  m_double = 0.0;
  m_string = OdString();
}

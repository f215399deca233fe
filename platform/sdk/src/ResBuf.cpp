/*
 * Builds, copies, links and compares typed values in a singly linked chain, where each buffer
 * holds a reference to the next. The newRb overloads fill the field that fits their argument,
 * while isEqualTo picks the field to compare from the restype code alone. Walks run until m_next
 * is null, so a chain must not loop back on itself.
 */
#include "sdk/ResBuf.h"

#include "dxf/DxfCodes.h"

using vx::sdk::DxfKind;

OdResBuf::~OdResBuf() {
  // Unlink iteratively: a long chain must not recurse once per element.
  OdResBufPtr next = std::move(m_next);
  // A count of 1 means this pointer alone holds the element, so its m_next can be taken and it
  // dies with nothing behind it. A shared element ends the loop, since its other owner still needs
  // the rest.
  while (next && next->numRefs() == 1) {
    OdResBufPtr after = std::move(next->m_next);
    next = std::move(after);
  }
}

OdResBufPtr OdResBuf::newRb(int restype) {
  OdResBufPtr rb(new OdResBuf, kOdRxObjAttach);
  rb->m_restype = restype;
  return rb;
}

OdResBufPtr OdResBuf::newRb(int restype, const OdString& value) {
  OdResBufPtr rb = newRb(restype);
  rb->m_string = value;
  return rb;
}

OdResBufPtr OdResBuf::newRb(int restype, const wchar_t* value) { return newRb(restype, OdString(value)); }

OdResBufPtr OdResBuf::newRb(int restype, const char* value) { return newRb(restype, OdString(value)); }

OdResBufPtr OdResBuf::newRb(int restype, int value) {
  OdResBufPtr rb = newRb(restype);
  rb->m_int = value;
  // isEqualTo reads m_point.x for a double code, so newRb(40, 5) stores 5 there as well as in
  // m_int.
  if (vx::sdk::dxfKind(restype) == DxfKind::Double) rb->m_point.x = value;
  return rb;
}

OdResBufPtr OdResBuf::newRb(int restype, double value) {
  OdResBufPtr rb = newRb(restype);
  rb->m_point.x = value;
  return rb;
}

OdResBufPtr OdResBuf::newRb(int restype, const OdGePoint3d& value) {
  OdResBufPtr rb = newRb(restype);
  rb->m_point = value;
  return rb;
}

OdResBufPtr OdResBuf::copyChain(const OdResBuf* first) {
  OdResBufPtr head;
  OdResBuf* tail = nullptr;
  for (const OdResBuf* rb = first; rb; rb = rb->m_next.get()) {
    OdResBufPtr copy = newRb(rb->m_restype);
    copy->m_int = rb->m_int;
    copy->m_point = rb->m_point;
    copy->m_string = rb->m_string;
    if (tail) tail = tail->setNext(copy);
    else tail = (head = copy).get();
  }
  return head;
}

// Returns the argument, not this buffer, which lets copyChain step its tail along; null cuts the
// chain here.
OdResBuf* OdResBuf::setNext(OdResBuf* next) {
  m_next = next;
  return next;
}

OdResBuf* OdResBuf::last() {
  OdResBuf* rb = this;
  while (rb->m_next) rb = rb->m_next.get();
  return rb;
}

// Compares this one buffer and not those after it; doubles must match exactly, without a
// tolerance.
bool OdResBuf::isEqualTo(const OdResBuf* other) const {
  if (!other || other->m_restype != m_restype) return false;
  switch (vx::sdk::dxfKind(m_restype)) {
    case DxfKind::String:
    case DxfKind::Binary:
      return m_string == other->m_string;
    case DxfKind::Double:
      if (vx::sdk::isPointCode(m_restype)) return m_point.x == other->m_point.x && m_point.y == other->m_point.y && m_point.z == other->m_point.z;
      return m_point.x == other->m_point.x;
    default:
      return m_int == other->m_int;
  }
}

OdDbHandle OdResBuf::getHandle() const {
  // A nonzero m_int wins over the text; the text is parsed only when m_int is 0.
  if (m_int != 0 || m_string.isEmpty()) return OdDbHandle(static_cast<std::uint64_t>(m_int));
  return OdDbHandle(m_string);
}

void OdResBuf::setHandle(const OdDbHandle& value) {
  // The casts keep all 64 bits: handle FFFFFFFFFFFFFFFF is stored as -1 and comes back whole from
  // getHandle.
  m_int = static_cast<std::int64_t>(static_cast<std::uint64_t>(value));
  m_string = value.ascii();
}

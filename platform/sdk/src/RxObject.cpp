/*
 * Counts references atomically; release() deletes the object with the last one, so callers must
 * not touch it afterwards.
 */
#include "sdk/RxObject.h"

OdRxObject::~OdRxObject() = default;

void OdRxObject::addRef() const noexcept { m_refs.fetch_add(1, std::memory_order_relaxed); }

void OdRxObject::release() const {
  if (dropRef()) delete this;
}

OdString OdRxObject::isA() const { return L"OdRxObject"; }

OdRxObjectPtr OdRxObject::cast(const OdRxObject* object) { return OdRxObjectPtr(object); }

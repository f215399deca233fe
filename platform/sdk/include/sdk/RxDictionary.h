#pragma once
// OdRxDictionary: a named set of reference-counted objects; the process's
// system registry is one (odrxSysRegistry), where services are published.
// Keys are case-sensitive; the dictionary holds one reference per entry.
#include <map>
#include <mutex>
#include <string>

#include "sdk/OdArray.h"
#include "sdk/RxObject.h"

class OdRxDictionary : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdRxDictionary)
  ODRX_DECLARE_CREATE(OdRxDictionary)

 public:
  OdRxObjectPtr getAt(const OdString& key) const;  // null when absent
  // Stores object under key and returns the object it replaces, or null.
  OdRxObjectPtr putAt(const OdString& key, OdRxObject* object);
  // Removes the entry and returns its object, or null when there was none.
  OdRxObjectPtr remove(const OdString& key);
  bool has(const OdString& key) const;
  unsigned int numEntries() const;
  OdArray<OdString> keys() const;  // in key order
  void clear();                    // drops every entry (tests start clean)

 private:
  mutable std::mutex m_mutex;
  std::map<std::wstring, OdRxObjectPtr> m_entries;
};

using OdRxDictionaryPtr = OdSmartPtr<OdRxDictionary>;

// The process-wide registry of services.
OdRxDictionaryPtr odrxSysRegistry();

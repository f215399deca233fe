/*
 * Keeps a map from case-sensitive names to counted objects, with one mutex held around each access
 * to it. Results are copies or counted pointers, so they stay usable after the lock is gone,
 * though another thread may have changed the map by then. The mutex is not recursive, so replaced,
 * removed and cleared objects are let go only after it is unlocked.
 */
#include "sdk/RxDictionary.h"

OdRxObjectPtr OdRxDictionary::getAt(const OdString& key) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_entries.find(std::wstring(key.view()));
  return it == m_entries.end() ? OdRxObjectPtr() : it->second;
}

OdRxObjectPtr OdRxDictionary::putAt(const OdString& key, OdRxObject* object) {
  // Declared before the lock and so destroyed after it; its reference also keeps the old object
  // alive while the slot is overwritten.
  OdRxObjectPtr previous;
  std::lock_guard<std::mutex> lock(m_mutex);
  OdRxObjectPtr& slot = m_entries[std::wstring(key.view())];
  previous = slot;
  slot = object;
  return previous;
}

OdRxObjectPtr OdRxDictionary::remove(const OdString& key) {
  OdRxObjectPtr removed;
  std::lock_guard<std::mutex> lock(m_mutex);
  auto it = m_entries.find(std::wstring(key.view()));
  if (it != m_entries.end()) {
    removed = it->second;
    m_entries.erase(it);
  }
  return removed;
}

bool OdRxDictionary::has(const OdString& key) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_entries.count(std::wstring(key.view())) != 0;
}

unsigned int OdRxDictionary::numEntries() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return static_cast<unsigned int>(m_entries.size());
}

OdArray<OdString> OdRxDictionary::keys() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  OdArray<OdString> result;
  for (const auto& entry : m_entries) result.append(OdString(entry.first));
  return result;
}

void OdRxDictionary::clear() {
  std::map<std::wstring, OdRxObjectPtr> dropped;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    dropped.swap(m_entries);
  }
  // Released outside the lock: a destructor may use the registry.
}

OdRxDictionaryPtr odrxSysRegistry() {
  // Created on the first call; the language makes this initialization happen once even when
  // threads race to it.
  static OdRxDictionaryPtr registry = OdRxDictionary::createObject();
  return registry;
}

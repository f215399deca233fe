/*
 * Disposes of temporary wrappers, for one handle, for dead handles or for the whole map. Removal
 * goes through Drop, which runs the release callback while the object still exists.
 */
#include "temp_map.h"

namespace vx::mfc::detail {

TempMap::~TempMap() { Clear(); }

void TempMap::Drop(Entry& entry) {
  if (entry.release) entry.release(entry.object.get());
  entry.object.reset();
}

// Keys pair the handle with a type, so one handle can have several entries and the scan goes on
// after a match.
void TempMap::Forget(const void* handle) {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->first.first == handle) {
      Drop(it->second);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
}

void TempMap::Clear() {
  for (auto& [key, entry] : m_entries) Drop(entry);
  m_entries.clear();
}

// Get calls this when the map has reached m_sweepAt. With 100 entries left, the next sweep waits
// for 264.
void TempMap::Sweep() {
  for (auto it = m_entries.begin(); it != m_entries.end();) {
    if (it->second.alive && !it->second.alive(it->first.first)) {
      Drop(it->second);
      it = m_entries.erase(it);
    } else {
      ++it;
    }
  }
  // Sweep again when the live set has doubled.
  m_sweepAt = m_entries.size() * 2 + 64;
}

TempMap& ThreadTempMap() {
  thread_local TempMap map;
  return map;
}

}  // namespace vx::mfc::detail

#pragma once
// Temporary wrapper objects that FromHandle hands out for handles no
// permanent object holds. Each thread keeps its own; a temporary never
// owns its handle (it is released before deletion) and is dropped once its
// handle is gone, so holding one while the handle lives is safe.
#include <map>
#include <memory>
#include <typeinfo>
#include <utility>

#include "mfc/runtime_class.h"

namespace vx::mfc::detail {

class TempMap {
 public:
  using Alive = bool (*)(const void* handle);
  using Release = void (*)(CObject* object);

  TempMap() = default;
  TempMap(const TempMap&) = delete;
  TempMap& operator=(const TempMap&) = delete;
  ~TempMap();

  // The temporary of that kind for the handle, made by `make` when there is
  // none yet.
  template <typename T, typename Make>
  T* Get(const void* handle, Alive alive, Release release, Make&& make) {
    const Key key{handle, &typeid(T)};
    auto it = m_entries.find(key);
    if (it != m_entries.end()) return static_cast<T*>(it->second.object.get());
    if (m_entries.size() >= m_sweepAt) Sweep();
    std::unique_ptr<T> object = make();
    T* raw = object.get();
    m_entries.emplace(key, Entry{std::move(object), alive, release});
    return raw;
  }
  // Drops the temporaries of one handle (a window being destroyed).
  void Forget(const void* handle);
  void Clear();
  size_t Size() const { return m_entries.size(); }

 private:
  using Key = std::pair<const void*, const void*>;
  struct Entry {
    std::unique_ptr<CObject> object;
    Alive alive;
    Release release;
  };
  void Sweep();
  void Drop(Entry& entry);

  std::map<Key, Entry> m_entries;
  size_t m_sweepAt = 64;
};

TempMap& ThreadTempMap();

}  // namespace vx::mfc::detail

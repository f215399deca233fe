#pragma once
// OdRxObject: the base of every reference-counted SDK object. A new object
// starts with one reference, owned by whoever created it; release() deletes
// it when the last reference goes. OdSmartPtr<T> holds one reference.
#include <atomic>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "sdk/OdString.h"

enum OdRxObjMod { kOdRxObjAttach };

class OdRxObject;
template <class T>
class OdSmartPtr;
using OdRxObjectPtr = OdSmartPtr<OdRxObject>;

class OdRxObject {
 public:
  OdRxObject() noexcept : m_refs(1) {}
  OdRxObject(const OdRxObject&) = delete;
  OdRxObject& operator=(const OdRxObject&) = delete;
  virtual ~OdRxObject();

  virtual void addRef() const noexcept;
  virtual void release() const;
  long numRefs() const noexcept { return m_refs.load(std::memory_order_relaxed); }

  // The C++ class name, e.g. L"OdDbLayout".
  virtual OdString isA() const;

  static OdSmartPtr<OdRxObject> cast(const OdRxObject* object);

 protected:
  // Decrements the count; true when it reached zero.
  bool dropRef() const noexcept { return m_refs.fetch_sub(1, std::memory_order_acq_rel) == 1; }

 private:
  mutable std::atomic<long> m_refs;
};

template <class T>
class OdSmartPtr {
 public:
  OdSmartPtr() noexcept = default;
  OdSmartPtr(std::nullptr_t) noexcept {}
  // Adds a reference to a raw pointer; a pointer of another class is converted
  // by dynamic_cast and becomes null when the object is not a T.
  template <class U>
  OdSmartPtr(const U* object) noexcept : m_p(convert(object)) { if (m_p) m_p->addRef(); }
  // Takes over the reference the caller holds.
  template <class U>
  OdSmartPtr(const U* object, OdRxObjMod) noexcept : m_p(convert(object)) {
    if (object && !m_p) object->release();
  }
  OdSmartPtr(const OdSmartPtr& other) noexcept : m_p(other.m_p) { if (m_p) m_p->addRef(); }
  OdSmartPtr(OdSmartPtr&& other) noexcept : m_p(other.m_p) { other.m_p = nullptr; }
  template <class U>
  OdSmartPtr(const OdSmartPtr<U>& other) noexcept : m_p(convert(other.get())) { if (m_p) m_p->addRef(); }
  ~OdSmartPtr() { if (m_p) m_p->release(); }

  OdSmartPtr& operator=(const OdSmartPtr& other) noexcept { reset(other.m_p); return *this; }
  OdSmartPtr& operator=(OdSmartPtr&& other) noexcept {
    if (this != &other) {
      T* old = m_p;
      m_p = other.m_p;
      other.m_p = nullptr;
      if (old) old->release();
    }
    return *this;
  }
  template <class U>
  OdSmartPtr& operator=(const OdSmartPtr<U>& other) noexcept { reset(convert(other.get())); return *this; }
  template <class U>
  OdSmartPtr& operator=(const U* object) noexcept { reset(convert(object)); return *this; }
  OdSmartPtr& operator=(std::nullptr_t) noexcept { reset(nullptr); return *this; }

  // Takes over the caller's reference to object.
  void attach(const T* object) noexcept {
    T* old = m_p;
    m_p = const_cast<T*>(object);
    if (old) old->release();
  }
  // Gives up the reference without releasing it; the caller now owns it.
  T* detach() noexcept {
    T* p = m_p;
    m_p = nullptr;
    return p;
  }
  // Drops the reference and becomes null.
  void release() { reset(nullptr); }

  T* get() const noexcept { return m_p; }
  T* operator->() const noexcept { return m_p; }
  T& operator*() const noexcept { return *m_p; }
  operator T*() const noexcept { return m_p; }
  bool isNull() const noexcept { return m_p == nullptr; }

  // The object as a T, or null when it is not one.
  static OdSmartPtr cast(const OdRxObject* object) noexcept { return OdSmartPtr(object); }

 private:
  template <class U>
  static T* convert(const U* object) noexcept {
    U* p = const_cast<U*>(object);
    if constexpr (std::is_convertible_v<U*, T*>) return p;
    else return dynamic_cast<T*>(p);
  }
  void reset(T* p) noexcept {
    if (p) p->addRef();
    T* old = m_p;
    m_p = p;
    if (old) old->release();
  }

  T* m_p = nullptr;
};

template <class T, class U>
bool operator==(const OdSmartPtr<T>& a, const OdSmartPtr<U>& b) { return static_cast<const void*>(a.get()) == static_cast<const void*>(b.get()); }
template <class T, class U>
bool operator==(const OdSmartPtr<T>& a, const U* b) { return static_cast<const void*>(a.get()) == static_cast<const void*>(b); }
template <class T>
bool operator==(const OdSmartPtr<T>& a, std::nullptr_t) { return a.isNull(); }

// Creates objects whose single starting reference belongs to the returned
// smart pointer: OdRxObjectImpl<MyClass>::createObject().
template <class T, class TInterface = T>
class OdRxObjectImpl : public T {
 public:
  template <class... Args>
  explicit OdRxObjectImpl(Args&&... args) : T(std::forward<Args>(args)...) {}
  static OdSmartPtr<TInterface> createObject() {
    return OdSmartPtr<TInterface>(static_cast<TInterface*>(new OdRxObjectImpl<T, TInterface>), kOdRxObjAttach);
  }
};

#define ODRX_WIDEN2(text) L##text
#define ODRX_WIDEN(text) ODRX_WIDEN2(text)

// Declares the class queries of an SDK class: isA() and a checked cast().
#define ODRX_DECLARE_MEMBERS(ClassName)                                          \
 public:                                                                         \
  OdString isA() const override { return ODRX_WIDEN(#ClassName); }               \
  static OdSmartPtr<ClassName> cast(const OdRxObject* object) {                  \
    return OdSmartPtr<ClassName>(object);                                        \
  }

// Adds createObject() for a class that can be made on its own.
#define ODRX_DECLARE_CREATE(ClassName)                                           \
 public:                                                                         \
  static OdSmartPtr<ClassName> createObject() {                                  \
    return OdSmartPtr<ClassName>(new ClassName, kOdRxObjAttach);                 \
  }

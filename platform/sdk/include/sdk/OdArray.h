#pragma once
// OdArray<T>: the SDK's dynamic array. One pointer to a reference-counted
// buffer: copies share it, and any write through a non-const member copies
// first when the buffer is shared. Indexes out of range throw
// OdError(eInvalidIndex). append(value) returns the index of the new element.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <initializer_list>
#include <new>
#include <utility>

#include "sdk/OdResult.h"

template <class T>
class OdArray {
 public:
  using size_type = unsigned int;
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;

  OdArray() noexcept = default;
  explicit OdArray(size_type reserve) { if (reserve) m_buf = Buffer::allocate(reserve); }
  OdArray(std::initializer_list<T> items) {
    reserve(static_cast<size_type>(items.size()));
    for (const T& item : items) push_back(item);
  }
  OdArray(const OdArray& other) noexcept : m_buf(other.m_buf) { if (m_buf) m_buf->refs.fetch_add(1, std::memory_order_relaxed); }
  OdArray(OdArray&& other) noexcept : m_buf(other.m_buf) { other.m_buf = nullptr; }
  ~OdArray() { Buffer::release(m_buf); }

  OdArray& operator=(const OdArray& other) noexcept {
    if (other.m_buf) other.m_buf->refs.fetch_add(1, std::memory_order_relaxed);
    Buffer::release(m_buf);
    m_buf = other.m_buf;
    return *this;
  }
  OdArray& operator=(OdArray&& other) noexcept {
    if (this != &other) {
      Buffer::release(m_buf);
      m_buf = other.m_buf;
      other.m_buf = nullptr;
    }
    return *this;
  }

  size_type size() const noexcept { return m_buf ? m_buf->length : 0; }
  size_type length() const noexcept { return size(); }
  size_type logicalLength() const noexcept { return size(); }
  size_type physicalLength() const noexcept { return m_buf ? m_buf->capacity : 0; }
  bool isEmpty() const noexcept { return size() == 0; }
  bool empty() const noexcept { return isEmpty(); }

  // Returns the index of the appended element.
  size_type append(const T& value) {
    T copy(value);  // value may live in this array's buffer
    size_type index = size();
    grow(index + 1);
    new (m_buf->data() + index) T(std::move(copy));
    ++m_buf->length;
    return index;
  }
  OdArray& append(const OdArray& other) {
    OdArray keep(other);
    reserve(size() + keep.size());
    for (const T& item : keep) append(item);
    return *this;
  }
  void push_back(const T& value) { append(value); }

  const T& operator[](size_type i) const { check(i); return m_buf->data()[i]; }
  T& operator[](size_type i) { check(i); unshare(); return m_buf->data()[i]; }
  const T& at(size_type i) const { return (*this)[i]; }
  T& at(size_type i) { return (*this)[i]; }
  const T& getAt(size_type i) const { return (*this)[i]; }
  OdArray& setAt(size_type i, const T& value) { (*this)[i] = value; return *this; }

  OdArray& insertAt(size_type i, const T& value) {
    if (i > size()) throw OdError(eInvalidIndex);
    T copy(value);
    size_type n = size();
    grow(n + 1);
    T* d = m_buf->data();
    if (i == n) {
      new (d + n) T(std::move(copy));
    } else {
      new (d + n) T(std::move(d[n - 1]));
      for (size_type k = n - 1; k > i; --k) d[k] = std::move(d[k - 1]);
      d[i] = std::move(copy);
    }
    ++m_buf->length;
    return *this;
  }
  OdArray& removeAt(size_type i) {
    check(i);
    unshare();
    T* d = m_buf->data();
    size_type n = size();
    for (size_type k = i; k + 1 < n; ++k) d[k] = std::move(d[k + 1]);
    d[n - 1].~T();
    --m_buf->length;
    return *this;
  }
  OdArray& removeLast() { return removeAt(size() - 1); }
  // Removes the first element equal to value at or after start.
  bool remove(const T& value, size_type start = 0) {
    size_type index;
    if (!find(value, index, start)) return false;
    removeAt(index);
    return true;
  }
  bool contains(const T& value, size_type start = 0) const {
    size_type index;
    return find(value, index, start);
  }
  bool find(const T& value, size_type& index, size_type start = 0) const {
    for (size_type i = start; i < size(); ++i) {
      if (m_buf->data()[i] == value) {
        index = i;
        return true;
      }
    }
    return false;
  }

  void clear() {
    if (!m_buf) return;
    if (m_buf->refs.load(std::memory_order_acquire) != 1) {
      Buffer::release(m_buf);
      m_buf = nullptr;
      return;
    }
    m_buf->destroyAll();
  }
  OdArray& resize(size_type n) { return resize(n, T()); }
  OdArray& resize(size_type n, const T& value) {
    T copy(value);
    size_type old = size();
    if (n < old) {
      unshare();
      for (size_type k = n; k < old; ++k) m_buf->data()[k].~T();
      m_buf->length = n;
    } else if (n > old) {
      grow(n);
      for (size_type k = old; k < n; ++k) new (m_buf->data() + k) T(copy);
      m_buf->length = n;
    }
    return *this;
  }
  OdArray& setLogicalLength(size_type n) { return resize(n); }
  OdArray& reserve(size_type n) {
    if (n > physicalLength()) reallocate(n);
    return *this;
  }

  const T& first() const { return (*this)[0]; }
  T& first() { return (*this)[0]; }
  const T& last() const { return (*this)[size() - 1]; }
  T& last() { return (*this)[size() - 1]; }

  iterator begin() { unshare(); return m_buf ? m_buf->data() : nullptr; }
  iterator end() { unshare(); return m_buf ? m_buf->data() + m_buf->length : nullptr; }
  const_iterator begin() const { return m_buf ? m_buf->data() : nullptr; }
  const_iterator end() const { return m_buf ? m_buf->data() + m_buf->length : nullptr; }

  const T* asArrayPtr() const { return begin(); }
  const T* getPtr() const { return begin(); }
  T* asArrayPtr() { return begin(); }

  bool operator==(const OdArray& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

  // For tests: how many arrays share this buffer (0 when there is none).
  int refCount() const noexcept { return m_buf ? m_buf->refs.load(std::memory_order_relaxed) : 0; }
  bool isShared() const noexcept { return refCount() > 1; }

 private:
  struct Buffer {
    std::atomic<int> refs;
    size_type length;
    size_type capacity;

    T* data() { return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + header()); }
    static constexpr size_t header() {
      return (sizeof(Buffer) + alignof(T) - 1) / alignof(T) * alignof(T);
    }
    static Buffer* allocate(size_type capacity) {
      constexpr std::align_val_t align{alignof(T) > alignof(Buffer) ? alignof(T) : alignof(Buffer)};
      void* block = ::operator new(header() + sizeof(T) * capacity, align);
      Buffer* b = new (block) Buffer;
      b->refs.store(1, std::memory_order_relaxed);
      b->length = 0;
      b->capacity = capacity;
      return b;
    }
    void destroyAll() {
      for (size_type k = 0; k < length; ++k) data()[k].~T();
      length = 0;
    }
    static void release(Buffer* b) {
      if (b && b->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        constexpr std::align_val_t align{alignof(T) > alignof(Buffer) ? alignof(T) : alignof(Buffer)};
        b->destroyAll();
        b->~Buffer();
        ::operator delete(b, align);
      }
    }
  };

  void check(size_type i) const { if (i >= size()) throw OdError(eInvalidIndex); }
  bool shared() const { return m_buf && m_buf->refs.load(std::memory_order_acquire) != 1; }
  void unshare() { if (shared()) reallocate(m_buf->capacity); }
  void grow(size_type n) {
    if (shared() || n > physicalLength()) {
      size_type capacity = physicalLength();
      if (n > capacity) capacity = std::max<size_type>(n, capacity + capacity / 2 + 4);
      reallocate(capacity);
    }
  }
  // Moves or copies the elements into a buffer of the given capacity.
  void reallocate(size_type capacity) {
    Buffer* fresh = Buffer::allocate(std::max(capacity, size()));
    if (m_buf) {
      bool own = !shared();
      T* from = m_buf->data();
      T* to = fresh->data();
      for (size_type k = 0; k < m_buf->length; ++k) {
        if (own) new (to + k) T(std::move(from[k]));
        else new (to + k) T(from[k]);
        fresh->length = k + 1;
      }
      Buffer::release(m_buf);
    }
    m_buf = fresh;
  }

  Buffer* m_buf = nullptr;
};

static_assert(sizeof(OdArray<int>) == sizeof(void*), "OdArray is one pointer");

template <class T>
using OdArrayIterator = typename OdArray<T>::iterator;

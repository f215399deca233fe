#pragma once
// The MFC array collections over std::vector. Indexes are INT_PTR; an index
// out of range throws std::out_of_range, where MFC asserts and throws.
#include <utility>
#include <vector>

#include "mfc/cstring.h"
#include "win32/types.h"

namespace vx::mfc::detail {
[[noreturn]] void ArrayIndexOutOfRange(INT_PTR index, INT_PTR size);
}

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class CArray {
 public:
  CArray() = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(m_items.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  bool IsEmpty() const { return m_items.empty(); }
  // Grows with default elements or cuts; growBy is accepted for MFC's
  // signature and has no effect on the outcome.
  void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
    m_items.resize(newSize < 0 ? 0 : static_cast<size_t>(newSize));
  }
  void FreeExtra() { m_items.shrink_to_fit(); }
  void RemoveAll() { m_items.clear(); }

  const TYPE& GetAt(INT_PTR index) const { return m_items[Check(index)]; }
  TYPE& GetAt(INT_PTR index) { return m_items[Check(index)]; }
  void SetAt(INT_PTR index, ARG_TYPE value) { m_items[Check(index)] = value; }
  TYPE& ElementAt(INT_PTR index) { return m_items[Check(index)]; }
  const TYPE& ElementAt(INT_PTR index) const { return m_items[Check(index)]; }
  const TYPE* GetData() const { return m_items.data(); }
  TYPE* GetData() { return m_items.data(); }
  TYPE& operator[](INT_PTR index) { return m_items[Check(index)]; }
  const TYPE& operator[](INT_PTR index) const { return m_items[Check(index)]; }

  // Sets the element, growing the array when the index is past its end.
  void SetAtGrow(INT_PTR index, ARG_TYPE value) {
    if (index < 0) vx::mfc::detail::ArrayIndexOutOfRange(index, GetSize());
    if (index >= GetSize()) m_items.resize(static_cast<size_t>(index) + 1);
    m_items[static_cast<size_t>(index)] = value;
  }
  INT_PTR Add(ARG_TYPE value) {
    m_items.push_back(value);
    return GetUpperBound();
  }
  // Returns the index of the first appended element.
  INT_PTR Append(const CArray& other) {
    const INT_PTR first = GetSize();
    const std::vector<TYPE> copy = other.m_items;  // other may be this array
    m_items.insert(m_items.end(), copy.begin(), copy.end());
    return first;
  }
  void Copy(const CArray& other) {
    if (this != &other) m_items = other.m_items;
  }
  // An index past the end grows the array, as MFC does.
  void InsertAt(INT_PTR index, ARG_TYPE value, INT_PTR count = 1) {
    if (index < 0 || count < 0) vx::mfc::detail::ArrayIndexOutOfRange(index, GetSize());
    if (index > GetSize()) m_items.resize(static_cast<size_t>(index));
    m_items.insert(m_items.begin() + index, static_cast<size_t>(count), value);
  }
  void RemoveAt(INT_PTR index, INT_PTR count = 1) {
    if (index < 0 || count < 0 || index + count > GetSize())
      vx::mfc::detail::ArrayIndexOutOfRange(index + count, GetSize());
    m_items.erase(m_items.begin() + index, m_items.begin() + index + count);
  }

  // Range-for support (not in MFC, harmless for the module).
  auto begin() { return m_items.begin(); }
  auto end() { return m_items.end(); }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  size_t Check(INT_PTR index) const {
    if (index < 0 || index >= GetSize()) vx::mfc::detail::ArrayIndexOutOfRange(index, GetSize());
    return static_cast<size_t>(index);
  }

  std::vector<TYPE> m_items;
};

class CStringArray : public CArray<CString, LPCWSTR> {
 public:
  using CArray<CString, LPCWSTR>::Add;
  INT_PTR Add(const CString& value) { return CArray<CString, LPCWSTR>::Add(value.GetString()); }
};

class CDWordArray : public CArray<DWORD, DWORD> {};
class CUIntArray : public CArray<UINT, UINT> {};

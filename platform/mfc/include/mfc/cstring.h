#pragma once
// CStringW (and CString, the module being wide throughout) with value
// semantics over std::wstring, plus a minimal CStringA. Positions and counts
// are int, as in MFC; out-of-range positions and counts are clamped, except
// GetAt/SetAt/operator[], which throw std::out_of_range where MFC throws.
#include <cstdarg>
#include <string>

#include "win32/types.h"

class CStringA;

class CStringW {
 public:
  CStringW() = default;
  CStringW(const CStringW&) = default;
  CStringW(CStringW&&) noexcept = default;
  CStringW& operator=(const CStringW&) = default;
  CStringW& operator=(CStringW&&) noexcept = default;
  // A MAKEINTRESOURCE id loads that string, as MFC does.
  CStringW(const wchar_t* text);  // NOLINT: implicit as in MFC
  CStringW(const wchar_t* text, int length);
  CStringW(const char* utf8);  // NOLINT
  explicit CStringW(wchar_t ch, int repeat = 1);
  CStringW(const std::wstring& text);  // NOLINT
  explicit CStringW(const CStringA& text);

  CStringW& operator=(const wchar_t* text);
  CStringW& operator=(const char* utf8);
  CStringW& operator=(wchar_t ch);

  operator LPCWSTR() const { return m_text.c_str(); }  // NOLINT
  LPCWSTR GetString() const { return m_text.c_str(); }
  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  const std::wstring& str() const { return m_text; }

  wchar_t GetAt(int index) const;
  void SetAt(int index, wchar_t ch);
  wchar_t operator[](int index) const { return GetAt(index); }

  CStringW Left(int count) const;
  CStringW Mid(int first) const;
  CStringW Mid(int first, int count) const;
  CStringW Right(int count) const;
  CStringW SpanIncluding(LPCWSTR chars) const;
  CStringW SpanExcluding(LPCWSTR chars) const;
  // The next token after start, skipping leading delimiters; start moves past
  // the delimiter ending it, or becomes -1 when no token is left.
  CStringW Tokenize(LPCWSTR delimiters, int& start) const;

  // -1 when not found or start is past the end.
  int Find(wchar_t ch, int start = 0) const;
  int Find(LPCWSTR text, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(LPCWSTR chars) const;

  // Return the number of replacements / removals.
  int Replace(wchar_t from, wchar_t to);
  int Replace(LPCWSTR from, LPCWSTR to);
  int Remove(wchar_t ch);
  // Return the new length.
  int Insert(int index, wchar_t ch);
  int Insert(int index, LPCWSTR text);
  int Delete(int index, int count = 1);

  CStringW& Trim();
  CStringW& Trim(wchar_t ch);
  CStringW& Trim(LPCWSTR chars);
  CStringW& TrimLeft();
  CStringW& TrimLeft(wchar_t ch);
  CStringW& TrimLeft(LPCWSTR chars);
  CStringW& TrimRight();
  CStringW& TrimRight(wchar_t ch);
  CStringW& TrimRight(LPCWSTR chars);
  CStringW& MakeUpper();
  CStringW& MakeLower();
  CStringW& MakeReverse();

  int Compare(LPCWSTR text) const;
  int CompareNoCase(LPCWSTR text) const;

  // Windows wide printf conventions ("%s" wide, "%S" narrow).
  void Format(LPCWSTR format, ...);
  void Format(UINT formatId, ...);
  void FormatV(LPCWSTR format, va_list args);
  void AppendFormat(LPCWSTR format, ...);
  void AppendFormatV(LPCWSTR format, va_list args);

  // A writable buffer of at least minLength characters plus a terminator;
  // ReleaseBuffer(-1) takes the length from the terminator.
  LPWSTR GetBuffer(int minLength);
  LPWSTR GetBuffer();
  LPWSTR GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void ReleaseBufferSetLength(int newLength) { ReleaseBuffer(newLength); }

  // From the current resource module (AfxGetResourceHandle()).
  BOOL LoadString(UINT id);
  BOOL LoadString(HINSTANCE instance, UINT id);

  CStringW& operator+=(const CStringW& text);
  CStringW& operator+=(const wchar_t* text);
  CStringW& operator+=(wchar_t ch);

  friend CStringW operator+(const CStringW& a, const CStringW& b);
  friend CStringW operator+(const CStringW& a, const wchar_t* b);
  friend CStringW operator+(const wchar_t* a, const CStringW& b);
  friend CStringW operator+(const CStringW& a, wchar_t b);
  friend CStringW operator+(wchar_t a, const CStringW& b);

  friend bool operator==(const CStringW& a, const CStringW& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CStringW& a, const wchar_t* b);
  friend bool operator==(const wchar_t* a, const CStringW& b) { return b == a; }
  friend bool operator==(const CStringW& a, wchar_t b) { return a.m_text.size() == 1 && a.m_text[0] == b; }
  friend bool operator!=(const CStringW& a, const CStringW& b) { return !(a == b); }
  friend bool operator!=(const CStringW& a, const wchar_t* b) { return !(a == b); }
  friend bool operator!=(const wchar_t* a, const CStringW& b) { return !(b == a); }
  friend bool operator<(const CStringW& a, const CStringW& b) { return a.Compare(b) < 0; }
  friend bool operator<(const CStringW& a, const wchar_t* b) { return a.Compare(b) < 0; }
  friend bool operator<(const wchar_t* a, const CStringW& b) { return b.Compare(a) > 0; }
  friend bool operator>(const CStringW& a, const CStringW& b) { return b < a; }
  friend bool operator<=(const CStringW& a, const CStringW& b) { return !(b < a); }
  friend bool operator>=(const CStringW& a, const CStringW& b) { return !(a < b); }

 private:
  std::wstring m_text;
};

typedef CStringW CString;

// Narrow text, UTF-8 here where MFC would use the ANSI code page.
class CStringA {
 public:
  CStringA() = default;
  CStringA(const char* text);  // NOLINT
  CStringA(const char* text, int length);
  CStringA(const wchar_t* text);  // NOLINT
  explicit CStringA(const CStringW& text);

  operator LPCSTR() const { return m_text.c_str(); }  // NOLINT
  LPCSTR GetString() const { return m_text.c_str(); }
  int GetLength() const { return static_cast<int>(m_text.size()); }
  bool IsEmpty() const { return m_text.empty(); }
  void Empty() { m_text.clear(); }
  const std::string& str() const { return m_text; }

  CStringA& operator+=(const char* text);
  friend bool operator==(const CStringA& a, const CStringA& b) { return a.m_text == b.m_text; }
  friend bool operator==(const CStringA& a, const char* b);
  friend bool operator!=(const CStringA& a, const CStringA& b) { return !(a == b); }

 private:
  std::string m_text;
};

// Hash for unordered containers keyed by CString.
template <>
struct std::hash<CStringW> {
  size_t operator()(const CStringW& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};

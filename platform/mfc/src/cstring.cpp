#include "mfc/cstring.h"

#include <algorithm>
#include <cwchar>
#include <stdexcept>

#include "base/Utf.h"
#include "base/WideFormat.h"
#include "mfc/module_state.h"
#include "win32/crt.h"
#include "win32/resources.h"

namespace {

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

bool IsSpace(wchar_t ch) {
  return ch == L' ' || (ch >= L'\t' && ch <= L'\r') || ch == L'\u3000';
}

[[noreturn]] void BadIndex(int index, size_t length) {
  throw std::out_of_range("CString index " + std::to_string(index) + " out of range (length " +
                          std::to_string(length) + ")");
}

bool InSet(wchar_t ch, LPCWSTR set) { return set && ch && std::wcschr(set, ch); }

}  // namespace

CStringW::CStringW(const wchar_t* text) {
  if (text && IS_INTRESOURCE(text)) {
    LoadString(static_cast<UINT>(reinterpret_cast<ULONG_PTR>(text)));
  } else if (text) {
    m_text = text;
  }
}

CStringW::CStringW(const wchar_t* text, int length) {
  if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CStringW::CStringW(const char* utf8) {
  if (utf8) m_text = vx::Utf8ToWide(utf8);
}

CStringW::CStringW(wchar_t ch, int repeat) {
  if (repeat > 0) m_text.assign(static_cast<size_t>(repeat), ch);
}

CStringW::CStringW(const std::wstring& text) : m_text(text) {}

CStringW::CStringW(const CStringA& text) : m_text(vx::Utf8ToWide(text.str())) {}

CStringW& CStringW::operator=(const wchar_t* text) {
  // text may point into this string
  m_text = text ? std::wstring(text) : std::wstring();
  return *this;
}

CStringW& CStringW::operator=(const char* utf8) {
  m_text = utf8 ? vx::Utf8ToWide(utf8) : std::wstring();
  return *this;
}

CStringW& CStringW::operator=(wchar_t ch) {
  m_text.assign(1, ch);
  return *this;
}

wchar_t CStringW::GetAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_text.size()) BadIndex(index, m_text.size());
  return m_text[static_cast<size_t>(index)];
}

void CStringW::SetAt(int index, wchar_t ch) {
  if (index < 0 || static_cast<size_t>(index) >= m_text.size()) BadIndex(index, m_text.size());
  m_text[static_cast<size_t>(index)] = ch;
}

CStringW CStringW::Left(int count) const { return Mid(0, count); }

CStringW CStringW::Mid(int first) const { return Mid(first, GetLength()); }

CStringW CStringW::Mid(int first, int count) const {
  first = Clamp(first, 0, GetLength());
  count = Clamp(count, 0, GetLength() - first);
  return CStringW(m_text.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CStringW CStringW::Right(int count) const {
  count = Clamp(count, 0, GetLength());
  return Mid(GetLength() - count, count);
}

CStringW CStringW::SpanIncluding(LPCWSTR chars) const {
  size_t n = 0;
  while (n < m_text.size() && InSet(m_text[n], chars)) ++n;
  return CStringW(m_text.substr(0, n));
}

CStringW CStringW::SpanExcluding(LPCWSTR chars) const {
  size_t n = 0;
  while (n < m_text.size() && !InSet(m_text[n], chars)) ++n;
  return CStringW(m_text.substr(0, n));
}

CStringW CStringW::Tokenize(LPCWSTR delimiters, int& start) const {
  if (start < 0 || start > GetLength()) {
    start = -1;
    return CStringW();
  }
  if (!delimiters || !*delimiters) {
    // no delimiters: the rest is the token
    CStringW rest = Mid(start);
    start = rest.IsEmpty() ? -1 : GetLength() + 1;
    return rest;
  }
  size_t from = static_cast<size_t>(start);
  while (from < m_text.size() && InSet(m_text[from], delimiters)) ++from;
  if (from >= m_text.size()) {
    start = -1;
    return CStringW();
  }
  size_t to = from;
  while (to < m_text.size() && !InSet(m_text[to], delimiters)) ++to;
  start = static_cast<int>(to) + 1;
  return CStringW(m_text.substr(from, to - from));
}

int CStringW::Find(wchar_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const size_t at = m_text.find(ch, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CStringW::Find(LPCWSTR text, int start) const {
  if (!text || start < 0 || start > GetLength()) return -1;
  const size_t at = m_text.find(text, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CStringW::ReverseFind(wchar_t ch) const {
  const size_t at = m_text.rfind(ch);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CStringW::FindOneOf(LPCWSTR chars) const {
  if (!chars || !*chars) return -1;
  const size_t at = m_text.find_first_of(chars);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CStringW::Replace(wchar_t from, wchar_t to) {
  if (from == to) return 0;
  int count = 0;
  for (wchar_t& ch : m_text) {
    if (ch == from) {
      ch = to;
      ++count;
    }
  }
  return count;
}

int CStringW::Replace(LPCWSTR from, LPCWSTR to) {
  if (!from || !*from) return 0;
  const std::wstring old(from), replacement(to ? to : L"");
  std::wstring out;
  int count = 0;
  size_t pos = 0;
  for (size_t at; (at = m_text.find(old, pos)) != std::wstring::npos; pos = at + old.size()) {
    out.append(m_text, pos, at - pos);
    out += replacement;
    ++count;
  }
  if (count) {
    out.append(m_text, pos, std::wstring::npos);
    m_text = std::move(out);
  }
  return count;
}

int CStringW::Remove(wchar_t ch) {
  const size_t before = m_text.size();
  std::erase(m_text, ch);
  return static_cast<int>(before - m_text.size());
}

int CStringW::Insert(int index, wchar_t ch) {
  m_text.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), 1, ch);
  return GetLength();
}

int CStringW::Insert(int index, LPCWSTR text) {
  if (text) m_text.insert(static_cast<size_t>(Clamp(index, 0, GetLength())), std::wstring(text));
  return GetLength();
}

int CStringW::Delete(int index, int count) {
  if (index < 0) index = 0;
  if (count > 0 && index < GetLength()) m_text.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  return GetLength();
}

CStringW& CStringW::TrimLeft() {
  size_t n = 0;
  while (n < m_text.size() && IsSpace(m_text[n])) ++n;
  m_text.erase(0, n);
  return *this;
}

CStringW& CStringW::TrimRight() {
  size_t n = m_text.size();
  while (n > 0 && IsSpace(m_text[n - 1])) --n;
  m_text.resize(n);
  return *this;
}

CStringW& CStringW::TrimLeft(LPCWSTR chars) {
  size_t n = 0;
  while (n < m_text.size() && InSet(m_text[n], chars)) ++n;
  m_text.erase(0, n);
  return *this;
}

CStringW& CStringW::TrimRight(LPCWSTR chars) {
  size_t n = m_text.size();
  while (n > 0 && InSet(m_text[n - 1], chars)) --n;
  m_text.resize(n);
  return *this;
}

CStringW& CStringW::TrimLeft(wchar_t ch) {
  const wchar_t set[2] = {ch, L'\0'};
  return TrimLeft(set);
}

CStringW& CStringW::TrimRight(wchar_t ch) {
  const wchar_t set[2] = {ch, L'\0'};
  return TrimRight(set);
}

CStringW& CStringW::Trim() { return TrimRight().TrimLeft(); }
CStringW& CStringW::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CStringW& CStringW::Trim(LPCWSTR chars) { return TrimRight(chars).TrimLeft(chars); }

CStringW& CStringW::MakeUpper() {
  _wcsupr_s(m_text.data(), m_text.size() + 1);
  return *this;
}

CStringW& CStringW::MakeLower() {
  _wcslwr_s(m_text.data(), m_text.size() + 1);
  return *this;
}

CStringW& CStringW::MakeReverse() {
  std::reverse(m_text.begin(), m_text.end());
  return *this;
}

int CStringW::Compare(LPCWSTR text) const {
  const int r = std::wcscmp(m_text.c_str(), text ? text : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CStringW::CompareNoCase(LPCWSTR text) const {
  const int r = _wcsicmp(m_text.c_str(), text ? text : L"");
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void CStringW::FormatV(LPCWSTR format, va_list args) { m_text = vx::FormatWideV(format, args); }

void CStringW::Format(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CStringW::Format(UINT formatId, ...) {
  CStringW format;
  if (!format.LoadString(formatId)) return;
  va_list args;
  va_start(args, formatId);
  FormatV(format, args);
  va_end(args);
}

void CStringW::AppendFormatV(LPCWSTR format, va_list args) { m_text += vx::FormatWideV(format, args); }

void CStringW::AppendFormat(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args);
  va_end(args);
}

LPWSTR CStringW::GetBuffer(int minLength) {
  if (minLength > GetLength()) m_text.resize(static_cast<size_t>(minLength));
  return m_text.data();
}

LPWSTR CStringW::GetBuffer() { return m_text.data(); }

LPWSTR CStringW::GetBufferSetLength(int length) {
  m_text.resize(static_cast<size_t>(length < 0 ? 0 : length));
  return m_text.data();
}

void CStringW::ReleaseBuffer(int newLength) {
  // a missing terminator cannot run past the buffer
  const size_t length =
      newLength < 0 ? wcsnlen(m_text.c_str(), m_text.size()) : static_cast<size_t>(newLength);
  m_text.resize(std::min(length, m_text.size()));
}

BOOL CStringW::LoadString(UINT id) { return LoadString(AfxGetResourceHandle(), id); }

BOOL CStringW::LoadString(HINSTANCE instance, UINT id) {
  const wchar_t* text = nullptr;
  const int length = LoadStringW(instance, id, reinterpret_cast<LPWSTR>(&text), 0);
  if (length <= 0 || !text) return FALSE;
  m_text.assign(text, static_cast<size_t>(length));
  return TRUE;
}

CStringW& CStringW::operator+=(const CStringW& text) {
  m_text += text.m_text;
  return *this;
}

CStringW& CStringW::operator+=(const wchar_t* text) {
  if (text) m_text += std::wstring(text);
  return *this;
}

CStringW& CStringW::operator+=(wchar_t ch) {
  m_text += ch;
  return *this;
}

CStringW operator+(const CStringW& a, const CStringW& b) { return CStringW(a.m_text + b.m_text); }
CStringW operator+(const CStringW& a, const wchar_t* b) { return CStringW(a.m_text + (b ? b : L"")); }
CStringW operator+(const wchar_t* a, const CStringW& b) { return CStringW((a ? a : L"") + b.m_text); }
CStringW operator+(const CStringW& a, wchar_t b) { return CStringW(a.m_text + b); }
CStringW operator+(wchar_t a, const CStringW& b) { return CStringW(a + b.m_text); }

bool operator==(const CStringW& a, const wchar_t* b) { return a.m_text == (b ? b : L""); }

// ---- CStringA ----

CStringA::CStringA(const char* text) {
  if (text) m_text = text;
}

CStringA::CStringA(const char* text, int length) {
  if (text && length > 0) m_text.assign(text, static_cast<size_t>(length));
}

CStringA::CStringA(const wchar_t* text) {
  if (text) m_text = vx::WideToUtf8(text);
}

CStringA::CStringA(const CStringW& text) : m_text(vx::WideToUtf8(text.str())) {}

CStringA& CStringA::operator+=(const char* text) {
  if (text) m_text += std::string(text);
  return *this;
}

bool operator==(const CStringA& a, const char* b) { return a.m_text == (b ? b : ""); }

#pragma once
// OdString: the SDK's wide string. One pointer to a reference-counted
// buffer; copies share it and every write copies first when it is shared,
// so passing strings by value costs one atomic increment.
#include <cstdarg>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class OdString {
 public:
  static const OdString kEmpty;

  OdString() noexcept;
  OdString(const OdString& other) noexcept;
  OdString(OdString&& other) noexcept;
  OdString(const wchar_t* text);  // null gives an empty string
  OdString(const wchar_t* text, int length);
  OdString(wchar_t ch, int repeat);
  OdString(const char* utf8);  // null gives an empty string
  OdString(std::wstring_view text);
  OdString(const std::wstring& text);
  ~OdString();

  OdString& operator=(const OdString& other) noexcept;
  OdString& operator=(OdString&& other) noexcept;
  OdString& operator=(const wchar_t* text);

  const wchar_t* c_str() const noexcept;
  operator const wchar_t*() const noexcept { return c_str(); }
  std::wstring_view view() const noexcept;
  int getLength() const noexcept;
  bool isEmpty() const noexcept { return getLength() == 0; }
  bool empty() const noexcept { return isEmpty(); }

  // strcmp-like: negative, zero or positive.
  int compare(const wchar_t* other) const;
  // Case-insensitive compare, folding Latin, Greek and Cyrillic letters.
  int iCompare(const wchar_t* other) const;

  wchar_t getAt(int index) const;  // throws OdError(eInvalidIndex)
  void setAt(int index, wchar_t ch);

  OdString& operator+=(const OdString& other);
  OdString& operator+=(const wchar_t* other);
  OdString& operator+=(wchar_t ch);

  OdString& makeUpper();
  OdString& makeLower();

  // Substrings clamp their arguments to the string, as the MFC ones do.
  OdString left(int count) const;
  OdString mid(int first) const;
  OdString mid(int first, int count) const;
  OdString right(int count) const;

  // Index of the first match at or after start, or -1.
  int find(wchar_t ch, int start = 0) const;
  int find(const wchar_t* sub, int start = 0) const;
  int reverseFind(wchar_t ch) const;

  // Replace every occurrence; the result is the number replaced.
  int replace(wchar_t oldCh, wchar_t newCh);
  int replace(const wchar_t* oldText, const wchar_t* newText);
  int remove(wchar_t ch);
  int insert(int index, const wchar_t* text);  // returns the new length
  int deleteChars(int index, int count = 1);   // returns the new length

  // Trimming removes white space, or the given characters.
  OdString& trimLeft();
  OdString& trimLeft(wchar_t ch);
  OdString& trimLeft(const wchar_t* chars);
  OdString& trimRight();
  OdString& trimRight(wchar_t ch);
  OdString& trimRight(const wchar_t* chars);

  // printf with the Windows wide conventions ("%s" is a wide string).
  OdString& format(const wchar_t* fmt, ...);
  OdString& formatV(const wchar_t* fmt, va_list args);

  // For tests: how many strings share this buffer (0 for the static empty).
  int refCount() const noexcept;
  bool isShared() const noexcept { return refCount() > 1; }

 private:
  struct Data;
  explicit OdString(Data* data) noexcept : m_data(data) {}
  void assign(const wchar_t* text, size_t length);
  wchar_t* writable(size_t minCapacity);  // un-shares, keeps the text
  void setLength(size_t length);

  Data* m_data;
};

static_assert(sizeof(OdString) == sizeof(void*), "OdString is one pointer");

bool operator==(const OdString& a, const OdString& b);
bool operator==(const OdString& a, const wchar_t* b);
bool operator<(const OdString& a, const OdString& b);
bool operator<(const OdString& a, const wchar_t* b);
bool operator<(const wchar_t* a, const OdString& b);
OdString operator+(const OdString& a, const OdString& b);
OdString operator+(const OdString& a, const wchar_t* b);
OdString operator+(const wchar_t* a, const OdString& b);
OdString operator+(const OdString& a, wchar_t b);

template <>
struct std::hash<OdString> {
  size_t operator()(const OdString& s) const noexcept {
    return std::hash<std::wstring_view>()(s.view());
  }
};

/*
 * Implements a reference-counted wide string with copy on write. An OdString points to a Data
 * block that its copies share; code that changes characters in place first calls writable() to get
 * a block of its own, then setLength() if the length changes. Other edits build a new text and
 * hand it to assign(). Empty strings point at one static block that is neither counted nor freed,
 * so m_data is not null. The length is stored, and a terminator is kept after the last character
 * for c_str().
 */
#include "sdk/OdString.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <new>

#include "base/Utf.h"
#include "base/WideFormat.h"
#include "sdk/OdResult.h"
#include "base/CaseFold.h"

// The characters follow the header in the same allocation.
struct OdString::Data {
  std::atomic<int> refs;  // kImmortal for the shared empty buffer
  int length;
  int capacity;  // characters, not counting the terminator
  int padding;

  static constexpr int kImmortal = -1;

  // this + 1 is the first byte after the header, which is where allocate() reserves room for the
  // text.
  wchar_t* chars() { return reinterpret_cast<wchar_t*>(this + 1); }

  static Data* allocate(size_t capacity) {
    // Keeps the later casts of lengths and capacities to int in range.
    if (capacity > 0x3fffffff) throw std::bad_alloc();
    void* block = std::malloc(sizeof(Data) + (capacity + 1) * sizeof(wchar_t));
    if (!block) throw std::bad_alloc();
    Data* d = new (block) Data;
    d->refs.store(1, std::memory_order_relaxed);
    d->length = 0;
    d->capacity = static_cast<int>(capacity);
    d->chars()[0] = 0;
    return d;
  }

  static Data* empty() {
    struct Empty {
      Data header;
      wchar_t terminator = 0;
    };
    // The terminator member lies where chars() looks, so an empty string can be read without an
    // allocation.
    static Empty instance{{{kImmortal}, 0, 0, 0}};
    return &instance.header;
  }

  void addRef() {
    // Relaxed order is enough because the caller already holds a reference, so the block can't be
    // freed meanwhile.
    if (refs.load(std::memory_order_relaxed) != kImmortal) refs.fetch_add(1, std::memory_order_relaxed);
  }
  void release() {
    if (refs.load(std::memory_order_relaxed) == kImmortal) return;
    // Whoever drops the count from 1 to 0 frees the block; acq_rel makes the other owners' earlier
    // accesses visible before that.
    if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      this->~Data();
      std::free(this);
    }
  }
  bool unique() const { return refs.load(std::memory_order_acquire) == 1; }
};

const OdString OdString::kEmpty;

namespace {

size_t lengthOf(const wchar_t* text) { return text ? std::wcslen(text) : 0; }

bool isSpace(wchar_t ch) { return std::iswspace(static_cast<wint_t>(ch)) != 0; }

}  // namespace

OdString::OdString() noexcept : m_data(Data::empty()) {}

OdString::OdString(const OdString& other) noexcept : m_data(other.m_data) { m_data->addRef(); }

// The source takes the empty block, so it remains a valid string and its destructor frees nothing.
OdString::OdString(OdString&& other) noexcept : m_data(other.m_data) { other.m_data = Data::empty(); }

OdString::OdString(const wchar_t* text) : m_data(Data::empty()) { assign(text, lengthOf(text)); }

OdString::OdString(const wchar_t* text, int length) : m_data(Data::empty()) {
  if (text && length > 0) assign(text, static_cast<size_t>(length));
}

OdString::OdString(wchar_t ch, int repeat) : m_data(Data::empty()) {
  if (repeat <= 0) return;
  // The static empty block can't be written to, so this allocates; the length stays 0 until
  // setLength() below.
  wchar_t* p = writable(static_cast<size_t>(repeat));
  for (int i = 0; i < repeat; ++i) p[i] = ch;
  setLength(static_cast<size_t>(repeat));
}

OdString::OdString(const char* utf8) : m_data(Data::empty()) {
  if (!utf8 || !*utf8) return;
  std::wstring wide = vx::Utf8ToWide(utf8);
  assign(wide.data(), wide.size());
}

OdString::OdString(std::wstring_view text) : m_data(Data::empty()) { assign(text.data(), text.size()); }

OdString::OdString(const std::wstring& text) : m_data(Data::empty()) { assign(text.data(), text.size()); }

OdString::~OdString() { m_data->release(); }

OdString& OdString::operator=(const OdString& other) noexcept {
  // Adding before releasing keeps the block alive when both sides are the same string or share one
  // block.
  other.m_data->addRef();
  m_data->release();
  m_data = other.m_data;
  return *this;
}

OdString& OdString::operator=(OdString&& other) noexcept {
  // A self-move would otherwise release the block and then put the empty one in its place, losing
  // the text.
  if (this != &other) {
    m_data->release();
    m_data = other.m_data;
    other.m_data = Data::empty();
  }
  return *this;
}

OdString& OdString::operator=(const wchar_t* text) {
  OdString copy(text);  // text may point into this string
  *this = std::move(copy);
  return *this;
}

const wchar_t* OdString::c_str() const noexcept { return m_data->chars(); }

std::wstring_view OdString::view() const noexcept {
  return std::wstring_view(m_data->chars(), static_cast<size_t>(m_data->length));
}

int OdString::getLength() const noexcept { return m_data->length; }

int OdString::refCount() const noexcept {
  int refs = m_data->refs.load(std::memory_order_relaxed);
  return refs == Data::kImmortal ? 0 : refs;
}

void OdString::assign(const wchar_t* text, size_t length) {
  if (length == 0) {
    m_data->release();
    m_data = Data::empty();
    return;
  }
  // The new block is filled before the old one is released, so text may point into this string's
  // own buffer.
  Data* d = Data::allocate(length);
  std::wmemcpy(d->chars(), text, length);
  d->chars()[length] = 0;
  d->length = static_cast<int>(length);
  m_data->release();
  m_data = d;
}

wchar_t* OdString::writable(size_t minCapacity) {
  size_t length = static_cast<size_t>(m_data->length);
  // A new block is needed if the current one is the static empty one, is shared, or is too small.
  if (m_data->refs.load(std::memory_order_relaxed) == Data::kImmortal || !m_data->unique() ||
      static_cast<size_t>(m_data->capacity) < minCapacity) {
    size_t capacity = minCapacity;
    // Length 10 with 11 needed allocates 20; with 25 needed it allocates 25, and detaching for an
    // edit with 10 needed allocates 10.
    if (capacity > length && capacity < length * 2) capacity = length * 2;  // appends grow geometrically
    Data* d = Data::allocate(capacity < length ? length : capacity);
    std::wmemcpy(d->chars(), m_data->chars(), length + 1);
    d->length = static_cast<int>(length);
    m_data->release();
    m_data = d;
  }
  return m_data->chars();
}

// Changes the current block directly, so a length above 0 needs a preceding writable() call that
// made room for it.
void OdString::setLength(size_t length) {
  if (length == 0) {
    m_data->release();
    m_data = Data::empty();
    return;
  }
  m_data->length = static_cast<int>(length);
  m_data->chars()[length] = 0;
}

// A null argument compares like an empty string, here and in iCompare().
int OdString::compare(const wchar_t* other) const { return std::wcscmp(c_str(), other ? other : L""); }

int OdString::iCompare(const wchar_t* other) const {
  return vx::CompareNoCase(view(), other ? std::wstring_view(other) : std::wstring_view());
}

wchar_t OdString::getAt(int index) const {
  if (index < 0 || index >= getLength()) throw OdError(eInvalidIndex);
  return c_str()[index];
}

void OdString::setAt(int index, wchar_t ch) {
  if (index < 0 || index >= getLength()) throw OdError(eInvalidIndex);
  // writable() detaches the block first, so other strings sharing it keep the old character.
  writable(static_cast<size_t>(getLength()))[index] = ch;
}

OdString& OdString::operator+=(const OdString& other) {
  OdString keep(other);  // other may be *this
  return *this += keep.c_str();
}

OdString& OdString::operator+=(const wchar_t* other) {
  size_t add = lengthOf(other);
  if (add == 0) return *this;
  if (isEmpty()) {
    assign(other, add);
    return *this;
  }
  OdString keep;
  // writable() may free the buffer that other points into, so the piece is copied beforehand.
  if (other >= c_str() && other <= c_str() + getLength()) keep = other;  // appending a part of itself
  const wchar_t* source = keep.isEmpty() ? other : keep.c_str();
  size_t length = static_cast<size_t>(getLength());
  wchar_t* p = writable(length + add);
  std::wmemcpy(p + length, source, add);
  setLength(length + add);
  return *this;
}

OdString& OdString::operator+=(wchar_t ch) {
  wchar_t text[2] = {ch, 0};
  if (ch == 0) return *this;
  return *this += text;
}

OdString& OdString::makeUpper() {
  size_t n = static_cast<size_t>(getLength());
  if (n == 0) return *this;
  wchar_t* p = writable(n);
  for (size_t i = 0; i < n; ++i) p[i] = vx::ToUpperCase(p[i]);
  return *this;
}

OdString& OdString::makeLower() {
  size_t n = static_cast<size_t>(getLength());
  if (n == 0) return *this;
  wchar_t* p = writable(n);
  for (size_t i = 0; i < n; ++i) p[i] = vx::ToLowerCase(p[i]);
  return *this;
}

OdString OdString::left(int count) const { return mid(0, count); }

OdString OdString::mid(int first) const { return mid(first, getLength()); }

OdString OdString::mid(int first, int count) const {
  int length = getLength();
  if (first < 0) first = 0;
  if (first > length) first = length;
  if (count < 0) count = 0;
  // Comparing with the remaining length avoids overflow for a huge count: on HELLO, mid(2, 10) is
  // cut to 3 characters and gives LLO.
  if (count > length - first) count = length - first;
  // The whole string is wanted, so its block is shared rather than copied.
  if (first == 0 && count == length) return *this;
  return OdString(c_str() + first, count);
}

OdString OdString::right(int count) const {
  int length = getLength();
  if (count < 0) count = 0;
  if (count > length) count = length;
  return mid(length - count, count);
}

int OdString::find(wchar_t ch, int start) const {
  // A negative start means the beginning here, while the text overload below returns -1 for it.
  if (start < 0) start = 0;
  if (start >= getLength()) return -1;
  size_t at = view().find(ch, static_cast<size_t>(start));
  return at == std::wstring_view::npos ? -1 : static_cast<int>(at);
}

int OdString::find(const wchar_t* sub, int start) const {
  if (!sub || start < 0 || start > getLength()) return -1;
  size_t at = view().find(sub, static_cast<size_t>(start));
  return at == std::wstring_view::npos ? -1 : static_cast<int>(at);
}

int OdString::reverseFind(wchar_t ch) const {
  size_t at = view().rfind(ch);
  return at == std::wstring_view::npos ? -1 : static_cast<int>(at);
}

int OdString::replace(wchar_t oldCh, wchar_t newCh) {
  // Returns before writable(), so a string without a match keeps its shared block.
  if (oldCh == newCh || find(oldCh) < 0) return 0;
  size_t n = static_cast<size_t>(getLength());
  wchar_t* p = writable(n);
  int count = 0;
  for (size_t i = 0; i < n; ++i) {
    if (p[i] == oldCh) {
      p[i] = newCh;
      ++count;
    }
  }
  return count;
}

int OdString::replace(const wchar_t* oldText, const wchar_t* newText) {
  size_t oldLength = lengthOf(oldText);
  if (oldLength == 0) return 0;
  std::wstring_view source = view();
  std::wstring result;
  int count = 0;
  size_t from = 0;
  // The search resumes after each match and doesn't look at replacements: aaa with aa replaced by
  // b gives ba and a count of 1. A null newText deletes the matches.
  for (size_t at = source.find(oldText); at != std::wstring_view::npos; at = source.find(oldText, from)) {
    result.append(source.substr(from, at - from));
    if (newText) result.append(newText);
    from = at + oldLength;
    ++count;
  }
  if (count == 0) return 0;
  result.append(source.substr(from));
  // source views the old buffer, so the buffer may be replaced only now that result is complete.
  assign(result.data(), result.size());
  return count;
}

int OdString::remove(wchar_t ch) {
  if (find(ch) < 0) return 0;
  size_t n = static_cast<size_t>(getLength());
  wchar_t* p = writable(n);
  size_t out = 0;
  // out never passes i, so the kept characters can be packed down in place.
  for (size_t i = 0; i < n; ++i)
    if (p[i] != ch) p[out++] = p[i];
  setLength(out);
  return static_cast<int>(n - out);
}

int OdString::insert(int index, const wchar_t* text) {
  int length = getLength();
  // Out-of-range positions are clamped: -1 inserts in front and a large index appends.
  if (index < 0) index = 0;
  if (index > length) index = length;
  std::wstring result(view());
  result.insert(static_cast<size_t>(index), text ? text : L"");
  assign(result.data(), result.size());
  return getLength();
}

int OdString::deleteChars(int index, int count) {
  int length = getLength();
  // Unlike insert(), a position out of range changes nothing, and the current length is returned.
  if (index < 0 || index >= length || count <= 0) return length;
  if (count > length - index) count = length - index;
  std::wstring result(view());
  result.erase(static_cast<size_t>(index), static_cast<size_t>(count));
  assign(result.data(), result.size());
  return getLength();
}

namespace {

template <class Pred>
size_t leadingCount(std::wstring_view text, Pred pred) {
  size_t i = 0;
  while (i < text.size() && pred(text[i])) ++i;
  return i;
}

template <class Pred>
size_t trailingCount(std::wstring_view text, Pred pred) {
  size_t i = 0;
  while (i < text.size() && pred(text[text.size() - 1 - i])) ++i;
  return i;
}

// wcschr also finds the terminator, so a null ch has to be ruled out first.
bool inSet(const wchar_t* chars, wchar_t ch) { return chars && ch && std::wcschr(chars, ch); }

}  // namespace

OdString& OdString::trimLeft() {
  size_t n = leadingCount(view(), isSpace);
  // With nothing to trim the block is left alone and stays shared; if every character matches,
  // mid() gives the empty string.
  if (n) *this = mid(static_cast<int>(n));
  return *this;
}

OdString& OdString::trimLeft(wchar_t ch) {
  size_t n = leadingCount(view(), [ch](wchar_t c) { return c == ch; });
  if (n) *this = mid(static_cast<int>(n));
  return *this;
}

OdString& OdString::trimLeft(const wchar_t* chars) {
  size_t n = leadingCount(view(), [chars](wchar_t c) { return inSet(chars, c); });
  if (n) *this = mid(static_cast<int>(n));
  return *this;
}

OdString& OdString::trimRight() {
  size_t n = trailingCount(view(), isSpace);
  // Dropping n characters at the end means keeping the first length - n.
  if (n) *this = left(getLength() - static_cast<int>(n));
  return *this;
}

OdString& OdString::trimRight(wchar_t ch) {
  size_t n = trailingCount(view(), [ch](wchar_t c) { return c == ch; });
  if (n) *this = left(getLength() - static_cast<int>(n));
  return *this;
}

OdString& OdString::trimRight(const wchar_t* chars) {
  size_t n = trailingCount(view(), [chars](wchar_t c) { return inSet(chars, c); });
  if (n) *this = left(getLength() - static_cast<int>(n));
  return *this;
}

OdString& OdString::format(const wchar_t* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  formatV(fmt, args);
  va_end(args);
  return *this;
}

OdString& OdString::formatV(const wchar_t* fmt, va_list args) {
  // The text is fully formatted before assign() replaces the buffer, so arguments may point into
  // this string.
  std::wstring text = vx::FormatWideV(fmt, args);
  assign(text.data(), text.size());
  return *this;
}

// Compares stored lengths as well as characters; in the pointer overloads below, null counts as
// empty.
bool operator==(const OdString& a, const OdString& b) { return a.view() == b.view(); }

bool operator==(const OdString& a, const wchar_t* b) { return a.view() == std::wstring_view(b ? b : L""); }

bool operator<(const OdString& a, const OdString& b) { return a.view() < b.view(); }

bool operator<(const OdString& a, const wchar_t* b) { return a.view() < std::wstring_view(b ? b : L""); }

bool operator<(const wchar_t* a, const OdString& b) { return std::wstring_view(a ? a : L"") < b.view(); }

OdString operator+(const OdString& a, const OdString& b) {
  // The copy shares a's block until += gives it one of its own, so a isn't changed.
  OdString result(a);
  result += b;
  return result;
}

OdString operator+(const OdString& a, const wchar_t* b) {
  OdString result(a);
  result += b;
  return result;
}

OdString operator+(const wchar_t* a, const OdString& b) {
  OdString result(a);
  result += b;
  return result;
}

OdString operator+(const OdString& a, wchar_t b) {
  OdString result(a);
  result += b;
  return result;
}

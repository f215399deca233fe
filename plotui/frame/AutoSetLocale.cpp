/*
 * Switches the character-type locale on construction and back on destruction, unless the guard was
 * moved from.
 */
#include "frame/AutoSetLocale.h"

#include <clocale>
#include <cstdlib>

#include "win32/crt.h"

CVxAutoSetLocale::CVxAutoSetLocale() {
  // A later _wsetlocale call may overwrite the returned string, hence the copy.
  if (const wchar_t* current = _wsetlocale(LC_CTYPE, nullptr)) savedLocale = _wcsdup(current);
  _wsetlocale(LC_CTYPE, L"chs");
}

CVxAutoSetLocale::CVxAutoSetLocale(CVxAutoSetLocale&& other) noexcept : savedLocale(other.savedLocale) {
  other.savedLocale = nullptr;
}

CVxAutoSetLocale::~CVxAutoSetLocale() {
  if (!savedLocale) return;
  _wsetlocale(LC_CTYPE, savedLocale);
  std::free(savedLocale);
}

#pragma once
// A text the module shows, named once for the code that shows it and for its
// tests: the string id with its built-in default.
#include <cstdint>

#include "mfc/cstring.h"

struct ModuleText {
  uint32_t id;
  const wchar_t* text;
  // False for the few texts whose id the resource library gives to another
  // text: they always show their own default.
  bool fromResource = true;
};

// The resource library's text, else the default.
CString LoadModuleText(const ModuleText& text);
// A keyword list from the host's keyword library, else the default.
CString LoadModuleKeywords(const ModuleText& text);

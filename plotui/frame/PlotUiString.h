#pragma once
// Every text the module shows is a string id with a built-in default; the
// default is used whenever the resource library lacks the id.
#include <cstdint>

struct PlotUiString {
  static constexpr int kCapacity = 1000;

  PlotUiString(uint32_t id, const wchar_t* defaultText) : defaultText(defaultText), id(id) { text[0] = L'\0'; }

  wchar_t text[kCapacity];
  const wchar_t* defaultText;
  uint32_t id;
};

// The text of `s.id` from the resource library, else its default (both cut
// to 999 characters); the result lives as long as the record.
const wchar_t* LoadPlotUiString(PlotUiString& s);

// The same for command-line keyword lists, which come from the host's keyword
// resource library.
const wchar_t* LoadPlotKeywordString(PlotUiString& s);

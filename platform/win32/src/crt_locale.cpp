// _wsetlocale over setlocale, with the Windows locale names the module uses.
#include <array>
#include <clocale>
#include <cstring>
#include <mutex>
#include <string>

#include "base/Utf.h"
#include "text_util.h"
#include "win32/crt.h"

namespace {

// Installed-locale names tried for a Windows Chinese name, most likely first.
constexpr std::array<const char*, 6> kSimplifiedChinese = {"zh_CN.UTF-8", "zh_CN.utf8", "zh_CN.GB18030",
                                                           "zh_CN.GBK",   "zh_CN.gb2312", "zh_SG.UTF-8"};
constexpr std::array<const char*, 5> kTraditionalChinese = {"zh_TW.UTF-8", "zh_TW.utf8", "zh_HK.UTF-8",
                                                            "zh_TW.BIG5", "zh_TW"};

// The first name setlocale accepts wins, so the order of the array is the order of preference. A
// refused name leaves the locale as it was, and null means none was accepted.
template <size_t N>
const char* TryEach(int category, const std::array<const char*, N>& names) {
  for (const char* name : names) {
    if (const char* set = std::setlocale(category, name)) return set;
  }
  return nullptr;
}

// Held from the setlocale call until its result is copied, because setlocale returns storage that
// a later call may overwrite.
std::mutex g_localeMutex;

}  // namespace

wchar_t* _wsetlocale(int category, const wchar_t* locale) {
  // Each thread keeps its own copy, so the returned pointer survives calls made by other threads
  // and changes with this thread's next successful call.
  thread_local std::wstring t_name;
  std::lock_guard lock(g_localeMutex);
  const char* result = nullptr;
  // A null name is a query: setlocale reports the current locale and changes nothing.
  if (!locale) {
    result = std::setlocale(category, nullptr);
  } else {
    using vx::win32::detail::EqualNoCase;
    const std::wstring_view name(locale);
    if (EqualNoCase(name, L"chs") || EqualNoCase(name, L"chinese") || EqualNoCase(name, L"chinese-simplified") ||
        EqualNoCase(name, L"zh-CN")) {
      result = TryEach(category, kSimplifiedChinese);
    } else if (EqualNoCase(name, L"cht") || EqualNoCase(name, L"chinese-traditional") ||
               EqualNoCase(name, L"zh-TW")) {
      result = TryEach(category, kTraditionalChinese);
    } else if (EqualNoCase(name, L".utf8") || EqualNoCase(name, L".utf-8")) {
      result = std::setlocale(category, "C.UTF-8");
    } else {
      result = std::setlocale(category, vx::WideToUtf8(name).c_str());
    }
  }
  if (!result) return nullptr;
  t_name = vx::Utf8ToWide(result);
  return t_name.data();
}

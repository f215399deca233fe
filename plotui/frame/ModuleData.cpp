/*
 * Holds the module's session data in function-local statics, each built when its accessor is first
 * called. Captions are loaded together on the first valid request and stay until the reset, while
 * the password goes through Scrub before it is replaced or wiped.
 */
#include "frame/ModuleData.h"

#include <memory>

#include "frame/PlotUiString.h"

namespace {

struct CaptionTexts {
  PlotUiString texts[kPageSetupDetailCaptionCount] = {
      {20191, L"源图形"},   {20192, L"图形位置"}, {20193, L"布局名称"}, {20194, L"打印设备"},
      {20195, L"打印大小"}, {20196, L"打印比例"}, {20197, L"页面设置详细信息"},
  };
  CaptionTexts() {
    for (PlotUiString& text : texts) LoadPlotUiString(text);
  }
};

std::unique_ptr<CaptionTexts>& Captions() {
  static std::unique_ptr<CaptionTexts> captions;
  return captions;
}

std::wstring& Password() {
  static std::wstring password;
  return password;
}

// Overwrites the characters in place; the volatile access keeps the compiler
// from dropping stores to memory that is released right after.
void Scrub(std::wstring& text) {
  // Growing to the full capacity brings leftovers of a longer earlier text into the overwrite,
  // without a reallocation.
  text.resize(text.capacity());
  volatile wchar_t* p = text.data();
  for (size_t i = 0; i < text.size(); ++i) p[i] = L'\0';
  text.clear();
}

}  // namespace

const wchar_t* PageSetupDetailCaption(int index) {
  if (index < 0 || index >= kPageSetupDetailCaptionCount) return L"";
  std::unique_ptr<CaptionTexts>& captions = Captions();
  if (!captions) captions = std::make_unique<CaptionTexts>();
  return captions->texts[index].text;
}

void ResetPageSetupDetailCaptions() { Captions().reset(); }

void LastPublishPassword::Set(const wchar_t* password) {
  std::wstring& kept = Password();
  // Scrubbing comes first because assigning a longer password may reallocate and release the old
  // buffer with its characters intact.
  Scrub(kept);
  if (password) kept.assign(password);
}

// The pointer holds only until the next Set or Wipe.
const wchar_t* LastPublishPassword::Get() { return Password().c_str(); }

bool LastPublishPassword::IsEmpty() { return Password().empty(); }

void LastPublishPassword::Wipe() { Scrub(Password()); }

OdString& LastSheetListPath() {
  static OdString path;
  return path;
}

uint32_t& LastPageSetupImportDialogEnd() {
  static uint32_t ended = 0;
  return ended;
}

#pragma once
// Data that lives as long as the module and is never persisted: the captions
// of the publish dialog's page-setup details list, the publish password last
// typed, the sheet-list path last chosen and when the page-setup import's
// file dialog last ended.
#include <cstdint>
#include <string>

#include "sdk/OdString.h"

constexpr int kPageSetupDetailCaptionCount = 7;

// Caption 0..6 (source drawing, drawing location, layout name, plot device,
// plot size, plot scale, page-setup details); empty outside that range. The
// texts are loaded from the resource library on first use, never while the
// module itself is being loaded.
const wchar_t* PageSetupDetailCaption(int index);
// Forgets the loaded captions so the next use loads them again (tests).
void ResetPageSetupDetailCaptions();

// The publish password last typed, offered again for the rest of the session.
// Wiped (its characters overwritten, then emptied) when the module shuts down.
class LastPublishPassword {
 public:
  static void Set(const wchar_t* password);
  static const wchar_t* Get();
  static bool IsEmpty();
  static void Wipe();
};

// The sheet-list path last chosen, the default of the next sheet-list prompt.
OdString& LastSheetListPath();

// When the page-setup import's file dialog last ended (GetTickCount); 0
// before the first.
uint32_t& LastPageSetupImportDialogEnd();

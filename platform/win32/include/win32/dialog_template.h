#pragma once
// Dialog templates in memory, in the binary layouts Windows uses for
// resources: DLGTEMPLATEEX (DIALOGEX) and DLGTEMPLATE (DIALOG), each item
// DWORD-aligned, texts as UTF-16 words. The resource compiler writes them,
// the dialog manager reads them, and code may build one for
// CreateDialogIndirectParamW.
#include <cstddef>
#include <string>
#include <vector>

#include "win32/resource_file.h"
#include "win32/types.h"

// Predefined control classes of a template item (the 0xFFFF atom form).
#define DLGITEM_BUTTON 0x0080
#define DLGITEM_EDIT 0x0081
#define DLGITEM_STATIC 0x0082
#define DLGITEM_LISTBOX 0x0083
#define DLGITEM_SCROLLBAR 0x0084
#define DLGITEM_COMBOBOX 0x0085

// Dialog styles.
#define DS_ABSALIGN 0x01L
#define DS_SYSMODAL 0x02L
#define DS_LOCALEDIT 0x20L
#define DS_SETFONT 0x40L
#define DS_MODALFRAME 0x80L
#define DS_NOIDLEMSG 0x100L
#define DS_SETFOREGROUND 0x200L
#define DS_3DLOOK 0x0004L
#define DS_FIXEDSYS 0x0008L
#define DS_NOFAILCREATE 0x0010L
#define DS_CONTROL 0x0400L
#define DS_CENTER 0x0800L
#define DS_CENTERMOUSE 0x1000L
#define DS_CONTEXTHELP 0x2000L
#define DS_SHELLFONT (DS_SETFONT | DS_FIXEDSYS)

// The fixed header of a DIALOG template (what LPCDLGTEMPLATEW points at);
// a DIALOGEX template starts with dlgVer 1 and signature 0xFFFF instead.
#pragma pack(push, 2)
struct DLGTEMPLATE {
  DWORD style;
  DWORD dwExtendedStyle;
  WORD cdit;
  short x;
  short y;
  short cx;
  short cy;
};
#pragma pack(pop)
typedef DLGTEMPLATE* LPDLGTEMPLATEW;
typedef const DLGTEMPLATE* LPCDLGTEMPLATEW;
typedef LPDLGTEMPLATEW LPDLGTEMPLATE;
typedef LPCDLGTEMPLATEW LPCDLGTEMPLATE;

namespace vx::win32 {

// A menu, class or text of a template: nothing (ordinal 0, no name), an
// ordinal or a name.
using TemplateId = ResourceId;

struct DialogItemTemplate {
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  DWORD id = 0;
  TemplateId windowClass;  // DLGITEM_* ordinal or a class name
  TemplateId title;        // text, or an ordinal (the resource of an icon)
  std::vector<BYTE> creationData;
};

struct DialogTemplate {
  bool extended = true;  // DLGTEMPLATEEX
  DWORD helpId = 0;
  DWORD exStyle = 0;
  DWORD style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;
  TemplateId menu;
  TemplateId windowClass;
  std::wstring title;
  // Present when style has DS_SETFONT (weight, italic and charset only in
  // the extended form).
  WORD pointSize = 0;
  WORD weight = 0;
  BYTE italic = 0;
  BYTE charset = 0;
  std::wstring typeface;
  std::vector<DialogItemTemplate> items;
};

std::vector<BYTE> WriteDialogTemplate(const DialogTemplate& dialog);
// Reads either layout. size bounds the read (pass the resource size); FALSE
// for data that ends early or does not parse.
bool ReadDialogTemplate(const void* data, size_t size, DialogTemplate& dialog);
// The class name of an item ("Button" for DLGITEM_BUTTON...); empty for an
// unknown atom.
std::wstring DialogItemClassName(const TemplateId& windowClass);

}  // namespace vx::win32

#pragma once
// The fonts installed on this machine (fontconfig's outline faces) and their
// enumeration through the GDI call. Every face is drawn by the GDI stand-in
// with its one plotting face, so a face's metrics are those of gdi_text.h.
#include <string>
#include <vector>

#include "win32/gdi_objects.h"
#include "win32/gdi_text.h"

#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004

#define TMPF_FIXED_PITCH 0x01  // set for variable pitch, as Windows names it
#define TMPF_VECTOR 0x02
#define TMPF_TRUETYPE 0x04
#define TMPF_DEVICE 0x08

struct ENUMLOGFONTEXW {
  LOGFONTW elfLogFont;
  WCHAR elfFullName[64];
  WCHAR elfStyle[32];
  WCHAR elfScript[32];
};

// TEXTMETRICW's fields, then the outline font's own.
struct NEWTEXTMETRICW : TEXTMETRICW {
  DWORD ntmFlags;
  UINT ntmSizeEM;
  UINT ntmCellHeight;
  UINT ntmAvgWidth;
};

struct FONTSIGNATURE {
  DWORD fsUsb[4];
  DWORD fsCsb[2];
};

struct NEWTEXTMETRICEXW {
  NEWTEXTMETRICW ntmTm;
  FONTSIGNATURE ntmFontSig;
};

typedef int(CALLBACK* FONTENUMPROCW)(const LOGFONTW* font, const TEXTMETRICW* metrics, DWORD fontType,
                                     LPARAM lParam);

// Calls back once per installed face whose family equals the font's face name
// (without regard to case; an empty name enumerates every family once), in
// the order fontconfig lists them, with an ENUMLOGFONTEXW and a
// NEWTEXTMETRICEXW behind the two pointers. A zero answer stops it. Returns
// the last answer, 1 when nothing matched.
int EnumFontFamiliesExW(HDC dc, LOGFONTW* font, FONTENUMPROCW procedure, LPARAM lParam, DWORD flags);

namespace vx::win32 {

struct FontFamily {
  std::wstring name;   // the family's first name
  bool fixedPitch = false;
  bool chinese = false;  // covers Simplified Chinese
  int weight = FW_NORMAL;
  bool italic = false;
  UINT sizeEm = 2048;  // design units per em
};

// The outline faces fontconfig lists (TrueType and CFF), each family once,
// sorted by name; read once per process.
const std::vector<FontFamily>& InstalledFontFamilies();
// The family of that name (without regard to case), or null.
const FontFamily* FindFontFamily(const std::wstring& name);

}  // namespace vx::win32

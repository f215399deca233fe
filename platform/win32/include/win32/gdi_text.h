#pragma once
// Text output and measurement. Metrics are the fixed ones described in
// gdi_objects.h, so every measurement is a sum of character widths; glyphs
// are drawn centred in their cells with "WenQuanYi Micro Hei".
#include "win32/geometry.h"
#include "win32/handles.h"

#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_INTERNAL 0x00001000
#define DT_EDITCONTROL 0x00002000
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
#define DT_MODIFYSTRING 0x00010000
#define DT_RTLREADING 0x00020000
#define DT_WORD_ELLIPSIS 0x00040000
#define DT_NOFULLWIDTHCHARBREAK 0x00080000
#define DT_HIDEPREFIX 0x00100000
#define DT_PREFIXONLY 0x00200000

#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

#define GGO_METRICS 0
#define GDI_ERROR 0xFFFFFFFFul

struct TEXTMETRICW {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
  LONG tmOverhang;
  LONG tmDigitizedAspectX;
  LONG tmDigitizedAspectY;
  WCHAR tmFirstChar;
  WCHAR tmLastChar;
  WCHAR tmDefaultChar;
  WCHAR tmBreakChar;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
};
typedef TEXTMETRICW* LPTEXTMETRICW;
typedef TEXTMETRICW TEXTMETRIC;

struct GLYPHMETRICS {
  UINT gmBlackBoxX;
  UINT gmBlackBoxY;
  POINT gmptGlyphOrigin;
  SHORT gmCellIncX;
  SHORT gmCellIncY;
};
struct FIXED {
  WORD fract;
  short value;
};
struct MAT2 {
  FIXED eM11;
  FIXED eM12;
  FIXED eM21;
  FIXED eM22;
};

// Starts at the reference point the text alignment names (TA_LEFT / RIGHT
// / CENTER with TA_TOP / BOTTOM / BASELINE; TA_UPDATECP starts at and moves
// the current position). In OPAQUE mode the cells are first filled with the
// background colour.
BOOL TextOutW(HDC dc, int x, int y, LPCWSTR text, int count);
// ETO_OPAQUE fills rect with the background colour, ETO_CLIPPED clips to it.
// dx, when given, are the advances to use.
BOOL ExtTextOutW(HDC dc, int x, int y, UINT options, const RECT* rect, LPCWSTR text, UINT count,
                 const INT* dx);
// count -1 means a terminated text. Lines break at '\n' (a "\r\n" pair is
// one break) unless DT_SINGLELINE, and with DT_WORDBREAK also after blanks
// and around wide characters; a word wider than the rectangle stays whole
// (DT_CALCRECT then widens the rectangle). '&' marks the next character to be underlined and
// "&&" is one '&', unless DT_NOPREFIX. DT_END_ELLIPSIS cuts each line that
// is too wide and ends it with "...". DT_VCENTER and DT_BOTTOM apply with
// DT_SINGLELINE only. DT_CALCRECT draws nothing: it sets rect's right and
// bottom to what the text needs (the width given is kept for
// DT_WORDBREAK). Returns the height of the text (from the top of rect with
// DT_VCENTER / DT_BOTTOM: the offset of its bottom), 0 on failure.
int DrawTextW(HDC dc, LPCWSTR text, int count, LPRECT rect, UINT format);
BOOL GetTextExtentPoint32W(HDC dc, LPCWSTR text, int count, LPSIZE size);
// How many characters fit within maxExtent (when fit is given) and the
// extent of each prefix (when dx is given).
BOOL GetTextExtentExPointW(HDC dc, LPCWSTR text, int count, int maxExtent, LPINT fit, LPINT dx,
                           LPSIZE size);
BOOL GetTextMetricsW(HDC dc, LPTEXTMETRICW metrics);
// The selected font's face name as given at creation.
int GetTextFaceW(HDC dc, int count, LPWSTR faceName);
BOOL GetCharWidth32W(HDC dc, UINT first, UINT last, LPINT widths);
// GGO_METRICS only: the cell of the character; the black box is the cell
// less one pixel each side, its origin at the cell's left + 1 and the cap
// height (ascent * 9 / 10 for Latin letters and digits, the ascent for
// other characters) above the baseline. Returns the size a 1-bit image of
// the black box takes (never 0). Other formats give GDI_ERROR.
DWORD GetGlyphOutlineW(HDC dc, UINT character, UINT format, GLYPHMETRICS* metrics, DWORD bufferSize,
                       LPVOID buffer, const MAT2* matrix);

namespace vx::win32 {

// The width of one character in a font of pixel height H and lfWidth w.
int CharAdvance(wchar_t character, int height, int width);
// True for the characters drawn twice as wide.
bool IsWideChar(wchar_t character);

}  // namespace vx::win32

#pragma once
// Device contexts: creation, selection, attributes, mapping and clipping.
//
// Every DC records the drawing calls made on it (raster.h) and, when it has
// a raster, draws them: a memory DC draws into its selected bitmap, a window
// DC into the window's back buffer, a DC given to PrintWindow into its own
// target. The display DC (CreateDCW(L"DISPLAY"), GetDC(null)) and printer
// DCs only record. A new DC holds BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT, text
// black, background white, OPAQUE, R2_COPYPEN, TA_TOP | TA_LEFT, MM_TEXT,
// no clip region; a memory DC holds a 1 x 1 monochrome bitmap.
#include <map>
#include <string>

#include "win32/geometry.h"
#include "win32/handles.h"

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2
// Text alignment.
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24
// Binary raster operations.
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16
// Mapping modes.
#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8
// Stretching and filling.
#define BLACKONWHITE 1
#define WHITEONBLACK 2
#define COLORONCOLOR 3
#define HALFTONE 4
#define ALTERNATE 1
#define WINDING 2
// GetCurrentObject kinds are the OBJ_ values of gdi_objects.h.

// GetDeviceCaps indexes.
#define DRIVERVERSION 0
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMBRUSHES 16
#define NUMPENS 18
#define NUMFONTS 22
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define SIZEPALETTE 104
#define PHYSICALWIDTH 110
#define PHYSICALHEIGHT 111
#define PHYSICALOFFSETX 112
#define PHYSICALOFFSETY 113
#define DT_PLOTTER 0
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define RC_BITBLT 0x0001
#define RC_STRETCHBLT 0x0800

// The display is 1920 x 1080 at 96 pixels per inch (HORZSIZE 508 mm,
// VERTSIZE 286 mm), 32 bits per pixel; memory and window DCs answer as the
// display. A printer DC answers what vx::win32::AddPrinterDevice gave.
int GetDeviceCaps(HDC dc, int index);

HDC CreateCompatibleDC(HDC dc);
// L"DISPLAY" (driver or device) gives a display DC; another device name
// gives a printer DC when one was added with that name, else null.
HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* devMode);
HDC CreateICW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* devMode);
// For DCs from CreateCompatibleDC / CreateDCW; window DCs go back with
// ReleaseDC / EndPaint.
BOOL DeleteDC(HDC dc);

// Returns the previous object of that kind; for a region the region kind
// (the clip region is set to a copy). Null (HGDI_ERROR for regions) when
// the handle is not a live object; a bitmap already selected into another
// DC, or whose format does not fit the DC, fails.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
#define HGDI_ERROR ((HANDLE)(LONG_PTR)-1)
HGDIOBJ GetCurrentObject(HDC dc, UINT type);

// Pushes everything: objects, colours, modes, mapping, clip, position.
// Returns the new depth (from 1), 0 on failure.
int SaveDC(HDC dc);
// A positive level restores that saved state and drops the later ones; a
// negative one goes back that many steps.
BOOL RestoreDC(HDC dc, int savedDc);

COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
UINT SetTextAlign(HDC dc, UINT align);
UINT GetTextAlign(HDC dc);
int SetROP2(HDC dc, int mode);
int GetROP2(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
COLORREF SetDCBrushColor(HDC dc, COLORREF color);
COLORREF GetDCBrushColor(HDC dc);
COLORREF SetDCPenColor(HDC dc, COLORREF color);
COLORREF GetDCPenColor(HDC dc);
BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetBrushOrgEx(HDC dc, LPPOINT origin);
int SetTextCharacterExtra(HDC dc, int extra);
BOOL GetCurrentPositionEx(HDC dc, LPPOINT point);

// Mapping: device = (logical - window origin) * viewport extent / window
// extent + viewport origin, rounded to the nearest pixel. The metric modes
// use exact 96 dpi ratios with y growing upwards: MM_LOMETRIC 254:96,
// MM_HIMETRIC 2540:96, MM_LOENGLISH 100:96, MM_HIENGLISH 1000:96,
// MM_TWIPS 1440:96. Extents are kept only in MM_ISOTROPIC and
// MM_ANISOTROPIC; MM_ISOTROPIC shrinks the viewport extent on the axis whose
// scale is larger so that both scales match (signs kept).
int SetMapMode(HDC dc, int mode);
int GetMapMode(HDC dc);
BOOL SetWindowExtEx(HDC dc, int x, int y, LPSIZE previous);
BOOL GetWindowExtEx(HDC dc, LPSIZE size);
BOOL SetViewportExtEx(HDC dc, int x, int y, LPSIZE previous);
BOOL GetViewportExtEx(HDC dc, LPSIZE size);
BOOL SetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetWindowOrgEx(HDC dc, LPPOINT point);
BOOL SetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL GetViewportOrgEx(HDC dc, LPPOINT point);
BOOL OffsetViewportOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL OffsetWindowOrgEx(HDC dc, int x, int y, LPPOINT previous);
BOOL LPtoDP(HDC dc, LPPOINT points, int count);
BOOL DPtoLP(HDC dc, LPPOINT points, int count);

// Clipping, in logical units converted to device units at the call as on
// Windows (SelectClipRgn takes device units). A DC without a clip region
// draws anywhere on its raster (a window DC: within its window).
int SelectClipRgn(HDC dc, HRGN region);
int ExtSelectClipRgn(HDC dc, HRGN region, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int x, int y);
// The box of what can be drawn, in logical units.
int GetClipBox(HDC dc, LPRECT rect);
// 1 and a copy of the clip region (device units), 0 when there is none.
int GetClipRgn(HDC dc, HRGN region);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);

namespace vx::win32 {

// A printer a test can open with CreateDCW(driver, name, ...): the
// GetDeviceCaps answers it gives (others are 0). Replaces one of the same
// name.
void AddPrinterDevice(const std::wstring& name, const std::map<int, int>& caps);
void RemovePrinterDevices();
// DCs alive now, for leak checks.
int DcCount();

}  // namespace vx::win32

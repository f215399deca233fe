// System colours, their brushes, system metrics and parameters.
#include <cstring>

#include "gdi_internal.h"
#include "win32/colors.h"
#include "win32/crt.h"
#include "win32/error.h"
#include "win32/gdi_text.h"

using namespace vx::win32::detail;

namespace {

// Answers queries for system colours, brushes, metrics and parameters from fixed values that
// describe one 1920 x 1080 screen. GetSysColor and GetSysColorBrush read the same table, so the
// colour and the brush of one index agree. The brush handles are the state kept between calls:
// they are made on first request, under the GDI mutex, and handed out again after that.
constexpr int kColors = COLOR_MENUBAR + 1;

COLORREF ColorAt(int index) {
  // The position in the table is the colour index, so the nameless entry 25 has to stay: without
  // it COLOR_HOTLIGHT, index 26, would read its neighbour's colour.
  static const COLORREF table[kColors] = {
      RGB(200, 200, 200),  // COLOR_SCROLLBAR
      RGB(58, 110, 165),   // COLOR_DESKTOP
      RGB(10, 36, 106),    // COLOR_ACTIVECAPTION
      RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
      RGB(212, 208, 200),  // COLOR_MENU
      RGB(255, 255, 255),  // COLOR_WINDOW
      RGB(0, 0, 0),        // COLOR_WINDOWFRAME
      RGB(0, 0, 0),        // COLOR_MENUTEXT
      RGB(0, 0, 0),        // COLOR_WINDOWTEXT
      RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
      RGB(212, 208, 200),  // COLOR_ACTIVEBORDER
      RGB(212, 208, 200),  // COLOR_INACTIVEBORDER
      RGB(128, 128, 128),  // COLOR_APPWORKSPACE
      RGB(10, 36, 106),    // COLOR_HIGHLIGHT
      RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
      RGB(212, 208, 200),  // COLOR_BTNFACE
      RGB(128, 128, 128),  // COLOR_BTNSHADOW
      RGB(128, 128, 128),  // COLOR_GRAYTEXT
      RGB(0, 0, 0),        // COLOR_BTNTEXT
      RGB(212, 208, 200),  // COLOR_INACTIVECAPTIONTEXT
      RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
      RGB(64, 64, 64),     // COLOR_3DDKSHADOW
      RGB(212, 208, 200),  // COLOR_3DLIGHT
      RGB(0, 0, 0),        // COLOR_INFOTEXT
      RGB(255, 255, 225),  // COLOR_INFOBK
      RGB(181, 181, 181),  // 25, unused
      RGB(0, 0, 128),      // COLOR_HOTLIGHT
      RGB(166, 202, 240),  // COLOR_GRADIENTACTIVECAPTION
      RGB(192, 192, 192),  // COLOR_GRADIENTINACTIVECAPTION
      RGB(10, 36, 106),    // COLOR_MENUHILIGHT
      RGB(212, 208, 200),  // COLOR_MENUBAR
  };
  // There is no range check here; both callers compare the index with kColors first.
  return table[index];
}

}  // namespace

DWORD GetSysColor(int index) {
  // Zero is also the value of black, so the result alone does not tell a bad index from
  // COLOR_WINDOWTEXT.
  if (index < 0 || index >= kColors) return 0;
  return ColorAt(index);
}

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index >= kColors) return nullptr;
  // Held from the test of the slot until it is filled, so two threads asking for one index cannot
  // make two brushes.
  GdiLock lock(GdiMutex());
  static HGDIOBJ brushes[kColors] = {};
  if (brushes[index] == nullptr) {
    auto o = std::make_shared<GdiObject>();
    o->type = OBJ_BRUSH;
    o->stock = true;
    o->brushStyle = BS_SOLID;
    o->brushColor = ColorAt(index);
    o->sysColor = index;
    brushes[index] = AddObject(o);
  }
  return static_cast<HBRUSH>(brushes[index]);
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CXFULLSCREEN: return 1920;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN: return 1080;
    // The work area's 1040 rows less the 23 of SM_CYCAPTION, which gives 1017.
    case SM_CYFULLSCREEN: return 1080 - 40 - 23;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return 17;
    case SM_CYCAPTION: return 23;
    case SM_CYSMCAPTION: return 17;
    case SM_CXBORDER:
    case SM_CYBORDER:
    case SM_CXFOCUSBORDER:
    case SM_CYFOCUSBORDER: return 1;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME: return 3;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXEDGE:
    case SM_CYEDGE: return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYMENU: return 20;
    case SM_CXSIZE:
    case SM_CYSIZE: return 23;
    case SM_CXMIN: return 136;
    case SM_CYMIN: return 39;
    case SM_CXMINTRACK: return 136;
    case SM_CYMINTRACK: return 39;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
    case SM_CXMOUSEHOVER:
    case SM_CYMOUSEHOVER: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    case SM_CXMENUCHECK:
    case SM_CYMENUCHECK: return 15;
    case SM_MOUSEPRESENT:
    case SM_MOUSEWHEELPRESENT:
    case SM_CMONITORS: return 1;
    case SM_CMOUSEBUTTONS: return 3;
  }
  // An index not listed gives 0 and leaves the last error alone.
  return 0;
}

BOOL SystemParametersInfoW(UINT action, UINT, LPVOID data, UINT) {
  // Tested before the action, so a null pointer fails whatever the action is.
  if (data == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  switch (action) {
    // The 40 rows left out at the bottom are the same 40 as in SM_CYFULLSCREEN, so the two must
    // change together.
    case SPI_GETWORKAREA: *static_cast<RECT*>(data) = RECT{0, 0, 1920, 1080 - 40}; return TRUE;
    case SPI_GETICONTITLELOGFONT: {
      // The GUI font's size in a TrueType face this machine has (the GUI
      // font's own face is an alias).
      auto* font = static_cast<LOGFONTW*>(data);
      // A count other than the full structure means the font was not completely filled in, so the
      // call stops before it patches the face.
      if (GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONTW), font) != sizeof(LOGFONTW)) return FALSE;
      wcsncpy_s(font->lfFaceName, LF_FACESIZE, L"WenQuanYi Micro Hei", _TRUNCATE);
      // The face was replaced, so the character set that came with the GUI font is replaced with
      // it.
      font->lfCharSet = GB2312_CHARSET;
      return TRUE;
    }
    case SPI_GETMOUSEHOVERTIME: *static_cast<UINT*>(data) = 400; return TRUE;
    case SPI_GETMOUSEHOVERWIDTH:
    case SPI_GETMOUSEHOVERHEIGHT: *static_cast<UINT*>(data) = 4; return TRUE;
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}

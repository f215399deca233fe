#pragma once
// System colours and metrics, fixed so that every machine draws and lays
// out alike.
//
// Colours are the classic scheme: COLOR_BTNFACE / COLOR_3DFACE / COLOR_MENU
// RGB(212, 208, 200); COLOR_WINDOW and COLOR_HIGHLIGHTTEXT white;
// COLOR_WINDOWTEXT, COLOR_BTNTEXT, COLOR_MENUTEXT, COLOR_WINDOWFRAME and
// COLOR_INFOTEXT black; COLOR_HIGHLIGHT and COLOR_ACTIVECAPTION
// RGB(10, 36, 106); COLOR_GRAYTEXT, COLOR_BTNSHADOW, COLOR_APPWORKSPACE and
// COLOR_INACTIVECAPTION RGB(128, 128, 128); COLOR_BTNHIGHLIGHT white;
// COLOR_3DDKSHADOW RGB(64, 64, 64); COLOR_3DLIGHT RGB(212, 208, 200);
// COLOR_INFOBK RGB(255, 255, 225); COLOR_HOTLIGHT RGB(0, 0, 128);
// COLOR_DESKTOP RGB(58, 110, 165). Each colour has one stock brush
// (GetSysColorBrush), which DeleteObject leaves alone.
#include "win32/handles.h"

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_DESKTOP 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_3DFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_3DSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20
#define COLOR_3DHIGHLIGHT 20
#define COLOR_3DHILIGHT 20
#define COLOR_BTNHILIGHT 20
#define COLOR_3DDKSHADOW 21
#define COLOR_3DLIGHT 22
#define COLOR_INFOTEXT 23
#define COLOR_INFOBK 24
#define COLOR_HOTLIGHT 26
#define COLOR_GRADIENTACTIVECAPTION 27
#define COLOR_GRADIENTINACTIVECAPTION 28
#define COLOR_MENUHILIGHT 29
#define COLOR_MENUBAR 30

// 0 for an index outside the table.
DWORD GetSysColor(int index);
// Null for an index outside the table.
HBRUSH GetSysColorBrush(int index);

// Metrics (pixels, 96 dpi): screen 1920 x 1080; work area the screen less a
// 40-pixel task bar at the bottom; scroll bars 17; border 1; edge 2; fixed
// frame 3; sizing frame 4; caption 23; menu 20; icon 32; small icon 16;
// cursor 32; double-click area 4; hover area 4; focus border 1; menu check
// 15; one monitor, mouse present with three buttons and a wheel. Indexes not
// listed give 0.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CXFIXEDFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYFIXEDFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CXSIZEFRAME 32
#define SM_CYFRAME 33
#define SM_CYSIZEFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37
#define SM_CXICONSPACING 38
#define SM_CYICONSPACING 39
#define SM_CMOUSEBUTTONS 43
#define SM_CXEDGE 45
#define SM_CYEDGE 46
#define SM_CXSMICON 49
#define SM_CYSMICON 50
#define SM_CYSMCAPTION 51
#define SM_CXMENUCHECK 71
#define SM_CYMENUCHECK 72
#define SM_MOUSEWHEELPRESENT 75
#define SM_XVIRTUALSCREEN 76
#define SM_YVIRTUALSCREEN 77
#define SM_CXVIRTUALSCREEN 78
#define SM_CYVIRTUALSCREEN 79
#define SM_CMONITORS 80
#define SM_CXFOCUSBORDER 83
#define SM_CYFOCUSBORDER 84
#define SM_CXMOUSEHOVER 0x1000
#define SM_CYMOUSEHOVER 0x1001

int GetSystemMetrics(int index);

// SPI_GETWORKAREA (RECT), SPI_GETICONTITLELOGFONT (LOGFONTW: the
// DEFAULT_GUI_FONT's description in "WenQuanYi Micro Hei", GB2312), SPI_GETMOUSEHOVERTIME (UINT 400),
// SPI_GETMOUSEHOVERWIDTH / HEIGHT (UINT 4). Others fail.
#define SPI_GETWORKAREA 0x0030
#define SPI_GETICONTITLELOGFONT 0x001F
#define SPI_GETMOUSEHOVERWIDTH 0x0062
#define SPI_GETMOUSEHOVERHEIGHT 0x0064
#define SPI_GETMOUSEHOVERTIME 0x0066
BOOL SystemParametersInfoW(UINT action, UINT param, LPVOID data, UINT winIni);

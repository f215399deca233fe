#pragma once
// Handle types of the window system and of GDI, and the callback types that
// carry them. Every handle kind is its own pointer type (as with STRICT), so
// a brush cannot be passed where a pen is expected; HGDIOBJ is void* and
// takes any GDI handle, as on Windows. Handle values are never reused within
// a process, so a stale handle is reliably invalid.
#include "win32/types.h"

DECLARE_HANDLE(HWND);
DECLARE_HANDLE(HMENU);
DECLARE_HANDLE(HDC);
DECLARE_HANDLE(HPEN);
DECLARE_HANDLE(HBRUSH);
DECLARE_HANDLE(HFONT);
DECLARE_HANDLE(HBITMAP);
DECLARE_HANDLE(HRGN);
DECLARE_HANDLE(HPALETTE);
DECLARE_HANDLE(HICON);
typedef HICON HCURSOR;
DECLARE_HANDLE(HDWP);
typedef void* HGDIOBJ;

typedef DWORD COLORREF;
typedef COLORREF* LPCOLORREF;
typedef WORD ATOM;
typedef int* LPINT;
typedef int* PINT;

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))
#define CLR_INVALID 0xFFFFFFFFul
#define CLR_NONE 0xFFFFFFFFul
#define CLR_DEFAULT 0xFF000000ul

typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);
typedef BOOL(CALLBACK* WNDENUMPROC)(HWND, LPARAM);

#pragma once
// The printer device-mode block a plotter configuration owns a copy of. The
// fields follow the documented printer part of the Windows DEVMODEW block;
// driver-private bytes (dmDriverExtra of them) follow the structure in the
// same allocation. The Win32 stand-in has no GDI yet: when it gains one it
// defines VX_WIN32_DEVMODE_DEFINED and this header steps aside.
#include "win32/types.h"

#ifndef VX_WIN32_DEVMODE_DEFINED
#define VX_WIN32_DEVMODE_DEFINED

#define CCHDEVICENAME 32
#define CCHFORMNAME 32

struct DEVMODEW {
  WCHAR dmDeviceName[CCHDEVICENAME];
  WORD dmSpecVersion;
  WORD dmDriverVersion;
  WORD dmSize;         // bytes of this structure
  WORD dmDriverExtra;  // driver-private bytes after it
  DWORD dmFields;      // DM_* bits: which members below are set
  short dmOrientation;
  short dmPaperSize;   // paper number; DMPAPER_USER with dmPaperLength/Width
  short dmPaperLength; // tenths of a millimetre
  short dmPaperWidth;
  short dmScale;
  short dmCopies;
  short dmDefaultSource;
  short dmPrintQuality;  // dots per inch when positive
  short dmColor;
  short dmDuplex;
  short dmYResolution;
  short dmTTOption;
  short dmCollate;
  WCHAR dmFormName[CCHFORMNAME];
  WORD dmLogPixels;
  DWORD dmBitsPerPel;
  DWORD dmPelsWidth;
  DWORD dmPelsHeight;
  DWORD dmNup;
  DWORD dmDisplayFrequency;
  DWORD dmICMMethod;
  DWORD dmICMIntent;
  DWORD dmMediaType;
  DWORD dmDitherType;
  DWORD dmReserved1;
  DWORD dmReserved2;
  DWORD dmPanningWidth;
  DWORD dmPanningHeight;
};
typedef DEVMODEW* LPDEVMODEW;
typedef DEVMODEW DEVMODE;
typedef DEVMODEW* LPDEVMODE;

#define DM_ORIENTATION 0x00000001L
#define DM_PAPERSIZE 0x00000002L
#define DM_PAPERLENGTH 0x00000004L
#define DM_PAPERWIDTH 0x00000008L
#define DM_SCALE 0x00000010L
#define DM_COPIES 0x00000100L
#define DM_DEFAULTSOURCE 0x00000200L
#define DM_PRINTQUALITY 0x00000400L
#define DM_COLOR 0x00000800L
#define DM_DUPLEX 0x00001000L
#define DM_YRESOLUTION 0x00002000L
#define DM_COLLATE 0x00008000L
#define DM_FORMNAME 0x00010000L

#define DMORIENT_PORTRAIT 1
#define DMORIENT_LANDSCAPE 2
#define DMCOLOR_MONOCHROME 1
#define DMCOLOR_COLOR 2
#define DMPAPER_USER 256

#endif

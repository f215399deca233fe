#pragma once
// The class library's shared system-colour data (what MFC code reaches as
// afxGlobalData or GetGlobalData()): the system colours controls draw with
// and shared brushes of some of them. The values follow the system colour
// scheme (win32/colors.h) and are read again on every GetGlobalData().
#include "mfc/gdi_objects.h"
#include "win32/types.h"

struct AFX_GLOBAL_DATA {
  COLORREF clrBtnFace = 0;
  COLORREF clrBtnShadow = 0;
  COLORREF clrBtnHilite = 0;
  COLORREF clrBtnText = 0;
  COLORREF clrBtnDkShadow = 0;
  COLORREF clrBtnLight = 0;
  COLORREF clrWindowFrame = 0;
  COLORREF clrGrayedText = 0;
  COLORREF clrHilite = 0;
  COLORREF clrTextHilite = 0;
  COLORREF clrWindow = 0;
  COLORREF clrWindowText = 0;
  COLORREF clrActiveCaption = 0;
  COLORREF clrCaptionText = 0;
  COLORREF clrInfoBk = 0;
  COLORREF clrInfoText = 0;
  // The system colours' own brushes (shared, never deleted).
  CBrush brBtnFace;
  CBrush brHilite;
  CBrush brLight;
  CBrush brWindow;

  void UpdateSysColors();
};

AFX_GLOBAL_DATA* GetGlobalData();
#define afxGlobalData (*GetGlobalData())

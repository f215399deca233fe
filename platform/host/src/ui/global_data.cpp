#include "host/ui/global_data.h"

#include "win32/colors.h"

namespace {

void Share(CBrush& brush, int index) {
  brush.Detach();
  brush.CreateSysColorBrush(index);
}

}  // namespace

void AFX_GLOBAL_DATA::UpdateSysColors() {
  clrBtnFace = ::GetSysColor(COLOR_BTNFACE);
  clrBtnShadow = ::GetSysColor(COLOR_BTNSHADOW);
  clrBtnHilite = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  clrBtnText = ::GetSysColor(COLOR_BTNTEXT);
  clrBtnDkShadow = ::GetSysColor(COLOR_3DDKSHADOW);
  clrBtnLight = ::GetSysColor(COLOR_3DLIGHT);
  clrWindowFrame = ::GetSysColor(COLOR_WINDOWFRAME);
  clrGrayedText = ::GetSysColor(COLOR_GRAYTEXT);
  clrHilite = ::GetSysColor(COLOR_HIGHLIGHT);
  clrTextHilite = ::GetSysColor(COLOR_HIGHLIGHTTEXT);
  clrWindow = ::GetSysColor(COLOR_WINDOW);
  clrWindowText = ::GetSysColor(COLOR_WINDOWTEXT);
  clrActiveCaption = ::GetSysColor(COLOR_ACTIVECAPTION);
  clrCaptionText = ::GetSysColor(COLOR_CAPTIONTEXT);
  clrInfoBk = ::GetSysColor(COLOR_INFOBK);
  clrInfoText = ::GetSysColor(COLOR_INFOTEXT);
  Share(brBtnFace, COLOR_BTNFACE);
  Share(brHilite, COLOR_HIGHLIGHT);
  Share(brLight, COLOR_3DLIGHT);
  Share(brWindow, COLOR_WINDOW);
}

AFX_GLOBAL_DATA* GetGlobalData() {
  // Never destroyed: controls may still draw while the process ends.
  static AFX_GLOBAL_DATA* data = new AFX_GLOBAL_DATA();
  data->UpdateSysColors();
  return data;
}

/*
 * Paints a title band with an optional body below it and flips the body on a click in the band.
 * Draw() stores the scaled band height, and OnLButtonDown() takes its click area from that stored
 * value, so the two stay in step across DPI settings. The three fonts are made in the constructor,
 * borrowed by each paint and deleted in the destructor.
 */
#include "controls/InforCtrl.h"

#include "host/ui/dpi.h"
#include "host/ui/global_data.h"
#include "win32/colors.h"

IMPLEMENT_DYNAMIC(CVxInforCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVxInforCtrl, CWnd)
  ON_WM_PAINT()
  ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

namespace {

// Returns a heap object that the caller must delete. A weight or height of 0 keeps the value of
// the stock GUI font.
CFont* GuiFont(int weight, int height) {
  LOGFONTW font{};
  ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
  if (weight) font.lfWeight = weight;
  if (height) font.lfHeight = height;
  auto* made = new CFont;
  made->CreateFontIndirect(&font);
  return made;
}

}  // namespace

CVxInforCtrl::CVxInforCtrl()
    : m_pDescriptionFont(GuiFont(0, 0)),
      m_pTitleFont(GuiFont(kBoldWeight, 0)),
      m_pHeadingFont(GuiFont(kBoldWeight, JwUiGetCtrlDPISize(kHeadingHeight))) {}

CVxInforCtrl::~CVxInforCtrl() {
  delete m_pDescriptionFont;
  delete m_pTitleFont;
  delete m_pHeadingFont;
}

void CVxInforCtrl::Draw(CDC& dc) {
  const AFX_GLOBAL_DATA* colours = GetGlobalData();
  const int savedMode = dc.GetBkMode();
  const COLORREF savedBk = dc.GetBkColor();
  const COLORREF savedText = dc.GetTextColor();
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(colours->clrBtnText);

  CRect client;
  GetClientRect(&client);
  const int h = JwUiGetCtrlDPISize(kBandHeight);
  // Until this first runs the height is 0, which leaves the click area in OnLButtonDown() empty.
  m_nBandHeight = h;
  CRect band = client;
  band.bottom = band.top + h;
  dc.FillSolidRect(&band, colours->clrInfoBk);
  CFont* oldFont = dc.SelectObject(m_pTitleFont);
  CRect title = band;
  title.left += JwUiGetCtrlDPISize(kTitleIndent);
  dc.DrawText(m_strTitle, &title, DT_SINGLELINE | DT_VCENTER);

  if (m_bExpanded) {
    CRect frame(client.left, band.bottom, client.right, client.bottom - 1);
    CBrush frameBrush;
    frameBrush.CreateSysColorBrush(COLOR_WINDOWFRAME);
    dc.FrameRect(&frame, &frameBrush);

    const int y = client.top + h + JwUiGetCtrlDPISize(kSpacing);
    CRect heading(client.left + JwUiGetCtrlDPISize(kHeadingIndent), y, client.right, client.bottom);
    dc.SelectObject(m_pHeadingFont);
    // DrawText returns the height of the heading, and the description starts that far down plus
    // one more spacing. At 96 dpi with a heading 15 high: 20 + 5 + 5 + 15 puts it at 45.
    const int headingHeight = dc.DrawText(m_strHeading, &heading, DT_SINGLELINE);
    CRect description(client.left + JwUiGetCtrlDPISize(kDescriptionIndent),
                      y + JwUiGetCtrlDPISize(kSpacing) + headingHeight, client.right, client.bottom);
    dc.SelectObject(m_pDescriptionFont);
    dc.DrawText(m_strDescription, &description, DT_WORDBREAK);
  }
  dc.SelectObject(oldFont);
  dc.SetBkMode(savedMode);
  dc.SetBkColor(savedBk);
  dc.SetTextColor(savedText);
}

void CVxInforCtrl::OnPaint() {
  CPaintDC dc(this);
  Draw(dc);
}

void CVxInforCtrl::OnLButtonDown(UINT flags, CPoint point) {
  CWnd::OnLButtonDown(flags, point);
  CRect client;
  GetClientRect(&client);
  const int h = m_nBandHeight;
  // With a client width of 200 and a band of 20, clicks count for x from 160 to 199 and y from 0
  // to 19.
  const CRect hot(client.right - 2 * h, client.top, client.right, client.top + h);
  if (!hot.PtInRect(point)) return;
  m_bExpanded = !m_bExpanded;
  ShowWindow(SW_HIDE);
  ShowWindow(SW_SHOW);
}

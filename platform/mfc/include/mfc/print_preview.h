#pragma once
// The print-preview pieces of the class library: the print information a
// print or preview job carries, the state a frame keeps while it shows a
// preview, and CPreviewView, the scroll view a preview is shown in. There
// are no printers here: the print dialog is only its settings block.
#include <memory>

#include "mfc/frame.h"

#define PD_PRINTSETUP 0x00000040
#define PD_RETURNDC 0x00000100

// The settings block of the print dialog.
struct PRINTDLGW {
  DWORD Flags = PD_RETURNDC;
  WORD nFromPage = 1, nToPage = 1, nMinPage = 1, nMaxPage = 0xFFFF;
  WORD nCopies = 1;
};

class CPrintDialog : public CCmdTarget {
 public:
  PRINTDLGW m_pd;
  UINT m_nIDHelp = 0;
};

struct CPrintInfo {
  CPrintInfo() : m_pPD(std::make_unique<CPrintDialog>()) {}
  UINT GetMinPage() const { return m_pPD->m_pd.nMinPage; }
  UINT GetMaxPage() const { return m_pPD->m_pd.nMaxPage; }
  void SetMaxPage(UINT page) { m_pPD->m_pd.nMaxPage = static_cast<WORD>(page); }

  std::unique_ptr<CPrintDialog> m_pPD;
  BOOL m_bPreview = FALSE;
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
};

// What the frame had before a preview, for leaving it.
struct CPrintPreviewState {
  HWND hWndFocus = nullptr;
  CView* pViewActiveOld = nullptr;
};

class CPreviewView : public CScrollView {
  DECLARE_DYNAMIC(CPreviewView)

 public:
  CPreviewView() = default;
  ~CPreviewView() override;

  CPrintPreviewState* m_pPreviewState = nullptr;

 protected:
  void OnDraw(CDC*) override {}

  CView* m_pPrintView = nullptr;
  CPrintInfo* m_pPreviewInfo = nullptr;
  UINT m_nPages = 1;
  UINT m_nZoomOutPages = 1;
  UINT m_nCurrentPage = 1;
  SIZE m_sizePrinterPPI{0, 0};
  bool m_bVerticalScroll = false;
  int m_nScrollMax = 0;
};

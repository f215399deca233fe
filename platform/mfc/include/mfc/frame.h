#pragma once
// Documents, views and frame windows: a CDocument keeps its views, a CView
// draws its document through OnDraw, a CFrameWnd holds control bars and the
// views (the first pane has id AFX_IDW_PANE_FIRST), routes commands to its
// active view first, and lays out its bars (top-aligned ones stacked at the
// top) and the first pane in what is left. CDialogBar is a control bar made
// from a dialog template; its commands go to the frame as a toolbar's do.
//
// Print-preview mode (OnSetPreviewMode): entering hides the frame's control
// bars and its normal pane (whose id becomes AFX_IDW_PANE_SAVE), so the
// preview view made afterwards becomes the first pane; leaving gives the
// normal pane its id back and shows what was hidden.
#include <vector>

#include "mfc/dialog.h"
#include "mfc/wnd.h"

#define AFX_IDW_PANE_FIRST 0xE900
#define AFX_IDW_PANE_SAVE 0xEA1F
#define AFX_IDW_PREVIEW_BAR 0xE802
#define AFX_IDS_IDLEMESSAGE 0xE001
#define AFX_ID_PREVIEW_CLOSE 0xE300
#define AFX_ID_PREVIEW_PRINT 0xE304

#define CBRS_ALIGN_TOP 0x2000L
#define CBRS_TOP (CBRS_ALIGN_TOP | 0x0800L)

class CDocument;
class CFrameWnd;
class CView;
struct CPrintPreviewState;

// What a new view is made for.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};


class CDocument : public CCmdTarget {
  DECLARE_DYNAMIC(CDocument)

 public:
  CDocument() = default;
  ~CDocument() override;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  void AddView(CView* view);
  void RemoveView(CView* view);
  // Null when the document has no view.
  POSITION GetFirstViewPosition() const;
  CView* GetNextView(POSITION& position) const;

 private:
  std::vector<CView*> m_views;
};

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

 public:
  CView() = default;
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }
  CFrameWnd* GetParentFrame() const;
  // With a creation context the view joins its document.
  BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
              void* context = nullptr) override;

  virtual void OnDraw(CDC* dc) = 0;
  virtual void OnPrepareDC(CDC* dc, void* printInfo = nullptr);
  virtual void OnActivateView(BOOL activate, CView* activateView, CView* deactiveView);

 protected:
  afx_msg void OnPaint();
  void PostNcDestroy() override {}

  CDocument* m_pDocument = nullptr;
  friend class CDocument;

  DECLARE_MESSAGE_MAP()
};

#define MM_TEXT_SCROLL 1
class CScrollView : public CView {
  DECLARE_DYNAMIC(CScrollView)

 public:
  void SetScrollSizes(int mapMode, SIZE total, SIZE page = SIZE{0, 0}, SIZE line = SIZE{0, 0});
  int MapMode() const { return m_nMapMode; }
  SIZE TotalSize() const { return m_totalLog; }

 protected:
  int m_nMapMode = 0;
  SIZE m_totalLog{0, 0};
  SIZE m_pageLog{0, 0};
  SIZE m_lineLog{0, 0};
};

class CFrameWnd : public CWnd {
  DECLARE_DYNAMIC(CFrameWnd)

 public:
  CFrameWnd() = default;
  ~CFrameWnd() override;

  CView* GetActiveView() const { return m_pViewActive; }
  // The old view is told first, then the new one.
  void SetActiveView(CView* view, BOOL notify = TRUE);
  CFrameWnd* GetParentFrame() const { return nullptr; }
  // Stacks the visible top-aligned bars and gives the first pane the rest.
  virtual void RecalcLayout(BOOL notify = TRUE);
  virtual void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state);
  BOOL IsInPreviewMode() const { return m_bPreviewMode; }
  // The status text: a string of the current resource module, or a text.
  void SetMessageText(UINT id);
  void SetMessageText(LPCWSTR text);
  const CString& GetMessageText() const { return m_strMessage; }
  // Control bars take part in the layout once added.
  void AddControlBar(CWnd* bar);
  void RemoveControlBar(CWnd* bar);

  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

 protected:
  afx_msg void OnSize(UINT type, int cx, int cy);

  CView* m_pViewActive = nullptr;
  bool m_bPreviewMode = false;
  CString m_strMessage;
  std::vector<CWnd*> m_bars;
  std::vector<HWND> m_hiddenInPreview;

  DECLARE_MESSAGE_MAP()
};

// The frame a window sits in, or null.
CFrameWnd* AfxFindParentFrame(const CWnd* window);

// A control bar from a dialog template, as a child of its frame.
class CDialogBar : public CDialog {
  DECLARE_DYNAMIC(CDialogBar)

 public:
  CDialogBar() = default;
  ~CDialogBar() override;

  // A child of parent from the dialog template of the current resource
  // module; style CBRS_* says where it docks. FALSE without the template.
  BOOL Create(CWnd* parent, UINT templateId, UINT style, UINT id);
  DWORD BarStyle() const { return m_dwBarStyle; }
  // Deletes the object once its window is gone.
  BOOL m_bAutoDelete = FALSE;

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;
  void OnOK() override {}
  void OnCancel() override {}

  DWORD m_dwBarStyle = 0;
  CFrameWnd* m_pDockFrame = nullptr;
};

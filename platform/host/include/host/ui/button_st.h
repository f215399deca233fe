#pragma once
// CButtonST: the widget kit's bitmap button, an owner-drawn push button that
// draws itself: the button face (raised, sunken while pressed, only a frame
// when pressed or flat), a bitmap from the resource module with one colour
// left transparent, the text beside it (or centred without a bitmap), and
// the focus rectangle.
//
// A paint for a focus change alone (ODA_FOCUS) only toggles the focus
// rectangle. MarkForRepaint makes the next paint draw the whole face
// whatever its reason; setting the bitmap marks it too.
#include "mfc/controls_basic.h"
#include "mfc/gdi_objects.h"

class BCMenu;

class CButtonST : public CButton {
  DECLARE_DYNAMIC(CButtonST)

 public:
  enum : DWORD { BTNST_OK = 0, BTNST_INVALIDRESOURCE = 1 };
  // The colour left out of bitmaps unless another is given.
  static constexpr COLORREF kDefaultTransparent = RGB(255, 0, 255);

  CButtonST() = default;
  ~CButtonST() override;

  // The bitmap of the id from the current resource module.
  DWORD SetBitmaps(UINT bitmapId, COLORREF transparent = kDefaultTransparent);
  // A bitmap the button takes over (deletes it).
  DWORD SetBitmaps(HBITMAP bitmap, COLORREF transparent = kDefaultTransparent);
  UINT GetBitmapId() const { return m_nBitmapId; }
  HBITMAP GetBitmap() const { return static_cast<HBITMAP>(m_bitmap.m_hObject); }
  void SetFlat(BOOL flat = TRUE, BOOL repaint = TRUE);
  BOOL IsFlat() const { return m_bFlat; }
  void MarkForRepaint() { m_bRepaint = true; }
  BOOL IsMarkedForRepaint() const { return m_bRepaint; }
  // A menu of the resource module that a click drops down below the button
  // (its first sub-menu), the choice going to `owner` as WM_COMMAND; 0
  // removes it.
  BOOL SetMenu(UINT menuId, CWnd* owner);
  BCMenu* GetMenu() const { return m_pMenu; }

  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

 protected:
  void PreSubclassWindow() override;
  afx_msg BOOL OnClicked();
  void DrawFace(CDC& dc, const CRect& rect, UINT state);

  CBitmap m_bitmap;
  UINT m_nBitmapId = 0;
  COLORREF m_transparent = kDefaultTransparent;
  BOOL m_bFlat = FALSE;
  bool m_bRepaint = true;
  BCMenu* m_pMenu = nullptr;
  HWND m_menuOwner = nullptr;

  DECLARE_MESSAGE_MAP()
};

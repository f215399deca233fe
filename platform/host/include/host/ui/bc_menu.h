#pragma once
// BCMenu: the widget kit's menu, a CMenu whose own items may be owner-drawn.
// Items added with AppendODMenu keep their text in the menu object (the
// item data points to it); MeasureItem and DrawItem size and draw them in
// the menu colours with the default GUI font. Items loaded from a resource
// stay ordinary items.
#include <map>
#include <memory>

#include "mfc/dc.h"
#include "mfc/menu.h"
#include "win32/messages.h"

class BCMenu : public CMenu {
  DECLARE_DYNAMIC(BCMenu)

 public:
  BCMenu() = default;
  ~BCMenu() override;

  BOOL AppendODMenu(LPCWSTR text, UINT flags = MF_STRING, UINT_PTR id = 0);
  // The text of an owner-drawn item of this menu; null for others.
  const CString* GetODText(UINT_PTR id) const;

  // WM_MEASUREITEM / WM_DRAWITEM of an owner-drawn item (ODT_MENU).
  virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem);
  virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);

 private:
  std::map<UINT_PTR, std::unique_ptr<CString>> m_texts;
};

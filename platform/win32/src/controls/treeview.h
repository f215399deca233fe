/*
 * Keeps a tree view's items as a linked hierarchy and derives what is on screen from it on demand.
 * The view half flattens the expanded part of the hierarchy with Rows(), and scrolling, hit
 * testing, painting and keys all work in indexes into that list, offset by top. Mouse and key
 * handlers turn a point or key into an item, then go through Select() and Expand(). Calls that
 * notify can end the window, so the handlers test Gone() before they go on.
 */
#pragma once
// The "SysTreeView32" class's state.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "control_base.h"
#include "win32/controls/treeview.h"

struct _TREEITEM {
  std::wstring text;
  bool callback = false;
  int image = 0;
  int selectedImage = 0;
  UINT state = 0;
  LPARAM param = 0;
  int children = 0;  // cChildren as set: 0, 1 or I_CHILDRENCALLBACK
  bool childrenSet = false;
  _TREEITEM* parent = nullptr;
  // The order here is the order on screen, as Rows() walks it front to back.
  std::vector<_TREEITEM*> kids;
};

namespace vx::win32::controls {

class TreeView : public ControlBase {
 public:
  TreeView(HWND window, const CREATESTRUCTW& create) : ControlBase(window, create) {}
  ~TreeView() override;
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

  // treeview.cpp: items
  bool Alive(HTREEITEM item) const { return item != nullptr && m_alive.count(item) != 0; }
  HTREEITEM Insert(const TVINSERTSTRUCTW& insert);
  bool Delete(HTREEITEM item);
  bool Expand(HTREEITEM item, UINT code, UINT action);
  bool Select(HTREEITEM item, UINT action);
  HTREEITEM Next(HTREEITEM item, UINT code) const;
  bool HasChildren(HTREEITEM item) const;
  std::wstring TextOf(HTREEITEM item);
  bool GetItem(TVITEMW& item);
  bool SetItem(const TVITEMW& item);
  bool SortChildren(HTREEITEM parent, bool recurse, PFNTVCOMPARE compare, LPARAM param);
  LRESULT NotifyTree(UINT code, UINT action, HTREEITEM oldItem, HTREEITEM newItem, POINT point = {0, 0});

  // treeview_view.cpp: rows, painting, the user
  std::vector<HTREEITEM> Rows() const;  // the items shown, in order
  int Depth(HTREEITEM item) const;
  int RowHeight() const;
  int RowOf(HTREEITEM item) const;
  RECT ItemRect(HTREEITEM item, bool textOnly) const;
  HTREEITEM HitTest(TVHITTESTINFO& info) const;
  void EnsureVisible(HTREEITEM item);
  void ScrollTo(int row);
  void UpdateScrollBar();
  void Paint(HDC dc) override;
  void OnButtonDown(POINT client, bool doubleClick, bool right);
  void OnButtonUp(POINT client, bool right);
  void OnKey(int key);

  // Stands above the top-level items and has no row of its own. Parent walks end by comparing with
  // its address, so a TreeView must stay where it was built.
  _TREEITEM root;
  HTREEITEM selected = nullptr;
  HTREEITEM dropHilite = nullptr;
  int top = 0;  // first row shown
  int indent = 19;
  int itemHeight = 0;  // 0: from the font
  HIMAGELIST images = nullptr;
  HIMAGELIST stateImages = nullptr;
  COLORREF background = CLR_DEFAULT, textColor = CLR_DEFAULT;
  bool focused = false;

 private:
  void Free(HTREEITEM item);
  std::set<HTREEITEM> m_alive;
  bool m_pressed = false;
};

}  // namespace vx::win32::controls

#pragma once
// CVxUiTrueColorComboBoxForPagesetup: the host's colour combo, an owner-
// drawn drop-down list of colours, each item a swatch and a name. It holds
// the palette colours 1 to 255 and, after them, the recently used true
// colours (newest first, at most kMaxRecent). Items the user inserts with
// InsertString carry no colour. The items are added when the object is
// attached to its window (Create, SubclassDlgItem, DDX_Control).
#include <memory>
#include <vector>

#include "host/ui/combo_box.h"
#include "sdk/CmColor.h"

class CVxUiTrueColorComboBoxForPagesetup : public CVxUiComboBox {
  DECLARE_DYNAMIC(CVxUiTrueColorComboBoxForPagesetup)

 public:
  static constexpr int kMaxRecent = 8;

  CVxUiTrueColorComboBoxForPagesetup() = default;
  ~CVxUiTrueColorComboBoxForPagesetup() override;

  // An owner-drawn drop-down list whatever the style asks.
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
  // The index of the item showing the colour (compared as OdCmColor: method,
  // index and RGB), or -1.
  int FindItemByColor(const OdCmColor& color) const;
  // Selects the colour's item, adding it to the recently used colours first
  // when the combo has none; the item's index.
  int AddColorToMRU(const OdCmColor& color);
  // The selected item's colour; false when nothing is selected or the item
  // carries no colour.
  bool GetCurrentItemColor(OdCmColor& color) const;

  // What a colour looks like on screen (palette colours by their index).
  static COLORREF ScreenColor(const OdCmColor& color);
  static COLORREF PaletteColor(int index);

  void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
  void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override;

 protected:
  void PreSubclassWindow() override;
  void FillColors();
  int RecentCount() const;

  std::vector<std::unique_ptr<OdCmColor>> m_colors;  // the items' data points here
};

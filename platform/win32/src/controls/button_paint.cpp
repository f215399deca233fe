// How buttons look: push buttons, check boxes, radio buttons, group boxes,
// images and owner-drawn buttons.
#include <algorithm>

#include "button.h"
#include "paint_util.h"
#include "win32/colors.h"
#include "win32/cursors.h"

namespace vx::win32::controls {
namespace {

// Draws a button from its current state. PaintButton selects the button's font and picks a painter
// by type; push buttons and check or radio buttons share PaintLabel for their image or text, with
// TextFormat turning the style into DrawText flags. The parent takes part through the WM_CTLCOLOR
// messages passed to ControlColor, and for owner-drawn buttons it gets WM_DRAWITEM and does the
// drawing. Objects selected into the dc are put back before the painters return, and kBox is the
// side of the check or radio mark in pixels.
constexpr int kBox = 13;

UINT TextFormat(DWORD style, bool push) {
  UINT format = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
  // BS_CENTER is BS_LEFT and BS_RIGHT together, so it serves both as the mask and as one of the
  // values. With neither bit set, push buttons centre and the others stay left.
  DWORD h = style & BS_CENTER;
  if (h == BS_CENTER || (h == 0 && push))
    format |= DT_CENTER;
  else if (h == BS_RIGHT)
    format |= DT_RIGHT;
  // BS_VCENTER likewise combines the top and bottom bits. DT_VCENTER works on single lines alone,
  // so multiline text without a vertical style starts at the top.
  DWORD v = style & BS_VCENTER;
  if (v == BS_TOP)
    format |= DT_TOP;
  else if (v == BS_BOTTOM)
    format |= DT_BOTTOM;
  else if (!(style & BS_MULTILINE))
    format |= DT_VCENTER;
  return format;
}

// The text, image or icon of the button inside `area`.
void PaintLabel(Button& b, HDC dc, RECT area, bool push) {
  DWORD style = b.Style();
  // The style bit is not enough: until an image has been set, the button shows its text.
  if ((style & BS_BITMAP) && b.bitmap != nullptr) {
    DrawBitmapCentred(dc, b.bitmap, area);
    return;
  }
  if ((style & BS_ICON) && b.icon != nullptr) {
    int size = GetSystemMetrics(SM_CXICON);
    // A 32 pixel icon in an area from 0 to 100 starts at (0 + 100 - 32) / 2 = 34.
    DrawIconEx(dc, (area.left + area.right - size) / 2, (area.top + area.bottom - size) / 2, b.icon, size, size, 0,
               nullptr, DI_NORMAL);
    return;
  }
  std::wstring text = WindowText(b.Window());
  bool enabled = IsWindowEnabled(b.Window());
  DrawLabel(dc, b.Font(), text, area, TextFormat(style, push), enabled ? GetSysColor(COLOR_BTNTEXT) : CLR_INVALID);
}

void PaintPush(Button& b, HDC dc, RECT r) {
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  bool isDefault = b.Type() == BS_DEFPUSHBUTTON;
  if (isDefault) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    // The default frame uses up the outermost pixel, so the edge, label and focus rectangle move
    // inside it.
    InflateRect(&r, -1, -1);
  }
  if (b.pushed) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    RECT edge = r;
    DrawEdge(dc, &edge, EDGE_RAISED, BF_RECT);
  }
  RECT label = r;
  InflateRect(&label, -3, -3);
  if (b.pushed) OffsetRect(&label, 1, 1);
  PaintLabel(b, dc, label, true);
  if (b.focused) {
    // Taken from r and not from the label, so the focus rectangle stays put while the pressed
    // label shifts by a pixel.
    RECT focus = r;
    InflateRect(&focus, -3, -3);
    DrawFocusRect(dc, &focus);
  }
}

void PaintCheckOrRadio(Button& b, HDC dc, RECT r, HWND parent) {
  HBRUSH background = ControlColor(b.Window(), parent, WM_CTLCOLORSTATIC, dc, GetSysColorBrush(COLOR_BTNFACE));
  FillRect(dc, &r, background);
  bool enabled = IsWindowEnabled(b.Window());
  bool leftText = (b.Style() & BS_LEFTTEXT) != 0;
  // In a button 21 pixels high the box starts at (21 - 13) / 2 = 4.
  int top = (r.top + r.bottom - kBox) / 2;
  RECT box = leftText ? RECT{r.right - kBox, top, r.right, top + kBox} : RECT{r.left, top, r.left + kBox, top + kBox};
  HBRUSH inside = GetSysColorBrush(enabled && !b.pushed ? COLOR_WINDOW : COLOR_BTNFACE);
  COLORREF mark = GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
  if (b.IsRadio()) {
    HGDIOBJ oldBrush = SelectObject(dc, inside);
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
    if (b.check == BST_CHECKED) {
      HBRUSH dot = CreateSolidBrush(mark);
      SelectObject(dc, dot);
      SelectObject(dc, GetStockObject(NULL_PEN));
      // An inset of 4 on each side leaves a dot 13 - 8 = 5 pixels wide; the null pen keeps an
      // outline from being added.
      Ellipse(dc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
      // The dot brush has to leave the dc before it is deleted, as does the pen further down.
      SelectObject(dc, oldBrush);
      DeleteObject(dot);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
  } else {
    // An indeterminate box shows the mark greyed.
    DrawCheckBoxImage(dc, box.left, box.top, b.check != BST_UNCHECKED,
                      enabled && !b.pushed && b.check != BST_INDETERMINATE);
  }
  RECT label = r;
  if (leftText)
    label.right = box.left - 4;
  else
    label.left = box.right + 4;
  PaintLabel(b, dc, label, false);
  if (b.focused) {
    SIZE size = TextSize(b.Font(), WindowText(b.Window()));
    // Leaves a pixel around the text: with the label at 17 and text 40 wide, it runs from 16 to
    // 58, cut off at the label's right edge. The zeros are filled in next.
    RECT focus{label.left - 1, (r.top + r.bottom - size.cy) / 2 - 1, 0, 0};
    focus.right = std::min(label.right, focus.left + size.cx + 2);
    focus.bottom = focus.top + size.cy + 2;
    DrawFocusRect(dc, &focus);
  }
}

void PaintGroupBox(Button& b, HDC dc, RECT r, HWND parent) {
  // Only the frame and the title: the controls inside the box show through.
  HBRUSH background = ControlColor(b.Window(), parent, WM_CTLCOLORSTATIC, dc, GetSysColorBrush(COLOR_BTNFACE));
  std::wstring text = WindowText(b.Window());
  int height = FontHeight(b.Font());
  // The top line runs through the middle of the title: with a font height of 16 it lies 8 pixels
  // down.
  RECT frame{r.left, r.top + height / 2, r.right, r.bottom};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (text.empty()) return;
  SIZE size = TextSize(b.Font(), text);
  RECT label{r.left + 8, r.top, r.left + 8 + size.cx + 4, r.top + height};
  // Wipes out the stretch of frame behind the title, so it must come after DrawEdge and before the
  // text.
  FillRect(dc, &label, background);
  label.left += 2;
  bool enabled = IsWindowEnabled(b.Window());
  DrawLabel(dc, b.Font(), text, label, DT_SINGLELINE | DT_LEFT | DT_TOP,
            enabled ? GetSysColor(COLOR_WINDOWTEXT) : CLR_INVALID);
}

void PaintOwnerDraw(Button& b, HDC dc, RECT r, HWND parent) {
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_BUTTON;
  dis.CtlID = static_cast<UINT>(b.Id());
  dis.itemID = 0;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState =
      (b.pushed ? ODS_SELECTED : 0) | (b.focused ? ODS_FOCUS : 0) | (IsWindowEnabled(b.Window()) ? 0 : ODS_DISABLED);
  dis.hwndItem = b.Window();
  dis.hDC = dc;
  dis.rcItem = r;
  // SendMessageW returns after the parent has drawn, so the structure can live on the stack.
  if (parent != nullptr) SendMessageW(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
}

}  // namespace

void PaintButton(Button& b, HDC dc) {
  RECT r = ClientRect(b.Window());
  HWND parent = b.NotifyWindow();
  HGDIOBJ oldFont = SelectObject(dc, b.Font());
  switch (b.Type()) {
    case BS_OWNERDRAW: PaintOwnerDraw(b, dc, r, parent); break;
    case BS_GROUPBOX: PaintGroupBox(b, dc, r, parent); break;
    default:
      if (b.IsCheckBox() || b.IsRadio()) {
        if (b.Style() & BS_PUSHLIKE) {
          bool was = b.pushed;
          // A push-like check box looks pressed while it is checked. The real value is restored
          // after painting, because EndPress uses pushed to decide whether a release is a click.
          b.pushed = was || b.check != BST_UNCHECKED;
          PaintPush(b, dc, r);
          b.pushed = was;
        } else {
          PaintCheckOrRadio(b, dc, r, parent);
        }
      } else {
        // The returned brush is not used: PaintPush fills with the button face colour.
        ControlColor(b.Window(), parent, WM_CTLCOLORBTN, dc, nullptr);
        PaintPush(b, dc, r);
      }
  }
  SelectObject(dc, oldFont);
}

}  // namespace vx::win32::controls

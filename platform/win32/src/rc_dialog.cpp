// DIALOG and DIALOGEX statements: the dialog's rectangle and optional
// statements, then its controls, written as a dialog template.
#include "rc_statement.h"
#include "text_util.h"
#include "win32/dialog_template.h"
#include "win32/resources.h"

namespace vx::win32::detail {
namespace {

constexpr DWORD kChild = 0x40000000;    // WS_CHILD
constexpr DWORD kVisible = 0x10000000;  // WS_VISIBLE
constexpr DWORD kTabStop = 0x00010000;  // WS_TABSTOP
constexpr DWORD kGroup = 0x00020000;    // WS_GROUP
constexpr DWORD kBorder = 0x00800000;   // WS_BORDER
constexpr DWORD kPopup = 0x80000000;    // WS_POPUP
constexpr DWORD kSysMenu = 0x00080000;  // WS_SYSMENU
// Contains the bit of kBorder: 0x00C00000 is 0x00800000 | 0x00400000. A caption therefore brings
// the border with it, even after a STYLE without one.
constexpr DWORD kCaption = 0x00C00000;  // WS_CAPTION

// The control statements with a fixed class, their default styles (to
// which the statement's style adds), and whether they start with a text.
struct ControlKind {
  const wchar_t* keyword;
  // Predefined class that the item gets as an ordinal in place of a class name.
  WORD atom;
  // Added by Control to WS_CHILD | WS_VISIBLE, which are common to the statements and so are not
  // repeated in the table. LTEXT ends up as 0x50020000.
  DWORD style;
  // When false, the statement starts with the id, and reading a title first would consume the id
  // as an ordinal.
  bool hasText;
};

constexpr ControlKind kControls[] = {
    {L"LTEXT", DLGITEM_STATIC, 0x0000 | kGroup, true},            // SS_LEFT
    {L"RTEXT", DLGITEM_STATIC, 0x0002 | kGroup, true},            // SS_RIGHT
    {L"CTEXT", DLGITEM_STATIC, 0x0001 | kGroup, true},            // SS_CENTER
    {L"ICON", DLGITEM_STATIC, 0x0003, true},                      // SS_ICON
    {L"PUSHBUTTON", DLGITEM_BUTTON, 0x0000 | kTabStop, true},     // BS_PUSHBUTTON
    {L"DEFPUSHBUTTON", DLGITEM_BUTTON, 0x0001 | kTabStop, true},  // BS_DEFPUSHBUTTON
    {L"CHECKBOX", DLGITEM_BUTTON, 0x0002 | kTabStop, true},       // BS_CHECKBOX
    {L"AUTOCHECKBOX", DLGITEM_BUTTON, 0x0003 | kTabStop, true},   // BS_AUTOCHECKBOX
    {L"RADIOBUTTON", DLGITEM_BUTTON, 0x0004 | kTabStop, true},    // BS_RADIOBUTTON
    {L"STATE3", DLGITEM_BUTTON, 0x0005 | kTabStop, true},         // BS_3STATE
    {L"AUTO3STATE", DLGITEM_BUTTON, 0x0006 | kTabStop, true},     // BS_AUTO3STATE
    {L"GROUPBOX", DLGITEM_BUTTON, 0x0007, true},                  // BS_GROUPBOX
    {L"AUTORADIOBUTTON", DLGITEM_BUTTON, 0x0009 | kTabStop, true},  // BS_AUTORADIOBUTTON
    {L"PUSHBOX", DLGITEM_BUTTON, 0x000A | kTabStop, true},        // BS_PUSHBOX
    {L"EDITTEXT", DLGITEM_EDIT, 0x0000 | kBorder | kTabStop, false},  // ES_LEFT
    {L"COMBOBOX", DLGITEM_COMBOBOX, 0x0001 | kTabStop, false},    // CBS_SIMPLE
    {L"LISTBOX", DLGITEM_LISTBOX, 0x0001 | kBorder, false},       // LBS_NOTIFY
    {L"SCROLLBAR", DLGITEM_SCROLLBAR, 0x0000, false},             // SBS_HORZ
};

// Class keywords of the CONTROL statement, and the class names stored as
// atoms.
constexpr std::pair<const wchar_t*, WORD> kClassAtoms[] = {
    {L"BUTTON", DLGITEM_BUTTON},   {L"EDIT", DLGITEM_EDIT},         {L"STATIC", DLGITEM_STATIC},
    {L"LISTBOX", DLGITEM_LISTBOX}, {L"SCROLLBAR", DLGITEM_SCROLLBAR}, {L"COMBOBOX", DLGITEM_COMBOBOX},
};

// Compares without regard to case, so "Button" and BUTTON give the same atom. Zero means that the
// name has no atom, which callers test for.
WORD ClassAtom(const std::wstring& name) {
  for (const auto& [word, atom] : kClassAtoms)
    if (EqualNoCase(name, word)) return atom;
  return 0;
}

// Gathers one dialog in m_dialog and writes it once the closing END has been read. An object
// serves a single Run, as its members are not reset, and it must not outlive the parser it refers
// to.
class DialogParser {
 public:
  DialogParser(RcStatementParser& p, bool extended) : m_p(p), m_extended(extended) {}

  // Reads the parts in the order the grammar fixes: rectangle, options, then controls. False means
  // that parsing stopped, and in that case no resource entry has been added, because that is the
  // last step.
  bool Run(ResourceId name, const RcToken& statement) {
    m_dialog.extended = m_extended;
    // Starts as the script's current language. A LANGUAGE option is read into this local, so that
    // it applies to this dialog.
    WORD language = m_p.Context().language;
    m_p.SkipMemoryAttributes();
    if (!Rectangle(m_dialog.x, m_dialog.y, m_dialog.cx, m_dialog.cy, L"dialog")) return false;
    if (m_extended && m_p.OptionalComma()) {
      long long help = 0;
      if (!m_p.Number(help)) return false;
      m_dialog.helpId = static_cast<DWORD>(help);
    }
    // Used when there is no STYLE option. The sum is 0x80880000, the same bits as WS_POPUPWINDOW.
    DWORD style = kPopup | kBorder | kSysMenu;
    bool captioned = false;
    while (!m_p.AtEnd() && !m_p.AtKeyword(L"BEGIN") && !m_p.AtPunct(L"{")) {
      // A copy rather than a reference, since the token is still needed for the tests and the
      // error after the parser has moved on.
      const RcToken option = m_p.Take();
      bool ok = true;
      if (m_p.IsKeyword(option, L"STYLE")) {
        // STYLE replaces the default instead of adding to it, so the default bits have to go
        // first. If STYLE is repeated, the last one counts.
        style = 0;
        ok = m_p.Style(style);
      } else if (m_p.IsKeyword(option, L"EXSTYLE")) {
        ok = m_p.Style(m_dialog.exStyle);
      } else if (m_p.IsKeyword(option, L"CAPTION")) {
        ok = m_p.String(m_dialog.title, L"caption text");
        captioned = true;
      } else if (m_p.IsKeyword(option, L"FONT")) {
        ok = Font();
      } else if (m_p.IsKeyword(option, L"MENU")) {
        ok = m_p.NameOrOrdinal(m_dialog.menu, L"menu name");
      } else if (m_p.IsKeyword(option, L"CLASS")) {
        ok = m_p.NameOrOrdinal(m_dialog.windowClass, L"class name");
      } else if (m_p.IsKeyword(option, L"LANGUAGE")) {
        ok = m_p.Language(language);
      } else if (m_p.IsKeyword(option, L"CHARACTERISTICS") || m_p.IsKeyword(option, L"VERSION")) {
        // The number has to be consumed for the next option to be found, but its value does not go
        // into the template.
        long long ignored = 0;
        ok = m_p.Number(ignored);
      } else {
        return m_p.Fail(option, L"unknown dialog option '" + option.text + L"'");
      }
      if (!ok) return false;
    }
    // A caption implies WS_CAPTION and a font DS_SETFONT, whatever STYLE says.
    if (captioned) style |= kCaption;
    // DS_SETFONT tells the reader of a template that font data follows its header, so the flag
    // must match what is written. The default style with CAPTION and FONT gives 0x80C80040.
    if (m_hasFont) style |= DS_SETFONT;
    m_dialog.style = style;
    if (!m_p.Begin(statement, statement.text.c_str())) return false;
    while (true) {
      // Tested before Control, which takes a token without looking for the end itself. The error
      // points at the dialog statement, where the unclosed block began.
      if (m_p.AtEnd()) return m_p.Fail(statement, statement.text + L" without END");
      if (m_p.AtBlockEnd()) {
        m_p.Take();
        break;
      }
      if (!Control()) return false;
    }
    // The name is moved from here, so it must not be used after this line.
    ResourceEntry entry{ResourceId::Ordinal(5), std::move(name), language, WriteDialogTemplate(m_dialog)};
    AddResourceEntry(m_p, statement, std::move(entry));
    return true;
  }

 private:
  // The range check comes before the cast, so 40000 is refused instead of wrapping to -25536.
  bool Coordinate(short& value, const wchar_t* what) {
    long long v = 0;
    if (!m_p.Bounded(v, -32768, 32767, what)) return false;
    value = static_cast<short>(v);
    return true;
  }

  // The chain stops at the first part that fails and leaves the later outputs as they were.
  bool Rectangle(short& x, short& y, short& cx, short& cy, const wchar_t* what) {
    const std::wstring context = std::wstring(what) + L" rectangle";
    return Coordinate(x, L"x") && m_p.Comma(context.c_str()) && Coordinate(y, L"y") &&
           m_p.Comma(context.c_str()) && Coordinate(cx, L"width") && m_p.Comma(context.c_str()) &&
           Coordinate(cy, L"height");
  }

  // FONT size, "face" [, weight [, italic [, charset]]]
  bool Font() {
    long long size = 0;
    if (!m_p.Bounded(size, 1, 0x7FFF, L"font size") || !m_p.Comma(L"FONT")) return false;
    m_dialog.pointSize = static_cast<WORD>(size);
    if (!m_p.String(m_dialog.typeface, L"font face name")) return false;
    // Run adds DS_SETFONT after the options, so FONT and STYLE may come in either order.
    m_hasFont = true;
    // A plain DIALOG has no fields for the rest. A weight written there stays unread, and Run then
    // fails on its comma as an unknown option.
    if (!m_extended) return true;
    // Parts left off at the end keep these values: a size and face followed by 700 give weight
    // 700, italic 0 and charset 1.
    long long values[3] = {0, 0, 1};  // weight, italic, charset (DEFAULT_CHARSET)
    for (long long& value : values) {
      if (!m_p.OptionalComma()) break;
      if (!m_p.Number(value)) return false;
    }
    m_dialog.weight = static_cast<WORD>(values[0]);
    m_dialog.italic = values[1] ? 1 : 0;
    m_dialog.charset = static_cast<BYTE>(values[2]);
    return true;
  }

  // A text (string) or an ordinal (an icon or bitmap resource id).
  bool Title(TemplateId& title) {
    if (!m_p.AtEnd() && m_p.Current().kind == RcToken::kString) {
      std::wstring text;
      if (!m_p.String(text, L"text")) return false;
      title = TemplateId::Named(std::move(text));
      return true;
    }
    return m_p.NameOrOrdinal(title, L"control text");
  }

  bool Id(DWORD& id) {
    long long value = 0;
    // Kept before Number moves on, so that a range error points at the id and not at what follows
    // it.
    const RcToken at = m_p.Current();
    if (!m_p.Number(value)) return false;
    // An item id has 16 bits in a DIALOG template and 32 in a DIALOGEX one.
    const long long high = m_extended ? 0xFFFFFFFFll : 0xFFFF;
    if (value < -1 || value > high)
      m_p.Report(at, L"control id " + std::to_wstring(value) + L" is out of range");
    // An id out of range has been reported but parsing goes on, so that later errors are found as
    // well. In a DIALOG 65537 is reported and becomes 1, while -1 is accepted and becomes 0xFFFF.
    id = static_cast<DWORD>(value) & static_cast<DWORD>(high);
    return true;
  }

  // [, style [, exstyle [, helpID]]] after the rectangle. A combo box
  // type in the style replaces the default CBS_SIMPLE, as the type is a
  // value rather than a flag.
  bool Tail(DialogItemTemplate& item, bool styleGiven, DWORD typeMask = 0) {
    if (!styleGiven) {
      if (!m_p.OptionalComma()) return true;
      if (typeMask) {
        // The style is read twice: once into a scratch value to see whether it names a type, then
        // again from the same position to add it to the item.
        const size_t start = m_p.Context().pos;
        DWORD given = 0;
        if (!m_p.Style(given)) return false;
        m_p.Context().pos = start;
        // Without this CBS_DROPDOWN, 0x2, added to the default 0x1 would make 0x3, which is
        // CBS_DROPDOWNLIST. A style with no type bits, such as WS_VSCROLL alone, keeps the
        // default.
        if (given & typeMask) item.style &= ~typeMask;
      }
      if (!m_p.Style(item.style)) return false;
    }
    if (!m_p.OptionalComma()) return true;
    if (!m_p.Style(item.exStyle)) return false;
    if (!m_extended || !m_p.OptionalComma()) return true;
    long long help = 0;
    if (!m_p.Number(help)) return false;
    item.helpId = static_cast<DWORD>(help);
    return true;
  }

  // Fills a local item and appends it after the whole statement has parsed, so a failed statement
  // leaves no half-filled control behind. The order of the items is the order in the script.
  bool Control() {
    const RcToken keyword = m_p.Take();
    if (keyword.kind != RcToken::kName) return m_p.Fail(keyword, L"control statement expected");
    DialogItemTemplate item;
    item.style = kChild | kVisible;
    if (m_p.IsKeyword(keyword, L"CONTROL")) {
      // CONTROL text, id, class, style, x, y, cx, cy [, exstyle [, helpID]]
      if (!Title(item.title) || !m_p.Comma(L"CONTROL") || !Id(item.id) || !m_p.Comma(L"CONTROL")) return false;
      if (!ClassName(item.windowClass) || !m_p.Comma(L"CONTROL") || !m_p.Style(item.style) ||
          !m_p.Comma(L"CONTROL") || !Rectangle(item.x, item.y, item.cx, item.cy, L"control") ||
          !Tail(item, true))
        return false;
    } else {
      const ControlKind* kind = nullptr;
      for (const ControlKind& k : kControls)
        if (m_p.IsKeyword(keyword, k.keyword)) kind = &k;
      if (!kind) return m_p.Fail(keyword, L"unknown control statement '" + keyword.text + L"'");
      item.windowClass = TemplateId::Ordinal(kind->atom);
      item.style |= kind->style;
      const std::wstring context = keyword.text;
      if (kind->hasText && (!Title(item.title) || !m_p.Comma(context.c_str()))) return false;
      if (!Id(item.id) || !m_p.Comma(context.c_str())) return false;
      if (m_p.IsKeyword(keyword, L"ICON")) {
        // ICON text, id, x, y [, cx, cy [, style [, exstyle]]]
        if (!Coordinate(item.x, L"x") || !m_p.Comma(L"ICON") || !Coordinate(item.y, L"y")) return false;
        // An icon may stop after x and y; its size then stays as the new item had it.
        if (m_p.OptionalComma()) {
          if (!Coordinate(item.cx, L"width") || !m_p.Comma(L"ICON") || !Coordinate(item.cy, L"height") ||
              !Tail(item, false))
            return false;
        }
      } else if (!Rectangle(item.x, item.y, item.cx, item.cy, L"control") ||
                 !Tail(item, false, kind->atom == DLGITEM_COMBOBOX ? 0x3 : 0)) {
        return false;
      }
    }
    // The item count of a template is a 16-bit field, so one more control than 0xFFFF could not be
    // counted.
    if (m_dialog.items.size() == 0xFFFF) return m_p.Fail(keyword, L"too many controls in one dialog");
    m_dialog.items.push_back(std::move(item));
    return true;
  }

  // A bare word must be one of the class keywords, while a quoted string may name a class unknown
  // to this parser. Both go through ClassAtom, so "button" in quotes is stored as an atom just
  // like BUTTON.
  bool ClassName(TemplateId& windowClass) {
    if (m_p.AtEnd()) return m_p.Fail(m_p.Current(), L"control class expected");
    const RcToken& t = m_p.Current();
    std::wstring name;
    if (t.kind == RcToken::kString) {
      if (!m_p.String(name, L"control class")) return false;
    } else if (t.kind == RcToken::kName) {
      name = m_p.Take().text;
      if (!ClassAtom(name)) return m_p.Fail(t, L"unknown control class '" + name + L"'");
    } else {
      return m_p.Fail(t, L"control class expected");
    }
    // Reached by a quoted "", since a bare word has at least one character.
    if (name.empty()) return m_p.Fail(t, L"empty control class");
    const WORD atom = ClassAtom(name);
    windowClass = atom ? TemplateId::Ordinal(atom) : TemplateId::Named(name);
    return true;
  }

  RcStatementParser& m_p;
  bool m_extended;
  bool m_hasFont = false;
  DialogTemplate m_dialog;
};

}  // namespace

bool ParseDialog(RcStatementParser& parser, ResourceId name, const RcToken& statement, bool extended) {
  return DialogParser(parser, extended).Run(std::move(name), statement);
}

}  // namespace vx::win32::detail

// The constants resource scripts take from the Windows headers, with the
// values those headers give them.
#include "rc_statement.h"

namespace vx::win32::detail {
namespace {

// One row of the numeric table. PredefinedResourceSymbols tests the sign of the value to decide
// how many tokens a name becomes, so a row has to carry the constant with its true sign.
struct Symbol {
  // Points at a string literal, which has static storage, so the table can be constexpr and the
  // pointer stays valid for the whole run.
  const wchar_t* name;
  // Signed and 64 bits wide so that WS_POPUP, 0x80000000, stays the positive 2147483648. In a
  // signed 32-bit field it would turn negative and take the path meant for IDC_STATIC.
  long long value;
};

// Lookup goes from name to value and not back, since values repeat: WS_GROUP and WS_MINIMIZEBOX
// are both 0x00020000, and which one is meant depends on the kind of window. Some rows are
// ready-made combinations and must stay in step with their parts, as in DS_SHELLFONT, 0x48 =
// DS_SETFONT 0x40 | DS_FIXEDSYS 0x08. Rows with the value zero are needed too, because a name that
// is left unexpanded in an expression is reported as an undefined symbol.
constexpr Symbol kNumbers[] = {
    // window styles
    {L"WS_OVERLAPPED", 0x00000000}, {L"WS_POPUP", 0x80000000}, {L"WS_CHILD", 0x40000000},
    {L"WS_MINIMIZE", 0x20000000}, {L"WS_VISIBLE", 0x10000000}, {L"WS_DISABLED", 0x08000000},
    {L"WS_CLIPSIBLINGS", 0x04000000}, {L"WS_CLIPCHILDREN", 0x02000000}, {L"WS_MAXIMIZE", 0x01000000},
    {L"WS_CAPTION", 0x00C00000}, {L"WS_BORDER", 0x00800000}, {L"WS_DLGFRAME", 0x00400000},
    {L"WS_VSCROLL", 0x00200000}, {L"WS_HSCROLL", 0x00100000}, {L"WS_SYSMENU", 0x00080000},
    {L"WS_THICKFRAME", 0x00040000}, {L"WS_SIZEBOX", 0x00040000}, {L"WS_GROUP", 0x00020000},
    {L"WS_TABSTOP", 0x00010000}, {L"WS_MINIMIZEBOX", 0x00020000}, {L"WS_MAXIMIZEBOX", 0x00010000},
    {L"WS_CHILDWINDOW", 0x40000000}, {L"WS_OVERLAPPEDWINDOW", 0x00CF0000}, {L"WS_POPUPWINDOW", 0x80880000},
    {L"WS_EX_DLGMODALFRAME", 0x1}, {L"WS_EX_NOPARENTNOTIFY", 0x4}, {L"WS_EX_TOPMOST", 0x8},
    {L"WS_EX_ACCEPTFILES", 0x10}, {L"WS_EX_TRANSPARENT", 0x20}, {L"WS_EX_TOOLWINDOW", 0x80},
    {L"WS_EX_WINDOWEDGE", 0x100}, {L"WS_EX_CLIENTEDGE", 0x200}, {L"WS_EX_CONTEXTHELP", 0x400},
    {L"WS_EX_RIGHT", 0x1000}, {L"WS_EX_LEFT", 0}, {L"WS_EX_RTLREADING", 0x2000}, {L"WS_EX_LTRREADING", 0},
    {L"WS_EX_LEFTSCROLLBAR", 0x4000}, {L"WS_EX_RIGHTSCROLLBAR", 0}, {L"WS_EX_CONTROLPARENT", 0x10000},
    {L"WS_EX_STATICEDGE", 0x20000}, {L"WS_EX_APPWINDOW", 0x40000},
    // dialog styles
    {L"DS_ABSALIGN", 0x01}, {L"DS_SYSMODAL", 0x02}, {L"DS_3DLOOK", 0x04}, {L"DS_FIXEDSYS", 0x08},
    {L"DS_NOFAILCREATE", 0x10}, {L"DS_LOCALEDIT", 0x20}, {L"DS_SETFONT", 0x40}, {L"DS_MODALFRAME", 0x80},
    {L"DS_NOIDLEMSG", 0x100}, {L"DS_SETFOREGROUND", 0x200}, {L"DS_CONTROL", 0x400}, {L"DS_CENTER", 0x800},
    {L"DS_CENTERMOUSE", 0x1000}, {L"DS_CONTEXTHELP", 0x2000}, {L"DS_SHELLFONT", 0x48},
    // buttons
    {L"BS_PUSHBUTTON", 0x0}, {L"BS_DEFPUSHBUTTON", 0x1}, {L"BS_CHECKBOX", 0x2}, {L"BS_AUTOCHECKBOX", 0x3},
    {L"BS_RADIOBUTTON", 0x4}, {L"BS_3STATE", 0x5}, {L"BS_AUTO3STATE", 0x6}, {L"BS_GROUPBOX", 0x7},
    {L"BS_USERBUTTON", 0x8}, {L"BS_AUTORADIOBUTTON", 0x9}, {L"BS_PUSHBOX", 0xA}, {L"BS_OWNERDRAW", 0xB},
    {L"BS_TYPEMASK", 0xF}, {L"BS_LEFTTEXT", 0x20}, {L"BS_RIGHTBUTTON", 0x20}, {L"BS_TEXT", 0},
    {L"BS_ICON", 0x40}, {L"BS_BITMAP", 0x80}, {L"BS_LEFT", 0x100}, {L"BS_RIGHT", 0x200},
    {L"BS_CENTER", 0x300}, {L"BS_TOP", 0x400}, {L"BS_BOTTOM", 0x800}, {L"BS_VCENTER", 0xC00},
    {L"BS_PUSHLIKE", 0x1000}, {L"BS_MULTILINE", 0x2000}, {L"BS_NOTIFY", 0x4000}, {L"BS_FLAT", 0x8000},
    // edits
    {L"ES_LEFT", 0x0}, {L"ES_CENTER", 0x1}, {L"ES_RIGHT", 0x2}, {L"ES_MULTILINE", 0x4},
    {L"ES_UPPERCASE", 0x8}, {L"ES_LOWERCASE", 0x10}, {L"ES_PASSWORD", 0x20}, {L"ES_AUTOVSCROLL", 0x40},
    {L"ES_AUTOHSCROLL", 0x80}, {L"ES_NOHIDESEL", 0x100}, {L"ES_OEMCONVERT", 0x400}, {L"ES_READONLY", 0x800},
    {L"ES_WANTRETURN", 0x1000}, {L"ES_NUMBER", 0x2000},
    // statics
    {L"SS_LEFT", 0x0}, {L"SS_CENTER", 0x1}, {L"SS_RIGHT", 0x2}, {L"SS_ICON", 0x3}, {L"SS_BLACKRECT", 0x4},
    {L"SS_GRAYRECT", 0x5}, {L"SS_WHITERECT", 0x6}, {L"SS_BLACKFRAME", 0x7}, {L"SS_GRAYFRAME", 0x8},
    {L"SS_WHITEFRAME", 0x9}, {L"SS_SIMPLE", 0xB}, {L"SS_LEFTNOWORDWRAP", 0xC}, {L"SS_OWNERDRAW", 0xD},
    {L"SS_BITMAP", 0xE}, {L"SS_ENHMETAFILE", 0xF}, {L"SS_ETCHEDHORZ", 0x10}, {L"SS_ETCHEDVERT", 0x11},
    {L"SS_ETCHEDFRAME", 0x12}, {L"SS_TYPEMASK", 0x1F}, {L"SS_REALSIZECONTROL", 0x40}, {L"SS_NOPREFIX", 0x80},
    {L"SS_NOTIFY", 0x100}, {L"SS_CENTERIMAGE", 0x200}, {L"SS_RIGHTJUST", 0x400}, {L"SS_REALSIZEIMAGE", 0x800},
    {L"SS_SUNKEN", 0x1000}, {L"SS_ENDELLIPSIS", 0x4000}, {L"SS_PATHELLIPSIS", 0x8000},
    {L"SS_WORDELLIPSIS", 0xC000},
    // combo boxes and list boxes
    {L"CBS_SIMPLE", 0x1}, {L"CBS_DROPDOWN", 0x2}, {L"CBS_DROPDOWNLIST", 0x3}, {L"CBS_OWNERDRAWFIXED", 0x10},
    {L"CBS_OWNERDRAWVARIABLE", 0x20}, {L"CBS_AUTOHSCROLL", 0x40}, {L"CBS_OEMCONVERT", 0x80},
    {L"CBS_SORT", 0x100}, {L"CBS_HASSTRINGS", 0x200}, {L"CBS_NOINTEGRALHEIGHT", 0x400},
    {L"CBS_DISABLENOSCROLL", 0x800}, {L"CBS_UPPERCASE", 0x2000}, {L"CBS_LOWERCASE", 0x4000},
    {L"LBS_NOTIFY", 0x1}, {L"LBS_SORT", 0x2}, {L"LBS_NOREDRAW", 0x4}, {L"LBS_MULTIPLESEL", 0x8},
    {L"LBS_OWNERDRAWFIXED", 0x10}, {L"LBS_OWNERDRAWVARIABLE", 0x20}, {L"LBS_HASSTRINGS", 0x40},
    {L"LBS_USETABSTOPS", 0x80}, {L"LBS_NOINTEGRALHEIGHT", 0x100}, {L"LBS_MULTICOLUMN", 0x200},
    {L"LBS_WANTKEYBOARDINPUT", 0x400}, {L"LBS_EXTENDEDSEL", 0x800}, {L"LBS_DISABLENOSCROLL", 0x1000},
    {L"LBS_NODATA", 0x2000}, {L"LBS_NOSEL", 0x4000}, {L"LBS_COMBOBOX", 0x8000}, {L"LBS_STANDARD", 0xA00003},
    {L"SBS_HORZ", 0x0}, {L"SBS_VERT", 0x1},
    // common controls
    {L"LVS_ICON", 0x0}, {L"LVS_REPORT", 0x1}, {L"LVS_SMALLICON", 0x2}, {L"LVS_LIST", 0x3},
    {L"LVS_TYPEMASK", 0x3}, {L"LVS_SINGLESEL", 0x4}, {L"LVS_SHOWSELALWAYS", 0x8},
    {L"LVS_SORTASCENDING", 0x10}, {L"LVS_SORTDESCENDING", 0x20}, {L"LVS_SHAREIMAGELISTS", 0x40},
    {L"LVS_NOLABELWRAP", 0x80}, {L"LVS_AUTOARRANGE", 0x100}, {L"LVS_EDITLABELS", 0x200},
    {L"LVS_OWNERDRAWFIXED", 0x400}, {L"LVS_ALIGNTOP", 0x0}, {L"LVS_ALIGNLEFT", 0x800},
    {L"LVS_OWNERDATA", 0x1000}, {L"LVS_NOSCROLL", 0x2000}, {L"LVS_NOCOLUMNHEADER", 0x4000},
    {L"LVS_NOSORTHEADER", 0x8000},
    {L"TVS_HASBUTTONS", 0x1}, {L"TVS_HASLINES", 0x2}, {L"TVS_LINESATROOT", 0x4}, {L"TVS_EDITLABELS", 0x8},
    {L"TVS_DISABLEDRAGDROP", 0x10}, {L"TVS_SHOWSELALWAYS", 0x20}, {L"TVS_RTLREADING", 0x40},
    {L"TVS_NOTOOLTIPS", 0x80}, {L"TVS_CHECKBOXES", 0x100}, {L"TVS_TRACKSELECT", 0x200},
    {L"TVS_SINGLEEXPAND", 0x400}, {L"TVS_INFOTIP", 0x800}, {L"TVS_FULLROWSELECT", 0x1000},
    {L"TVS_NOSCROLL", 0x2000}, {L"TVS_NONEVENHEIGHT", 0x4000}, {L"TVS_NOHSCROLL", 0x8000},
    {L"TCS_SCROLLOPPOSITE", 0x1}, {L"TCS_BOTTOM", 0x2}, {L"TCS_RIGHT", 0x2}, {L"TCS_MULTISELECT", 0x4},
    {L"TCS_FLATBUTTONS", 0x8}, {L"TCS_FORCEICONLEFT", 0x10}, {L"TCS_FORCELABELLEFT", 0x20},
    {L"TCS_HOTTRACK", 0x40}, {L"TCS_VERTICAL", 0x80}, {L"TCS_TABS", 0x0}, {L"TCS_BUTTONS", 0x100},
    {L"TCS_SINGLELINE", 0x0}, {L"TCS_MULTILINE", 0x200}, {L"TCS_RIGHTJUSTIFY", 0x0},
    {L"TCS_FIXEDWIDTH", 0x400}, {L"TCS_RAGGEDRIGHT", 0x800}, {L"TCS_FOCUSONBUTTONDOWN", 0x1000},
    {L"TCS_OWNERDRAWFIXED", 0x2000}, {L"TCS_TOOLTIPS", 0x4000}, {L"TCS_FOCUSNEVER", 0x8000},
    {L"UDS_WRAP", 0x1}, {L"UDS_SETBUDDYINT", 0x2}, {L"UDS_ALIGNRIGHT", 0x4}, {L"UDS_ALIGNLEFT", 0x8},
    {L"UDS_AUTOBUDDY", 0x10}, {L"UDS_ARROWKEYS", 0x20}, {L"UDS_HORZ", 0x40}, {L"UDS_NOTHOUSANDS", 0x80},
    {L"UDS_HOTTRACK", 0x100},
    {L"TBS_AUTOTICKS", 0x1}, {L"TBS_VERT", 0x2}, {L"TBS_HORZ", 0x0}, {L"TBS_TOP", 0x4}, {L"TBS_BOTTOM", 0x0},
    {L"TBS_LEFT", 0x4}, {L"TBS_RIGHT", 0x0}, {L"TBS_BOTH", 0x8}, {L"TBS_NOTICKS", 0x10},
    {L"TBS_ENABLESELRANGE", 0x20}, {L"TBS_FIXEDLENGTH", 0x40}, {L"TBS_NOTHUMB", 0x80}, {L"TBS_TOOLTIPS", 0x100},
    {L"PBS_SMOOTH", 0x1}, {L"PBS_VERTICAL", 0x4}, {L"PBS_MARQUEE", 0x8},
    {L"HDS_HORZ", 0x0}, {L"HDS_BUTTONS", 0x2}, {L"HDS_HOTTRACK", 0x4}, {L"HDS_HIDDEN", 0x8},
    {L"HDS_DRAGDROP", 0x40}, {L"HDS_FULLDRAG", 0x80},
    {L"TTS_ALWAYSTIP", 0x1}, {L"TTS_NOPREFIX", 0x2},
    // dialog box command ids
    {L"IDOK", 1}, {L"IDCANCEL", 2}, {L"IDABORT", 3}, {L"IDRETRY", 4}, {L"IDIGNORE", 5}, {L"IDYES", 6},
    {L"IDNO", 7}, {L"IDCLOSE", 8}, {L"IDHELP", 9}, {L"IDC_STATIC", -1},
};

// Kept apart from the numbers because these names expand to string tokens. The values are written
// bare, and the quotes are added when the token is built. In a CONTROL statement WC_BUTTON gives
// "Button", which the dialog parser matches without regard to case and stores as an atom, while
// "SysListView32" has no atom there and is stored by name.
constexpr std::pair<const wchar_t*, const wchar_t*> kClassNames[] = {
    {L"WC_BUTTON", L"Button"},          {L"WC_EDIT", L"Edit"},
    {L"WC_STATIC", L"Static"},          {L"WC_COMBOBOX", L"ComboBox"},
    {L"WC_LISTBOX", L"ListBox"},        {L"WC_SCROLLBAR", L"ScrollBar"},
    {L"WC_LISTVIEW", L"SysListView32"}, {L"WC_HEADER", L"SysHeader32"},
    {L"WC_TREEVIEW", L"SysTreeView32"}, {L"WC_TABCONTROL", L"SysTabControl32"},
    {L"UPDOWN_CLASS", L"msctls_updown32"}, {L"TRACKBAR_CLASS", L"msctls_trackbar32"},
    {L"PROGRESS_CLASS", L"msctls_progress32"}, {L"TOOLTIPS_CLASS", L"tooltips_class32"},
};

}  // namespace

// Flattens both tables into a list with one pair for one token. A name may therefore occur in
// several consecutive pairs, which together and in that order form its expansion; a caller that
// kept just the last pair of a name would cut a negative constant down to its closing parenthesis.
// The list is built anew on each call and belongs to the caller. File and line of the tokens are
// not set, as a predefined symbol has no place in a script.
std::vector<std::pair<std::wstring, RcToken>> PredefinedResourceSymbols() {
  std::vector<std::pair<std::wstring, RcToken>> symbols;
  for (const Symbol& s : kNumbers) {
    // A fresh token for each row, so that nothing set for one symbol carries over to the next.
    RcToken token;
    token.kind = RcToken::kNumber;
    // The evaluator reads this field and not the text, so the two have to agree.
    token.number = s.value;
    // The spelling is decimal even though the table is mostly in hexadecimal: WS_CHILD,
    // 0x40000000, gets the text "1073741824".
    token.text = std::to_wstring(s.value);
    // A negative constant is written as an expression, so that it expands as
    // one operand.
    if (s.value < 0) {
      // IDC_STATIC, the one negative row, becomes the four tokens ( - 1 ), which the evaluator
      // reads as a parenthesised unary minus.
      RcToken open, minus, close;
      open.kind = minus.kind = close.kind = RcToken::kPunct;
      open.text = L"(";
      minus.text = L"-";
      close.text = L")";
      // Holds the magnitude, since the sign is now a token of its own. The scanner works the same
      // way: it yields no negative number tokens, so expanded and scanned text look alike to the
      // evaluator. For -1 this stores 1.
      token.number = -s.value;
      token.text = std::to_wstring(-s.value);
      // These four calls must stay in this order, because the position in the list is the sole
      // record of the order of the tokens.
      symbols.emplace_back(s.name, open);
      symbols.emplace_back(s.name, minus);
      symbols.emplace_back(s.name, token);
      symbols.emplace_back(s.name, close);
      // Without this the name would also get the pair below, and its expansion would end in a
      // stray 1 after the closing parenthesis.
      continue;
    }
    symbols.emplace_back(s.name, token);
  }
  // Names and strings are wide literals from the table, and the loop binds them by reference, so
  // no pair is copied before its token is made.
  for (const auto& [name, value] : kClassNames) {
    RcToken token;
    token.kind = RcToken::kString;
    // Same split as in scanned strings: value has the contents and text the spelling with its
    // quotes. The contents are put between the quotes unescaped, which works because no class name
    // in the table has a quote or a backslash in it.
    token.value = value;
    token.text = std::wstring(L"\"") + value + L"\"";
    symbols.emplace_back(name, token);
  }
  return symbols;
}

}  // namespace vx::win32::detail

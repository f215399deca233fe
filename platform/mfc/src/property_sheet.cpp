/*
 * Runs a set of dialog pages in one modal window, either as tabs with OK, Cancel and Apply or as a
 * wizard. DoModal builds the frame from a template made in memory, shows a first page and runs the
 * loop; page windows are made when first shown. Clicks, tab changes and PSM_ messages lead to a
 * few steps that ask the pages through WM_NOTIFY, and CPropertyPage::OnNotify turns their answers
 * into results. m_pages holds plain pointers the sheet never deletes, so pages must outlive its
 * use of them; m_active is -1 while no page is shown.
 */
#include "mfc/property_sheet.h"

#include <algorithm>

#include "mfc/module_state.h"
#include "mfc/thread.h"
#include "mfc/user_hooks.h"
#include "win32/resources.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
  ON_MESSAGE(PSM_SETCURSEL, &CPropertySheet::OnSetCurSel)
  ON_MESSAGE(PSM_SETWIZBUTTONS, &CPropertySheet::OnSetWizButtons)
  ON_MESSAGE(PSM_PRESSBUTTON, &CPropertySheet::OnPressButton)
  ON_MESSAGE(PSM_CHANGED, &CPropertySheet::OnChanged)
  ON_MESSAGE(PSM_UNCHANGED, &CPropertySheet::OnUnchanged)
  ON_MESSAGE(PSM_CANCELTOCLOSE, &CPropertySheet::OnCancelToClose)
  ON_MESSAGE(PSM_SETTITLEW, &CPropertySheet::OnSetTitle)
  ON_MESSAGE(PSM_GETCURRENTPAGEHWND, &CPropertySheet::OnGetCurrentPage)
  ON_MESSAGE(PSM_GETTABCONTROL, &CPropertySheet::OnGetTabControl)
  ON_MESSAGE(PSM_ISDIALOGMESSAGE, &CPropertySheet::OnIsDialogMessage)
END_MESSAGE_MAP()

namespace {

// Hands the sheet being created to SheetDlgProc, which has no other way to learn which object the
// new window belongs to. One slot per thread, since a window is created on its caller's thread.
CPropertySheet*& PendingSheet() {
  thread_local CPropertySheet* pending = nullptr;
  return pending;
}

INT_PTR CALLBACK SheetDlgProc(HWND window, UINT message, WPARAM, LPARAM) {
  // Attaching this early lets the sheet's message map see the rest of the creation messages.
  if (message == WM_NCCREATE) {
    CPropertySheet*& pending = PendingSheet();
    if (pending && !pending->GetSafeHwnd()) {
      CPropertySheet* sheet = pending;
      // Emptied before subclassing, so another window created from here on cannot claim the same
      // sheet.
      pending = nullptr;
      sheet->SubclassWindow(window);
    }
  }
  // The sheet gives the focus to its page itself.
  return FALSE;
}

// Leaves position and size unset, because Layout places every button once the font is known.
vx::win32::DialogItemTemplate Button(int id, LPCWSTR text, DWORD style) {
  vx::win32::DialogItemTemplate item;
  item.windowClass = vx::win32::TemplateId::Ordinal(DLGITEM_BUTTON);
  item.title = vx::win32::TemplateId::Named(text);
  item.id = static_cast<DWORD>(id);
  item.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | style;
  return item;
}

// A page's template as it is made inside the sheet.
bool PageTemplate(const CPropertyPage& page, vx::win32::DialogTemplate& t) {
  // A page may come from another module than the sheet; without an instance of its own it uses the
  // current resource handle.
  HINSTANCE instance = page.m_psp.hInstance ? page.m_psp.hInstance : AfxGetResourceHandle();
  HRSRC resource = page.m_psp.pszTemplate ? ::FindResourceW(instance, page.m_psp.pszTemplate, RT_DIALOG) : nullptr;
  if (!resource) return false;
  if (!vx::win32::ReadDialogTemplate(::LockResource(::LoadResource(instance, resource)),
                                     ::SizeofResource(instance, resource), t))
    return false;
  const DWORD frame = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | WS_DISABLED | WS_THICKFRAME | DS_MODALFRAME;
  // A template drawn as a popup becomes a bare child. WS_VISIBLE goes too, so a page stays hidden
  // until ShowPage has its consent.
  t.style = (t.style & ~frame) | WS_CHILD | WS_TABSTOP | DS_CONTROL | DS_3DLOOK;
  // Lets the Tab key move from the sheet's buttons into the page's controls.
  t.exStyle |= WS_EX_CONTROLPARENT;
  t.x = t.y = 0;
  return true;
}

}  // namespace

// ---- CPropertyPage ------------------------------------------------------

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CPropertyPage(MAKEINTRESOURCEW(templateId), captionId) {}

CPropertyPage::CPropertyPage(LPCWSTR templateName, UINT captionId) : CDialog(templateName) {
  // Fixed at construction, so the page still finds its template if the resource handle is changed
  // before the sheet opens.
  m_psp.hInstance = AfxGetResourceHandle();
  m_psp.pszTemplate = templateName;
  if (captionId) {
    m_caption.LoadString(captionId);
    m_psp.dwFlags |= PSP_USETITLE;
    // Points into m_caption's buffer, so changing m_caption later means setting pszTitle again.
    m_psp.pszTitle = m_caption;
  }
}

CPropertySheet* CPropertyPage::GetSheet() const { return DYNAMIC_DOWNCAST(CPropertySheet, GetParent()); }

void CPropertyPage::SetModified(BOOL changed) {
  if (CWnd* parent = GetParent()) parent->SendMessage(changed ? PSM_CHANGED : PSM_UNCHANGED, reinterpret_cast<WPARAM>(m_hWnd));
}

void CPropertyPage::CancelToClose() {
  if (CWnd* parent = GetParent()) parent->SendMessage(PSM_CANCELTOCLOSE);
}

BOOL CPropertyPage::OnSetActive() {
  // The first activation follows OnInitDialog, which filled the controls.
  if (m_firstSetActive) m_firstSetActive = false;
  else UpdateData(FALSE);
  return TRUE;
}

// A failed data exchange returns FALSE, which keeps the user on this page.
BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
  OnOK();
  return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

// Turns yes-or-no answers into the values the sheet tests: OnKillActive returning FALSE becomes
// TRUE, a nonzero refusal for LeaveActive. OnWizardBack and OnWizardNext pass through unchanged,
// since CPropertySheet::Next reads 0, -1 and template ids apart.
BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  LRESULT value = 0;
  switch (header->code) {
    case PSN_SETACTIVE: value = OnSetActive() ? 0 : -1; break;
    case PSN_KILLACTIVE: value = OnKillActive() ? FALSE : TRUE; break;
    case PSN_APPLY: value = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE; break;
    case PSN_RESET: OnReset(); break;
    case PSN_QUERYCANCEL: value = OnQueryCancel() ? FALSE : TRUE; break;
    case PSN_WIZBACK: value = OnWizardBack(); break;
    case PSN_WIZNEXT: value = OnWizardNext(); break;
    case PSN_WIZFINISH: value = OnWizardFinish() ? FALSE : TRUE; break;
    default: return CDialog::OnNotify(wParam, lParam, result);
  }
  if (result) *result = value;
  return TRUE;
}

// ---- CPropertySheet -----------------------------------------------------

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage) : m_pParentWnd(parent) {
  m_caption.LoadString(captionId);
  m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(LPCWSTR caption, CWnd* parent, UINT selectPage)
    : m_pParentWnd(parent), m_caption(caption ? caption : L"") {
  m_psh.nStartPage = selectPage;
}

CPropertySheet::~CPropertySheet() {
  // Only windows are destroyed here; the page objects belong to the caller.
  if (m_hWnd && ::IsWindow(m_hWnd)) {
    for (CPropertyPage* page : m_pages)
      if (page->GetSafeHwnd()) page->DestroyWindow();
  }
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  // A null page or one already in the sheet is ignored, so an index names one page and
  // GetPageIndex is unambiguous.
  if (!page || GetPageIndex(page) >= 0) return;
  m_pages.push_back(page);
  if (m_hWnd && !IsWizard()) {
    const CString title = page->m_psp.dwFlags & PSP_USETITLE ? CString(page->m_psp.pszTitle) : CString();
    // The page is already in m_pages, so its own index is the count less one.
    m_tab.InsertItem(GetPageCount() - 1, title);
  }
}

void CPropertySheet::RemovePage(int index) {
  if (index < 0 || index >= GetPageCount()) return;
  CPropertyPage* page = m_pages[static_cast<size_t>(index)];
  if (page->GetSafeHwnd()) page->DestroyWindow();
  // If the page is added again, its next activation counts as the first.
  page->m_firstSetActive = true;
  m_pages.erase(m_pages.begin() + index);
  if (m_hWnd && !IsWizard()) m_tab.DeleteItem(index);
  // Keeps m_active on the same page. With four pages and page 2 active, removing page 0 makes it
  // 1. Removing page 2 itself clears it, and ShowPage starts at min(2, 2), the page that moved
  // into the gap.
  if (m_active == index) {
    m_active = -1;
    if (m_hWnd && !m_pages.empty()) ShowPage(std::min(index, GetPageCount() - 1), +1);
  } else if (m_active > index) {
    --m_active;
  }
}

// An unknown page gives index -1, which the other overload ignores.
void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

CPropertyPage* CPropertySheet::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* page) const {
  const auto it = std::find(m_pages.begin(), m_pages.end(), page);
  return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

// Without a window the start page stands in for the active one; DoModal stores the last page there
// on closing, so the answer still holds afterwards.
int CPropertySheet::GetActiveIndex() const { return m_hWnd ? m_active : static_cast<int>(m_psh.nStartPage); }

BOOL CPropertySheet::SetActivePage(int index) {
  if (index < 0 || index >= GetPageCount()) return FALSE;
  if (!m_hWnd) {
    m_psh.nStartPage = static_cast<UINT>(index);
    return TRUE;
  }
  // Goes through OnSetCurSel, so the current page can refuse to be left and the new one to be
  // shown.
  return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(index)));
}

void CPropertySheet::SetTitle(LPCWSTR title, UINT style) {
  m_caption = title ? title : L"";
  // Only the PSH_PROPTITLE bit of style is taken; the sheet's other flags stay as they were.
  m_psh.dwFlags = (m_psh.dwFlags & ~static_cast<DWORD>(PSH_PROPTITLE)) | (style & PSH_PROPTITLE);
  if (m_hWnd) SendMessage(PSM_SETTITLEW, style, reinterpret_cast<LPARAM>(m_caption.GetString()));
}

void CPropertySheet::SetWizardButtons(DWORD flags) {
  // Before the window exists the flags are just stored, and UpdateWizardButtons applies them when
  // a page is shown.
  if (m_hWnd) SendMessage(PSM_SETWIZBUTTONS, 0, static_cast<LPARAM>(flags));
  else m_wizardButtons = flags;
}

void CPropertySheet::SetFinishText(LPCWSTR text) {
  if (!m_hWnd) return;
  ::SetWindowTextW(Item(ID_WIZFINISH), text);
  // A finish text replaces Back and Next with the one button.
  ::ShowWindow(Item(ID_WIZNEXT), SW_HIDE);
  ::ShowWindow(Item(ID_WIZBACK), SW_HIDE);
  ::ShowWindow(Item(ID_WIZFINISH), SW_SHOW);
  ::EnableWindow(Item(ID_WIZFINISH), TRUE);
}

// Takes a position in the kIds table of OnPressButton, not a command id.
BOOL CPropertySheet::PressButton(int button) { return static_cast<BOOL>(SendMessage(PSM_PRESSBUTTON, static_cast<WPARAM>(button))); }

CTabCtrl* CPropertySheet::GetTabControl() const { return m_tab.GetSafeHwnd() ? const_cast<CTabCtrl*>(&m_tab) : nullptr; }

void CPropertySheet::EndDialog(int result) {
  if (m_hWnd) ::EndDialog(m_hWnd, result);
}

bool CPropertySheet::BuildWindow() {
  vx::win32::DialogTemplate first;
  // The first page's template also supplies the sheet's font, so a sheet without pages, or whose
  // first template cannot be read, is not built.
  if (m_pages.empty() || !PageTemplate(*m_pages.front(), first)) return false;
  vx::win32::DialogTemplate t;
  t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_SETFONT;
  t.exStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;
  t.title = m_caption.str();
  // Sharing the font keeps the sheet's dialog units, used for its margins and buttons, in
  // proportion with the page.
  if (first.style & DS_SETFONT) {
    t.pointSize = first.pointSize;
    t.weight = first.weight;
    t.italic = first.italic;
    t.charset = first.charset;
    t.typeface = first.typeface;
  } else {
    t.pointSize = 8;
    t.typeface = L"MS Shell Dlg";
  }
  if (IsWizard()) {
    vx::win32::DialogItemTemplate line;
    line.windowClass = vx::win32::TemplateId::Ordinal(DLGITEM_STATIC);
    line.id = AFX_IDC_WIZARD_LINE;
    line.style = WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ;
    t.items.push_back(line);
    t.items.push_back(Button(ID_WIZBACK, L"< 上一步(&B)", 0));
    t.items.push_back(Button(ID_WIZNEXT, L"下一步(&N) >", BS_DEFPUSHBUTTON));
    t.items.push_back(Button(ID_WIZFINISH, L"完成", 0));
    t.items.push_back(Button(IDCANCEL, L"取消", 0));
  } else {
    vx::win32::DialogItemTemplate tab;
    tab.windowClass = vx::win32::TemplateId::Named(WC_TABCONTROLW);
    tab.id = AFX_IDC_TAB_CONTROL;
    tab.style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS;
    t.items.push_back(tab);
    t.items.push_back(Button(IDOK, L"确定", BS_DEFPUSHBUTTON));
    t.items.push_back(Button(IDCANCEL, L"取消", 0));
    // Starts disabled; a page enables it by sending PSM_CHANGED through SetModified.
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW)) t.items.push_back(Button(ID_APPLY_NOW, L"应用(&A)", WS_DISABLED));
  }
  if (m_psh.dwFlags & PSH_HASHELP) t.items.push_back(Button(IDHELP, L"帮助", 0));

  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  HWND owner = parent ? ::GetAncestor(parent->GetSafeHwnd(), GA_ROOT) : nullptr;
  CPropertySheet*& pending = PendingSheet();
  // Saved and put back, so creating this sheet while another waits in the slot does not lose the
  // other.
  CPropertySheet* const outer = pending;
  pending = this;
  HWND window = vx::win32::CreateDialogFromTemplate(AfxGetResourceHandle(), t, owner, &SheetDlgProc, 0);
  pending = outer;
  // A window alone is not enough: SheetDlgProc must have attached it to this very object.
  if (!window || window != m_hWnd) return false;
  if (!IsWizard()) {
    m_tab.SubclassWindow(Item(AFX_IDC_TAB_CONTROL));
    for (int i = 0; i < GetPageCount(); ++i) {
      CPropertyPage* page = m_pages[static_cast<size_t>(i)];
      CString title = page->m_psp.dwFlags & PSP_USETITLE ? CString(page->m_psp.pszTitle) : CString();
      vx::win32::DialogTemplate pageTemplate;
      // A page without a title of its own shows its template's caption on the tab.
      if (title.IsEmpty() && PageTemplate(*page, pageTemplate)) title = pageTemplate.title;
      m_tab.InsertItem(i, title);
    }
  }
  Layout();
  return true;
}

void CPropertySheet::Layout() {
  // Every page fits the page area.
  SIZE page{0, 0};
  for (CPropertyPage* p : m_pages) {
    vx::win32::DialogTemplate t;
    if (!PageTemplate(*p, t)) continue;
    const SIZE size = vx::win32::TemplateClientSize(t);
    page.cx = std::max(page.cx, size.cx);
    page.cy = std::max(page.cy, size.cy);
  }
  // Mapping 4 by 8 dialog units gives the font's base size in pixels, and dx and dy scale from it
  // with rounding. If 4 units are 6 pixels wide, dx(7) is (42 + 2) / 4 = 11 and dx(50) is 75.
  CRect units(0, 0, 4, 8);
  MapDialogRect(m_hWnd, &units);
  const auto dx = [&](int d) { return (d * units.right + 2) / 4; };
  const auto dy = [&](int d) { return (d * units.bottom + 4) / 8; };
  const int margin = dx(7), marginY = dy(7), buttonW = dx(50), buttonH = dy(14), gap = dx(4);

  int width, rowY;
  if (IsWizard()) {
    m_pageRect = CRect(0, 0, page.cx, page.cy);
    const int lineY = page.cy + dy(4);
    ::MoveWindow(Item(AFX_IDC_WIZARD_LINE), margin, lineY, page.cx - 2 * margin, 2, FALSE);
    width = page.cx;
    rowY = lineY + dy(7);
  } else {
    CRect tab(0, 0, page.cx, page.cy);
    // Grows the page area to the tab control's outer size. After the move, the call with FALSE
    // goes the other way and yields the area where pages sit.
    m_tab.AdjustRect(TRUE, &tab);
    tab.OffsetRect(margin - tab.left, marginY - tab.top);
    m_tab.MoveWindow(&tab, FALSE);
    CRect display = tab;
    m_tab.AdjustRect(FALSE, &display);
    m_pageRect = display;
    width = tab.right + margin;
    rowY = tab.bottom + marginY;
  }
  // Buttons right-aligned, in the order they show.
  std::vector<int> row;
  if (IsWizard()) row = {ID_WIZBACK, ID_WIZNEXT, IDCANCEL, IDHELP};
  else row = {IDOK, IDCANCEL, ID_APPLY_NOW, IDHELP};
  int right = width - margin;
  // Placed from the right edge leftwards, skipping buttons that do not exist. With width 400,
  // margin 11, buttons of 75 and a gap of 6, the last lands at 400 - 11 - 75 = 314 and the one
  // before it at 314 - 6 - 75 = 233.
  for (auto it = row.rbegin(); it != row.rend(); ++it) {
    HWND button = Item(*it);
    if (!button) continue;
    const int x = right - buttonW;
    ::MoveWindow(button, x, rowY, buttonW, buttonH, FALSE);
    // Finish sits where Next is; Back joins Next without a gap.
    if (*it == ID_WIZNEXT) ::MoveWindow(Item(ID_WIZFINISH), x, rowY, buttonW, buttonH, FALSE);
    right = x - (*it == ID_WIZNEXT ? 0 : gap);
  }
  // Up to here the sizes are client sizes; the caption and borders have to be added for
  // SetWindowPos.
  CRect frame(0, 0, width, rowY + buttonH + marginY);
  ::AdjustWindowRectEx(&frame, GetStyle(), FALSE, GetExStyle());
  SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (CPropertyPage* p : m_pages)
    if (p->GetSafeHwnd()) p->MoveWindow(&m_pageRect, FALSE);
}

// Creates the page's window on first use and succeeds at once if it exists. Layout must have run,
// because m_pageRect gives the page its place.
bool CPropertySheet::MakePage(int index) {
  CPropertyPage* page = GetPage(index);
  if (!page) return false;
  if (page->GetSafeHwnd()) return true;
  vx::win32::DialogTemplate t;
  if (!PageTemplate(*page, t)) return false;
  HINSTANCE instance = page->m_psp.hInstance ? page->m_psp.hInstance : AfxGetResourceHandle();
  page->m_firstSetActive = true;
  if (!page->CreateFromTemplate(t, m_hWnd, instance)) return false;
  page->MoveWindow(&m_pageRect, FALSE);
  return true;
}

LRESULT CPropertySheet::Notify(CPropertyPage* page, UINT code) {
  // A page never shown has no window and cannot object: the 0 returned reads as consent in
  // LeaveActive.
  if (!page || !page->GetSafeHwnd()) return 0;
  PSHNOTIFY notify{};
  notify.hdr.hwndFrom = m_hWnd;
  notify.hdr.idFrom = static_cast<UINT_PTR>(::GetDlgCtrlID(m_hWnd));
  notify.hdr.code = code;
  return page->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

// Shows the page at index, or the next willing one in the given direction; direction 0 tries that
// page alone. With direction +1, if page 1 refuses PSN_SETACTIVE then page 2 is asked. When it
// fails, m_active and the visible page are unchanged, and callers that already left a page must
// activate it again.
bool CPropertySheet::ShowPage(int index, int direction) {
  for (; index >= 0 && index < GetPageCount(); index += direction) {
    if (!MakePage(index)) return false;
    CPropertyPage* page = GetPage(index);
    if (Notify(page, PSN_SETACTIVE) == -1) {
      if (direction == 0) return false;
      continue;
    }
    CPropertyPage* old = GetPage(m_active);
    if (old && old != page && old->GetSafeHwnd()) old->ShowWindow(SW_HIDE);
    m_active = index;
    // Selecting a tab from code sends no TCN_SELCHANGE, so this does not come back through
    // OnNotify.
    if (!IsWizard()) m_tab.SetCurSel(index);
    page->ShowWindow(SW_SHOW);
    if (HWND first = ::GetNextDlgTabItem(page->GetSafeHwnd(), nullptr, FALSE)) ::SetFocus(first);
    UpdateWizardButtons();
    return true;
  }
  return false;
}

bool CPropertySheet::LeaveActive() { return Notify(GetActivePage(), PSN_KILLACTIVE) == 0; }

// Compares the resource id held in the pointer value, so only pages constructed from a numeric id
// can match, and only the low 16 bits of the answer count.
int CPropertySheet::IndexOfTemplate(LRESULT id) const {
  for (int i = 0; i < GetPageCount(); ++i)
    if (m_pages[static_cast<size_t>(i)]->m_psp.pszTemplate == MAKEINTRESOURCEW(static_cast<WORD>(id))) return i;
  return -1;
}

// The page's answer picks the target: -1 stays, 0 takes the neighbour, and another value is the
// template id of the page to jump to. From page 1, Back with answer 0 gives target 0.
void CPropertySheet::Next(bool back) {
  const LRESULT answer = Notify(GetActivePage(), back ? PSN_WIZBACK : PSN_WIZNEXT);
  if (answer == -1) return;
  const int target = answer == 0 ? m_active + (back ? -1 : 1) : IndexOfTemplate(answer);
  if (target < 0 || target >= GetPageCount() || target == m_active) return;
  // Asked only once the target is known to exist, so Next on the last page does not deactivate it.
  if (!LeaveActive()) return;
  const int from = m_active;
  // The old page has already had PSN_KILLACTIVE, so if no page accepts it must be activated again.
  if (!ShowPage(target, back ? -1 : +1)) ShowPage(from, 0);
}

// Asks the pages in order and stops at the first refusal, bringing that page to the front. Pages
// before it have already applied their changes, and pages never opened are skipped.
bool CPropertySheet::ApplyAll() {
  for (int i = 0; i < GetPageCount(); ++i) {
    CPropertyPage* page = GetPage(i);
    if (!page->GetSafeHwnd()) continue;
    if (Notify(page, PSN_APPLY) != PSNRET_NOERROR) {
      if (i != m_active) ShowPage(i, 0);
      return false;
    }
  }
  if (HWND apply = Item(ID_APPLY_NOW)) ::EnableWindow(apply, FALSE);
  return true;
}

void CPropertySheet::Ok() {
  // Leaving comes first because OnKillActive moves the control contents into the page's members,
  // which OnApply then works with.
  if (!LeaveActive() || !ApplyAll()) return;
  EndDialog(IDOK);
}

void CPropertySheet::Apply() {
  if (LeaveActive()) ApplyAll();
}

void CPropertySheet::Finish() {
  if (!LeaveActive()) return;
  // Finishing asks the active page alone; PSN_APPLY is not sent to any page on this path.
  if (Notify(GetActivePage(), PSN_WIZFINISH) != 0) return;
  EndDialog(ID_WIZFINISH);
}

void CPropertySheet::Cancel() {
  // LeaveActive is not called, so invalid input cannot keep the user from cancelling. Once the
  // active page agrees, every page with a window is told to reset.
  if (Notify(GetActivePage(), PSN_QUERYCANCEL) != 0) return;
  for (CPropertyPage* page : m_pages) Notify(page, PSN_RESET);
  EndDialog(IDCANCEL);
}

void CPropertySheet::UpdateWizardButtons() {
  if (!m_hWnd || !IsWizard()) return;
  const DWORD flags = m_wizardButtons;
  // Either finish flag puts Finish in the place of Next; with PSWIZB_DISABLEDFINISH alone it is
  // shown but greyed.
  const bool finish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
  ::EnableWindow(Item(ID_WIZBACK), (flags & PSWIZB_BACK) != 0);
  ::ShowWindow(Item(ID_WIZNEXT), finish ? SW_HIDE : SW_SHOW);
  ::EnableWindow(Item(ID_WIZNEXT), (flags & PSWIZB_NEXT) != 0);
  ::ShowWindow(Item(ID_WIZFINISH), finish ? SW_SHOW : SW_HIDE);
  ::EnableWindow(Item(ID_WIZFINISH), (flags & PSWIZB_FINISH) != 0);
  // Enter must press the visible one of the two buttons that share a place.
  SendMessage(DM_SETDEFID, finish ? ID_WIZFINISH : ID_WIZNEXT);
}

INT_PTR CPropertySheet::DoModal() {
  // A sheet that is already open or has no pages answers -1, as does one that cannot be built or
  // shown.
  if (m_hWnd || m_pages.empty()) return -1;
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  HWND owner = parent ? ::GetAncestor(parent->GetSafeHwnd(), GA_ROOT) : nullptr;
  // An owner that something else had already disabled is not enabled again at the end.
  const bool disable = owner && ::IsWindowEnabled(owner);
  if (disable) ::EnableWindow(owner, FALSE);
  INT_PTR result = -1;
  if (BuildWindow()) {
    // A start page past the end becomes the last one: 9 with three pages gives 2. If no page from
    // there onwards accepts activation, the search starts over at page 0.
    const int start = std::min<int>(static_cast<int>(m_psh.nStartPage), GetPageCount() - 1);
    m_active = -1;
    if (ShowPage(start, +1) || ShowPage(0, +1)) {
      UpdateWizardButtons();
      result = vx::mfc::RunModal(m_hWnd);
    }
    for (CPropertyPage* page : m_pages)
      if (page->GetSafeHwnd()) page->DestroyWindow();
    // Pages and tab control are let go while their windows still exist, before DestroyWindow takes
    // the children with the sheet.
    if (m_tab.GetSafeHwnd()) m_tab.UnsubclassWindow();
    // Read before m_active is cleared, so a second DoModal opens on the page last shown.
    m_psh.nStartPage = static_cast<UINT>(std::max(m_active, 0));
    m_active = -1;
    DestroyWindow();
  }
  if (disable) ::EnableWindow(owner, TRUE);
  if (owner && ::IsWindowVisible(owner)) ::SetActiveWindow(owner);
  return result;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* message) { return PreTranslateInput(message); }

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (HIWORD(wParam) == BN_CLICKED) {
    switch (LOWORD(wParam)) {
      case IDOK: Ok(); return TRUE;
      case IDCANCEL: Cancel(); return TRUE;
      case ID_APPLY_NOW: Apply(); return TRUE;
      case ID_WIZBACK: Next(true); return TRUE;
      case ID_WIZNEXT: Next(false); return TRUE;
      case ID_WIZFINISH: Finish(); return TRUE;
      case IDHELP: Notify(GetActivePage(), PSN_HELP); return TRUE;
      default: break;
    }
  }
  return CWnd::OnCommand(wParam, lParam);
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* header = reinterpret_cast<const NMHDR*>(lParam);
  if (m_tab.GetSafeHwnd() && header->hwndFrom == m_tab.GetSafeHwnd()) {
    if (header->code == TCN_SELCHANGING) {
      // TRUE makes the tab control keep its selection, so a page that fails validation stays in
      // front.
      if (result) *result = LeaveActive() ? FALSE : TRUE;
      return TRUE;
    }
    if (header->code == TCN_SELCHANGE) {
      const int from = m_active;
      // The tab control has already moved its selection here. If the new page refuses, the tab is
      // set back and the old page, deactivated during TCN_SELCHANGING, is activated again.
      if (!ShowPage(m_tab.GetCurSel(), 0)) {
        m_tab.SetCurSel(from);
        ShowPage(from, 0);
      }
      if (result) *result = 0;
      return TRUE;
    }
  }
  return CWnd::OnNotify(wParam, lParam, result);
}

LRESULT CPropertySheet::OnSetCurSel(WPARAM wParam, LPARAM lParam) {
  int index = static_cast<int>(wParam);
  // A page handle instead of an index.
  if (lParam) {
    for (int i = 0; i < GetPageCount(); ++i)
      if (reinterpret_cast<LPARAM>(GetPage(i)) == lParam) index = i;
  }
  if (index < 0 || index >= GetPageCount()) return FALSE;
  if (index == m_active) return TRUE;
  // With no page active there is nobody to ask, and the restore below is skipped for the same
  // reason.
  if (m_active >= 0 && !LeaveActive()) return FALSE;
  const int from = m_active;
  if (ShowPage(index, 0)) return TRUE;
  if (from >= 0) ShowPage(from, 0);
  return FALSE;
}

LRESULT CPropertySheet::OnSetWizButtons(WPARAM, LPARAM lParam) {
  m_wizardButtons = static_cast<DWORD>(lParam);
  UpdateWizardButtons();
  return 0;
}

LRESULT CPropertySheet::OnPressButton(WPARAM wParam, LPARAM) {
  static const int kIds[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL, IDHELP};
  if (wParam >= sizeof(kIds) / sizeof(kIds[0])) return FALSE;
  HWND button = Item(kIds[wParam]);
  // Behaves like a real click: a button that is missing, greyed or hidden cannot be pressed.
  if (!button || !::IsWindowEnabled(button) || !::IsWindowVisible(button)) return FALSE;
  // Arrives in OnCommand, so a press from code takes the same path as the user's.
  SendMessage(WM_COMMAND, MAKEWPARAM(kIds[wParam], BN_CLICKED), reinterpret_cast<LPARAM>(button));
  return TRUE;
}

LRESULT CPropertySheet::OnChanged(WPARAM, LPARAM) {
  if (HWND apply = Item(ID_APPLY_NOW)) ::EnableWindow(apply, TRUE);
  return 0;
}

LRESULT CPropertySheet::OnUnchanged(WPARAM, LPARAM) { return 0; }

LRESULT CPropertySheet::OnCancelToClose(WPARAM, LPARAM) {
  ::SetWindowTextW(Item(IDOK), L"关闭");
  ::EnableWindow(Item(IDCANCEL), FALSE);
  return 0;
}

LRESULT CPropertySheet::OnSetTitle(WPARAM, LPARAM lParam) {
  SetWindowText(reinterpret_cast<LPCWSTR>(lParam));
  return 0;
}

LRESULT CPropertySheet::OnGetCurrentPage(WPARAM, LPARAM) {
  CPropertyPage* page = GetActivePage();
  // Null when no page is active or the active one has no window.
  return reinterpret_cast<LRESULT>(page ? page->GetSafeHwnd() : nullptr);
}

LRESULT CPropertySheet::OnGetTabControl(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(m_tab.GetSafeHwnd()); }

LRESULT CPropertySheet::OnIsDialogMessage(WPARAM, LPARAM lParam) {
  return IsDialogMessage(reinterpret_cast<LPMSG>(lParam));
}

#include "mfc/dc.h"

#include <vector>

#include "mfc/wnd.h"
#include "temp_map.h"
#include "win32/cursors.h"

IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace {

// A DC handle counts as alive while GDI still knows it.
bool DcAlive(const void* handle) { return GetObjectType(const_cast<void*>(handle)) != 0; }
void ReleaseDcObject(CObject* object) {
  auto* dc = static_cast<CDC*>(object);
  dc->m_hDC = dc->m_hAttribDC = nullptr;
}

}  // namespace

CDC::~CDC() {
  if (m_ownsDc) DeleteDC();
}

CDC* PASCAL CDC::FromHandle(HDC dc) {
  if (!dc) return nullptr;
  return vx::mfc::detail::ThreadTempMap().Get<CDC>(dc, &DcAlive, &ReleaseDcObject, [dc] {
    auto object = std::make_unique<CDC>();
    object->m_hDC = object->m_hAttribDC = dc;
    return object;
  });
}

BOOL CDC::Attach(HDC dc) {
  if (!dc || m_hDC) return FALSE;
  m_hDC = m_hAttribDC = dc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC dc = m_hDC;
  m_hDC = m_hAttribDC = nullptr;
  m_ownsDc = false;
  return dc;
}

CWnd* CDC::GetWindow() const { return CWnd::FromHandle(::WindowFromDC(m_hDC)); }

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  HDC made = ::CreateCompatibleDC(dc ? dc->m_hDC : nullptr);
  if (!made) return FALSE;
  if (m_ownsDc) DeleteDC();
  m_hDC = m_hAttribDC = made;
  m_ownsDc = true;
  return TRUE;
}

BOOL CDC::CreateDC(LPCWSTR driver, LPCWSTR device, LPCWSTR output, const void* initData) {
  HDC made = ::CreateDCW(driver, device, output, initData);
  if (!made) return FALSE;
  if (m_ownsDc) DeleteDC();
  m_hDC = m_hAttribDC = made;
  m_ownsDc = true;
  return TRUE;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  const BOOL deleted = ::DeleteDC(m_hDC);
  m_hDC = m_hAttribDC = nullptr;
  m_ownsDc = false;
  return deleted;
}

CPen* CDC::SelectObject(CPen* pen) { return CPen::FromHandle(static_cast<HPEN>(SelectObject(static_cast<HGDIOBJ>(pen ? pen->m_hObject : nullptr)))); }
CBrush* CDC::SelectObject(CBrush* brush) { return CBrush::FromHandle(static_cast<HBRUSH>(SelectObject(static_cast<HGDIOBJ>(brush ? brush->m_hObject : nullptr)))); }
CFont* CDC::SelectObject(CFont* font) { return CFont::FromHandle(static_cast<HFONT>(SelectObject(static_cast<HGDIOBJ>(font ? font->m_hObject : nullptr)))); }
CBitmap* CDC::SelectObject(CBitmap* bitmap) { return CBitmap::FromHandle(static_cast<HBITMAP>(SelectObject(static_cast<HGDIOBJ>(bitmap ? bitmap->m_hObject : nullptr)))); }
CGdiObject* CDC::SelectObject(CGdiObject* object) { return CGdiObject::FromHandle(SelectObject(static_cast<HGDIOBJ>(object ? object->m_hObject : nullptr))); }
int CDC::SelectObject(CRgn* region) {
  return static_cast<int>(reinterpret_cast<INT_PTR>(SelectObject(static_cast<HGDIOBJ>(region ? region->m_hObject : nullptr))));
}
CGdiObject* CDC::SelectStockObject(int index) { return CGdiObject::FromHandle(SelectObject(::GetStockObject(index))); }
CPen* CDC::GetCurrentPen() const { return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN))); }
CBrush* CDC::GetCurrentBrush() const { return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH))); }
CFont* CDC::GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT))); }
CBitmap* CDC::GetCurrentBitmap() const { return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP))); }

CPoint CDC::SetWindowOrg(int x, int y) {
  POINT old{0, 0};
  ::SetWindowOrgEx(m_hDC, x, y, &old);
  return old;
}
CPoint CDC::GetWindowOrg() const {
  POINT p{0, 0};
  ::GetWindowOrgEx(m_hDC, &p);
  return p;
}
CSize CDC::SetWindowExt(int x, int y) {
  SIZE old{0, 0};
  ::SetWindowExtEx(m_hDC, x, y, &old);
  return old;
}
CSize CDC::GetWindowExt() const {
  SIZE s{0, 0};
  ::GetWindowExtEx(m_hDC, &s);
  return s;
}
CPoint CDC::SetViewportOrg(int x, int y) {
  POINT old{0, 0};
  ::SetViewportOrgEx(m_hDC, x, y, &old);
  return old;
}
CPoint CDC::GetViewportOrg() const {
  POINT p{0, 0};
  ::GetViewportOrgEx(m_hDC, &p);
  return p;
}
CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  POINT old{0, 0};
  ::OffsetViewportOrgEx(m_hDC, dx, dy, &old);
  return old;
}
CSize CDC::SetViewportExt(int x, int y) {
  SIZE old{0, 0};
  ::SetViewportExtEx(m_hDC, x, y, &old);
  return old;
}
CSize CDC::GetViewportExt() const {
  SIZE s{0, 0};
  ::GetViewportExtEx(m_hDC, &s);
  return s;
}

CPoint CDC::MoveTo(int x, int y) {
  POINT old{0, 0};
  ::MoveToEx(m_hDC, x, y, &old);
  return old;
}
CPoint CDC::GetCurrentPosition() const {
  POINT p{0, 0};
  ::GetCurrentPositionEx(m_hDC, &p);
  return p;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  ::SetBkColor(m_hDC, color);
  ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const RECT r{x, y, x + cx, y + cy};
  FillSolidRect(&r, color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  FillSolidRect(x, y, cx - 1, 1, topLeft);
  FillSolidRect(x, y, 1, cy - 1, topLeft);
  FillSolidRect(x + cx, y, -1, cy, bottomRight);
  FillSolidRect(x, y + cy, cx, -1, bottomRight);
}

BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

CSize CDC::GetTextExtent(LPCWSTR text, int count) const {
  SIZE size{0, 0};
  ::GetTextExtentPoint32W(m_hAttribDC, text, count, &size);
  return size;
}

int CDC::GetTextFace(CString& face) const {
  std::vector<wchar_t> buffer(LF_FACESIZE + 1, L'\0');
  const int length = ::GetTextFaceW(m_hAttribDC, static_cast<int>(buffer.size()), buffer.data());
  face = buffer.data();
  return length;
}

CPaintDC::CPaintDC(CWnd* window) : m_hWnd(window->GetSafeHwnd()) {
  Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC() {
  ::EndPaint(m_hWnd, &m_ps);
  Detach();
}

CClientDC::CClientDC(CWnd* window) : m_hWnd(window ? window->GetSafeHwnd() : nullptr) { Attach(::GetDC(m_hWnd)); }

CClientDC::~CClientDC() { ::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* window) : m_hWnd(window ? window->GetSafeHwnd() : nullptr) {
  Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC() { ::ReleaseDC(m_hWnd, Detach()); }

CMemDC::CMemDC(CDC& dc, CWnd* window) : m_target(dc) {
  CRect rect;
  if (window) window->GetClientRect(&rect);
  Make(rect);
}

CMemDC::CMemDC(CDC& dc, const CRect& rect) : m_target(dc) { Make(rect); }

void CMemDC::Make(const CRect& rect) {
  m_rect = rect;
  CRect device = rect;
  m_target.LPtoDP(&device);
  device.NormalizeRect();
  if (device.IsRectEmpty() || !m_memoryDc.CreateCompatibleDC(&m_target)) return;
  if (!m_bitmap.CreateCompatibleBitmap(&m_target, device.Width(), device.Height())) {
    m_memoryDc.DeleteDC();
    return;
  }
  m_oldBitmap = m_memoryDc.SelectObject(&m_bitmap);
  // The memory DC maps the same logical rectangle onto its bitmap.
  m_memoryDc.SetMapMode(m_target.GetMapMode());
  m_memoryDc.SetWindowExt(m_target.GetWindowExt());
  m_memoryDc.SetViewportExt(m_target.GetViewportExt());
  CRect logical = rect;
  logical.NormalizeRect();
  m_memoryDc.SetWindowOrg(logical.left, logical.top);
  m_memory = true;
}

CMemDC::~CMemDC() {
  if (!m_memory) return;
  CRect r = m_rect;
  r.NormalizeRect();
  m_target.BitBlt(r.left, r.top, r.Width(), r.Height(), &m_memoryDc, r.left, r.top, SRCCOPY);
  m_memoryDc.SelectObject(m_oldBitmap);
}

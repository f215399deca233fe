#include "mfc/gdi_objects.h"

#include "mfc/dc.h"
#include "mfc/module_state.h"
#include "temp_map.h"
#include "win32/colors.h"
#include "win32/dc.h"
#include "win32/paint.h"
#include "win32/resources.h"

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace {

bool GdiAlive(const void* handle) { return GetObjectType(const_cast<void*>(handle)) != 0; }
void ReleaseGdi(CObject* object) { static_cast<CGdiObject*>(object)->m_hObject = nullptr; }

template <typename T>
T* Temporary(HGDIOBJ handle) {
  if (!handle) return nullptr;
  return vx::mfc::detail::ThreadTempMap().Get<T>(handle, &GdiAlive, &ReleaseGdi, [handle] {
    auto object = std::make_unique<T>();
    object->m_hObject = handle;
    return object;
  });
}

}  // namespace

CGdiObject::~CGdiObject() { DeleteObject(); }

CGdiObject* PASCAL CGdiObject::FromHandle(HGDIOBJ object) { return Temporary<CGdiObject>(object); }

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (!object || m_hObject) return FALSE;
  m_hObject = object;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  const BOOL deleted = ::DeleteObject(Detach());
  return deleted;
}

BOOL CGdiObject::Keep(HGDIOBJ object) {
  if (!object) return FALSE;
  DeleteObject();
  m_hObject = object;
  return TRUE;
}

BOOL CGdiObject::CreateStockObject(int index) { return Keep(::GetStockObject(index)); }

CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
CPen* PASCAL CPen::FromHandle(HPEN pen) { return Temporary<CPen>(pen); }

CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }
CBrush::CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
CBrush* PASCAL CBrush::FromHandle(HBRUSH brush) { return Temporary<CBrush>(brush); }
BOOL CBrush::CreatePatternBrush(CBitmap* bitmap) {
  return bitmap ? Keep(::CreatePatternBrush(static_cast<HBITMAP>(bitmap->m_hObject))) : FALSE;
}
BOOL CBrush::CreateSysColorBrush(int index) { return Keep(::GetSysColorBrush(index)); }

CFont* PASCAL CFont::FromHandle(HFONT font) { return Temporary<CFont>(font); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, LPCWSTR faceName) {
  return Keep(::CreateFontW(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                            outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreatePointFont(int pointSize, LPCWSTR faceName, CDC* dc) {
  LOGFONTW font{};
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfHeight = pointSize;
  if (faceName) {
    for (int i = 0; i < LF_FACESIZE - 1 && faceName[i]; ++i) font.lfFaceName[i] = faceName[i];
  }
  return CreatePointFontIndirect(&font, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* font, CDC* dc) {
  HDC target = dc ? dc->m_hAttribDC : nullptr;
  HDC screen = target ? nullptr : ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(target ? target : screen, LOGPIXELSY);
  if (screen) ::ReleaseDC(nullptr, screen);
  LOGFONTW copy = *font;
  // Tenths of a point to pixels, rounded to the nearest.
  const long long tenthsTimesDpi = static_cast<long long>(font->lfHeight) * dpi;
  copy.lfHeight = -static_cast<LONG>((tenthsTimesDpi + 360) / 720);
  return CreateFontIndirect(&copy);
}

CBitmap* PASCAL CBitmap::FromHandle(HBITMAP bitmap) { return Temporary<CBitmap>(bitmap); }
BOOL CBitmap::LoadBitmap(UINT id) { return LoadBitmap(MAKEINTRESOURCEW(id)); }
BOOL CBitmap::LoadBitmap(LPCWSTR name) { return Keep(::LoadBitmapW(AfxGetResourceHandle(), name)); }
BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  return dc ? Keep(::CreateCompatibleBitmap(dc->m_hDC, width, height)) : FALSE;
}

CRgn* PASCAL CRgn::FromHandle(HRGN region) { return Temporary<CRgn>(region); }

#include "mfc/image_list.h"

#include "mfc/dc.h"
#include "mfc/gdi_objects.h"
#include "temp_map.h"

IMPLEMENT_DYNCREATE(CImageList, CObject)

namespace {

bool ListAlive(const void* handle) {
  return ImageList_GetImageCount(static_cast<HIMAGELIST>(const_cast<void*>(handle))) >= 0;
}
void ReleaseList(CObject* object) { static_cast<CImageList*>(object)->m_hImageList = nullptr; }

}  // namespace

CImageList::~CImageList() { DeleteImageList(); }

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST list) {
  if (!list) return nullptr;
  return vx::mfc::detail::ThreadTempMap().Get<CImageList>(list, &ListAlive, &ReleaseList, [list] {
    auto object = std::make_unique<CImageList>();
    object->m_hImageList = list;
    return object;
  });
}

BOOL CImageList::Attach(HIMAGELIST list) {
  if (!list || m_hImageList) return FALSE;
  m_hImageList = list;
  return TRUE;
}

HIMAGELIST CImageList::Detach() {
  HIMAGELIST list = m_hImageList;
  m_hImageList = nullptr;
  return list;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow) {
  HIMAGELIST list = ImageList_Create(cx, cy, flags, initial, grow);
  if (!list) return FALSE;
  DeleteImageList();
  m_hImageList = list;
  return TRUE;
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask) {
  CBitmap bitmap;
  if (!bitmap.LoadBitmap(bitmapId)) return FALSE;
  BITMAP info{};
  bitmap.GetBitmap(&info);
  if (cx <= 0 || !Create(cx, info.bmHeight, ILC_COLOR32 | (mask != CLR_NONE ? ILC_MASK : 0), info.bmWidth / cx, grow))
    return FALSE;
  const int added = mask != CLR_NONE ? Add(&bitmap, mask) : Add(&bitmap, static_cast<CBitmap*>(nullptr));
  return added >= 0;
}

BOOL CImageList::DeleteImageList() {
  if (!m_hImageList) return FALSE;
  return ImageList_Destroy(Detach());
}

int CImageList::Add(CBitmap* image, CBitmap* mask) {
  return ImageList_Add(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr,
                       mask ? static_cast<HBITMAP>(*mask) : nullptr);
}

int CImageList::Add(CBitmap* image, COLORREF mask) {
  return ImageList_AddMasked(m_hImageList, image ? static_cast<HBITMAP>(*image) : nullptr, mask);
}

BOOL CImageList::Replace(int index, CBitmap* image, CBitmap* mask) {
  return ImageList_Replace(m_hImageList, index, image ? static_cast<HBITMAP>(*image) : nullptr,
                           mask ? static_cast<HBITMAP>(*mask) : nullptr);
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style) {
  return ImageList_Draw(m_hImageList, image, dc ? dc->m_hDC : nullptr, point.x, point.y, style);
}

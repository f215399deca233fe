// Image lists: copies of equally sized images, with a mask, drawn into DCs.
#include "win32/controls/image_list.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "win32/cursors.h"
#include "win32/gdi.h"
#include "win32/raster.h"

struct _IMAGELIST {
  struct Image {
    HBITMAP bitmap = nullptr;  // the pixels, masked ones set to the key colour
    std::vector<bool> masked;  // row by row
    HICON icon = nullptr;
  };
  int cx = 0, cy = 0;
  UINT flags = 0;
  int grow = 4;
  COLORREF background = CLR_NONE;
  COLORREF key = RGB(255, 0, 255);
  std::vector<Image> images;
  std::map<int, int> overlays;  // overlay number -> image
};

namespace {

struct Lists {
  std::mutex mutex;
  std::set<HIMAGELIST> alive;
};

Lists& All() {
  static Lists lists;
  return lists;
}

bool Alive(HIMAGELIST list) {
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  return list != nullptr && l.alive.count(list) != 0;
}

void Free(_IMAGELIST::Image& image) {
  if (image.bitmap != nullptr) DeleteObject(image.bitmap);
  image.bitmap = nullptr;
}

// A key colour that no unmasked pixel of the image has, for transparent
// blits.
COLORREF PickKey(const _IMAGELIST& list, HBITMAP bitmap, const std::vector<bool>& masked) {
  const COLORREF candidates[] = {RGB(255, 0, 255), RGB(0, 255, 255), RGB(1, 2, 3), RGB(254, 1, 253)};
  for (COLORREF key : candidates) {
    bool used = false;
    for (int y = 0; y < list.cy && !used; ++y)
      for (int x = 0; x < list.cx && !used; ++x)
        used = !masked[static_cast<size_t>(y * list.cx + x)] && vx::win32::BitmapPixel(bitmap, x, y) == key;
    if (!used) return key;
  }
  return candidates[0];
}

// Copies image number `n` (from the left) of a strip into the list.
_IMAGELIST::Image Cut(_IMAGELIST& list, HBITMAP strip, int n, HBITMAP mask, COLORREF maskColour) {
  _IMAGELIST::Image image;
  image.bitmap = CreateBitmap(list.cx, list.cy, 1, 32, nullptr);
  image.masked.assign(static_cast<size_t>(list.cx * list.cy), false);
  HDC source = CreateCompatibleDC(nullptr);
  HDC target = CreateCompatibleDC(nullptr);
  HGDIOBJ oldSource = SelectObject(source, strip);
  HGDIOBJ oldTarget = SelectObject(target, image.bitmap);
  BitBlt(target, 0, 0, list.cx, list.cy, source, n * list.cx, 0, SRCCOPY);
  if (list.flags & ILC_MASK) {
    for (int y = 0; y < list.cy; ++y)
      for (int x = 0; x < list.cx; ++x) {
        bool hidden = mask != nullptr
                          ? vx::win32::BitmapPixel(mask, n * list.cx + x, y) == RGB(255, 255, 255)
                          : (maskColour != CLR_NONE && vx::win32::BitmapPixel(strip, n * list.cx + x, y) == maskColour);
        image.masked[static_cast<size_t>(y * list.cx + x)] = hidden;
      }
    list.key = PickKey(list, image.bitmap, image.masked);
    for (int y = 0; y < list.cy; ++y)
      for (int x = 0; x < list.cx; ++x)
        if (image.masked[static_cast<size_t>(y * list.cx + x)]) SetPixelV(target, x, y, list.key);
  }
  SelectObject(source, oldSource);
  SelectObject(target, oldTarget);
  DeleteDC(source);
  DeleteDC(target);
  return image;
}

int AddStrip(HIMAGELIST list, HBITMAP strip, HBITMAP mask, COLORREF maskColour) {
  if (!Alive(list)) return -1;
  BITMAP info{};
  if (GetObjectW(strip, sizeof(info), &info) == 0 || info.bmWidth < list->cx) return -1;
  int first = static_cast<int>(list->images.size());
  for (int n = 0; n < info.bmWidth / list->cx; ++n) list->images.push_back(Cut(*list, strip, n, mask, maskColour));
  return first;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow) {
  if (cx <= 0 || cy <= 0) return nullptr;
  auto* list = new _IMAGELIST;
  list->cx = cx;
  list->cy = cy;
  list->flags = flags;
  list->grow = std::max(grow, 1);
  list->images.reserve(static_cast<size_t>(std::max(initial, 0)));
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  l.alive.insert(list);
  return list;
}

BOOL ImageList_Destroy(HIMAGELIST list) {
  {
    Lists& l = All();
    std::lock_guard<std::mutex> lock(l.mutex);
    if (list == nullptr || l.alive.erase(list) == 0) return FALSE;
  }
  for (auto& image : list->images) Free(image);
  delete list;
  return TRUE;
}

int ImageList_GetImageCount(HIMAGELIST list) { return Alive(list) ? static_cast<int>(list->images.size()) : 0; }

BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count) {
  if (!Alive(list)) return FALSE;
  while (list->images.size() > count) {
    Free(list->images.back());
    list->images.pop_back();
  }
  while (list->images.size() < count) {
    _IMAGELIST::Image image;
    image.bitmap = CreateBitmap(list->cx, list->cy, 1, 32, nullptr);
    image.masked.assign(static_cast<size_t>(list->cx * list->cy), false);
    list->images.push_back(std::move(image));
  }
  return TRUE;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  if (!Alive(list)) return FALSE;
  if (cx) *cx = list->cx;
  if (cy) *cy = list->cy;
  return TRUE;
}

BOOL ImageList_SetIconSize(HIMAGELIST list, int cx, int cy) {
  if (!Alive(list) || cx <= 0 || cy <= 0) return FALSE;
  ImageList_Remove(list, -1);
  list->cx = cx;
  list->cy = cy;
  return TRUE;
}

int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask) { return AddStrip(list, image, mask, CLR_NONE); }

int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask) { return AddStrip(list, image, nullptr, mask); }

BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask) {
  if (!Alive(list) || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  Free(list->images[static_cast<size_t>(index)]);
  list->images[static_cast<size_t>(index)] = Cut(*list, image, 0, mask, CLR_NONE);
  return TRUE;
}

int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon) {
  if (!Alive(list) || icon == nullptr || index < -1 || index >= static_cast<int>(list->images.size())) return -1;
  _IMAGELIST::Image image;
  image.icon = icon;
  if (index == -1) {
    list->images.push_back(image);
    return static_cast<int>(list->images.size()) - 1;
  }
  Free(list->images[static_cast<size_t>(index)]);
  list->images[static_cast<size_t>(index)] = image;
  return index;
}

BOOL ImageList_Remove(HIMAGELIST list, int index) {
  if (!Alive(list)) return FALSE;
  if (index == -1) {
    for (auto& image : list->images) Free(image);
    list->images.clear();
    return TRUE;
  }
  if (index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  Free(list->images[static_cast<size_t>(index)]);
  list->images.erase(list->images.begin() + index);
  return TRUE;
}

COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color) {
  if (!Alive(list)) return CLR_NONE;
  COLORREF old = list->background;
  list->background = color;
  return old;
}

COLORREF ImageList_GetBkColor(HIMAGELIST list) { return Alive(list) ? list->background : CLR_NONE; }

BOOL ImageList_SetOverlayImage(HIMAGELIST list, int image, int overlay) {
  if (!Alive(list) || overlay < 1 || overlay > 15) return FALSE;
  list->overlays[overlay] = image;
  return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int dx, int dy, COLORREF background, COLORREF,
                      UINT style) {
  if (!Alive(list) || index < 0 || index >= static_cast<int>(list->images.size())) return FALSE;
  const _IMAGELIST::Image& image = list->images[static_cast<size_t>(index)];
  int width = dx > 0 ? dx : list->cx, height = dy > 0 ? dy : list->cy;
  if (image.icon != nullptr) {
    DrawIconEx(dc, x, y, image.icon, width, height, 0, nullptr, DI_NORMAL);
  } else {
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, image.bitmap);
    bool masked = (list->flags & ILC_MASK) != 0;
    COLORREF fill = background == CLR_DEFAULT ? list->background : background;
    bool transparent = (style & ILD_TRANSPARENT) || fill == CLR_NONE;
    if (masked && !transparent) {
      HBRUSH brush = CreateSolidBrush(fill);
      RECT r{x, y, x + width, y + height};
      FillRect(dc, &r, brush);
      DeleteObject(brush);
    }
    if (masked)
      TransparentBlt(dc, x, y, width, height, source, 0, 0, list->cx, list->cy, list->key);
    else
      BitBlt(dc, x, y, width, height, source, 0, 0, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
  }
  int overlay = static_cast<int>((style & ILD_OVERLAYMASK) >> 8);
  auto it = list->overlays.find(overlay);
  if (overlay > 0 && it != list->overlays.end() && it->second != index)
    ImageList_DrawEx(list, it->second, dc, x, y, dx, dy, CLR_NONE, CLR_NONE, ILD_TRANSPARENT);
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
  return ImageList_DrawEx(list, index, dc, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, style);
}

HIMAGELIST ImageList_Duplicate(HIMAGELIST list) {
  if (!Alive(list)) return nullptr;
  HIMAGELIST copy = ImageList_Create(list->cx, list->cy, list->flags, 0, list->grow);
  copy->background = list->background;
  copy->key = list->key;
  copy->overlays = list->overlays;
  for (const auto& image : list->images) {
    _IMAGELIST::Image twin = image;
    if (image.bitmap != nullptr) twin.bitmap = static_cast<HBITMAP>(CopyImage(image.bitmap, IMAGE_BITMAP, 0, 0, 0));
    copy->images.push_back(twin);
  }
  return copy;
}

namespace vx::win32 {

int ImageListCount() {
  Lists& l = All();
  std::lock_guard<std::mutex> lock(l.mutex);
  return static_cast<int>(l.alive.size());
}

COLORREF ImageListPixel(HIMAGELIST list, int index, int x, int y) {
  if (!Alive(list) || index < 0 || index >= static_cast<int>(list->images.size())) return CLR_INVALID;
  const auto& image = list->images[static_cast<size_t>(index)];
  if (image.bitmap == nullptr || x < 0 || y < 0 || x >= list->cx || y >= list->cy) return CLR_INVALID;
  return BitmapPixel(image.bitmap, x, y);
}

bool ImageListPixelMasked(HIMAGELIST list, int index, int x, int y) {
  if (!Alive(list) || index < 0 || index >= static_cast<int>(list->images.size())) return false;
  const auto& image = list->images[static_cast<size_t>(index)];
  if (image.masked.empty() || x < 0 || y < 0 || x >= list->cx || y >= list->cy) return false;
  return image.masked[static_cast<size_t>(y * list->cx + x)];
}

void DestroyAllImageLists() {
  std::set<HIMAGELIST> doomed;
  {
    Lists& l = All();
    std::lock_guard<std::mutex> lock(l.mutex);
    doomed = l.alive;
  }
  for (HIMAGELIST list : doomed) ImageList_Destroy(list);
}

}  // namespace vx::win32

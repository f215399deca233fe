#pragma once
// Image lists: equally sized images kept for list views, tree views, tabs
// and header items.
//
// Behaviour kept from Windows:
// - ImageList_Add / AddMasked cut a bitmap wider than the image width into
//   as many images as fit (the list keeps copies; the caller keeps the
//   bitmap) and return the index of the first, or -1. AddMasked takes the
//   mask colour as transparent; with ILC_MASK, ImageList_Draw leaves the
//   transparent pixels of an image as they were (ILD_TRANSPARENT, or
//   ILD_NORMAL when the background colour is CLR_NONE), otherwise they are
//   filled with the background colour.
// - ImageList_ReplaceIcon with index -1 adds the icon; icons are drawn with
//   DrawIconEx at the image size.
// - The list grows as needed; ImageList_GetImageCount counts the images.
#include "win32/handles.h"

struct _IMAGELIST;
typedef struct _IMAGELIST* HIMAGELIST;

#define ILC_MASK 0x00000001
#define ILC_COLOR 0x00000000
#define ILC_COLORDDB 0x000000FE
#define ILC_COLOR4 0x00000004
#define ILC_COLOR8 0x00000008
#define ILC_COLOR16 0x00000010
#define ILC_COLOR24 0x00000018
#define ILC_COLOR32 0x00000020
#define ILC_MIRROR 0x00002000

#define ILD_NORMAL 0x00000000
#define ILD_TRANSPARENT 0x00000001
#define ILD_MASK 0x00000010
#define ILD_IMAGE 0x00000020
#define ILD_BLEND25 0x00000002
#define ILD_BLEND50 0x00000004
#define ILD_OVERLAYMASK 0x00000F00
#define ILD_FOCUS ILD_BLEND25
#define ILD_SELECTED ILD_BLEND50
#define ILD_BLEND ILD_BLEND50
#define INDEXTOOVERLAYMASK(i) ((i) << 8)

// Null for a size that is not positive.
HIMAGELIST ImageList_Create(int cx, int cy, UINT flags, int initial, int grow);
BOOL ImageList_Destroy(HIMAGELIST list);
int ImageList_GetImageCount(HIMAGELIST list);
// Grows with empty (black) images or drops images from the end.
BOOL ImageList_SetImageCount(HIMAGELIST list, UINT count);
BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy);
// Removes every image.
BOOL ImageList_SetIconSize(HIMAGELIST list, int cx, int cy);
int ImageList_Add(HIMAGELIST list, HBITMAP image, HBITMAP mask);
int ImageList_AddMasked(HIMAGELIST list, HBITMAP image, COLORREF mask);
BOOL ImageList_Replace(HIMAGELIST list, int index, HBITMAP image, HBITMAP mask);
int ImageList_ReplaceIcon(HIMAGELIST list, int index, HICON icon);
#define ImageList_AddIcon(list, icon) ImageList_ReplaceIcon(list, -1, icon)
// index -1 removes every image.
BOOL ImageList_Remove(HIMAGELIST list, int index);
#define ImageList_RemoveAll(list) ImageList_Remove(list, -1)
COLORREF ImageList_SetBkColor(HIMAGELIST list, COLORREF color);
COLORREF ImageList_GetBkColor(HIMAGELIST list);
BOOL ImageList_SetOverlayImage(HIMAGELIST list, int image, int overlay);
BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style);
BOOL ImageList_DrawEx(HIMAGELIST list, int index, HDC dc, int x, int y, int dx, int dy, COLORREF background,
                      COLORREF foreground, UINT style);
// A copy of the list.
HIMAGELIST ImageList_Duplicate(HIMAGELIST list);

namespace vx::win32 {

// Image lists alive now, for leak checks.
int ImageListCount();
// The colour of a pixel of an image (CLR_INVALID outside; a masked pixel
// answers the colour the list draws as transparent), and whether the pixel
// is transparent by the list's mask.
COLORREF ImageListPixel(HIMAGELIST list, int index, int x, int y);
bool ImageListPixelMasked(HIMAGELIST list, int index, int x, int y);

}  // namespace vx::win32

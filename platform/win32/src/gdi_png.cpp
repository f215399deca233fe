// Rasters written as PNG files.
#include "gdi_internal.h"
#include "win32/colors.h"
#include "win32/gdi.h"
#include "win32/paint.h"
#include "win32/paths.h"
#include "win32/window_pos.h"

using namespace vx::win32::detail;

namespace {

BOOL WriteSurface(Surface* surface, const std::wstring& path) {
  if (surface == nullptr) return FALSE;
  surface->BeginAccess();
  return cairo_surface_write_to_png(surface->surface, vx::win32::ToSystemPath(path).c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

namespace vx::win32 {

BOOL WriteDcPng(HDC handle, const std::wstring& path) {
  GdiLock lock(GdiMutex());
  Dc* dc = FindDc(handle);
  return dc != nullptr && WriteSurface(TargetOf(*dc), path);
}

// The lock is held until the file is written, so the bitmap cannot be deleted meanwhile.
BOOL WriteBitmapPng(HBITMAP bitmap, const std::wstring& path) {
  GdiLock lock(GdiMutex());
  GdiObject* o = FindObject(bitmap);
  return o != nullptr && o->type == OBJ_BITMAP && WriteSurface(o->bitmap.get(), path);
}

BOOL WriteWindowPng(HWND window, const std::wstring& path) {
  RECT r;
  if (!GetWindowRect(window, &r)) return FALSE;
  HDC dc = CreateCompatibleDC(nullptr);
  // An empty window rectangle is raised to 1 by 1, since CreateBitmap would turn a zero size into
  // a monochrome bitmap.
  HBITMAP bitmap = CreateBitmap(std::max<LONG>(1, r.right - r.left), std::max<LONG>(1, r.bottom - r.top), 1, 32, nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  RECT all{0, 0, r.right - r.left, r.bottom - r.top};
  // Paint the desktop colour first, so pixels that PrintWindow leaves untouched have a defined
  // value.
  FillRect(dc, &all, GetSysColorBrush(COLOR_DESKTOP));
  PrintWindow(window, dc, 0);
  BOOL ok = WriteDcPng(dc, path);
  // Put the old bitmap back before deleting ours: a DC holds a reference to what is selected into
  // it.
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return ok;
}

}  // namespace vx::win32

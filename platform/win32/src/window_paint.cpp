// Update regions, WM_PAINT, window DCs and redirected painting.
#include "window_paint.h"

#include "gdi_internal.h"
#include "win32/error.h"
#include "win32/gdi.h"
#include "win32/paint.h"
#include "win32/ui_errors.h"
#include "win32/window_pos.h"
#include "window_state.h"

using namespace vx::win32::detail;

namespace {

// The client rectangle is stored relative to the parent, so it is moved to start at 0,0.
RECT ClientBox(const Window* w) { return RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top}; }

// Adds (or removes) area, in the window's client coordinates, to the window
// and, following the WS_CLIPCHILDREN rule or the flags, to its children.
void Invalidate(Window* w, Region area, bool validate, bool erase, UINT childFlags) {
  // Clipping first also limits the children, which get their share of what remains inside this
  // window.
  area.Intersect(ClientBox(w));
  if (validate) {
    w->update.Subtract(area);
    // The erase mark stays as long as some part still needs painting.
    if (w->update.Empty()) w->erase = false;
  } else if (!area.Empty() && (w->style & WS_VISIBLE)) {
    w->update.Add(area);
    // Once asked for, erasing stays due: a later invalidation without erase does not cancel it.
    w->erase = w->erase || erase;
  }
  // RDW_ALLCHILDREN wins over RDW_NOCHILDREN; with neither flag, the children are included unless
  // the window has WS_CLIPCHILDREN.
  bool children = (childFlags & RDW_ALLCHILDREN) || (!(childFlags & RDW_NOCHILDREN) && !(w->style & WS_CLIPCHILDREN));
  if (!children) return;
  for (HWND h : w->children) {
    Window* c = Find(h);
    if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
    Region part = area;
    // Moves the area into the child's client coordinates. For a child at 10,20 the area 0,0,50,50
    // becomes -10,-20,40,30, and the call below clips it to the child's box.
    part.Offset(-c->client.left, -c->client.top);
    Invalidate(c, part, validate, erase, childFlags);
  }
}

// The part of the surface a DC of the window may touch: its area within
// every ancestor's client area up to the top-level window, less visible
// children when it clips them. `self` is the window's own area in surface
// coordinates.
Region VisibleArea(const Window* w, RECT self, POINT topOrigin, bool clipChildren) {
  Region r(self);
  // The walk ends below the desktop, so a top-level window is limited by its own area alone.
  for (const Window* a = Find(w->parent); a != nullptr && a->handle != St().desktop; a = Find(a->parent)) {
    POINT o = ClientOriginOnScreen(a);
    r.Intersect(RECT{o.x - topOrigin.x, o.y - topOrigin.y, o.x - topOrigin.x + (a->client.right - a->client.left),
                     o.y - topOrigin.y + (a->client.bottom - a->client.top)});
  }
  if (clipChildren && (w->style & WS_CLIPCHILDREN))
    for (HWND h : w->children) {
      const Window* c = Find(h);
      if (c == nullptr || !(c->style & WS_VISIBLE)) continue;
      // The child's whole window rectangle is cut out, frame included, not just its client area.
      POINT o = WindowOriginOnScreen(c);
      r.Subtract(RECT{o.x - topOrigin.x, o.y - topOrigin.y, o.x - topOrigin.x + (c->rect.right - c->rect.left),
                      o.y - topOrigin.y + (c->rect.bottom - c->rect.top)});
    }
  return r;
}

// A DC for the window's client area (or whole window), honouring a
// redirection by PrintWindow. Needs the lock.
WindowDcSpec SpecFor(Window* w, bool wholeWindow, bool paint) {
  WindowDcSpec spec;
  spec.window = w->handle;
  spec.paint = paint;
  if (w->redirect) {
    // The target's raster and log are looked up by the caller.
    const Redirect& r = *w->redirect;
    // PrintWindow has already worked out origin and clip for both kinds of DC, so the back buffer
    // is not involved.
    spec.origin = wholeWindow ? r.windowOrigin : r.clientOrigin;
    spec.visible = wholeWindow ? r.windowClip : r.clientClip;
    return spec;
  }
  HWND rootHandle = RootOf(w->handle);
  Window* root = Find(rootHandle);
  int width = root->rect.right - root->rect.left, height = root->rect.bottom - root->rect.top;
  // All windows of one top-level window draw into its single back buffer. A change of its size
  // brings a new surface, and what was drawn on the old one is not carried over. The size is kept
  // at one pixel or more.
  if (!root->backBuffer || root->backBuffer->width != width || root->backBuffer->height != height)
    root->backBuffer = NewSurface(std::max(width, 1), std::max(height, 1), false);
  spec.surface = root->backBuffer;
  POINT top = WindowOriginOnScreen(root);
  POINT o = wholeWindow ? WindowOriginOnScreen(w) : ClientOriginOnScreen(w);
  // Surface coordinates count from the top-level window's corner. With that at 100,100 and the
  // client area at 108,131 on screen, the origin is 8,31.
  spec.origin = POINT{o.x - top.x, o.y - top.y};
  RECT self = wholeWindow ? RECT{spec.origin.x, spec.origin.y, spec.origin.x + (w->rect.right - w->rect.left),
                                 spec.origin.y + (w->rect.bottom - w->rect.top)}
                          : RECT{spec.origin.x, spec.origin.y, spec.origin.x + (w->client.right - w->client.left),
                                 spec.origin.y + (w->client.bottom - w->client.top)};
  // A DC for the whole window is not clipped against the window's children, whatever its style.
  spec.visible = VisibleArea(w, self, top, !wholeWindow);
  return spec;
}

// Builds a DC, confined to `limit` if one is given, or returns null for an unknown window.
// BeginPaint, the GetDC family and the erase step of GetUpdateRect all come through here, which is
// how a redirection reaches each of them.
HDC MakeDc(HWND window, bool wholeWindow, bool paint, const Region* limit) {
  WindowDcSpec spec;
  HDC target = nullptr;
  {
    Lock lock(St().mutex);
    Window* w = FindOrFail(window);
    if (w == nullptr) return nullptr;
    spec = SpecFor(w, wholeWindow, paint);
    // The target is copied while the lock is held, so that RedirectTarget can be called after it
    // is released.
    if (w->redirect) target = w->redirect->target;
  }
  if (target != nullptr) {
    POINT origin;
    Region clip;
    // Supplies surface and log. The origin and clip it returns are dropped, because SpecFor took
    // the window's own from the redirection.
    RedirectTarget(target, spec.surface, origin, clip, spec.log);
  }
  if (limit != nullptr) {
    Region l = *limit;
    // `limit` is relative to the DC's origin while the visible region is in surface coordinates,
    // so it is shifted before they are combined.
    l.Offset(spec.origin.x, spec.origin.y);
    spec.visible.Intersect(l);
  }
  return NewWindowDc(spec);
}

void InvalidateAll(bool validate, const Region* area, bool erase, UINT flags) {
  std::vector<HWND> tops;
  {
    Lock lock(St().mutex);
    tops = Find(St().desktop)->children;
  }
  for (HWND h : tops) {
    Lock lock(St().mutex);
    // The lock is released between windows, so a handle from the copied list may be gone by now.
    Window* w = Find(h);
    if (w == nullptr || !VisibleChain(w)) continue;
    Invalidate(w, area != nullptr ? *area : Region(ClientBox(w)), validate, erase, flags);
  }
  WakeAll();
}

// The common path of the invalidate and validate functions. A null area stands for the whole
// client area and a null window for all top-level windows.
BOOL Change(HWND window, const Region* area, bool validate, bool erase, UINT flags) {
  if (window == nullptr) {
    InvalidateAll(validate, area, erase, flags);
    return TRUE;
  }
  Lock lock(St().mutex);
  Window* w = FindOrFail(window);
  if (w == nullptr) return FALSE;
  // Invalidating a window that is not visible succeeds without marking anything. Validation goes
  // on, so a hidden window can still be cleared.
  if (!validate && !VisibleChain(w)) return TRUE;
  Invalidate(w, area != nullptr ? *area : Region(ClientBox(w)), validate, erase, flags);
  WakeAll();
  return TRUE;
}

// A false result makes the callers fall back: to the whole client area, to the rectangle in
// RedrawWindow, or to no clipping in GetDCEx.
bool RegionArg(HRGN region, Region& out) { return region != nullptr && RegionOfHandle(region, out); }

}  // namespace

namespace vx::win32::detail {

void InvalidateTree(HWND window, const RECT* rect, bool erase) {
  Region area;
  if (rect != nullptr) area = Region(*rect);
  Change(window, rect != nullptr ? &area : nullptr, false, erase, RDW_ALLCHILDREN);
}

void ValidateTreeLocked(HWND window) {
  Window* w = Find(window);
  if (w == nullptr) return;
  w->update.Clear();
  w->erase = false;
  w->internalPaint = false;
  // Hidden children are cleared too, unlike in Invalidate, which passes over them.
  for (HWND c : w->children) ValidateTreeLocked(c);
}

}  // namespace vx::win32::detail

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase) {
  Region area;
  if (rect != nullptr) area = Region(*rect);
  return Change(window, rect != nullptr ? &area : nullptr, false, erase != FALSE, 0);
}

BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase) {
  Region area;
  bool given = RegionArg(region, area);
  return Change(window, given ? &area : nullptr, false, erase != FALSE, 0);
}

BOOL ValidateRect(HWND window, const RECT* rect) {
  Region area;
  if (rect != nullptr) area = Region(*rect);
  // Children keep their update regions and will still be painted.
  return Change(window, rect != nullptr ? &area : nullptr, true, false, RDW_NOCHILDREN);
}

BOOL ValidateRgn(HWND window, HRGN region) {
  Region area;
  bool given = RegionArg(region, area);
  return Change(window, given ? &area : nullptr, true, false, RDW_NOCHILDREN);
}

// Sends WM_PAINT directly instead of waiting for the message loop, and does nothing if no painting
// is due.
BOOL UpdateWindow(HWND window) {
  bool needs;
  {
    Lock lock(St().mutex);
    Window* w = FindOrFail(window);
    if (w == nullptr) return FALSE;
    needs = VisibleChain(w) && (!w->update.Empty() || w->internalPaint);
    // Cleared before the send, so a requested internal paint is not repeated even if the handler
    // does not call BeginPaint.
    if (needs) w->internalPaint = false;
  }
  if (needs) SendMessageW(window, WM_PAINT, 0, 0);
  return TRUE;
}

// The flags are worked through in a fixed order: invalidate, validate, internal paint and erase
// marks, then immediate painting, which thus sees the result of all the others. A usable region
// takes precedence over the rectangle.
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags) {
  if (window == nullptr) window = GetDesktopWindow();
  Region area;
  bool given = RegionArg(region, area);
  if (!given && rect != nullptr) {
    area = Region(*rect);
    given = true;
  }
  UINT childFlags = flags & (RDW_ALLCHILDREN | RDW_NOCHILDREN);
  if (flags & RDW_INVALIDATE) {
    if (window == GetDesktopWindow())
      InvalidateAll(false, given ? &area : nullptr, (flags & RDW_ERASE) != 0, childFlags);
    else
      Change(window, given ? &area : nullptr, false, (flags & RDW_ERASE) != 0, childFlags);
  }
  if (flags & RDW_VALIDATE) Change(window, given ? &area : nullptr, true, false, childFlags);
  {
    Lock lock(St().mutex);
    if (Window* w = Find(window)) {
      if (flags & RDW_INTERNALPAINT) w->internalPaint = true;
      if (flags & RDW_NOINTERNALPAINT) w->internalPaint = false;
      if (flags & RDW_NOERASE) w->erase = false;
    }
    WakeAll();
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
    // The window comes first and its descendants follow, if RDW_ALLCHILDREN asks for them. Handles
    // are collected under the lock and used without it, since painting runs window code.
    std::vector<HWND> order{window};
    if (flags & RDW_ALLCHILDREN) {
      Lock lock(St().mutex);
      if (Window* w = Find(window)) CollectDescendants(w, order);
    }
    for (HWND h : order) {
      if (flags & RDW_UPDATENOW) {
        UpdateWindow(h);
      } else {
        RECT unused;
        // With RDW_ERASENOW alone, this call is made for its side effect: it sends WM_ERASEBKGND
        // but leaves the update region for a later WM_PAINT.
        GetUpdateRect(h, &unused, TRUE);
      }
    }
  }
  return TRUE;
}

BOOL GetUpdateRect(HWND window, LPRECT rect, BOOL erase) {
  bool doErase;
  RECT box;
  {
    Lock lock(St().mutex);
    Window* w = FindOrFail(window);
    if (w == nullptr) return FALSE;
    // The box is taken before any erasing, so the result describes the region as it was on entry.
    box = w->update.Box();
    doErase = erase && w->erase && !w->update.Empty();
  }
  if (doErase) {
    Region area;
    {
      Lock lock(St().mutex);
      Window* w = Find(window);
      area = w->update;
      // Cleared before the message goes out, so that the next BeginPaint doesn't erase a second
      // time. The update region itself is kept.
      w->erase = false;
    }
    HDC dc = MakeDc(window, false, false, &area);
    SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    FreeWindowDc(dc);
  }
  if (rect != nullptr) *rect = box;
  return box.right > box.left && box.bottom > box.top;
}

int GetUpdateRgn(HWND window, HRGN region, BOOL erase) {
  RECT unused;
  // Erasing comes first. Its handler may invalidate more or destroy the window, which is why the
  // window is looked up again and the region read afterwards.
  GetUpdateRect(window, &unused, erase);
  Region area;
  {
    Lock lock(St().mutex);
    Window* w = Find(window);
    if (w == nullptr) return ERROR;
    area = w->update;
  }
  if (!SetRegionOfHandle(region, area)) return ERROR;
  return area.Kind();
}

HDC BeginPaint(HWND window, LPPAINTSTRUCT paint) {
  if (paint == nullptr) return nullptr;
  *paint = PAINTSTRUCT{};
  Region area;
  bool erase = false, redirected = false;
  {
    Lock lock(St().mutex);
    Window* w = FindOrFail(window);
    if (w == nullptr) return nullptr;
    if (w->redirect) {
      redirected = true;
      // While redirected, the whole client area is painted and the update region stays, so normal
      // painting that was due remains due. `erase` stays false because PrintWindow sends
      // WM_ERASEBKGND itself.
      area = Region(ClientBox(w));
    } else {
      area = w->update;
      erase = w->erase;
      // The region is emptied before the handler draws. What is invalidated during painting then
      // counts for the next WM_PAINT; clearing it in EndPaint would lose that.
      w->update.Clear();
      w->erase = false;
      w->internalPaint = false;
    }
  }
  HDC dc = MakeDc(window, false, true, redirected ? nullptr : &area);
  if (dc == nullptr) return nullptr;
  paint->hdc = dc;
  paint->rcPaint = area.Box();
  // A zero answer means the handler did not erase, and fErase tells the painter to do so.
  if (erase) paint->fErase = SendMessageW(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  return dc;
}

// Just frees the DC; BeginPaint has already emptied the update region.
BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint == nullptr) return FALSE;
  FreeWindowDc(paint->hdc);
  return TRUE;
}

HDC GetDC(HWND window) {
  if (window == nullptr) return CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  return MakeDc(window, false, false, nullptr);
}

HDC GetWindowDC(HWND window) {
  if (window == nullptr) return CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr);
  return MakeDc(window, true, false, nullptr);
}

HDC GetDCEx(HWND window, HRGN clip, DWORD flags) {
  if (window == nullptr) return GetDC(nullptr);
  Region limit;
  bool limited = false;
  if ((flags & DCX_INTERSECTRGN) && RegionArg(clip, limit)) limited = true;
  HDC dc = MakeDc(window, (flags & DCX_WINDOW) != 0, false, limited ? &limit : nullptr);
  if (dc != nullptr && (flags & DCX_EXCLUDERGN) && RegionArg(clip, limit)) {
    GdiLock lock(GdiMutex());
    Dc* d = FindDc(dc);
    // The region counts from the DC's origin, which is the window corner with DCX_WINDOW and the
    // client corner otherwise. It is shifted to surface coordinates like the visible region it is
    // taken from.
    limit.Offset(d->origin.x, d->origin.y);
    d->visible->Subtract(limit);
  }
  return dc;
}

int ReleaseDC(HWND, HDC dc) { return FreeWindowDc(dc) ? 1 : 0; }

HWND WindowFromDC(HDC dc) { return WindowOfDc(dc); }

// Works in three steps: mark each window with its place on the target DC, send the paint messages,
// then remove the marks. In between, any DC made for these windows draws on the target.
BOOL PrintWindow(HWND window, HDC dc, UINT flags) {
  std::shared_ptr<Surface> surface;
  POINT offset;
  Region targetClip;
  std::shared_ptr<RecordLog> log;
  if (!RedirectTarget(dc, surface, offset, targetClip, log)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  bool clientOnly = (flags & PW_CLIENTONLY) != 0;
  std::vector<HWND> order;
  {
    Lock lock(St().mutex);
    Window* root = FindOrFail(window);
    if (root == nullptr) return FALSE;
    // This screen point lands on the target's origin: the client corner with PW_CLIENTONLY, else
    // the window corner.
    POINT base = clientOnly ? ClientOriginOnScreen(root) : WindowOriginOnScreen(root);
    // Parents before children; siblings bottom to top.
    std::function<void(Window*, Region)> visit = [&](Window* w, Region parentClip) {
      POINT co = ClientOriginOnScreen(w), wo = WindowOriginOnScreen(w);
      Redirect r;
      r.target = dc;
      // With an offset of 0,0, a base of 100,100 and a client corner at 108,131, the client area
      // is drawn at 8,31.
      r.clientOrigin = POINT{offset.x + co.x - base.x, offset.y + co.y - base.y};
      r.windowOrigin = POINT{offset.x + wo.x - base.x, offset.y + wo.y - base.y};
      r.clientClip = parentClip;
      r.clientClip.Intersect(RECT{r.clientOrigin.x, r.clientOrigin.y, r.clientOrigin.x + (w->client.right - w->client.left),
                                  r.clientOrigin.y + (w->client.bottom - w->client.top)});
      r.windowClip = parentClip;
      if (!(clientOnly && w == root))
        r.windowClip.Intersect(RECT{r.windowOrigin.x, r.windowOrigin.y, r.windowOrigin.x + (w->rect.right - w->rect.left),
                                    r.windowOrigin.y + (w->rect.bottom - w->rect.top)});
      else
        r.windowClip = r.clientClip;
      w->redirect = r;
      order.push_back(w->handle);
      Region inner = r.clientClip;
      // The list is walked from its end because it runs from top to bottom. Upper siblings are
      // painted later and cover the lower ones.
      for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
        Window* c = Find(*it);
        if (c != nullptr && (c->style & WS_VISIBLE)) visit(c, inner);
      }
    };
    // The root is visited whether visible or not, so a hidden window can be printed; hidden
    // children are left out.
    visit(root, targetClip);
  }
  for (HWND h : order) {
    // A handler called for an earlier window may have destroyed this one.
    if (!IsWindow(h)) continue;
    // The 1 in wParam asks for the entire frame.
    if (!(clientOnly && h == window)) SendMessageW(h, WM_NCPAINT, 1, 0);
    HDC client = GetDC(h);
    SendMessageW(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(client), 0);
    ReleaseDC(h, client);
    SendMessageW(h, WM_PAINT, 0, 0);
  }
  Lock lock(St().mutex);
  // Without this, later drawing would still go to the caller's DC instead of the back buffer.
  for (HWND h : order)
    if (Window* w = Find(h)) w->redirect.reset();
  return TRUE;
}

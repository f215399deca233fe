// Device contexts: creation, selection, state, records and the DCs the
// window system hands out.
#include <cstring>
#include <utility>

#include "gdi_internal.h"
#include "text_util.h"
#include "win32/error.h"
#include "win32/gdi_text.h"

namespace vx::win32::detail {

// Creates device contexts, keeps what is selected into them and logs the calls made on them. The
// table of DCs, the GDI objects and the printer list share one mutex, which the entry points hold
// while they touch them. A DcState pairs each selected handle with a shared pointer to its object,
// so the two are set together and the object lives on while selected. Drawing code asks TargetOf
// for the surface and DrawableRegion for the pixels it may touch, and calls Record to log the call
// with the state of that moment.
int DcTableSize();

namespace {

// Maps a device name to its capabilities, which are keyed by GetDeviceCaps index.
std::map<std::wstring, std::map<int, int>>& Printers() {  // guarded by GdiMutex
  static auto* printers = new std::map<std::wstring, std::map<int, int>>;
  return *printers;
}

// The 1 x 1 monochrome bitmap every memory DC starts with.
HGDIOBJ DefaultBitmap() {
  static HGDIOBJ handle = [] {
    auto o = std::make_shared<GdiObject>();
    o->type = OBJ_BITMAP;
    // The one bitmap is selected into many DCs at once. Being stock exempts it from the
    // single-owner rule in SetBitmapOwner and SelectObject.
    o->stock = true;
    o->bitmap = NewSurface(1, 1, true);
    return AddObject(o);
  }();
  return handle;
}

// Leaves the bitmap unset; NewDc adds one for memory DCs.
void InitState(DcState& s) {
  s.penHandle = GetStockObject(BLACK_PEN);
  s.pen = FindObjectShared(s.penHandle);
  s.brushHandle = GetStockObject(WHITE_BRUSH);
  s.brush = FindObjectShared(s.brushHandle);
  s.fontHandle = GetStockObject(SYSTEM_FONT);
  s.font = FindObjectShared(s.fontHandle);
}

// The caller holds the GDI mutex.
HDC NewDc(DcKind kind) {
  auto dc = std::make_unique<Dc>();
  dc->kind = kind;
  InitState(dc->state);
  if (kind == DcKind::Memory) {
    dc->state.bitmapHandle = DefaultBitmap();
    dc->state.bitmap = FindObjectShared(dc->state.bitmapHandle);
  }
  dc->log = std::make_shared<RecordLog>();
  return AddDc(std::move(dc));
}

int DisplayCaps(int index) {
  switch (index) {
    case DRIVERVERSION: return 0x4000;
    case TECHNOLOGY: return DT_RASDISPLAY;
    // The sizes in millimetres follow from 96 dots per inch: 1920 / 96 * 25.4 is 508, and 1080
    // gives 285.75, rounded to 286.
    case HORZSIZE: return 508;
    case VERTSIZE: return 286;
    case HORZRES: return 1920;
    case VERTRES: return 1080;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    // GDI's answer for a device with more than 8 bits per pixel; this one has 32.
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
  }
  return 0;
}

void SetBitmapOwner(DcState& s, HDC dc) {
  if (s.bitmap && !s.bitmap->stock) s.bitmap->selectedIn = dc;
}

}  // namespace

// Null for display and printer DCs, and for a window DC made without a surface. Calls on those are
// still recorded but paint nothing. The pointer is borrowed from the DC or its bitmap, so use it
// under the GDI mutex.
Surface* TargetOf(Dc& dc) {
  if (dc.kind == DcKind::Memory) return dc.state.bitmap ? dc.state.bitmap->bitmap.get() : nullptr;
  if (dc.kind == DcKind::Window) return dc.target.get();
  return nullptr;
}

Region DrawableRegion(Dc& dc) {
  Surface* s = TargetOf(dc);
  // Stands in for no limit where the extent is unknown, as with a printer that lists no HORZRES or
  // VERTRES. It stays far inside the range of int, which leaves room for offsets.
  RECT bounds{-0x4000000, -0x4000000, 0x4000000, 0x4000000};
  if (s != nullptr)
    bounds = RECT{0, 0, s->width, s->height};
  else if (dc.kind == DcKind::Display)
    bounds = RECT{0, 0, DisplayCaps(HORZRES), DisplayCaps(VERTRES)};
  else if (dc.kind == DcKind::Printer && dc.caps.count(HORZRES) && dc.caps.count(VERTRES))
    bounds = RECT{0, 0, dc.caps.at(HORZRES), dc.caps.at(VERTRES)};
  Region r(bounds);
  if (dc.visible) r.Intersect(*dc.visible);
  if (dc.state.clip) {
    // The visible region is already in surface coordinates, but the clip is relative to the DC's
    // origin. A clip from x 0 to 10 with the origin at 100 becomes 100 to 110. The shift is done
    // on a copy so that the stored clip does not move.
    Region c = *dc.state.clip;
    c.Offset(dc.origin.x, dc.origin.y);
    r.Intersect(c);
  }
  return r;
}

// Copies handles and colours at the time of the call, so selecting something else later does not
// change earlier records. The handles do not keep their objects alive.
void Record(Dc& dc, const char* call, std::vector<long long> args, std::wstring text, HGDIOBJ object) {
  if (!dc.log) dc.log = std::make_shared<RecordLog>();
  DcRecord r;
  r.call = call;
  r.args = std::move(args);
  r.text = std::move(text);
  r.object = object;
  r.pen = static_cast<HPEN>(dc.state.penHandle);
  r.brush = static_cast<HBRUSH>(dc.state.brushHandle);
  r.font = static_cast<HFONT>(dc.state.fontHandle);
  r.textColor = dc.state.text;
  r.bkColor = dc.state.bk;
  r.bkMode = dc.state.bkMode;
  r.rop2 = dc.state.rop2;
  dc.log->records.push_back(std::move(r));
}

HDC NewWindowDc(const WindowDcSpec& spec) {
  GdiLock lock(GdiMutex());
  auto dc = std::make_unique<Dc>();
  dc->kind = DcKind::Window;
  InitState(dc->state);
  dc->window = spec.window;
  dc->paint = spec.paint;
  dc->target = spec.surface;
  dc->origin = spec.origin;
  dc->visible = spec.visible;
  // A log given in the spec is shared, so several DCs can append to one list of records.
  dc->log = spec.log ? spec.log : std::make_shared<RecordLog>();
  return AddDc(std::move(dc));
}

HWND WindowOfDc(HDC handle) {
  GdiLock lock(GdiMutex());
  Dc* dc = FindDc(handle);
  return dc != nullptr && dc->kind == DcKind::Window ? dc->window : nullptr;
}

bool FreeWindowDc(HDC handle) {
  GdiLock lock(GdiMutex());
  Dc* dc = FindDc(handle);
  // Window DCs are released here, since DeleteDC refuses them. Memory and printer DCs are the
  // reverse, and a display DC is accepted by both.
  if (dc == nullptr || (dc->kind != DcKind::Window && dc->kind != DcKind::Display)) return false;
  RemoveDc(handle);
  return true;
}

// Gives another drawer what it needs to paint in this DC's place: the surface, where logical (0,
// 0) falls on it, the allowed region and the log to append to. With an unknown handle the outputs
// are left untouched. True does not promise a surface, as a display DC has none.
bool RedirectTarget(HDC handle, std::shared_ptr<Surface>& surface, POINT& origin, Region& clip,
                    std::shared_ptr<RecordLog>& log) {
  GdiLock lock(GdiMutex());
  Dc* dc = FindDc(handle);
  if (dc == nullptr) return false;
  if (dc->kind == DcKind::Memory)
    surface = dc->state.bitmap ? dc->state.bitmap->bitmap : nullptr;
  else
    surface = dc->target;
  origin = ToSurface(*dc, 0, 0);
  clip = DrawableRegion(*dc);
  if (!dc->log) dc->log = std::make_shared<RecordLog>();
  log = dc->log;
  return true;
}

}  // namespace vx::win32::detail

using namespace vx::win32::detail;

namespace {

// The pointer refers into the DC table, so the caller must hold the GDI mutex for as long as it
// uses it.
Dc* DcOrFail(HDC handle) {
  Dc* dc = FindDc(handle);
  if (dc == nullptr) SetLastError(ERROR_INVALID_HANDLE);
  return dc;
}

}  // namespace

HDC CreateCompatibleDC(HDC) {
  GdiLock lock(GdiMutex());
  return NewDc(DcKind::Memory);
}

HDC CreateDCW(LPCWSTR driver, LPCWSTR device, LPCWSTR, const void*) {
  GdiLock lock(GdiMutex());
  if ((driver != nullptr && EqualNoCase(driver, L"DISPLAY")) || (device != nullptr && EqualNoCase(device, L"DISPLAY")))
    return NewDc(DcKind::Display);
  if (device == nullptr) return nullptr;
  auto it = Printers().find(device);
  if (it == Printers().end()) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  HDC h = NewDc(DcKind::Printer);
  // A copy of the capabilities, so RemovePrinterDevices or a new AddPrinterDevice does not affect
  // DCs already open.
  FindDc(h)->caps = it->second;
  return h;
}

HDC CreateICW(LPCWSTR driver, LPCWSTR device, LPCWSTR port, const void* devMode) {
  return CreateDCW(driver, device, port, devMode);
}

BOOL DeleteDC(HDC handle) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr || dc->kind == DcKind::Window) return FALSE;
  // Releases the bitmap so that another DC can select it.
  if (dc->state.bitmap && dc->state.bitmap->selectedIn == handle) dc->state.bitmap->selectedIn = nullptr;
  RemoveDc(handle);
  return TRUE;
}

HGDIOBJ SelectObject(HDC handle, HGDIOBJ object) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  auto o = FindObjectShared(object);
  if (dc == nullptr || o == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    // The failure value depends on the object: HGDI_ERROR for a region, null for the rest.
    return o != nullptr && o->type == OBJ_REGION ? HGDI_ERROR : nullptr;
  }
  DcState& s = dc->state;
  HGDIOBJ old = nullptr;
  switch (o->type) {
    case OBJ_PEN:
    case OBJ_EXTPEN:
      old = s.penHandle;
      s.pen = o;
      s.penHandle = object;
      break;
    case OBJ_BRUSH:
      old = s.brushHandle;
      s.brush = o;
      s.brushHandle = object;
      break;
    case OBJ_FONT:
      old = s.fontHandle;
      s.font = o;
      s.fontHandle = object;
      break;
    case OBJ_BITMAP:
      // A bitmap goes into memory DCs only and into one at a time, unless it is stock. Selecting
      // it again into the DC that has it is allowed.
      if (dc->kind != DcKind::Memory || (o->selectedIn != nullptr && o->selectedIn != handle && !o->stock)) return nullptr;
      old = s.bitmapHandle;
      // The old bitmap is released before the new one is claimed. When both are the same bitmap,
      // the other order would leave it selected but marked free.
      if (s.bitmap && s.bitmap->selectedIn == handle) s.bitmap->selectedIn = nullptr;
      s.bitmap = o;
      s.bitmapHandle = object;
      SetBitmapOwner(s, handle);
      break;
    case OBJ_REGION:
      // For a region the result is the code from SelectClipRgn, not a previous handle to select
      // back.
      return reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(SelectClipRgn(handle, static_cast<HRGN>(object))));
  }
  return old;
}

HGDIOBJ GetCurrentObject(HDC handle, UINT type) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return nullptr;
  switch (type) {
    case OBJ_PEN:
    case OBJ_EXTPEN: return dc->state.penHandle;
    case OBJ_BRUSH: return dc->state.brushHandle;
    case OBJ_FONT: return dc->state.fontHandle;
    case OBJ_BITMAP: return dc->state.bitmapHandle;
  }
  return nullptr;
}

int SaveDC(HDC handle) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return 0;
  // The copy includes the shared pointers, so objects in a saved state stay alive until that level
  // is dropped. The first save returns level 1.
  dc->saved.push_back(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC handle, int level) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return FALSE;
  int size = static_cast<int>(dc->saved.size());
  // Positive levels count from the oldest save, negative ones back from the newest. With three
  // saved, 1 gives index 0, -1 gives index 2, and -4 gives -1, which fails.
  int index = level > 0 ? level - 1 : size + level;
  if (level == 0 || index < 0 || index >= size) return FALSE;
  // Ownership is dropped before the state is replaced and claimed again afterwards, so a bitmap
  // found in both states ends up owned.
  if (dc->state.bitmap && dc->state.bitmap->selectedIn == handle) dc->state.bitmap->selectedIn = nullptr;
  dc->state = dc->saved[static_cast<size_t>(index)];
  SetBitmapOwner(dc->state, handle);
  // Drops the restored level and those saved after it: going back to level 2 of 3 leaves one.
  dc->saved.resize(static_cast<size_t>(index));
  return TRUE;
}

namespace {

// The shared path of the attribute getters and setters: lock, find the DC, run the lambda on its
// state. The return type is taken from the failure value, which is why some callers cast it.
template <typename T, typename F>
T Exchange(HDC handle, T fail, F&& access) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return fail;
  return access(dc->state);
}

}  // namespace

COLORREF SetTextColor(HDC dc, COLORREF color) {
  // std::exchange stores the new value and returns the old one, which is what a GDI setter
  // reports.
  return Exchange(dc, CLR_INVALID, [&](DcState& s) { return std::exchange(s.text, color); });
}
COLORREF GetTextColor(HDC dc) { return Exchange(dc, CLR_INVALID, [](DcState& s) { return s.text; }); }
COLORREF SetBkColor(HDC dc, COLORREF color) {
  return Exchange(dc, CLR_INVALID, [&](DcState& s) { return std::exchange(s.bk, color); });
}
COLORREF GetBkColor(HDC dc) { return Exchange(dc, CLR_INVALID, [](DcState& s) { return s.bk; }); }
int SetBkMode(HDC dc, int mode) {
  // A bad mode leaves the DC unchanged. Zero is neither of the two modes, so it cannot be mistaken
  // for a previous one.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Exchange(dc, 0, [&](DcState& s) { return std::exchange(s.bkMode, mode); });
}
int GetBkMode(HDC dc) { return Exchange(dc, 0, [](DcState& s) { return s.bkMode; }); }
UINT SetTextAlign(HDC dc, UINT align) {
  return Exchange(dc, static_cast<UINT>(GDI_ERROR), [&](DcState& s) { return std::exchange(s.align, align); });
}
UINT GetTextAlign(HDC dc) { return Exchange(dc, static_cast<UINT>(GDI_ERROR), [](DcState& s) { return s.align; }); }
int SetROP2(HDC dc, int mode) {
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return Exchange(dc, 0, [&](DcState& s) { return std::exchange(s.rop2, mode); });
}
int GetROP2(HDC dc) { return Exchange(dc, 0, [](DcState& s) { return s.rop2; }); }
int SetStretchBltMode(HDC dc, int mode) {
  return Exchange(dc, 0, [&](DcState& s) { return std::exchange(s.stretchMode, mode); });
}
int GetStretchBltMode(HDC dc) { return Exchange(dc, 0, [](DcState& s) { return s.stretchMode; }); }
int SetPolyFillMode(HDC dc, int mode) {
  if (mode != ALTERNATE && mode != WINDING) return 0;
  return Exchange(dc, 0, [&](DcState& s) { return std::exchange(s.fillMode, mode); });
}
int GetPolyFillMode(HDC dc) { return Exchange(dc, 0, [](DcState& s) { return s.fillMode; }); }
COLORREF SetDCBrushColor(HDC dc, COLORREF color) {
  return Exchange(dc, CLR_INVALID, [&](DcState& s) { return std::exchange(s.dcBrushColor, color); });
}
COLORREF GetDCBrushColor(HDC dc) { return Exchange(dc, CLR_INVALID, [](DcState& s) { return s.dcBrushColor; }); }
COLORREF SetDCPenColor(HDC dc, COLORREF color) {
  return Exchange(dc, CLR_INVALID, [&](DcState& s) { return std::exchange(s.dcPenColor, color); });
}
COLORREF GetDCPenColor(HDC dc) { return Exchange(dc, CLR_INVALID, [](DcState& s) { return s.dcPenColor; }); }
int SetTextCharacterExtra(HDC dc, int extra) {
  // Zero and small negative spacings are valid previous values, so failure is reported with the
  // lowest int.
  return Exchange(dc, static_cast<int>(0x80000000), [&](DcState& s) { return std::exchange(s.charExtra, extra); });
}

BOOL SetBrushOrgEx(HDC dc, int x, int y, LPPOINT previous) {
  return Exchange(dc, FALSE, [&](DcState& s) {
    if (previous != nullptr) *previous = s.brushOrg;
    s.brushOrg = POINT{x, y};
    return TRUE;
  });
}

BOOL GetBrushOrgEx(HDC dc, LPPOINT origin) {
  return Exchange(dc, FALSE, [&](DcState& s) {
    if (origin != nullptr) *origin = s.brushOrg;
    // A null output pointer fails the call even when the DC is valid.
    return origin != nullptr;
  });
}

BOOL GetCurrentPositionEx(HDC dc, LPPOINT point) {
  return Exchange(dc, FALSE, [&](DcState& s) {
    if (point != nullptr) *point = s.position;
    return point != nullptr;
  });
}

int GetDeviceCaps(HDC handle, int index) {
  GdiLock lock(GdiMutex());
  Dc* dc = DcOrFail(handle);
  if (dc == nullptr) return 0;
  if (dc->kind == DcKind::Printer) {
    // A printer answers from its own list alone; an index it lacks gives 0 and not the display's
    // value.
    auto it = dc->caps.find(index);
    return it == dc->caps.end() ? 0 : it->second;
  }
  return DisplayCaps(index);
}

namespace vx::win32 {

void AddPrinterDevice(const std::wstring& name, const std::map<int, int>& caps) {
  GdiLock lock(GdiMutex());
  // Adding a name that exists replaces its capabilities.
  Printers()[name] = caps;
}

void RemovePrinterDevices() {
  GdiLock lock(GdiMutex());
  Printers().clear();
}

int DcCount() {
  GdiLock lock(GdiMutex());
  return DcTableSize();
}

std::vector<DcRecord> DcRecords(HDC handle) {
  GdiLock lock(GdiMutex());
  Dc* dc = FindDc(handle);
  if (dc == nullptr || !dc->log) return {};
  // Returns a copy, so the caller can read it without the lock while drawing goes on.
  return dc->log->records;
}

void ClearDcRecords(HDC handle) {
  GdiLock lock(GdiMutex());
  Dc* dc = FindDc(handle);
  // Empties the log for every DC that shares it.
  if (dc != nullptr && dc->log) dc->log->records.clear();
}

std::vector<DcRecord> DcRecordsOf(HDC handle, const std::string& call) {
  std::vector<DcRecord> out;
  // DcRecords does the locking; the filter then runs on its copy and matches the call name
  // exactly, case included.
  for (auto& r : DcRecords(handle))
    if (r.call == call) out.push_back(r);
  return out;
}

}  // namespace vx::win32

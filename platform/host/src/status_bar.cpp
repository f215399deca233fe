#include "host/status_bar.h"

#include <algorithm>

#include "user/user.h"
#include "win32/cursors.h"
#include "win32/gdi_objects.h"
#include "win32/messages.h"
#include "win32/modules.h"
#include "win32/window.h"

namespace {

// The bar's place on the screen and the width each item takes on it.
constexpr int kBarTop = 740;
constexpr int kBarWidth = 1024;
constexpr int kBarHeight = 24;
constexpr int kItemWidth = 24;

struct OpenBalloon {
  VxTrayItem* owner = nullptr;
  VxTrayItemBubbleWindowControl control;
};

struct TrayState {
  VxApplicationStatusBar bar;
  bool present = true;
  std::vector<OpenBalloon> balloons;
};

TrayState& State() {
  static TrayState state;
  return state;
}

// Takes the newest balloon of `owner` (any owner when null) off the screen.
bool TakeBalloon(VxTrayItem* owner, OpenBalloon& taken) {
  auto& balloons = State().balloons;
  for (auto it = balloons.rbegin(); it != balloons.rend(); ++it) {
    if (owner && it->owner != owner) continue;
    taken = *it;
    balloons.erase(std::next(it).base());
    return true;
  }
  return false;
}

void Tell(const OpenBalloon& balloon, int code) {
  if (balloon.control.callback) balloon.control.callback(balloon.control.data, code);
}

// Closes the item's balloons without telling it (the item is going).
void Forget(const VxTrayItem* owner) {
  auto& balloons = State().balloons;
  balloons.erase(std::remove_if(balloons.begin(), balloons.end(),
                                [owner](const OpenBalloon& b) { return b.owner == owner; }),
                 balloons.end());
}

}  // namespace

VxStatusBarItem::~VxStatusBarItem() { State().bar.remove(this); }

void VxStatusBarItem::Destroy() { delete this; }

VxTrayItem::~VxTrayItem() { Forget(this); }

bool VxTrayItem::ShowBubbleWindow(const VxTrayItemBubbleWindowControl& control) {
  if (!State().present || !State().bar.contains(this)) return false;
  State().balloons.push_back({this, control});
  vx::user::BalloonQuestion question{control.title.c_str(), control.text.c_str(), control.linkText.c_str()};
  if (vx::user::Current().answerBalloon(question)) {
    OpenBalloon clicked;
    if (TakeBalloon(this, clicked)) Tell(clicked, kBalloonClicked);
  }
  return true;
}

void VxTrayItem::CloseAllBubbleWindows() {
  OpenBalloon closed;
  while (TakeBalloon(this, closed)) Tell(closed, kBalloonClosed);
}

VxStatusBarItem* VxApplicationStatusBar::item(int index) const {
  return index >= 0 && index < count() ? m_items[static_cast<size_t>(index)] : nullptr;
}

bool VxApplicationStatusBar::insert(VxStatusBarItem* item, int index, bool) {
  if (!item || contains(item)) return false;
  index = std::clamp(index, 0, count());
  m_items.insert(m_items.begin() + index, item);
  return true;
}

bool VxApplicationStatusBar::remove(VxStatusBarItem* item) {
  auto found = std::find(m_items.begin(), m_items.end(), item);
  if (found == m_items.end()) return false;
  m_items.erase(found);
  return true;
}

bool VxApplicationStatusBar::contains(const VxStatusBarItem* item) const {
  return std::find(m_items.begin(), m_items.end(), item) != m_items.end();
}

void VxApplicationStatusBar::ClientToScreen(POINT& point) const {
  point.y += kBarTop;
}

void VxApplicationStatusBar::reset() {
  m_items.clear();
  if (m_window && IsWindow(m_window)) DestroyWindow(m_window);
  m_window = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, kBarTop, kBarWidth, kBarHeight, nullptr, nullptr,
                             nullptr, nullptr);
}

VxApplicationStatusBar* vxedGetApplicationStatusBar() {
  TrayState& state = State();
  if (!state.present) return nullptr;
  if (!state.bar.window() || !IsWindow(state.bar.window())) state.bar.reset();
  return &state.bar;
}

bool mivoLoadImage(HMODULE module, const wchar_t* name, bool, HICON* icon, HBITMAP* bitmap) {
  if (icon) *icon = nullptr;
  if (bitmap) *bitmap = nullptr;
  if (!name) return false;
  // The host's images sit in its own resource library, beside the program.
  HMODULE own = module ? nullptr
                       : LoadLibraryExW(L"mivores.dll", nullptr,
                                        LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  HMODULE from = module ? module : own;
  if (!from) return false;
  bool found = false;
  if (HICON loaded = LoadIconW(from, name)) {
    if (icon) *icon = loaded;
    else DestroyIcon(loaded);
    found = true;
  } else if (HBITMAP loadedBitmap = LoadBitmapW(from, name)) {
    if (bitmap) *bitmap = loadedBitmap;
    else DeleteObject(loadedBitmap);
    found = true;
  }
  if (own) FreeLibrary(own);
  return found;
}

namespace vx::host {

void ResetStatusBar() {
  TrayState& state = State();
  state.balloons.clear();
  state.present = true;
  std::vector<VxStatusBarItem*> items;
  for (int i = 0; i < state.bar.count(); ++i) items.push_back(state.bar.item(i));
  state.bar.reset();
  for (VxStatusBarItem* item : items) item->Destroy();
}

void SetStatusBarPresent(bool present) { State().present = present; }

bool ClickStatusBarItem(const std::wstring& label, bool rightButton) {
  VxApplicationStatusBar* bar = vxedGetApplicationStatusBar();
  if (!bar) return false;
  for (int i = 0; i < bar->count(); ++i) {
    VxStatusBarItem* item = bar->item(i);
    if (std::wstring(item->GetIconLabel().c_str()) != label) continue;
    const POINT at{i * kItemWidth + kItemWidth / 2, kBarHeight / 2};
    if (rightButton) item->OnRButtonDown(MK_RBUTTON, at);
    else item->OnLButtonDown(MK_LBUTTON, at);
    return true;
  }
  return false;
}

bool ClickBalloonLink() {
  OpenBalloon clicked;
  if (!TakeBalloon(nullptr, clicked)) return false;
  Tell(clicked, kBalloonClicked);
  return true;
}

std::vector<ShownBalloon> ShownBalloons() {
  std::vector<ShownBalloon> shown;
  for (const OpenBalloon& b : State().balloons)
    shown.push_back({b.control.title.c_str(), b.control.text.c_str(), b.control.linkText.c_str()});
  return shown;
}

}  // namespace vx::host

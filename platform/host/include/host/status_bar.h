#pragma once
// The host's application status bar with its tray: items with an icon, a
// label and a tooltip, which the person clicks; tray items show balloons.
// A balloon goes to the user (vx::user::User::answerBalloon), who may click
// its link at once; one left unclicked stays shown until the item closes it
// or the person clicks its link later (vx::host::ClickBalloonLink).
#include <string>
#include <vector>

#include "sdk/OdString.h"
#include "win32/geometry.h"
#include "win32/handles.h"
#include "win32/types.h"

class VxStatusBarItem {
 public:
  VxStatusBarItem() = default;
  virtual ~VxStatusBarItem();
  VxStatusBarItem(const VxStatusBarItem&) = delete;
  VxStatusBarItem& operator=(const VxStatusBarItem&) = delete;

  // The icon is the caller's; the item only shows it.
  virtual void SetIcon(HICON icon) { m_icon = icon; }
  virtual HICON GetIcon() const { return m_icon; }
  virtual void SetIconLabel(const wchar_t* label) { m_label = label ? label : L""; }
  virtual OdString GetIconLabel() const { return m_label; }
  virtual void SetToolTipText(const wchar_t* text) { m_toolTip = text ? text : L""; }
  virtual OdString GetToolTipText() const { return m_toolTip; }
  virtual void Enable(bool enabled) { m_enabled = enabled; }
  virtual bool IsEnabled() const { return m_enabled; }
  virtual void SetVisible(bool visible) { m_visible = visible; }
  virtual bool IsVisible() const { return m_visible; }
  // Clicks on the item, at a point of the status bar's client area.
  virtual void OnLButtonDown(UINT flags, POINT point) { (void)flags, (void)point; }
  virtual void OnRButtonDown(UINT flags, POINT point) { (void)flags, (void)point; }
  virtual void OnLButtonDblClk(UINT flags, POINT point) { (void)flags, (void)point; }
  // Takes the item off the status bar and deletes it.
  virtual void Destroy();

 private:
  HICON m_icon = nullptr;
  OdString m_label;
  OdString m_toolTip;
  bool m_enabled = true;
  bool m_visible = true;
};

// Balloon callback codes: the person clicked the balloon, or it went away.
constexpr int kBalloonClosed = 3;
constexpr int kBalloonTimedOut = 4;
constexpr int kBalloonClicked = 5;

// What a balloon shows and whom it tells of the person's click.
struct VxTrayItemBubbleWindowControl {
  int kind = 0;  // kept for the host; 1 for an information balloon
  OdString title;
  OdString text;
  OdString linkText;
  void (*callback)(void* data, int code) = nullptr;
  void* data = nullptr;
};

class VxTrayItem : public VxStatusBarItem {
 public:
  ~VxTrayItem() override;
  // Shows the balloon over the item; false when the item is not on the
  // status bar.
  virtual bool ShowBubbleWindow(const VxTrayItemBubbleWindowControl& control);
  // Closes the item's balloons (their callbacks are told kBalloonClosed).
  virtual void CloseAllBubbleWindows();
};

class VxApplicationStatusBar {
 public:
  int count() const { return static_cast<int>(m_items.size()); }
  VxStatusBarItem* item(int index) const;
  // Puts the item at `index` (clamped to the end); `tray` puts it in the
  // tray part. The bar does not own the item. False for a null item or one
  // that is there already.
  bool insert(VxStatusBarItem* item, int index, bool tray);
  bool remove(VxStatusBarItem* item);
  bool contains(const VxStatusBarItem* item) const;
  // A point of the bar's client area in screen coordinates.
  void ClientToScreen(POINT& point) const;
  // The bar's window: owner of the menus shown over it.
  HWND window() const { return m_window; }

  // The host's controls (vx::host::ResetStatusBar).
  void reset();

 private:
  std::vector<VxStatusBarItem*> m_items;
  HWND m_window = nullptr;
};

// The status bar, or null when the host shows none (tests take it away).
VxApplicationStatusBar* vxedGetApplicationStatusBar();

// One of the host's images by name (a module's or, with a null module, the
// host's own "mivores.dll"): an icon when the resource is one, else a bitmap.
// False when neither is found.
bool mivoLoadImage(HMODULE module, const wchar_t* name, bool shared, HICON* icon, HBITMAP* bitmap);

namespace vx::host {

// An open balloon, as shown.
struct ShownBalloon {
  std::wstring title;
  std::wstring text;
  std::wstring link;
};

// The host takes its status bar down: every balloon closed without telling
// anyone, every item taken off and destroyed (Destroy); the bar is there
// again, empty. Before the modules whose items they are are unloaded.
void ResetStatusBar();
// Takes the status bar away (false) or brings it back.
void SetStatusBarPresent(bool present);
// The person clicks the item labelled `label` (the first such item) with the
// left or right button, at the item's place; false when there is none.
bool ClickStatusBarItem(const std::wstring& label, bool rightButton = false);
// The person clicks the link of the newest balloon still shown; false when
// none is shown.
bool ClickBalloonLink();
// Balloons still shown, oldest first.
std::vector<ShownBalloon> ShownBalloons();

}  // namespace vx::host

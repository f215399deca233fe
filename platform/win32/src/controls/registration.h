#pragma once
// Each control family registers its classes; registration.cpp installs
// them all as system classes when the library loads.
namespace vx::win32::controls {

void RegisterButton();
void RegisterStatic();
void RegisterEdit();
void RegisterListBox();
void RegisterComboBox();
void RegisterScrollBar();
void RegisterHeader();
void RegisterListView();
void RegisterTreeView();
void RegisterTab();
void RegisterUpDown();
void RegisterTrackbar();
void RegisterProgress();
void RegisterTooltip();

// The process-wide state ResetControls clears.
void DestroyAllMenus();
void ResetTooltips();

}  // namespace vx::win32::controls

namespace vx::win32 {
void DestroyAllImageLists();
}  // namespace vx::win32

#pragma once
// The host's layout manager (OdDbLayoutManager), which the host sets on the
// SDK's host application services when it starts. Tests read what it was
// asked to do.
#include <string>
#include <vector>

namespace vx::host {

// One line per call: "setCurrentLayout(Layout1)", "updateLayoutTabs()".
const std::vector<std::wstring>& LayoutManagerCalls();
void ClearLayoutManagerCalls();
// Takes the manager off the services (null layoutManager()) or puts it back.
void SetLayoutManagerPresent(bool present);

}  // namespace vx::host

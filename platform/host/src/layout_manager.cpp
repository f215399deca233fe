#include "host/layout_manager.h"

#include "host/documents.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbLayoutManager.h"

namespace {

std::vector<std::wstring>& Calls() {
  static std::vector<std::wstring> calls;
  return calls;
}

class LayoutManager : public OdDbLayoutManager {
 public:
  OdResult setCurrentLayout(const OdString& layoutName, OdDbDatabase* db) override {
    Calls().push_back(L"setCurrentLayout(" + std::wstring(layoutName.c_str()) + L")");
    if (!db) db = curDatabase();
    if (!db) return eNullObjectPointer;
    try {
      db->setCurrentLayout(layoutName);
    } catch (const OdError& error) {
      return error.code();
    }
    return eOk;
  }

  void updateLayoutTabs() override { Calls().push_back(L"updateLayoutTabs()"); }
};

OdRxObjectPtr& Manager() {
  static OdRxObjectPtr manager(new LayoutManager, kOdRxObjAttach);
  return manager;
}

}  // namespace

namespace vx::host {

const std::vector<std::wstring>& LayoutManagerCalls() { return Calls(); }
void ClearLayoutManagerCalls() { Calls().clear(); }

void SetLayoutManagerPresent(bool present) {
  oddbHostApplicationServices()->setLayoutManager(present ? Manager().get() : nullptr);
}

}  // namespace vx::host

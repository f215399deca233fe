#pragma once
// OdDbLayoutManager: the host's object that switches the layout tab shown,
// reached through the SDK's host application services (layoutManager()).
#include "sdk/OdResult.h"
#include "sdk/RxObject.h"

class OdDbDatabase;

class OdDbLayoutManager : public OdRxObject {
  ODRX_DECLARE_MEMBERS(OdDbLayoutManager)

 public:
  // Makes the layout of that name current in `db` (the host's current
  // drawing when null); eKeyNotFound for an unknown name.
  virtual OdResult setCurrentLayout(const OdString& layoutName, OdDbDatabase* db) = 0;
  // Brings the host's layout tabs up to date after a switch.
  virtual void updateLayoutTabs() = 0;
};

using OdDbLayoutManagerPtr = OdSmartPtr<OdDbLayoutManager>;

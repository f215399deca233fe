#include "host/spaces.h"

#include "host/documents.h"
#include "host/sysvars.h"
#include "sdk/DbDatabase.h"

namespace {

struct SpaceState {
  bool failPspace = false;
  bool failMspace = false;
  int leftViewport = 0;  // CVPORT when paper space was made active; 0 none
};

SpaceState& State() {
  static SpaceState state;
  return state;
}

bool OnLayoutTab() {
  OdDbDatabase* db = curDatabase();
  return db && !db->tilemode();
}

}  // namespace

int vxedPspace() {
  if (State().failPspace || !OnLayoutTab()) return VXRT_ERROR;
  int viewport = 1;
  if (vx::host::GetVarInt(L"CVPORT", viewport) == VXRT_NORM && viewport >= 2) State().leftViewport = viewport;
  return vx::host::SetVarInt(L"CVPORT", 1) == VXRT_NORM ? 0 : VXRT_ERROR;
}

int vxedMspace() {
  if (State().failMspace || !OnLayoutTab()) return VXRT_ERROR;
  const int viewport = State().leftViewport >= 2 ? State().leftViewport : 2;
  return vx::host::SetVarInt(L"CVPORT", viewport) == VXRT_NORM ? 0 : VXRT_ERROR;
}

OdDbObjectId vxedActiveViewportId() {
  OdDbDatabase* db = curDatabase();
  return db ? db->activeViewportId() : OdDbObjectId();
}

namespace vx::host {

void FailSpaceSwitch(bool pspace, bool mspace) {
  State().failPspace = pspace;
  State().failMspace = mspace;
}

void ResetSpaces() { State() = SpaceState(); }

}  // namespace vx::host

#include "host/help.h"

#include "host/result_codes.h"
#include "host/vxut.h"

namespace {

std::vector<vx::host::HelpRequest>& Requests() {
  static std::vector<vx::host::HelpRequest> requests;
  return requests;
}

}  // namespace

int vxedHelp(const wchar_t* helpFile, const wchar_t* topic, int command) {
  if (!topic || !*topic) return VXRT_ERROR;
  Requests().push_back({helpFile ? helpFile : L"", topic, command});
  vxutPrintf(L"\nHelp: %s\n", topic);
  return VXRT_NORM;
}

namespace vx::host {

const std::vector<HelpRequest>& HelpRequests() { return Requests(); }
void ClearHelpRequests() { Requests().clear(); }

}  // namespace vx::host

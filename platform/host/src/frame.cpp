#include "host/frame.h"

namespace {
int& RegenRequests() {
  static int requests = 0;
  return requests;
}
}  // namespace

void vxedPostRegenAll() { ++RegenRequests(); }

namespace vx::host {
int RegenAllRequests() { return RegenRequests(); }
}  // namespace vx::host

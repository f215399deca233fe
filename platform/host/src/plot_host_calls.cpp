/*
 * Holds one call log and one table of forced failures for the whole process. The plot host and the
 * plot service look up their failures here by operation name. Clearing the log leaves the failures
 * set; ResetPlotHostCalls drops both.
 */
#include "plot_host_calls.h"

#include <map>
#include <vector>

#include "host/startup.h"

namespace {

// Built on first use, so it is ready however early a call comes.
std::vector<std::wstring>& Calls() {
  static std::vector<std::wstring> calls;
  return calls;
}

std::map<std::wstring, OdResult>& Failures() {
  static std::map<std::wstring, OdResult> failures;
  return failures;
}

}  // namespace

namespace vx::host {

const std::vector<std::wstring>& PlotHostCalls() { return Calls(); }
void ClearPlotHostCalls() { Calls().clear(); }

void FailPlotHostCall(const std::wstring& operation, OdResult failure) {
  // eOk removes the entry, so the table holds real failures only.
  if (failure == eOk) Failures().erase(operation);
  else Failures()[operation] = failure;
}

namespace detail {

void LogPlotHostCall(const std::wstring& call) { Calls().push_back(call); }

OdResult PlotHostFailure(const std::wstring& operation) {
  auto found = Failures().find(operation);
  return found == Failures().end() ? eOk : found->second;
}

void ResetPlotHostCalls() {
  Calls().clear();
  Failures().clear();
}

}  // namespace detail
}  // namespace vx::host

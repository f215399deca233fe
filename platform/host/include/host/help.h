#pragma once
// The host's help: a topic of a help file (null: the host's own) opened for
// the person. There is no help viewer here: each request is kept and printed
// on the command line.
#include <string>
#include <vector>

// 5100 when the request was taken; -5001 without a topic.
int vxedHelp(const wchar_t* helpFile, const wchar_t* topic, int command);

namespace vx::host {

struct HelpRequest {
  std::wstring file;  // empty: the host's own
  std::wstring topic;
  int command = 0;
};

const std::vector<HelpRequest>& HelpRequests();
void ClearHelpRequests();

}  // namespace vx::host

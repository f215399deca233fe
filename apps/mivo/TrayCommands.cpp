/*
 * Turns the tray commands into clicks on the host's status bar. The two item commands settle on a
 * label first and then click by that label, while the balloon needs no choice. A click that finds
 * no target is both printed and noted as a failure through the context.
 */
#include "TrayCommands.h"

#include <string>

#include "HostCommands.h"
#include "base/Quoted.h"
#include "host/command_line.h"
#include "host/result_codes.h"
#include "host/status_bar.h"
#include "host/vxut.h"

namespace {

constexpr size_t kLabelChars = 256;

// The session lists noted failures at its end and, for a script or piped input, lets them set the
// exit status; printing alone would not.
void Fail(HostContext& context, const std::wstring& message) {
  vxutPrintf(L"\n%s\n", message.c_str());
  context.fail(message);
}

// The label of the item to click: the only one, or the one the person names.
bool ChooseItem(HostContext& context, std::wstring& label) {
  VxApplicationStatusBar* bar = vxedGetApplicationStatusBar();
  if (!bar || bar->count() == 0) {
    Fail(context, L"The status bar tray is empty.");
    return false;
  }
  label = bar->item(0)->GetIconLabel().c_str();
  if (bar->count() == 1) return true;
  std::wstring prompt = L"\nTray item [";
  // Items A and B give "Tray item [A/B] <A>: ", and an empty answer keeps A, the first label.
  for (int i = 0; i < bar->count(); ++i) prompt += (i ? L"/" : L"") + std::wstring(bar->item(i)->GetIconLabel().c_str());
  prompt += L"] <" + label + L">: ";
  wchar_t answer[kLabelChars] = {};
  const int result = vxedGetString(0, prompt.c_str(), answer);
  // A prompt that ends any other way drops the click without noting a failure.
  if (result != VXRT_NORM) return false;
  if (*answer) label = answer;
  return true;
}

void Click(HostContext& context, bool rightButton) {
  std::wstring label;
  if (!ChooseItem(context, label)) return;
  // A typed label is not checked against the tray before this, so a mistyped one is reported here.
  if (!vx::host::ClickStatusBarItem(label, rightButton))
    Fail(context, L"The tray has no item " + vx::QuotedText(label, kLabelChars) + L".");
}

}  // namespace

void TrayClick(HostContext& context) { Click(context, false); }

void TrayMenu(HostContext& context) { Click(context, true); }

void BalloonClick(HostContext& context) {
  if (!vx::host::ClickBalloonLink()) Fail(context, L"No balloon is shown.");
}

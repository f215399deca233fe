#pragma once
// A dialog as text, for a person at a terminal and for test failures: the
// caption line, then one line per control a person can see the place of
// (statics without an id are shown as the label of the control after them;
// lines, frames and pictures not at all):
//
//   Dialog "Plot - Model" (template 100, class CPlotDlg)
//     618 combo "Name:" = "None" {*None | DWG To PDF.pc3}
//     623 edit "Copies:" = "1"
//     645 check "Plot to file" = [x]
//     650 radio "Portrait" = (o)
//     700 listview "Layouts:" {[x] *Model | [ ] Layout1}
//     609 button "Preview..." (disabled)
//       1 button "OK"
//
// Values: edits, combos, statics and positions in quotes; check boxes [x],
// [ ], [-]; radio buttons (o), ( ); items in braces with the selected ones
// marked '*' and list-view check boxes as [x] / [ ]; an owner-drawn combo's
// item that its owner draws as a line alone (a separator) shows as
// "────────". "(read-only)",
// "(disabled)" and "(hidden)" follow.
#include <string>

#include "user/control_state.h"
#include "user/questions.h"

namespace vx::user {

std::wstring DescribeControl(const ControlState& state);
// Whether the control gets a line of its own.
bool ShownAsLine(const ControlState& state);
// The caption line and the control lines, each ending with "\n".
std::wstring DescribeDialog(const DialogQuestion& question);

}  // namespace vx::user

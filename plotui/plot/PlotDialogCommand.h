#pragma once
// The UI service's commands 0 and 11: the Plot dialog on the current layout.
// Command 0 opens it in the mode the host set (settings only for mode 1) and,
// on OK, keeps the plot record (with the copies, plot to file and the file
// name) for the host to collect; command 11 only applies the settings.
class VxPlotUIServiceImp;

// The dialog's DoModal value (IDOK, IDCANCEL or -1); -1 without a drawing.
int RunPlotDialogCommand(VxPlotUIServiceImp& service, bool settingsOnly);

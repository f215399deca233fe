#pragma once
// Exports the current layout to a file through a built-in driver chosen by
// keyword: the layout's settings on a letter-size sheet without margins,
// scaled so that the display fits, handed to the host to plot to the file the
// user names. Esc at any prompt, "No" or "Advance" at the confirmation, a
// missing drawing or host service end the command without plotting; an area
// with nothing to fit is refused with a message.
void RunExportCommand();

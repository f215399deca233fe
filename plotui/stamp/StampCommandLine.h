#pragma once
// The plot stamp settings at the command prompt: the settings file is loaded,
// the options are asked until the user leaves, and the settings are written
// back, whatever ended the loop, and made the host's current settings file.
// On and OFF change the Plot dialog's remembered stamp choice instead.
class VxPlotStampMark;

// The command's result: the loop's (5000 after Enter, -5002 after Esc or a
// word that is no option, an option's failure), -5002 when nothing loads.
int RunSubPlotStampCmd();
int PromptPlotStampOptions(VxPlotStampMark& mark);
// The file "PSSFilename" names, else the default one; an unreadable named
// file gives way to the default one, read when it is there. False only
// without an application data folder.
bool LoadPlotStampForCommand(VxPlotStampMark& mark);

#pragma once
// Releases a plotter configuration the module owns: its device-mode block
// first (the configuration's destructor leaves it), then the object.
class PC3File;

// Does nothing for null; `config` is null afterwards.
void ReleasePlotConfig(PC3File*& config);

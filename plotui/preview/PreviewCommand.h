#pragma once
// The preview command: the current layout previewed with Plot allowed, and
// plotted when the user chooses Plot in the preview.

// The preview's exit code (58116 or 937 for Plot, 58112 closed), or 0 when
// nothing was previewed: no drawing, no plotter for the layout, a plotter
// configuration the engine does not list, or no preview service.
int PreviewCurrentLayout();
void RunPreviewCommand();

#pragma once
// Recomputes what follows from an edit of a plot-layout record: the fit scale
// (numerator, denominator and plostdScale) and the centred origin. The mask
// names what was changed (plotmask bits, pagesetup/PlotChangeMask.h); the
// answer names what was recomputed, whose controls are to be shown again:
// kScale when a fit scale was set, kOrigin when the origin was centred,
// kPaperRecalc added after a paper change.
//
// A standard scale (plotUseStandard) is first copied into numerator 1 and
// denominator 1 / plostdScale, even when nothing else follows. A standard
// scale of 0 changes nothing. The fit scale is the smallest that puts the
// whole plot window (rotated) inside the printable area.
#include "frame/PlotLayout.h"
#include "win32/types.h"

UINT RecalcPlotLayout(PlotLayout& record, UINT changeMask);

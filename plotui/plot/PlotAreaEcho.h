#pragma once
// The command-line echo of what a plot covers on the paper.
#include "frame/PlotLayout.h"

// When the record's plot window can be found: the plotted area's width and
// height on the paper (limited to the printable area, in the paper units)
// and the viewport plotted (CVPORT). A plain record's window is looked up in
// the current drawing; an extended one's in its own layout.
void EchoPlotArea(const PlotLayout& record);
void EchoPlotArea(const PlotLayoutEx& record);

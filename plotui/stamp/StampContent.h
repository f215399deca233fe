#pragma once
// What a sheet's stamp says: the items the settings turn on, in their fixed
// order, and how a two-line stamp splits them.
#include "mfc/cstring.h"

struct PlotLayoutEx;
class VxPlotStampMark;

// The stamp text of the sheet plotted with `plot`, items joined by ", ".
CString BuildStampText(const VxPlotStampMark& mark, const PlotLayoutEx& plot);
// "n:d" of the plot record's scale in the paper's own units; empty when the
// scale has a zero or unusable part.
CString FormatStampScale(const PlotLayoutEx& plot, int paperUnits);

struct StampLines {
  CString first;   // drawn nearest the corner's edge
  CString second;  // empty for one line
};
// One line: the whole text. Two: the text up to and including its third
// comma is the second line, the rest the first; both lose leading blanks and
// an empty first line takes the second's place.
StampLines SplitStampLines(const CString& text, bool singleLine);

#pragma once
// A record's paper as the plot engine's size comparison takes it, the rules
// the paper searches share, and the scale kept across a change of units.
#include "frame/PlotLayout.h"
#include "host/plot_paper_service.h"
#include "mfc/cstring.h"
#include "vplt/Papersize.h"

// The record's paper, lengths truncated to whole record lengths. Margins:
// x minimum left, x maximum right, y minimum bottom, y maximum top.
PaperSizeInfo RecordPaperTarget(const PlotLayout& record);
// The entry turned by a quarter: sizes exchanged, left := top, right :=
// bottom, bottom := right, top := left.
PaperSizeInfo TurnedPaper(const PaperSizeInfo& paper);
// An entry of the record's paper in media units, as a device would list it:
// the device's user-defined paper under `name`.
Papersize RecordPaper(const PlotLayout& record, const CString& name, VxPlotPaperService& service);
// Takes the entry's paper into the record: its canonical name, its units
// (unless kept or unknown) and its size and margins in record lengths, `f`
// media units each.
void TakePaperIntoRecord(PlotLayout& record, const Papersize& entry, double f, bool keepUnits);
// Whether `candidate` has margins closer to the target's than `best`, both
// in media units of `factor` per record length.
bool HasCloserMargins(const PaperSizeInfo& target, const PaperSizeInfo& candidate, const PaperSizeInfo& best,
                      double factor);

// A custom scale of n paper units per d drawing units, kept when the paper
// units become `units` (numerator 1 afterwards): 1 in = 254 gives 1 mm = 10.
// False, the record unchanged, for a scale that is not positive.
bool ConvertCustomScale(PlotLayout& record, int units);

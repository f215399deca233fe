#pragma once
// "VxPlotPaperService": paper units and names for the plot code.
#include "sdk/OdArray.h"
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

class PC3File;
struct Papersize;

class VxPlotPaperService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"VxPlotPaperService";

  // Media units (the plot engine's paper entries) per record length for a
  // record in these units (0 inches, 1 millimetres, 2 pixels); 0 for others.
  virtual double getPaperUnitFactor(int units) = 0;
  // Media units per record length for a paper entry in these units.
  virtual double getMediaUnitFactor(int units) = 0;
  // "210.00 x 297.00 毫米": width and height in millimetres shown in the
  // units (inches divide by 25.4) with the units' name; empty for unknown
  // units or negative sizes. False when the text is empty.
  virtual bool formatPaperSize(OdString& out, double width, double height, int units) = 0;
  // The engine's stock paper with that canonical or local name (without
  // regard to case); false, and `paper` untouched, when there is none.
  virtual bool findPaperByName(const OdString& name, Papersize& paper) = 0;

  // Paper lists. The entries belong to the service: a list from selectPaper
  // stays valid until the next selectPaper for the same configuration object,
  // one from selectDefaultPaper until the next selectDefaultPaper; both until
  // the host's plot services are made again (vx::host::StartHost/ResetHost).
  //
  // Replaces papers with the configuration's papers in get_AllPapers order
  // (the driver's, then the custom ones). With refresh, a configuration with
  // a .pmp companion reads it again first (a companion that cannot be read
  // leaves the custom papers as they were). False, papers untouched, when the
  // configuration is not loaded.
  virtual bool selectPaper(PC3File& config, const OdString& configPath, OdArray<Papersize*>& papers,
                           bool refresh) = 0;
  // Replaces papers with the engine's stock length papers for "no plotter"
  // (vxplStandardLengthPapers without margins, 25 entries): ISO A0..A4 with A3
  // and A4 also turned, ISO B0..B5, ANSI A..E with A and B also turned, ARCH
  // A..E. Entry 21 is ARCH B (12 x 18 inches).
  virtual bool selectDefaultPaper(OdArray<Papersize*>& papers) = 0;
  // Makes paper the configuration's current one: a paper the configuration
  // lists (by canonical name) is selected; any other becomes its custom entry
  // (device paper 256, set_paper_size) under its own names. False for a null
  // paper or a configuration that is not loaded.
  virtual bool setCurrentPaper(PC3File& config, const Papersize* paper) = 0;
};

#pragma once
// Shared set-up of the plot engine tests: a fresh engine state, a small
// drawing built in memory, records that plot it, and the outside tools that
// read what the engine wrote.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "frame/PlotLayout.h"
#include "sdk/DbDatabase.h"
#include "sdk/OdResult.h"

namespace vx::test {

// Starts and ends every test with a fresh engine: no configuration folders,
// no current drawing, no driver binding, engines created normally.
class VpltTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  TempDir temp;
};

// The test drawing. Model space (drawing units):
//   a line (0,0)-(100,50) of lineweight 2.00 mm; a circle at (50,25) radius 10; an arc at (80,10)
//   radius 5 from 0 to 90 degrees; a closed polyline (20,30) (40,30) (40,45)
//   with a bulge of 1 on its first segment; the text "中文 Plot" at (10,10),
//   height 5, on a layer "Notes" of colour 1.
// LIMMIN (0,0), LIMMAX (420,297); VIEWCTR (50,25), VIEWSIZE 60; a named view
// "Front" centred at (50,25), 40 wide and 20 high.
// Layout1 (paper space, millimetres, limits (-5,-5)-(415,292)): a text
// "Sheet" at (20,20) height 4 and
// a viewport centred at (150,100), 200 x 120, showing model space around
// (50,25) at 2 paper millimetres per drawing unit (view height 60).
OdDbDatabasePtr makeDrawing();
// A drawing with nothing in model space.
OdDbDatabasePtr makeEmptyDrawing();

// A record for model space of db: device, ISO A4 landscape (297 x 210 mm,
// margins 5 mm), window (0,0)-(100,50), fit, centred.
PlotLayoutEx modelRecord(OdDbDatabase* db, const OdString& device);
// A record for Layout1 of db: ISO A3 landscape (420 x 297, margins 5 mm),
// layout area, 1:1, origin 0.
PlotLayoutEx layoutRecord(OdDbDatabase* db, const OdString& device);

// Plots one record into file through a plot engine, as one document of
// one sheet; the engine's error text when it fails, and the notes it made.
OdResult plotRecord(const PlotLayoutEx& record, const OdString& file, OdString* error = nullptr,
                    std::vector<OdString>* notes = nullptr);

// Runs a shell command; its standard output, and its exit status in status.
std::string runCommand(const std::string& command, int* status = nullptr);

// The file names in a folder (no temporary leftovers should be among them).
std::vector<std::string> filesIn(const std::filesystem::path& folder);

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);

// A page size in PDF points from pdfinfo for page n: width, height.
bool pdfPageSize(const std::filesystem::path& file, int page, double& width, double& height);
int pdfPageCount(const std::filesystem::path& file);

// The box of the pixels of a PNG that are not white; any() is false when all are.
struct Ink {
  int width = 0, height = 0;
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool any() const { return x1 >= x0; }
};
Ink pngInk(const std::filesystem::path& png);

}  // namespace vx::test

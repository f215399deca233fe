// The engine tests' drawing, records and tool runners.
#include "VpltFixture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

#include "PngFile.h"
#include "vplt/PlotStampService.h"
#include "sdk/DbArc.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbCircle.h"
#include "sdk/DbHostAppServices.h"
#include "sdk/DbLayerTableRecord.h"
#include "sdk/DbLayout.h"
#include "sdk/DbLine.h"
#include "sdk/DbPolyline.h"
#include "sdk/DbSymbolTable.h"
#include "sdk/DbText.h"
#include "sdk/DbViewTableRecord.h"
#include "sdk/DbViewport.h"
#include "sdk/ResBuf.h"
#include "vplt/DriverManager.h"
#include "vplt/PlotConfigManager.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotInfo.h"
#include "vplt/PlotEngine.h"
#include "vplt/PlotUtility.h"


namespace vx::test {

namespace {

void resetEngine() {
  vxplPlotConfigManagerPtr()->reset();
  CVxDriverManager::getInstancePtr()->unbind();
  VxPlPlotFactory::setCreationFailure(eOk);
  VxPlPlotEngine::setPreviewHandler(nullptr);
  PlotUtility::setCurrentDatabase(nullptr);
  vx::vplt::SetStampServiceLookup(nullptr);
}

// Opens the block for writing, because makeDrawing appends entities to what it gets back. The
// callers use the result without a null test, so the id must be that of a block table record.
OdDbBlockTableRecordPtr openBlock(const OdDbObjectId& id) {
  return OdDbBlockTableRecord::cast(id.safeOpenObject(OdDb::kForWrite).get());
}

template <class T>
void append(OdDbBlockTableRecord* block, const OdSmartPtr<T>& entity) {
  block->appendOdDbEntity(entity.get());
}

// Type 10 marks a buffer that carries a point. A single real such as VIEWSIZE needs type 40 and so
// does not go through here.
void setPoint(OdDbDatabase* db, const wchar_t* name, double x, double y) {
  db->setSysVar(name, OdResBuf::newRb(10, OdGePoint3d(x, y, 0)).get());
}

OdDbObjectId paperLayoutId(OdDbDatabase* db) { return db->findLayoutNamed(L"Layout1"); }

// A millimetre paper with 5 mm margins.
void setPaper(PlotLayoutEx& r, const wchar_t* name, double width, double height) {
  r.plotpaperDesc = name;
  r.plotpaperWidth = width;
  r.plotpaperHeight = height;
  // All four margins are equal, so an A4 sheet of 297 x 210 keeps a printable area of 287 x 200
  // mm, from (5,5) to (292,205).
  r.plotPaperMarginsxmin = r.plotPaperMarginsymin = r.plotPaperMarginsxmax = r.plotPaperMarginsymax = 5;
  r.plotPaperUnits = 1;
}

}  // namespace

void VpltTest::SetUp() { resetEngine(); }
void VpltTest::TearDown() { resetEngine(); }

OdDbDatabasePtr makeEmptyDrawing() { return oddbHostApplicationServices()->createDatabase(true, OdDb::kMetric); }

// Every coordinate here is a value that tests may measure in the plotted output, so a change must
// be matched in their expected numbers and in the description at the declaration.
OdDbDatabasePtr makeDrawing() {
  OdDbDatabasePtr db = makeEmptyDrawing();
  {
    // The layer has to exist before the text further down names it in setLayer. The inner scope
    // lets go of the table and the record as soon as the layer is added.
    OdDbSymbolTablePtr layers = OdDbSymbolTable::cast(db->getLayerTableId().safeOpenObject(OdDb::kForWrite).get());
    auto notes = OdDbLayerTableRecord::createObject();
    notes->setName(L"Notes");
    OdCmColor red;
    red.setColorIndex(1);
    notes->setColor(red);
    layers->add(notes.get());
  }
  OdDbBlockTableRecordPtr model = openBlock(db->getModelSpaceId());
  auto line = OdDbLine::createObject();
  line->setStartPoint(OdGePoint3d(0, 0, 0));
  line->setEndPoint(OdGePoint3d(100, 50, 0));
  line->setLineWeight(OdDb::kLnWt200);
  append(model.get(), line);
  auto circle = OdDbCircle::createObject();
  circle->setCenter(OdGePoint3d(50, 25, 0));
  circle->setRadius(10);
  append(model.get(), circle);
  auto arc = OdDbArc::createObject();
  arc->setCenter(OdGePoint3d(80, 10, 0));
  arc->setRadius(5);
  arc->setStartAngle(0);
  // Angles are in radians: a quarter turn from 0 takes the arc from (85,10) to (80,15).
  arc->setEndAngle(1.5707963267948966);
  append(model.get(), arc);
  auto pline = OdDbPolyline::createObject();
  // A bulge is the tangent of a quarter of the arc's angle, so 1 gives a half circle. Running
  // counter-clockwise from (20,30) to (40,30), it has radius 10 and its lowest point is (30,20).
  pline->addVertexAt(0, OdGePoint2d(20, 30), 1.0);
  pline->addVertexAt(1, OdGePoint2d(40, 30));
  pline->addVertexAt(2, OdGePoint2d(40, 45));
  pline->setClosed(true);
  append(model.get(), pline);
  auto text = OdDbText::createObject();
  text->setPosition(OdGePoint3d(10, 10, 0));
  text->setHeight(5);
  // Chinese and Latin letters in one string make a single text need glyphs of both scripts.
  text->setTextString(L"中文 Plot");
  text->setLayer(L"Notes");
  append(model.get(), text);

  setPoint(db.get(), L"LIMMIN", 0, 0);
  setPoint(db.get(), L"LIMMAX", 420, 297);
  setPoint(db.get(), L"VIEWCTR", 50, 25);
  db->setSysVar(L"VIEWSIZE", OdResBuf::newRb(40, 60.0).get());
  {
    OdDbSymbolTablePtr views = OdDbSymbolTable::cast(db->getViewTableId().safeOpenObject(OdDb::kForWrite).get());
    auto view = OdDbViewTableRecord::createObject();
    view->setName(L"Front");
    view->setCenterPoint(OdGePoint2d(50, 25));
    view->setWidth(40);
    view->setHeight(20);
    views->add(view.get());
  }

  OdSmartPtr<OdDbLayout> layout = OdDbLayout::cast(paperLayoutId(db.get()).safeOpenObject(OdDb::kForWrite).get());
  // The limits start at minus the 5 mm margin, which puts the layout's origin at the corner of the
  // printable area. They span 420 x 297, the paper that layoutRecord sets.
  layout->setLimits(OdGePoint2d(-5, -5), OdGePoint2d(415, 292));
  OdDbBlockTableRecordPtr paper = openBlock(layout->getBlockTableRecordId());
  auto sheetText = OdDbText::createObject();
  sheetText->setPosition(OdGePoint3d(20, 20, 0));
  sheetText->setHeight(4);
  sheetText->setTextString(L"Sheet");
  append(paper.get(), sheetText);
  auto vp = OdDbViewport::createObject();
  vp->setCenterPoint(OdGePoint3d(150, 100, 0));
  vp->setWidth(200);
  vp->setHeight(120);
  vp->setViewCenter(OdGePoint2d(50, 25));
  // At 120 / 60 = 2 mm per unit the 200 mm wide viewport shows 100 units, x from 0 to 100 and y
  // from -5 to 55, so the whole line just fits.
  vp->setViewHeight(60);
  append(paper.get(), vp);
  return db;
}

PlotLayoutEx modelRecord(OdDbDatabase* db, const OdString& device) {
  PlotLayoutEx r;
  // Model space is opened only to read its layout id, which ties the record to this one drawing.
  OdDbBlockTableRecordPtr model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject().get());
  r.layoutId = model->getLayoutId();
  r.layoutName = L"Model";
  r.plotmodelType = true;
  r.plotCfgName = device;
  setPaper(r, L"ISO_A4_(297.00_x_210.00_MM)", 297, 210);
  r.plotArea = 4;
  // Fitting this window into 287 x 200 mm is decided by the width: 287 / 100 = 2.87 mm per unit,
  // against 200 / 50 = 4 for the height.
  r.plotWindowAreaxmin = 0, r.plotWindowAreaymin = 0, r.plotWindowAreaxmax = 100, r.plotWindowAreaymax = 50;
  r.plotUseStandard = true;
  r.plotstdScaleType = 0;
  r.plotCentered = true;
  r.plotRotation = 0;
  return r;
}

PlotLayoutEx layoutRecord(OdDbDatabase* db, const OdString& device) {
  PlotLayoutEx r;
  r.layoutId = paperLayoutId(db);
  r.layoutName = L"Layout1";
  r.plotmodelType = false;
  r.plotCfgName = device;
  setPaper(r, L"ISO_A3_(420.00_x_297.00_MM)", 420, 297);
  r.plotArea = 5;
  r.plotUseStandard = true;
  r.plotstdScaleType = 16;
  r.plostdScale = 1.0;
  r.plotCentered = false;
  return r;
}

// The command goes through the shell, so callers quote their paths and add 2>&1 themselves when
// they want error output too. If no process can be started, the result is empty and status is -1.
std::string runCommand(const std::string& command, int* status) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    if (status) *status = -1;
    return out;
  }
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // The output is read to its end first, since pclose closes the pipe and then waits; closing
  // earlier could stop a command that is still writing.
  int rc = pclose(pipe);
  if (status) *status = rc;
  return out;
}

std::vector<std::string> filesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // A directory iterator gives no fixed order, so sorting is what lets a test compare the list
  // with a literal one.
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode keeps the bytes as they are in the file. A file that cannot be opened reads as an
// empty string.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
}

bool pdfPageSize(const std::filesystem::path& file, int page, double& width, double& height) {
  std::string out = runCommand("pdfinfo -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                               file.string() + "' 2>&1");
  std::smatch m;
  // For page 1 a line such as "Page    1 size: 841.89 x 595.28 pts" gives 841.89 and 595.28. When
  // nothing matches, width and height keep the caller's values.
  std::regex size("Page +" + std::to_string(page) + " size: +([0-9.]+) x ([0-9.]+) pts");
  if (!std::regex_search(out, m, size)) return false;
  width = std::stod(m[1]);
  height = std::stod(m[2]);
  return true;
}

int pdfPageCount(const std::filesystem::path& file) {
  std::string out = runCommand("pdfinfo '" + file.string() + "' 2>&1");
  std::smatch m;
  // An error message from the tool has no such line, so a file it cannot read gives -1 rather than
  // a count.
  if (!std::regex_search(out, m, std::regex("Pages: +([0-9]+)"))) return -1;
  return std::stoi(m[1]);
}

OdResult plotRecord(const PlotLayoutEx& record, const OdString& file, OdString* error,
                    std::vector<OdString>* notes) {
  VxPlPlotInfo info;
  info.setLayout(record.layoutId);
  // The info gets the record's address, so the record must stay alive and unchanged until the plot
  // is over.
  info.setPlotLayout(&record);
  VxPlPlotEngine* engine = nullptr;
  // The ASSERT macros return without a value and cannot be used in a function that has a result,
  // hence EXPECT.
  EXPECT_EQ(VxPlPlotFactory::createPlotEngine(engine), eOk);
  EXPECT_EQ(engine->beginPlot(nullptr), eOk);
  OdResult r = engine->beginDocument(info, L"test.dxf", nullptr, 1, true, file);
  // The document is ended only if it began, so r keeps the first failure.
  if (r == eOk) r = engine->endDocument();
  // The error text and the notes are fetched before destroy, as the engine must not be used after
  // it.
  if (error) *error = engine->lastError();
  if (notes) *notes = engine->notes();
  engine->endPlot();
  engine->destroy();
  return r;
}

Ink pngInk(const std::filesystem::path& png) {
  Ink ink;
  const PngFile image = ReadPngFile(png);
  // An unreadable image gives the default box, whose any() is false, just as for an all-white one;
  // its width of 0 tells the two apart.
  if (!image.ok()) return ink;
  ink.width = image.width;
  ink.height = image.height;
  // The box starts inside out, so the first inked pixel sets all four sides. With no ink x1 stays
  // -1, below x0.
  ink.x0 = ink.width, ink.y0 = ink.height;
  for (int y = 0; y < ink.height; ++y) {
    for (int x = 0; x < ink.width; ++x) {
      // The mask drops the top eight bits, so 0x00FFFFFF counts as white just like 0xFFFFFFFF. The
      // sides are inclusive: one dark pixel at (3,7) gives x0 = x1 = 3 and y0 = y1 = 7.
      if ((image.At(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
      ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
      ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
    }
  }
  return ink;
}

}  // namespace vx::test

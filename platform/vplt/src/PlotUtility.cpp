// PlotUtility: name and configuration checks, and the current drawing a plain
// record refers to. The plot windows are in PlotWindows.cpp.
#include "vplt/PlotUtility.h"

#include <cwchar>
#include <utility>

#include "sdk/DbDatabase.h"
#include "sdk/DbLayout.h"
#include "vplt/PC3File.h"

namespace {

// Holds the hook that tells which drawing is current, plus checks on names, paper limits and
// configurations. Both setters replace the same static provider, so the last one called wins, and
// currentDatabase() asks it anew each time.
PlotUtility::DatabaseProvider& provider() {
  static PlotUtility::DatabaseProvider p;
  return p;
}

}  // namespace

void PlotUtility::setCurrentDatabaseProvider(DatabaseProvider p) { provider() = std::move(p); }

// Wraps the pointer in a provider without taking ownership: the drawing must outlive it, or be
// replaced by calling this again, with null for none.
void PlotUtility::setCurrentDatabase(OdDbDatabase* db) {
  if (db)
    provider() = [db] { return db; };
  else
    provider() = nullptr;
}

OdDbDatabase* PlotUtility::currentDatabase() { return provider() ? provider()() : nullptr; }

bool PlotUtility::updatePLMinAndMax(OdDbPlotSettings* settings) {
  if (!settings) return false;
  OdDbLayoutPtr layout = OdDbLayout::cast(settings);
  if (layout.isNull()) return true;  // a named page setup has no limits
  OdDbDatabase* db = layout->database();
  bool model = layout->modelType() || (db && layout->getBlockTableRecordId() == db->getModelSpaceId());
  if (model) return true;
  // The write check comes after the page setup and model cases, which succeed without changing
  // anything.
  if (!layout->isWriteEnabled()) return false;
  double width = 0, height = 0, left = 0, bottom = 0, right = 0, top = 0;
  layout->getPlotPaperSize(width, height);
  layout->getPlotPaperMargins(left, bottom, right, top);
  if (layout->plotRotation() == OdDbPlotSettings::k90degrees || layout->plotRotation() == OdDbPlotSettings::k270degrees)
    std::swap(width, height);
  const double k = layout->plotPaperUnits() == OdDbPlotSettings::kInches ? 1 / 25.4 : 1.0;
  // The origin is the printable corner, so the paper starts at minus the margins. Paper of 254 x
  // 203.2 mm in inches, with left and bottom margins of 12.7, gives (-0.5, -0.5) to (9.5, 7.5).
  layout->setLimits(OdGePoint2d(-left * k, -bottom * k), OdGePoint2d((width - left) * k, (height - bottom) * k));
  return true;
}

bool PlotUtility::isValidName(const OdString& name) {
  if (name.isEmpty()) return false;
  return std::wcspbrk(name.c_str(), L"<>/\\\"\u201D;:?*|,=`") == nullptr;
}

bool PlotUtility::isValidPC3File(const OdString& path, bool isPc3File, bool* isSystemPrinter) {
  // Cleared first, so the flag is false on every failure.
  if (isSystemPrinter) *isSystemPrinter = false;
  PC3File config;
  bool ok = config.initPC3(path, isPc3File) && config.driver() != nullptr;
  if (ok && isSystemPrinter) *isSystemPrinter = config.isSystemDriver();
  // Runs for failed loads too, since initPC3 may have set the devmode before it gave up.
  PC3File::freeDevmode(config.m_pDevmode);
  return ok;
}

// PlotUtility: name and configuration checks, and the current drawing a plain
// record refers to. The plot windows are in PlotWindows.cpp.
#include "vplt/PlotUtility.h"

#include <cwchar>

#include "vplt/PC3File.h"

namespace {

PlotUtility::DatabaseProvider& provider() {
  static PlotUtility::DatabaseProvider p;
  return p;
}

}  // namespace

void PlotUtility::setCurrentDatabaseProvider(DatabaseProvider p) { provider() = std::move(p); }

void PlotUtility::setCurrentDatabase(OdDbDatabase* db) {
  if (db)
    provider() = [db] { return db; };
  else
    provider() = nullptr;
}

OdDbDatabase* PlotUtility::currentDatabase() { return provider() ? provider()() : nullptr; }

bool PlotUtility::isValidName(const OdString& name) {
  if (name.isEmpty()) return false;
  return std::wcspbrk(name.c_str(), L"<>/\\\"\u201D;:?*|,=`") == nullptr;
}

bool PlotUtility::isValidPC3File(const OdString& path, bool isPc3File, bool* isSystemPrinter) {
  if (isSystemPrinter) *isSystemPrinter = false;
  PC3File config;
  bool ok = config.initPC3(path, isPc3File) && config.driver() != nullptr;
  if (ok && isSystemPrinter) *isSystemPrinter = config.isSystemDriver();
  PC3File::freeDevmode(config.m_pDevmode);
  return ok;
}

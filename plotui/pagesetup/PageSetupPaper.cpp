// Paper list and units: the papers of the selected device in list 621, the
// search for the record's paper among them, the "Last paper size" entry, the
// custom paper of an HDI device, and the units list 616 with the conversion
// of a custom scale when the paper units change.
#include <cmath>
#include <cwchar>

#include "frame/HostServices.h"
#include "frame/RecordPaper.h"
#include "host/result_codes.h"
#include "pagesetup/PageSetupDlg.h"
#include "pagesetup/RecalcPlotLayout.h"
#include "vplt/DriverManager.h"

using namespace pagesetup;

namespace {

// Added to a list index so that one int tells both the paper and its turning: entry 3 matched
// turned is 65539. FillPaperList tests for >= kTurned and subtracts it again.
constexpr int kTurned = 0x10000;       // FindRecordPaper: matched with width and height exchanged
// Distinct from -1, which means that no paper was found.
constexpr int kLastPaper = -2;         // FindRecordPaper: the record's paper is m_lastPaper
constexpr int kDefaultListPaper = 21;  // the default list's entry for a record without a paper

// "Last paper size (w x h unit)" for the record's paper; millimetreText is
// the default of the millimetre unit text, which differs between callers.
CString LastPaperName(const PlotLayout& r, const wchar_t* millimetreText) {
  // The record holds millimetres, so inches are only a matter of display: 210 x 297 is shown as
  // 8.27 x 11.69. Pixel sizes are shown as they are.
  double w = r.plotpaperWidth;
  double h = r.plotpaperHeight;
  CString unit;
  if (r.plotPaperUnits == kPaperInches) {
    unit = CVxPlotPageSetupDlg::UiText(20636, L"Inches");
    w /= 25.4;
    h /= 25.4;
  } else if (r.plotPaperUnits == kPaperPixels) {
    unit = CVxPlotPageSetupDlg::UiText(20638, L"Pixels");
  } else {
    unit = CVxPlotPageSetupDlg::UiText(20637, millimetreText);
  }
  CString name;
  name.Format(CVxPlotPageSetupDlg::UiText(20620, L"Last paper size (%.2lf x %.2lf %s)"), w, h,
              static_cast<LPCWSTR>(unit));
  return name;
}

// Margins down to -1 are accepted, but opposite margins must leave some printable paper: on a
// width of 210, left 100 with right 110 is refused.
bool IsSaneEntry(const PaperSizeInfo& p) {
  return p.height > 0 && p.width > 0 && p.left >= -1 && p.right >= -1 && p.bottom >= -1 && p.top >= -1 &&
         p.bottom + p.top < p.height && p.left + p.right < p.width;
}

}  // namespace

// The list is emptied first, so a false result also means no papers. Item 0 of the device list is
// the choice without a plotter and takes the default papers; items from 1 up to the number of
// configurations carry a PlotConfigEntry as item data.
bool CVxPlotPageSetupDlg::LoadDevicePapers(bool refresh) {
  m_papers.clear();
  VxPlotPaperService* service = GetPlotPaperService();
  if (!service || !m_cbDevice.GetSafeHwnd()) return false;
  const int selected = m_cbDevice.GetCurSel();
  if (selected < 0) return false;
  if (selected == 0) {
    service->selectDefaultPaper(m_papers);
    return true;
  }
  if (selected > static_cast<int>(m_plotConfigs.size())) return false;
  const auto* entry = static_cast<const PlotConfigEntry*>(m_cbDevice.GetItemDataPtr(selected));
  if (!entry) return false;
  service->selectPaper(m_pc3File, entry->fullPath, m_papers, refresh);
  return true;
}

// Reloads the papers, looks for the record's paper, selects an entry according to the result, and
// finally applies that selection to the record. Both the list and the record can therefore change
// here.
void CVxPlotPageSetupDlg::FillPaperList(bool refresh, bool keepUnits) {
  if (!LoadDevicePapers(refresh) || !m_cbPaper.GetSafeHwnd()) return;
  auto refill = [this] {
    m_cbPaper.ResetContent();
    // Each item points at its Papersize, and the positions found in m_papers are later used as
    // list positions, so both must keep the same order.
    for (unsigned i = 0; i < m_papers.size(); ++i)
      m_cbPaper.SetItemDataPtr(m_cbPaper.AddString(m_papers[i]->localName.c_str()), m_papers[i]);
  };
  refill();
  const int kind = GetDeviceKind();
  DEVMODEW* devmode = kind != 0 ? m_pc3File.m_pDevmode : nullptr;
  int firstMatch = -1;
  const int found = FindRecordPaper(firstMatch);
  if (found == kLastPaper) {
    const int item = m_cbPaper.AddString(m_lastPaper.localName.c_str());
    // The item points at the dialog's own m_lastPaper, so a later change of that member also
    // changes what this item stands for.
    m_cbPaper.SetItemDataPtr(item, &m_lastPaper);
    m_cbPaper.SetCurSel(item);
  } else if (found == -1) {
    if (kind != 2) {
      // An entry that matched by number or name but not by margins is still preferred to the first
      // paper.
      m_cbPaper.SetCurSel(firstMatch >= 0 ? firstMatch : 0);
    } else {
      // An HDI device gets the record's paper as a custom paper.
      PlotLayout& r = m_plotLayout;
      int32_t maxWidth = 10000000;
      int32_t maxHeight = 10000000;
      CVxDriverManager* drivers = CVxDriverManager::getInstancePtr();
      if (drivers) drivers->get_MaxCustomPaperSize(maxWidth, maxHeight);
      // The record holds millimetres whatever its units: the limits (tenths
      // of a millimetre) are ten per millimetre for inches too.
      const double k = r.plotPaperUnits == kPaperPixels ? 1.0 : 10.0;
      // A size over the limits, an empty side or a negative margin replaces the paper in the
      // record itself by 210 x 297 mm with margins of 6.5, before anything is created from it. A
      // width of 914.4 mm is compared as 9144.
      if (r.plotpaperWidth * k > maxWidth || r.plotpaperHeight * k > maxHeight || r.plotpaperWidth <= 1e-10 ||
          r.plotpaperHeight <= 1e-10 || r.plotPaperMarginsxmin < 0 || r.plotPaperMarginsxmax < 0 ||
          r.plotPaperMarginsymin < 0 || r.plotPaperMarginsymax < 0) {
        r.plotPaperUnits = kPaperMillimeters;
        r.plotpaperWidth = 210.0;
        r.plotpaperHeight = 297.0;
        r.plotPaperMarginsxmin = r.plotPaperMarginsxmax = r.plotPaperMarginsymin = r.plotPaperMarginsymax = 6.5;
      }
      int paperUpdate = 1;
      VxPlotSystemService* system = GetPlotSystemService();
      VxPlotPaperService* service = GetPlotPaperService();
      // A custom paper is created only for a non-pixel paper of more than one square millimetre,
      // and only when PAPERUPDATE was read successfully as 0. Otherwise the first paper of the
      // device is taken.
      const bool mayCreate = r.plotpaperWidth * r.plotpaperHeight > 1.0 && r.plotPaperUnits != kPaperPixels &&
                             !m_pc3File.isPixelPaperDevice() && system && service &&
                             system->getVarInt(L"PAPERUPDATE", paperUpdate, true) == VXRT_NORM && paperUpdate == 0;
      if (!mayCreate) {
        m_cbPaper.SetCurSel(0);
      } else {
        const CString name = LastPaperName(r, L"MM");
        m_pc3File.createCustomPaper(RecordPaper(r, name, *service));
        // The device's paper sizes are read again only if the driver manager is bound to this very
        // configuration.
        if (drivers && drivers->boundConfig() == &m_pc3File)
          drivers->getCustomDeviceCapabilities_PAPERSIZES(m_pc3File.m_pDevmode);
        // Reloading replaces the contents of m_papers, so the combo box must be refilled as well
        // or its items would keep pointers from the former list.
        LoadDevicePapers(true);
        refill();
        const int item = m_cbPaper.FindString(-1, name);
        m_cbPaper.SetCurSel(item >= 0 ? item : 0);
      }
    }
  } else if (found >= kTurned) {
    // A turned match is selected only when the device mode is already landscape; otherwise the
    // first entry is selected.
    const int index = found - kTurned;
    if (devmode) devmode->dmPaperSize = static_cast<short>(m_papers[index]->size.paperIndex);
    if (devmode && devmode->dmOrientation == DMORIENT_LANDSCAPE) {
      devmode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
      m_cbPaper.SetCurSel(index);
    } else {
      m_cbPaper.SetCurSel(0);
    }
  } else {
    if (devmode) {
      devmode->dmPaperSize = static_cast<short>(m_papers[found]->size.paperIndex);
      if (devmode->dmOrientation == DMORIENT_PORTRAIT) devmode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
    }
    m_cbPaper.SetCurSel(found);
  }
  ApplyPaperSelection(keepUnits);
}

// Searches in falling order of certainty: device paper number, canonical name, equal size, and
// then a fallback that depends on the device kind. The result is an index, an index plus kTurned,
// kLastPaper or -1. firstMatch receives the last entry tried by number or name, even if its
// margins differed.
int CVxPlotPageSetupDlg::FindRecordPaper(int& firstMatch) {
  const PlotLayout& r = m_plotLayout;
  const PaperSizeInfo target = RecordPaperTarget(r);
  const OdString& desc = r.plotpaperDesc;
  const int kind = GetDeviceKind();
  VxPlotPaperService* service = GetPlotPaperService();
  auto makeCurrent = [&](const Papersize* entry) {
    if (service && kind != 0) service->setCurrentPaper(m_pc3File, entry);
  };
  const int count = static_cast<int>(m_papers.size());

  // By device paper number ("USER<n>"), then by canonical name: the entry
  // must have the record's margins too.
  auto exactAt = [&](int i, int& result) {
    makeCurrent(m_papers[i]);
    firstMatch = i;
    // As used here, 1 is a match as it stands and 2 a match with the sides exchanged; the second
    // counts only for device kind 1.
    const int same = isSameSize(*m_papers[i], target, false, true);
    if (same == 1) result = i;
    else if (same == 2 && kind == 1) result = i + kTurned;
    return result >= 0;
  };
  if (desc.getLength() > 4 && desc.left(4).iCompare(L"USER") == 0) {
    // The digits after the prefix are the number, so "USER256" looks for paperIndex 256. Only the
    // first entry with that number is tried before the search goes on by name.
    const long number = std::wcstol(desc.c_str() + 4, nullptr, 10);
    for (int i = 0; i < count; ++i) {
      if (static_cast<long>(m_papers[i]->size.paperIndex) != number) continue;
      int result = -1;
      if (exactAt(i, result)) return result;
      break;
    }
  }
  for (int i = 0; i < count; ++i) {
    if (m_papers[i]->canonicalName != desc) continue;
    int result = -1;
    if (exactAt(i, result)) return result;
    break;
  }

  // By size: the configuration's own paper at once, else the entry whose
  // margins are closest to the record's.
  int best = -1;
  PaperSizeInfo bestSize;
  for (int i = 0; i < count; ++i) {
    const Papersize& entry = *m_papers[i];
    // Entries of the same size compete here. The device's current paper number ends the search at
    // once; among the others the first one leads until a later one has closer margins.
    const int same = isSameSize(entry, target, false, m_bBusy);
    PaperSizeInfo candidate;
    if (same == 1) {
      if (kind != 0 && entry.size.paperIndex == m_nDevicePaperSize) return i;
      candidate = entry.size;
    } else if (same == 2 && kind == 1) {
      if (entry.size.paperIndex == m_nDevicePaperSize) return i + kTurned;
      // The entry is turned before its margins are compared, so that they are measured against the
      // same sides as the record's.
      candidate = TurnedPaper(entry.size);
    } else {
      continue;
    }
    makeCurrent(&entry);
    bool wins = best < 0;
    if (!wins) {
      // Without a usable unit factor the margins can't be compared, and the earlier entry stays.
      const double f = service ? service->getMediaUnitFactor(entry.size.units) : 0.0;
      if (f > 0) wins = HasCloserMargins(target, candidate, bestSize, f);
    }
    if (wins) {
      best = same == 2 ? i + kTurned : i;
      bestSize = candidate;
    }
  }
  if (best >= 0) return best;

  if (kind == 1) {
    // A stand-in of about the same size, upright or turned.
    PaperSizeInfo turnedTarget = target;
    turnedTarget.width = target.height;
    turnedTarget.height = target.width;
    // The first entry that fits either way is returned, so a turned fit at index 2 goes before an
    // upright one at index 5.
    for (int i = 0; i < count; ++i) {
      if (isSameSize(*m_papers[i], target, true, false) == 3) return i;
      if (isSameSize(*m_papers[i], turnedTarget, true, false) == 3) return i + kTurned;
    }
    return -1;
  }
  if (kind == 2) return -1;

  // No plotter: the default list's paper for a record without one, else an
  // entry of the record's own paper.
  if (r.plotpaperWidth * r.plotpaperHeight < 1.0) return kDefaultListPaper;
  if (!service) return -1;
  // The entry is built in the member, not in a local, because FillPaperList puts its address into
  // the list.
  m_lastPaper = RecordPaper(r, LastPaperName(r, L"Millimeters"), *service);
  m_lastPaper.canonicalName = L"CUSTOM";
  m_lastPaper.kind = kPaperLastUsed;
  return kLastPaper;
}

// Copies the selected paper into the record. A missing selection, an entry that fails IsSaneEntry
// or a factor that isn't positive leaves the record as it was.
void CVxPlotPageSetupDlg::ApplyPaperSelection(bool keepUnits) {
  if (!m_cbPaper.GetSafeHwnd()) return;
  const int selected = m_cbPaper.GetCurSel();
  if (selected < 0) return;
  const auto* entry = static_cast<const Papersize*>(m_cbPaper.GetItemDataPtr(selected));
  VxPlotPaperService* service = GetPlotPaperService();
  if (!entry || !service || !IsSaneEntry(entry->size)) return;
  const double f = service->getMediaUnitFactor(entry->size.units);
  if (f <= 0) return;
  if (GetDeviceKind() != 0) service->setCurrentPaper(m_pc3File, entry);
  PlotLayout& r = m_plotLayout;
  TakePaperIntoRecord(r, *entry, f, keepUnits);
  // RecalcPlotLayout returns the mask of what has to be shown again; the scale is added whatever
  // it returns.
  UpdateControls(RecalcPlotLayout(r, plotmask::kPaper) | plotmask::kScale);
}

// The unit code travels as item data, so handlers never depend on the translated text or on the
// position.
void CVxPlotPageSetupDlg::FillUnitsList() {
  if (!m_cbUnits.GetSafeHwnd()) return;
  m_cbUnits.SetItemData(m_cbUnits.AddString(UiText(20675, L"Inches")), kPaperInches);
  m_cbUnits.SetItemData(m_cbUnits.AddString(UiText(20674, L"Millimeters")), kPaperMillimeters);
}

void CVxPlotPageSetupDlg::OnPaperChanged() {
  // The units on display are read before the paper is applied, since that may change the record's
  // units. kPaperPixels also stands for no selection, and then no conversion takes place below.
  int shownUnits = kPaperPixels;
  if (m_cbUnits.GetSafeHwnd()) {
    const int selected = m_cbUnits.GetCurSel();
    if (selected >= 0) shownUnits = static_cast<int>(m_cbUnits.GetItemData(selected));
  }
  ApplyPaperSelection(false);
  CheckModified(plotmask::kPaper);
  OnOrientationChanged();
  PlotLayout& r = m_plotLayout;
  // A standard scale of type 0 has no custom ratio to carry over to the new units.
  if (r.plotUseStandard && r.plotstdScaleType == 0) return;
  if (shownUnits == r.plotPaperUnits || shownUnits == kPaperPixels || r.plotPaperUnits == kPaperPixels) return;
  if (!ConvertCustomScale(r, r.plotPaperUnits)) return;
  r.plotstdScaleType = 0;
  // The stored factor has to follow the converted ratio; 1 to 50 gives 0.02.
  r.plostdScale = r.plotnumerator / r.plotdenominator;
  UpdateControls(plotmask::kScale);
}

void CVxPlotPageSetupDlg::OnUnitsChanged() {
  const int selected = m_cbUnits.GetSafeHwnd() ? m_cbUnits.GetCurSel() : -1;
  if (selected >= 0) {
    const int units = static_cast<int>(m_cbUnits.GetItemData(selected));
    PlotLayout& r = m_plotLayout;
    // Choosing the units already in the record must do nothing, or the scale would be converted
    // once more.
    if (units != r.plotPaperUnits) {
      ConvertCustomScale(r, units);
      r.plotPaperUnits = units;
      UpdateControls(RecalcPlotLayout(r, plotmask::kScale) | plotmask::kScale | plotmask::kOrigin);
    }
  }
  CheckModified(plotmask::kUnits);
}

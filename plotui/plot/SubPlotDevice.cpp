// Device and paper: the plotter configuration, and in the detailed chain the
// paper, found among the device's papers by the record's paper name or size.
#include <algorithm>
#include <climits>
#include <cwchar>

#include "frame/HostServices.h"
#include "frame/PlotConfigList.h"
#include "frame/RecordPaper.h"
#include "host/command_line.h"
#include "host/message_box.h"
#include "host/vxut.h"
#include "plot/SubPlotCmd.h"
#include "plot/SubPlotPrompt.h"

using namespace subplot;

namespace {

// Larger than the list positions it is added to, so one int carries both facts: 65539 is position
// 3, turned. The two special results below are negative and cannot be mistaken for a position.
constexpr int kTurned = 0x10000;  // MatchRecordPaper: matched turned by a quarter
constexpr int kNoMatch = -1;
constexpr int kCustomEntry = -2;  // MatchRecordPaper: the configuration's custom entry was filled
constexpr uint32_t kFirstCustomIndex = 4097;
constexpr double kMillimetresPerInch = 25.4;

// The configuration list for one use, freed when it goes.
struct ConfigList {
  // The entries, and the names and paths read through them, last only as long as this object; copy
  // out what is needed later.
  explicit ConfigList(bool refresh) { GetPlotConfigList(entries, refresh); }
  ~ConfigList() { FreePlotConfigList(entries); }
  // A copy would hold the same entry pointers and free them a second time.
  ConfigList(const ConfigList&) = delete;
  ConfigList& operator=(const ConfigList&) = delete;
  // Gives null for an index outside the list, which also covers an empty list, so callers test the
  // entry and not the index.
  const PlotConfigEntry* at(int index) const {
    return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : nullptr;
  }
  OdArray<PlotConfigEntry*> entries;
};

bool IsListAnswer(const CString& answer) { return answer == L"?" || answer == L"_?"; }

// Tests the name stored in the record, where an empty name and "None" in either case both mean no
// device. PromptDevice compares typed answers with the displayed text instead.
bool IsNoDevice(const OdString& device) { return device.isEmpty() || device.iCompare(L"None") == 0; }

void ListDevices() {
  vxutPrintf(L"%s", static_cast<LPCWSTR>(Text(kDevicesHeading)));
  ConfigList list(true);
  for (const PlotConfigEntry* entry : list.entries) vxutPrintf(L"    “%s”\n", entry->deviceName.c_str());
  vxedTextScr();
}

// What follows the last "\" and then the last "/" of a name.
CString LastPathPart(const CString& name) {
  // The two cuts run one after the other, so mixed separators work: "C:\plotters/a3.pc3" becomes
  // "plotters/a3.pc3" and then "a3.pc3". A name without separators comes back whole.
  std::wstring text = static_cast<LPCWSTR>(name);
  for (wchar_t separator : {L'\\', L'/'}) {
    const size_t cut = text.rfind(separator);
    if (cut != std::wstring::npos) text = text.substr(cut + 1);
  }
  return CString(text.c_str());
}

// Negative values become 0 and large ones 32767; a plain cast would turn 40000 into -25536.
short ToShort(int32_t value) { return static_cast<short>(std::clamp<int32_t>(value, 0, SHRT_MAX)); }

}  // namespace

int CVxSubPlotCmd::PromptDevice() {
  // A copy taken before the loop, because LoadDevice overwrites plotCfgName; the comparison after
  // the loop needs the name the prompt started with.
  const OdString startDevice = m_record.plotCfgName;
  const CString defaultText = IsNoDevice(startDevice) ? Text(kNoDevice) : CString(startDevice.c_str());
  for (;;) {
    CString answer;
    const int result = AskName(true, Prompt(kDevicePrompt, defaultText), answer);
    if (result == VXRT_NONE) continue;
    if (result != VXRT_NORM) return result;
    if (IsListAnswer(answer)) {
      ListDevices();
      continue;
    }
    CString name = answer;
    // Empty text with a normal result means the default shown was accepted. It is looked up again
    // like a typed name, so the configuration gets loaded here too.
    if (answer.IsEmpty()) {
      if (IsNoDevice(m_record.plotCfgName)) {
        vxedPrompt(Text(kCannotPlotToNone));
        return VXRT_CANCEL;
      }
      name = m_record.plotCfgName.c_str();
    }
    if (SameText(answer, Text(kNoDevice))) {
      vxedPrompt(Text(kCannotPlotToNone));
      return VXRT_CANCEL;
    }
    // The name is tried whole first and only then without its folder. A configuration that is
    // listed but fails to load also counts as not found, and the question is asked again.
    bool found = FindDevice(name);
    if (!found) {
      const CString cut = LastPathPart(name);
      // The cut text is always the tail of the name, so equal lengths mean nothing was cut and a
      // second search would be pointless.
      if (cut.GetLength() != name.GetLength()) found = FindDevice(cut);
    }
    if (found) break;
    NotFound(name);
  }
  // The detailed chain leaves the page setup name alone here, since SaveToLayout compares all the
  // settings with the layout before deciding on it.
  if (m_bDetailed) return PromptPaper();
  // Another device no longer follows the page setup that was read.
  if (m_record.plotCfgName.iCompare(startDevice) != 0) m_record.plotsettingName = OdString();
  return PromptPlotToFile();
}

// Finds the device by name and loads it. True means that m_config and the record now describe that
// device.
bool CVxSubPlotCmd::FindDevice(const wchar_t* name) {
  const CString wanted = name ? name : L"";
  int index = -1;
  {
    ConfigList list(true);
    auto find = [&list](const CString& deviceName) {
      for (unsigned i = 0; i < list.entries.size(); ++i)
        if (SameText(list.entries[i]->deviceName.c_str(), deviceName)) return static_cast<int>(i);
      return -1;
    };
    index = find(wanted);
    const bool hasExtension = wanted.GetLength() >= 4 && SameText(wanted.Right(4), L".pc3");
    // The name as typed wins: "a3" is looked for first and "a3.pc3" only if that fails. A name
    // already ending in .pc3 is not given a second extension.
    if (index < 0 && !hasExtension) index = find(wanted + L".pc3");
    if (index < 0) return false;
    // Has to be set before LoadDevice runs, because SelectRecordPaper, called from there, finds
    // its configuration through this member and not through an argument.
    m_nDeviceIndex = index;
    m_strDeviceName = list.entries[index]->deviceName;
  }
  return LoadDevice(index);
}

bool CVxSubPlotCmd::LoadDevice(int index) {
  ConfigList list(true);
  const PlotConfigEntry* entry = list.at(index);
  if (!entry) return false;
  // A type of 0 marks an entry that is not a PC3 file. The flag tells initPC3 how to read the path
  // and later picks the error message.
  const bool pc3 = entry->deviceType != 0;
  const bool read = m_config.initPC3(entry->fullPath, pc3);
  const bool bound = m_config.initDriverMrg();
  if (!read || !bound) {
    VxUiMessageBox(Text(pc3 ? kUnknownVersion : kUnusableConfig), nullptr, MB_ICONERROR);
    return false;
  }
  // The record is touched only after both steps have worked, so a failed load leaves its device
  // name standing.
  m_record.plotCfgName = entry->deviceName;
  // Called for its effect on the device mode, which must ask for the record's paper on the new
  // device; the name it returns is not needed here.
  SelectRecordPaper();
  return true;
}

int CVxSubPlotCmd::PromptPaper() {
  const OdString defaultPaper = SelectRecordPaper();
  for (;;) {
    CString answer;
    const int result = AskName(true, Prompt(kPaperPrompt, defaultPaper.c_str()), answer);
    // Goes on with the paper that SelectRecordPaper has already put in the device mode; the
    // record's own paper fields stay as they were.
    if (result == VXRT_NONE) break;
    if (result != VXRT_NORM) return result;
    if (answer.IsEmpty()) {
      // The result is ignored on purpose of the flow: a default that is not in the device's list
      // leaves the record's paper unchanged, and the chain goes on.
      SelectPaperByName(defaultPaper.c_str());
      break;
    }
    if (IsListAnswer(answer)) {
      ListPapers();
      continue;
    }
    if (SelectPaperByName(answer)) break;
    NotFound(answer);
    // With expert prompting an unknown paper ends the chain instead of asking again, so the input
    // that follows is not taken as further paper names.
    if (IsExpertPrompting()) return VXRT_CANCEL;
  }
  return PromptPaperUnits();
}

bool CVxSubPlotCmd::SelectPaperByName(const wchar_t* displayName) {
  VxPlotPaperService* service = GetPlotPaperService();
  ConfigList list(true);
  const PlotConfigEntry* entry = list.at(m_nDeviceIndex);
  if (!entry || !service) return false;
  // The configuration is read afresh from its file before the papers are listed, so the list
  // belongs to the device at m_nDeviceIndex.
  m_config.initPC3(entry->fullPath, entry->deviceType != 0);
  m_config.initDriverMrg();
  OdArray<Papersize*> papers;
  service->selectPaper(m_config, entry->fullPath, papers, false);
  for (Papersize* paper : papers) {
    if (!SameText(paper->localName.c_str(), displayName)) continue;
    // The factor converts the paper's units for the record. It is checked before anything is
    // changed, so a paper with an unusable unit alters neither the current paper nor the record.
    const double f = service->getMediaUnitFactor(paper->size.units);
    if (f <= 0) return false;
    service->setCurrentPaper(m_config, paper);
    TakePaperIntoRecord(m_record, *paper, f, false);
    return true;
  }
  return false;
}

void CVxSubPlotCmd::ListPapers() {
  VxPlotPaperService* service = GetPlotPaperService();
  ConfigList list(true);
  const PlotConfigEntry* entry = list.at(m_nDeviceIndex);
  if (entry) {
    m_config.initPC3(entry->fullPath, entry->deviceType != 0);
    m_config.initDriverMrg();
  }
  vxutPrintf(L"%s", static_cast<LPCWSTR>(Text(kPapersHeading)));
  OdArray<Papersize*> papers;
  if (service && entry) service->selectPaper(m_config, entry->fullPath, papers, false);
  // Prints from the last paper to the first. The decrement sits in the condition because the
  // counter is unsigned; with an empty list the body never runs.
  for (unsigned i = papers.size(); i-- > 0;) vxutPrintf(L"    “%s”\n", papers[i]->localName.c_str());
  // MatchRecordPaper fills the configuration's custom entry when it returns kCustomEntry, so the
  // call must come before the name is read.
  if (MatchRecordPaper(papers) == kCustomEntry) vxutPrintf(L"%s\n", m_config.customEntry().localName.c_str());
}

// Points the device mode at the paper that matches the record and returns its display name, which
// PromptPaper offers as the default. The record itself is not changed.
OdString CVxSubPlotCmd::SelectRecordPaper() {
  VxPlotPaperService* service = GetPlotPaperService();
  OdArray<Papersize*> papers;
  {
    ConfigList list(false);
    const PlotConfigEntry* entry = list.at(m_nDeviceIndex);
    if (entry) {
      m_config.initPC3(entry->fullPath, entry->deviceType != 0);
      m_config.initDriverMrg();
      if (service) service->selectPaper(m_config, entry->fullPath, papers, false);
    }
  }
  const int match = MatchRecordPaper(papers);
  if (match == kCustomEntry) return m_config.customEntry().localName;
  DEVMODEW* devmode = m_config.m_pDevmode;
  // Stays 0 when nothing matches: the first paper's name is then returned while the device mode is
  // left alone. An empty list gives an empty name.
  int index = 0;
  if (match >= kTurned) {
    index = match - kTurned;
    if (devmode && index < static_cast<int>(papers.size())) {
      devmode->dmPaperSize = static_cast<short>(papers[index]->size.paperIndex);
      // A turned match is the right sheet lying the other way, so the orientation is swapped
      // rather than set: portrait becomes landscape and landscape portrait.
      devmode->dmOrientation = devmode->dmOrientation == DMORIENT_LANDSCAPE ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
      devmode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
    }
  } else if (match >= 0) {
    index = match;
    if (devmode && index < static_cast<int>(papers.size())) {
      const PaperSizeInfo& size = papers[index]->size;
      if (!(m_config.isHdiDriver() && index >= static_cast<int>(kFirstCustomIndex))) {
        devmode->dmPaperSize = static_cast<short>(size.paperIndex);
        devmode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
      } else {
        // 16-bit fields: a very large custom paper is clamped, not wrapped.
        devmode->dmPaperSize = 0;
        devmode->dmPaperLength = ToShort(size.height);
        devmode->dmPaperWidth = ToShort(size.width);
        devmode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH;
      }
    }
  }
  return index < static_cast<int>(papers.size()) ? papers[index]->localName : OdString();
}

// Returns a position in papers, that position plus kTurned, kNoMatch or kCustomEntry. It tries the
// record's paper name first, then the size, and what follows depends on the kind of driver.
int CVxSubPlotCmd::MatchRecordPaper(OdArray<Papersize*>& papers) {
  VxPlotPaperService* service = GetPlotPaperService();
  if (!service) return kNoMatch;
  const PaperSizeInfo target = RecordPaperTarget(m_record);
  const OdString& desc = m_record.plotpaperDesc;
  // Read before the setCurrentPaper calls below, which change the configuration's current paper.
  const uint32_t current = static_cast<uint32_t>(m_config.get_paper_size());
  const int count = static_cast<int>(papers.size());

  // By name: a short canonical name exactly, or the device paper "USER<n>".
  int named = -1;
  if (desc.getLength() <= 4) {
    for (int i = 0; i < count && named < 0; ++i)
      if (papers[i]->canonicalName == desc) named = i;
  } else if (desc.left(4).iCompare(L"USER") == 0) {
    // "USER257" gives 257, which is compared with each paper's index number and not with its
    // position in the list.
    const long number = std::wcstol(desc.c_str() + 4, nullptr, 10);
    for (int i = 0; i < count && named < 0; ++i)
      if (static_cast<long>(papers[i]->size.paperIndex) == number) named = i;
  }
  if (named >= 0) {
    service->setCurrentPaper(m_config, papers[named]);
    // The name alone does not decide: the sheet must also have the record's size, upright (1) or
    // turned (2). Otherwise the search by size takes over.
    const int same = isSameSize(*papers[named], target, false, true);
    if (same == 1) return named;
    if (same == 2) return named + kTurned;
  }

  // By size: the device's current paper at once, else the closest margins;
  // between two as close, the paper the right way up (the record's own
  // sheet is not turned by taking the default).
  int best = kNoMatch;
  PaperSizeInfo bestSize;
  for (int i = 0; i < count; ++i) {
    const Papersize& entry = *papers[i];
    const int same = isSameSize(entry, target, false, false);
    if (same != 1 && same != 2) continue;
    const int result = same == 1 ? i : i + kTurned;
    if (entry.size.paperIndex == current) return result;
    service->setCurrentPaper(m_config, &entry);
    // A turned match is compared in its turned form, so that its margins lie on the same sides as
    // the target's.
    const PaperSizeInfo candidate = same == 1 ? entry.size : TurnedPaper(entry.size);
    const double f = service->getMediaUnitFactor(entry.size.units);
    const bool closer = best >= 0 && f > 0 && HasCloserMargins(target, candidate, bestSize, f);
    // Neither paper being closer than the other counts as a tie. With a factor of 0 or less both
    // tests are false and the first match found stays.
    const bool asClose = best >= 0 && f > 0 && !closer && !HasCloserMargins(target, bestSize, candidate, f);
    // For example, with position 2 turned as best (65538) and position 5 upright just as close, 5
    // replaces it. An upright best is not replaced on a tie.
    if (best < 0 || closer || (asClose && same == 1 && best >= kTurned)) {
      best = result;
      bestSize = candidate;
    }
  }
  if (best >= 0) return best;
  if (m_config.isHdiDriver()) return kNoMatch;
  if (m_config.isSystemDriver()) {
    // Width and height are swapped for a second, looser comparison, so a 210 by 297 target is also
    // tried as 297 by 210. The upright form is tested first for each paper.
    PaperSizeInfo turned = target;
    turned.width = target.height;
    turned.height = target.width;
    for (int i = 0; i < count; ++i) {
      if (isSameSize(*papers[i], target, true, false) == 3) return i;
      if (isSameSize(*papers[i], turned, true, false) == 3) return i + kTurned;
    }
    return kNoMatch;
  }

  // The device lacks the paper: the configuration's own entry for it.
  const int units = m_record.plotPaperUnits;
  const SubPlotText& unitText = units == kPaperInches   ? kInchesUnit
                                : units == kPaperPixels ? kPixelsUnit
                                                        : kMillimetresUnit;
  // The record holds millimetres for inch papers too; the name shows inches.
  const double shown = units == kPaperInches ? kMillimetresPerInch : 1.0;
  CString name;
  // The casts drop the fraction, so an inch paper stored as 215.9 wide is shown as 8. This affects
  // only the name; the record keeps its exact size.
  name.Format(Text(kPreviousPaper), static_cast<int>(m_record.plotpaperWidth / shown),
              static_cast<int>(m_record.plotpaperHeight / shown), static_cast<LPCWSTR>(Text(unitText)));
  // A reference, so the assignment fills the entry inside m_config. The kind and canonical name
  // come afterwards because the assignment replaces the whole entry.
  Papersize& custom = m_config.customEntry();
  custom = RecordPaper(m_record, name, *service);
  custom.kind = kPaperLastUsed;
  custom.canonicalName = L"CUSTOM";
  return kCustomEntry;
}

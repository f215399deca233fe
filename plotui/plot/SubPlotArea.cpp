// Units, orientation, upside-down, plot area (view name, window corners),
// scale and offset of the detailed chain.
#include <algorithm>
#include <cwchar>
#include <string>

#include "frame/HostServices.h"
#include "frame/RealText.h"
#include "frame/RecordPaper.h"
#include "frame/SystemVariable.h"
#include "host/command_line.h"
#include "host/conversions.h"
#include "host/coordinates.h"
#include "host/documents.h"
#include "pagesetup/PageSetupDlg.h"
#include "pagesetup/RecalcPlotLayout.h"
#include "plot/SubPlotCmd.h"
#include "plot/SubPlotPrompt.h"
#include "win32/crt.h"

using namespace subplot;
using pagesetup::kAreaLayout;
using pagesetup::kAreaView;
using pagesetup::kAreaWindow;

namespace {

// The record keeps offsets in millimetres, while the offset prompt speaks inches when the paper is
// in inches.
constexpr double kMillimetresPerInch = 25.4;
// A window narrower or lower than this has no usable area and counts as a cancelled prompt.
constexpr double kSmallestWindow = 1e-10;
// Lower limit for both halves of a typed scale and for their ratio, which keeps zero and negative
// values out of the division.
constexpr double kSmallestScale = 1e-6;

// Scale type 0 alone does not mean fit: ParseScale can store 0 as well, but it clears
// plotUseStandard, so a typed scale is not mistaken for a fitted one.
bool Fits(const PlotLayout& r) { return r.plotUseStandard && r.plotstdScaleType == 0; }

// With the variable at 1, offsets are shown and typed from the paper's edge instead of from its
// margin. A variable that cannot be read counts as not set.
bool PlotOffsetFromPaperEdge() {
  int value = 0;
  return ReadIntSystemVariable(L"PlotOffset", value) && value == 1;
}

CString TrimmedText(const wchar_t* text) {
  CString trimmed = text ? text : L"";
  trimmed.Trim();
  return trimmed;
}

bool ParseDistance(const CString& text, double& value) { return vxdbDisToF(text, -1, &value) == VXRT_NORM; }

CString DistanceText(double value) {
  wchar_t buffer[64] = {};
  vxdbRToS(value, -1, 2, buffer);
  return CString(buffer);
}

// A typed point in the user's coordinates, as the record keeps windows: in
// display coordinates.
void UserToDisplay(double (&point)[3]) {
  const OdGePoint3d display = vx::host::TransPoint(OdGePoint3d(point[0], point[1], point[2]), 1, 2);
  point[0] = display.x;
  point[1] = display.y;
  point[2] = display.z;
}

// A missing service or a failed listing also gives false, so the name is then treated as not
// found.
bool ViewExists(const wchar_t* name) {
  VxPlotMivoService* mivo = GetPlotMivoService();
  OdArray<OdString> names;
  if (!mivo || mivo->getNamedViews(curDatabase(), mivo->isModelSpace(), names) != eOk) return false;
  return std::any_of(names.begin(), names.end(), [name](const OdString& view) { return SameText(view.c_str(), name); });
}

// "c", "CEN", "Center..." and "_C", "_Cen", "_Center..." choose centring.
bool IsCentreAnswer(const CString& answer, bool centred) {
  // An empty answer keeps the current state, so it means centring just when the record is already
  // centred.
  if (answer.IsEmpty()) return centred;
  const std::wstring typed = static_cast<LPCWSTR>(answer);
  auto startsLike = [&typed](const std::wstring& word) {
    // Comparing over the shorter length accepts both abbreviations and longer input: "cen" is
    // checked on 3 characters, "Centered" on 6.
    const size_t n = std::min(typed.size(), word.size());
    return _wcsnicmp(typed.c_str(), word.c_str(), n) == 0;
  };
  // The letter after the underscore is checked first, because a lone "_" would match the first
  // character of "_Center".
  if (typed.size() >= 2 && typed[0] == L'_' && (typed[1] == L'C' || typed[1] == L'c')) return startsLike(L"_Center");
  return startsLike(L"Center");
}

}  // namespace

// Turns the flags into the record's rotation, counted in quarter turns. On paper 210 wide and 297
// high, portrait gives 0 and landscape 90 degrees; on 297 by 210 the two change places.
// Upside-down adds a half turn, so landscape upside-down on the tall sheet is 270 degrees, stored
// as 3.
void CVxSubPlotCmd::ApplyOrientationFlags() {
  const bool tall = m_record.plotpaperHeight > m_record.plotpaperWidth;
  int angle = tall ? (m_bPortrait ? 0 : 90) : (m_bPortrait ? 90 : 0);
  if (m_bUpsideDown) angle += 180;
  m_record.plotRotation = angle == 0 ? 0 : angle == 90 ? 1 : angle == 180 ? 2 : 3;
}

// Each prompt method from here on ends by calling the next: units, orientation, upside-down, area,
// scale, offset, then plot styles. The result is therefore that of the last prompt reached, and
// answers go into m_record as they are given.
int CVxSubPlotCmd::PromptPaperUnits() {
  PlotLayoutEx& r = m_record;
  // Pixel paper has no choice between inches and millimetres, so the question is skipped.
  if (r.plotPaperUnits == kPaperPixels) return PromptOrientation();
  for (;;) {
    CString answer;
    const CString prompt = Prompt(kUnitsPrompt, Text(r.plotPaperUnits == kPaperInches ? kInches : kMillimetres));
    const int result = AskKeyword(prompt, kUnitsKeywords, VXRSG_OTHER, answer);
    if (result == VXRT_NONE) break;
    if (result != VXRT_NORM) return result;
    int units = -1;
    if (SameText(answer, L"Inches"))
      units = kPaperInches;
    else if (SameText(answer, L"Millimeters"))
      units = kPaperMillimeters;
    if (units < 0) {
      // RefuseKeyword decides whether the question is asked again; when it says no, the command is
      // cancelled.
      if (RefuseKeyword()) continue;
      return VXRT_CANCEL;
    }
    // A fitted scale is kept in the new units; the origin is millimetres in
    // any units and stays where it is.
    if (units != r.plotPaperUnits && Fits(r)) ConvertCustomScale(r, units);
    r.plotPaperUnits = units;
    break;
  }
  return PromptOrientation();
}

int CVxSubPlotCmd::PromptOrientation() {
  // Reads the flags back out of the rotation, the reverse of ApplyOrientationFlags.
  const int rotation = m_record.plotRotation;
  m_bPortrait = rotation == 0 || rotation == 2;
  m_bLandscape = rotation == 1 || rotation == 3;
  m_bUpsideDown = rotation == 2 || rotation == 3;
  // On wide paper the meaning of the quarter turn is reversed. Paper 297 by 210 with rotation 1
  // first reads as landscape and is flipped to portrait, and ApplyOrientationFlags turns that back
  // into rotation 1.
  if (m_record.plotpaperWidth > m_record.plotpaperHeight) {
    m_bPortrait = !m_bPortrait;
    m_bLandscape = !m_bLandscape;
  }
  for (;;) {
    CString answer;
    const CString prompt = Prompt(kOrientationPrompt, Text(m_bPortrait ? kPortrait : kLandscape));
    const int result = AskKeyword(prompt, kOrientationKeywords, VXRSG_OTHER, answer);
    // Enter keeps the flags as read; PromptUpsideDown applies them to the record in any case.
    if (result == VXRT_NONE) break;
    if (result != VXRT_NORM) return result;
    if (SameText(answer, L"Portrait")) {
      m_bPortrait = true;
      m_bLandscape = false;
    } else if (SameText(answer, L"Landscape")) {
      // Only the portrait flag takes part in the rotation.
      m_bPortrait = false;
      m_bLandscape = false;
    } else {
      if (RefuseKeyword()) continue;
      return VXRT_CANCEL;
    }
    ApplyOrientationFlags();
    break;
  }
  return PromptUpsideDown();
}

int CVxSubPlotCmd::PromptUpsideDown() {
  for (;;) {
    CString answer;
    const int result = AskKeyword(Text(kUpsideDownPrompt), kYesNoKeywords, VXRSG_OTHER, answer);
    if (result != VXRT_NORM && result != VXRT_NONE) return result;
    // Enter is taken as No, whatever the record held before.
    if (result == VXRT_NONE || SameText(answer, L"No")) {
      m_bUpsideDown = false;
    } else if (SameText(answer, L"Yes")) {
      m_bUpsideDown = true;
    } else {
      if (RefuseKeyword()) continue;
      return VXRT_CANCEL;
    }
    ApplyOrientationFlags();
    break;
  }
  return PromptPlotArea();
}

int CVxSubPlotCmd::PromptPlotArea() {
  PlotLayoutEx& r = m_record;
  const bool model = IsModelSpace();
  const SubPlotText& prompt = model ? kModelAreaPrompt : kPaperAreaPrompt;
  const SubPlotText& keywords = model ? kModelAreaKeywords : kPaperAreaKeywords;
  // The value indexes kAreaNames below, so one out of range is reset first.
  if (r.plotArea < 0 || r.plotArea > kAreaLayout) r.plotArea = 0;
  for (;;) {
    CString answer;
    const int result = AskKeyword(Prompt(prompt, Text(kAreaNames[r.plotArea])), keywords, VXRSG_OTHER, answer);
    int sub = VXRT_NORM;
    // Enter keeps the current area, but View and Window still ask for their name or corners, with
    // the stored ones as defaults.
    if (result == VXRT_NONE) {
      if (r.plotArea == kAreaView)
        sub = PromptViewName();
      else if (r.plotArea == kAreaWindow)
        sub = PromptWindow();
    } else if (result != VXRT_NORM) {
      return result;
    } else if (SameText(answer, L"Display")) {
      r.plotArea = pagesetup::kAreaDisplay;
    } else if (SameText(answer, L"Extents")) {
      r.plotArea = pagesetup::kAreaExtents;
    } else if (SameText(answer, L"Limits")) {
      r.plotArea = pagesetup::kAreaLimits;
    } else if (SameText(answer, L"Layout")) {
      r.plotArea = kAreaLayout;
    } else if (SameText(answer, L"View")) {
      r.plotArea = kAreaView;
      sub = PromptViewName();
    } else if (SameText(answer, L"Window")) {
      sub = PromptWindow();
      r.plotArea = kAreaWindow;
    } else {
      if (RefuseKeyword()) continue;
      return VXRT_CANCEL;
    }
    // Cancelling the view name or the window ends the command before the scale is asked.
    if (sub == VXRT_CANCEL) return VXRT_CANCEL;
    break;
  }
  return PromptScale();
}

int CVxSubPlotCmd::PromptViewName() {
  for (;;) {
    CString answer;
    const int result = AskName(SpacesAllowedByHost(), Prompt(kViewPrompt, m_record.plotViewName.c_str()), answer);
    if (result != VXRT_NORM) return result;
    answer.Trim();
    if (answer.IsEmpty()) {
      // An empty answer keeps the view already in the record without looking it up again. With no
      // stored name the question repeats, as the View area needs one.
      if (!m_record.plotViewName.isEmpty()) return VXRT_NORM;
      vxedPrompt(Text(kViewRequired));
      continue;
    }
    if (ViewExists(answer)) {
      m_record.plotViewName = OdString(static_cast<LPCWSTR>(answer));
      return VXRT_NORM;
    }
    NotFound(answer);
  }
}

// Asks for two opposite corners, offering the stored window as the default for each. Enter takes
// the stored corner; any other result than a point cancels.
int CVxSubPlotCmd::PromptWindow() {
  PlotLayoutEx& r = m_record;
  CString prompt;
  prompt.Format(Text(kFirstCorner), r.plotWindowAreaxmin, r.plotWindowAreaymin);
  double first[3] = {r.plotWindowAreaxmin, r.plotWindowAreaymin, 0};
  int result = vxedGetPoint(nullptr, prompt, first);
  const bool firstTyped = result == VXRT_NORM;
  if (result == VXRT_NONE) {
    first[0] = r.plotWindowAreaxmin;
    first[1] = r.plotWindowAreaymin;
    first[2] = 0;
  } else if (!firstTyped) {
    return VXRT_CANCEL;
  }
  prompt.Format(Text(kSecondCorner), r.plotWindowAreaxmax, r.plotWindowAreaymax);
  double second[3] = {r.plotWindowAreaxmax, r.plotWindowAreaymax, 0};
  result = vxedGetCorner(first, prompt, second);
  const bool secondTyped = result == VXRT_NORM;
  if (result == VXRT_NONE) {
    second[0] = r.plotWindowAreaxmax;
    second[1] = r.plotWindowAreaymax;
    second[2] = 0;
  } else if (!secondTyped) {
    return VXRT_CANCEL;
  }
  // Typed points are the user's; the stored corners are display coordinates
  // already and are taken as they are.
  if (firstTyped) UserToDisplay(first);
  if (secondTyped) UserToDisplay(second);
  // The corners may be given in any order: (10, 5) and (2, 8) are stored as minimum (2, 5) and
  // maximum (10, 8).
  r.plotWindowAreaxmin = std::min(first[0], second[0]);
  r.plotWindowAreaymin = std::min(first[1], second[1]);
  r.plotWindowAreaxmax = std::max(first[0], second[0]);
  r.plotWindowAreaymax = std::max(first[1], second[1]);
  if (r.plotWindowAreaxmax - r.plotWindowAreaxmin < kSmallestWindow ||
      r.plotWindowAreaymax - r.plotWindowAreaymin < kSmallestWindow)
    return VXRT_CANCEL;
  // The fit and the centring follow the window just given.
  r.plotArea = kAreaWindow;
  RecalcPlotLayout(r, plotmask::kPlotArea);
  return VXRT_NORM;
}

int CVxSubPlotCmd::PromptScale() {
  PlotLayoutEx& r = m_record;
  const SubPlotText& unitsText = r.plotPaperUnits == kPaperInches        ? kInches
                                 : r.plotPaperUnits == kPaperMillimeters ? kMillimetres
                                                                         : kPixels;
  CString prompt;
  // A fitted scale has no typed ratio to offer, so its prompt names just the units; otherwise the
  // current ratio is the default.
  if (Fits(r)) {
    prompt = Prompt(kFitScalePrompt, Text(unitsText));
  } else {
    prompt.Format(Text(kScalePrompt), static_cast<LPCWSTR>(Text(unitsText)),
                  static_cast<LPCWSTR>(FormatRealText(r.plotnumerator, 3, true, false, 10.0)),
                  static_cast<LPCWSTR>(FormatRealText(r.plotdenominator, 2, true, false, 10.0)));
  }
  OdArray<StandardPlotScale> scales;
  if (MivoPlotScaleService* service = GetPlotScaleService()) service->getStandardScaleNames(scales);
  StandardPlotScale custom;
  custom.type = 0;
  custom.name = OdString(static_cast<LPCWSTR>(Text(kCustom)));
  custom.paper = r.plotnumerator;
  custom.drawing = r.plotdenominator;
  // The record's current ratio goes in front of the standard scales as a custom entry of type 0,
  // and ParseScale passes the whole list to the lookup.
  scales.insertAt(0, custom);
  bool fit = false;
  for (;;) {
    CString answer;
    const int result = AskKeyword(prompt, kFitKeywords, VXRSG_OTHER, answer);
    if (result == VXRT_NONE || (result == VXRT_NORM && answer.IsEmpty())) break;
    if (result != VXRT_NORM) return result;
    // The first letter is enough, with or without the underscore, so "f", "Fit" and "_fit" all
    // choose fitting.
    if (answer[0] == L'F' || answer[0] == L'f' ||
        (answer.GetLength() >= 2 && answer[0] == L'_' && (answer[1] == L'F' || answer[1] == L'f'))) {
      fit = true;
      break;
    }
    // A scale that parses is already in the record when this returns, so nothing remains to be
    // done after the loop.
    if (ParseScale(answer, scales)) break;
    if (IsExpertPrompting()) return VXRT_CANCEL;
    PromptPrintf(Text(kInvalidScale), static_cast<LPCWSTR>(answer));
  }
  // Recalculation is needed just when the answer changes the record; the Layout area is not fitted
  // and keeps its scale.
  if (fit && !Fits(r) && r.plotArea != kAreaLayout) {
    r.plotUseStandard = true;
    r.plotstdScaleType = 0;
    RecalcPlotLayout(r, plotmask::kScale);
  }
  return PromptOffset();
}

// Reads "paper=drawing", also with ":" or "/", or a single number taken against 1, so "2" means 2
// to 1. The record changes only when both halves are valid.
bool CVxSubPlotCmd::ParseScale(const wchar_t* text, const OdArray<StandardPlotScale>& scales) {
  const std::wstring typed = text ? text : L"";
  size_t split = std::wstring::npos;
  // The order matters: "=" is tried before "/", so "1/2=12" splits into "1/2" and "12" and the
  // fraction stays whole. A separator in first place is not used for splitting.
  for (const wchar_t* separator : {L"=", L":", L"/"}) {
    const size_t at = typed.find(separator);
    if (at != std::wstring::npos && at >= 1) {
      split = at;
      break;
    }
  }
  const CString paperText = TrimmedText(split == std::wstring::npos ? typed.c_str() : typed.substr(0, split).c_str());
  const CString drawingText =
      split == std::wstring::npos ? CString(L"1") : TrimmedText(typed.substr(split + 1).c_str());
  if (paperText.IsEmpty() || drawingText.IsEmpty()) return false;
  double paper = 0;
  double drawing = 0;
  if (!ParseDistance(paperText, paper) || !ParseDistance(drawingText, drawing)) return false;
  // The ratio is tested separately because two acceptable halves can still give too small a scale:
  // 0.001 to 2000 is 0.0000005.
  if (paper < kSmallestScale || drawing < kSmallestScale || paper / drawing < kSmallestScale) return false;
  m_record.plotnumerator = paper;
  m_record.plotdenominator = drawing;
  MivoPlotScaleService* service = GetPlotScaleService();
  m_record.plotstdScaleType = service ? service->findStandardScale(paper, drawing, scales) : 0;
  // Marks the ratio as given by the person, so Fits is false from here on.
  m_record.plotUseStandard = false;
  return true;
}

int CVxSubPlotCmd::PromptOffset() {
  PlotLayoutEx& r = m_record;
  double x = r.plotOrginX;
  double y = r.plotOrginY;
  // The record measures from the margin, so the margin is added for display. With origin (20.4,
  // 45.8) and margins of 5, this gives (25.4, 50.8).
  if (PlotOffsetFromPaperEdge()) {
    x += r.plotPaperMarginsxmin;
    y += r.plotPaperMarginsymin;
  }
  // On a quarter-turned sheet the axes trade places. The example becomes (50.8, 25.4) and, with
  // inches, is offered as 2 and 1.
  if (r.plotRotation == 1 || r.plotRotation == 3) std::swap(x, y);
  if (r.plotPaperUnits == kPaperInches) {
    x /= kMillimetresPerInch;
    y /= kMillimetresPerInch;
  }
  const bool layoutArea = r.plotArea == kAreaLayout;
  CString prompt;
  if (r.plotCentered) {
    prompt = Text(layoutArea ? kLayoutOffsetPrompt : kCentredOffsetPrompt);
  } else {
    prompt.Format(Text(layoutArea ? kLayoutOffsetDefaultPrompt : kOffsetPrompt), static_cast<LPCWSTR>(DistanceText(x)),
                  static_cast<LPCWSTR>(DistanceText(y)));
  }
  bool centre = false;
  for (;;) {
    CString answer;
    const int result = AskKeyword(prompt, kCenterKeywords, VXRSG_OTHER, answer);
    if (result == VXRT_NONE) break;
    if (result != VXRT_NORM) return result;
    // The Layout area cannot be centred, so there such an answer goes on to be read as an offset.
    if (!layoutArea && IsCentreAnswer(answer, r.plotCentered)) {
      centre = true;
      break;
    }
    // An empty answer that did not mean centring leaves the offset unchanged.
    if (answer.IsEmpty()) break;
    if (ParseOffset(answer)) {
      r.plotCentered = false;
      break;
    }
    if (IsExpertPrompting()) return VXRT_CANCEL;
    PromptPrintf(Text(kInvalidOffset), static_cast<LPCWSTR>(answer));
  }
  if (centre) {
    r.plotCentered = true;
    // The flag must be set first, since the recalculation works from the record it is given.
    RecalcPlotLayout(r, plotmask::kCentring);
  }
  return PromptPlotWithStyles();
}

// Reads "x,y" and undoes the steps of PromptOffset in reverse: units first, then the axes, then
// the margin. Both numbers are parsed before the record is touched, so a refused answer leaves it
// unchanged.
bool CVxSubPlotCmd::ParseOffset(const wchar_t* text) {
  const std::wstring typed = text ? text : L"";
  const size_t comma = typed.find(L',');
  if (comma == std::wstring::npos) return false;
  double x = 0;
  double y = 0;
  if (!ParseDistance(typed.substr(0, comma).c_str(), x) || !ParseDistance(typed.substr(comma + 1).c_str(), y))
    return false;
  const double f = m_record.plotPaperUnits == kPaperInches ? kMillimetresPerInch : 1.0;
  m_record.plotOrginX = f * x;
  m_record.plotOrginY = f * y;
  // The swap comes before the margins are taken off, because those belong to the unturned sheet.
  // Typing "2,1" in inches at rotation 1 gives (50.8, 25.4), then (25.4, 50.8), and with margins
  // of 5 the stored origin (20.4, 45.8).
  if (m_record.plotRotation == 1 || m_record.plotRotation == 3) std::swap(m_record.plotOrginX, m_record.plotOrginY);
  if (PlotOffsetFromPaperEdge()) {
    m_record.plotOrginX -= m_record.plotPaperMarginsxmin;
    m_record.plotOrginY -= m_record.plotPaperMarginsymin;
  }
  return true;
}

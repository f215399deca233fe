// The older text form of the .pss file: plain text and %KEY% tokens.
#include <algorithm>
#include <cwctype>

#include "stamp/PlotStampMark.h"
#include "stamp/PssArchive.h"
#include "stamp/StampFontFace.h"
#include "win32/crt.h"

namespace {

constexpr double kMmPerInch = 25.4;

// Whole tokens that set one member to a fixed value.
struct WholeToken {
  // The name must match the entire token, ignoring case. The member pointer lets one constant
  // table serve any record.
  const wchar_t* name;
  int VxPlotStampMark::*field;
  int value;
};

constexpr WholeToken kWholeTokens[] = {
    {L"PATHNAME", &VxPlotStampMark::drawingNameOn, 1},   {L"DEVICENAME", &VxPlotStampMark::deviceNameOn, 1},
    {L"LAYOUTNAME", &VxPlotStampMark::layoutNameOn, 1},  {L"PAPERSIZE", &VxPlotStampMark::paperSizeOn, 1},
    {L"PRINTSCALE", &VxPlotStampMark::plotScaleOn, 1},   {L"DATETIME", &VxPlotStampMark::dateTimeOn, 1},
    {L"CCOMBOX", &VxPlotStampMark::legacyComboMode, 1},  {L"CBCURCHAR1", &VxPlotStampMark::legacyField1Kind, 1},
    {L"CBCURCHAR2", &VxPlotStampMark::legacyField2Kind, 1}, {L"CBCURVAR1", &VxPlotStampMark::legacyField1Kind, 2},
    {L"CBCURVAR2", &VxPlotStampMark::legacyField2Kind, 2},
};

// Integer stores the number as it is, NonZero reduces it to 0 or 1, and Ignored accepts the token
// without storing it, which keeps it out of the pending text.
enum class ValueKind { Integer, Real, NonZero, Font, Text, Ignored };

// Tokens that carry their value after the name, in the order they are tried.
struct PrefixToken {
  const wchar_t* name;
  ValueKind kind;
  int VxPlotStampMark::*intField = nullptr;
  double VxPlotStampMark::*realField = nullptr;
};

// The first name that begins the token wins, so a new name that extends an existing one must stand
// before it. OFFSETX, OFFSETY and HEIGHT go to the inch fields whatever the unit; ReadLegacyBytes
// sorts that out afterwards.
const PrefixToken kPrefixTokens[] = {
    {L"PLACE", ValueKind::Integer, &VxPlotStampMark::corner},
    {L"ORIENT", ValueKind::Integer, &VxPlotStampMark::orientation},
    {L"INVER", ValueKind::Integer, &VxPlotStampMark::upsideDown},
    {L"OFFSETX", ValueKind::Real, nullptr, &VxPlotStampMark::offsetXIn},
    {L"OFFSETY", ValueKind::Real, nullptr, &VxPlotStampMark::offsetYIn},
    {L"CREATLOG", ValueKind::Integer, &VxPlotStampMark::createLog},
    {L"OFFSETA", ValueKind::NonZero, &VxPlotStampMark::offsetFromPrintableArea},
    {L"FONT", ValueKind::Font},
    {L"HEIGHT", ValueKind::Real, nullptr, &VxPlotStampMark::heightIn},
    {L"MMHEIGHT", ValueKind::Ignored},
    {L"PIXELHEIGHT", ValueKind::Real, nullptr, &VxPlotStampMark::heightPx},
    {L"PIXELOFFSETX", ValueKind::Real, nullptr, &VxPlotStampMark::offsetXPx},
    {L"PIXELOFFSETY", ValueKind::Real, nullptr, &VxPlotStampMark::offsetYPx},
    {L"SIGNAL", ValueKind::Integer, &VxPlotStampMark::singleLine},
    {L"UNIT", ValueKind::Integer, &VxPlotStampMark::units},
    {L"LOGFILEPATH", ValueKind::Text},
};

// "h,w,esc,orient,weight,8 bytes,one dropped integer,face": fields up to the
// first that does not match are taken; the face ends at white space and is
// cut to what the font holds.
void ParseFontList(const wchar_t* text, LOGFONTW& font) {
  // Numbers are scanned into temporaries of the types the format needs, and only those that
  // matched are copied to the font.
  int longs[5] = {font.lfHeight, font.lfWidth, font.lfEscapement, font.lfOrientation, font.lfWeight};
  signed char bytes[8] = {};
  BYTE* targets[8] = {&font.lfItalic,     &font.lfUnderline,     &font.lfStrikeOut, &font.lfCharSet,
                      &font.lfOutPrecision, &font.lfClipPrecision, &font.lfQuality,   &font.lfPitchAndFamily};
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<signed char>(*targets[i]);
  int dropped = 0;
  int faceAt = -1;
  // %n is not counted in the result, and it sets faceAt only when all fourteen integers and their
  // commas matched.
  const int got = std::swscanf(text, L"%d,%d,%d,%d,%d,%hhd,%hhd,%hhd,%hhd,%hhd,%hhd,%hhd,%hhd,%d,%n", &longs[0],
                               &longs[1], &longs[2], &longs[3], &longs[4], &bytes[0], &bytes[1], &bytes[2], &bytes[3],
                               &bytes[4], &bytes[5], &bytes[6], &bytes[7], &dropped, &faceAt);
  LONG* longTargets[5] = {&font.lfHeight, &font.lfWidth, &font.lfEscapement, &font.lfOrientation, &font.lfWeight};
  // For "-12,0,0" got is 3, so height, width and escapement change and the rest stays. An empty
  // text gives a negative result and neither loop runs.
  for (int i = 0; i < std::min(got, 5); ++i) *longTargets[i] = longs[i];
  // The bound of 13 leaves out the fourteenth integer, the dropped one.
  for (int i = 5; i < std::min(got, 13); ++i) *targets[i - 5] = static_cast<BYTE>(bytes[i - 5]);
  if (faceAt < 0) return;
  const wchar_t* face = text + faceAt;
  while (*face && std::iswspace(static_cast<wint_t>(*face))) ++face;
  const wchar_t* end = face;
  while (*end && !std::iswspace(static_cast<wint_t>(*end))) ++end;
  // An empty name keeps the face the font already has.
  if (end != face) vx::stamp::SetFaceName(font, std::wstring_view(face, static_cast<std::size_t>(end - face)));
}

}  // namespace

// Tries whole names first, then SPACE and CHARACTER, then the prefixes; a token that nothing takes
// goes back into the pending text. Each path returns true, so an unknown token does not stop the
// parse.
bool VxPlotStampMark::ParseLegacyToken(const CString& token) {
  for (const WholeToken& whole : kWholeTokens) {
    if (_wcsicmp(token, whole.name) == 0) {
      this->*whole.field = whole.value;
      return true;
    }
  }
  if (_wcsicmp(token, L"SPACE") == 0) {
    // SPACE ends a stretch of text and files it where an earlier token pointed: kind 1 is a
    // field's name, kind 2 its value. With nothing pending before, "%CBCURCHAR1%Job%SPACE%" sets
    // userField1Name to "Job". The text is then dropped even if no field was waiting for it.
    if (legacyField1Kind == 1) userField1Name = legacyPendingText, legacyField1Kind = 0;
    if (legacyField2Kind == 1) userField2Name = legacyPendingText, legacyField2Kind = 0;
    if (legacyField1Kind == 2) userField1Value = legacyPendingText, legacyField1Kind = 0;
    if (legacyField2Kind == 2) userField2Value = legacyPendingText, legacyField2Kind = 0;
    legacyPendingText.Empty();
    return true;
  }
  if (_wcsicmp(token, L"CHARACTER") == 0) return true;

  for (const PrefixToken& prefix : kPrefixTokens) {
    const std::size_t length = std::wcslen(prefix.name);
    if (static_cast<std::size_t>(token.GetLength()) < length || _wcsnicmp(token, prefix.name, length) != 0) continue;
    // In this mode UNIT1 leaves the units alone and joins the pending text as "%UNIT1%". The whole
    // tokens above still act.
    if (legacyComboMode != 0) break;  // kept as text while the combo list is read
    const wchar_t* value = token.GetString() + length;
    switch (prefix.kind) {
      // _wtoi gives 0 when no number follows the name, so a bare UNIT selects Inches.
      case ValueKind::Integer: this->*prefix.intField = _wtoi(value); break;
      case ValueKind::NonZero: this->*prefix.intField = _wtoi(value) != 0 ? 1 : 0; break;
      case ValueKind::Real: this->*prefix.realField = _wtof(value); break;
      case ValueKind::Font: ParseFontList(value, font); break;
      case ValueKind::Text: logPath = value; break;
      case ValueKind::Ignored: break;
    }
    return true;
  }
  // The percent signs were stripped by ParseLegacyText, so they are put back to keep the text as
  // it was written.
  legacyPendingText += L"%";
  legacyPendingText += token;
  legacyPendingText += L"%";
  return true;
}

bool VxPlotStampMark::ParseLegacyText(const CString& source) {
  const std::wstring& text = source.str();
  // Percent signs must pair up. The test comes before any change, so text refused here leaves the
  // record as it was.
  if (std::count(text.begin(), text.end(), L'%') % 2 != 0) return false;

  std::wstring plain;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] != L'%') {
      plain.push_back(text[at++]);
      continue;
    }
    const std::size_t close = text.find(L'%', at + 1);
    // A doubled sign stands for one percent character: "50%% grey" becomes "50% grey".
    if (close == at + 1) {  // "%%" outside a token
      plain.push_back(L'%');
      at = close + 1;
      continue;
    }
    // Plain text has to reach legacyPendingText before the token runs, because SPACE files what is
    // there. In "A%UNIT1%B", "A" is added, UNIT1 is handled, and "B" follows later.
    legacyPendingText += CString(plain);
    plain.clear();
    const std::size_t end = close == std::wstring::npos ? text.size() : close;
    ParseLegacyToken(CString(text.substr(at + 1, end - at - 1)));
    at = end + 1;
  }
  legacyPendingText += CString(plain);
  // The combo mode lasts no longer than one text, so the next parse takes prefix tokens again.
  legacyComboMode = 0;
  return true;
}

bool VxPlotStampMark::ReadLegacyBytes(const std::string& bytes) {
  if (!ParseLegacyText(CString(vx::stamp::AnsiText(bytes)))) return false;
  // Conversion waits for the whole text, since UNIT may come after the sizes it applies to.
  switch (units) {
    case Inches:
      // An OFFSETX of 0.5 gives 12.7 mm.
      offsetXMm = offsetXIn * kMmPerInch;
      offsetYMm = offsetYIn * kMmPerInch;
      heightMm = heightIn * kMmPerInch;
      break;
    case Millimetres:  // OFFSETX, OFFSETY and HEIGHT were millimetres
      // The millimetre copies must be taken before the divisions below: an OFFSETX of 12.7 is
      // stored as 12.7 mm and then becomes 0.5 in.
      offsetXMm = offsetXIn;
      offsetYMm = offsetYIn;
      heightMm = heightIn;
      offsetXIn /= kMmPerInch;
      offsetYIn /= kMmPerInch;
      heightIn /= kMmPerInch;
      break;
    // For Pixels the PIXEL tokens have already filled their own fields, and the inch and
    // millimetre fields stay as they are.
    default:
      break;
  }
  return true;
}

// Unlike ReadPssFile, this parses straight into the present record without a reset, so members
// that no token names keep their values.
bool VxPlotStampMark::ReadLegacyPssText() {
  std::string bytes;
  if (!vx::stamp::ReadWholeFile(settingsPath, bytes, vx::stamp::kMaxPssFileSize)) return false;
  return ReadLegacyBytes(bytes);
}

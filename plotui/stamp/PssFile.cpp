// The binary form of the .pss file (version 4099 written; 4097 and later read).
#include <array>
#include <cstring>
#include <string_view>

#include "stamp/PlotStampMark.h"
#include "stamp/PssArchive.h"
#include "stamp/PssFile.h"
#include "stamp/StampFontFace.h"

namespace {

using vx::stamp::PssReader;
using vx::stamp::PssWriter;

constexpr uint32_t kWrittenVersion = 4099;
constexpr uint32_t kValuesVersion = 4098;
constexpr uint32_t kFieldListVersion = 4099;
constexpr wchar_t kMarker[] = L"plotstampTmpfile";

// The DWORD-stored members in the file's order.
template <typename Mark>
auto FlagFields(Mark& m) {
  return std::array<decltype(&m.drawingNameOn), 16>{
      &m.drawingNameOn, &m.deviceNameOn, &m.layoutNameOn, &m.paperSizeOn, &m.dateTimeOn, &m.plotScaleOn,
      &m.loginNameOn,   &m.extraFlag1,   &m.extraFlag2,   &m.singleLine,  &m.upsideDown, &m.createLog,
      &m.offsetFromPrintableArea, &m.corner, &m.orientation, &m.units};
}

// The doubles in the file's order, which is not the record's.
template <typename Mark>
auto SizeFields(Mark& m) {
  return std::array<decltype(&m.offsetXMm), 9>{&m.offsetXMm, &m.offsetYMm, &m.offsetXPx,
                                               &m.offsetYPx, &m.heightPx,  &m.heightMm,
                                               &m.offsetXIn, &m.offsetYIn, &m.heightIn};
}

template <typename Font>
auto FontLongs(Font& f) {
  return std::array<decltype(&f.lfHeight), 5>{&f.lfHeight, &f.lfWidth, &f.lfEscapement, &f.lfOrientation,
                                              &f.lfWeight};
}

template <typename Font>
auto FontBytes(Font& f) {
  return std::array<decltype(&f.lfItalic), 8>{&f.lfItalic,        &f.lfUnderline,     &f.lfStrikeOut,
                                              &f.lfCharSet,       &f.lfOutPrecision,  &f.lfClipPrecision,
                                              &f.lfQuality,       &f.lfPitchAndFamily};
}

}  // namespace

namespace vx::stamp {

PssForm ClassifyPssBytes(const std::string& bytes) {
  PssWriter wide;
  wide.String(kMarker);
  std::string narrow(1, static_cast<char>(std::wcslen(kMarker)));
  for (const wchar_t* c = kMarker; *c; ++c) narrow.push_back(static_cast<char>(*c));
  // Too short for the version and a string's first byte: neither form.
  if (bytes.size() <= 4) return PssForm::DamagedBinary;
  const std::string_view after(bytes.data() + 4, bytes.size() - 4);
  for (const std::string& marker : {wide.bytes(), narrow}) {
    if (after.substr(0, marker.size()) == marker) return PssForm::Binary;
    // The file ends inside the header: a binary file cut short.
    if (after.size() < marker.size() && std::string_view(marker).substr(0, after.size()) == after)
      return PssForm::DamagedBinary;
  }
  return PssForm::Text;
}

std::string EncodeBinaryForm(const VxPlotStampMark& mark) {
  PssWriter out;
  out.Dword(kWrittenVersion);
  out.String(kMarker);
  for (const int* field : FlagFields(mark)) out.Dword(static_cast<uint32_t>(*field));
  for (const double* field : SizeFields(mark)) out.Double(*field);
  for (const LONG* field : FontLongs(mark.font)) out.Dword(static_cast<uint32_t>(*field));
  for (const BYTE* field : FontBytes(mark.font)) out.Byte(*field);
  out.String(FaceName(mark.font));
  out.String(mark.userField1Name.str());
  out.String(mark.userField2Name.str());
  out.String(mark.userField1Value.str());
  out.String(mark.userField2Value.str());
  out.Dword(static_cast<uint32_t>(mark.userFields.size()));
  for (const auto& [name, value] : mark.userFields) {  // the map keeps ascending order
    out.String(name.str());
    out.String(value.str());
  }
  out.String(mark.logPath.str());
  return out.bytes();
}

}  // namespace vx::stamp

void VxPlotStampMark::ReadBinaryForm(const std::string& bytes) {
  PssReader in(bytes);
  const uint32_t version = in.Dword();
  in.String();  // the marker, already matched
  for (int* field : FlagFields(*this)) *field = static_cast<int32_t>(in.Dword());
  for (double* field : SizeFields(*this)) *field = in.Double();
  for (LONG* field : FontLongs(font)) *field = static_cast<LONG>(in.Dword());
  for (BYTE* field : FontBytes(font)) *field = in.Byte();
  vx::stamp::SetFaceName(font, in.String());
  userField1Name = in.String();
  userField2Name = in.String();
  if (version >= kValuesVersion) {
    userField1Value = in.String();
    userField2Value = in.String();
  }
  if (version >= kFieldListVersion) {
    const uint32_t count = in.Dword();
    for (uint32_t i = 0; i < count; ++i) {
      CString name = in.String();
      userFields[name] = in.String();  // a later pair of the same name wins
    }
  }
  logPath = in.String();
}

bool VxPlotStampMark::ReadPssFile() {
  std::string bytes;
  if (!vx::stamp::ReadWholeFile(settingsPath, bytes, vx::stamp::kMaxPssFileSize)) return false;

  // The read works on a fresh record so that nothing of what this one held
  // before (user fields above all) survives into the settings of the file.
  VxPlotStampMark read;
  read.legacyPendingText = legacyPendingText;
  read.settingsPath = settingsPath;
  bool ok = false;
  switch (vx::stamp::ClassifyPssBytes(bytes)) {
    case vx::stamp::PssForm::Binary:
      try {
        read.ReadBinaryForm(bytes);
        ok = true;
      } catch (const vx::stamp::PssReadError&) {
        ok = false;
      }
      break;
    case vx::stamp::PssForm::Text: ok = read.ReadLegacyBytes(bytes); break;
    case vx::stamp::PssForm::DamagedBinary: ok = false; break;  // nor does a file of at most four bytes
  }
  if (ok) {
    *this = read;
  } else {
    const CString path = settingsPath;
    ResetToDefaults();
    settingsPath = path;
  }
  return ok;
}

bool VxPlotStampMark::WritePssFile() {
  return vx::stamp::WriteWholeFile(settingsPath, vx::stamp::EncodeBinaryForm(*this));
}

// The advanced plot stamp options.
#include "stamp/PlotStampAdvanceDlg.h"

#include "frame/PlotUiResource.h"
#include "host/conversions.h"
#include "host/system.h"
#include "mfc/ddx.h"
#include "mfc/file_dialog.h"
#include "stamp/PlotStampMark.h"
#include "stamp/StampControlIds.h"
#include "stamp/StampFontFace.h"
#include "stamp/StampTexts.h"
#include "stamp/StampTips.h"
#include "win32/colors.h"

IMPLEMENT_DYNAMIC(CVxPlotStampAdvanceDlg, CVxUiDialog)

using namespace stampui;

BEGIN_MESSAGE_MAP(CVxPlotStampAdvanceDlg, CVxUiDialog)
  ON_BN_CLICKED(kBrowseLog, &CVxPlotStampAdvanceDlg::OnBrowseLog)
  ON_CBN_SELCHANGE(kUnits, &CVxPlotStampAdvanceDlg::OnUnitsChanged)
END_MESSAGE_MAP()

namespace {

// OnOK converts with this factor, while a change of units goes through the host's conversion in
// Converted.
constexpr double kMmPerInch = 25.4;
// Used when the record has no log path; it carries no folder part.
constexpr wchar_t kDefaultLog[] = L"plot.log";

// Pairs a control with its tip. OnInitDialog walks the table and passes over an id the dialog has
// no control for, so the order of entries does not matter.
const struct {
  int id;
  StampText tip;
} kTips[] = {
    {kCorner,
     {20442, L"指示放置打印戳记的位置。选择项目包括“左上”、“左\n下”（默认）、“右下”和“右上”。该位置是相对于页面上图\n形的图像方向而言的。"}},
    {kOrientation,
     {20443, L"指示打印戳记相对于指定页面的旋转方向。对于每个位置来说，\n选项为“水平”和“垂直”（例如，“左上水平”和“左上垂\n直”）。"}},
    {kUpsideDown, {20444, L"将打印戳记旋转成倒置。"}},
    {kOffsetX,
     {20445, L"确定从图纸角或可打印区域角开始计算的 X 向偏移量，从哪一个\n角开始计算取决于指定的设置。如果指定“偏移相对于图纸边\n界”，则计算偏移量以使打印戳记信息适合设计图纸尺寸。如果\n偏移量使打印戳记信息超出了可打印区域，打印戳记文字将被切\n断。"}},
    {kOffsetY,
     {20446, L"确定从图纸角或可打印区域角开始计算的 Y 向偏移量，从哪一个\n角开始计算取决于指定的设置。如果指定“偏移相对于图纸边\n界”，则计算偏移量以使打印戳记信息适合设计图纸尺寸。如果\n偏移量使打印戳记信息超出了可打印区域，打印戳记文字将被切\n断。"}},
    {kFromPrintableArea, {20447, L"计算指定的相对图纸可打印区域角（不是图纸角）的偏移量。"}},
    {kFromPaperBorder, {20448, L"计算指定的相对图纸角（不是图纸可打印区域角）的偏移量。"}},
    {kFont, {20449, L"为打印戳记信息中使用的文字指定 TrueType 字体。"}},
    {kHeight, {20450, L"指定打印戳记信息应用的文字高度。 "}},
    {kSingleLine,
     {20451, L"如果选定，则将打印戳记信息放置在单行文字中。打印戳记信息\n可以最多包括两行文字，但是指定的放置位置和偏移量必须适应\n文字换行和文字高度。如果打印戳记包含的文字长于可打印区\n域，则打印戳记文字将被切断。如果不选择此选项，则打印戳记\n文字将在第三个字段之后换行。"}},
    {kUnits, {20452, L"指定用于测量 X 偏移、Y 偏移和高度的单位。可以将单位定义为英寸、毫米或。"}},
    {kCreateLog,
     {20453, L"将打印戳记信息写入日志文件。默认日志文件为 plot.log，它位\n于主应用程序文件夹中。可以指定其他文件名和路径。创建 \nplot.log 文件之后，随后打印的每个图形的打印戳记信息都将添\n加到该文件中。每个图形的打印戳记信息为一行文字。打印戳记\n日志文件可以放置在网络驱动器上并由多个用户共享。每个用户\n的打印戳记信息都被添加到 plot.log 文件中。"}},
    {kPathEdit, {20454, L"为创建的日志文件指定文件名。如果不想使用默认文件名 \nplot.log，请输入新文件名。"}},
    {kBrowseLog,
     {20455, L"列出当前保存的打印戳记日志文件。可以选择用当前指定的打印\n戳记信息覆盖现有打印戳记日志文件，然后保存此文件。"}},
};

// Inches and millimetres through the host's conversion.
double Converted(double value, const wchar_t* from, const wchar_t* to) {
  // Starts as the input, so the result is defined even if the conversion writes nothing.
  double result = value;
  vxutCvUnit(value, from, to, &result);
  return result;
}

}  // namespace

CVxPlotStampAdvanceDlg::CVxPlotStampAdvanceDlg()
    : CVxUiDialog(kAdvancedTemplate, nullptr, GetPlotUiResourceModule()), m_logPath(CString(kDefaultLog)) {}

// Binds the members to the template's controls. This has to happen before a member is used, which
// is why OnInitDialog calls its base class first.
void CVxPlotStampAdvanceDlg::DoDataExchange(CDataExchange* dx) {
  CVxUiDialog::DoDataExchange(dx);
  DDX_Control(dx, kOrientation, m_orientation);
  DDX_Control(dx, kCorner, m_corner);
  DDX_Control(dx, kFont, m_font);
  DDX_Control(dx, kUpsideDown, m_upsideDown);
  DDX_Control(dx, kOffsetX, m_offsetX);
  DDX_Control(dx, kOffsetY, m_offsetY);
  DDX_Control(dx, kFromPrintableArea, m_fromPrintableArea);
  DDX_Control(dx, kUnits, m_unitList);
  DDX_Control(dx, kSingleLine, m_singleLine);
  DDX_Control(dx, kCreateLog, m_createLog);
  DDX_Control(dx, kPathEdit, m_logPath);
  DDX_Control(dx, kHeight, m_height);
  DDX_Control(dx, kBrowseLog, m_browse);
  DDX_Control(dx, kFromPaperBorder, m_fromPaperBorder);
}

// Lists the host's TrueType fonts and selects the record's face. If that face is not listed, the
// font Windows uses for icon titles is tried and, when found, written into the record at once
// rather than at OK. With neither in the list nothing is selected, and OnOK then leaves the
// record's font alone.
void CVxPlotStampAdvanceDlg::FillFontList() {
  CQnSystemServices* services = CQnSystem::instance()->systemServices();
  CQnFontList* fonts = services ? services->fontList() : nullptr;
  for (int i = 0; fonts && i < fonts->count(); ++i) {
    const CQnFontEntry* entry = fonts->getAt(i);
    if (!entry || !entry->isTrueType()) continue;
    const int item = m_font.AddString(entry->name().c_str());
    // The item keeps a pointer to the host's own entry, which OnOK reads back for weight and
    // character set. The dialog does not own the entry and must not free it.
    m_font.SetItemDataPtr(item, const_cast<CQnFontEntry*>(entry));
  }
  // Starting at -1 searches the whole list; the full name has to match, but case is ignored.
  int found = m_font.FindStringExact(-1, vx::stamp::FaceName(m_pMark->font).c_str());
  if (found == CB_ERR) {
    LOGFONTW icon{};
    if (SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon), &icon, 0)) {
      found = m_font.FindStringExact(-1, vx::stamp::FaceName(icon).c_str());
      if (found != CB_ERR) vx::stamp::SetFaceName(m_pMark->font, vx::stamp::FaceName(icon));
    }
  }
  if (found != CB_ERR) m_font.SetCurSel(found);
}

// Fills the controls from the record. Without a record just the tips are set up and the lists stay
// empty.
BOOL CVxPlotStampAdvanceDlg::OnInitDialog() {
  CVxUiDialog::OnInitDialog();
  m_tips.Create(this, TTS_ALWAYSTIP);
  for (const auto& tip : kTips)
    if (CWnd* control = GetDlgItem(tip.id)) m_tips.AddTool(control, LoadModuleText(tip.tip));
  m_tips.Activate(TRUE);
  if (!m_pMark) return TRUE;
  VxPlotStampMark& mark = *m_pMark;
  FillFontList();
  // The list index is itself the stored value for corner, orientation and units: it is selected
  // from the record here and written back by OnOK. The names must therefore stay in the order of
  // those values.
  for (const StampText& name : stamptext::kCornerNames) m_corner.AddString(LoadModuleText(name));
  for (const StampText& name : stamptext::kOrientationNames) m_orientation.AddString(LoadModuleText(name));
  for (const StampText& name : stamptext::kUnitNames) m_unitList.AddString(LoadModuleText(name));
  m_corner.SetCurSel(mark.corner);
  m_orientation.SetCurSel(mark.orientation);
  m_unitList.SetCurSel(mark.units);
  m_upsideDown.SetCheck(mark.upsideDown ? BST_CHECKED : BST_UNCHECKED);
  m_singleLine.SetCheck(mark.singleLine ? BST_CHECKED : BST_UNCHECKED);
  m_createLog.SetCheck(mark.createLog ? BST_CHECKED : BST_UNCHECKED);
  m_fromPrintableArea.SetCheck(mark.offsetFromPrintableArea ? BST_CHECKED : BST_UNCHECKED);
  // One flag drives both buttons, so exactly one of them starts checked. OnOK reads back the
  // printable area button alone.
  m_fromPaperBorder.SetCheck(mark.offsetFromPrintableArea ? BST_UNCHECKED : BST_CHECKED);
  m_units = mark.units;
  // The three unit systems are held side by side, so that switching units shows the stored numbers
  // instead of freshly rounded conversions. The record's own numbers change at OK.
  m_mm = {{mark.offsetXMm, mark.offsetYMm, mark.heightMm}};
  m_in = {{mark.offsetXIn, mark.offsetYIn, mark.heightIn}};
  m_px = {{mark.offsetXPx, mark.offsetYPx, mark.heightPx}};
  ShowSet(m_units);
  if (mark.logPath.IsEmpty()) mark.logPath = kDefaultLog;
  m_logPath.SetRememberedText(mark.logPath);
  return TRUE;
}

CVxPlotStampAdvanceDlg::ValueSet& CVxPlotStampAdvanceDlg::WorkingSet(int units) {
  // A value that is neither millimetres nor pixels selects the inch set.
  return units == Millimetres ? m_mm : units == Pixels ? m_px : m_in;
}

void CVxPlotStampAdvanceDlg::ShowSet(int units) {
  const ValueSet& set = WorkingSet(units);
  m_offsetX.SetValue(set.v[0]);
  m_offsetY.SetValue(set.v[1]);
  m_height.SetValue(set.v[2]);
}

// Moves the edits to another unit system. The numbers on screen are first saved into the set being
// left, then the set for the new units is shown. Choosing the same units again does nothing.
void CVxPlotStampAdvanceDlg::OnUnitsChanged() {
  const int wanted = m_unitList.GetCurSel();
  if (wanted == CB_ERR || wanted == m_units) return;
  ValueSet& old = WorkingSet(m_units);
  // Read before ShowSet overwrites the three edits.
  const double shown[3] = {m_offsetX.Value(), m_offsetY.Value(), m_height.Value()};
  // Only what was edited is taken over, so an untouched set keeps its own values.
  for (int i = 0; i < 3; ++i) {
    if (old.v[i] == shown[i]) continue;
    old.v[i] = shown[i];
    // An offset edited from 1 to 2 inches is kept as 2 in the inch set and becomes 50.8 in the
    // millimetre set. Pixels take no part in conversion: an edit made in pixels stays in the pixel
    // set, and the pixel set is not touched by edits in the other two.
    if (m_units == Inches) m_mm.v[i] = Converted(shown[i], L"Inches", L"Millimeters");
    if (m_units == Millimetres) m_in.v[i] = Converted(shown[i], L"Millimeters", L"Inches");
  }
  ShowSet(wanted);
  // Changed last, because the loop above still needs the units the shown numbers were typed in.
  m_units = wanted;
}

void CVxPlotStampAdvanceDlg::OnBrowseLog() {
  const CString filter = LoadModuleText(stamptext::kLogFilter);
  const CString title = LoadModuleText(stamptext::kLogTitle);
  CString initial = m_logPath.GetWindowText().Left(260);
  // FALSE makes this a save dialog, so a new file name is accepted. No overwrite prompt is
  // requested, and choosing a file merely fills in the path.
  CFileDialog save(FALSE, nullptr, initial, OFN_HIDEREADONLY, filter, this);
  // The structure stores just the pointer, so the title string has to live until DoModal returns.
  save.m_ofn.lpstrTitle = title;
  if (save.DoModal() == IDOK) m_logPath.SetRememberedText(save.GetPathName());
}

// Checks the edits, then writes the controls into the record and closes. Validation comes before
// the first assignment, so a refused value leaves the dialog open and the record unchanged by this
// call.
void CVxPlotStampAdvanceDlg::OnOK() {
  if (!m_pMark) return;
  VxPlotStampEdit* edits[] = {&m_offsetX, &m_offsetY, &m_height, &m_logPath};
  for (VxPlotStampEdit* edit : edits)
    if (!edit->ValidateNow()) return;
  VxPlotStampMark& mark = *m_pMark;
  mark.corner = m_corner.GetCurSel();
  mark.orientation = m_orientation.GetCurSel();
  mark.upsideDown = m_upsideDown.GetCheck() == BST_CHECKED;
  mark.singleLine = m_singleLine.GetCheck() == BST_CHECKED;
  mark.createLog = m_createLog.GetCheck() == BST_CHECKED;
  mark.offsetFromPrintableArea = m_fromPrintableArea.GetCheck() == BST_CHECKED ? 1 : 0;
  mark.units = m_unitList.GetCurSel();

  // Work on copies that already hold the edits saved by earlier unit changes. The numbers on
  // screen are then laid over the set of the chosen units.
  ValueSet mm = m_mm, in = m_in, px = m_px;
  const ValueSet shown{{m_offsetX.Value(), m_offsetY.Value(), m_height.Value()}};
  for (int i = 0; i < 3; ++i) {
    if (mark.units == Inches) {
      in.v[i] = shown.v[i];
      // Unlike OnUnitsChanged, this recomputes the partner system even for values nobody edited:
      // 0.5 inches gives 12.7 millimetres, and 10 millimetres gives about 0.3937 inches. With
      // pixels chosen, both of these sets go back as they were collected.
      mm.v[i] = shown.v[i] * kMmPerInch;
    } else if (mark.units == Millimetres) {
      mm.v[i] = shown.v[i];
      in.v[i] = shown.v[i] / kMmPerInch;
    } else {
      px.v[i] = shown.v[i];
    }
  }
  mark.offsetXMm = mm.v[0], mark.offsetYMm = mm.v[1], mark.heightMm = mm.v[2];
  mark.offsetXIn = in.v[0], mark.offsetYIn = in.v[1], mark.heightIn = in.v[2];
  mark.offsetXPx = px.v[0], mark.offsetYPx = px.v[1], mark.heightPx = px.v[2];

  // Without a chosen face the record keeps its own.
  const int font = m_font.GetCurSel();
  if (font != CB_ERR) {
    vx::stamp::SetFaceName(mark.font, m_font.GetWindowText().GetString());
    if (const auto* entry = static_cast<const CQnFontEntry*>(m_font.GetItemDataPtr(font))) {
      // The face name alone does not describe the font, so weight, italic, character set and pitch
      // come from the entry's first font description. Other fields of the record's font, such as
      // its height, are left as they are.
      const LOGFONTW* info = entry->getFontInfo(0);
      mark.font.lfWeight = info->lfWeight;
      mark.font.lfItalic = info->lfItalic;
      mark.font.lfCharSet = info->lfCharSet;
      mark.font.lfPitchAndFamily = info->lfPitchAndFamily;
    }
  }
  mark.logPath = m_logPath.GetWindowText();
  EndDialog(IDOK);
}

void CVxPlotStampAdvanceDlg::OnCancel() {
  // Validation is turned off first, so that an unfinished path does not stand in the way of
  // cancelling.
  m_logPath.SetValidation(false);
  CVxUiDialog::OnCancel();
}

BOOL CVxPlotStampAdvanceDlg::PreTranslateMessage(MSG* message) {
  // The tips get the message before the base class, which may consume it.
  RelayMouseToTips(m_tips, message);
  return CVxUiDialog::PreTranslateMessage(message);
}

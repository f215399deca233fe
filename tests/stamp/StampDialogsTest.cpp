// The plot stamp dialogs driven as a person would: the stamp dialog loads,
// edits and saves a settings file; the advanced options switch units; the
// user-defined fields are added, edited in place and deleted.
#include <gtest/gtest.h>

#include <string>

#include "PngFile.h"
#include "StampModuleFixture.h"
#include "StampTestSupport.h"
#include "UiFixture.h"
#include "base/Utf.h"
#include "host/result_codes.h"
#include "stamp/PlotStampAdvanceDlg.h"
#include "stamp/PlotStampCmd.h"
#include "stamp/StampControlIds.h"
#include "stamp/StampTexts.h"
#include "stamp/UserFieldsDlg.h"
#include "user/dialog_robot.h"
#include "user/snapshot.h"
#include "win32/controls/listview.h"
#include "win32/input.h"

namespace {

namespace fs = std::filesystem;
using namespace stampui;
using vx::test::FileBytes;
using vx::test::WidePath;
using vx::user::DialogRobot;
using vx::user::DialogScript;
using vx::user::RobotResult;

std::wstring Text(const StampText& text) { return text.text; }

// Writes a picture of the dialog beside the other snapshots.
DialogScript& Snapshot(DialogScript& script, const std::string& name) {
  // The name is captured by value because the step runs later, when the dialog is open and this
  // call has long returned.
  return script.inspect([name](DialogRobot& r) {
    const RobotResult written =
        vx::user::SnapshotWindow(r.dialog(), vx::test::UiTest::SnapshotPath(name).wstring());
    EXPECT_TRUE(written.ok) << vx::WideToUtf8(written.message);
  });
}

// A click on a row's value cell, then the text typed into the cell editor.
DialogScript& EditValue(DialogScript& script, int row, std::wstring text) {
  // The step sends mouse and keyboard input, so the editor opens and commits through the dialog's
  // own handlers. The row is an index into the list as it stands when the step runs, after earlier
  // steps have added or deleted rows.
  return script.act(L"edit value " + std::to_wstring(row), [row, text](DialogRobot& r) {
    HWND list = r.control(kFieldList);
    RECT cell{};
    if (!ListView_GetSubItemRect(list, row, 1, LVIR_BOUNDS, &cell)) return RobotResult::Refused(L"no such row");
    // For column 1, LVIR_BOUNDS gives just the value cell, in the list's client coordinates. The
    // centre is turned into screen coordinates before the click, which would otherwise land off by
    // the list's position on the screen.
    POINT centre{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    ClientToScreen(list, &centre);
    vx::win32::Click(vx::win32::MouseButton::Left, centre);
    if (!::GetDlgItem(list, kCellEditor)) return RobotResult::Refused(L"the cell editor did not open");
    vx::win32::TypeText(text);
    vx::win32::KeyPress(VK_RETURN);  // stays with the editor, not the dialog's OK
    return RobotResult::Done();
  });
}

// Typing that the control refuses when it is left: the focus stays there.
DialogScript& TypeRefused(DialogScript& script, int id, std::wstring text) {
  // The step succeeds once the text is typed and the edit left; the refusal shows only in what
  // follows. A caller therefore queues the expected message box, if there is one, and checks the
  // text or the focus in a later step.
  return script.act(L"type refused " + std::to_wstring(id), [id, text](DialogRobot& r) {
    HWND edit = r.control(id);
    if (!edit || !vx::win32::TypeIntoEdit(edit, text)) return RobotResult::Refused(L"cannot type");
    vx::win32::LeaveEdit(edit);
    return RobotResult::Done();
  });
}

class StampDialogsTest : public vx::test::StampModuleTest {
 protected:
  // Settings with a field and the items on, as the host's settings file.
  VxPlotStampMark Known() const {
    // The drawing name is on and the paper size stays off, so a test can tell loaded settings from
    // changed ones. The chosen field is kept apart from the userFields map, so 项目 and 北京站 appear
    // in both places.
    VxPlotStampMark mark;
    mark.drawingNameOn = mark.layoutNameOn = 1;
    mark.userFields[L"项目"] = L"北京站";
    mark.userField1Name = L"项目";
    mark.userField1Value = L"北京站";
    mark.userField2Name = L"<无>";  // as the dialog stores an unchosen field
    return mark;
  }
  // The dialogs run inside Execute, which returns only when the last one has closed. Every script,
  // file dialog and message box therefore has to be queued on the user before this call, and
  // finish comes after it.
  int RunCommand() {
    const int result = VxPlotStampCmd().Execute(false, false);
    user.finish();
    return result;
  }
};

// Four scripts work together: the stamp dialog opens the fields dialog, which opens the add
// dialog, and later opens the advanced one. They are queued in that order of opening. The stamp
// script can pick 阶段 for the second field only because the fields dialog, run by the click before
// it, has just added that name.
TEST_F(StampDialogsTest, OkSavesTheItemsFieldsAndAdvancedOptionsToTheNamedFile) {
  UseSettings(Known());
  const fs::path saved = file("saved");
  DialogScript stamp = DialogScript::ForTemplate(kStampTemplate);
  stamp.inspect([](DialogRobot& r) {
        EXPECT_EQ(r.checked(kDrawingName), 1);
        EXPECT_EQ(r.checked(kPaperSize), 0);
        EXPECT_EQ(r.items(kUserField1), (std::vector<std::wstring>{L"<无>", L"项目"}));
        EXPECT_EQ(r.text(kUserField1), L"项目");
        EXPECT_EQ(r.text(kUserField2), L"<无>");
      })
      .check(kPaperSize)
      .check(kDrawingName, false)
      .click(kUserFieldsButton)
      .pick(kUserField2, L"阶段")
      .click(kAdvancedButton)
      .type(kPathEdit, WidePath(saved).GetString())
      .inspect([](DialogRobot& r) {
        // The position picture shows the sample date in light grey at the top right now.
        const fs::path picture = vx::test::UiTest::SnapshotPath("plot_stamp_position");
        ASSERT_TRUE(vx::user::SnapshotWindow(r.control(kPositionPicture), picture.wstring()).ok);
        const vx::test::PngFile png = vx::test::ReadPngFile(picture);
        ASSERT_TRUE(png.ok());
        // The box starts inside out, with the minimum at the picture's size and the maximum at -1,
        // so the first matching pixel sets all four sides. If none matches, x1 stays -1 and the
        // check after the loops fails.
        int x0 = png.width, y0 = png.height, x1 = -1, y1 = -1;
        for (int y = 0; y < png.height; ++y)
          for (int x = 0; x < png.width; ++x) {
            const COLORREF c = png.At(x, y);
            // A pixel counts when its red lies between 0xE1 and 0xF0 and equals its blue; green is
            // not compared. Pure white, at 0xFF, falls outside the range.
            if (GetRValue(c) < 0xE1 || GetRValue(c) > 0xF0 || GetRValue(c) != GetBValue(c)) continue;
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
          }
        ASSERT_GE(x1, 0) << "no sample text in the picture";
        EXPECT_GT(x0, png.width / 2);
        EXPECT_LT(y1, png.height / 2);
      });
  Snapshot(stamp, "plot_stamp").ok();
  user.expectDialog(stamp);
  // The click returns after the add dialog has closed, so the list has two rows by the time row 1
  // is edited. That row is the 项目 field already chosen in the stamp dialog, which makes its saved
  // value a test of the choice following the edit.
  DialogScript fields = DialogScript::ForTemplate(kUserFieldsTemplate).click(kAddField);
  EditValue(fields, 1, L"上海站");  // 阶段 sorts before 项目
  Snapshot(fields, "plot_stamp_fields").ok();
  user.expectDialog(fields);
  DialogScript add = DialogScript::ForTemplate(kAddFieldTemplate).type(kFieldName, L"阶段").type(kFieldValue, L"施工图");
  Snapshot(add, "plot_stamp_add_field").ok();
  user.expectDialog(add);
  DialogScript advanced = DialogScript::ForTemplate(kAdvancedTemplate)
                              .pick(kCorner, L"右上")
                              .pick(kUnits, L"毫米")
                              .type(kOffsetX, L"12.5")
                              .check(kSingleLine);
  Snapshot(advanced, "plot_stamp_advanced").ok();
  user.expectDialog(advanced);

  EXPECT_EQ(RunCommand(), VXRT_CANCEL);  // after OK as after Cancel
  const fs::path written = file("saved.pss");
  EXPECT_EQ(SettingsEnv(), WidePath(written).GetString());
  const VxPlotStampMark read = ReadSettings(written);
  EXPECT_EQ(read.drawingNameOn, 0);
  EXPECT_EQ(read.layoutNameOn, 1);
  EXPECT_EQ(read.paperSizeOn, 1);
  EXPECT_EQ(read.userFields, (std::map<CString, CString>{{L"阶段", L"施工图"}, {L"项目", L"上海站"}}));
  EXPECT_EQ(read.userField1Name, CString(L"项目"));
  // The record started with 北京站 here. The value follows the edit made in the fields dialog, though
  // the first field was never picked again.
  EXPECT_EQ(read.userField1Value, CString(L"上海站"));
  EXPECT_EQ(read.userField2Name, CString(L"阶段"));
  EXPECT_EQ(read.userField2Value, CString(L"施工图"));
  EXPECT_EQ(read.corner, TopRight);
  EXPECT_EQ(read.units, Millimetres);
  EXPECT_EQ(read.singleLine, 1);
  EXPECT_DOUBLE_EQ(read.offsetXMm, 12.5);
  EXPECT_DOUBLE_EQ(read.offsetXIn, 12.5 / 25.4);
  EXPECT_DOUBLE_EQ(read.offsetYMm, 2.54);  // untouched in either set
  EXPECT_DOUBLE_EQ(read.offsetYIn, 0.1);
}

TEST_F(StampDialogsTest, AFailedLoadLeavesTheDialogAndTheOldFileAsTheyWere) {
  UseSettings(Known());
  const std::string before = FileBytes(file("stamp.pss"));
  // The file exists, so the failure has to come from its content and not from a missing path.
  vx::test::WriteFileBytes(file("damaged.pss"), vx::test::Dword(0x1003) + std::string("\xFF\xFE\xFF\x10p", 5));
  user.expectDialog(DialogScript::ForTemplate(kStampTemplate)
                        .click(kLoadButton)
                        .inspect([](DialogRobot& r) {
                          EXPECT_EQ(r.checked(kDrawingName), 1);
                          EXPECT_EQ(r.text(kUserField1), L"项目");
                        })
                        .ok());
  user.expectFileDialog(Text(stamptext::kPssTitle), WidePath(file("damaged.pss")).GetString());
  user.expectMessageBox(Text(stamptext::kFileError), IDOK);
  EXPECT_EQ(RunCommand(), VXRT_CANCEL);
  // The dialog ended with OK, not Cancel, so equal bytes also show that nothing read from the
  // damaged file found its way into the saved settings.
  EXPECT_EQ(FileBytes(file("stamp.pss")), before);
}

TEST_F(StampDialogsTest, LoadShowsTheFileAndCancelWritesNothing) {
  UseSettings(Known());
  const std::string before = FileBytes(file("stamp.pss"));
  // The two checkboxes checked after loading are the reverse of those in Known, so the checks
  // cannot pass on the state the dialog opened with.
  VxPlotStampMark other;
  other.paperSizeOn = 1;
  other.settingsPath = WidePath(file("other.pss"));
  ASSERT_TRUE(other.WritePssFile());
  user.expectDialog(DialogScript::ForTemplate(kStampTemplate)
                        .click(kLoadButton)
                        .inspect([&](DialogRobot& r) {
                          EXPECT_EQ(r.checked(kDrawingName), 0);
                          EXPECT_EQ(r.checked(kPaperSize), 1);
                          EXPECT_EQ(r.text(kPathEdit), WidePath(file("other.pss")).GetString());
                          EXPECT_EQ(r.text(kUserField1), L"<无>");
                        })
                        .cancel());
  user.expectFileDialog(Text(stamptext::kPssTitle), WidePath(file("other.pss")).GetString());
  EXPECT_EQ(RunCommand(), VXRT_CANCEL);
  EXPECT_EQ(SettingsEnv(), WidePath(file("stamp.pss")).GetString());
  EXPECT_EQ(FileBytes(file("stamp.pss")), before);
}

TEST_F(StampDialogsTest, ARefusedSettingsPathKeepsItsOwnTextAndABareNameIsStoredInFull) {
  UseSettings(Known());
  DialogScript stamp = DialogScript::ForTemplate(kStampTemplate);
  // The folder missing/folder does not exist, so leaving the edit brings up the invalid path
  // message and puts back the last accepted path. The same edit then takes bare, which shows that
  // a refusal does not block later typing.
  TypeRefused(stamp, kPathEdit, WidePath(file("missing/folder/x.pss")).GetString())
                        .inspect([&](DialogRobot& r) {
                          // Never the log's "plot.log": the settings file's own last text.
                          EXPECT_EQ(r.text(kPathEdit), WidePath(file("stamp.pss")).GetString());
                        })
                        .type(kPathEdit, L"bare")
                        .ok();
  user.expectDialog(stamp);
  user.expectMessageBox(Text(stamptext::kInvalidPath), IDOK);
  // The bare name resolves against the current folder rather than one the test names. The folder
  // is noted before the command runs, and the file made there is removed by hand at the end.
  const fs::path here = fs::current_path();
  EXPECT_EQ(RunCommand(), VXRT_CANCEL);
  EXPECT_EQ(SettingsEnv(), vx::Utf8ToWide((here / "bare.pss").string()));
  EXPECT_TRUE(fs::exists(here / "bare.pss"));
  fs::remove(here / "bare.pss");
}

class StampAdvancedTest : public StampDialogsTest {
 protected:
  // The dialog works on the caller's record through m_pMark, so the record has to outlive DoModal
  // and can be checked or passed to a second Run afterwards. The script is queued first because
  // DoModal blocks until the dialog closes.
  INT_PTR Run(VxPlotStampMark& mark, DialogScript script) {
    CVxPlotStampAdvanceDlg dialog;
    dialog.m_pMark = &mark;
    user.expectDialog(std::move(script));
    const INT_PTR result = dialog.DoModal();
    user.finish();
    return result;
  }
};

TEST_F(StampAdvancedTest, SwitchingUnitsConvertsOnlyWhatWasEdited) {
  VxPlotStampMark mark;
  mark.offsetXMm = 7.0;  // not 0.1 inch: each set shows its own values
  mark.offsetXPx = 33;
  // A switch shows the target unit's own stored value unless the current one was edited. The first
  // switch shows 7 although 0.1 inch would be 2.54 mm; after 1 is typed in inches, the switch to
  // millimetres shows 1 x 25.4. The pixel set takes no part in the conversion and keeps its 33.
  ASSERT_EQ(Run(mark, DialogScript::ForTemplate(kAdvancedTemplate)
                          .pick(kUnits, L"毫米")
                          .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(kOffsetX), L"7.0000"); })
                          .pick(kUnits, L"英寸")
                          .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(kOffsetX), L"0.1000"); })
                          .type(kOffsetX, L"1")
                          .pick(kUnits, L"毫米")
                          .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(kOffsetX), L"25.4000"); })
                          .pick(kUnits, L"像素")
                          .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(kOffsetX), L"33.0000"); })
                          .pick(kUnits, L"毫米")
                          .ok()),
            IDOK);
  EXPECT_EQ(mark.units, Millimetres);
  EXPECT_DOUBLE_EQ(mark.offsetXMm, 25.4);
  EXPECT_DOUBLE_EQ(mark.offsetXIn, 1.0);  // 25.4 shown and kept whole, so OK gives back 1 inch
  EXPECT_DOUBLE_EQ(mark.offsetXPx, 33);

  // OK in pixels leaves the inch and millimetre sets as they were.
  ASSERT_EQ(Run(mark, DialogScript::ForTemplate(kAdvancedTemplate).pick(kUnits, L"像素").type(kOffsetX, L"40").ok()),
            IDOK);
  EXPECT_DOUBLE_EQ(mark.offsetXPx, 40);
  EXPECT_DOUBLE_EQ(mark.offsetXMm, 25.4);
  EXPECT_DOUBLE_EQ(mark.offsetXIn, 1.0);
}

TEST_F(StampAdvancedTest, BadNumbersAreRefusedAndCancelChangesNothing) {
  const struct {
    const char* name;
    int id;
    const wchar_t* typed;
    StampText message;
  } cases[] = {
      {"an offset that is no number", kOffsetX, L"abc", stamptext::kNotNumber},
      {"a height of 0.0001", kHeight, L"0.0001", stamptext::kNotPositive},
      {"a negative height", kHeight, L"-2", stamptext::kNotPositive},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VxPlotStampMark mark;
    const VxPlotStampMark before = mark;
    DialogScript advanced = DialogScript::ForTemplate(kAdvancedTemplate);
    // Leaving the edit brings up the message and restores the earlier number, 0.2 for the height
    // and 0.1 for the offset. The corner is picked afterwards so that Cancel has an accepted
    // choice to discard as well.
    TypeRefused(advanced, c.id, c.typed)
        .inspect([&](DialogRobot& r) { EXPECT_EQ(r.text(c.id), c.id == kHeight ? L"0.2000" : L"0.1000"); })
        .pick(kCorner, L"右下")
        .cancel();
    CVxPlotStampAdvanceDlg dialog;
    dialog.m_pMark = &mark;
    user.expectDialog(advanced);
    user.expectMessageBox(Text(c.message), IDOK);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    user.finish();
    EXPECT_EQ(mark.corner, before.corner);
    EXPECT_DOUBLE_EQ(mark.heightIn, before.heightIn);
  }
  // A huge offset is taken for 1; 0.00011 is a height, kept whole.
  VxPlotStampMark mark;
  ASSERT_EQ(Run(mark, DialogScript::ForTemplate(kAdvancedTemplate)
                          .type(kOffsetY, L"1e16")
                          .type(kHeight, L"0.00011")
                          .inspect([](DialogRobot& r) { EXPECT_EQ(r.text(kHeight), L"0.0001"); })
                          .ok()),
            IDOK);
  EXPECT_DOUBLE_EQ(mark.offsetYIn, 1.0);
  // The edit shows 0.0001, cut to four decimals, while the record gets all of 0.00011. The lower
  // bound is exclusive: 0.0001 itself was refused in the table above.
  EXPECT_DOUBLE_EQ(mark.heightIn, 0.00011);
}

TEST_F(StampAdvancedTest, TheFontListHoldsTheHostsTrueTypeFaces) {
  VxPlotStampMark mark;  // its face, the GUI font's, is an alias the host does not list
  ASSERT_EQ(Run(mark, DialogScript::ForTemplate(kAdvancedTemplate)
                          .inspect([](DialogRobot& r) {
                            EXPECT_EQ(r.text(kFont), L"WenQuanYi Micro Hei");
                            for (const std::wstring& face : r.items(kFont)) EXPECT_NE(face, L"simplex");
                          })
                          .cancel()),
            IDCANCEL);
  EXPECT_EQ(std::wstring(mark.font.lfFaceName), L"WenQuanYi Micro Hei");  // kept on Cancel
  ASSERT_EQ(Run(mark, DialogScript::ForTemplate(kAdvancedTemplate).pick(kFont, L"DejaVu Sans Mono").ok()), IDOK);
  EXPECT_EQ(std::wstring(mark.font.lfFaceName), L"DejaVu Sans Mono");
  // The low four bits of lfPitchAndFamily hold the pitch and the high four the family, so the mask
  // leaves the family out of the comparison.
  EXPECT_EQ(mark.font.lfPitchAndFamily & 0x0F, FIXED_PITCH);
}

class StampFieldsTest : public StampDialogsTest {
 protected:
  // The dialog's script and those of the dialogs it opens are expected already.
  INT_PTR Run(VxPlotStampMark& mark) {
    VxPlotStampUserDefFieldDlg dialog;
    dialog.m_pMark = &mark;
    const INT_PTR result = dialog.DoModal();
    user.finish();
    return result;
  }
  static std::vector<std::wstring> Names(DialogRobot& r) {
    std::vector<std::wstring> names;
    HWND list = r.control(kFieldList);
    for (int i = 0; i < ListView_GetItemCount(list); ++i) {
      // The buffer has to hold the longest name allowed, 256 characters, and its terminator; a
      // smaller one would cut the text and the comparison of names would fail.
      wchar_t text[300] = {};
      ListView_GetItemText(list, i, 0, text, 300);
      names.emplace_back(text);
    }
    return names;
  }
};

TEST_F(StampFieldsTest, NewNamesAreCheckedAndSortedIn) {
  VxPlotStampMark mark;
  mark.userFields = {{L"Alpha", L"1"}, {L"Gamma", L"3"}};
  const std::wstring longest(256, L'n');
  const struct {
    const char* name;
    std::wstring typed;
    const StampText* refusal;
  } refused[] = {
      {"empty", L"   ", &stamptext::kEmptyName},
      {"257 characters", longest + L"n", &stamptext::kLongName},
      {"a name there already, in other case", L"ALPHA", &stamptext::kDuplicateName},
  };
  DialogScript fields = DialogScript::ForTemplate(kUserFieldsTemplate);
  // There is one click for each add dialog queued below: three whose name is refused and three
  // that are accepted. A case added to the table needs another click here.
  for (int i = 0; i < 6; ++i) fields.click(kAddField);
  fields.inspect([&](DialogRobot& r) {
    // The accepted names join the two original ones. Case does not count in the order: beta comes
    // between Alpha and Gamma, where a plain comparison of character codes would put it after
    // both.
    EXPECT_EQ(Names(r), (std::vector<std::wstring>{L"Alpha", L"beta ", L"Gamma", longest, L"x,y"}));
  });
  fields.ok();
  user.expectDialog(fields);
  for (const auto& c : refused) {
    DialogScript add = DialogScript::ForTemplate(kAddFieldTemplate);
    // OK is refused too and leaves the dialog open, so cancel is needed to close it. ALPHA brings
    // two messages in turn, one on leaving the name and one on OK; for the blank and the overlong
    // name only one is expected.
    TypeRefused(add, kFieldName, c.typed).ok().cancel();
    user.expectDialog(add);
    // A name in the list already is told as soon as the value is reached.
    if (c.refusal == &stamptext::kDuplicateName) user.expectMessageBox(Text(stamptext::kNameExists), IDOK);
    user.expectMessageBox(Text(*c.refusal), IDOK);
  }
  // A blank after a name is kept; 256 characters are enough; a character a
  // name cannot hold sends the focus back when the value is reached, but OK
  // does not look for it.
  user.expectDialog(DialogScript::ForTemplate(kAddFieldTemplate).type(kFieldName, L"beta ").type(kFieldValue, L"2").ok());
  user.expectDialog(DialogScript::ForTemplate(kAddFieldTemplate).type(kFieldName, longest).ok());
  // No message box is queued for the comma: leaving the name only moves the focus back, and OK
  // then accepts x,y.
  DialogScript comma = DialogScript::ForTemplate(kAddFieldTemplate);
  TypeRefused(comma, kFieldName, L"x,y")
      .inspect([](DialogRobot& r) { EXPECT_EQ(GetFocus(), r.control(kFieldName)); })
      .ok();
  user.expectDialog(comma);
  ASSERT_EQ(Run(mark), IDOK);
  EXPECT_EQ(mark.userFields.size(), 5u);
  EXPECT_EQ(mark.userFields[L"beta "], CString(L"2"));
}

TEST_F(StampFieldsTest, ValuesAreEditedInPlaceAndDeleteSelectsTheNextRow) {
  VxPlotStampMark mark;
  mark.userFields = {{L"A", L"1"}, {L"B", L"2"}, {L"C", L"3"}};
  DialogScript fields = DialogScript::ForTemplate(kUserFieldsTemplate);
  EditValue(fields, 1, L"二");
  fields.inspect([](DialogRobot& r) { EXPECT_TRUE(r.visible(IDOK)); })  // Enter did not end the dialog
      .select(kFieldList, 2)
      .click(kDeleteField)
      .inspect([](DialogRobot& r) {
        EXPECT_EQ(Names(r), (std::vector<std::wstring>{L"A", L"B"}));
        EXPECT_EQ(r.selection(kFieldList), 1);  // the last row went: the one before it
      })
      .ok();
  user.expectDialog(fields);
  ASSERT_EQ(Run(mark), IDOK);
  EXPECT_EQ(mark.userFields, (std::map<CString, CString>{{L"A", L"1"}, {L"B", L"二"}}));

  const auto before = mark.userFields;
  DialogScript cancelled = DialogScript::ForTemplate(kUserFieldsTemplate);
  // The row is deleted in the dialog before Cancel, yet the map stays as it was: deletions reach
  // the record only with OK.
  cancelled.select(kFieldList, 0).click(kDeleteField).cancel();
  user.expectDialog(cancelled);
  ASSERT_EQ(Run(mark), IDCANCEL);
  EXPECT_EQ(mark.userFields, before);
}

}  // namespace

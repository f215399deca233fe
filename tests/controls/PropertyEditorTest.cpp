// The value editors of the property list: what a typed text commits for an
// integer, a double and a string; the combo editor's temporary item; a
// masked edit box; the open button of the O editor.
#include "PropListFixture.h"
#include "base/Utf.h"
#include "controls/PropertyEditVariants.h"
#include "controls/PropertyGenComboBox.h"
#include "host/conversions.h"
#include "win32/input.h"
#include "win32/timers.h"

namespace vx::test {
namespace {

using vx::win32::PumpMessages;

class PropertyEditorTest : public PropListTest {
 protected:
  // Selects the row, replaces the edit box's text by typing and moves the
  // focus away.
  void TypeInto(int row, CVxPropertyEditTButton* editor, const std::wstring& text) {
    // The click must come first: it is what shows the edit box and gives it the focus that the
    // typed keys need.
    ClickRow(row);
    ASSERT_EQ(::GetFocus(), editor->m_edit.m_hWnd);
    editor->m_edit.SendMessage(EM_SETSEL, 0, -1);
    vx::win32::TypeText(text);
    PumpMessages();
    // The tests count commits after this step, since leaving the box is what ends the edit.
    FocusAway();
  }
};

// One row of the typing table. `value` is null for the doubles, whose result is compared as a
// number instead of as formatted text.
struct CommitCase {
  const char* name;
  // A function, not a ready value, so each case gets a fresh variant and no case can see what
  // another wrote. The lambdas in the test capture nothing, which is what lets them convert to
  // this pointer.
  OdGiVariantPtr (*initial)();
  const wchar_t* typed;
  bool commits;
  // The value written (or kept) as a text.
  const wchar_t* value;
};

CString ValueText(const OdGiVariant* value) {
  CString text;
  EXPECT_TRUE(FormatPropertyValue(value, text));
  return text;
}

// Typed text is written only if it parses in the type of the current value and differs from it.
// For an integer 7, "42" commits, "7" is no change, and "4.5", "abc" and 3000000000 (above the
// 32-bit limit of 2147483647) leave 7 in place.
TEST_F(PropertyEditorTest, TypedTextCommitsInTheTypeOfTheValue) {
  const auto int7 = [] { return OdGiVariant::createObject(7); };
  const auto double1 = [] { return OdGiVariant::createObject(1.0); };
  const auto double0 = [] { return OdGiVariant::createObject(0.0); };
  const auto text = [] { return OdGiVariant::createObject(OdString(L"旧")); };
  const CommitCase cases[] = {
      {"int changed", int7, L"42", true, L"42"},
      {"int negative", int7, L"-3", true, L"-3"},
      {"int same", int7, L"7", false, L"7"},
      {"int decimal point", int7, L"4.5", false, L"7"},
      {"int above int range", int7, L"3000000000", false, L"7"},
      {"int below int range", int7, L"-3000000000", false, L"7"},
      {"int not a number", int7, L"abc", false, L"7"},
      {"double changed", double1, L"2.5", true, nullptr},
      {"double same", double1, L"1", false, nullptr},
      {"double not a number", double1, L"x", false, nullptr},
      {"double negative zero", double0, L"-0", true, nullptr},
      {"string changed", text, L"新值", true, L"新值"},
      {"string same", text, L"旧", false, L"旧"},
  };
  for (const CommitCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once, so each case tears that state down and builds a
    // new one. This empties `parent.commits` and `models`, on which the counts and `models.back()`
    // below depend; the framework's own TearDown closes the last case.
    TearDown();
    SetUp();
    const OdGiVariantPtr value = c.initial();
    const OdGiVariant::VariantType type = value->type();
    CVxPropertyEditTButton* editor = EditRow(L"值", value);
    AddCategory(L"常规", {editor});
    Paint();
    // Row 0 is the category caption, so its first editor is row 1.
    TypeInto(1, editor, c.typed);
    EXPECT_EQ(parent.commits.size(), c.commits ? 1u : 0u);
    const OdGiVariant* written = models.back()->ToWriteAt(0);
    EXPECT_EQ(written->type(), type);
    if (c.value) {
      EXPECT_EQ(ValueText(written), c.value);
    } else if (c.commits) {
      double expected = 0.0;
      ASSERT_EQ(vxdbDisToF(c.typed, -1, &expected), VXRT_NORM);
      // For "-0" this comparison cannot tell the signs apart, as -0.0 equals 0.0. The commit count
      // above is what shows that typing "-0" over 0.0 counted as a change.
      EXPECT_EQ(written->getDouble(), expected);
    } else {
      // Both double cases that commit nothing, "1" and "x", start from 1.0.
      EXPECT_EQ(written->getDouble(), 1.0);
    }
    // A refused text is replaced by the current value; a committed one stays.
    const std::wstring shown = Text(editor->m_edit.m_hWnd);
    EXPECT_EQ(shown, c.commits ? std::wstring(c.typed) : std::wstring(ValueText(written).GetString()));
  }
}

TEST_F(PropertyEditorTest, ComboShowsAnUnlistedValueAsATemporaryItemItNeverWrites) {
  auto* combo = new ListedCombo(list.get(), {L"单张", L"多张"});
  combo->Bind(Model(L"类型", OdGiVariant::createObject(OdString(L"自定义"))));
  AddCategory(L"常规", {combo});
  PublishOptionModel* model = models.back().get();
  Paint();
  // Two listed texts plus the temporary one make three items; the temporary one is appended, so it
  // has index 2 and is selected.
  ASSERT_EQ(combo->m_combo.GetCount(), 3);
  EXPECT_EQ(combo->m_nTemporaryItem, 2);
  EXPECT_EQ(combo->m_combo.GetCurSel(), 2);
  EXPECT_EQ(combo->m_static.m_strText, L"自定义");

  ClickRow(1);
  ASSERT_EQ(::GetFocus(), combo->m_combo.m_hWnd);
  EXPECT_TRUE(combo->m_combo.IsWindowVisible());
  // Down from the temporary (last) item goes nowhere and commits nothing.
  vx::win32::KeyPress(VK_DOWN);
  PumpMessages();
  EXPECT_EQ(combo->m_combo.GetCurSel(), 2);
  EXPECT_TRUE(parent.commits.empty());
  EXPECT_EQ(model->ToWriteAt(0)->getString(), OdString(L"自定义"));

  // Up picks a listed item, which is written.
  vx::win32::KeyPress(VK_UP);
  // From index 2, Up lands on index 1, the second listed text. A closed combo commits at once,
  // without waiting for the focus to leave.
  PumpMessages();
  EXPECT_EQ(combo->m_combo.GetCurSel(), 1);
  ASSERT_EQ(parent.commits.size(), 1u);
  // The commit message carries the address of the changed model in its wParam.
  EXPECT_EQ(parent.commits[0], reinterpret_cast<WPARAM>(model));
  EXPECT_EQ(model->ToWriteAt(0)->getString(), OdString(L"多张"));

  // Read again, the value is listed: the temporary item goes.
  list->RefreshItems();
  Paint();
  // -1 means there is no temporary item, so the count falls back from 3 to 2.
  EXPECT_EQ(combo->m_nTemporaryItem, -1);
  EXPECT_EQ(combo->m_combo.GetCount(), 2);
  EXPECT_EQ(combo->m_combo.GetCurSel(), 1);
}

// While the list is dropped, arrows only move the highlight: Down goes from index 0 to 1, yet the
// model keeps "A4". With the list closed again, Down goes from 1 to 2 and "A2" is written. The
// single commit counted at the end spans both the closing and that key, so "A3" is never reported
// separately.
TEST_F(PropertyEditorTest, ArrowsOnADroppedComboMoveTheSelectionAndHoldBackTheCommand) {
  auto* combo = new ListedCombo(list.get(), {L"A4", L"A3", L"A2"});
  combo->Bind(Model(L"纸张", OdGiVariant::createObject(OdString(L"A4"))));
  AddCategory(L"常规", {combo});
  PublishOptionModel* model = models.back().get();
  Paint();
  ClickRow(1);
  ASSERT_EQ(::GetFocus(), combo->m_combo.m_hWnd);
  combo->m_combo.ShowDropDown(TRUE);
  ASSERT_TRUE(combo->m_combo.GetDroppedState());
  vx::win32::KeyPress(VK_DOWN);
  PumpMessages();
  EXPECT_EQ(combo->m_combo.GetCurSel(), 1);
  EXPECT_TRUE(parent.commits.empty());
  EXPECT_EQ(model->ToWriteAt(0)->getString(), OdString(L"A4"));
  // The wheel does not move a dropped list's selection.
  CRect field;
  combo->m_combo.GetWindowRect(&field);
  vx::win32::MouseWheel(-WHEEL_DELTA, field.CenterPoint());
  PumpMessages();
  EXPECT_EQ(combo->m_combo.GetCurSel(), 1);
  EXPECT_TRUE(parent.commits.empty());

  combo->m_combo.ShowDropDown(FALSE);
  vx::win32::KeyPress(VK_DOWN);
  PumpMessages();
  EXPECT_EQ(combo->m_combo.GetCurSel(), 2);
  ASSERT_EQ(parent.commits.size(), 1u);
  EXPECT_EQ(model->ToWriteAt(0)->getString(), OdString(L"A2"));
}

TEST_F(PropertyEditorTest, ReadOnlyComboShowsItsValueOnly) {
  auto* combo = new ListedCombo(list.get(), {L"单张", L"多张"});
  combo->Bind(Model(L"类型", OdGiVariant::createObject(OdString(L"单张")), true));
  AddCategory(L"常规", {combo});
  Paint();
  ClickRow(1);
  // A read-only row keeps its static on a click; the combo stays hidden, so no key can change the
  // value.
  EXPECT_FALSE(combo->m_combo.IsWindowVisible());
  EXPECT_TRUE(combo->m_static.IsWindowVisible());
  EXPECT_EQ(combo->m_static.m_strText, L"单张");
}

// A password row: the box masks what is typed and the static shows dots.
class MaskedEdit : public CVxPropertyEditPButton {
 public:
  using CVxPropertyEditPButton::CVxPropertyEditPButton;
  DWORD EditStyle() const override { return CVxPropertyEditPButton::EditStyle() | ES_PASSWORD; }
  // The static needs its own mask, as ES_PASSWORD affects only the edit box. The length is kept:
  // "secret" gives six asterisks, "pw" two.
  CString ShownText(const CString& value) const override { return CString(L'*', value.GetLength()); }
};

TEST_F(PropertyEditorTest, MaskedEditorNeverShowsTheValueInClear) {
  auto* editor = new MaskedEdit(list.get());
  editor->Bind(Model(L"密码", OdGiVariant::createObject(OdString(L"secret"))));
  AddCategory(L"安全", {editor});
  Paint();
  EXPECT_EQ(editor->m_static.m_strText, L"******");
  ClickRow(1);
  ASSERT_TRUE(editor->m_edit.IsWindowVisible());
  EXPECT_NE(editor->m_edit.GetStyle() & ES_PASSWORD, 0u);
  EXPECT_EQ(::GetFocus(), editor->m_edit.m_hWnd);
  editor->m_edit.SendMessage(EM_SETSEL, 0, -1);
  vx::win32::TypeText(L"pw");
  PumpMessages();
  FocusAway();
  ASSERT_EQ(parent.commits.size(), 1u);
  // Masking affects display alone; the model receives the text as typed.
  EXPECT_EQ(models.back()->ToWriteAt(0)->getString(), OdString(L"pw"));
  EXPECT_EQ(editor->m_static.m_strText, L"**");
}

// The O editor's open button reaches the editor.
class OpenEdit : public CVxPropertyEditOButton {
 public:
  using CVxPropertyEditOButton::CVxPropertyEditOButton;
  bool OnFirstButton() override {
    // Counting the calls proves the click arrived. It returns false and changes no value, and the
    // test expects no commit to follow.
    ++opened;
    return false;
  }
  int opened = 0;
};

TEST_F(PropertyEditorTest, OpenButtonSitsBesideTheEditBoxAndCallsTheEditor) {
  auto* editor = new OpenEdit(list.get());
  editor->Bind(Model(L"位置", OdGiVariant::createObject(OdString(L"/tmp/out"))));
  AddCategory(L"文件", {editor});
  Paint();
  ClickRow(1);
  ASSERT_NE(editor->m_firstButton.m_hWnd, nullptr);
  ASSERT_TRUE(editor->m_firstButton.IsWindowVisible());
  // Both rectangles are taken relative to the list, so they can be compared with each other and
  // with `m_rcValue`.
  const CRect edit = ClientRectIn(editor->m_edit.m_hWnd, list->m_hWnd);
  const CRect button = ClientRectIn(editor->m_firstButton.m_hWnd, list->m_hWnd);
  EXPECT_EQ(button.Width(), button.Height());
  EXPECT_EQ(button.Height(), edit.Height());
  // The square button sits one pixel right of the edit box and ends two pixels inside the value
  // cell. With a cell ending at 200 and an edit box 16 high, the button spans 182 to 198 and the
  // edit box ends at 181.
  EXPECT_EQ(button.left, edit.right + 1);
  EXPECT_EQ(button.right + 1, editor->m_rcValue.right - 1);

  vx::win32::Click(vx::win32::MouseButton::Left, vx::win32::ClientCenter(editor->m_firstButton.m_hWnd));
  PumpMessages();
  EXPECT_EQ(editor->opened, 1);
  EXPECT_TRUE(parent.commits.empty());
}


TEST_F(PropertyEditorTest, ResourceModuleHoldsTheOpenButtonPicture) {
  const std::wstring path = vx::Utf8ToWide(VX_RUNTIME_DIR) + L"/plotuires.dll";
  HMODULE module = ::LoadLibraryW(path.c_str());
  ASSERT_NE(module, nullptr);
  // The bitmap is looked up by the same id constant the editor class declares, so a resource whose
  // id or size drifts from the code fails here.
  HBITMAP picture = ::LoadBitmapW(module, MAKEINTRESOURCEW(CVxPropertyEditTButton::kOpenImage));
  ASSERT_NE(picture, nullptr);
  BITMAP info{};
  // GetObject returns the number of bytes stored, and 0 on failure.
  ASSERT_NE(::GetObjectW(picture, sizeof(info), &info), 0);
  EXPECT_EQ(info.bmWidth, 14);
  EXPECT_EQ(info.bmHeight, 14);
  ::DeleteObject(picture);
  ::FreeLibrary(module);
}

}  // namespace
}  // namespace vx::test

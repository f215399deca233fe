/*
 * Builds a live property list for one test and drives it with robot input. Setup opens a drawing,
 * then nests a recording parent in a frame window and the list in that parent. The helpers chain:
 * a value becomes a one-row model, an editor is bound to it, and a category hands its editors to
 * the list. Clicks pump the messages and repaint, so a test can check the outcome straight after.
 */
#include "PropListFixture.h"

#include "controls/PropListMetrics.h"
#include "host/documents.h"
#include "win32/colors.h"
#include "win32/input.h"

namespace vx::test {

const CRect PropListTest::kListRect(10, 10, 270, 160);

void PropListTest::SetUp() {
  UiTest::SetUp();
  vx::plotui::ResetPropListSizes();
  // The list paints its rows only while a drawing is open.
  ASSERT_NE(vxDocManagerPtr()->newDocument(), nullptr);
  frame = MakeFrame(400, 300);
  ASSERT_TRUE(parent.Create(AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1))), nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300),
                            CWnd::FromHandle(frame), 1));
  list = std::make_unique<CPropListBox>();
  ASSERT_TRUE(list->Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                           kListRect, &parent, kListId));
}

void PropListTest::TearDown() {
  // The list goes before `models`, because its editors were bound to raw pointers into it. The
  // handle checks let this run even when an ASSERT ended SetUp early.
  if (list && list->m_hWnd) list->DestroyWindow();
  list.reset();
  if (parent.m_hWnd) parent.DestroyWindow();
  parent.commits.clear();
  models.clear();
  UiTest::TearDown();
}

PublishOptionModel* PropListTest::Model(const wchar_t* name, OdGiVariantPtr value, bool readOnly) {
  // Each model has its own allocation, so the pointer handed out stays good while the vector
  // grows.
  models.push_back(std::make_unique<PublishOptionModel>(PublishOptionModel::SingleRow(name, value.get(), readOnly)));
  return models.back().get();
}

CVxPropertyEditTButton* PropListTest::EditRow(const wchar_t* name, OdGiVariantPtr value, bool readOnly) {
  auto* editor = new CVxPropertyEditTButton(list.get());
  editor->Bind(Model(name, value, readOnly));
  return editor;
}

CPropListItem* PropListTest::AddCategory(const wchar_t* caption, const std::vector<CPropListSubItem*>& editors) {
  auto* category = new CPropListItem(true);
  OdArray<CPropListSubItem*> array;
  for (CPropListSubItem* editor : editors) array.append(editor);
  category->SetCategory(caption, array);
  list->AddItem(category);
  return category;
}

void PropListTest::Paint() {
  list->Invalidate();
  list->UpdateWindow();
  vx::win32::PumpMessages();
}

void PropListTest::ClickRow(int row) {
  CRect rect;
  list->GetItemRect(row, &rect);
  POINT point{rect.left + 40, rect.CenterPoint().y};
  list->ClientToScreen(&point);
  vx::win32::Click(vx::win32::MouseButton::Left, point);
  vx::win32::PumpMessages();
  Paint();
}

void PropListTest::FocusAway() {
  parent.SetFocus();
  vx::win32::PumpMessages();
}

}  // namespace vx::test

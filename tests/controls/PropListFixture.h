#pragma once
// A property list on a parent that records what the list sends and posts to
// it, with helpers to add categories of editors bound to one-row models and
// to act on rows through the robot.
#include <memory>
#include <vector>

#include "UiFixture.h"
#include "controls/PropListBox.h"
#include "controls/PropListItem.h"
#include "controls/PropertyEditTButton.h"
#include "controls/PropertyGenComboBox.h"
#include "publish/PublishOptionModel.h"
#include "sdk/GiVariant.h"

namespace vx::test {

// A combo editor whose list holds the texts given.
class ListedCombo : public CVxPropertyGenComboBox {
 public:
  ListedCombo(CPropListBox* owner, std::vector<CString> items)
      : CVxPropertyGenComboBox(owner), items(std::move(items)) {}
  bool FillItems() override {
    for (const CString& item : items) AddString(item);
    return true;
  }

 private:
  std::vector<CString> items;
};

// Records the commit messages the list posts.
class PropListParent : public CWnd {
 public:
  std::vector<WPARAM> commits;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == CPropListBox::kCommitMessage) commits.push_back(wParam);
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class PropListTest : public UiTest {
 protected:
  static constexpr int kListId = 1001;
  static const CRect kListRect;

  void SetUp() override;
  void TearDown() override;

  // A one-row model kept alive by the fixture.
  PublishOptionModel* Model(const wchar_t* name, OdGiVariantPtr value, bool readOnly = false);
  // An edit-box editor bound to a new model holding `value`.
  CVxPropertyEditTButton* EditRow(const wchar_t* name, OdGiVariantPtr value, bool readOnly = false);
  // Adds a category with the editors (the list owns it from then on).
  CPropListItem* AddCategory(const wchar_t* caption, const std::vector<CPropListSubItem*>& editors);
  // Paints the list now, so that editors place their controls.
  void Paint();
  // Clicks the label column of a row and paints.
  void ClickRow(int row);
  // Moves the focus to the parent (the in-place control loses it).
  void FocusAway();
  int RowHeight(int row) const { return list->GetItemHeight(row); }

  HWND frame = nullptr;
  PropListParent parent;
  std::unique_ptr<CPropListBox> list;
  std::vector<std::unique_ptr<PublishOptionModel>> models;
};

}  // namespace vx::test

// CVxInforCtrl: what it paints where (through the recording DC), the
// collapse area on the band, DPI scaling, and a snapshot.
#include "UiFixture.h"
#include "controls/InforCtrl.h"
#include "host/ui/dpi.h"
#include "host/ui/global_data.h"

namespace vx::test {
namespace {

// Makes Draw callable from a test, so that it can be given a DC of the test's own.
class TestInforCtrl : public CVxInforCtrl {
 public:
  using CVxInforCtrl::Draw;
};

class InforCtrlTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    frame = MakeFrame(400, 300);
  }
  // The texts are set before the window exists, so its first paint already has them. The rectangle
  // gives a borderless client area of 300 by 140, and the expected coordinates in the tests rest
  // on that size.
  void Make(CVxInforCtrl& info, const wchar_t* heading = L"DWF 精度") {
    info.m_strTitle = L"说明";
    info.m_strHeading = heading;
    info.m_strDescription = L"选择精度预设以控制发布的 DWF 文件中几何图形和光栅图像的精度。";
    ASSERT_TRUE(info.Create(AfxRegisterWndClass(0), nullptr, WS_CHILD, CRect(10, 10, 310, 150),
                            CWnd::FromHandle(frame), 0));
    info.ShowWindow(SW_SHOW);
  }
  // Reads the font back from the handle in the record. The structure starts as zeros, so if the
  // handle could not be read, the weight would be 0 and the comparisons would fail.
  static LOGFONTW FontOf(const vx::win32::DcRecord& record) {
    LOGFONTW font{};
    ::GetObjectW(record.font, sizeof(font), &font);
    return font;
  }
  // The point is the helper's own copy, turned into screen coordinates for the simulated mouse.
  // Pumping the messages lets the control handle the click before the caller looks at its state.
  void ClickAt(CVxInforCtrl& info, POINT client) {
    info.ClientToScreen(&client);
    vx::win32::Click(vx::win32::MouseButton::Left, client);
    vx::win32::PumpMessages();
  }

  HWND frame = nullptr;
};

TEST_F(InforCtrlTest, ExpandedPaintsBandFrameHeadingAndDescription) {
  CVxInforCtrl info;
  Make(info);
  const auto records = PaintRecords(info);
  // A solid fill is made by ExtTextOutW with ETO_OPAQUE and no text. Its arguments are x, y, the
  // options and then the four edges, so the band covers 0 to 300 across and 0 to 20 down.
  const auto fills = Only(records, "ExtTextOutW");
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].args, (std::vector<long long>{0, 0, ETO_OPAQUE, 0, 0, 300, 20}));
  EXPECT_EQ(fills[0].bkColor, GetGlobalData()->clrInfoBk);

  const auto texts = Only(records, "DrawTextW");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, L"说明");
  EXPECT_EQ(texts[0].args, (std::vector<long long>{4, 0, 300, 20, DT_SINGLELINE | DT_VCENTER}));
  EXPECT_EQ(FontOf(texts[0]).lfWeight, 560);
  EXPECT_EQ(texts[1].text, L"DWF 精度");
  // The heading starts 5 below the band: 20 + 5 = 25.
  EXPECT_EQ(texts[1].args, (std::vector<long long>{8, 25, 300, 140, DT_SINGLELINE}));
  EXPECT_EQ(FontOf(texts[1]).lfWeight, 560);
  EXPECT_EQ(FontOf(texts[1]).lfHeight, 18);
  // Below the heading's reported height (18) and the spacing (5).
  EXPECT_EQ(texts[2].args, (std::vector<long long>{4, 48, 300, 140, DT_WORDBREAK}));
  EXPECT_EQ(FontOf(texts[2]).lfWeight, FW_NORMAL);
  for (const auto& text : texts) {
    EXPECT_EQ(text.bkMode, TRANSPARENT);
    EXPECT_EQ(text.textColor, GetGlobalData()->clrBtnText);
  }

  const auto frames = Only(records, "FrameRect");
  ASSERT_EQ(frames.size(), 1u);
  // The frame begins at the lower edge of the band and ends at 139, one pixel short of the client
  // height of 140.
  EXPECT_EQ(frames[0].args, (std::vector<long long>{0, 20, 300, 139}));
  EXPECT_EQ(frames[0].object, static_cast<HGDIOBJ>(::GetSysColorBrush(COLOR_WINDOWFRAME)));
  EXPECT_EQ(info.GetBandHeight(), 20);
  EXPECT_TRUE(vx::win32::WriteWindowPng(frame, SnapshotPath("infor_expanded").wstring()));
}

TEST_F(InforCtrlTest, AnEmptyHeadingStillTakesItsLine) {
  CVxInforCtrl info;
  Make(info, L"");
  const auto texts = Only(PaintRecords(info), "DrawTextW");
  ASSERT_EQ(texts.size(), 3u);
  // The description stays at 25 + 18 + 5 = 48, the same top as with a heading, because the empty
  // line keeps its height.
  EXPECT_EQ(texts[2].args[1], 48);
}

TEST_F(InforCtrlTest, TheRightEndOfTheBandTogglesTheLowerPart) {
  struct Case {
    POINT point;
    bool toggles;
  };
  // The band is 20 high; the hot area is its last 40 pixels (x 260..299).
  const Case cases[] = {
      {{299, 0}, true}, {{260, 19}, true}, {{280, 10}, true},   {{259, 10}, false},
      {{280, 20}, false}, {{10, 5}, false}, {{150, 100}, false},
  };
  // A click changes the state, so a new control is made for each point, and it starts expanded.
  // The points 260 and 259 lie on the two sides of the left border, and the heights 19 and 20 on
  // those of the lower one.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.point.x << ", " << c.point.y);
    CVxInforCtrl info;
    Make(info);
    PaintRecords(info);
    ClickAt(info, c.point);
    EXPECT_EQ(info.IsExpanded(), !c.toggles);
    EXPECT_TRUE(info.IsWindowVisible());
    info.DestroyWindow();
  }
}

TEST_F(InforCtrlTest, CollapsedPaintsOnlyTheBandAndKeepsItsSize) {
  CVxInforCtrl info;
  Make(info);
  PaintRecords(info);
  ClickAt(info, {290, 10});
  ASSERT_FALSE(info.IsExpanded());
  CRect client;
  info.GetClientRect(&client);
  // Collapsing changes what is painted, not the window, which stays 300 by 140.
  EXPECT_EQ(client, CRect(0, 0, 300, 140));
  const auto records = PaintRecords(info);
  EXPECT_TRUE(Only(records, "FrameRect").empty());
  const auto texts = Only(records, "DrawTextW");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, L"说明");
  EXPECT_TRUE(vx::win32::WriteWindowPng(frame, SnapshotPath("infor_collapsed").wstring()));
  // The same spot works in the collapsed state too, and brings back all three texts.
  ClickAt(info, {290, 10});
  EXPECT_TRUE(info.IsExpanded());
  EXPECT_EQ(Only(PaintRecords(info), "DrawTextW").size(), 3u);
}

TEST_F(InforCtrlTest, SizesFollowTheDisplayResolution) {
  // 192 is twice the usual 96 dots per inch, so margins, band and font double: 4 becomes 8, 20
  // becomes 40 and 18 becomes 36. The window is made in pixels and stays 300 wide. The value is
  // set before the control is created.
  vx::host::SetControlDpi(192);
  CVxInforCtrl info;
  Make(info);
  const auto records = PaintRecords(info);
  const auto texts = Only(records, "DrawTextW");
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].args, (std::vector<long long>{8, 0, 300, 40, DT_SINGLELINE | DT_VCENTER}));
  EXPECT_EQ(texts[1].args[0], 16);
  EXPECT_EQ(texts[1].args[1], 50);
  EXPECT_EQ(FontOf(texts[1]).lfHeight, 36);
  EXPECT_EQ(texts[2].args[1], 50 + 10 + 36);
  EXPECT_EQ(info.GetBandHeight(), 40);
}

TEST_F(InforCtrlTest, PaintingLeavesTheDcAsItWas) {
  TestInforCtrl info;
  Make(info);
  CClientDC dc(&info);
  // The painting uses a transparent background and colours of its own, so these unlike values show
  // whether it puts back what it found.
  dc.SetBkMode(OPAQUE);
  dc.SetBkColor(RGB(1, 2, 3));
  dc.SetTextColor(RGB(4, 5, 6));
  info.Draw(dc);
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
  EXPECT_EQ(dc.GetTextColor(), RGB(4, 5, 6));
}

}  // namespace
}  // namespace vx::test

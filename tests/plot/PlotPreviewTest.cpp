// Preview from the Plot and Page Setup dialogs with the module's own preview
// service: the host's main frame shows the engine's sheet as the plot turns
// it, the user zooms and pans it with the mouse and the ribbon, picks from
// its context menu, closes it back to the dialog or plots from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "PlotDlgFixture.h"
#include "StillClock.h"
#include "PngFile.h"
#include "frame/HostServices.h"
#include "host/colors.h"
#include "host/command_line.h"
#include "host/documents.h"
#include "host/frame.h"
#include "host/main_frame.h"
#include "host/plot_progress_service.h"
#include "host/result_codes.h"
#include "host/system.h"
#include "host/sysvars.h"
#include "preview/PlotProgressService.h"
#include "preview/PreviewService.h"
#include "preview/PreviewView.h"
#include "user/snapshot.h"
#include "vplt/PlotEngine.h"
#include "win32/controls/menu.h"
#include "win32/cursors.h"
#include "win32/input.h"
#include "win32/message_queue.h"
#include "win32/timers.h"
#include "win32/window_pos.h"

namespace vx::test {
namespace {

using vx::user::DialogRobot;
using vx::user::DialogScript;
using vx::user::RobotResult;
using namespace previewview;

constexpr const wchar_t* kFileDialog = L"浏览打印文件";

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool empty() const { return left > right; }
  void add(int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
};

bool Dark(uint32_t argb) { return ((argb >> 16) & 0xFF) < 128 && ((argb >> 8) & 0xFF) < 128 && (argb & 0xFF) < 128; }

CMivoPreviewView* ViewOf(DialogRobot& r) {
  return dynamic_cast<CMivoPreviewView*>(CWnd::FromHandlePermanent(r.control(kViewId)));
}

// Where the view puts a pixel of the engine's upright page: the zoom and
// offsets into the off-screen image, then the image's parallelogram in the
// window.
POINT Shown(const CMivoPreviewView& view, int x, int y, SIZE image) {
  const double zoom = view.Zoom();
  const double bx = static_cast<int>(view.OffsetX() + 0.5) + (x - view.PrintableOffset().cx) * zoom;
  const double by = static_cast<int>(view.OffsetY() + 0.5) + (y - view.PrintableOffset().cy) * zoom;
  const POINT* p = view.BltPoints();
  const double u = bx / image.cx, v = by / image.cy;
  return POINT{static_cast<LONG>(p[0].x + u * (p[1].x - p[0].x) + v * (p[2].x - p[0].x)),
               static_cast<LONG>(p[0].y + u * (p[1].y - p[0].y) + v * (p[2].y - p[0].y))};
}

// What the view shows, as a person sees it, and where the page's ink should
// be in it: the ink of the engine's page mapped as the view maps it, and the
// ink the snapshot shows on the paper; with the paper's box and the ink's
// box on the sheet the plot makes.
struct Look {
  Box expected;
  Box shown;
  Box paper;         // the paper colour's box in the client
  Box sheetInk;      // the ink of the plotted sheet, in its pixels
  SIZE sheet{0, 0};  // the plotted sheet's size in pixels
  COLORREF background = 0;
  COLORREF paperColor = 0;
};

Look LookAt(HWND window, const std::filesystem::path& png, COLORREF paper = RGB(255, 255, 255)) {
  Look look;
  auto* view = dynamic_cast<CMivoPreviewView*>(CWnd::FromHandlePermanent(window));
  if (!view || !view->Engine()) return look;
  // What the screen shows once it has settled: the quick first drawing
  // and the full one after it.
  for (int i = 0; i < 2; ++i) {
    ::UpdateWindow(window);
    vx::win32::PumpMessages();
  }
  EXPECT_TRUE(vx::user::SnapshotWindow(window, png.wstring()));
  const PngFile shot = ReadPngFile(png);
  // The client's place in the window's snapshot (the border).
  RECT frame{};
  ::GetWindowRect(window, &frame);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  const int dx = origin.x - frame.left, dy = origin.y - frame.top;
  RECT client{};
  ::GetClientRect(window, &client);
  const int rotation = view->Engine()->pageRotation;
  const SIZE image = rotation == 90 || rotation == 270 ? SIZE{client.bottom, client.right} : SIZE{client.right, client.bottom};

  const VxPlPreviewImage& page = view->Engine()->uprightImage();
  for (int y = 0; y < page.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(page.pixels.data() + static_cast<size_t>(y) * page.stride);
    for (int x = 0; x < page.width; ++x)
      if (Dark(row[x])) {
        const POINT a = Shown(*view, x, y, image), b = Shown(*view, x + 1, y + 1, image);
        look.expected.add(std::min(a.x, b.x), std::min(a.y, b.y));
        look.expected.add(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1);
      }
  }
  const VxPlPreviewImage& sheet = view->Engine()->previewImage();
  look.sheet = SIZE{sheet.width, sheet.height};
  for (int y = 0; y < sheet.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(sheet.pixels.data() + static_cast<size_t>(y) * sheet.stride);
    for (int x = 0; x < sheet.width; ++x)
      if (Dark(row[x])) look.sheetInk.add(x, y);
  }
  for (int y = 0; y < client.bottom; ++y)
    for (int x = 0; x < client.right; ++x) {
      const uint32_t p = shot.pixels[static_cast<size_t>(y + dy) * shot.width + x + dx];
      if ((p & 0xFFFFFF) == ((GetRValue(paper) << 16) | (GetGValue(paper) << 8) | GetBValue(paper))) look.paper.add(x, y);
    }
  for (int y = std::max(0, look.paper.top); y <= std::min<int>(client.bottom - 1, look.paper.bottom); ++y)
    for (int x = std::max(0, look.paper.left); x <= std::min<int>(client.right - 1, look.paper.right); ++x)
      if (Dark(shot.pixels[static_cast<size_t>(y + dy) * shot.width + x + dx])) look.shown.add(x, y);
  // The expected box as far as the client shows it.
  look.expected.left = std::max(look.expected.left, 0);
  look.expected.top = std::max(look.expected.top, 0);
  look.expected.right = std::min<int>(look.expected.right, client.right - 1);
  look.expected.bottom = std::min<int>(look.expected.bottom, client.bottom - 1);
  look.background = shot.At(dx + 1, dy + 1);
  if (!look.paper.empty()) look.paperColor = shot.At(dx + look.paper.left, dy + look.paper.top);
  return look;
}

Look LookAt(DialogRobot& r, const std::filesystem::path& png) { return LookAt(r.control(kViewId), png); }

// The whole paper is shown as the plot makes the sheet: its box has the
// sheet's proportions and the ink lies where it lies on the sheet.
void ExpectPlottedSheet(const Look& look) {
  ASSERT_FALSE(look.paper.empty());
  ASSERT_FALSE(look.sheetInk.empty());
  const double width = look.paper.right - look.paper.left + 1, height = look.paper.bottom - look.paper.top + 1;
  EXPECT_NEAR(width / height, double(look.sheet.cx) / look.sheet.cy, 0.02);
  const double sx = width / look.sheet.cx, sy = height / look.sheet.cy;
  const double slack = 3 + 2 * std::max(sx, sy);
  EXPECT_NEAR(look.shown.left, look.paper.left + look.sheetInk.left * sx, slack);
  EXPECT_NEAR(look.shown.right, look.paper.left + look.sheetInk.right * sx, slack);
  EXPECT_NEAR(look.shown.top, look.paper.top + look.sheetInk.top * sy, slack);
  EXPECT_NEAR(look.shown.bottom, look.paper.top + look.sheetInk.bottom * sy, slack);
}

void ExpectSheetShown(const Look& look, double zoom) {
  ASSERT_FALSE(look.expected.empty());
  ASSERT_FALSE(look.shown.empty()) << "no ink on the paper";
  const int slack = 2 + static_cast<int>(zoom + 0.5);
  EXPECT_NEAR(look.shown.left, look.expected.left, slack);
  EXPECT_NEAR(look.shown.top, look.expected.top, slack);
  EXPECT_NEAR(look.shown.right, look.expected.right, slack);
  EXPECT_NEAR(look.shown.bottom, look.expected.bottom, slack);
}

class PlotPreviewTest : public PlotDialogTest {
 protected:
  void SetUp() override {
    PlotDialogTest::SetUp();
    progress = OdRxObjectPtr(new VxPlotProgressDialogServiceImpl, kOdRxObjAttach);
    preview = OdRxObjectPtr(new VxPlotPreviewServiceImp, kOdRxObjAttach);
    ASSERT_TRUE(FindPlotHost()->addService(VxPlotProgressDialogService::kName, progress.get()));
    ASSERT_TRUE(FindPlotHost()->addService(MivoPlotPreviewService::kName, preview.get()));
  }
  void TearDown() override {
    FindPlotHost()->removeService(MivoPlotPreviewService::kName);
    FindPlotHost()->removeService(VxPlotProgressDialogService::kName);
    PlotDialogTest::TearDown();
  }
  std::filesystem::path Png(const char* name) const {
    if (const char* keep = std::getenv("VX_KEEP_SNAPSHOTS")) return std::filesystem::path(keep) / name;
    return temp.path() / name;
  }

  // The view's quality timer comes due only when a test moves the clock.
  vx::test::StillClock clock;
  OdRxObjectPtr progress;
  OdRxObjectPtr preview;
};

// The preview runs in the host's main frame, in its modal loop.
DialogScript PreviewScript() { return DialogScript::ForClass("VxMainFrame").withCaption(L"Plot Preview"); }

vx::host::VxPrintView* PrintView() {
  CDocument* document = vxDocManagerPtr()->curDocument()->mfcDocument();
  POSITION position = document->GetFirstViewPosition();
  return dynamic_cast<vx::host::VxPrintView*>(document->GetNextView(position));
}

TEST_F(PlotPreviewTest, PreviewFromThePlotDialogShowsTheSheetZoomsPansAndClosesBackToTheDialog) {
  bool hiddenDuringPreview = false;
  bool shownAfter = false;
  HWND plotDialog = nullptr;
  double fitZoom = 0, wheelZoom = 0, panX = 0, panY = 0, wheelX = 0, wheelY = 0;
  LPARAM engine = 0;
  const DialogScript previewWindow =
      PreviewScript()
          .inspect([&](DialogRobot& r) {
            hiddenDuringPreview = plotDialog && !::IsWindowVisible(plotDialog);
            EXPECT_TRUE(r.enabled(kPlot));
            EXPECT_EQ(r.checked(kZoom), BST_CHECKED);
            CMivoPreviewView* view = ViewOf(r);
            ASSERT_NE(view, nullptr);
            // The first paint fits the page.
            const Look look = LookAt(r, Png("fit.png"));
            fitZoom = view->Zoom();
            EXPECT_EQ(look.background, RGB(0x60, 0x60, 0x60));
            ExpectSheetShown(look, fitZoom);
            // The layout's page is turned a quarter: the screen shows the
            // sheet as the plot turns it.
            EXPECT_EQ(view->Engine()->pageRotation, 90);
            ExpectPlottedSheet(look);
            // The frame is in preview mode; the ribbon shows the preview's
            // commands; the print view was told, the host knows.
            auto* frame = dynamic_cast<vx::host::VxMainFrame*>(vxedGetMivoFrame());
            ASSERT_NE(frame, nullptr);
            EXPECT_TRUE(frame->IsInPreviewMode());
            EXPECT_EQ(frame->GetActiveView(), view);
            EXPECT_TRUE(frame->Ribbon()->IsPrintPreviewMode());
            ASSERT_EQ(PrintView()->PreviewNotices().size(), 1u);
            EXPECT_EQ(PrintView()->PreviewNotices()[0],
                      std::make_pair(WPARAM{0}, reinterpret_cast<LPARAM>(PrintView())));
            EXPECT_TRUE(CQnSystem::instance()->systemServices()->uiServices()->isPreviewActive());
            engine = reinterpret_cast<LPARAM>(view->Engine());
          })
          .act(L"wheel 2 notches", [](DialogRobot& r) { return r.wheel(kViewId, 2); })
          .inspect([&](DialogRobot& r) {
            // The wheel draws quickly; the full drawing follows 300 ms later.
            vx::win32::AdvanceClock(kQualityDelayMs);
            vx::win32::PumpMessages();
            CMivoPreviewView* view = ViewOf(r);
            wheelZoom = view->Zoom();
            wheelX = view->OffsetX(), wheelY = view->OffsetY();
            EXPECT_NEAR(wheelZoom, fitZoom * 1.3 * 1.3, 1e-9);
            ExpectSheetShown(LookAt(r, Png("zoomed.png")), wheelZoom);
          })
          .click(kPan)
          .inspect([](DialogRobot& r) { EXPECT_EQ(r.checked(kPan), BST_CHECKED); })
          .act(L"drag", [](DialogRobot& r) { return r.drag(kViewId, POINT{200, 200}, POINT{260, 150}); })
          .inspect([&](DialogRobot& r) {
            CMivoPreviewView* view = ViewOf(r);
            panX = view->OffsetX(), panY = view->OffsetY();
            // A drag right and up moves the turned page right and up: in
            // the upright page that is down and right.
            EXPECT_DOUBLE_EQ(panX - wheelX, 50);
            EXPECT_DOUBLE_EQ(panY - wheelY, 60);
            EXPECT_EQ(view->Zoom(), wheelZoom);
            ExpectSheetShown(LookAt(r, Png("panned.png")), wheelZoom);
          })
          .click(kZoomFit)
          .inspect([&](DialogRobot& r) { EXPECT_DOUBLE_EQ(ViewOf(r)->Zoom(), fitZoom); })
          .click(kClose);
  EXPECT_EQ(RunCommand(0,
                       PlotScript()
                           .pick(pagesetup::kDevice, kPdf)
                           .inspect([&](DialogRobot& r) { plotDialog = r.dialog(); })
                           .click(pagesetup::kPreviewButton)
                           .inspect([&](DialogRobot& r) { shownAfter = ::IsWindowVisible(r.dialog()) != FALSE; })
                           .cancel(),
                       [&] { user.expectDialog(previewWindow); }),
            IDCANCEL);
  EXPECT_TRUE(hiddenDuringPreview);
  EXPECT_TRUE(shownAfter);
  // Leaving the preview gave the frame back as it was.
  auto* frame = dynamic_cast<vx::host::VxMainFrame*>(vxedGetMivoFrame());
  EXPECT_FALSE(frame->IsInPreviewMode());
  EXPECT_FALSE(frame->Ribbon()->IsPrintPreviewMode());
  EXPECT_FALSE(frame->IsWindowVisible());
  EXPECT_EQ(frame->GetActiveView(), PrintView());
  EXPECT_EQ(::GetDlgItem(frame->m_hWnd, kViewId), PrintView()->m_hWnd);
  EXPECT_EQ(::GetDlgItem(frame->m_hWnd, kBarId), nullptr);
  ASSERT_EQ(PrintView()->PreviewNotices().size(), 2u);
  EXPECT_EQ(PrintView()->PreviewNotices()[1], std::make_pair(WPARAM{1}, engine));
  EXPECT_EQ(CQnSystem::instance()->systemServices()->uiServices()->previewActiveCalls(), (std::vector<int>{1, 0}));
  bool held = true;
  Collected(&held);
  EXPECT_FALSE(held);
}

TEST_F(PlotPreviewTest, PlotFromThePreviewPlotsTheCollectedRecordAsOk) {
  const std::wstring file = PlotFile("from-preview.pdf");
  EXPECT_EQ(RunCommand(0, PlotScript().pick(pagesetup::kDevice, kPdf).click(pagesetup::kPreviewButton),
                       [&] {
                         user.expectDialog(PreviewScript().click(kPlot));
                         user.expectFileDialog(kFileDialog, file);
                       }),
            IDOK);
  bool held = false;
  const PlotLayoutEx record = Collected(&held);
  EXPECT_TRUE(held);
  EXPECT_EQ(W(record.layoutName), L"Plan A3");
  EXPECT_EQ(W(record.plotCfgName), kPdf);
  EXPECT_EQ(W(record.plotFileName), file);
}

TEST_F(PlotPreviewTest, PreviewFromPageSetupOffersNoPlotAndEscReturnsToTheDialog) {
  PageSetupProbe dialog;
  bool shownAfter = false;
  RunDialog(dialog,
            DialogScript::ForTemplate(pagesetup::kPageSetupTemplate)
                .pick(pagesetup::kDevice, kPdf)
                .click(pagesetup::kPreviewButton)
                .inspect([&](DialogRobot& r) { shownAfter = ::IsWindowVisible(r.dialog()) != FALSE; })
                .click(pagesetup::kCancel),
            nullptr, nullptr, [&] {
              user.expectDialog(PreviewScript()
                                    .inspect([&](DialogRobot& r) {
                                      EXPECT_FALSE(r.enabled(kPlot));
                                      ExpectSheetShown(LookAt(r, Png("pagesetup.png")), ViewOf(r)->Zoom());
                                    })
                                    .cancel());
            });
  EXPECT_TRUE(shownAfter);
}

TEST_F(PlotPreviewTest, TheViewsZoomStaysWithinItsLimitsAndAUserBreakStopsTheDrawing) {
  PlotLayoutEx record;
  ASSERT_EQ(GetPlotMivoService()->getLayoutPlotLayout(LayoutId(L"Plan A3"), record, true), eOk);
  record.plotCfgName = kPdf;
  const PlotLayoutEx before = record;
  user.expectDialog(
      PreviewScript()
          .act(L"wheel in far", [](DialogRobot& r) { return r.wheel(kViewId, 10); })
          .inspect([](DialogRobot& r) { EXPECT_DOUBLE_EQ(ViewOf(r)->Zoom(), ViewOf(r)->MaxZoom()); })
          .act(L"wheel out far", [](DialogRobot& r) { return r.wheel(kViewId, -10); })
          .inspect([](DialogRobot& r) { EXPECT_DOUBLE_EQ(ViewOf(r)->Zoom(), ViewOf(r)->MinZoom()); })
          .click(kZoomWindow)
          .act(L"a zoom window of one click", [](DialogRobot& r) { return r.drag(kViewId, POINT{50, 50}, POINT{50, 50}); })
          .inspect([](DialogRobot& r) {
            EXPECT_EQ(ViewOf(r)->Tool(), kZoomWindow);
            EXPECT_DOUBLE_EQ(ViewOf(r)->Zoom(), ViewOf(r)->MinZoom());
          })
          .act(L"a zoom window", [](DialogRobot& r) { return r.drag(kViewId, POINT{100, 100}, POINT{200, 180}); })
          .inspect([](DialogRobot& r) {
            EXPECT_EQ(ViewOf(r)->Tool(), kZoom);
            EXPECT_GT(ViewOf(r)->Zoom(), ViewOf(r)->MinZoom());
          })
          .inspect([&](DialogRobot& r) {
            // Esc while the page is drawn: the drawing stops, the paper
            // stays empty.
            vx::host::RequestUserBreak();
            EXPECT_TRUE(r.click(kZoomFit));
            const Look look = LookAt(r, Png("broken.png"));
            EXPECT_TRUE(look.shown.empty());
            EXPECT_TRUE(r.click(kZoomFit));
            ExpectSheetShown(LookAt(r, Png("again.png")), ViewOf(r)->Zoom());
          })
          .cancel());
  EXPECT_EQ(static_cast<MivoPlotPreviewService*>(preview.get())->previewPlot(record, 0), kCloseCode);
  user.finish();
  EXPECT_EQ(W(record.layoutName), W(before.layoutName));
  EXPECT_EQ(W(record.plotCfgName), W(before.plotCfgName));
  EXPECT_EQ(record.plotRotation, before.plotRotation);
}

TEST_F(PlotPreviewTest, TheWheelDrawsQuicklyAndThenFullyOnlyWithRealtimeDisplay) {
  PlotLayoutEx record;
  ASSERT_EQ(GetPlotMivoService()->getLayoutPlotLayout(LayoutId(L"Plan A3"), record, true), eOk);
  record.plotCfgName = kPdf;
  struct Case {
    int realtime;
    int64_t afterWheel;  // the quality of the drawing the wheel asks for: 2 quick, 1 full
  };
  for (const Case& c : {Case{1, 2}, Case{0, 1}}) {
    SCOPED_TRACE("RTDISPLAY " + std::to_string(c.realtime));
    ASSERT_EQ(vx::host::SetVarInt(L"RTDISPLAY", c.realtime), VXRT_NORM);
    user.expectDialog(PreviewScript()
                          .act(L"wheel", [](DialogRobot& r) { return r.wheel(kViewId, 1); })
                          .inspect([&](DialogRobot& r) {
                            const PreviewDC_Interface& dc = ViewOf(r)->Engine()->previewDC;
                            EXPECT_EQ(dc.lastDrawQuality(), c.afterWheel);
                            // The full drawing follows 300 ms after the last step.
                            vx::win32::AdvanceClock(kQualityDelayMs);
                            vx::win32::PumpMessages();
                            EXPECT_EQ(dc.lastDrawQuality(), 1);
                          })
                          .click(kClose));
    EXPECT_EQ(static_cast<MivoPlotPreviewService*>(preview.get())->previewPlot(record, 1), kCloseCode);
    user.finish();
  }
}

// The mouse over the view shows the current tool's cursor from the module's
// resources.
std::wstring CursorOver(HWND view) {
  const POINT centre = vx::win32::ClientCenter(view);
  vx::win32::MouseMove(POINT{centre.x + 7, centre.y + 5});
  vx::win32::PumpMessages();
  vx::win32::MouseMove(centre);
  vx::win32::PumpMessages();
  return vx::win32::DescribeCursor(::GetCursor());
}

TEST_F(PlotPreviewTest, TheContextMenuTheCursorsAndThePaperColourAreTheHostsAndTheTools) {
  PlotLayoutEx record;
  ASSERT_EQ(GetPlotMivoService()->getLayoutPlotLayout(LayoutId(L"Plan A3"), record, true), eOk);
  record.plotCfgName = kPdf;
  const COLORREF cream = RGB(255, 250, 220);
  const int icons = vx::win32::IconCount();
  vx::host::SetCurrentColor(kVxPaperColorIndex, cream);
  std::vector<std::wstring> menus;
  std::vector<UINT> picks{kPan, kPlot};
  vx::win32::SetPopupMenuChooser([&](HMENU menu, POINT) -> UINT {
    menus.push_back(vx::win32::DescribeMenu(menu));
    const UINT pick = picks.front();
    picks.erase(picks.begin());
    return pick;
  });
  auto rightClick = [](DialogRobot& r) {
    vx::win32::Click(vx::win32::MouseButton::Right, vx::win32::ClientCenter(r.control(kViewId)));
    vx::win32::PumpMessages();
    return RobotResult::Done();
  };
  user.expectDialog(
      PreviewScript()
          .inspect([&](DialogRobot& r) {
            EXPECT_EQ(CursorOver(r.control(kViewId)), L"module:934");
            // The paper takes the host's colour.
            EXPECT_EQ(LookAt(r.control(kViewId), Png("cream.png"), cream).paperColor, cream);
          })
          .act(L"right click, Pan", rightClick)
          .inspect([&](DialogRobot& r) {
            ASSERT_EQ(menus.size(), 1u);
            EXPECT_NE(menus[0].find(L"Zoom [id 59435, checked]"), std::wstring::npos) << menus[0];
            EXPECT_NE(menus[0].find(L"Plot [id 937, grayed]"), std::wstring::npos) << menus[0];
            EXPECT_EQ(ViewOf(r)->Tool(), kPan);
            EXPECT_EQ(r.checked(kPan), BST_CHECKED);
            EXPECT_EQ(r.checked(kZoom), BST_UNCHECKED);
            EXPECT_EQ(CursorOver(r.control(kViewId)), L"module:936");
          })
          .act(L"right click, the grayed Plot", rightClick)
          .inspect([&](DialogRobot& r) {
            // A grayed item cannot be chosen: the menu closes, the preview stays.
            ASSERT_EQ(menus.size(), 2u);
            EXPECT_NE(menus[1].find(L"Pan [id 59434, checked]"), std::wstring::npos) << menus[1];
            EXPECT_FALSE(r.closed());
          })
          .click(kZoomWindow)
          .inspect([&](DialogRobot& r) {
            EXPECT_EQ(CursorOver(r.control(kViewId)), L"module:935");
            // Without the host's colours the paper is white.
            vx::host::SetCurrentColorsAvailable(false);
            EXPECT_TRUE(r.click(kZoomFit));
            EXPECT_EQ(LookAt(r.control(kViewId), Png("white.png")).paperColor, RGB(255, 255, 255));
          })
          .cancel());
  EXPECT_EQ(static_cast<MivoPlotPreviewService*>(preview.get())->previewPlot(record, 0), kCloseCode);
  user.finish();
  vx::win32::SetPopupMenuChooser(nullptr);
  // The cursors the view loaded went with it.
  EXPECT_EQ(vx::win32::IconCount(), icons);
}

TEST_F(PlotPreviewTest, PreviewWithoutAProgressServiceOrDrawingShowsNothing) {
  PlotLayoutEx record;
  ASSERT_EQ(GetPlotMivoService()->getLayoutPlotLayout(LayoutId(L"Plan A3"), record, true), eOk);
  auto* service = static_cast<MivoPlotPreviewService*>(preview.get());
  FindPlotHost()->removeService(VxPlotProgressDialogService::kName);
  EXPECT_EQ(service->previewPlot(record, 1), -1);
  PlotLayoutEx detached = record;
  detached.layoutId = OdDbObjectId();
  EXPECT_EQ(service->previewPlot(detached, 1), kCloseCode);
  VxPlPlotFactory::setCreationFailure(eNotApplicable);
  EXPECT_EQ(service->previewPlot(record, 1), 0);
  VxPlPlotFactory::setCreationFailure(eOk);
  user.finish();
}

}  // namespace
}  // namespace vx::test

// Preview from the Plot and Page Setup dialogs with the module's own preview
// service: the preview window shows the engine's sheet, the user zooms and
// pans it with the mouse, closes it back to the dialog or plots from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "PlotDlgFixture.h"
#include "PngFile.h"
#include "frame/HostServices.h"
#include "host/command_line.h"
#include "host/plot_progress_service.h"
#include "preview/PlotProgressService.h"
#include "preview/PreviewService.h"
#include "preview/PreviewView.h"
#include "preview/PreviewWindow.h"
#include "user/snapshot.h"
#include "vplt/PlotEngine.h"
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

// What the view shows, as a person sees it, and where the page's ink should
// be in it: the ink of the engine's page mapped by the view's zoom and
// offsets, and the ink the snapshot shows on the paper.
struct Look {
  Box expected;
  Box shown;
  COLORREF background = 0;
};

Look LookAt(DialogRobot& r, const std::filesystem::path& png) {
  Look look;
  CMivoPreviewView* view = ViewOf(r);
  if (!view || !view->Engine()) return look;
  HWND window = r.control(kViewId);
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

  const VxPlPreviewImage& page = view->Engine()->previewImage();
  const double zoom = view->Zoom();
  const int left = static_cast<int>(view->OffsetX() + 0.5), top = static_cast<int>(view->OffsetY() + 0.5);
  for (int y = 0; y < page.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(page.pixels.data() + static_cast<size_t>(y) * page.stride);
    for (int x = 0; x < page.width; ++x)
      if (Dark(row[x])) look.expected.add(left + static_cast<int>(x * zoom), top + static_cast<int>(y * zoom));
  }
  RECT client{};
  ::GetClientRect(window, &client);
  const int right = left + static_cast<int>(page.width * zoom), bottom = top + static_cast<int>(page.height * zoom);
  for (int y = std::max(0, top); y < std::min<int>(client.bottom, bottom); ++y)
    for (int x = std::max(0, left); x < std::min<int>(client.right, right); ++x)
      if (Dark(shot.pixels[static_cast<size_t>(y + dy) * shot.width + x + dx])) look.shown.add(x, y);
  // The expected box as far as the client shows it.
  look.expected.left = std::max(look.expected.left, 0);
  look.expected.top = std::max(look.expected.top, 0);
  look.expected.right = std::min<int>(look.expected.right, client.right - 1);
  look.expected.bottom = std::min<int>(look.expected.bottom, client.bottom - 1);
  look.background = shot.At(dx + 1, dy + 1);
  return look;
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

  OdRxObjectPtr progress;
  OdRxObjectPtr preview;
};

DialogScript PreviewScript() { return DialogScript::ForTemplate(previewwindow::kTemplate); }

TEST_F(PlotPreviewTest, PreviewFromThePlotDialogShowsTheSheetZoomsPansAndClosesBackToTheDialog) {
  bool hiddenDuringPreview = false;
  bool shownAfter = false;
  HWND plotDialog = nullptr;
  double fitZoom = 0, wheelZoom = 0, panX = 0, panY = 0, wheelX = 0, wheelY = 0;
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
            EXPECT_DOUBLE_EQ(panX - wheelX, 60);
            EXPECT_DOUBLE_EQ(panY - wheelY, -50);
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

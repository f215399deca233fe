// The plotter group of the Page Setup dialog: the device list, choosing a
// plotter, "None", the two actions, the check of the record's device when the
// dialog opens, the Properties button with the configuration editor, and the
// device's maximum DPI.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PaperDeviceFixture.h"
#include "host/result_codes.h"
#include "host/system.h"
#include "user/message_box_flags.h"

namespace {

using namespace pagesetup;
using vx::test::PageSetupProbe;
using vx::user::DialogRobot;
using vx::user::DialogScript;

std::wstring W(const OdString& text) { return text.c_str(); }

const std::wstring kUnusable =
    L"This plotter configuration cannot be used for one of these reasons:the driver cannot be found,the device "
    L"cannot be found,or the driver has a problem.";

class PageSetupDeviceTest : public vx::test::PaperDeviceTest {};

TEST_F(PageSetupDeviceTest, DeviceListHasNoneFirstAndTheActionsLast) {
  PageSetupProbe dialog;
  std::vector<std::wstring> items;
  int selected = -2;
  LRESULT droppedWidth = 0;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .inspect([&](DialogRobot& r) {
                    items = r.items(kDevice);
                    selected = r.selection(kDevice);
                    droppedWidth = ::SendMessageW(r.control(kDevice), CB_GETDROPPEDWIDTH, 0, 0);
                  })
                  .click(kCancel));
  const std::vector<std::wstring> expected = {L"None",
                                              L"DWF6 ePlot.pc3",
                                              L"DWFx ePlot (XPS Compatible).pc3",
                                              L"DWG To PDF.pc3",
                                              L"PublishToWeb JPG.pc3",
                                              L"PublishToWeb PNG.pc3",
                                              L"Add Plotter...",
                                              L"Manage Plotter..."};
  EXPECT_EQ(items, expected);
  EXPECT_EQ(selected, 3);
  EXPECT_EQ(droppedWidth, 400);
}

TEST_F(PageSetupDeviceTest, ADeviceNameListedTwiceSelectsTheLaterEntry) {
  const std::wstring pdf = ConfigPath(L"DWG To PDF.pc3");
  const std::wstring png = ConfigPath(L"PublishToWeb PNG.pc3");
  PageSetupProbe dialog;
  dialog.configList = [&](OdArray<PlotConfigEntry*>& out, bool) {
    out.append(new PlotConfigEntry{L"Twin.pc3", pdf.c_str(), 1});
    out.append(new PlotConfigEntry{L"TWIN.pc3", png.c_str(), 1});
  };
  int selected = -1;
  std::wstring driver;
  Run(
      dialog,
      DialogScript::ForTemplate(kPageSetupTemplate)
          .inspect([&](DialogRobot& r) {
            selected = r.selection(kDevice);
            driver = W(dialog.record().plotDriverName);
          })
          .click(kCancel),
      [](PlotLayoutEx& record) { record.plotCfgName = L"twin.pc3"; });
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(driver, L"Mivo raster driver (PNG)");
}

TEST_F(PageSetupDeviceTest, ChoosingAPlotterTakesItsFieldsAndItsPapers) {
  WriteConfig(L"Spooled PDF.pc3", {{"name", "Spooled PDF"}, {"port", ""}, {"plottofile", "0"}});
  WriteConfig(L"Port PDF.pc3", {{"name", "Port PDF"}, {"port", "LPT1:"}, {"plottofile", "0"}});
  WriteConfig(L"Port file PDF.pc3", {{"name", "Port file PDF"}, {"port", "LPT1:"}, {"plottofile", "1"}});
  struct Case {
    std::wstring device;
    std::wstring plotName;
    std::wstring recordWhere;
    std::wstring shownWhere;
    std::wstring paper;  // the configuration's current paper
    int units;
  };
  const Case cases[] = {
      {L"PublishToWeb PNG.pc3", L"PublishToWeb PNG", L"File", L"File", L"XGA_(1024.00_x_768.00_Pixels)", 2},
      {L"Spooled PDF.pc3", L"Spooled PDF", L"AutoSpool", L"AutoSpool", L"ISO_A4_(210.00_x_297.00_MM)", 1},
      {L"Port PDF.pc3", L"Port PDF", L"LPT1:", L"LPT1:", L"ISO_A4_(210.00_x_297.00_MM)", 1},
      {L"Port file PDF.pc3", L"Port file PDF", L"LPT1:", L"File", L"ISO_A4_(210.00_x_297.00_MM)", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(vx::WideToUtf8(c.device));
    PageSetupProbe dialog;
    PlotLayoutEx record;
    std::vector<std::wstring> papers;
    std::wstring name, where, description;
    bool properties = false;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kDevice, c.device)
                    .inspect([&](DialogRobot& r) {
                      record = dialog.record();
                      papers = r.items(kPaper);
                      name = r.text(kDeviceName);
                      where = r.text(kDeviceWhere);
                      description = r.text(kDeviceDescription);
                      properties = r.enabled(kProperties);
                    })
                    .click(kCancel));
    EXPECT_EQ(W(record.plotCfgName), c.device);
    EXPECT_EQ(W(record.plotPc3FileName), c.device);
    EXPECT_EQ(W(record.plotDriverName), c.units == 2 ? L"Mivo raster driver (PNG)" : L"Mivo PDF driver");
    EXPECT_EQ(W(record.plotPortName), c.recordWhere);
    EXPECT_EQ(W(record.plotpaperDesc), c.paper);
    EXPECT_EQ(record.plotPaperUnits, c.units);
    EXPECT_EQ(name, c.plotName);
    EXPECT_EQ(where, c.shownWhere);
    EXPECT_FALSE(description.empty());
    EXPECT_EQ(description, W(record.plotDescription));
    EXPECT_TRUE(properties);
    ASSERT_FALSE(papers.empty());
    EXPECT_EQ(papers.size(), dialog.papers().size());
    EXPECT_EQ(papers.front(), c.units == 2 ? L"VGA (640.00 x 480.00 像素)" : L"ISO A0 (841.00 x 1189.00 毫米)");
    if (c.units == 2) {
      EXPECT_EQ(record.plotpaperWidth, 1024.0);
      EXPECT_EQ(record.plotpaperHeight, 768.0);
    } else {
      EXPECT_EQ(record.plotpaperWidth, 210.0);
      EXPECT_EQ(record.plotPaperMarginsxmin, 5.0);
    }
  }
}

TEST_F(PageSetupDeviceTest, NoneShowsNotApplicableAndDisablesProperties) {
  PageSetupProbe dialog;
  std::wstring name, where, description, device;
  bool properties = true;
  size_t papers = 0;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kDevice, L"None")
                  .inspect([&](DialogRobot& r) {
                    name = r.text(kDeviceName);
                    where = r.text(kDeviceWhere);
                    description = r.text(kDeviceDescription);
                    properties = r.enabled(kProperties);
                    device = W(dialog.record().plotCfgName);
                    papers = dialog.papers().size();
                    EXPECT_TRUE(dialog.record().plotPc3FileName.isEmpty());
                    EXPECT_TRUE(dialog.record().plotPortName.isEmpty());
                    EXPECT_EQ(dialog.GetDeviceKind(), 0);
                  })
                  .click(kCancel));
  EXPECT_EQ(name, L"None");
  EXPECT_EQ(where, L"Not applicable");
  EXPECT_EQ(description, L"he layout will not be plotted unless a new plotter configuration name is selected.");
  EXPECT_FALSE(properties);
  EXPECT_EQ(device, L"none");
  EXPECT_GE(papers, 22u);
}

TEST_F(PageSetupDeviceTest, AddPlotterEndsOnNoneWithTheNewConfigurationListed) {
  {
    SCOPED_TRACE("the wizard adds a configuration");
    plotter::SetWizardHook([] {
      std::filesystem::copy_file(PlotterFolder() / "DWG To PDF.pc3", PlotterFolder() / "Added.pc3");
    });
    PageSetupProbe dialog;
    std::vector<std::wstring> items;
    int selected = -1;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kDevice, L"Add Plotter...")
                    .inspect([&](DialogRobot& r) {
                      items = r.items(kDevice);
                      selected = r.selection(kDevice);
                      EXPECT_EQ(W(dialog.record().plotCfgName), L"none");
                    })
                    .click(kCancel));
    EXPECT_EQ(selected, 0);
    EXPECT_NE(std::find(items.begin(), items.end(), L"Added.pc3"), items.end());
    EXPECT_EQ(items.back(), L"Manage Plotter...");
  }
  {
    SCOPED_TRACE("without the wizard the user is told");
    plotter::SetWizardHook({});
    PageSetupProbe dialog;
    int selected = -1;
    Run(
        dialog,
        DialogScript::ForTemplate(kPageSetupTemplate)
            .pick(kDevice, L"Add Plotter...")
            .inspect([&](DialogRobot& r) { selected = r.selection(kDevice); })
            .click(kCancel),
        {}, [&] { user.expectMessageBox(L"Add-Plotter wizard is not available", IDOK); });
    EXPECT_EQ(selected, 0);
  }
}

TEST_F(PageSetupDeviceTest, ManagePlotterOpensTheConfigurationFolderOnly) {
  const std::filesystem::path folder = PlotterFolder();
  const std::filesystem::path moved = folder.parent_path() / "Plotters moved";
  struct Case {
    const char* name;
    enum { kFolder, kFile, kMissing } what;
  };
  const Case cases[] = {{"a folder", Case::kFolder}, {"a file", Case::kFile}, {"missing", Case::kMissing}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vx::win32::ResetShell();
    PageSetupProbe dialog;
    int selected = -1;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot&) {
                      // The setting is changed behind the open dialog.
                      if (c.what == Case::kFolder) return;
                      std::filesystem::rename(folder, moved);
                      if (c.what == Case::kFile) std::ofstream(folder) << "not a folder\n";
                    })
                    .pick(kDevice, L"Manage Plotter...")
                    .inspect([&](DialogRobot& r) { selected = r.selection(kDevice); })
                    .click(kCancel),
        {}, [&] {
          if (c.what != Case::kFolder)
            user.expectMessageBox(L"The plotter configuration folder \"" + vx::Utf8ToWide(folder.string()), IDOK);
        });
    EXPECT_EQ(selected, 0);
    const auto& calls = vx::win32::ShellCalls();
    if (c.what == Case::kFolder) {
      ASSERT_EQ(calls.size(), 1u);
      EXPECT_EQ(calls[0].operation, L"open");
      EXPECT_EQ(calls[0].file, vx::Utf8ToWide(folder.string()));
      EXPECT_EQ(calls[0].directory, vx::Utf8ToWide(folder.string()));
      EXPECT_EQ(calls[0].showCommand, SW_SHOWNORMAL);
    } else {
      EXPECT_TRUE(calls.empty());
      std::filesystem::remove_all(folder);
      std::filesystem::rename(moved, folder);
    }
  }
}

TEST_F(PageSetupDeviceTest, AnUnusableDeviceAtOpenIsReportedOnceAndReplacedByNone) {
  const std::filesystem::path file = PlotterFolder() / "DWG To PDF.pc3";
  const std::filesystem::path kept = PlotterFolder().parent_path() / "kept.pc3";
  std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing);
  for (bool damaged : {true, false}) {
    // The file is there but cannot be read, or it is gone: it changed after
    // the record was read.
    SCOPED_TRACE(damaged ? "damaged" : "missing");
    user.reset();
    user.expectMessageBox(L"DWG To PDF.pc3: " + kUnusable + L"\nThe None plot device has been substituted.", IDOK);
    if (damaged) user.expectMessageBox(L"unrecognized version and cannot be read.", IDOK);
    PageSetupProbe dialog;
    int selected = -1;
    std::wstring device;
    Run(
        dialog,
        DialogScript::ForTemplate(kPageSetupTemplate)
            .inspect([&](DialogRobot& r) {
              selected = r.selection(kDevice);
              device = W(dialog.record().plotCfgName);
            })
            .click(kCancel),
        [&](PlotLayoutEx&) {
          if (damaged)
            std::ofstream(file) << "not a configuration\n";
          else
            std::filesystem::remove(file);
        });
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(device, L"none");
    const auto& asked = user.asked();
    ASSERT_GE(asked.size(), damaged ? 3u : 2u);
    EXPECT_EQ(asked[0].caption, W(CQnSystem::instance()->productInfo()->messageCaption()));
    EXPECT_EQ(asked[0].flags & (MB_TYPEMASK | MB_ICONMASK), MB_OK);
    if (damaged) {
      EXPECT_EQ(asked[1].flags & MB_ICONMASK, MB_ICONERROR);
    }
    std::filesystem::copy_file(kept, file, std::filesystem::copy_options::overwrite_existing);
  }
}

TEST_F(PageSetupDeviceTest, TheStartUpCheckFreesTheListItReads) {
  // Each entry shares the test's name buffer: what the dialog keeps and what
  // it leaks both count.
  const OdString name(L"DWG To PDF.pc3");
  const std::wstring path = ConfigPath(L"DWG To PDF.pc3");
  for (bool valid : {true, false}) {
    SCOPED_TRACE(valid ? "usable device" : "unusable device");
    PageSetupProbe dialog;
    dialog.configList = [&](OdArray<PlotConfigEntry*>& out, bool) {
      out.append(new PlotConfigEntry{name, valid ? path.c_str() : L"/nowhere/DWG To PDF.pc3", 1});
    };
    if (!valid) {
      user.expectMessageBox(L"DWG To PDF.pc3: ", IDOK);
      user.expectMessageBox(L"unrecognized version", IDOK);
    }
    int shared = 0;
    unsigned listed = 0;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .inspect([&](DialogRobot&) {
                      shared = name.refCount();
                      listed = dialog.configs().size();
                    })
                    .click(kCancel));
    EXPECT_EQ(listed, 1u);
    EXPECT_EQ(shared, 2);  // the test's and the listed entry's
  }
  EXPECT_EQ(name.refCount(), 1);
}

TEST_F(PageSetupDeviceTest, PropertiesTakesWhatTheEditorAccepted) {
  const std::wstring path = ConfigPath(L"DWG To PDF.pc3");
  const std::filesystem::path stock = PlotterFolder().parent_path() / "stock.pc3";
  std::filesystem::copy_file(vx::WideToUtf8(path), stock, std::filesystem::copy_options::overwrite_existing);
  struct Case {
    const char* name;
    INT_PTR result;
    bool save;
  };
  const Case cases[] = {{"OK after saving", IDOK, true}, {"OK without saving", IDOK, false},
                        {"cancelled", IDCANCEL, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::copy_file(stock, vx::WideToUtf8(path), std::filesystem::copy_options::overwrite_existing);
    vx::host::ClearPlotHostCalls();
    bool currentPlotOnly = true;
    plotter::SetEditorHook([&](CVxPlotDeviceAttributeDlg& editor) {
      currentPlotOnly = editor.CurrentPlotOnly();
      editor.EditedConfig().set_description(L"Edited in the editor");
      editor.EditedConfig().setCur_Paper(L"ISO_A3_(297.00_x_420.00_MM)");
      if (c.save) {
        EXPECT_TRUE(editor.SaveToFile());
      }
      return c.result;
    });
    PageSetupProbe dialog;
    PlotLayoutEx before, after;
    std::wstring shownDescription, configDescription;
    Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                    .pick(kDevice, L"DWG To PDF.pc3")
                    .inspect([&](DialogRobot&) { before = dialog.record(); })
                    .click(kProperties)
                    .inspect([&](DialogRobot& r) {
                      after = dialog.record();
                      shownDescription = r.text(kDeviceDescription);
                      configDescription = W(dialog.config().get_description());
                    })
                    .click(kCancel));
    EXPECT_FALSE(currentPlotOnly);
    const auto& calls = vx::host::PlotHostCalls();
    const bool reloaded = std::find(calls.begin(), calls.end(), L"reloadPlotterConfig(" + path + L")") != calls.end();
    EXPECT_EQ(reloaded, c.save);
    if (c.result == IDOK) {
      EXPECT_EQ(W(after.plotDescription), L"Edited in the editor");
      EXPECT_EQ(shownDescription, L"Edited in the editor");
      EXPECT_EQ(W(after.plotpaperDesc), L"ISO_A3_(297.00_x_420.00_MM)");
      EXPECT_EQ(after.plotpaperHeight, 420.0);
      EXPECT_EQ(W(after.plotCfgName), L"DWG To PDF.pc3");
      EXPECT_EQ(W(after.plotPortName), L"FILE:");
    } else {
      EXPECT_EQ(W(after.plotDescription), W(before.plotDescription));
      EXPECT_EQ(W(after.plotpaperDesc), W(before.plotpaperDesc));
      EXPECT_EQ(W(after.plotPortName), W(before.plotPortName));
      EXPECT_NE(configDescription, L"Edited in the editor");
    }
    // A saved configuration is on disk for the next dialog.
    PC3File reread;
    ASSERT_TRUE(reread.initPC3(path.c_str(), true));
    EXPECT_EQ(W(reread.get_description()) == L"Edited in the editor", c.save);
    PC3File::freeDevmode(reread.m_pDevmode);
  }
  {
    SCOPED_TRACE("without the editor the user is told");
    plotter::SetEditorHook({});
    PageSetupProbe dialog;
    PlotLayoutEx before, after;
    Run(
        dialog,
        DialogScript::ForTemplate(kPageSetupTemplate)
            .inspect([&](DialogRobot&) { before = dialog.record(); })
            .click(kProperties)
            .inspect([&](DialogRobot&) { after = dialog.record(); })
            .click(kCancel),
        {}, [&] { user.expectMessageBox(L"plotter configuration editor is not available", IDOK); });
    EXPECT_EQ(W(after.plotpaperDesc), W(before.plotpaperDesc));
  }
}

TEST_F(PageSetupDeviceTest, MaximumDpiComesFromTheDeviceMode) {
  PageSetupProbe dialog;
  Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                  .pick(kDevice, L"DWG To PDF.pc3")
                  .inspect([&](DialogRobot&) {
                    DEVMODEW* devmode = dialog.config().m_pDevmode;
                    ASSERT_NE(devmode, nullptr);
                    struct Case {
                      const char* name;
                      bool set;  // DM_PRINTQUALITY
                      short quality;
                      bool printer;  // a device context can be made for the device
                      int dpi;
                    };
                    const Case cases[] = {{"positive quality", true, 600, false, 600},
                                          {"quality not set", false, 600, true, 300},
                                          {"zero quality", true, 0, true, 300},
                                          {"resolution constant", true, -3, true, 1200},
                                          {"no device context", true, -3, false, 300}};
                    for (const Case& c : cases) {
                      SCOPED_TRACE(c.name);
                      vx::win32::RemovePrinterDevices();
                      if (c.printer) vx::win32::AddPrinterDevice(L"DWG To PDF", {{LOGPIXELSY, 1200}});
                      devmode->dmFields = c.set ? devmode->dmFields | DM_PRINTQUALITY
                                                : devmode->dmFields & ~DWORD(DM_PRINTQUALITY);
                      devmode->dmPrintQuality = c.quality;
                      EXPECT_EQ(dialog.GetDeviceMaxDpi(), c.dpi);
                    }
                    EXPECT_EQ(vx::win32::DcCount(), 0);
                    dialog.config().m_pDevmode = nullptr;
                    EXPECT_EQ(dialog.GetDeviceMaxDpi(), 300);
                    dialog.config().m_pDevmode = devmode;
                  })
                  .click(kCancel));
}

TEST_F(PageSetupDeviceTest, OkStoresTheChosenPlotterAndPaperCancelStoresNothing) {
  const OdDbObjectId layout = LayoutId(L"Plan A3");
  const PlotLayoutEx stored = StoredRecord(layout);
  {
    SCOPED_TRACE("cancel");
    PageSetupProbe dialog;
    EXPECT_EQ(Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                              .pick(kDevice, L"PublishToWeb PNG.pc3")
                              .pick(kPaper, L"SXGA (1280.00 x 1024.00 像素)")
                              .click(kCancel)),
              IDCANCEL);
    const PlotLayoutEx now = StoredRecord(layout);
    EXPECT_EQ(W(now.plotCfgName), W(stored.plotCfgName));
    EXPECT_EQ(W(now.plotpaperDesc), W(stored.plotpaperDesc));
    EXPECT_EQ(now.plotpaperWidth, stored.plotpaperWidth);
  }
  {
    SCOPED_TRACE("OK");
    PageSetupProbe dialog;
    EXPECT_EQ(Run(dialog, DialogScript::ForTemplate(kPageSetupTemplate)
                              .pick(kDevice, L"PublishToWeb PNG.pc3")
                              .pick(kPaper, L"SXGA (1280.00 x 1024.00 像素)")
                              .click(kOk)),
              IDOK);
    const PlotLayoutEx now = StoredRecord(layout);
    EXPECT_EQ(W(now.plotCfgName), L"PublishToWeb PNG.pc3");
    EXPECT_EQ(W(now.plotpaperDesc), L"SXGA_(1280.00_x_1024.00_Pixels)");
    EXPECT_EQ(now.plotpaperWidth, 1280.0);
    EXPECT_EQ(now.plotPaperUnits, 2);
  }
}

}  // namespace

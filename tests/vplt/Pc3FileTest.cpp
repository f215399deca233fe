// Plotter configurations: reading, saving, refusing damaged files, copying,
// custom papers and their .pmp companion.
#include <gmock/gmock.h>

#include "VpltFixture.h"
#include "base/Utf.h"
#include "vplt/DriverManager.h"
#include "vplt/PC3File.h"

using ::testing::HasSubstr;
using vx::test::readText;
using vx::test::writeText;

namespace {

// Configurations are written as text into a temporary folder, loaded through PC3File and checked
// through its getters, its device mode and the files it saves. This text is the sound starting
// point for most tests; the refusal tests build short broken ones instead. The fixture holds one
// configuration per test and releases its device mode at the end, while a test that loads, copies
// or builds a further one releases that block itself. The driver manager answers from whichever
// configuration was bound to it last, so binding has to come before asking.
const char* kValid =
    "MIVO-PC3 1\n"
    "# a test device\n"
    "name = Test PNG\n"
    "driver = Mivo Raster PNG.1.0\n"
    "driverstring = Test raster\n"
    "description = 测试 device\n"
    "port = FILE:\n"
    "plottofile = 1\n"
    "extension = png\n"
    "pmp = \n"
    "dpi = 150\n"
    "colordepth = 8\n"
    "quality = 70\n"
    "paper = 1 | VGA_(640.00_x_480.00_Pixels) | VGA (640.00 x 480.00 像素) | 640 | 480 | 0 | 0 | 0 | 0 | px\n"
    "paper = 2 | ISO_A4_(210.00_x_297.00_MM) | ISO A4 (210.00 x 297.00 毫米) | 2100 | 2970 | 50 | 60 | 70 | 80 | mm\n"
    "custom = 4097 | Poster | Poster 500 x 700 | 5000 | 7000 | 0 | 0 | 0 | 0 | mm\n"
    "current = ISO_A4_(210.00_x_297.00_MM)\n";

class Pc3FileTest : public vx::test::VpltTest {
 protected:
  // The device mode is released before the base class tears down its part. Only the fixture's own
  // configuration is covered here.
  void TearDown() override {
    PC3File::freeDevmode(config.m_pDevmode);
    VpltTest::TearDown();
  }
  OdString path(const char* name) const { return temp.wide(name).c_str(); }
  // Each call overwrites device.pc3 and loads into the same object, so a test may call it
  // repeatedly. The true argument says the name is a file and not a system printer.
  bool load(const std::string& text) {
    writeText(temp.path() / "device.pc3", text);
    return config.initPC3(path("device.pc3"), true);
  }
  PC3File config;
};

TEST_F(Pc3FileTest, ReadsEverySetting) {
  // The message looks at the first error only if there is one, since a load that failed without
  // errors would otherwise index an empty list.
  ASSERT_TRUE(load(kValid)) << (config.loadErrors().empty() ? "" : vx::WideToUtf8(config.loadErrors()[0].c_str()));
  EXPECT_EQ(config.get_plot_name(), OdString(L"Test PNG"));
  EXPECT_EQ(config.get_driverinner(), OdString(L"Mivo Raster PNG.1.0"));
  EXPECT_EQ(config.get_driverstring(), OdString(L"Test raster"));
  EXPECT_EQ(config.get_description(), OdString(L"测试 device"));
  EXPECT_EQ(config.get_pc3_filename(), OdString(L"device.pc3"));
  EXPECT_EQ(config.get_pc3_path(), path("device.pc3"));
  EXPECT_TRUE(config.isFilePort());
  EXPECT_TRUE(config.isPlotToFile());
  EXPECT_TRUE(config.isHdiDriver());
  EXPECT_FALSE(config.isSystemDriver());
  EXPECT_FALSE(config.isPixelPaperDevice());  // one length paper among the pixel one
  EXPECT_EQ(config.getDefaultExtName(), OdString(L"png"));
  EXPECT_EQ(config.get_dpi(), 150);
  EXPECT_EQ(config.get_colordepth(), 8);
  EXPECT_EQ(config.get_quality(), 70);
  ASSERT_EQ(config.get_PaperList().size(), 2u);
  ASSERT_EQ(config.get_CustomPapersizeList().size(), 1u);

  // This is the number from the paper line, not a position in the list; the "current" line selects
  // it by canonical name.
  EXPECT_EQ(config.get_paper_size(), 2);
  OdString local, canonical;
  ASSERT_TRUE(config.getCur_PapersizeLocalAndGlobalName(local, canonical));
  EXPECT_EQ(canonical, OdString(L"ISO_A4_(210.00_x_297.00_MM)"));
  EXPECT_EQ(local, OdString(L"ISO A4 (210.00 x 297.00 毫米)"));
  Papersize a4 = config.getCur_PapersizeOfIndex();
  EXPECT_EQ(a4.size.width, 2100);
  // The four margins all differ in the file, so fields read in the wrong order would show up here.
  EXPECT_EQ(a4.size.left, 50);
  EXPECT_EQ(a4.size.bottom, 60);
  EXPECT_EQ(a4.size.right, 70);
  EXPECT_EQ(a4.size.top, 80);
  EXPECT_EQ(a4.size.units, kPaperMillimeters);

  // The device mode follows the configuration.
  ASSERT_NE(config.m_pDevmode, nullptr);
  EXPECT_EQ(config.m_pDevmode->dmPaperSize, 2);
  EXPECT_EQ(config.m_pDevmode->dmPrintQuality, 150);
  // A colour depth of 8 gives monochrome, and A4 at 2100 wide by 2970 high gives portrait.
  EXPECT_EQ(config.m_pDevmode->dmColor, DMCOLOR_MONOCHROME);
  EXPECT_EQ(config.m_pDevmode->dmOrientation, DMORIENT_PORTRAIT);
}

// The saved file is read into a fresh object and compared field by field, so a setting lost by
// either the writer or the reader is noticed.
TEST_F(Pc3FileTest, SaveWritesTheSameConfigurationBack) {
  ASSERT_TRUE(load(kValid));
  config.set_port(L"");  // the spooler, written as AUTOSPOOL
  ASSERT_TRUE(config.savePC3(path("copy.pc3")));
  // Saving under a new name also moves the configuration to that path.
  EXPECT_EQ(config.get_pc3_path(), path("copy.pc3"));

  PC3File again;
  ASSERT_TRUE(again.initPC3(path("copy.pc3"), true));
  EXPECT_EQ(again.get_plot_name(), config.get_plot_name());
  EXPECT_EQ(again.get_description(), config.get_description());
  // AUTOSPOOL in the file has to come back as the empty port, not as a port of that name.
  EXPECT_EQ(again.get_port(), OdString(L""));
  EXPECT_FALSE(again.isFilePort());
  EXPECT_EQ(again.get_dpi(), 150);
  EXPECT_EQ(again.get_colordepth(), 8);
  const std::vector<Papersize> read = again.get_AllPapers(), written = config.get_AllPapers();
  // Fatal, because the loop runs over one list and indexes both.
  ASSERT_EQ(read.size(), written.size());
  for (size_t i = 0; i < read.size(); ++i) {
    const Papersize &a = read[i], &b = written[i];
    SCOPED_TRACE(vx::WideToUtf8(b.canonicalName.c_str()));
    EXPECT_EQ(a.canonicalName, b.canonicalName);
    EXPECT_EQ(a.localName, b.localName);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.size.paperIndex, b.size.paperIndex);
    EXPECT_EQ(a.size.width, b.size.width);
    EXPECT_EQ(a.size.height, b.size.height);
    EXPECT_EQ(a.size.left, b.size.left);
    EXPECT_EQ(a.size.bottom, b.size.bottom);
    EXPECT_EQ(a.size.right, b.size.right);
    EXPECT_EQ(a.size.top, b.size.top);
    EXPECT_EQ(a.size.units, b.size.units);
  }
  EXPECT_EQ(again.getCur_Paper(), config.getCur_Paper());
  // Saved twice, the text is the same.
  ASSERT_TRUE(again.savePC3(path("copy2.pc3")));
  // The first file was written from the original and the second from what was read back, so equal
  // text also covers settings not compared above.
  EXPECT_EQ(readText(temp.path() / "copy.pc3"), readText(temp.path() / "copy2.pc3"));
  PC3File::freeDevmode(again.m_pDevmode);
}

TEST_F(Pc3FileTest, SaveIntoAMissingFolderFailsWithoutAFile) {
  ASSERT_TRUE(load(kValid));
  EXPECT_FALSE(config.savePC3(path("missing/device.pc3")));
  EXPECT_THAT(vx::WideToUtf8(config.lastError().c_str()), HasSubstr("missing/device.pc3"));
  // Saving must not create the folder on its own.
  EXPECT_FALSE(std::filesystem::exists(temp.path() / "missing"));
}

// Every case is loaded into the same object, so each one also shows that a refused load leaves no
// settings behind.
TEST_F(Pc3FileTest, RefusesEveryDamagedLineWithItsReason) {
  struct Case {
    const char* name;
    std::string text;
    const char* reason;
  };
  const std::string head = "MIVO-PC3 1\nname = X\ndriver = PDF 1.0\n";
  const std::string a4 = "paper = 1 | A4 | A4 | 2100 | 2970 | 50 | 50 | 50 | 50 | mm\n";
  // Several rows sit right at a limit. The margins 1000 and 1100 add up to the full width of 2100,
  // leaving 0, which is already refused; a name of 64 characters is one too many. The binary row
  // gives its length, 11 characters of signature line plus 2 bytes, because the string would
  // otherwise end at the zero byte.
  const Case cases[] = {
      {"empty file", "", "line 1: the file is empty"},
      {"blank file", "  \n\n", "line 1: the file is empty"},
      {"no signature", "name = X\n", "line 1: not a plotter configuration file"},
      {"other version", "MIVO-PC3 7\nname = X\n", "line 1: unsupported format version"},
      {"binary", std::string("MIVO-PC3 1\n\0\x01", 13), "binary data"},
      {"no equals", head + "paper A4\n", "line 4: expected \"key = value\""},
      {"no key", head + " = 5\n", "line 4: a setting without a key"},
      {"unknown key", head + "colour = red\n", "line 4: unknown setting \"colour\""},
      {"twice", head + "name = Y\n", "line 4: \"name\" is set twice (first on line 2)"},
      {"empty name", "MIVO-PC3 1\nname =\ndriver = PDF 1.0\n", "line 2: the device name is empty"},
      {"unknown driver", "MIVO-PC3 1\nname = X\ndriver = Fax 2.0\n", "line 3: unknown driver \"Fax 2.0\""},
      {"no driver", "MIVO-PC3 1\nname = X\n", "no \"driver\" line"},
      {"no name", "MIVO-PC3 1\ndriver = PDF 1.0\n", "no \"name\" line"},
      {"plottofile", head + "plottofile = yes\n", "line 4: plottofile must be 0 or 1"},
      {"extension", head + "extension = .pdf\n", "line 4: the extension \".pdf\" must be a bare name"},
      {"dpi text", head + "dpi = high\n", "line 4: dpi must be a whole number from 36 to 2400"},
      {"dpi range", head + "dpi = 9600\n", "line 4: dpi must be a whole number from 36 to 2400"},
      {"colordepth", head + "colordepth = 16\n", "line 4: colordepth must be 8 or 24"},
      {"quality", head + "quality = 101\n", "line 4: quality must be a whole number from 0 to 100"},
      {"paper fields", head + "paper = 1 | A4 | 2100 | 2970\n", "line 4: a paper needs 10 fields"},
      {"paper number", head + "paper = one | A4 | A4 | 2100 | 2970 | 0 | 0 | 0 | 0 | mm\n",
       "line 4: paper number \"one\" is not a whole number"},
      {"paper width", head + "paper = 1 | A4 | A4 | 21o0 | 2970 | 0 | 0 | 0 | 0 | mm\n",
       "line 4: paper width \"21o0\" is not a whole number"},
      {"paper no name", head + "paper = 1 |  | A4 | 2100 | 2970 | 0 | 0 | 0 | 0 | mm\n",
       "line 4: a paper needs a canonical name"},
      {"paper long name", head + "paper = 1 | " + std::string(64, 'N') + " | A4 | 2100 | 2970 | 0 | 0 | 0 | 0 | mm\n",
       "is longer than 63 characters"},
      {"paper zero", head + "paper = 1 | A4 | A4 | 0 | 2970 | 0 | 0 | 0 | 0 | mm\n",
       "line 4: paper \"A4\" needs a width and a height above 0"},
      {"paper margin", head + "paper = 1 | A4 | A4 | 2100 | 2970 | -1 | 0 | 0 | 0 | mm\n",
       "line 4: paper \"A4\" has a negative margin"},
      {"paper no area", head + "paper = 1 | A4 | A4 | 2100 | 2970 | 1000 | 0 | 1100 | 0 | mm\n",
       "line 4: the margins of paper \"A4\" leave no printable area"},
      {"paper units", head + "paper = 1 | A4 | A4 | 2100 | 2970 | 0 | 0 | 0 | 0 | cm\n",
       "line 4: paper units \"cm\" are not in, mm or px"},
      {"paper twice", head + a4 + a4, "line 5: paper \"A4\" is listed twice"},
      {"custom number", head + "custom = 12 | Big | Big | 9000 | 9000 | 0 | 0 | 0 | 0 | mm\n",
       "line 4: a custom paper number must be 4097 or more"},
      {"custom twice",
       head + "custom = 4097 | B1 | B | 900 | 900 | 0 | 0 | 0 | 0 | mm\n" +
           "custom = 4097 | B2 | B | 900 | 900 | 0 | 0 | 0 | 0 | mm\n",
       "line 5: custom paper number 4097 is used twice"},
      {"current missing", head + a4 + "current = A3\n", "line 5: the current paper \"A3\" is not one of the papers"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(load(c.text));
    EXPECT_FALSE(config.isLoaded());
    ASSERT_FALSE(config.loadErrors().empty());
    // The errors are joined because the expected reason need not be the first one reported.
    std::string all;
    for (const auto& e : config.loadErrors()) all += vx::WideToUtf8(e.c_str()) + "\n";
    EXPECT_THAT(all, HasSubstr(c.reason));
    EXPECT_TRUE(config.get_plot_name().isEmpty());
    // A configuration that did not load cannot be bound to the driver manager.
    EXPECT_FALSE(config.initDriverMrg());
  }
}

// Reading goes on after a bad line, and errors keep the order of the file: dpi 1 is below 36,
// quality -3 is below 0, and foo is unknown.
TEST_F(Pc3FileTest, EveryBadLineOfAFileIsReported) {
  EXPECT_FALSE(load("MIVO-PC3 1\nname = X\ndriver = PDF 1.0\ndpi = 1\nquality = -3\nfoo = 1\n"));
  ASSERT_EQ(config.loadErrors().size(), 3u);
  EXPECT_THAT(vx::WideToUtf8(config.loadErrors()[0].c_str()), HasSubstr("line 4:"));
  EXPECT_THAT(vx::WideToUtf8(config.loadErrors()[1].c_str()), HasSubstr("line 5:"));
  EXPECT_THAT(vx::WideToUtf8(config.loadErrors()[2].c_str()), HasSubstr("line 6:"));
}

TEST_F(Pc3FileTest, MissingFileAndSystemPrinterFail) {
  EXPECT_FALSE(config.initPC3(path("nothing.pc3"), true));
  EXPECT_THAT(vx::WideToUtf8(config.loadErrors()[0].c_str()), HasSubstr("cannot read"));
  EXPECT_FALSE(config.initPC3(L"Office Printer", false));
  // The second failure is at index 0, so each load starts with an empty error list.
  EXPECT_THAT(vx::WideToUtf8(config.loadErrors()[0].c_str()), HasSubstr("no system printer"));
}

// Only the two required settings are given; papers and extension then come from the driver.
TEST_F(Pc3FileTest, WithoutPaperLinesTheDriverPapersAreUsed) {
  ASSERT_TRUE(load("MIVO-PC3 1\nname = X\ndriver = PDF 1.0\n"));
  EXPECT_GT(config.get_PaperList().size(), 20u);
  EXPECT_EQ(config.getDefaultExtName(), OdString(L"pdf"));
  // With no "current" line the first paper of the list is selected.
  EXPECT_EQ(config.get_PaperList().front().canonicalName, config.getCur_PapersizeOfIndex().canonicalName);
}

TEST_F(Pc3FileTest, CopyIsDeepAndRefusesADamagedSource) {
  ASSERT_TRUE(load(kValid));
  PC3File copy;
  ASSERT_EQ(copy.copyFrom(config), eOk);
  ASSERT_NE(copy.m_pDevmode, nullptr);
  // A shared block would be changed through either object and released twice.
  EXPECT_NE(copy.m_pDevmode, config.m_pDevmode);
  EXPECT_EQ(copy.m_pDevmode->dmPaperSize, config.m_pDevmode->dmPaperSize);
  EXPECT_EQ(copy.get_plot_name(), config.get_plot_name());
  // Two listed papers and one custom paper.
  EXPECT_EQ(copy.get_AllPapers().size(), 3u);

  // Changing the copy leaves the source alone.
  copy.set_description(L"changed");
  copy.m_pDevmode->dmPaperSize = 99;
  // The number 0 in the given paper is not used: 4097 is taken, so the copy hands out 4098.
  EXPECT_EQ(copy.createCustomPaper(vxplMakePaper(L"Banner", 1000, 200, kPaperMillimeters, 0, 0)), 4098);
  EXPECT_EQ(config.get_description(), OdString(L"测试 device"));
  EXPECT_EQ(config.m_pDevmode->dmPaperSize, 2);
  EXPECT_EQ(config.get_CustomPapersizeList().size(), 1u);

  PC3File damaged;
  // Without a driver line the load fails, which makes this a source that copying must refuse.
  writeText(temp.path() / "bad.pc3", "MIVO-PC3 1\nname = X\n");
  EXPECT_FALSE(damaged.initPC3(path("bad.pc3"), true));
  EXPECT_EQ(copy.copyFrom(damaged), eInvalidInput);
  EXPECT_EQ(copy.get_description(), OdString(L"changed"));  // unchanged by the refused copy
  PC3File::freeDevmode(copy.m_pDevmode);
  // Releasing takes the pointer by reference and sets it to null.
  EXPECT_EQ(copy.m_pDevmode, nullptr);
}

TEST_F(Pc3FileTest, CustomPapersAndTheirPmpFile) {
  ASSERT_TRUE(load(kValid));
  // A custom paper too large for the driver, or without a size, is refused.
  EXPECT_EQ(config.createCustomPaper(vxplMakePaper(L"Huge", 6000, 100, kPaperMillimeters, 0, 0)), -1);
  // A refused paper is reported as -1, which cannot be mistaken for a custom number, as those
  // start at 4097.
  EXPECT_EQ(config.createCustomPaper(vxplMakePaper(L"Flat", 0, 100, kPaperMillimeters, 0, 0)), -1);
  Papersize banner = vxplMakePaper(L"Banner", 1000, 200, kPaperMillimeters, 0, 0);
  EXPECT_EQ(config.createCustomPaper(banner), 4098);
  // Only the size field is changed, so the canonical name stays as it was made, and that name
  // decides between replacing and adding. The height goes from 2000 to 3000 tenths, or 300 mm.
  banner.size.height = 3000;  // same name: replaced, number kept
  EXPECT_EQ(config.createCustomPaper(banner), 4098);
  ASSERT_EQ(config.get_CustomPapersizeList().size(), 2u);
  EXPECT_EQ(config.get_CustomPapersizeList()[1].size.height, 3000);
  // Positions count from 0 through the listed papers and then the custom ones: VGA 0, A4 1, Poster
  // 2, Banner 3.
  EXPECT_EQ(config.findPaper(banner.canonicalName), 3);
  ASSERT_TRUE(config.setCur_Paper(banner.canonicalName));
  // Selection is by name, but what is reported is the paper's number, 4098, not its position 3.
  EXPECT_EQ(config.get_paper_size(), 4098);

  // An empty file name is refused.
  EXPECT_FALSE(config.exPortPMP(L""));
  ASSERT_TRUE(config.exPortPMP(path("device.pmp")));
  EXPECT_THAT(readText(temp.path() / "device.pmp"), HasSubstr("MIVO-PMP 1\n"));

  // Both custom papers are removed by number first, so those found after the import can only have
  // come from the file.
  config.deleteCustomPapersizeOfId(4097);
  config.deleteCustomPapersizeOfId(4098);
  EXPECT_TRUE(config.get_CustomPapersizeList().empty());
  ASSERT_TRUE(config.importPMP(path("device.pmp")));
  EXPECT_EQ(config.get_pmpfile(), path("device.pmp"));
  ASSERT_EQ(config.get_CustomPapersizeList().size(), 2u);
  EXPECT_EQ(config.get_CustomPapersizeList()[1].canonicalName, banner.canonicalName);

  writeText(temp.path() / "bad.pmp", "MIVO-PMP 1\ncustom = 5 | Small | S | 10 | 10 | 0 | 0 | 0 | 0 | mm\n");
  EXPECT_FALSE(config.importPMP(path("bad.pmp")));
  EXPECT_THAT(vx::WideToUtf8(config.lastError().c_str()), HasSubstr("line 2: a custom paper number"));
  EXPECT_EQ(config.get_CustomPapersizeList().size(), 2u);  // kept
  // A failed import keeps the link to the earlier companion file along with its papers.
  EXPECT_EQ(config.get_pmpfile(), path("device.pmp"));
}

TEST_F(Pc3FileTest, DriverManagerFollowsTheBoundConfiguration) {
  CVxDriverManager* manager = CVxDriverManager::getInstancePtr();
  int32_t w = 0, h = 0;
  // With nothing bound the manager fails or answers with empty lists. It outlives single tests, so
  // this also relies on no earlier configuration still being bound in the process.
  EXPECT_FALSE(manager->get_MaxCustomPaperSize(w, h));
  EXPECT_TRUE(manager->get_StandardPapers().empty());

  ASSERT_TRUE(load(kValid));
  ASSERT_TRUE(config.initDriverMrg());
  ASSERT_TRUE(manager->get_MaxCustomPaperSize(w, h));
  // 50000 tenths are 5000 mm, the limit that a 6000 mm wide paper breaks for this driver.
  EXPECT_EQ(w, 50000);
  EXPECT_EQ(manager->get_StandardPapers().size(), 2u);
  EXPECT_EQ(manager->getCustomDeviceCapabilities_PAPERSIZES(config.m_pDevmode), 1);
  config.createCustomPaper(vxplMakePaper(L"Banner", 1000, 200, kPaperMillimeters, 0, 0));
  // The count rises from 1 to 2 without binding again, so the manager reads the live configuration
  // and not a snapshot taken when it was bound.
  EXPECT_EQ(manager->getCustomDeviceCapabilities_PAPERSIZES(config.m_pDevmode), 2);
  EXPECT_FALSE(manager->isMultiPageSupported());
  EXPECT_EQ(manager->getCompatibilityOfUnits(), 1);

  {
    // The inner block ends this object's life while the fixture's configuration is still alive.
    // Binding it replaces the earlier one, and the answer about several pages changes from no to
    // yes.
    PC3File pdf;
    ASSERT_TRUE(pdf.initBuiltIn(*vxplFindDriver(L"pdf 1.0")));
    ASSERT_TRUE(pdf.initDriverMrg());
    EXPECT_TRUE(manager->isMultiPageSupported());
    PC3File::freeDevmode(pdf.m_pDevmode);
  }
  // The bound configuration is gone: no driver.
  EXPECT_EQ(manager->driver(), nullptr);
  // The manager does not fall back to the configuration bound before, although that object still
  // exists.
  EXPECT_TRUE(manager->get_StandardPapers().empty());

  struct Hp {
    const wchar_t* name;
    bool hp;
  };
  // Upper and lower case both count, and the match need not be at the start, as "Mivo hpgl-2"
  // shows. An empty name is not a match.
  for (const Hp& c : {Hp{L"HPGL 1.0", true}, Hp{L"hp DesignJet 500", true}, Hp{L"Mivo hpgl-2", true},
                      Hp{L"PDF 1.0", false}, Hp{L"", false}}) {
    SCOPED_TRACE(vx::WideToUtf8(c.name));
    EXPECT_EQ(CVxDriverManager::isHPDriver(c.name), c.hp);
  }
}

TEST_F(Pc3FileTest, DeviceModeBlocks) {
  // The size asked for covers the structure and 16 private bytes behind it; dmSize holds the first
  // part and dmDriverExtra the rest.
  DEVMODEW* block = PC3File::allocDevmode(sizeof(DEVMODEW) + 16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->dmSize, sizeof(DEVMODEW));
  EXPECT_EQ(block->dmDriverExtra, 16);
  // Adding 1 to the block pointer skips the whole structure, so index 15 is the last private byte.
  // A copy of only the structure, or one byte short, would lose it.
  reinterpret_cast<unsigned char*>(block + 1)[15] = 0xAB;
  block->dmPaperSize = 9;
  DEVMODEW* copy = PC3File::CopyDevmode(block);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->dmPaperSize, 9);
  EXPECT_EQ(reinterpret_cast<unsigned char*>(copy + 1)[15], 0xAB);
  PC3File::freeDevmode(block);
  PC3File::freeDevmode(copy);
  EXPECT_EQ(block, nullptr);
  // Copying null gives null instead of a new empty block.
  EXPECT_EQ(PC3File::CopyDevmode(nullptr), nullptr);
}

}  // namespace

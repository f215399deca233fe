/*
 * Checks how UI texts and keyword lists are fetched from two resource libraries, and how a scope
 * object makes one of them the current resource module. Small libraries are written into the
 * module's, the host's and an unrelated folder, and the text that comes back tells which copy was
 * used. A text that cannot be found gives the caller's default. Load counts and the transcript
 * show whether a library was kept, freed or reported missing. The library must be written before
 * the first lookup that is expected to find it.
 */
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "FrameFixture.h"
#include "ResourceFiles.h"
#include "base/Utf.h"
#include "frame/PlotUiResource.h"
#include "frame/PlotUiString.h"
#include "host/vxut.h"
#include "mfc/module_state.h"
#include "win32/modules.h"

namespace {

using vx::test::FrameTest;
using vx::test::WriteResourceModule;

// Longer than the 999 characters a loaded text may have, so that the cut shows.
const std::string kLongText(1200, 'x');

// String 1 carries the greeting, which marks the copy of the library; the other two strings are
// the same in each copy.
std::string ModuleScript(const std::string& greeting) {
  return "STRINGTABLE\nBEGIN\n  1, \"" + greeting + "\"\n  20191, \"来源图形\"\n  7, \"" + kLongText +
         "\"\nEND\n";
}

class PlotUiStringTest : public FrameTest {
 protected:
  // The text is copied into the returned std::wstring before the local PlotUiString is destroyed.
  std::wstring Load(uint32_t id, const wchar_t* fallback) {
    PlotUiString s(id, fallback);
    return LoadPlotUiString(s);
  }
  size_t ErrorLines() const {
    const std::wstring& t = vx::host::TranscriptText();
    size_t count = 0;
    // Searching on from at + 1 steps past the match just counted; otherwise the loop would find it
    // forever.
    for (size_t at = t.find(L"Error: Cannot load plotuires.dll!\n"); at != std::wstring::npos;
         at = t.find(L"Error: Cannot load plotuires.dll!\n", at + 1))
      ++count;
    return count;
  }
};

TEST_F(PlotUiStringTest, TextsFallBackToTheirDefaults) {
  WriteResourceModule(moduleDir() / "plotuires.dll", ModuleScript("one"));
  struct Case {
    const char* name;
    uint32_t id;
    const wchar_t* fallback;
    std::wstring expected;
  };
  // 0x10001 is 65537, whose low 16 bits are 1. String 1 exists here as "one", so an id cut to 16
  // bits would return that instead of the default. 65536 would likewise turn into 0. A null
  // default gives an empty text.
  const Case cases[] = {
      {"present", 20191, L"源图形", L"来源图形"},
      {"missing keeps escapes", 20880, L"\n选择驱动 %s <PDF>:", L"\n选择驱动 %s <PDF>:"},
      {"above 16 bits is never found", 0x10001, L"default", L"default"},
      {"65536 is not id 0", 65536, L"fallback", L"fallback"},
      {"null default", 4242, nullptr, L""},
      {"cut to 999", 7, L"d", std::wstring(999, L'x')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Load(c.id, c.fallback), c.expected);
  }
  const std::wstring longDefault(1500, L'y');
  // The limit of 999 applies to defaults as well as to loaded strings.
  EXPECT_EQ(Load(4243, longDefault.c_str()), std::wstring(999, L'y'));
  // An id missing from a library that did load is no error and prints nothing.
  EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(PlotUiStringTest, LibraryBesideTheModuleWinsOverTheSearchPath) {
  WriteResourceModule(moduleDir() / "plotuires.dll", ModuleScript("ours"));
  WriteResourceModule(strangerDir() / "plotuires.dll", ModuleScript("planted"));
  WriteResourceModule(hostDir() / "plotuires.dll", ModuleScript("planted"));
  EXPECT_EQ(Load(1, L"default"), L"ours");
}

TEST_F(PlotUiStringTest, LibraryIsNeverLoadedByBareName) {
  WriteResourceModule(strangerDir() / "plotuires.dll", ModuleScript("planted"));
  WriteResourceModule(hostDir() / "plotuires.dll", ModuleScript("planted"));
  EXPECT_EQ(Load(1, L"default"), L"default");
  EXPECT_EQ(ErrorLines(), 1u);
  // Each attempt is logged, but an empty opened path shows that it found no file, although both
  // other folders hold one of that name.
  for (const auto& record : vx::win32::ModuleLoadLog()) EXPECT_TRUE(record.opened.empty()) << vx::WideToUtf8(record.opened);

  // every attempt reports the failure, and the next one tries again
  EXPECT_EQ(Load(1, L"default"), L"default");
  EXPECT_EQ(ErrorLines(), 2u);
  // The failure is not remembered: once the file is there, the same call succeeds and adds no
  // error line.
  WriteResourceModule(moduleDir() / "plotuires.dll", ModuleScript("ours"));
  EXPECT_EQ(Load(1, L"default"), L"ours");
  EXPECT_EQ(ErrorLines(), 2u);
}

TEST_F(PlotUiStringTest, LibraryIsLoadedOnceAndKept) {
  WriteResourceModule(moduleDir() / "plotuires.dll", ModuleScript("ours"));
  HMODULE first = GetPlotUiResourceModule();
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 3; ++i) Load(1, L"");
  EXPECT_EQ(GetPlotUiResourceModule(), first);
  // The direct request and the three text loads together hold a single reference.
  EXPECT_EQ(vx::win32::ModuleLoadCount(first), 1);
}

TEST_F(PlotUiStringTest, KeywordListsComeFromTheHostFolderOnly) {
  WriteResourceModule(strangerDir() / "mivokwlres.dll", "STRINGTABLE { 55015, \"Planted _Planted\" }");
  PlotUiString missing(55015, L"Yes No Advance _Yes No Advance");
  EXPECT_STREQ(LoadPlotKeywordString(missing), L"Yes No Advance _Yes No Advance");

  // Same id as before, now present in the host folder, so the earlier miss must not stick.
  WriteResourceModule(hostDir() / "mivokwlres.dll", "STRINGTABLE { 55015, \"Ja Nein _Yes No\" }");
  for (int i = 0; i < 3; ++i) {
    PlotUiString s(55015, L"Yes No Advance _Yes No Advance");
    EXPECT_STREQ(LoadPlotKeywordString(s), L"Ja Nein _Yes No");
  }
  PlotUiString absent(55099, L"A B _A B");
  EXPECT_STREQ(LoadPlotKeywordString(absent), L"A B _A B");
  EXPECT_EQ(vx::win32::ModuleLoadCount(GetPlotKeywordResourceModule()), 1);
}

class PlotUiResourceScopeTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    WriteResourceModule(moduleDir() / "plotuires.dll", ModuleScript("ours"));
    // Taken before a scope exists, as the value each scope has to put back.
    previous = AfxGetResourceHandle();
  }
  HINSTANCE previous = nullptr;
};

TEST_F(PlotUiResourceScopeTest, KeptLibraryIsCurrentInsideAndRestoredAfter) {
  {
    PlotUiResourceScope scope;
    ASSERT_NE(GetPlotUiResourceModule(), nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), GetPlotUiResourceModule());
  }
  EXPECT_EQ(AfxGetResourceHandle(), previous);
  // Leaving the scope restores the handle but does not unload the kept library.
  EXPECT_EQ(vx::win32::ModuleLoadCount(GetPlotUiResourceModule()), 1);
}

TEST_F(PlotUiResourceScopeTest, ByNameFreesOnlyWhatItLoaded) {
  HMODULE loadedByScope = nullptr;
  {
    PlotUiResourceScope scope(PlotUiResourceScope::Source::ByName);
    // Copied out so that the load count can still be asked for after the scope has ended.
    loadedByScope = AfxGetResourceHandle();
    ASSERT_NE(loadedByScope, previous);
    EXPECT_EQ(vx::win32::ModuleLoadCount(loadedByScope), 1);
  }
  EXPECT_EQ(AfxGetResourceHandle(), previous);
  EXPECT_EQ(vx::win32::ModuleLoadCount(loadedByScope), 0);

  // With the library already kept, the scope must use the same handle and, at its end, give back
  // no more than it took: the count is 1 again, not 0.
  HMODULE kept = GetPlotUiResourceModule();
  {
    PlotUiResourceScope scope(PlotUiResourceScope::Source::ByName);
    EXPECT_EQ(AfxGetResourceHandle(), kept);
  }
  EXPECT_EQ(AfxGetResourceHandle(), previous);
  EXPECT_EQ(vx::win32::ModuleLoadCount(kept), 1);
}

TEST_F(PlotUiResourceScopeTest, ByNameIgnoresALibraryOfTheSameNameFromElsewhere) {
  WriteResourceModule(strangerDir() / "plotuires.dll", ModuleScript("planted"));
  // Now a module called plotuires.dll is already in the process. Windows answers a request for a
  // bare name with such a module, so the scope has to ask for the full path to get its own.
  HMODULE planted = LoadLibraryW((vx::Utf8ToWide(strangerDir().string()) + L"/plotuires.dll").c_str());
  ASSERT_NE(planted, nullptr);
  {
    PlotUiResourceScope scope(PlotUiResourceScope::Source::ByName);
    EXPECT_NE(AfxGetResourceHandle(), planted);
    wchar_t text[16] = {};
    EXPECT_GT(LoadStringW(AfxGetResourceHandle(), 1, text, 16), 0);
    EXPECT_STREQ(text, L"ours");
  }
  // The scope neither added to nor released the other module's reference.
  EXPECT_EQ(vx::win32::ModuleLoadCount(planted), 1);
}

TEST_F(PlotUiResourceScopeTest, MissingLibraryLeavesTheResourceModuleAlone) {
  // Undoes what SetUp wrote; with nothing to load, both kinds of scope must leave the handle as it
  // was, inside and after.
  std::filesystem::remove(moduleDir() / "plotuires.dll");
  for (auto source : {PlotUiResourceScope::Source::KeptLibrary, PlotUiResourceScope::Source::ByName}) {
    PlotUiResourceScope scope(source);
    EXPECT_EQ(AfxGetResourceHandle(), previous);
  }
  EXPECT_EQ(AfxGetResourceHandle(), previous);
}

}  // namespace

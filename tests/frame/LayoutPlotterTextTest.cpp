/*
 * Checks how GetLayoutPlotterDisplayText turns the extended data of plot settings into four
 * display texts. Each case builds a chain of result buffers, attaches it to fresh settings and
 * compares the texts and the result. A well-formed chain supplies the texts itself; a chain that
 * is malformed, absent or names no plotter gives the fixed "<None>" set.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ModuleFixture.h"
#include "frame/LayoutPlotterText.h"
#include "sdk/DbPlotSettings.h"

namespace {

using vx::test::ModuleTest;

// A chain of extended data from its items.
OdResBufPtr Chain(std::initializer_list<OdResBufPtr> items) {
  // Links the items in the order given and returns the head, or null for an empty list. The raw
  // `last` stays valid because the list holds its items throughout the loop.
  OdResBufPtr first;
  OdResBuf* last = nullptr;
  for (const OdResBufPtr& item : items) {
    if (!first) first = item;
    else last->setNext(item.get());
    last = item.get();
  }
  return first;
}

// 1000 is the group code of a string in extended data; 1001 marks the application name and 1070 a
// 16-bit integer.
OdResBufPtr Text(const wchar_t* text) { return OdResBuf::newRb(1000, text); }

class LayoutPlotterTextTest : public ModuleTest {};

TEST_F(LayoutPlotterTextTest, TheExtendedDataNamesThePlotter) {
  struct Case {
    const char* name;
    std::function<OdResBufPtr()> chain;  // null: no extended data
    bool result;
    bool fromChain;
  };
  // Returns a builder and not a chain, so each case makes its own buffers when it runs. The second
  // text decides between a plotter and none, whatever the first one says.
  const auto good = [](const wchar_t* second, int flag) {
    return [second, flag] {
      return Chain({OdResBuf::newRb(1001, L"ACAD_PSEXT"), Text(L"DWG To PDF.pc3"), Text(second), Text(L"File"),
                    Text(L"A sheet for the printer"), OdResBuf::newRb(1070, flag)});
    };
  };
  const Case cases[] = {
      {"a plotter", good(L"PDF driver", 0), true, true},
      {"the plotter None", good(L"none", 0), true, false},
      {"the plotter <None>", good(L"<None>", 0), true, false},
      {"a flag other than 0", good(L"PDF driver", 1), false, false},
      {"a short chain",
       [] {
         return Chain({OdResBuf::newRb(1001, L"ACAD_PSEXT"), Text(L"a"), Text(L"b"), Text(L"c"),
                       OdResBuf::newRb(1070, 0)});
       },
       false, false},
      {"a number in place of a text",
       [] {
         return Chain({OdResBuf::newRb(1001, L"ACAD_PSEXT"), Text(L"a"), OdResBuf::newRb(1070, 0), Text(L"c"),
                       Text(L"d"), OdResBuf::newRb(1070, 0)});
       },
       false, false},
      {"no extended data", nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OdSmartPtr<OdDbPlotSettings> settings = OdDbPlotSettings::createObject();
    if (c.chain) settings->setXData(c.chain().get());
    // The "x" in each text proves that all four are overwritten, even when the function returns
    // false.
    CString name = L"x", type = L"x", location = L"x", description = L"x";
    EXPECT_EQ(GetLayoutPlotterDisplayText(settings.get(), name, type, location, description), c.result);
    if (c.fromChain) {
      EXPECT_EQ(name.str(), L"DWG To PDF.pc3");
      EXPECT_EQ(type.str(), L"PDF driver");
      EXPECT_EQ(location.str(), L"File");
      EXPECT_EQ(description.str(), L"A sheet for the printer");
    } else {
      EXPECT_EQ(name.str(), L"<None>");
      EXPECT_EQ(type.str(), L"<None>");
      EXPECT_EQ(location.str(), L"Not applicable");
      EXPECT_EQ(description.str(),
                L"The layout will not be plotted unless a new plotter configuration name is selected.");
    }
  }
  CString name, type, location, description;
  EXPECT_FALSE(GetLayoutPlotterDisplayText(nullptr, name, type, location, description));
  EXPECT_EQ(name.str(), L"<None>");
}

}  // namespace

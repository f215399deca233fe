/*
 * Checks the host's system variables through the resbuf calls and through the typed helpers in
 * vx::host. Tables of cases cover types, ranges and names, and the later tests follow where a
 * value lives. PSTYLEMODE, DWGNAME and DWGPREFIX depend on the current document, so the order in
 * which drawings are created, made current and reset decides what a read returns.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlatformFixture.h"
#include "host/documents.h"
#include "host/folders.h"
#include "host/sysvars.h"
#include "sdk/DbDatabase.h"

namespace {

class SysVarTest : public vx::test::PlatformFixture {};

// The type code tells the reader which member of resval is filled, so the two are set together.
resbuf Short(short v) {
  resbuf rb;
  rb.restype = VXRT_SHORT;
  rb.resval.rint = v;
  return rb;
}

TEST_F(SysVarTest, DefaultsHaveTheirTypes) {
  struct Case {
    const wchar_t* name;
    short type;
    // A double holds every short and 32-bit long exactly, so one field can serve all numeric rows
    // with plain equality. The string row ignores it.
    double value;  // number, or the x of a point
  } cases[] = {
      {L"SDI", VXRT_SHORT, 0},         {L"BACKGROUNDPLOT", VXRT_SHORT, 2}, {L"FILEDIA", VXRT_SHORT, 1},
      {L"PSTYLEMODE", VXRT_SHORT, 1},  {L"TILEMODE", VXRT_SHORT, 1},       {L"DIMZIN", VXRT_SHORT, 0},
      {L"CMDECHO", VXRT_SHORT, 1},     {L"TREEMAX", VXRT_LONG, 10000000},  {L"LTSCALE", VXRT_REAL, 1.0},
      {L"LIMMAX", VXRT_POINT, 420},    {L"EXTMIN", VXRT_3DPOINT, 1e20},    {L"CPLOTSTYLE", VXRT_STR, 0},
      {L"sdi", VXRT_SHORT, 0},  // names in any case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type);
    resbuf rb;
    ASSERT_EQ(vxedGetVar(c.name, &rb), VXRT_NORM);
    EXPECT_EQ(rb.restype, c.type);
    switch (rb.restype) {
      case VXRT_SHORT: EXPECT_EQ(rb.resval.rint, c.value); break;
      case VXRT_LONG: EXPECT_EQ(rb.resval.rlong, c.value); break;
      case VXRT_REAL: EXPECT_EQ(rb.resval.rreal, c.value); break;
      case VXRT_STR: EXPECT_EQ(std::wstring(rb.resval.rstring), L"ByLayer"); break;
      // Takes both point types and compares x alone: 420 for LIMMAX, 1e20 for EXTMIN.
      default: EXPECT_EQ(rb.resval.rpoint[0], c.value);
    }
    // The string row hands back text that has to be released. Freeing also clears the type code to
    // 0, so the buffer reads as empty afterwards, whichever type it held.
    vxutFreeRbValue(&rb);
    EXPECT_EQ(rb.restype, 0);
  }
}

TEST_F(SysVarTest, SetChecksTypesAndNames) {
  // The result depends on the value as well as the type: a short fits the long TREEMAX, while a
  // long of 70000 is beyond the 32767 a short can hold and is refused for SDI.
  struct Case {
    const char* name;
    const wchar_t* variable;
    resbuf value;
    int result;
  } cases[] = {
      {"short into short", L"BACKGROUNDPLOT", Short(3), VXRT_NORM},
      {"short into int", L"TREEMAX", Short(5), VXRT_NORM},
      {"real into short", L"SDI", [] { resbuf r; r.restype = VXRT_REAL; r.resval.rreal = 1; return r; }(), VXRT_ERROR},
      {"int too big for a short", L"SDI", [] { resbuf r; r.restype = VXRT_LONG; r.resval.rlong = 70000; return r; }(),
       VXRT_ERROR},
      {"string into short", L"FILEDIA", [] { resbuf r; r.restype = VXRT_STR; r.resval.rstring = nullptr; return r; }(),
       VXRT_ERROR},
      {"unknown name", L"NOSUCHVAR", Short(1), VXRT_ERROR},
      {"read-only name", L"DWGNAME", [] { resbuf r; r.restype = VXRT_STR; r.resval.rstring = const_cast<wchar_t*>(L"x"); return r; }(),
       VXRT_ERROR},
      {"read-only extents", L"EXTMIN", [] { resbuf r; r.restype = VXRT_3DPOINT; return r; }(), VXRT_ERROR},
      {"2D point into 2D point", L"LIMMAX", [] { resbuf r; r.restype = VXRT_POINT; r.resval.rpoint[0] = 594; r.resval.rpoint[1] = 420; return r; }(),
       VXRT_NORM},
      {"unknown type code", L"SDI", [] { resbuf r; r.restype = 42; return r; }(), VXRT_ERROR},
      {"above the range", L"BACKGROUNDPLOT", Short(4), VXRT_ERROR},
      {"below the range", L"PSTYLEMODE", Short(-1), VXRT_ERROR},
      {"an int beyond the range", L"INSUNITS", [] { resbuf r; r.restype = VXRT_LONG; r.resval.rlong = 999; return r; }(),
       VXRT_ERROR},
      {"a scale of zero", L"LTSCALE", [] { resbuf r; r.restype = VXRT_REAL; r.resval.rreal = 0; return r; }(), VXRT_ERROR},
  };
  // The rows run in order on the same variables, and the checks after the loop rely on that.
  // BACKGROUNDPLOT becomes 3 in the first row and is offered 4 in a later one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(vxedSetVar(c.variable, &c.value), c.result);
  }
  // A refused value leaves the one set before.
  int background = 0;
  EXPECT_EQ(vx::host::GetVarInt(L"BACKGROUNDPLOT", background), VXRT_NORM);
  EXPECT_EQ(background, 3);
  int mode = 0;
  EXPECT_EQ(vx::host::GetVarInt(L"PSTYLEMODE", mode), VXRT_NORM);
  // Still the default, since the only row for this variable offered -1.
  EXPECT_EQ(mode, 1);
  // The name is found in any case, and the text states the range that made the table refuse 999. A
  // string variable has no range, so its text is empty.
  EXPECT_EQ(vx::host::VariableRequirement(L"insunits"), L"Requires an integer between 0 and 24.");
  EXPECT_EQ(vx::host::VariableRequirement(L"CPLOTSTYLE"), L"");
  int tree = 0;
  EXPECT_EQ(vx::host::GetVarInt(L"TREEMAX", tree), VXRT_NORM);
  // The short 5 from the table was widened into the long variable.
  EXPECT_EQ(tree, 5);
  double limits[3];
  EXPECT_EQ(vx::host::GetVarPoint(L"LIMMAX", limits), VXRT_NORM);
  // The row stored a 2D point, so only x and y are compared.
  EXPECT_EQ(limits[0], 594);
  EXPECT_EQ(limits[1], 420);
  std::wstring text;
  EXPECT_EQ(vx::host::GetVarString(L"SDI", text), VXRT_ERROR);  // a short, not a string
  // This setter takes an integer, so it can fill a short such as PSTYLEMODE but not the string
  // CPLOTSTYLE.
  EXPECT_EQ(vxedSetVarEx(L"PSTYLEMODE", 0), VXRT_NORM);
  EXPECT_EQ(vxedSetVarEx(L"CPLOTSTYLE", 0), VXRT_ERROR);
  EXPECT_EQ(vxedGetVar(L"SDI", nullptr), VXRT_ERROR);
}

TEST_F(SysVarTest, ResetBringsBackTheDefaults) {
  // The value must differ from the default of 0, or the reset below would prove nothing.
  ASSERT_EQ(vxedSetVarEx(L"SDI", 1), VXRT_NORM);
  vx::host::ResetSystemVariables();
  // Starting at -1 keeps an unwritten result from passing as the default 0.
  int sdi = -1;
  EXPECT_EQ(vx::host::GetVarInt(L"SDI", sdi), VXRT_NORM);
  EXPECT_EQ(sdi, 0);
}

TEST_F(SysVarTest, DrawingVariablesLiveInTheCurrentDrawing) {
  VxDocument* doc = vxDocManagerPtr()->newDocument();
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(vxedSetVarEx(L"PSTYLEMODE", 0), VXRT_NORM);
  // Reads the drawing's own header instead of going through the host, which shows that the set
  // reached the database. It also marked the drawing as modified.
  OdResBufPtr header = doc->database()->getSysVar(L"PSTYLEMODE");
  ASSERT_FALSE(header.isNull());
  EXPECT_EQ(header->getInt16(), 0);
  EXPECT_TRUE(doc->database()->isModified());

  // Another drawing has its own value; the first keeps its own.
  VxDocument* other = vxDocManagerPtr()->newDocument();
  int mode = -1;
  EXPECT_EQ(vx::host::GetVarInt(L"PSTYLEMODE", mode), VXRT_NORM);
  // The new drawing is current now, so the host must agree with its header. The expected value is
  // taken from that header, not from a constant.
  EXPECT_EQ(mode, other->database()->getSysVar(L"PSTYLEMODE")->getBool() ? 1 : 0);
  // Making the first drawing current again is enough to get its 0 back; nothing is set a second
  // time.
  ASSERT_EQ(vxDocManagerPtr()->setCurDocument(doc), eOk);
  EXPECT_EQ(vx::host::GetVarInt(L"PSTYLEMODE", mode), VXRT_NORM);
  EXPECT_EQ(mode, 0);

  // Without a drawing the table's value stands.
  vx::host::ResetDocuments();
  EXPECT_EQ(vx::host::GetVarInt(L"PSTYLEMODE", mode), VXRT_NORM);
  // The 0 set earlier went into the drawing and not into the table, which therefore still holds
  // its default of 1.
  EXPECT_EQ(mode, 1);
}

TEST_F(SysVarTest, DrawingNameAndPrefixComeFromTheDocument) {
  std::wstring name, prefix;
  // With no document open the read succeeds and gives an empty name; it is not an error.
  EXPECT_EQ(vx::host::GetVarString(L"DWGNAME", name), VXRT_NORM);
  EXPECT_EQ(name, L"");
  vxDocManagerPtr()->newDocument();
  EXPECT_EQ(vx::host::GetVarString(L"DWGNAME", name), VXRT_NORM);
  EXPECT_EQ(name, L"Drawing1.dwg");
  EXPECT_EQ(vx::host::GetVarString(L"DWGPREFIX", prefix), VXRT_NORM);
  // A drawing that was never saved has no folder of its own, so the prefix falls back to the
  // documents folder.
  EXPECT_EQ(prefix, vx::host::DocumentsFolder());

  const std::wstring path = temp().wide("plans/site plan.dxf");
  // The folder has to exist before the save writes into it.
  temp().folder("plans");
  ASSERT_EQ(vxDocManagerPtr()->saveDocumentAs(vxDocManagerPtr()->curDocument(), path.c_str()), eOk);
  EXPECT_EQ(vx::host::GetVarString(L"DWGNAME", name), VXRT_NORM);
  EXPECT_EQ(name, L"site plan.dxf");
  EXPECT_EQ(vx::host::GetVarString(L"DWGPREFIX", prefix), VXRT_NORM);
  // The prefix keeps its closing slash, so prefix and name join into the full path: "plans/" and
  // "site plan.dxf".
  EXPECT_EQ(prefix, temp().wide("plans/"));
}

}  // namespace

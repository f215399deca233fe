/*
 * Builds complete DXF texts in memory from compact templates that hold one group a line. The
 * expansion step splits each template line into a code line and a value line and fills in
 * placeholders, from values passed for one layout or from a table with an imperial and a metric
 * column. A new drawing is joined from several pieces whose order matters, because the first ends
 * inside the OBJECTS section and the last closes it. Handles are fixed in the templates and refer
 * to each other across the pieces, so a changed handle must change everywhere it appears.
 */
#include "dxf/DxfTemplate.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace vx::sdk {

namespace {

// One group a line: the code, a space, the value. ${NAME} stands for a value
// that depends on the units.
constexpr std::string_view kNewDrawing = R"(0 SECTION
2 HEADER
9 $ACADVER
1 AC1027
9 $ACADMAINTVER
70 105
9 $DWGCODEPAGE
3 ANSI_1252
9 $INSBASE
10 0.0
20 0.0
30 0.0
9 $EXTMIN
10 1e+20
20 1e+20
30 1e+20
9 $EXTMAX
10 -1e+20
20 -1e+20
30 -1e+20
9 $LIMMIN
10 0.0
20 0.0
9 $LIMMAX
10 ${LIMX}
20 ${LIMY}
9 $LUNITS
70 2
9 $LUPREC
70 4
9 $DIMZIN
70 ${DIMZIN}
9 $TILEMODE
70 1
9 $CLAYER
8 0
9 $MEASUREMENT
70 ${MEASUREMENT}
9 $INSUNITS
70 ${INSUNITS}
9 $PSTYLEMODE
290 1
9 $PEXTMIN
10 1e+20
20 1e+20
30 1e+20
9 $PEXTMAX
10 -1e+20
20 -1e+20
30 -1e+20
9 $PLIMMIN
10 0.0
20 0.0
9 $PLIMMAX
10 ${LIMX}
20 ${LIMY}
9 $HANDSEED
5 2B
0 ENDSEC
0 SECTION
2 CLASSES
0 CLASS
1 ACDBDICTIONARYWDFLT
2 AcDbDictionaryWithDefault
3 ObjectDBX Classes
90 0
91 1
280 0
281 0
0 CLASS
1 ACDBPLACEHOLDER
2 AcDbPlaceHolder
3 ObjectDBX Classes
90 0
91 1
280 0
281 0
0 CLASS
1 LAYOUT
2 AcDbLayout
3 ObjectDBX Classes
90 0
91 2
280 0
281 0
0 ENDSEC
0 SECTION
2 TABLES
0 TABLE
2 VPORT
5 8
330 0
100 AcDbSymbolTable
70 1
0 VPORT
5 29
330 8
100 AcDbSymbolTableRecord
100 AcDbViewportTableRecord
2 *Active
70 0
10 0.0
20 0.0
11 1.0
21 1.0
12 ${HALFX}
22 ${HALFY}
13 0.0
23 0.0
14 0.5
24 0.5
15 0.5
25 0.5
16 0.0
26 0.0
36 1.0
17 0.0
27 0.0
37 0.0
40 ${LIMY}
41 1.34
42 50.0
43 0.0
44 0.0
50 0.0
51 0.0
71 0
72 1000
73 1
74 3
75 0
76 0
77 0
78 0
0 ENDTAB
0 TABLE
2 LTYPE
5 5
330 0
100 AcDbSymbolTable
70 3
0 LTYPE
5 14
330 5
100 AcDbSymbolTableRecord
100 AcDbLinetypeTableRecord
2 ByBlock
70 0
3 
72 65
73 0
40 0.0
0 LTYPE
5 15
330 5
100 AcDbSymbolTableRecord
100 AcDbLinetypeTableRecord
2 ByLayer
70 0
3 
72 65
73 0
40 0.0
0 LTYPE
5 16
330 5
100 AcDbSymbolTableRecord
100 AcDbLinetypeTableRecord
2 Continuous
70 0
3 Solid line
72 65
73 0
40 0.0
0 ENDTAB
0 TABLE
2 LAYER
5 2
330 0
100 AcDbSymbolTable
70 1
0 LAYER
5 10
330 2
100 AcDbSymbolTableRecord
100 AcDbLayerTableRecord
2 0
70 0
62 7
6 Continuous
370 -3
390 F
0 ENDTAB
0 TABLE
2 STYLE
5 3
330 0
100 AcDbSymbolTable
70 1
0 STYLE
5 11
330 3
100 AcDbSymbolTableRecord
100 AcDbTextStyleTableRecord
2 Standard
70 0
40 0.0
41 1.0
50 0.0
71 0
42 2.5
3 txt
4 
0 ENDTAB
0 TABLE
2 VIEW
5 6
330 0
100 AcDbSymbolTable
70 0
0 ENDTAB
0 TABLE
2 UCS
5 7
330 0
100 AcDbSymbolTable
70 0
0 ENDTAB
0 TABLE
2 APPID
5 9
330 0
100 AcDbSymbolTable
70 1
0 APPID
5 12
330 9
100 AcDbSymbolTableRecord
100 AcDbRegAppTableRecord
2 ACAD
70 0
0 ENDTAB
0 TABLE
2 DIMSTYLE
5 A
330 0
100 AcDbSymbolTable
70 1
100 AcDbDimStyleTable
71 1
340 27
0 DIMSTYLE
105 27
330 A
100 AcDbSymbolTableRecord
100 AcDbDimStyleTableRecord
2 Standard
70 0
0 ENDTAB
0 TABLE
2 BLOCK_RECORD
5 1
330 0
100 AcDbSymbolTable
70 2
0 BLOCK_RECORD
5 1F
330 1
100 AcDbSymbolTableRecord
100 AcDbBlockTableRecord
2 *Model_Space
340 22
0 BLOCK_RECORD
5 1B
330 1
100 AcDbSymbolTableRecord
100 AcDbBlockTableRecord
2 *Paper_Space
340 1E
0 ENDTAB
0 ENDSEC
0 SECTION
2 BLOCKS
0 BLOCK
5 20
330 1F
100 AcDbEntity
8 0
100 AcDbBlockBegin
2 *Model_Space
70 0
10 0.0
20 0.0
30 0.0
3 *Model_Space
1 
0 ENDBLK
5 21
330 1F
100 AcDbEntity
8 0
100 AcDbBlockEnd
0 BLOCK
5 1C
330 1B
100 AcDbEntity
67 1
8 0
100 AcDbBlockBegin
2 *Paper_Space
70 0
10 0.0
20 0.0
30 0.0
3 *Paper_Space
1 
0 ENDBLK
5 1D
330 1B
100 AcDbEntity
67 1
8 0
100 AcDbBlockEnd
0 ENDSEC
0 SECTION
2 ENTITIES
0 ENDSEC
0 SECTION
2 OBJECTS
0 DICTIONARY
5 C
330 0
100 AcDbDictionary
281 1
3 ACAD_GROUP
350 D
3 ACAD_LAYOUT
350 1A
3 ACAD_PLOTSTYLENAME
350 E
3 ACAD_VISUALSTYLE
350 2A
0 DICTIONARY
5 D
330 C
100 AcDbDictionary
281 1
0 DICTIONARY
5 1A
330 C
100 AcDbDictionary
281 1
3 Layout1
350 1E
3 Model
350 22
0 ACDBDICTIONARYWDFLT
5 E
330 C
100 AcDbDictionary
281 1
3 Normal
350 F
100 AcDbDictionaryWithDefault
340 F
0 ACDBPLACEHOLDER
5 F
330 E
0 DICTIONARY
5 2A
330 C
100 AcDbDictionary
281 1
)";

// A LAYOUT object; newDrawingText adds Model and Layout1 before ENDSEC.
constexpr std::string_view kLayout = R"(0 LAYOUT
5 ${HANDLE}
330 1A
100 AcDbPlotSettings
1 
2 none_device
4 ${MEDIA}
6 
40 0.0
41 0.0
42 0.0
43 0.0
44 ${PAPERW}
45 ${PAPERH}
46 0.0
47 0.0
48 0.0
49 0.0
140 0.0
141 0.0
142 1.0
143 1.0
70 ${PLOTFLAGS}
72 ${PAPERUNITS}
73 0
74 ${PLOTTYPE}
7 
75 ${SCALETYPE}
76 0
77 2
78 300
147 1.0
148 0.0
149 0.0
100 AcDbLayout
1 ${NAME}
70 1
71 ${TAB}
10 0.0
20 0.0
11 ${LIMX}
21 ${LIMY}
12 0.0
22 0.0
32 0.0
14 1e+20
24 1e+20
34 1e+20
15 -1e+20
25 -1e+20
35 -1e+20
146 0.0
13 0.0
23 0.0
33 0.0
16 1.0
26 0.0
36 0.0
17 0.0
27 1.0
37 0.0
76 0
330 ${BLOCK}
)";

// Has a header and the end mark only. It lacks the tables, blocks and objects that readDxf demands
// when requireDrawing is true.
constexpr std::string_view kEmptyDrawing = R"(0 SECTION
2 HEADER
9 $ACADVER
1 AC1027
9 $DWGCODEPAGE
3 ANSI_1252
9 $HANDSEED
5 1
0 ENDSEC
0 EOF
)";

// Both columns hold finished text that is copied as is, so the number format in the table is the
// one in the output.
struct Value {
  std::string_view name;
  std::string_view imperial;
  std::string_view metric;
};

constexpr Value kUnitValues[] = {
    {"LIMX", "12.0", "420.0"},        {"LIMY", "9.0", "297.0"},
    {"HALFX", "6.0", "210.0"},        {"HALFY", "4.5", "148.5"},
    {"DIMZIN", "0", "8"},             {"MEASUREMENT", "0", "1"},
    {"INSUNITS", "1", "4"},           {"PAPERUNITS", "0", "1"},
    {"PAPERW", "215.9", "210.0"},     {"PAPERH", "279.4", "297.0"},
    {"MEDIA", "ANSI_A_(8.50_x_11.00_Inches)", "ISO_A4_(210.00_x_297.00_MM)"},
};

// A value for one expand call, for names that differ between the two layouts.
struct Substitution {
  std::string_view name;
  std::string_view value;
};

// "code value" lines to DXF groups, substituting the ${NAME} values: those
// of the layout first, then those of the units.
void expand(std::string& text, std::string_view compact, bool metric, std::initializer_list<Substitution> layout = {}) {
  // Templates must not contain empty lines: one would become a code line of blanks, which
  // DxfScanner rejects with OdError.
  while (!compact.empty()) {
    size_t eol = compact.find('\n');
    std::string_view line = compact.substr(0, eol);
    // A last line without a line end takes all that is left, since eol + 1 would wrap to 0 for
    // npos and the loop would never finish.
    compact.remove_prefix(eol == std::string_view::npos ? compact.size() : eol + 1);
    // Only the first blank separates, so "3 Solid line" keeps the blank in its value. A line such
    // as "1 " yields an empty value, which still gets its own line below.
    size_t space = line.find(' ');
    std::string_view code = line.substr(0, space);
    std::string_view value = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (value.size() > 3 && value.substr(0, 2) == "${") {
      // Drops "${" and "}": "${LIMX}" has 7 characters, and the 4 from offset 2 are LIMX. A
      // placeholder must be the whole value, and a name found in neither list goes out unchanged.
      std::string_view name = value.substr(2, value.size() - 3);
      for (const Substitution& v : layout)
        if (v.name == name) value = v.value;
      // The name still views the template, so a layout value set above doesn't affect this search.
      // A name in both lists would end up with the units' value.
      for (const Value& v : kUnitValues)
        if (v.name == name) value = metric ? v.metric : v.imperial;
    }
    // Right-aligns the code to three columns: "0" gets two blanks, "70" one. The min keeps the
    // unsigned subtraction from wrapping for a four-digit code.
    text.append(3 - std::min<size_t>(3, code.size()), ' ');
    text.append(code);
    text.push_back('\n');
    text.append(value);
    text.push_back('\n');
  }
}

}  // namespace

std::string newDrawingText(bool metric) {
  std::string text;
  expand(text, kNewDrawing, metric);
  // HANDLE and BLOCK must match the template: dictionary 1A lists Model as 22, and block record 1F
  // points back to 22. The same holds for Layout1 with 1E and 1B below. New fixed handles must
  // stay below $HANDSEED, now 2B, one past the highest in use.
  expand(text, kLayout, metric,
         {{"HANDLE", "22"}, {"NAME", "Model"}, {"TAB", "0"}, {"BLOCK", "1F"}, {"PLOTFLAGS", "1712"},
          {"PLOTTYPE", "0"}, {"SCALETYPE", "0"}});
  expand(text, kLayout, metric,
         {{"HANDLE", "1E"}, {"NAME", "Layout1"}, {"TAB", "1"}, {"BLOCK", "1B"}, {"PLOTFLAGS", "688"},
          {"PLOTTYPE", "5"}, {"SCALETYPE", "16"}});
  // Closes the OBJECTS section left open by kNewDrawing, so further objects have to be added
  // before this.
  expand(text, "0 ENDSEC\n0 EOF\n", metric);
  return text;
}

std::string emptyDrawingText() {
  std::string text;
  // The template has no placeholders, so the choice of units has no effect here.
  expand(text, kEmptyDrawing, false);
  return text;
}

}  // namespace vx::sdk

// What the SDK does not model, and what did not change, is written back as
// it was read.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>

#include "SdkTestSupport.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

// Writes text to one file, reads it into a database, lets edit change that database, and returns
// the bytes of what is saved to a second file. An empty edit is false and is skipped, so the
// result then shows what reading and writing alone do to a drawing.
std::string roundTrip(const std::string& text, const std::function<void(OdDbDatabase*)>& edit = nullptr) {
  TempDir dir;
  writeText(dir.file("in.dxf"), text);
  OdDbDatabasePtr db = oddbHostApplicationServices()->readFile(wide(dir.file("in.dxf")));
  if (edit) edit(db);
  db->writeFile(wide(dir.file("out.dxf")));
  return readText(dir.file("out.dxf"));
}

// The text must have plain '\n' line ends: one that already has "\r\n" would come out with
// "\r\r\n".
std::string toCrlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The text of the first object of the given type that contains marker.
std::string objectText(const std::string& text, const std::string& type, const std::string& marker) {
  // The line end after the type makes the match exact, so asking for "TEXT" does not stop at
  // "TEXTSTYLE".
  const std::string start = "  0\n" + type + "\n";
  for (size_t begin = text.find(start); begin != std::string::npos; begin = text.find(start, begin + 1)) {
    // The object runs up to the next group 0, and the + 1 keeps its last line end. With no later
    // group 0, end is npos, the length wraps round to a huge number, and substr cuts it at the end
    // of the text.
    size_t end = text.find("\n  0\n", begin + 1);
    std::string object = text.substr(begin, end + 1 - begin);
    if (object.find(marker) != std::string::npos) return object;
  }
  ADD_FAILURE() << "no " << type << " with " << marker;
  // This must not be an empty string: find("") succeeds in every text, so a caller looking for the
  // returned object would seem to have found it.
  return "no such object";
}

TEST(DxfLossless, AnUnchangedDrawingIsWrittenByteForByte) {
  // Every entity kind the plot engine draws, followers and all.
  const std::string kinds = readText(fixturePath("plot/kinds.dxf"));
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole drawings.
  EXPECT_TRUE(roundTrip(kinds) == kinds);
  const std::string text = readText(fixturePath("layouts.dxf"));
  EXPECT_TRUE(roundTrip(text) == text);
  const std::string crlf = toCrlf(text);
  EXPECT_TRUE(roundTrip(crlf) == crlf);
  // Opening for read changes nothing either.
  std::string opened = roundTrip(text, [](OdDbDatabase* db) {
    // The results are dropped. What counts is that calling getters on an open layout does not make
    // the writer treat it as changed.
    OdDbLayoutPtr plan = db->findLayoutNamed(L"Plan A3").safeOpenObject();
    plan->getPlotCfgName();
    plan->xData();
  });
  EXPECT_TRUE(opened == text);
}

TEST(DxfLossless, AChangedDrawingKeepsWhatIsNotModelled) {
  const std::string text = readText(fixturePath("layouts.dxf"));
  // Each part is cut from the original text, so finding it again proves the same bytes, with group
  // order, padding and number spelling kept. The last one is the CLASSES section from its name up
  // to its ENDSEC.
  const std::string kept[] = {
      objectText(text, "XRECORD", "kept as data"),
      objectText(text, "MTEXT", "kept as data"),
      objectText(text, "POLYLINE", "AcDb2dPolyline"),
      objectText(text, "VERTEX", "AcDb2dVertex"),
      objectText(text, "INSERT", "AcDbBlockReference"),
      objectText(text, "PLOTSETTINGS", "A4 plotter color"),
      "$FILLETRAD\n 40\n2.75\n",
      text.substr(text.find("  2\nCLASSES\n"), text.find("ENDSEC", text.find("  2\nCLASSES\n")) - text.find("  2\nCLASSES\n")),
  };
  std::string edited = roundTrip(text, [](OdDbDatabase* db) {
    OdDbLayoutPtr plan = db->findLayoutNamed(L"Plan A3").safeOpenObject(OdDb::kForWrite);
    plan->setPlotType(OdDbPlotSettings::kExtents);
    OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
    setup->setPlotSettingsName(L"New setup");
    setup->addToPlotSettingsDict(db);
  });
  EXPECT_FALSE(edited == text);
  for (const std::string& part : kept) {
    SCOPED_TRACE(part.substr(0, 60));
    EXPECT_NE(edited.find(part), std::string::npos);
  }
  // The edited layout keeps its extended data and its other groups.
  std::string plan = objectText(edited, "LAYOUT", "Plan A3");
  EXPECT_NE(plan.find("ACAD_PSEXT"), std::string::npos);
  EXPECT_NE(plan.find(" 74\n1\n"), std::string::npos);
  EXPECT_NE(plan.find("100\nAcDbLayout\n"), std::string::npos);
}

// Groups of each object, by handle: code and text, numbers normalised.
using Groups = std::multiset<std::pair<int, std::string>>;

// Gives equal numbers equal text: under code 40 both "2.50" and "2.5" become "2.5". Only codes in
// the listed ranges are treated, and only when the whole value parses, so a value with a leading
// space or a name stays as it is. Seventeen digits are enough to keep any two different doubles
// apart.
std::string normalise(int code, std::string value) {
  double number;
  bool numeric = (code >= 10 && code < 60) || (code >= 110 && code < 150) || (code >= 210 && code < 240) ||
                 (code >= 1010 && code < 1060);
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (numeric && ec == std::errc() && end == value.data() + value.size()) {
    std::ostringstream out;
    out.precision(17);
    out << number;
    return out.str();
  }
  return value;
}

// Gathers the groups between one code 0 and the next, and files them under the first code 5 or 105
// among them. What has no such group, such as an ENDSEC, is dropped. A header section holding
// $HANDSEED is kept too, under the seed's value, because that is also a group 5.
std::map<std::string, Groups> objectsByHandle(const std::string& text) {
  std::map<std::string, Groups> objects;
  std::istringstream in(text);
  std::string codeLine, value, handle;
  Groups current;
  auto flush = [&] {
    if (!handle.empty()) objects[handle] = current;
    current.clear();
    handle.clear();
  };
  while (std::getline(in, codeLine) && std::getline(in, value)) {
    int code = std::stoi(codeLine);
    if (code == 0) flush();
    if ((code == 5 || code == 105) && handle.empty()) handle = value;
    current.insert({code, normalise(code, value)});
  }
  flush();
  return objects;
}

// Collects the ids of tables, records, block entities, dictionaries and their entries, then opens
// each for write, so that the writer has to make their text anew.
void markAllModified(OdDbDatabase* db) {
  std::vector<OdDbObjectId> ids;
  for (OdDbObjectId table : {db->getBlockTableId(), db->getLayerTableId(), db->getViewTableId(),
                             db->getRegAppTableId(), db->getViewportTableId()}) {
    ids.push_back(table);
    OdDbSymbolTablePtr t = table.safeOpenObject();
    for (OdDbSymbolTableIteratorPtr it = t->newIterator(); !it->done(); it->step()) ids.push_back(it->getRecordId());
  }
  // The loop appends entity ids to the vector it walks. The count is therefore fixed beforehand,
  // and elements are reached by index, since push_back can move the storage.
  for (size_t i = 0, n = ids.size(); i < n; ++i) {
    if (auto block = OdDbBlockTableRecord::cast(ids[i].safeOpenObject().get())) {
      for (OdDbObjectIteratorPtr it = block->newIterator(); !it->done(); it->step()) ids.push_back(it->objectId());
    }
  }
  // A stack of dictionaries still to visit. Nested ones are pushed and get their id listed when
  // popped; other entries are listed at once. The walk ends only if no dictionary contains itself,
  // directly or through others.
  std::vector<OdDbObjectId> dictionaries{db->getNamedObjectsDictionaryId()};
  while (!dictionaries.empty()) {
    OdDbDictionaryPtr d = dictionaries.back().safeOpenObject();
    ids.push_back(dictionaries.back());
    dictionaries.pop_back();
    for (OdDbDictionaryIteratorPtr it = d->newIterator(); !it->done(); it->next()) {
      if (OdDbDictionary::cast(it->getObject().get())) dictionaries.push_back(it->objectId());
      else ids.push_back(it->objectId());
    }
  }
  for (const OdDbObjectId& id : ids) id.safeOpenObject(OdDb::kForWrite)->assertWriteEnabled();
}

// Every entity of every block, and the linetypes and text styles.
void markEntitiesAndStylesModified(OdDbDatabase* db) {
  std::vector<OdDbObjectId> ids;
  // Only the records and the entities in blocks are listed here, not the tables themselves.
  for (OdDbObjectId table : {db->getBlockTableId(), db->getLinetypeTableId(), db->getTextStyleTableId()}) {
    OdDbSymbolTablePtr t = table.safeOpenObject();
    for (OdDbSymbolTableIteratorPtr it = t->newIterator(); !it->done(); it->step()) {
      ids.push_back(it->getRecordId());
      if (auto block = OdDbBlockTableRecord::cast(it->getRecord().get()))
        for (OdDbObjectIteratorPtr e = block->newIterator(); !e->done(); e->step()) ids.push_back(e->objectId());
    }
  }
  for (const OdDbObjectId& id : ids) id.safeOpenObject(OdDb::kForWrite)->assertWriteEnabled();
}

TEST(DxfLossless, RegeneratedObjectsKeepEveryGroupTheyWereReadWith) {
  // Every object regenerated from the model must carry the same groups; only
  // defaults a writer may leave out can go, and nothing may come twice.
  struct Case {
    const char* fixture;
    void (*mark)(OdDbDatabase*);
  };
  for (const Case& c : {Case{"layouts.dxf", markAllModified}, Case{"plot/kinds.dxf", markEntitiesAndStylesModified}}) {
  SCOPED_TRACE(c.fixture);
  const std::string text = readText(fixturePath(c.fixture));
  std::string regenerated = roundTrip(text, c.mark);
  // Without this check, a mark function with no effect would pass the comparison below on an
  // untouched copy.
  EXPECT_FALSE(regenerated == text);
  auto before = objectsByHandle(text);
  auto after = objectsByHandle(regenerated);
  // Matched by code and value alone, whatever the object. The floating-point entries are in
  // normalised form, so {210, "0"} also covers "0.0"; codes such as 62 and 370 must match as raw
  // text.
  const std::set<std::pair<int, std::string>> omittable = {
      {39, "0"}, {62, "256"}, {6, "ByLayer"}, {210, "0"}, {220, "0"}, {230, "1"}, {40, "0"}, {41, "0"}, {42, "0"},
      {7, "Standard"}, {41, "1"}, {50, "0"}, {51, "0"}, {71, "0"}, {72, "0"}, {73, "0"}, {370, "-1"}};
  // Equal sizes, together with finding each old handle below, mean that no object was added or
  // lost.
  EXPECT_EQ(before.size(), after.size());
  int compared = 0;
  for (const auto& [handle, groups] : before) {
    SCOPED_TRACE("handle " + handle);
    ASSERT_EQ(after.count(handle), 1u);
    const Groups& out = after[handle];
    Groups lost, added;
    // The difference of multisets respects counts: a group read twice and written once is lost
    // once, and one read once and written twice is added once.
    std::set_difference(groups.begin(), groups.end(), out.begin(), out.end(), std::inserter(lost, lost.end()));
    std::set_difference(out.begin(), out.end(), groups.begin(), groups.end(), std::inserter(added, added.end()));
    for (const auto& group : lost)
      EXPECT_TRUE(omittable.count(group)) << "lost " << group.first << " " << group.second;
    for (const auto& group : added) ADD_FAILURE() << "added " << group.first << " " << group.second;
    ++compared;
  }
  // Guards against passing because the parse found hardly any objects.
  EXPECT_GT(compared, 100);
  }
}

}  // namespace

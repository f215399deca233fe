/*
 * Checks how a drawing's dictionaries store objects under names: adding, finding, replacing,
 * renaming, removing and iterating. The fixture makes a new database for each test and keeps its
 * plot settings dictionary open for write, so entries can be added at once. Names match without
 * regard to case, yet keep the spelling they were given. The last tests reach dictionaries through
 * the objects in them, where a page setup adds itself under its name and a renamed layout takes
 * its entry along.
 */
#include <gtest/gtest.h>

#include "SdkTestSupport.h"
#include "sdk/Db.h"

namespace {

using namespace sdktest;

// Lists the names in the iterator's order, by default the order of adding, so one comparison
// checks both content and order.
std::vector<std::string> names(const OdDbDictionary* dictionary, OdRx::DictIterType type = OdRx::kDictCollated) {
  std::vector<std::string> result;
  for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(type); !it->done(); it->next())
    result.push_back(narrow(it->name()));
  return result;
}

class DbDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    m_db = oddbHostApplicationServices()->createDatabase(true, OdDb::kMetric);
    // Passing true creates the dictionary when the drawing has none; the safe open would throw on
    // the null id that false can give.
    m_dictionary = m_db->getPlotSettingsDictionaryId(true).safeOpenObject(OdDb::kForWrite);
  }
  // Returns the id of the new entry. The local pointer goes on return, so the object is closed and
  // a test can open it in the mode it needs.
  OdDbObjectId add(const wchar_t* name) {
    OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
    setup->setPlotSettingsName(name);
    return m_dictionary->setAt(name, setup);
  }
  OdDbDatabasePtr m_db;
  OdDbDictionaryPtr m_dictionary;
};

TEST_F(DbDictionary, AddsObjectsToTheDatabaseAndIteratesInOrder) {
  OdDbObjectId b = add(L"B setup");
  OdDbObjectId a = add(L"a setup");
  OdDbObjectId c = add(L"C setup");
  EXPECT_EQ(names(m_dictionary), (std::vector<std::string>{"B setup", "a setup", "C setup"}));
  // Sorting ignores case: by character code "B" (66) would come before "a" (97).
  EXPECT_EQ(names(m_dictionary, OdRx::kDictSorted), (std::vector<std::string>{"a setup", "B setup", "C setup"}));
  EXPECT_EQ(m_dictionary->numEntries(), 3u);
  EXPECT_EQ(m_dictionary->getAt(L"A SETUP"), a);
  EXPECT_TRUE(m_dictionary->has(L"c Setup"));
  EXPECT_TRUE(m_dictionary->has(b));
  EXPECT_EQ(m_dictionary->nameAt(c), L"C setup");
  // With an open mode getAt returns the opened object, without one the id; a missing name gives
  // null in both forms.
  OdDbObjectPtr opened = m_dictionary->getAt(L"b setup", OdDb::kForRead);
  ASSERT_FALSE(opened.isNull());
  EXPECT_EQ(opened->ownerId(), m_dictionary->objectId());
  EXPECT_EQ(opened->database(), m_db.get());
  EXPECT_NE(a.getHandle(), b.getHandle());
  EXPECT_TRUE(m_dictionary->getAt(L"missing").isNull());
  EXPECT_TRUE(m_dictionary->getAt(L"missing", OdDb::kForRead).isNull());
  // Names of every script match in either case.
  const OdDbObjectId armenian = add(L"Տպագրություն");
  // The capital sigma at the end has two small forms, and the lookup below ends in the final one,
  // so both must match the same capital.
  const OdDbObjectId greek = add(L"ΣΧΈΔΙΟΣ");
  EXPECT_EQ(m_dictionary->getAt(L"տՊԱԳՐՈՒԹՅՈՒՆ"), armenian);
  EXPECT_EQ(m_dictionary->getAt(L"σχέδιος"), greek);
}

TEST_F(DbDictionary, ReplacingAnEntryErasesTheOldObject) {
  OdDbObjectId first = add(L"Setup");
  // The same name in another case is the same key: the old object is erased and the entry takes
  // the new spelling.
  OdDbObjectId second = add(L"SETUP");
  EXPECT_TRUE(first.isErased());
  EXPECT_EQ(m_dictionary->getAt(L"setup"), second);
  EXPECT_EQ(names(m_dictionary), (std::vector<std::string>{"SETUP"}));
}

TEST_F(DbDictionary, RemovingAnEntryKeepsTheObject) {
  OdDbObjectId a = add(L"A");
  add(L"B");
  EXPECT_EQ(m_dictionary->remove(L"a"), a);
  EXPECT_FALSE(a.isErased());
  EXPECT_FALSE(m_dictionary->has(L"A"));
  // A missing name gives a null id, a missing id gives an error code; neither throws.
  EXPECT_TRUE(m_dictionary->remove(L"A").isNull());
  EXPECT_EQ(m_dictionary->remove(a), eKeyNotFound);
  EXPECT_EQ(names(m_dictionary), (std::vector<std::string>{"B"}));

  // Erasing an object takes it out of its dictionary.
  OdDbObjectPtr b = m_dictionary->getAt(L"B", OdDb::kForWrite);
  b->erase();
  EXPECT_EQ(m_dictionary->numEntries(), 0u);
}

TEST_F(DbDictionary, RenamesEntries) {
  add(L"A");
  add(L"B");
  EXPECT_TRUE(m_dictionary->setName(L"a", L"Alpha"));
  // The new name is held by "B" in another case, so the rename is refused and both entries stay as
  // they were.
  EXPECT_FALSE(m_dictionary->setName(L"Alpha", L"b"));  // taken
  EXPECT_FALSE(m_dictionary->setName(L"missing", L"C"));
  EXPECT_EQ(names(m_dictionary), (std::vector<std::string>{"Alpha", "B"}));
}

TEST_F(DbDictionary, IteratorsAreSnapshots) {
  add(L"A");
  OdDbDictionaryIteratorPtr it = m_dictionary->newIterator();
  add(L"B");
  // The iterator was made when only "A" existed: it still visits the removed entry, whose object
  // was not erased, and never reaches "B".
  m_dictionary->remove(L"A");
  ASSERT_FALSE(it->done());
  EXPECT_EQ(it->name(), L"A");
  EXPECT_FALSE(it->getObject().isNull());
  EXPECT_FALSE(it->next());
  EXPECT_TRUE(it->done());
}

TEST_F(DbDictionary, RefusesWhatItCannotHold) {
  OdDbDictionaryPtr loose = OdDbDictionary::createObject();
  OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
  EXPECT_THROW(loose->setAt(L"x", setup), OdError);  // not in a database
  EXPECT_THROW(m_dictionary->setAt(L"", setup), OdError);
  EXPECT_THROW(m_dictionary->setAt(L"x", nullptr), OdError);
  OdDbDatabasePtr other = oddbHostApplicationServices()->createDatabase();
  // This layout already belongs to another database, so it cannot be entered here.
  OdDbObjectId foreign = OdDbDictionaryPtr(other->getLayoutDictionaryId().safeOpenObject())->getAt(L"Layout1");
  EXPECT_THROW(m_dictionary->setAt(L"x", foreign.safeOpenObject()), OdError);
}

TEST_F(DbDictionary, NamedPageSetupsGoIntoThePlotSettingsDictionary) {
  OdDbDatabasePtr db = oddbHostApplicationServices()->createDatabase();
  // Passing false only asks: a new drawing has no such dictionary until the first page setup is
  // added.
  EXPECT_TRUE(db->getPlotSettingsDictionaryId(false).isNull());
  OdDbPlotSettingsPtr setup = OdDbPlotSettings::createObject();
  // The name becomes the key of the entry, and an empty key is refused.
  EXPECT_THROW(setup->addToPlotSettingsDict(db), OdError);  // it needs a name
  setup->setPlotSettingsName(L"Check plot");
  setup->addToPlotSettingsDict(db);
  OdDbDictionaryPtr setups = db->getPlotSettingsDictionaryId(false).safeOpenObject();
  EXPECT_EQ(setups->getAt(L"check plot"), setup->objectId());
  EXPECT_EQ(setup->ownerId(), setups->objectId());
  EXPECT_TRUE(setup->isWriteEnabled());  // still held by its creator
  EXPECT_EQ(OdDbDictionaryPtr(db->getNamedObjectsDictionaryId().safeOpenObject())->getAt(L"ACAD_PLOTSETTINGS"),
            setups->objectId());
}

TEST_F(DbDictionary, RenamingALayoutRenamesItsEntry) {
  OdDbLayoutPtr layout = m_db->findLayoutNamed(L"Layout1").safeOpenObject(OdDb::kForWrite);
  layout->setLayoutName(L"Sheet 1");
  EXPECT_EQ(m_db->findLayoutNamed(L"sheet 1"), layout->objectId());
  OdDbDictionaryPtr layouts = m_db->getLayoutDictionaryId().safeOpenObject();
  EXPECT_EQ(layouts->getAt(L"Sheet 1"), layout->objectId());
  EXPECT_FALSE(layouts->has(L"Layout1"));
  // A refused name throws and leaves the layout with the name it had.
  EXPECT_THROW(layout->setLayoutName(L"Model"), OdError);
  EXPECT_EQ(layout->getLayoutName(), L"Sheet 1");
}

}  // namespace

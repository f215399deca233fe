#include <gtest/gtest.h>

#include "sdk/GiVariant.h"
#include "sdk/RxDictionary.h"

namespace {

class SystemRegistry : public ::testing::Test {
 protected:
  void SetUp() override { odrxSysRegistry()->clear(); }
  void TearDown() override { odrxSysRegistry()->clear(); }
};

TEST_F(SystemRegistry, HoldsOneReferencePerEntry) {
  OdRxDictionaryPtr registry = odrxSysRegistry();
  EXPECT_EQ(registry.get(), odrxSysRegistry().get());
  OdGiVariantPtr service = OdGiVariant::createObject(1);
  EXPECT_TRUE(registry->putAt(L"PlotService", service).isNull());
  EXPECT_EQ(service->numRefs(), 2);
  EXPECT_TRUE(registry->has(L"PlotService"));
  EXPECT_FALSE(registry->has(L"plotservice"));  // keys are case-sensitive
  EXPECT_EQ(registry->getAt(L"PlotService").get(), service.get());
  EXPECT_TRUE(registry->getAt(L"Missing").isNull());
  EXPECT_EQ(registry->numEntries(), 1u);

  OdGiVariantPtr replacement = OdGiVariant::createObject(2);
  OdRxObjectPtr previous = registry->putAt(L"PlotService", replacement);
  EXPECT_EQ(previous.get(), service.get());
  previous.release();
  EXPECT_EQ(service->numRefs(), 1);

  OdRxObjectPtr removed = registry->remove(L"PlotService");
  EXPECT_EQ(removed.get(), replacement.get());
  removed.release();
  EXPECT_EQ(replacement->numRefs(), 1);
  EXPECT_TRUE(registry->remove(L"PlotService").isNull());
  EXPECT_EQ(registry->numEntries(), 0u);
}

TEST_F(SystemRegistry, ClearEmptiesIt) {
  odrxSysRegistry()->putAt(L"a", OdGiVariant::createObject(1));
  odrxSysRegistry()->putAt(L"b", OdGiVariant::createObject(2));
  EXPECT_EQ(odrxSysRegistry()->keys(), (OdArray<OdString>{L"a", L"b"}));
  odrxSysRegistry()->clear();
  EXPECT_EQ(odrxSysRegistry()->numEntries(), 0u);
}

TEST(GiVariant, HoldsOneKindAndConvertsNumbers) {
  OdGiVariantPtr v = OdGiVariant::createObject();
  EXPECT_EQ(v->type(), OdGiVariant::kUndefined);
  v->set(42);
  EXPECT_EQ(v->type(), OdGiVariant::kInt);
  EXPECT_EQ(v->getInt(), 42);
  EXPECT_DOUBLE_EQ(v->getDouble(), 42.0);
  v->set(2.75);
  EXPECT_EQ(v->type(), OdGiVariant::kDouble);
  EXPECT_EQ(v->getInt(), 2);
  EXPECT_TRUE(v->getString().isEmpty());
  v->set(L"monochrome.ctb");
  EXPECT_EQ(v->type(), OdGiVariant::kString);
  EXPECT_EQ(v->getString(), L"monochrome.ctb");
  EXPECT_EQ(v->getInt(), 0);
  v->setBool(true);
  EXPECT_EQ(v->type(), OdGiVariant::kBoolean);
  EXPECT_TRUE(v->getBool());
  EXPECT_EQ(OdGiVariant::kTable, 6);
  EXPECT_EQ(OdGiVariant::createObject(OdString(L"x"))->getString(), L"x");
}

}  // namespace

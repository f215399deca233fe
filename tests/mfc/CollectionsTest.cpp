#include <gtest/gtest.h>

#include <stdexcept>

#include "mfc/collections.h"

namespace {

std::vector<std::wstring> Items(const CStringArray& a) {
  std::vector<std::wstring> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i) out.push_back(a[i].GetString());
  return out;
}

TEST(CStringArray, AddInsertRemove) {
  CStringArray a;
  EXPECT_TRUE(a.IsEmpty());
  EXPECT_EQ(a.GetUpperBound(), -1);
  EXPECT_EQ(a.Add(L"b"), 0);
  EXPECT_EQ(a.Add(CString(L"d")), 1);
  a.InsertAt(0, L"a");
  a.InsertAt(2, L"c");
  EXPECT_EQ(Items(a), (std::vector<std::wstring>{L"a", L"b", L"c", L"d"}));
  a.InsertAt(6, L"g");  // past the end: the array grows
  EXPECT_EQ(a.GetSize(), 7);
  EXPECT_EQ(a[4], L"");
  a.RemoveAt(4, 3);
  a.RemoveAt(0);
  EXPECT_EQ(Items(a), (std::vector<std::wstring>{L"b", L"c", L"d"}));
  a.SetAt(1, L"C");
  a.ElementAt(2) += L"!";
  EXPECT_EQ(a.GetAt(1), L"C");
  EXPECT_EQ(a[2], L"d!");
  a.InsertAt(1, a[0], 2);  // an element of the array itself
  EXPECT_EQ(Items(a), (std::vector<std::wstring>{L"b", L"b", L"b", L"C", L"d!"}));
  EXPECT_EQ(a.GetCount(), 5);

  EXPECT_THROW(a.GetAt(5), std::out_of_range);
  EXPECT_THROW(a.RemoveAt(4, 2), std::out_of_range);
  EXPECT_THROW(a.SetAt(-1, L"x"), std::out_of_range);
  a.SetSize(2);
  EXPECT_EQ(Items(a), (std::vector<std::wstring>{L"b", L"b"}));
  a.RemoveAll();
  EXPECT_TRUE(a.IsEmpty());
}

TEST(CStringArray, AppendAndCopy) {
  CStringArray a, b;
  a.Add(L"1");
  a.Add(L"2");
  EXPECT_EQ(a.Append(a), 2) << "appending an array to itself doubles it";
  EXPECT_EQ(Items(a), (std::vector<std::wstring>{L"1", L"2", L"1", L"2"}));
  b.Add(L"old");
  b.Copy(a);
  EXPECT_EQ(Items(b), Items(a));
  b[0] = L"changed";
  EXPECT_EQ(a[0], L"1") << "copies are values";
}

TEST(CArray, HoldsValues) {
  CArray<int, int> a;
  a.SetAtGrow(3, 7);
  EXPECT_EQ(a.GetSize(), 4);
  EXPECT_EQ(a[0], 0);
  EXPECT_EQ(a[3], 7);
  int sum = 0;
  for (int v : a) sum += v;
  EXPECT_EQ(sum, 7);
}

}  // namespace

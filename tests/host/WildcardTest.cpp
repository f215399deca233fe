/*
 * Runs vxutWcMatchEx over a table of strings and patterns, each with its case flag and expected
 * answer. Most wildcards appear in a matching and a failing row, so a change to one rule shows up
 * by name in the trace.
 */
#include <gtest/gtest.h>

#include "base/Utf.h"
#include "host/wildcard.h"

namespace {

// In "@#" the @ takes a letter and # a digit, so "x7" matches and "77" fails at its first
// character. A dot takes a character that is neither, a leading ~ turns the result round, and a
// backquote makes the next character literal, even a comma.
TEST(WildcardTest, PatternsAsTheHostMatchesThem) {
  struct Case {
    const wchar_t* string;
    const wchar_t* pattern;
    bool ignoreCase;
    bool match;
  } cases[] = {
      {L"plan.dwg", L"*.dwg", true, true},
      {L"PLAN.DWG", L"*.dwg", true, true},
      {L"PLAN.DWG", L"*.dwg", false, false},
      {L"plan.dxf", L"*.dwg,*.dwt,*.dxf", true, true},
      {L"plan.dwf", L"*.dwg,*.dwt,*.dxf", true, false},
      {L"", L"*", true, true},
      {L"A1", L"A?", true, true},
      {L"A", L"A?", true, false},
      {L"Setup12", L"Setup##", true, true},
      {L"SetupAB", L"Setup##", true, false},
      {L"x7", L"@#", true, true},
      {L"77", L"@#", true, false},
      {L"a-b", L"a.b", true, true},
      {L"a1b", L"a.b", true, false},
      {L"A3", L"[ABC]3", true, true},
      {L"D3", L"[A-C]3", true, false},
      {L"b3", L"[A-C]3", true, true},
      {L"b3", L"[A-C]3", false, false},
      {L"D3", L"[~A-C]3", true, true},
      {L"A3", L"[~A-C]3", true, false},
      {L"Layout1", L"~Model", true, true},
      {L"model", L"~Model", true, false},
      {L"a*b", L"a`*b", true, true},
      {L"axb", L"a`*b", true, false},
      {L"a,b", L"a`,b", true, true},
      {L"模型", L"模*", true, true},
      {L"plan", L"plan*x", true, false},
      {L"ISO A3", L"ISO*,ANSI*", true, true},
      {L"[x", L"[x", true, true},  // an unclosed set is a literal '['
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << vx::WideToUtf8(c.string) << " ~ " << vx::WideToUtf8(c.pattern));
    EXPECT_EQ(vxutWcMatchEx(c.string, c.pattern, c.ignoreCase), c.match);
  }
  // A null string matches nothing, not even "*", whereas the empty string in the table does match
  // it.
  EXPECT_FALSE(vxutWcMatchEx(nullptr, L"*", true));
}

}  // namespace

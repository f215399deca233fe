#pragma once
// The page-setup import on the ezdxf-made drawings of tests/data/pagesetup:
// target.dxf open as the current document, source.dxf beside it, the clock
// past the import's double-start guard. ImportFindings saves the target and
// compares its page setups with the source's as ezdxf reads both.
#include <string>
#include <vector>

#include "PageSetupFixture.h"

namespace vx::test {

class PsetupinTest : public PageSetupTest {
 protected:
  void SetUp() override;
  // Fresh copies of the drawings, the target open as the only document, the
  // clock past the double-start guard.
  void OpenTarget();

  // The fixture drawing's copy in the test's folder.
  std::wstring FixturePath(const char* name) const;
  std::wstring SourcePath() const { return FixturePath("source.dxf"); }
  // The target's page-setup names in dictionary order.
  std::vector<std::wstring> PageSetupNames() const;
  // check_import.py's report on the target saved now: each of `imported`
  // equal to the source's, none of `absent` there; empty when all holds.
  std::string ImportFindings(const std::vector<std::string>& imported, const std::vector<std::string>& absent = {});
  // What ezdxf reads of the target's own "plan a1" (check_dxf.py).
  std::string OwnPageSetupFindings();
};

}  // namespace vx::test

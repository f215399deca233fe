/*
 * Checks ReadDrawingDatabase on fixture files: which options it passes to the SDK's reader, and
 * that an unusable path, file or SDK call ends in a null pointer and no exception.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "TempDir.h"
#include "frame/DrawingReader.h"
#include "sdk/DbHostAppServices.h"

namespace {

std::wstring Fixture(const char* name) {
  const std::string path = std::string(VX_TEST_DATA_DIR) + "/" + name;
  // Widens byte by byte, which is right only for an ASCII path.
  return std::wstring(path.begin(), path.end());
}

TEST(ReadDrawingDatabase, ReadsADrawingReadOnlySharedWithOthers) {
  OdDbDatabasePtr db = ReadDrawingDatabase(Fixture("layouts.dxf").c_str());
  ASSERT_FALSE(db.isNull());
  EXPECT_FALSE(db->currentLayoutId().isNull());
  const auto& call = oddbHostApplicationServices()->lastReadFileCall();
  EXPECT_FALSE(call.allowCPConversion);
  EXPECT_FALSE(call.partialLoad);
  EXPECT_EQ(call.shareMode, Oda::kShareDenyNo);
  EXPECT_TRUE(call.password.isEmpty());
}

TEST(ReadDrawingDatabase, UnreadableFilesGiveNull) {
  vx::test::TempDir temp;
  // The temporary stream closes at the end of the statement, leaving a file of no bytes.
  std::ofstream(temp.path() / "empty.dwg").flush();
  const std::wstring cases[] = {
      Fixture("missing.dxf"), Fixture("damaged.dxf"), Fixture("binary.dwg"),
      Fixture("garbage.dxf"), temp.wide("empty.dwg"), temp.wide(),
  };
  for (const std::wstring& path : cases) {
    SCOPED_TRACE(std::string(path.begin(), path.end()));
    OdDbDatabasePtr db;
    EXPECT_NO_THROW(db = ReadDrawingDatabase(path.c_str()));
    EXPECT_TRUE(db.isNull());
  }
  EXPECT_TRUE(ReadDrawingDatabase(nullptr).isNull());
  EXPECT_TRUE(ReadDrawingDatabase(L"").isNull());
}

TEST(ReadDrawingDatabase, ASdkFailureGivesNull) {
  // The failure is armed for one read only, so the second read of the same file shows that the
  // null came from it.
  oddbHostApplicationServices()->failNextReadFile(eCantOpenFile);
  EXPECT_TRUE(ReadDrawingDatabase(Fixture("layouts.dxf").c_str()).isNull());
  EXPECT_FALSE(ReadDrawingDatabase(Fixture("layouts.dxf").c_str()).isNull());
}

}  // namespace

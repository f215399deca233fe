#pragma once
// A fresh platform with a fresh window system for each test of the dialog
// library and the controls built on it: the registry with the default
// profile, the dialog library at 96 dpi, no windows, the test clock, and a
// resource module written from script text.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "PlatformFixture.h"
#include "mfc/afx.h"
#include "win32/raster.h"

namespace vx::test {

class UiTest : public PlatformFixture {
 public:
  // What a window and its children draw when painted into a DC of the
  // window's client size (client coordinates).
  static std::vector<vx::win32::DcRecord> PaintRecords(HWND window);
  static std::vector<vx::win32::DcRecord> Only(const std::vector<vx::win32::DcRecord>& records,
                                               const std::string& call);
  // A window's rectangle in the client coordinates of another (null: the
  // screen).
  static CRect ClientRectIn(HWND window, HWND parent);
  static std::wstring Text(HWND window);
  // Where a snapshot of that name is written (below the build folder).
  static std::filesystem::path SnapshotPath(const std::string& name);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Compiles the script into a module, loads it and makes it the current
  // resource module.
  HINSTANCE UseResources(const std::string& script);
  // A visible top-level window standing for the host's main frame.
  HWND MakeFrame(int width = 640, int height = 480);
  // A 24-bit .bmp file in the test's folder, each pixel from `pixel`.
  std::filesystem::path WriteBitmapFile(const std::string& name, int width, int height,
                                        COLORREF (*pixel)(int x, int y)) const;

 private:
  int resourceCount = 0;
};

}  // namespace vx::test

// Readable rectangles and points in failure messages.
inline void PrintTo(const CRect& rect, std::ostream* out) {
  *out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
inline void PrintTo(const CPoint& point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }

#pragma once
// What a DC recorded, and rasters written as PNG.
//
// Each drawing call on a DC appends one record, whatever the DC draws into
// (calls that only measure or set attributes are not recorded). A DC that
// PrintWindow redirects appends to the target DC's records. Records list
// the arguments as given (logical units), so a test asserts what the code
// asked for; the raster shows what came of it.
#include <string>
#include <vector>

#include "win32/geometry.h"
#include "win32/handles.h"

namespace vx::win32 {

struct DcRecord {
  std::string call;          // the function name, e.g. "FillRect", "DrawTextW"
  std::vector<long long> args;  // the integer arguments in order (a RECT as
                                // four, points as x, y pairs, flags, ROP)
  std::wstring text;         // text drawn (DrawTextW / TextOutW / ExtTextOutW)
  HGDIOBJ object = nullptr;  // the brush / bitmap / region argument, if any
  // The DC's state at the call.
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = 0;
  int bkMode = 0;
  int rop2 = 0;
};

std::vector<DcRecord> DcRecords(HDC dc);
void ClearDcRecords(HDC dc);
// The records whose call is the name given.
std::vector<DcRecord> DcRecordsOf(HDC dc, const std::string& call);

// The pixels a DC draws into (its selected bitmap, the back buffer of its
// window), written as a 24-bit PNG. FALSE for a DC without raster or when
// the file cannot be written.
BOOL WriteDcPng(HDC dc, const std::wstring& path);
BOOL WriteBitmapPng(HBITMAP bitmap, const std::wstring& path);
// Paints the window and its descendants into a new bitmap of the window's
// size (PrintWindow) and writes it; the desktop colour fills what no window
// paints.
BOOL WriteWindowPng(HWND window, const std::wstring& path);
// The colour of one pixel of a bitmap, CLR_INVALID outside it.
COLORREF BitmapPixel(HBITMAP bitmap, int x, int y);

}  // namespace vx::win32

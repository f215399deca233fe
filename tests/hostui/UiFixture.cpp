#include "UiFixture.h"

#include <fstream>

#include "ResourceFiles.h"
#include "host/ui/ui_colors.h"
#include "win32/timers.h"

namespace vx::test {

namespace {

void ResetWindows() {
  vx::mfc::ResetUserHooks();
  vx::win32::ResetWindowSystem();
  vx::mfc::ResetWindowMaps();
  vx::win32::ResetModules();
  vx::mfc::ResetModuleState();
  vx::host::ResetUi();
}

LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void UiTest::SetUp() {
  PlatformFixture::SetUp();
  ResetWindows();
  vx::win32::UseTestClock();
}

void UiTest::TearDown() {
  ResetWindows();
  PlatformFixture::TearDown();
}

HINSTANCE UiTest::UseResources(const std::string& script) {
  const std::string name = "res" + std::to_string(++resourceCount) + ".dll";
  WriteResourceModule(temp().path() / name, script);
  HINSTANCE module = LoadLibraryW(temp().wide(name).c_str());
  EXPECT_NE(module, nullptr);
  AfxSetResourceHandle(module);
  return module;
}

HWND UiTest::MakeFrame(int width, int height) {
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  if (!GetClassInfoExW(nullptr, L"TestFrame", &info)) {
    WNDCLASSEXW cls{};
    cls.cbSize = sizeof(cls);
    cls.lpfnWndProc = &FrameProc;
    cls.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_3DFACE + 1));
    cls.lpszClassName = L"TestFrame";
    RegisterClassExW(&cls);
  }
  HWND frame = CreateWindowExW(0, L"TestFrame", L"Mivo", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                               width, height, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(frame, nullptr);
  return frame;
}

std::vector<vx::win32::DcRecord> UiTest::PaintRecords(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(memory, bitmap);
  PrintWindow(window, memory, PW_CLIENTONLY);
  std::vector<vx::win32::DcRecord> records = vx::win32::DcRecords(memory);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return records;
}

std::vector<vx::win32::DcRecord> UiTest::Only(const std::vector<vx::win32::DcRecord>& records,
                                              const std::string& call) {
  std::vector<vx::win32::DcRecord> kept;
  for (const auto& record : records)
    if (record.call == call) kept.push_back(record);
  return kept;
}

CRect UiTest::ClientRectIn(HWND window, HWND parent) {
  CRect rect;
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&rect), 2);
  return rect;
}

std::wstring UiTest::Text(HWND window) {
  wchar_t buffer[512] = {};
  GetWindowTextW(window, buffer, 512);
  return buffer;
}

std::filesystem::path UiTest::WriteBitmapFile(const std::string& name, int width, int height,
                                              COLORREF (*pixel)(int x, int y)) const {
  const int stride = (width * 3 + 3) / 4 * 4;
  const int imageSize = stride * height;
  std::string bytes(54 + static_cast<size_t>(imageSize), '\0');
  auto put = [&bytes](size_t at, unsigned value, int count) {
    for (int i = 0; i < count; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put(2, static_cast<unsigned>(bytes.size()), 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<unsigned>(width), 4);
  put(22, static_cast<unsigned>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(34, static_cast<unsigned>(imageSize), 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF color = pixel(x, height - 1 - y);
      const size_t at = 54 + static_cast<size_t>(y * stride + x * 3);
      bytes[at] = static_cast<char>(GetBValue(color));
      bytes[at + 1] = static_cast<char>(GetGValue(color));
      bytes[at + 2] = static_cast<char>(GetRValue(color));
    }
  const std::filesystem::path file = temp().path() / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::filesystem::path UiTest::SnapshotPath(const std::string& name) {
  std::filesystem::path folder = std::filesystem::path(VX_RUNTIME_DIR).parent_path() / "snapshots";
  std::filesystem::create_directories(folder);
  return folder / (name + ".png");
}

}  // namespace vx::test

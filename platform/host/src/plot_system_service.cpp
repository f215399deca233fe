#include "host/plot_system_service.h"

#include <set>
#include <string>

#include "host/sysvars.h"
#include "host_services.h"
#include "win32/paths.h"

namespace {

std::set<std::wstring>& FilesInUse() {
  static std::set<std::wstring> files;
  return files;
}

std::wstring Normalized(const wchar_t* path) {
  std::wstring text = path ? path : L"";
  for (auto& c : text)
    if (c == L'\\') c = L'/';
  return text;
}

class SystemService : public VxPlotSystemService {
 public:
  int getVarInt(const wchar_t* name, int& value, bool) override { return vx::host::GetVarInt(name, value); }

  int getVarString(const wchar_t* name, OdString& value, bool) override {
    std::wstring text;
    int status = vx::host::GetVarString(name, text);
    if (status == VXRT_NORM) value = text.c_str();
    return status;
  }

  int getVarPoint(const wchar_t* name, OdGePoint3d& value, bool) override {
    double p[3];
    int status = vx::host::GetVarPoint(name, p);
    if (status == VXRT_NORM) value = OdGePoint3d(p[0], p[1], p[2]);
    return status;
  }

  int setVarInt(const wchar_t* name, int value, bool) override { return vx::host::SetVarInt(name, value); }

  bool isFileReadOnly(const wchar_t* path) override {
    if (!path || !PathFileExistsW(path) || PathIsDirectoryW(path)) return false;
    if (FilesInUse().count(Normalized(path))) return true;
    return (GetFileAttributesW(path) & FILE_ATTRIBUTE_READONLY) != 0;
  }
};

}  // namespace

namespace vx::host {

void SetFileInUse(const wchar_t* path, bool inUse) {
  if (inUse) FilesInUse().insert(Normalized(path));
  else FilesInUse().erase(Normalized(path));
}

void ClearFilesInUse() { FilesInUse().clear(); }

namespace detail {

OdRxObjectPtr CreateSystemService() { return OdRxObjectPtr(new SystemService, kOdRxObjAttach); }

}  // namespace detail
}  // namespace vx::host

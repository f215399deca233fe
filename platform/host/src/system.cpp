#include "host/system.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "base/Utf.h"

#include "host/folders.h"
#include "profile_values.h"
#include "win32/crt.h"
#include "win32/font_families.h"
#include "win32/registry.h"

bool CQnServiceRegistry::addObject(const wchar_t* name, void* object) {
  if (!name || !*name || !object) return false;
  return objects.emplace(name, object).second;
}

void* CQnServiceRegistry::getObject(const wchar_t* name) const {
  if (!name) return nullptr;
  auto found = objects.find(name);
  return found == objects.end() ? nullptr : found->second;
}

void* CQnServiceRegistry::removeObject(const wchar_t* name) {
  if (!name) return nullptr;
  auto found = objects.find(name);
  if (found == objects.end()) return nullptr;
  void* object = found->second;
  objects.erase(found);
  return object;
}

void CQnIdleQueue::postCallback(void (*callback)(void*), void* data) {
  if (callback) pending.push_back([callback, data] { callback(data); });
}

void CQnIdleQueue::post(std::function<void()> callback) {
  if (callback) pending.push_back(std::move(callback));
}

int CQnIdleQueue::runPending() {
  std::vector<std::function<void()>> now;
  now.swap(pending);
  for (auto& callback : now) callback();
  return static_cast<int>(now.size());
}

using vx::host::detail::ProfileSectionKey;

OdString CQnProfileSettings::getString(const wchar_t* section, const wchar_t* name, const wchar_t* defaultValue) const {
  std::wstring value;
  return vx::host::detail::ReadProfileString(section, name, value) ? OdString(value.c_str()) : OdString(defaultValue);
}

bool CQnProfileSettings::setString(const wchar_t* section, const wchar_t* name, const wchar_t* value) {
  return vx::host::detail::WriteProfileString(section, name, value);
}

int CQnProfileSettings::getInt(const wchar_t* section, const wchar_t* name, int defaultValue) const {
  std::wstring key = ProfileSectionKey(section);
  if (key.empty() || !name) return defaultValue;
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return defaultValue;
  DWORD type = 0, value = 0, bytes = sizeof value;
  LONG status = RegQueryValueExW(handle, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS && type == REG_DWORD && bytes == sizeof value ? static_cast<int>(value) : defaultValue;
}

bool CQnProfileSettings::setInt(const wchar_t* section, const wchar_t* name, int value) {
  std::wstring key = ProfileSectionKey(section);
  if (key.empty() || !name) return false;
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE,
                      nullptr, &handle, nullptr) != ERROR_SUCCESS)
    return false;
  DWORD data = static_cast<DWORD>(value);
  LONG status = RegSetValueExW(handle, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof data);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

OdString CQnProductInfo::productName() const { return OdString(L"Mivo"); }
OdString CQnProductInfo::registryRootName() const { return OdString(L"Software\\Mivo"); }
OdString CQnProductInfo::messageCaption() const { return productName(); }

void CQnPlotStyleTables::refresh() {
  entries.clear();
  std::error_code error;
  const std::filesystem::path folder(vx::WideToUtf8(vx::host::PlotStyleFolder()));
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    const OdString name(vx::Utf8ToWide(it->path().filename().string()).c_str());
    const int dot = name.reverseFind(L'.');
    const OdString extension = dot < 0 ? OdString() : name.mid(dot);
    if (extension.iCompare(L".ctb") && extension.iCompare(L".stb") && extension.iCompare(L".pcp")) continue;
    entries.push_back({name, OdString(vx::Utf8ToWide(it->path().string()).c_str())});
  }
  for (const OdString& name : invalidNames) entries.push_back({name, OdString()});
  sort();
}

OdString CQnPlotStyleTables::tablePath(int index) const {
  if (index < 0 || index >= count()) return OdString();
  return entries[static_cast<size_t>(index)].path;
}

void CQnPlotStyleTables::addInvalid(const OdString& name) {
  invalidNames.push_back(name);
  entries.push_back({name, OdString()});
  sort();
}

void CQnPlotStyleTables::clear() {
  entries.clear();
  invalidNames.clear();
}

void CQnPlotStyleTables::sort() {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.name.iCompare(b.name) < 0; });
}

const std::vector<CQnFontEntry>& CQnFontList::entries() const {
  if (installed) {
    fonts = vx::host::DefaultFonts();
    installed = false;
  }
  return fonts;
}

const CQnFontEntry* CQnFontList::getAt(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return &entries()[static_cast<size_t>(index)];
}

CQnSystem* CQnSystem::instance() {
  static CQnSystem system;
  static const bool ready = (system.reset(), true);
  (void)ready;
  return &system;
}

CQnIdleQueue* CQnSystem::idleQueue() { return servicesPresent ? &idle : nullptr; }
CQnSystemServices* CQnSystem::systemServices() { return servicesPresent ? &services : nullptr; }

int CQnLayoutOptions::getShowPageSetupManager() const {
  return CQnSystem::instance()->profileSettings()->getInt(L"Layout", L"ShowPageSetupManager", 0);
}

void CQnLayoutOptions::setShowPageSetupManager(int show) {
  CQnSystem::instance()->profileSettings()->setInt(L"Layout", L"ShowPageSetupManager", show ? 1 : 0);
}

void CQnSystem::reset() {
  registry.clear();
  settings.clear();
  idle.clear();
  services.fontList()->setInstalled();
  services.uiServices()->clear();
  styleTables.clear();
  pick = 0;
  servicesPresent = true;
}

namespace vx::host {

void ResetSystem() { CQnSystem::instance()->reset(); }

void AddInvalidPlotStyleTable(const OdString& name) { CQnSystem::instance()->plotStyleTables()->addInvalid(name); }

void SetSystemServicesPresent(bool present) { CQnSystem::instance()->setServicesPresent(present); }

std::vector<CQnFontEntry> DefaultFonts() {
  std::vector<CQnFontEntry> fonts;
  for (const vx::win32::FontFamily& face : vx::win32::InstalledFontFamilies()) {
    LOGFONTW info{};
    info.lfWeight = face.weight;
    info.lfItalic = face.italic ? 1 : 0;
    info.lfCharSet = face.chinese ? GB2312_CHARSET : ANSI_CHARSET;
    info.lfOutPrecision = OUT_TT_PRECIS;
    info.lfPitchAndFamily = static_cast<BYTE>(face.fixedPitch ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS);
    wcsncpy_s(info.lfFaceName, LF_FACESIZE, face.name.c_str(), _TRUNCATE);
    fonts.emplace_back(OdString(face.name.c_str()), true, info);
  }
  for (const wchar_t* shape : {L"txt", L"simplex"}) fonts.emplace_back(OdString(shape), false);
  return fonts;
}

}  // namespace vx::host

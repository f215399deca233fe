#pragma once
// The host system object: its named-object registry, the functions the host
// offers to modules, the idle queue, the current profile's settings, the
// product's names and the font list.
#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sdk/OdString.h"
#include "win32/gdi_objects.h"

// Named plain pointers shared between modules (the plot UI keeps its remote
// plot server here as "CQnPlotSvr"). The registry never owns or deletes them.
class CQnServiceRegistry {
 public:
  // False, and nothing changes, for a null name or object or a name in use.
  bool addObject(const wchar_t* name, void* object);
  void* getObject(const wchar_t* name) const;
  // The object that was registered under the name, or null.
  void* removeObject(const wchar_t* name);
  std::size_t count() const { return objects.size(); }
  void clear() { objects.clear(); }

 private:
  std::map<std::wstring, void*> objects;
};

// Functions the host registers for modules, each under a key with its own
// signature. Only functions are kept here, never addresses read from a store.
class CQnUserSettings {
 public:
  // Does the current drawing have unreconciled new layers: bool(int, int).
  static constexpr const wchar_t* kReconciledLayer = L"key_ReconciledLayer";
  // Opens the layer dialog with a title: void(const wchar_t*).
  static constexpr const wchar_t* kLayerDialog = L"key_vxedLayerDialog";

  template <class Signature>
  void setFunction(const wchar_t* key, std::function<Signature> function) {
    if (function) functions[key] = std::move(function);
    else functions.erase(key);
  }
  // The function under the key; empty when there is none or it has another
  // signature.
  template <class Signature>
  std::function<Signature> getFunction(const wchar_t* key) const {
    auto found = functions.find(key);
    if (found == functions.end()) return {};
    const auto* function = std::any_cast<std::function<Signature>>(&found->second);
    return function ? *function : std::function<Signature>{};
  }
  bool hasKey(const wchar_t* key) const { return functions.count(key) != 0; }
  void removeKey(const wchar_t* key) { functions.erase(key); }
  void clear() { functions.clear(); }

 private:
  std::map<std::wstring, std::any> functions;
};

// Callbacks run later on the user-interface thread, in the order posted. The
// console host runs them when it waits for input; tests call runPending().
class CQnIdleQueue {
 public:
  void postCallback(void (*callback)(void*), void* data);
  void post(std::function<void()> callback);
  // Runs what was posted before the call (callbacks posted meanwhile wait for
  // the next run); returns how many ran.
  int runPending();
  std::size_t pendingCount() const { return pending.size(); }
  void clear() { pending.clear(); }

 private:
  std::vector<std::function<void()>> pending;
};

// Values of the current profile, one registry key per section below the
// profile's key ("General"/"PlotToFilePath", "General"/"HideBallon").
class CQnProfileSettings {
 public:
  OdString getString(const wchar_t* section, const wchar_t* name, const wchar_t* defaultValue = L"") const;
  bool setString(const wchar_t* section, const wchar_t* name, const wchar_t* value);
  int getInt(const wchar_t* section, const wchar_t* name, int defaultValue = 0) const;
  bool setInt(const wchar_t* section, const wchar_t* name, int value);
};

class CQnProductInfo {
 public:
  OdString productName() const;       // "Mivo"
  OdString registryRootName() const;  // "Software\\Mivo"
  // The caption of the host's message boxes (VxUiMessageBox without one).
  OdString messageCaption() const;
};

// The plot style tables of the host's style folder (vx::host::PlotStyleFolder):
// the files *.ctb, *.stb and *.pcp, sorted by name without regard to case.
// An entry may be one the host cannot read (tests add such entries with
// vx::host::AddInvalidPlotStyleTable); its path is empty and callers skip it.
class CQnPlotStyleTables {
 public:
  // Lists the folder again; entries added as invalid stay in their place.
  void refresh();
  int count() const { return static_cast<int>(entries.size()); }
  // The full path; empty outside 0..count()-1 and for an invalid entry.
  OdString tablePath(int index) const;
  void addInvalid(const OdString& name);
  void clear();

 private:
  struct Entry {
    OdString name;
    OdString path;  // empty: invalid
  };
  void sort();
  std::vector<Entry> entries;
  std::vector<OdString> invalidNames;
};

// The host's layout options, kept in the profile ("Layout" section).
class CQnLayoutOptions {
 public:
  // Whether a new layout opens the Page Setup Manager (default 0).
  int getShowPageSetupManager() const;
  void setShowPageSetupManager(int show);
};

class CQnFontEntry {
 public:
  CQnFontEntry(OdString name, bool trueType, const LOGFONTW& info = {})
      : m_name(std::move(name)), m_trueType(trueType), m_info(info) {}
  const OdString& name() const { return m_name; }
  bool isTrueType() const { return m_trueType; }
  // The face's description (weight, italic, character set, pitch and
  // family, face name); the argument is reserved and 0.
  const LOGFONTW* getFontInfo(int) const { return &m_info; }

 private:
  OdString m_name;
  bool m_trueType;
  LOGFONTW m_info;
};

class CQnFontList {
 public:
  int count() const { return static_cast<int>(entries().size()); }
  // Null outside 0..count()-1.
  const CQnFontEntry* getAt(int index) const;
  void set(std::vector<CQnFontEntry> entries) {
    fonts = std::move(entries);
    installed = false;
  }
  // The faces installed on this machine and the shape fonts, listed when
  // first asked for: listing them is a good part of a start-up that may
  // never need them.
  void setInstalled() {
    fonts.clear();
    installed = true;
  }

 private:
  const std::vector<CQnFontEntry>& entries() const;
  mutable std::vector<CQnFontEntry> fonts;
  mutable bool installed = false;  // fonts is still to be listed
};

// The host's user-interface services: a module says when it shows a print
// preview, so that the host keeps its own commands out of the way.
class CQnUiServices {
 public:
  void setPreviewActive(int active) { calls.push_back(active); }
  bool isPreviewActive() const { return !calls.empty() && calls.back() != 0; }
  // Every value set, in order (tests read them).
  const std::vector<int>& previewActiveCalls() const { return calls; }
  void clear() { calls.clear(); }

 private:
  std::vector<int> calls;
};

class CQnSystemServices {
 public:
  CQnFontList* fontList() { return &fonts; }
  CQnUiServices* uiServices() { return &ui; }

 private:
  CQnFontList fonts;
  CQnUiServices ui;
};

class CQnSystem {
 public:
  static CQnSystem* instance();

  CQnServiceRegistry* serviceRegistry() { return &registry; }
  CQnUserSettings* userSettings() { return &settings; }
  // Null while tests take them away (vx::host::SetSystemServicesPresent).
  CQnIdleQueue* idleQueue();
  CQnSystemServices* systemServices();
  CQnProfileSettings* profileSettings() { return &profile; }
  CQnProductInfo* productInfo() { return &product; }
  CQnPlotStyleTables* plotStyleTables() { return &styleTables; }
  CQnLayoutOptions* layoutOptions() { return &layout; }
  // The pick code of an interactive pick the host runs for a module (0 when
  // none runs); the host sets it for the time of a pick.
  int interactivePick() const { return pick; }
  void setInteractivePick(int value) { pick = value; }

  // The host's own controls (vx::host::ResetSystem and friends use them).
  void reset();
  void setServicesPresent(bool present) { servicesPresent = present; }

 private:
  CQnServiceRegistry registry;
  CQnUserSettings settings;
  CQnIdleQueue idle;
  CQnSystemServices services;
  CQnProfileSettings profile;
  CQnProductInfo product;
  CQnPlotStyleTables styleTables;
  CQnLayoutOptions layout;
  int pick = 0;
  bool servicesPresent = true;
};

namespace vx::host {

// Empty registry, no functions, an empty idle queue, the default font list,
// idle queue and system services present, no plot style tables listed, no
// interactive pick.
void ResetSystem();
// Adds an entry the host cannot read to the plot style tables (name as a
// file name, e.g. "broken.ctb"), kept until the next reset.
void AddInvalidPlotStyleTable(const OdString& name);
// Makes idleQueue() and systemServices() answer null (false) or come back.
void SetSystemServicesPresent(bool present);
// The fonts the host lists by default: the machine's TrueType faces
// (fontconfig's outline fonts) and the host's own shape fonts.
std::vector<CQnFontEntry> DefaultFonts();

}  // namespace vx::host

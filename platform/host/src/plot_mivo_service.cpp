/*
 * Answers questions about layouts, page setups and named views of a drawing, and copies, renames,
 * erases and imports page setups. Where a method takes a drawing to search, null stands for the
 * current one. Listing methods walk the drawing's dictionaries or view table and filter by model
 * or paper space; records are filled through the shared Read helper. Methods that write or import
 * also ask PlotHostFailure whether they have been told to fail, before they change anything. The
 * two prompting flags are shared by the whole process and set from outside the class.
 */
#include "host/plot_mivo_service.h"

#include <algorithm>
#include <vector>

#include "frame/PlotLayout.h"
#include "host/documents.h"
#include "host/folders.h"
#include "host/result_codes.h"
#include "host/sysvars.h"
#include "host_services.h"
#include "plot_host_calls.h"
#include "plot_import.h"
#include "plot_records.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbLayout.h"
#include "sdk/DbViewTableRecord.h"
#include "vplt/PlotUtility.h"

namespace {

// Both flags stay false until SetPromptingModes is called.
struct PromptingModes {
  bool expert = false;
  bool noSpaces = false;
};

PromptingModes& Modes() {
  static PromptingModes modes;
  return modes;
}

// Can still be null when no drawing is open, so callers test the result.
OdDbDatabase* Drawing(OdDbDatabase* db) { return db ? db : curDatabase(); }

// Kind 0 takes model space, 2 takes both and any other number takes paper space. For kind 1 and a
// paper layout, (1 == 0) == false holds, so it is wanted.
bool KindWanted(int kind, bool model) { return kind == 2 || (kind == 0) == model; }

// The objects of a dictionary of the drawing, in dictionary order.
std::vector<OdDbObjectId> DictionaryIds(const OdDbObjectId& dictionaryId) {
  std::vector<OdDbObjectId> ids;
  OdDbDictionaryPtr dictionary = OdDbDictionary::cast(dictionaryId.openObject().get());
  // Callers see an empty list here, not an error.
  if (dictionary.isNull()) return ids;
  for (OdDbDictionaryIteratorPtr it = dictionary->newIterator(); !it->done(); it->next()) ids.push_back(it->objectId());
  return ids;
}

// The names of the named views of one space, in table order.
std::vector<OdString> ViewNames(OdDbDatabase* db, bool modelSpace) {
  std::vector<OdString> names;
  OdDbViewTablePtr table = OdDbViewTable::cast(db->getViewTableId().openObject().get());
  if (table.isNull()) return names;
  for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
    OdDbViewTableRecordPtr view = OdDbViewTableRecord::cast(it->getRecord().get());
    // The two flags have opposite senses, so a view belongs to the wanted space when they differ.
    if (!view.isNull() && view->isPaperspaceView() != modelSpace) names.push_back(view->getName());
  }
  return names;
}

// Compares block ids and not the layout's name, so the name plays no part.
bool IsModelLayout(OdDbDatabase* db, const OdDbLayout& layout) {
  return layout.getBlockTableRecordId() == db->getModelSpaceId();
}

class MivoService : public VxPlotMivoService {
 public:
  OdResult getLayoutId(OdDbDatabase* db, const OdString& name, OdDbObjectId& id) override {
    db = Drawing(db);
    if (!db) return eNullObjectPointer;
    // Goes through a local, so the caller's id is untouched when the layout is missing.
    OdDbObjectId found = db->findLayoutNamed(name);
    if (found.isNull()) return eKeyNotFound;
    id = found;
    return eOk;
  }

  // Layouts come in tab order and are appended; ids already in the array stay in front of them.
  OdResult getLayoutIds(OdDbDatabase* db, int kind, OdArray<OdDbObjectId>& ids) override {
    db = Drawing(db);
    if (!db) return eNullObjectPointer;
    std::vector<std::pair<int, OdDbObjectId>> layouts;
    for (const OdDbObjectId& id : DictionaryIds(db->getLayoutDictionaryId(false))) {
      OdDbLayoutPtr layout = OdDbLayout::cast(id.openObject().get());
      if (!layout.isNull() && KindWanted(kind, IsModelLayout(db, *layout))) layouts.push_back({layout->getTabOrder(), id});
    }
    // The dictionary's order is not the tab order. A stable sort keeps dictionary order for
    // layouts with equal tab numbers.
    std::stable_sort(layouts.begin(), layouts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : layouts) ids.append(entry.second);
    return eOk;
  }

  bool isModelSpace() override {
    int tilemode = 1;
    // If the variable cannot be read, the answer is false, whatever the starting value.
    return vx::host::GetVarInt(L"TILEMODE", tilemode) == VXRT_NORM && tilemode == 1;
  }

  OdResult getSpaceLayoutIds(OdDbDatabase* db, bool modelSpace, OdArray<OdDbObjectId>& ids) override {
    return getLayoutIds(db, modelSpace ? 0 : 1, ids);
  }

  bool hasNamedViews(OdDbDatabase* db, bool modelSpace) override {
    db = Drawing(db);
    return db && !ViewNames(db, modelSpace).empty();
  }

  OdResult getNamedViews(OdDbDatabase* db, bool modelSpace, OdArray<OdString>& names) override {
    db = Drawing(db);
    if (!db) return eNullObjectPointer;
    // Unlike the id lists, this array is emptied first, so old names do not remain.
    names.clear();
    for (const OdString& name : ViewNames(db, modelSpace)) names.append(name);
    return eOk;
  }

  // The name works both ways: one that exists in the space is returned in the table's spelling,
  // and any other is replaced by the first view. With views "Top" and "Front", "front" becomes
  // "Front" and "Side" becomes "Top". It stays unchanged when the space has no views.
  bool getDefaultViewName(OdDbDatabase* db, bool modelSpace, OdString& viewName) override {
    db = Drawing(db);
    if (!db) return false;
    const std::vector<OdString> names = ViewNames(db, modelSpace);
    if (names.empty()) return false;
    auto same = std::find_if(names.begin(), names.end(), [&](const OdString& n) { return n.iCompare(viewName) == 0; });
    viewName = same != names.end() ? *same : names.front();
    return true;
  }

  OdResult getLayoutPlotLayout(const OdDbObjectId& layoutId, PlotLayoutEx& record, bool validate) override {
    OdDbLayoutPtr layout = OdDbLayout::cast(layoutId.openObject().get());
    // Tells an empty id from an id of another kind of object; the methods below do the same.
    if (layout.isNull()) return layoutId.isNull() ? eNullObjectId : eNotThatKindOfClass;
    // Fills the part shared with page setups; the fields special to a layout follow in the next
    // step.
    Read(*layout, record, validate);
    vx::host::detail::ReadLayoutFields(*layout, record);
    return eOk;
  }

  // Lists page setups in dictionary order and appends them, leaving earlier ids in the array.
  OdResult getPlotSettingsIds(OdDbDatabase* db, int kind, OdArray<OdDbObjectId>& ids) override {
    db = Drawing(db);
    if (!db) return eNullObjectPointer;
    for (const OdDbObjectId& id : DictionaryIds(db->getPlotSettingsDictionaryId(false))) {
      OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject().get());
      if (!settings.isNull() && KindWanted(kind, settings->modelType())) ids.append(id);
    }
    return eOk;
  }

  // Returns layouts in tab order, exactly as getLayoutIds does, and not the entries that
  // getPlotSettingsIds lists.
  OdResult getNamedPlotSettingsIds(OdDbDatabase* db, int kind, OdArray<OdDbObjectId>& ids) override {
    return getLayoutIds(db, kind, ids);
  }

  OdResult getPlotSettingsNames(const OdArray<OdDbObjectId>& ids, OdArray<OdString>& names) override {
    for (const OdDbObjectId& id : ids) {
      OdDbObjectPtr object = id.openObject();
      OdDbLayoutPtr layout = OdDbLayout::cast(object.get());
      // A layout is also a plot settings object, so it passes both casts, and the layout cast
      // decides which name is used.
      OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(object.get());
      // Stops at the first id that does not fit; names appended before it remain in the array.
      if (settings.isNull()) return eNullObjectId;
      names.append(layout.isNull() ? settings->getPlotSettingsName() : layout->getLayoutName());
    }
    return eOk;
  }

  OdResult getPlotSettingsId(OdDbDatabase* db, const OdString& name, OdDbObjectId& id) override {
    OdArray<OdDbObjectId> ids;
    // Kind 2 searches model and paper page setups together.
    if (OdResult status = getPlotSettingsIds(db, 2, ids); status != eOk) return status;
    for (const OdDbObjectId& candidate : ids) {
      OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(candidate.openObject().get());
      // No null test is needed, since getPlotSettingsIds lists only objects that pass this cast.
      // Capitals are ignored, and the first match in dictionary order wins.
      if (settings->getPlotSettingsName().iCompare(name) == 0) {
        id = candidate;
        return eOk;
      }
    }
    return eKeyNotFound;
  }

  OdResult readPlotLayout(const OdDbObjectId& id, PlotLayout& record, bool validate) override {
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(id.openObject().get());
    if (settings.isNull()) return id.isNull() ? eNullObjectId : eNotThatKindOfClass;
    Read(*settings, record, validate);
    return eOk;
  }

  OdResult writePlotLayout(const PlotLayout& record, OdDbPlotSettings* settings) override {
    if (!settings) return eNullObjectPointer;
    if (const OdResult failure = vx::host::detail::PlotHostFailure(L"writePlotLayout"); failure != eOk) return failure;
    return vx::host::detail::WriteRecord(record, *settings);
  }

  // The flag has no effect; the whole record is assigned in either case.
  void copyPlotLayout(const PlotLayout& source, PlotLayout& target, bool) override { target = source; }

  bool copyPlotLayoutForHost(const PlotLayoutEx* source, PlotLayoutEx* target, bool extended) override {
    if (!source || !target) return false;
    // Without extended, only the PlotLayout part is assigned, and the target keeps its own layout
    // fields, such as layoutId.
    if (extended) *target = *source;
    else static_cast<PlotLayout&>(*target) = *source;
    return true;
  }

  bool hasPlotDevice(const PlotLayout& record) override { return vx::host::detail::HasDevice(record); }

  int getSearchPath(const wchar_t* key, OdArray<OdString>& folders) override {
    if (!key) return VXRT_ERROR;
    std::wstring folder;
    const OdString name(key);
    // Keys are compared without regard to capitals. A known key adds one folder to the array, and
    // an unknown one adds nothing.
    if (name.iCompare(L"PrinterConfigDir") == 0) folder = vx::host::PlotterConfigFolder();
    else if (name.iCompare(L"PrinterDescDir") == 0) folder = vx::host::PlotterDescFolder();
    else if (name.iCompare(L"PrinterStyleSheetDir") == 0) folder = vx::host::PlotStyleFolder();
    else return VXRT_ERROR;
    folders.append(OdString(folder.c_str()));
    return VXRT_NORM;
  }

  bool isExpertPrompting() override { return Modes().expert; }
  bool isStringPromptNoSpaces() override { return Modes().noSpaces; }

  OdResult getSpacePlotSettingsIds(OdDbDatabase* db, bool modelSpace, OdArray<OdDbObjectId>& ids) override {
    return getPlotSettingsIds(db, modelSpace ? 0 : 1, ids);
  }

  OdResult addPlotSettings(OdDbPlotSettings* settings) override {
    if (!settings) return eNullObjectPointer;
    return PlotUtility::updatePLMinAndMax(settings) ? eOk : eInvalidInput;
  }

  OdResult preparePreview(PlotLayoutEx& record) override {
    OdDbLayoutPtr layout = OdDbLayout::cast(record.layoutId.openObject().get());
    if (layout.isNull()) return record.layoutId.isNull() ? eNullObjectId : eNotThatKindOfClass;
    // Only the layout fields are read again, so plot settings the caller has changed in the record
    // are not reloaded from the layout.
    vx::host::detail::ReadLayoutFields(*layout, record);
    return eOk;
  }

  OdResult findPlotSettingsByName(OdDbDatabase* db, const OdString& name, OdDbObjectId& id) override {
    if (!Drawing(db)) return eNullObjectPointer;
    // Cleared first because getPlotSettingsId leaves the id alone when it finds nothing. A missing
    // name is thus eOk with a null id, which is why the result of the search is not used.
    id = OdDbObjectId();
    getPlotSettingsId(db, name, id);
    return eOk;
  }

  OdResult isPlotSettingsInUse(const OdDbObjectId& id, bool& inUse) override {
    OdDbObjectPtr object = id.openObject();
    if (OdDbPlotSettings::cast(object.get()).isNull()) return id.isNull() ? eNullObjectId : eNotThatKindOfClass;
    inUse = !OdDbLayout::cast(object.get()).isNull();
    return eOk;
  }

  OdResult canSetCurrent(const OdDbObjectId& id, bool& answer) override {
    OdDbObjectPtr object = id.openObject();
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(object.get());
    if (settings.isNull()) return id.isNull() ? eNullObjectId : eNotThatKindOfClass;
    // A layout suits either space; a page setup suits only the space that is current, so a model
    // setup is refused while a paper layout is active.
    answer = !OdDbLayout::cast(object.get()).isNull() || settings->modelType() == isModelSpace();
    return eOk;
  }

  OdResult setCurrentPlotSettings(const OdDbObjectId& id) override {
    OdDbDatabase* db = id.database();
    if (!db) return eNullObjectId;
    bool suits = false;
    // canSetCurrent also makes sure that the id is a plot settings object, so the cast of the
    // source further down cannot give null.
    if (const OdResult status = canSetCurrent(id, suits); status != eOk) return status;
    if (!suits) return eInvalidInput;
    if (const OdResult failure = vx::host::detail::PlotHostFailure(L"setCurrentPlotSettings"); failure != eOk)
      return failure;
    const OdDbObjectId currentId = db->currentLayoutId();
    // The current layout already has its own settings; leaving here avoids copying an object onto
    // itself.
    if (currentId == id) return eOk;
    OdDbPlotSettingsPtr source = OdDbPlotSettings::cast(id.openObject().get());
    OdDbLayoutPtr current = OdDbLayout::cast(currentId.openObject(OdDb::kForWrite).get());
    if (current.isNull()) return eNullObjectId;
    // Ends in copyPlotSettings, so a failure set for that operation stops this one too.
    return copyPlotSettings(source.get(), current.get());
  }

  OdResult renamePlotSettings(const OdDbObjectId& id, const OdString& name, bool updateLayouts) override {
    OdDbObjectPtr object = id.openObject();
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(object.get());
    // Layouts pass the plot settings cast as well, so they are singled out and refused; only page
    // setups can be renamed here.
    if (settings.isNull() || !OdDbLayout::cast(object.get()).isNull()) return eNotThatKindOfClass;
    if (name.isEmpty()) return eInvalidInput;
    OdDbObjectId other;
    // The search ignores capitals and can find the setup itself. Comparing ids lets "a3" become
    // "A3" but refuses the name of another setup.
    if (getPlotSettingsId(id.database(), name, other) == eOk && other != id) return eDuplicateKey;
    if (const OdResult failure = vx::host::detail::PlotHostFailure(L"renamePlotSettings"); failure != eOk)
      return failure;
    // Copied before anything changes: both the dictionary entry and the layouts are found by the
    // old name.
    const OdString old = settings->getPlotSettingsName();
    OdDbDictionaryPtr dictionary =
        OdDbDictionary::cast(id.database()->getPlotSettingsDictionaryId(false).openObject(OdDb::kForWrite).get());
    if (dictionary.isNull()) return eNullObjectId;
    // The dictionary goes first because it can refuse the name; the setup and the layouts are then
    // still unchanged.
    if (!dictionary->setName(old, name)) return eInvalidInput;
    OdDbPlotSettingsPtr writable = OdDbPlotSettings::cast(id.openObject(OdDb::kForWrite).get());
    // The name is held twice, as the dictionary key and in the object, and getPlotSettingsId
    // compares the one in the object.
    writable->setPlotSettingsName(name);
    if (updateLayouts) RenameFollowers(id.database(), old, name);
    return eOk;
  }

  OdResult erasePlotSettings(const OdDbObjectId& id, bool updateLayouts) override {
    // Opened for write at once because erase needs it.
    OdDbObjectPtr object = id.openObject(OdDb::kForWrite);
    OdDbPlotSettingsPtr settings = OdDbPlotSettings::cast(object.get());
    if (settings.isNull() || !OdDbLayout::cast(object.get()).isNull()) return eNotThatKindOfClass;
    if (const OdResult failure = vx::host::detail::PlotHostFailure(L"erasePlotSettings"); failure != eOk)
      return failure;
    // Read before the erase, as the layouts that follow the setup are found by this name.
    const OdString old = settings->getPlotSettingsName();
    if (const OdResult status = settings->erase(); status != eOk) return status;
    // An empty new name leaves those layouts following no page setup.
    if (updateLayouts) RenameFollowers(id.database(), old, OdString());
    return eOk;
  }

  OdResult copyPlotSettings(const OdDbPlotSettings* source, OdDbPlotSettings* target) override {
    if (!source || !target) return eNullObjectPointer;
    // The target is not opened here; the caller must already hold it open for write.
    if (!target->isWriteEnabled()) return eNotOpenForWrite;
    if (const OdResult failure = vx::host::detail::PlotHostFailure(L"copyPlotSettings"); failure != eOk)
      return failure;
    // The settings' name travels: a layout follows the page setup it was
    // given, or the one the source layout follows.
    target->copyFrom(source);
    // A layout gets its minimum and maximum recomputed from the new settings; a page setup is left
    // as copied.
    if (!OdDbLayout::cast(target).isNull()) PlotUtility::updatePLMinAndMax(target);
    return eOk;
  }

  OdResult importPlotSettings(OdDbObjectId* visualStyleId, OdDbDatabase* source, OdDbDatabase* target) override {
    if (!visualStyleId) return eNullObjectPointer;
    if (const OdResult failure = vx::host::detail::PlotHostFailure(L"importPlotSettings"); failure != eOk)
      return failure;
    // The id is replaced by that of the target's object, or by null when the import fails.
    return vx::host::detail::ImportShadePlotObject(*visualStyleId, source, target);
  }

  OdResult checkPlotSettingsImport(const OdString& viewName, OdDbDatabase* source, OdDbDatabase* target) override {
    if (const OdResult failure = vx::host::detail::PlotHostFailure(L"checkPlotSettingsImport"); failure != eOk)
      return failure;
    // This can change the target: a view missing there is added from the source, not merely looked
    // for.
    return vx::host::detail::ImportPlotView(viewName, source, target);
  }

 private:
  // Layouts that follow the page setup `from` follow `to` (none when empty).
  void RenameFollowers(OdDbDatabase* db, const OdString& from, const OdString& to) {
    OdArray<OdDbObjectId> layouts;
    // Kind 2 includes the model layout, which can follow a page setup as well.
    getLayoutIds(db, 2, layouts);
    for (const OdDbObjectId& layoutId : layouts) {
      OdDbLayoutPtr layout = OdDbLayout::cast(layoutId.openObject(OdDb::kForWrite).get());
      // The empty test keeps a nameless setup from claiming the layouts that follow none.
      if (!layout.isNull() && !from.isEmpty() && layout->getPlotSettingsName().iCompare(from) == 0)
        layout->setPlotSettingsName(to);
    }
  }

  // Shared by layouts and page setups; validate decides what happens to a device whose
  // configuration is not found.
  static void Read(const OdDbPlotSettings& settings, PlotLayout& record, bool validate) {
    vx::host::detail::ReadRecord(settings, record);
    bool found = vx::host::detail::FillConfigTexts(record);
    // Runs after FillConfigTexts because it depends on that result. Without validate, the record
    // keeps the device name even if its configuration was not found.
    if (validate && !found && vx::host::detail::HasDevice(record)) vx::host::detail::ClearDevice(record);
  }
};

}  // namespace

namespace vx::host {

// Sets both flags together, so a caller changing one must pass the present value of the other.
void SetPromptingModes(bool expert, bool noSpaces) { Modes() = {expert, noSpaces}; }

namespace detail {

// The pointer takes over the new object's first reference without adding another, so the service
// ends with its last holder.
OdRxObjectPtr CreateMivoService() { return OdRxObjectPtr(new MivoService, kOdRxObjAttach); }

}  // namespace detail
}  // namespace vx::host

#pragma once
// "VxPlotMivoService": layouts, named page setups and plot-layout records of
// the drawings, the plot search paths and the host's prompting modes.
//
// Records are read from and written to OdDbPlotSettings (a layout or a named
// page setup). Reading also fills the configuration's texts: plotPc3FileName,
// plotDriverName, plotPortName and plotDescription come from the plotter
// configuration that plotCfgName names (left empty when it names none).
//
// Kinds of the id queries: 0 model-space settings, 1 paper-space settings,
// 2 all. Ids come in tab order (layouts) or dictionary order (page setups).
#include "sdk/DbObjectId.h"
#include "sdk/OdArray.h"
#include "sdk/OdResult.h"
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

class OdDbDatabase;
class OdDbPlotSettings;
struct PlotLayout;
struct PlotLayoutEx;

class VxPlotMivoService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"VxPlotMivoService";

  // Layouts. A null database means the current one.
  // The layout of that name (without regard to case; "Model" is model space);
  // eKeyNotFound when there is none.
  virtual OdResult getLayoutId(OdDbDatabase* db, const OdString& name, OdDbObjectId& id) = 0;
  virtual OdResult getLayoutIds(OdDbDatabase* db, int kind, OdArray<OdDbObjectId>& ids) = 0;
  // True when the current drawing shows model space (TILEMODE 1).
  virtual bool isModelSpace() = 0;
  // The model layout (modelSpace) or the paper-space layouts in tab order,
  // appended; eNullObjectPointer without a drawing.
  virtual OdResult getSpaceLayoutIds(OdDbDatabase* db, bool modelSpace, OdArray<OdDbObjectId>& ids) = 0;

  // Named views (VIEW table records) of one space: paper-space views carry
  // bit 1 of their flags. A null database means the current one.
  // At least one view of that space; false without a drawing.
  virtual bool hasNamedViews(OdDbDatabase* db, bool modelSpace) = 0;
  // Replaces names with the view names of that space in table order;
  // eNullObjectPointer, names untouched, without a drawing.
  virtual OdResult getNamedViews(OdDbDatabase* db, bool modelSpace, OdArray<OdString>& names) = 0;
  // The view a plot of that space starts with: viewName when it names one of
  // its views (without regard to case; it then takes the view's spelling),
  // else the first view. False, viewName untouched, when the space has none.
  virtual bool getDefaultViewName(OdDbDatabase* db, bool modelSpace, OdString& viewName) = 0;

  // A layout's settings as a record, with layoutId, layoutName and the
  // layout's limits and extents. With `validate`, a device that is neither a
  // listed configuration nor "$:" + a built-in driver becomes "None".
  virtual OdResult getLayoutPlotLayout(const OdDbObjectId& layoutId, PlotLayoutEx& record, bool validate) = 0;

  // Named page setups (the drawing's plot-settings dictionary).
  virtual OdResult getPlotSettingsIds(OdDbDatabase* db, int kind, OdArray<OdDbObjectId>& ids) = 0;
  // The layouts as plot settings (each named by its layout).
  virtual OdResult getNamedPlotSettingsIds(OdDbDatabase* db, int kind, OdArray<OdDbObjectId>& ids) = 0;
  // The settings names of the ids, in order (appended); eNullObjectId when an
  // id does not open.
  virtual OdResult getPlotSettingsNames(const OdArray<OdDbObjectId>& ids, OdArray<OdString>& names) = 0;
  // The named page setup of that name (without regard to case); eKeyNotFound.
  virtual OdResult getPlotSettingsId(OdDbDatabase* db, const OdString& name, OdDbObjectId& id) = 0;

  // Records. readPlotLayout reads any plot settings (layout or page setup);
  // `validate` as above.
  virtual OdResult readPlotLayout(const OdDbObjectId& id, PlotLayout& record, bool validate) = 0;
  // Writes the record to settings opened for write (eNotOpenForWrite
  // otherwise). The page setup name is written too.
  virtual OdResult writePlotLayout(const PlotLayout& record, OdDbPlotSettings* settings) = 0;
  // Copies the PlotLayout part.
  virtual void copyPlotLayout(const PlotLayout& source, PlotLayout& target, bool reserved = false) = 0;
  // With `extended`, the whole extended record; else the PlotLayout part.
  // False when either pointer is null.
  virtual bool copyPlotLayoutForHost(const PlotLayoutEx* source, PlotLayoutEx* target, bool extended = true) = 0;
  // False for the device "None" (without regard to case) or an empty one.
  virtual bool hasPlotDevice(const PlotLayout& record) = 0;

  // VXRT_NORM with the folders (appended) for "PrinterConfigDir",
  // "PrinterDescDir" and "PrinterStyleSheetDir"; VXRT_ERROR for other keys.
  virtual int getSearchPath(const wchar_t* key, OdArray<OdString>& folders) = 0;
  // Command-line prompting modes (vx::host::SetPromptingModes).
  virtual bool isExpertPrompting() = 0;
  virtual bool isStringPromptNoSpaces() = 0;

  // The named page setups of one space (model or paper), appended in
  // dictionary order; eNullObjectPointer without a drawing.
  virtual OdResult getSpacePlotSettingsIds(OdDbDatabase* db, bool modelSpace, OdArray<OdDbObjectId>& ids) = 0;
  // Takes settings just written with writePlotLayout into the drawing: a
  // paper-space layout's limits follow its new paper. The settings must be
  // open for write.
  virtual OdResult addPlotSettings(OdDbPlotSettings* settings) = 0;
  // Readies a record for a preview: the layout's limits and extents as the
  // drawing holds them now.
  virtual OdResult preparePreview(PlotLayoutEx& record) = 0;

  // Page setup management. Layouts are always in use (they can be made
  // current from, never renamed or erased); a named page setup is not.
  // Results of the writing calls other than eOk change nothing.
  // eOk with the named page setup of that name (without regard to case), a
  // null id when there is none; eNullObjectPointer without a drawing.
  virtual OdResult findPlotSettingsByName(OdDbDatabase* db, const OdString& name, OdDbObjectId& id) = 0;
  virtual OdResult isPlotSettingsInUse(const OdDbObjectId& id, bool& inUse) = 0;
  // Whether the settings suit the current layout: a layout, or a named page
  // setup of the current layout's space.
  virtual OdResult canSetCurrent(const OdDbObjectId& id, bool& answer) = 0;
  // The current layout takes the settings and follows the page setup (a
  // layout's settings with the page setup that layout follows).
  virtual OdResult setCurrentPlotSettings(const OdDbObjectId& id) = 0;
  // Renames a named page setup; with `updateLayouts` the layouts that follow
  // it follow the new name. eDuplicateKey when another one has that name.
  virtual OdResult renamePlotSettings(const OdDbObjectId& id, const OdString& name, bool updateLayouts) = 0;
  // Erases a named page setup; with `updateLayouts` the layouts that follow
  // it keep their settings and follow none.
  virtual OdResult erasePlotSettings(const OdDbObjectId& id, bool updateLayouts) = 0;
  // The target (open for write) takes the source's settings and follows it.
  virtual OdResult copyPlotSettings(const OdDbPlotSettings* source, OdDbPlotSettings* target) = 0;

  // Page-setup import from another drawing. The record's visual style id
  // (an object of `source`) becomes the target's visual style or render
  // preset of the same name, added to the target when it lacks one; a null
  // id stays null, an id that cannot be carried becomes null.
  virtual OdResult importPlotSettings(OdDbObjectId* visualStyleId, OdDbDatabase* source, OdDbDatabase* target) = 0;
  // The named view a page setup plots: the source's view is added to the
  // target when the target has none of that name. eOk when the target has it
  // afterwards or no view is named.
  virtual OdResult checkPlotSettingsImport(const OdString& viewName, OdDbDatabase* source, OdDbDatabase* target) = 0;
};

namespace vx::host {

// Expert prompting: refused answers end the command instead of asking again.
// No spaces: a blank ends a text answer.
void SetPromptingModes(bool expert, bool noSpaces);

}  // namespace vx::host

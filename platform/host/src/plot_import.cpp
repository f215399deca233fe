/*
 * Carries a visual style, a render preset or a named view from one drawing to another. Each import
 * looks for a match in the target first and uses it unchanged; only without one is a new object
 * made and the source's values copied into it. ImportShadePlotObject finds out the kind of object
 * and passes it to the fitting helper, whose null id means that nothing could be imported.
 */
#include "plot_import.h"

#include "sdk/DbDatabase.h"
#include "sdk/DbDictionary.h"
#include "sdk/DbMentalRayRenderSettings.h"
#include "sdk/DbViewTableRecord.h"
#include "sdk/DbVisualStyle.h"

namespace vx::host::detail {
namespace {

// Null when the object is not a dictionary, which the callers test for.
OdDbDictionaryPtr OpenDictionary(const OdDbObjectId& id, OdDb::OpenMode mode) {
  return OdDbDictionary::cast(id.openObject(mode).get());
}

// The render-preset dictionary of the drawing's named objects; created for
// write when missing.
OdDbDictionaryPtr RenderPresets(OdDbDatabase* db, OdDb::OpenMode mode) {
  // The named objects dictionary is opened in the same mode, because adding a missing preset
  // dictionary writes to it.
  OdDbDictionaryPtr named = OpenDictionary(db->getNamedObjectsDictionaryId(), mode);
  if (named.isNull()) return OdDbDictionaryPtr();
  OdDbDictionaryPtr presets = OdDbDictionary::cast(named->getAt(OdDbMentalRayRenderSettings::kDictionaryName, mode).get());
  // Reading never adds the dictionary, so a source without presets is left unchanged and gives
  // null.
  if (presets.isNull() && mode == OdDb::kForWrite) {
    presets = OdDbDictionary::createObject();
    named->setAt(OdDbMentalRayRenderSettings::kDictionaryName, presets.get());
  }
  return presets;
}

OdDbObjectId ImportVisualStyle(const OdDbVisualStyle& style, OdDbDatabase* source, OdDbDatabase* target) {
  OdDbDictionaryPtr from = OpenDictionary(source->getVisualStyleDictionaryId(false), OdDb::kForRead);
  // The style is identified by its entry name in the source dictionary, and the target is searched
  // by that name.
  const OdString name = from.isNull() ? OdString() : from->nameAt(style.objectId());
  if (name.isEmpty()) return OdDbObjectId();
  OdDbDictionaryPtr to = OpenDictionary(target->getVisualStyleDictionaryId(true), OdDb::kForWrite);
  if (to.isNull()) return OdDbObjectId();
  // A style already there wins even if its settings differ, so an import never alters the target's
  // own styles.
  if (OdDbObjectId same = to->getAt(name); !same.isNull()) return same;
  OdDbVisualStylePtr copy = OdDbVisualStyle::createObject();
  copy->setDescription(style.description());
  copy->setType(style.type());
  copy->setInternalUseOnly(style.isInternalUseOnly());
  return to->setAt(name, copy.get());
}

OdDbObjectId ImportRenderPreset(const OdDbMentalRayRenderSettings& preset, OdDbDatabase* source,
                                OdDbDatabase* target) {
  OdDbDictionaryPtr from = RenderPresets(source, OdDb::kForRead);
  const OdString key = from.isNull() ? OdString() : from->nameAt(preset.objectId());
  OdDbDictionaryPtr to = RenderPresets(target, OdDb::kForWrite);
  if (key.isEmpty() || to.isNull()) return OdDbObjectId();
  // Presets are known by their own name; the key is only the entry's.
  for (OdDbDictionaryIteratorPtr it = to->newIterator(); !it->done(); it->next()) {
    OdDbMentalRayRenderSettingsPtr other = OdDbMentalRayRenderSettings::cast(it->getObject().get());
    // Capitals are ignored: "Draft" in the source matches "DRAFT" in the target, whatever keys the
    // two have.
    if (!other.isNull() && other->name().iCompare(preset.name()) == 0) return it->objectId();
  }
  // The key is taken by an entry that did not match by name. Giving up here keeps setAt from
  // replacing it.
  if (to->has(key)) return OdDbObjectId();
  OdDbMentalRayRenderSettingsPtr copy = OdDbMentalRayRenderSettings::createObject();
  copy->setName(preset.name());
  copy->setDescription(preset.description());
  return to->setAt(key, copy.get());
}

}  // namespace

OdResult ImportShadePlotObject(OdDbObjectId& id, OdDbDatabase* source, OdDbDatabase* target) {
  if (id.isNull()) return eOk;
  if (!source || !target) return eNullObjectPointer;
  // Already an object of the target, so a repeated import changes nothing.
  if (id.database() == target) return eOk;
  OdDbObjectPtr object = id.openObject();
  if (OdDbVisualStylePtr style = OdDbVisualStyle::cast(object.get()); !style.isNull()) {
    // The id is overwritten even when the import fails, so a caller that needs the old one must
    // keep a copy.
    id = ImportVisualStyle(*style, source, target);
  } else if (OdDbMentalRayRenderSettingsPtr preset = OdDbMentalRayRenderSettings::cast(object.get());
             !preset.isNull()) {
    id = ImportRenderPreset(*preset, source, target);
  } else {
    id = OdDbObjectId();
    return eNotThatKindOfClass;
  }
  // Null here means that the source had no name for the object, that a dictionary could not be
  // opened, or that a preset's key was taken.
  return id.isNull() ? eKeyNotFound : eOk;
}

OdResult ImportPlotView(const OdString& viewName, OdDbDatabase* source, OdDbDatabase* target) {
  if (viewName.isEmpty()) return eOk;
  if (!source || !target) return eNullObjectPointer;
  // Opened for write from the start, since the same table receives the new record below.
  OdDbViewTablePtr to = OdDbViewTable::cast(target->getViewTableId().openObject(OdDb::kForWrite).get());
  if (to.isNull()) return eNullObjectId;
  // Tested before the source is opened, so a view the target has is enough even if the source
  // lacks it.
  if (!to->getAt(viewName).isNull()) return eOk;
  OdDbViewTablePtr from = OdDbViewTable::cast(source->getViewTableId().openObject().get());
  OdDbViewTableRecordPtr view =
      from.isNull() ? OdDbViewTableRecordPtr() : OdDbViewTableRecord::cast(from->getAt(viewName, OdDb::kForRead).get());
  if (view.isNull()) return eKeyNotFound;
  OdDbViewTableRecordPtr copy = OdDbViewTableRecord::createObject();
  copy->setName(view->getName());
  copy->setCenterPoint(view->centerPoint());
  copy->setHeight(view->height());
  copy->setWidth(view->width());
  copy->setTarget(view->target());
  copy->setViewDirection(view->viewDirection());
  copy->setViewTwist(view->viewTwist());
  copy->setIsPaperspaceView(view->isPaperspaceView());
  // The name is set before this step because the table files its records by name.
  to->add(copy.get());
  return eOk;
}

}  // namespace vx::host::detail

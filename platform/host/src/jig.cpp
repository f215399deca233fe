#include "host/jig.h"

#include <optional>
#include <string>

#include "host/command_line.h"
#include "host/documents.h"
#include "host/result_codes.h"
#include "number_text.h"
#include "sdk/DbDatabase.h"
#include "sdk/DbEntity.h"
#include "sdk/DbLayout.h"
#include "sdk/DbSymbolTable.h"
#include "user/user.h"

namespace vx::host {

struct JigImpl {
  int controls = 0;
  std::wstring prompt;
  int cursor = VxEdJig::kCrosshair;
  int drawMode = 0;
  std::vector<JigDragRecord> drags;

  // The answer of the sample being taken: no value while no drag runs.
  bool sampling = false;
  std::optional<std::wstring> answer;
};

}  // namespace vx::host

namespace {

int& ManualInput() {
  static int manual = 1;
  return manual;
}

// The viewports of the current layout: model space's tiled viewports are
// the VPORT records named "*Active"; a paper layout's are its viewports.
std::vector<OdDbObjectId> CurrentLayoutViewports(OdDbDatabase* db) {
  std::vector<OdDbObjectId> ids;
  if (db->tilemode()) {
    OdSmartPtr<OdDbSymbolTable> table = OdDbSymbolTable::cast(db->getViewportTableId().openObject().get());
    if (table.isNull()) return ids;
    for (OdDbSymbolTableIteratorPtr it = table->newIterator(); !it->done(); it->step()) {
      OdDbSymbolTableRecordPtr record = it->getRecord();
      if (!record.isNull() && record->getName().iCompare(L"*Active") == 0) ids.push_back(it->getRecordId());
    }
    return ids;
  }
  OdSmartPtr<OdDbLayout> layout = OdDbLayout::cast(db->currentLayoutId().openObject().get());
  if (layout.isNull()) return ids;
  for (const OdDbObjectId& id : layout->getViewportArray()) ids.push_back(id);
  return ids;
}

void Draw(const OdDbEntity* entity, vx::host::JigDragRecord& record) {
  if (!entity) return;
  vx::sdk::RecordingWorldDraw world;
  bool done = entity->subWorldDraw(&world);
  if (!world.recorder().calls().empty()) record.drawings.push_back({OdDbObjectId(), entity, world.recorder().calls()});
  OdDbDatabase* db = curDatabase();
  if (done || !db) return;
  for (const OdDbObjectId& id : CurrentLayoutViewports(db)) {
    vx::sdk::RecordingViewportDraw draw(id);
    entity->subViewportDraw(&draw);
    record.drawings.push_back({id, entity, draw.recorder().calls()});
  }
}

}  // namespace

VxEdJig::VxEdJig() : m_impl(std::make_unique<vx::host::JigImpl>()) {}

VxEdJig::~VxEdJig() = default;

VxEdJig::DragStatus VxEdJig::drag() {
  const std::size_t index = m_impl->drags.size();
  m_impl->drags.emplace_back();
  m_impl->answer = vx::user::Current().answerPrompt({m_impl->prompt, L""});
  if (!m_impl->answer) vx::host::PrintCancel();
  m_impl->sampling = true;
  DragStatus status = sampler();
  m_impl->sampling = false;
  vx::host::JigDragRecord& record = m_impl->drags[index];
  ++record.samples;
  record.sampleStatuses.push_back(status);
  if (status == kNoChange) status = kNormal;
  else if (status == kNormal) {
    ++record.updates;
    update();
    ++record.entityCalls;
    Draw(entity(), record);
  }
  record.result = status;
  return status;
}

VxEdJig::DragStatus VxEdJig::acquirePoint(OdGePoint3d& point, const OdGePoint3d& base) {
  if (!m_impl->sampling || !m_impl->answer) return kCancel;
  const double from[3] = {base.x, base.y, base.z};
  double xyz[3] = {0, 0, 0};
  if (!vx::host::detail::ParsePoint(*m_impl->answer, from, xyz)) return kOther;
  point = OdGePoint3d(xyz[0], xyz[1], xyz[2]);
  return kNormal;
}

void VxEdJig::setUserInputControls(int controls) { m_impl->controls = controls; }
int VxEdJig::userInputControls() const { return m_impl->controls; }
void VxEdJig::setDispPrompt(const wchar_t* prompt) { m_impl->prompt = prompt ? prompt : L""; }
const wchar_t* VxEdJig::dispPrompt() const { return m_impl->prompt.c_str(); }
void VxEdJig::setCursorType(int type) { m_impl->cursor = type; }
int VxEdJig::cursorType() const { return m_impl->cursor; }
void* VxEdJig::impl() { return m_impl.get(); }
int VxEdJig::drawMode() const { return m_impl->drawMode; }
const std::vector<vx::host::JigDragRecord>& VxEdJig::drags() const { return m_impl->drags; }

int vxedManuallyInput() { return ManualInput(); }

int vxedSetJigDrawMode(void* jigImpl, int mode) {
  if (!jigImpl) return VXRT_ERROR;
  static_cast<vx::host::JigImpl*>(jigImpl)->drawMode = mode;
  return VXRT_NORM;
}

namespace vx::host {

void SetManualInput(int manual) { ManualInput() = manual; }
void ResetJigs() { ManualInput() = 1; }

}  // namespace vx::host

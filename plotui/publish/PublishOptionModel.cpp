/*
 * Builds one-row option models and reads their lists by row index, giving an empty name or null
 * for a row out of range.
 */
#include "publish/PublishOptionModel.h"

namespace {

template <typename T>
bool InRange(const std::vector<T>& list, int row) {
  // The sign test comes first, because -1 cast to size_t would become a huge index. Each list is
  // checked against its own length.
  return row >= 0 && static_cast<size_t>(row) < list.size();
}

}  // namespace

PublishOptionModel PublishOptionModel::SingleRow(const OdString& name, OdGiVariant* value, bool readOnly) {
  PublishOptionModel model;
  model.readOnly = readOnly ? 1 : 0;
  model.names.push_back(name);
  model.currentValues.push_back(OdGiVariantPtr(value));
  model.valuesToWrite.push_back(OdGiVariantPtr(value));
  return model;
}

OdString PublishOptionModel::NameAt(int row) const { return InRange(names, row) ? names[row] : OdString(); }

OdGiVariant* PublishOptionModel::CurrentAt(int row) const {
  return InRange(currentValues, row) ? currentValues[row].get() : nullptr;
}

OdGiVariant* PublishOptionModel::ToWriteAt(int row) const {
  return InRange(valuesToWrite, row) ? valuesToWrite[row].get() : nullptr;
}

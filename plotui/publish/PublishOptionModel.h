#pragma once
// PublishOptionModel: one property row of a publish option dialog as the
// property-list editors see it. Every list is indexed by an editor's row
// index: whether the property is read-only, its name (the row label), the
// value it has now (what the editor shows) and the value to write (what a
// commit sets). A single-row model holds the same variant in both value
// lists, so a commit is seen as the current value at once.
#include <vector>

#include "sdk/GiVariant.h"
#include "sdk/OdString.h"

struct PublishOptionModel {
  // A model of one row: name, value shown and written in one variant.
  static PublishOptionModel SingleRow(const OdString& name, OdGiVariant* value, bool readOnly = false);

  unsigned char readOnly = 0;
  std::vector<OdString> names;
  std::vector<OdGiVariantPtr> currentValues;
  std::vector<OdGiVariantPtr> valuesToWrite;

  // The entries at a row index; null (and an empty name) past the lists.
  OdString NameAt(int row) const;
  OdGiVariant* CurrentAt(int row) const;
  OdGiVariant* ToWriteAt(int row) const;
};

#pragma once
// Enumerations shared by the database classes.
#include "sdk/OdString.h"

namespace OdDb {

enum OpenMode { kNotOpen = -1, kForRead = 0, kForWrite = 1, kForNotify = 2 };

enum MeasurementValue { kEnglish = 0, kMetric = 1 };

// Group 370: hundredths of a millimetre, or one of the three special values.
enum LineWeight {
  kLnWt000 = 0, kLnWt005 = 5, kLnWt009 = 9, kLnWt013 = 13, kLnWt015 = 15, kLnWt018 = 18,
  kLnWt020 = 20, kLnWt025 = 25, kLnWt030 = 30, kLnWt035 = 35, kLnWt040 = 40, kLnWt050 = 50,
  kLnWt053 = 53, kLnWt060 = 60, kLnWt070 = 70, kLnWt080 = 80, kLnWt090 = 90, kLnWt100 = 100,
  kLnWt106 = 106, kLnWt120 = 120, kLnWt140 = 140, kLnWt158 = 158, kLnWt200 = 200, kLnWt211 = 211,
  kLnWtByLayer = -1, kLnWtByBlock = -2, kLnWtByLwDefault = -3
};

}  // namespace OdDb

namespace OdRx {
// kDictCollated iterates in insertion order, kDictSorted by name.
enum DictIterType { kDictCollated = 0, kDictSorted = 1 };
}  // namespace OdRx

namespace Oda {
enum FileShareMode {
  kShareDenyReadWrite = 0x10,
  kShareDenyWrite = 0x20,
  kShareDenyRead = 0x30,
  kShareDenyNo = 0x40
};
}  // namespace Oda

using OdPassword = OdString;

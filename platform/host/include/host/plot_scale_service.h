#pragma once
// "MivoPlotScaleService": the standard plot scales, those of the drawing
// SDK's standard scale types 16 (1:1) to 33 (1000:1).
#include "sdk/OdArray.h"
#include "sdk/OdString.h"
#include "sdk/RxObject.h"

struct StandardPlotScale {
  int type = 0;  // OdDbPlotSettings::StdScaleType
  OdString name;  // "1:2"
  double paper = 1.0;    // paper units of the scale
  double drawing = 1.0;  // drawing units of the scale
};

class MivoPlotScaleService : public OdRxObject {
 public:
  static constexpr const wchar_t* kName = L"MivoPlotScaleService";

  // Replaces the entries with the standard scales in type order.
  virtual void getStandardScaleNames(OdArray<StandardPlotScale>& entries) = 0;
  // The paper and drawing values of entries[index]; false outside the list.
  virtual bool getStandardScale(double& paper, double& drawing, int index,
                                const OdArray<StandardPlotScale>& entries) = 0;
  // The type of the first entry (type other than 0) whose ratio equals
  // paper / drawing within 1e-9 relative; 0 when none does or drawing is 0.
  virtual int findStandardScale(double paper, double drawing, const OdArray<StandardPlotScale>& entries) = 0;
};

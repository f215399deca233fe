#pragma once
// Template and control ids of the plot stamp dialogs.
#include "win32/types.h"

namespace stampui {

constexpr UINT kStampTemplate = 594;
constexpr UINT kAdvancedTemplate = 595;
constexpr UINT kUserFieldsTemplate = 596;
constexpr UINT kAddFieldTemplate = 773;
constexpr UINT kFieldsMenu = 744;

enum ControlId : int {
  // 594, the plot stamp dialog
  kDrawingName = 746,
  kDeviceName = 747,
  kLayoutName = 748,
  kPaperSize = 749,
  kPlotScale = 750,
  kDateTime = 751,
  kLoginName = 752,
  kExtraFlag1 = 760,
  kExtraFlag2 = 761,
  kUserField1 = 753,
  kUserField2 = 754,
  kPositionPicture = 755,
  kUserFieldsButton = 756,
  kAdvancedButton = 757,
  kLoadButton = 758,
  kSaveAsButton = 759,
  kPathEdit = 734,  // also the log file of 595
  // 595, the advanced options
  kOrientation = 724,
  kCorner = 725,
  kFont = 726,
  kUpsideDown = 727,
  kOffsetX = 728,
  kOffsetY = 729,
  kFromPrintableArea = 730,
  kUnits = 731,
  kSingleLine = 732,
  kCreateLog = 733,
  kHeight = 735,
  kBrowseLog = 736,
  kFromPaperBorder = 737,
  // 596, the user-defined fields
  kFieldList = 738,
  kDeleteField = 739,
  kAddField = 741,
  kMenuUnused1 = 742,
  kMenuUnused2 = 743,
  kMenuDelete = 745,
  // 773, one new field
  kFieldName = 2379,
  kFieldValue = 2380,
  // the list's cell editor
  kCellEditor = 1224,
};

}  // namespace stampui

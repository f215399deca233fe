/*
 * Holds the wording of plot job reports as compile-time constants, each pairing a numeric text id
 * with an English text. They are grouped by where they appear, not by id, so neighbouring ids may
 * stand in different groups. Being inline, each constant is a single object shared by all the
 * sources that include this header.
 */
#pragma once
// The texts of the plot job log, its tray item and the details dialog.
#include "frame/ModuleText.h"

namespace jobreport {

// Job and sheet records.
inline constexpr ModuleText kPlotted{21323, L"- Plotted"};
inline constexpr ModuleText kUnnamedProfile{20708, L"<<Unnamed Profile>>"};
inline constexpr ModuleText kPlotToFile{20952, L"Plot to File"};
// Put before the reason a sheet could not be plotted.
inline constexpr ModuleText kSheetError{21327, L"Error: "};

// The tray item and its balloon.
inline constexpr ModuleText kToolTip{20941, L"Plot/Publish Detail Report Availble:No New Errors or Warnings"};
inline constexpr ModuleText kBalloonTitle{21324, L"Plot and Publish Job Complete"};
inline constexpr ModuleText kBalloonNoErrors{21325, L"No errors or warnings found"};
// The balloon of a job with errors.
inline constexpr ModuleText kBalloonErrors{21328, L"Errors were found: see the plot and publish details"};
// The ellipsis is one escaped character, so it does not depend on the encoding of the source; the
// menu texts below use three plain dots instead.
inline constexpr ModuleText kBalloonLink{21326, L"Click to view plot and publish details\u2026"};

// The tray item's menu.
inline constexpr ModuleText kMenuCancelSheet{20948, L"Cancel &Sheet..."};
// The ampersand marks the access key. The five menu items use S, J, V, P and B, and a new or
// changed item needs a letter that is still free.
inline constexpr ModuleText kMenuCancelJob{20947, L"Cancel Entire &Job..."};
inline constexpr ModuleText kMenuViewDetails{20946, L"&View Plot and Publish Detail..."};
inline constexpr ModuleText kMenuViewPlottedFile{20945, L"View &Plotted File..."};
inline constexpr ModuleText kMenuBalloon{20944, L"Enable &Balloon Notification"};

// The details dialog.
inline constexpr ModuleText kFilterAll{20942, L"All"};
// This and the text above name the two choices of the filter.
inline constexpr ModuleText kFilterErrors{20943, L"Errors Only"};
inline constexpr ModuleText kNoDetails{20949, L"There are no plot or publish details to view."};
inline constexpr ModuleText kHelpCommand{20950, L"command"};
// From here on the texts are field labels that carry their own colon, so code that joins a label
// and a value must not add another.
inline constexpr ModuleText kJob{21305, L"Job:"};
inline constexpr ModuleText kJobId{21306, L"Job ID:"};
inline constexpr ModuleText kSheetSetName{21307, L"Sheet set name:"};
inline constexpr ModuleText kStarted{21308, L"Date and time started:"};
inline constexpr ModuleText kCompleted{21309, L"Date and time completed:"};
inline constexpr ModuleText kUserId{21310, L"UserID:"};
inline constexpr ModuleText kProfileId{21311, L"Profile ID:"};
inline constexpr ModuleText kTotalSheets{21312, L"Total sheets:"};
inline constexpr ModuleText kSheetsPlotted{21313, L"Sheets plotted:"};
inline constexpr ModuleText kErrors{21314, L"Number of errors:"};
inline constexpr ModuleText kWarnings{21315, L"Number of warnings:"};
// The labels from here on describe a single sheet, while those above describe the job as a whole.
inline constexpr ModuleText kSheet{21316, L"Sheet:"};
inline constexpr ModuleText kFile{21317, L"File:"};
inline constexpr ModuleText kCategory{21318, L"Category name:"};
inline constexpr ModuleText kPageSetup{21319, L"Page setup:"};
inline constexpr ModuleText kDevice{21320, L"Device name:"};
inline constexpr ModuleText kPlotFilePath{21321, L"Plot file path:"};
inline constexpr ModuleText kPaperSize{21322, L"Paper size:"};

}  // namespace jobreport

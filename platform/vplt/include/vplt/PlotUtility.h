#pragma once
// Small services of the plot engine: the plot window of a record, name and
// configuration checks.
#include <functional>

#include "frame/PlotLayout.h"
#include "sdk/OdString.h"

class OdDbDatabase;
class OdDbPlotSettings;

class PlotUtility {
 public:
  // The drawing a plain PlotLayout refers to. A PlotLayoutEx names its layout
  // (layoutId) and so its drawing; a plain record, or an extended one with a
  // null layout id, uses the drawing this provider gives (the host's current
  // drawing), and in it model space when plotmodelType is set, else the
  // drawing's current layout (or, for an extended record, the layout named by
  // layoutName when there is one).
  using DatabaseProvider = std::function<OdDbDatabase*()>;
  static void setCurrentDatabaseProvider(DatabaseProvider provider);
  static void setCurrentDatabase(OdDbDatabase* db);  // a fixed drawing (tests)
  static OdDbDatabase* currentDatabase();

  // The corners of the area the record plots, in drawing units:
  //   display - the drawing's current view (header VIEWCTR/VIEWSIZE, width
  //             from the printable area's aspect); paper space: its extents;
  //   extents - the extents of the layout's entities;
  //   limits  - LIMMIN/LIMMAX (paper space: the layout's limits);
  //   view    - the named view plotViewName;
  //   window  - the record's window, min and max sorted;
  //   layout  - paper space only: the printable area in paper units.
  // False when there is no drawing, the layout cannot be opened, the view does
  // not exist, or the area is layout for model space. An empty drawing has a
  // zero-size window at its origin for display and extents.
  static bool GetPlotWindows(const PlotLayout& record, OdGePoint2d& lowerLeft, OdGePoint2d& upperRight);
  static bool GetPlotWindows(const PlotLayoutEx& record, OdGePoint2d& lowerLeft, OdGePoint2d& upperRight);

  // For a paper-space layout, sets its limits from its paper: min is
  // (-left margin, -bottom margin), max (paper width - left margin, paper
  // height - bottom margin), with width and height exchanged for rotations 1
  // and 3, in the layout's paper units (inches: millimetres / 25.4; pixel
  // papers count as millimetres). Model space and named page setups are left
  // alone. False for null settings or a layout not open for write.
  static bool updatePLMinAndMax(OdDbPlotSettings* settings);

  // A page setup or sheet name: not empty, none of < > / \ " ” ; : ? * | , = `.
  static bool isValidName(const OdString& name);

  // Whether the file is a readable configuration. isPc3File false: path is a
  // system printer name (none here: false). isSystemPrinter, when given,
  // becomes whether it describes a system printer.
  static bool isValidPC3File(const OdString& path, bool isPc3File, bool* isSystemPrinter);
};

#pragma once
// VxPlPlotInfo: what one sheet is plotted from - a layout of a drawing, the
// plot-layout record that says how, and the device configuration the record
// names. VxPlPlotPageInfo: one page of a multi-page document.
#include <memory>

#include "frame/PlotLayout.h"
#include "sdk/OdString.h"

class PC3File;

class VxPlPlotInfo {
 public:
  VxPlPlotInfo();
  ~VxPlPlotInfo();
  VxPlPlotInfo(const VxPlPlotInfo&) = delete;
  VxPlPlotInfo& operator=(const VxPlPlotInfo&) = delete;

  // The layout plotted; without one set, the record's layoutId.
  void setLayout(const OdDbObjectId& layoutId);
  const OdDbObjectId& layout() const { return m_layoutId.isNull() ? m_record.layoutId : m_layoutId; }

  // The record plotted (copied); null drops it. The host's preparePlotInfo
  // sets it.
  void setPlotLayout(const PlotLayoutEx* record);
  bool hasPlotLayout() const { return m_hasRecord; }
  const PlotLayoutEx& plotLayout() const { return m_record; }

  // A configuration to plot with in place of the one the record names (a
  // change that applies to this plot only). Copied.
  void setOverrideConfig(const PC3File* config);

  // True when the sheet can be plotted: the layout opens, a record is set,
  // and its device ("None" and empty are not devices) names a listed
  // configuration that loads, or "$:" + a built-in driver. Otherwise false,
  // with the reason in validationError(). Checked again after any change.
  bool isValidated() const;
  const OdString& validationError() const;
  // The configuration the sheet is plotted with; null when not validated.
  const PC3File* config() const;

 private:
  void invalidate();
  void validate() const;

  OdDbObjectId m_layoutId;
  PlotLayoutEx m_record;
  bool m_hasRecord = false;
  std::unique_ptr<PC3File> m_override;
  mutable bool m_checked = false;
  mutable bool m_valid = false;
  mutable OdString m_error;
  mutable std::unique_ptr<PC3File> m_config;
};

class VxPlPlotPageInfo {
 public:
  int pageNumber() const { return m_pageNumber; }  // 1-based, set by beginPage
  void setPageNumber(int number) { m_pageNumber = number; }

 private:
  int m_pageNumber = 0;
};

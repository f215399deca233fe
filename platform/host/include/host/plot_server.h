#pragma once
// The remote plot server that other modules drive publishing through. The plot
// UI module implements it and keeps its object in the host system object's
// named-object registry as "CQnPlotSvr". Its operations come with publishing.
class CQnPlotSvr {
 public:
  static constexpr const wchar_t* kRegistryName = L"CQnPlotSvr";
  virtual ~CQnPlotSvr() = default;
};

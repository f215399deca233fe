#pragma once
// Opens one of the host's plot folders with the shell: the first folder of
// its search path, or an empty name when the host gives none. Nothing happens
// without the host's "VxPlotMivoService".
enum class PlotFolder {
  PlotStyles,             // "PrinterStyleSheetDir"
  PlotterConfigurations,  // "PrinterConfigDir"
};

void OpenPlotFolder(PlotFolder folder);

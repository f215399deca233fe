/*
 * Frees the device-mode block while the object holding its pointer still exists, then deletes that
 * object.
 */
#include "frame/PlotConfigRelease.h"

#include "vplt/PC3File.h"

void ReleasePlotConfig(PC3File*& config) {
  if (!config) return;
  PC3File::freeDevmode(config->m_pDevmode);
  delete config;
  config = nullptr;
}
